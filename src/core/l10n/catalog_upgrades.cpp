// Entity texts of the upgrades catalogue. Filled in with the catalogue itself.
#include "l10n/catalog.h"

namespace velmora {

std::span<const EntityText> upgradeNameTexts() { return {}; }
std::span<const EntityText> upgradeBlurbTexts() { return {}; }

}  // namespace velmora
