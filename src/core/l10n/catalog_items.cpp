// Names and blurbs of the tool items, in item catalogue order.
#include "l10n/catalog.h"

namespace velmora {
namespace {

// itemName and shopName scan these rows. The "beehive" id here is looked up only under itemNames,
// so it never meets the obstacle row that shares the id.
constexpr EntityText kNames[] = {
    {"watercan", "Water charge", "Ładunek wody"},
    {"fertilizer", "Fertilizer", "Nawóz"},
    {"pesticide", "Pesticide", "Pestycyd"},
    {"dynamite", "Blast charge", "Ładunek wybuchowy"},
    {"beehive", "Hive", "Ul"},
};

// These rows are matched by id, not by position; an id with no row here makes itemBlurb return "".
constexpr EntityText kBlurbs[] = {
    {"watercan", "Water a growing plant — stacks a few times.",
     "Podlej rosnącą roślinę — kilka razy pod rząd."},
    {"fertilizer", "Faster grow, fatter harvest, kinder to soil mood.",
     "Szybszy wzrost, większy zbiór, łagodniej dla gleby."},
    {"pesticide", "Clear pests 🐛 from a plant.", "Usuń szkodniki 🐛 z rośliny."},
    {"dynamite", "Clear one obstacle free — sometimes lucky soil.",
     "Usuń przeszkodę za darmo — czasem trafi się żyzna gleba."},
    {"beehive", "Place a hive on an empty plot. Bees care for the 8 plots around it.",
     "Postaw ul na wolnym poletku. Pszczoły dbają o 8 sąsiednich poletek."},
};

}  // namespace

std::span<const EntityText> itemNameTexts() { return kNames; }
std::span<const EntityText> itemBlurbTexts() { return kBlurbs; }

// Plant rows use plantName, and every other ShopKind uses itemName; an unknown id comes back as it
// is.
std::string shopName(const ShopEntry& entry) {
  return entry.kind == ShopKind::plant ? plantName(entry.id) : itemName(entry.id);
}

}  // namespace velmora
