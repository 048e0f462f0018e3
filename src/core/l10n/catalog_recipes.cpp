// Entity texts of the recipes catalogue. Filled in with the catalogue itself.
#include "l10n/catalog.h"

namespace velmora {

std::span<const EntityText> recipeNameTexts() { return {}; }
std::span<const EntityText> recipeFlavorTexts() { return {}; }

}  // namespace velmora
