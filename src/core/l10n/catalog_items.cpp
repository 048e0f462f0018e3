// Entity texts of the items catalogue. Filled in with the catalogue itself.
#include "l10n/catalog.h"

namespace velmora {

std::span<const EntityText> itemNameTexts() { return {}; }
std::span<const EntityText> itemBlurbTexts() { return {}; }

}  // namespace velmora
