// Entity texts of the recipe catalogue: dish names and flavour blurbs, in catalogue order.
#include "l10n/catalog.h"

namespace velmora {
namespace {

// These ids are recipe ids, not plant ids ("potato_mash", not "potato"), so recipeName must be
// given the recipe's own id. Some names are the same in both languages, such as "Popcorn" and
// "Guacamole". Those rows are still needed, because without a row the player would see the raw id
// instead of a name. Each lookup is a linear scan, so reaching "coconut_curry" takes twenty-five
// comparisons.
constexpr EntityText kRecipeNames[] = {
    {"fodder", "Field fodder", "Polna karma"},
    {"clover_tea", "Clover tea", "Herbata z koniczyny"},
    {"carrot_juice", "Carrot juice", "Sok z marchwi"},
    {"onion_soup", "Onion soup", "Zupa cebulowa"},
    {"green_salad", "Garden salad", "Sałatka ogrodowa"},
    {"potato_mash", "Mashed potatoes", "Purée z ziemniaków"},
    {"cucumber_salad", "Cucumber salad", "Mizeria"},
    {"garden_stew", "Garden stew", "Gulasz warzywny"},
    {"tomato_salsa", "Tomato salsa", "Salsa pomidorowa"},
    {"mushroom_soup", "Mushroom soup", "Zupa grzybowa"},
    {"pepper_stirfry", "Pepper stir-fry", "Paprykowe leczo"},
    {"popcorn", "Popcorn", "Popcorn"},
    {"corn_salad", "Corn salad", "Sałatka z kukurydzy"},
    {"ratatouille", "Ratatouille", "Ratatuj"},
    {"strawberry_jam", "Strawberry jam", "Dżem truskawkowy"},
    {"blueberry_jam", "Blueberry jam", "Dżem jagodowy"},
    {"sunflower_oil", "Sunflower oil", "Olej słonecznikowy"},
    {"grape_juice", "Grape juice", "Sok winogronowy"},
    {"applesauce", "Applesauce", "Mus jabłkowy"},
    {"fruit_salad", "Fruit salad", "Sałatka owocowa"},
    {"pumpkin_soup", "Pumpkin soup", "Zupa dyniowa"},
    {"peach_compote", "Peach compote", "Kompot brzoskwiniowy"},
    {"banana_smoothie", "Banana smoothie", "Smoothie bananowe"},
    {"guacamole", "Guacamole", "Guacamole"},
    {"coconut_curry", "Coconut curry", "Curry kokosowe"},
};

// This table holds the same twenty-five ids in the same order as kRecipeNames. The two tables are
// matched only by id, so keeping that order helps reading but is not required for correctness. A
// recipe missing from this table gets "" from recipeFlavorBlurb rather than its id, so it simply
// shows no flavour line. Adding a recipe therefore means adding one row to each table, because
// each table is searched on its own.
constexpr EntityText kRecipeFlavors[] = {
    {"fodder", "Simple fodder from your first harvest.", "Prosta karma z pierwszego zbioru."},
    {"clover_tea", "An infusion scented with meadow herbs.", "Napar o zapachu łąki."},
    {"carrot_juice", "Sweet juice straight from the garden.", "Słodki sok prosto z grządki."},
    {"onion_soup", "A slow soup for cooler days.", "Powolna zupa na chłodniejsze chwile."},
    {"green_salad", "A simple salad straight from the garden.", "Prosta sałatka prosto z grządki."},
    {"potato_mash", "Homemade mash, thick and simple.", "Domowe purée, gęste i proste."},
    {"cucumber_salad", "A cool garden classic.", "Chłodna klasyka z ogrodu."},
    {"garden_stew", "A hearty pot full of vegetables.", "Treściwy garnek pełen warzyw."},
    {"tomato_salsa", "A fresh, lively accompaniment.", "Świeży, wyrazisty dodatek."},
    {"mushroom_soup", "Soup with a forest aroma.", "Zupa o leśnym aromacie."},
    {"pepper_stirfry", "A colorful skillet full of aroma.", "Kolorowa patelnia pełna zapachu."},
    {"popcorn", "A small snack with a big crunch.", "Mała przekąska, wielki trzask."},
    {"corn_salad", "A light salad for a warm day.", "Lekka sałatka na ciepły dzień."},
    {"ratatouille", "A slow-cooked dish full of color.", "Powolne danie pełne koloru."},
    {"strawberry_jam", "Summer sealed in a jar.", "Lato zamknięte w słoiku."},
    {"blueberry_jam", "Dark jam from forest berries.", "Ciemny dżem z leśnych jagód."},
    {"sunflower_oil", "Golden oil from the garden.", "Złoty olej z ogrodu."},
    {"grape_juice", "Grapes at their simplest.", "Winogrona w najprostszej postaci."},
    {"applesauce", "A soft apple purée for a quiet afternoon.",
     "Miękki mus na spokojne popołudnie."},
    {"fruit_salad", "A bowl full of summer flavors.", "Miska pełna letnich smaków."},
    {"pumpkin_soup", "Creamy soup for autumn days.", "Kremowa zupa na jesienne dni."},
    {"peach_compote", "Peaches sealed in sweet compote.",
     "Brzoskwinie zamknięte w słodkim kompocie."},
    {"banana_smoothie", "A smooth smoothie for a bright start to the day.",
     "Gładkie smoothie na dobry początek dnia."},
    {"guacamole", "A creamy classic made with ripe avocado.",
     "Kremowy klasyk z dojrzałego awokado."},
    {"coconut_curry", "Warm, fragrant curry with a hint of coconut.",
     "Ciepłe, aromatyczne curry z kokosową nutą."},
};

}  // namespace

// entityTexts serves this span for EntityKind::recipeNames, which is how recipeName reaches it.
std::span<const EntityText> recipeNameTexts() { return kRecipeNames; }
// entityTexts serves this span for EntityKind::recipeFlavorBlurbs, the kind that recipeFlavorBlurb
// searches.
std::span<const EntityText> recipeFlavorTexts() { return kRecipeFlavors; }

}  // namespace velmora
