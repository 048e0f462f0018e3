// Names and blurbs of the upgrades, in upgrade catalogue order.
#include "l10n/catalog.h"

namespace velmora {
namespace {

// There are seven upgrades. The hive upgrade's id is "hive", while the placeable item is
// "beehive", so the two names are kept in different rows.
constexpr EntityText kNames[] = {
    {"weathercal", "Weather calendar", "Kalendarz pogody"},
    {"loyalcard", "Regulars card", "Karta stałego klienta"},
    {"cookskill", "Cooking skill", "Umiejętności kucharskie"},
    {"harvestskill", "Harvest skill", "Wprawa zbieracza"},
    {"yieldskill", "Yield skill", "Dorodny plon"},
    {"fieldrow", "Extra row", "Dodatkowy rząd"},
    {"hive", "Hive", "Ul"},
};

// The figures in these blurbs (10%, at least −1$, 4×8, 8 plots) are plain text, so a change to
// those rules must be made here in both languages.
constexpr EntityText kBlurbs[] = {
    {"weathercal", "Peek at the weather before it turns.",
     "Pomaga zajrzeć w pogodę, zanim się zmieni."},
    {"loyalcard", "A permanent 10% discount on tools (at least −1$).",
     "Stała zniżka 10% na narzędzia (co najmniej −1$)."},
    {"cookskill", "Reduces the chance of a dish burning.",
     "Zmniejsza prawdopodobieństwo spalenia dania."},
    {"harvestskill", "Sometimes the garden gives a little extra.",
     "Czasem z ogrodu wraca coś ekstra."},
    {"yieldskill", "Every harvest can be a little bigger.",
     "Każdy zbiór może być odrobinę większy."},
    {"fieldrow", "Opens a fourth row of plots (4×8), buried in junk.",
     "Otwiera czwarty rząd poletek (4×8), zarzucony śmieciami."},
    {"hive", "Unlocks hives. Bees support the 8 plots around each box.",
     "Odblokowuje ule. Pszczoły wspierają 8 sąsiednich poletek."},
};

}  // namespace

// entityTexts serves this span as EntityKind::upgradeNames.
std::span<const EntityText> upgradeNameTexts() { return kNames; }
// entityTexts serves this span as EntityKind::upgradeBlurbs.
std::span<const EntityText> upgradeBlurbTexts() { return kBlurbs; }

}  // namespace velmora
