// Entity texts of the soils catalogue. Filled in with the catalogue itself.
#include "l10n/catalog.h"

namespace velmora {

std::span<const EntityText> soilNameTexts() { return {}; }
std::span<const EntityText> soilBlurbTexts() { return {}; }
std::span<const EntityText> moodNameTexts() { return {}; }
std::span<const EntityText> moodBlurbTexts() { return {}; }
std::span<const EntityText> obstacleNameTexts() { return {}; }

}  // namespace velmora
