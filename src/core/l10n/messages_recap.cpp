// Messages of the recap written when the player comes back.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

// Some facts have two rows. recap_ready_pests adds a {pests} count to recap_ready, and the _grace
// form of recap_customers_left adds the note about an absence over four hours. The caller picks
// between them, and this list only supplies both texts. {dur}, {chain} and {label} expect finished
// text, while {n} takes a count.
constexpr MessageRow kEn[] = {
    {"recap_header", "while you were away · {dur}"},
    {"recap_ready", "🌾 plots ready to harvest: {n}"},
    {"recap_ready_pests", "🌾 plots ready to harvest: {n} · with pests: {pests}"},
    {"recap_pests", "🐛 plots pests landed on: {n}"},
    {"recap_dishes_done", "🍳 dishes finished on the burners: {n}"},
    {"recap_dishes_burned", "🍳 dishes burned on the burners: {n}"},
    {"recap_customers_came", "🔔 customers who came to the counter: {n}"},
    {"recap_customers_left", "🔔 customers who left hungry: {n}"},
    {"recap_customers_left_grace", "🔔 customers who left hungry: {n} · no reputation lost (away > 4h)"},
    {"recap_weather", "🌦️ weather: {chain}"},
    {"recap_soil_recovered", "🌱 fallow plots whose soil recovered: {n}"},
    {"recap_soil_blessed", "🌱 plots whose soil was blessed: {n}"},
    {"recap_quest_new", "📜 new quest: {label}"},
    {"recap_quest_pause", "📜 next quest in {dur}"},
};

// Polish rows with the same keys, order and markers as kEn; the emoji that leads each row is kept
// as in English.
constexpr MessageRow kPl[] = {
    {"recap_header", "podczas twojej nieobecności · {dur}"},
    {"recap_ready", "🌾 gotowe do zbioru poletka: {n}"},
    {"recap_ready_pests", "🌾 gotowe do zbioru poletka: {n} · ze szkodnikami: {pests}"},
    {"recap_pests", "🐛 szkodniki zajęły poletka: {n}"},
    {"recap_dishes_done", "🍳 dania gotowe na palnikach: {n}"},
    {"recap_dishes_burned", "🍳 dania spalone na palnikach: {n}"},
    {"recap_customers_came", "🔔 klienci przy ladzie: {n}"},
    {"recap_customers_left", "🔔 klienci odeszli głodni: {n}"},
    {"recap_customers_left_grace",
     "🔔 klienci odeszli głodni: {n} · bez utraty reputacji (nieobecność > 4h)"},
    {"recap_weather", "🌦️ pogoda: {chain}"},
    {"recap_soil_recovered", "🌱 gleba odpoczęła na poletkach: {n}"},
    {"recap_soil_blessed", "🌱 gleba pobłogosławiona na poletkach: {n}"},
    {"recap_quest_new", "📜 nowe zadanie: {label}"},
    {"recap_quest_pause", "📜 następne zadanie za {dur}"},
};

}  // namespace

// English array first, Polish array second.
MessageTable recapMessages() { return {kEn, kPl}; }

}  // namespace velmora
