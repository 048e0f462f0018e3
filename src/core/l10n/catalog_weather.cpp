// Names and blurbs of the weathers, in weather catalogue order.
#include "l10n/catalog.h"

namespace velmora {
namespace {

// There are five weather ids, and each must match the id passed to weatherName; otherwise the raw
// id is shown.
constexpr EntityText kNames[] = {
    {"sunny", "Sunny", "Słonecznie"}, {"clear", "Clear", "Pogodnie"}, {"rain", "Rain", "Deszcz"},
    {"drought", "Drought", "Susza"},  {"storm", "Storm", "Burza"},
};

// These are lower-case fragments, and some use "·" to join two clauses.
constexpr EntityText kBlurbs[] = {
    {"sunny", "crops stretch toward the light", "rośliny ciągną do światła"},
    {"clear", "ordinary growing weather", "zwyczajna pogoda na wzrost"},
    {"rain", "rain wakes the garden", "deszcz budzi ogród"},
    {"drought", "dry weather · the garden will need care",
     "sucho · ogród będzie potrzebował troski"},
    {"storm", "a storm is coming · keep an eye on the garden",
     "burza nadciąga · lepiej miej ogród na oku"},
};

}  // namespace

// entityTexts serves this span for weatherNames.
std::span<const EntityText> weatherNameTexts() { return kNames; }
// entityTexts serves this span for weatherBlurbs.
std::span<const EntityText> weatherBlurbTexts() { return kBlurbs; }

}  // namespace velmora
