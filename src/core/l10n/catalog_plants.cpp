// Names of the plants, in plant catalogue order.
#include "l10n/catalog.h"

namespace velmora {
namespace {

// There are twenty-three rows, and plantName scans them in order. A plant id without a row here is
// shown to the player as its raw id.
constexpr EntityText kNames[] = {
    {"grass", "Grass", "Trawa"},
    {"clover", "Clover", "Koniczyna"},
    {"carrot", "Carrot", "Marchew"},
    {"onion", "Onion", "Cebula"},
    {"lettuce", "Lettuce", "Sałata"},
    {"potato", "Potato", "Ziemniak"},
    {"cucumber", "Cucumber", "Ogórek"},
    {"tomato", "Tomato", "Pomidor"},
    {"mushroom", "Mushroom", "Grzyb"},
    {"pepper", "Pepper", "Papryka"},
    {"corn", "Corn", "Kukurydza"},
    {"eggplant", "Eggplant", "Bakłażan"},
    {"strawberry", "Strawberry", "Truskawka"},
    {"blueberry", "Blueberry", "Jagody"},
    {"sunflower", "Sunflower", "Słonecznik"},
    {"grape", "Grape", "Winogrono"},
    {"apple", "Apple", "Jabłko"},
    {"melon", "Melon", "Melon"},
    {"pumpkin", "Pumpkin", "Dynia"},
    {"peach", "Peach", "Brzoskwinia"},
    {"banana", "Banana", "Banan"},
    {"avocado", "Avocado", "Awokado"},
    {"coconut", "Coconut", "Kokos"},
};

}  // namespace

// The span covers the whole static array, so pointers that findEntityText takes into it remain
// valid for the whole run.
std::span<const EntityText> plantNameTexts() { return kNames; }

}  // namespace velmora
