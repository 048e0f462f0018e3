// Entity texts of the weather catalogue. Filled in with the catalogue itself.
#include "l10n/catalog.h"

namespace velmora {

std::span<const EntityText> weatherNameTexts() { return {}; }
std::span<const EntityText> weatherBlurbTexts() { return {}; }

}  // namespace velmora
