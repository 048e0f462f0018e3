// Messages of the weather and soil reports: weather changes, the forecast, fallow recovery,
// rain blessing and the soil command.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

// Rows that start with two spaces are indented beneath a header row such as header_slot_soil.
// soil_count_row and soil_mood_row share one pattern but stay separate keys, and so do
// weather_changes_in and forecast_changes_in. {reli} takes a reliability phrase. Because tr fills
// markers by name, forecast_status with tier 2 and cycles 3 reads "… T2 · … · 3 cycles ahead".
constexpr MessageRow kEn[] = {
    {"weather_changed", "{emoji} weather → {name}: {blurb}"},
    {"weather_line", "{emoji} {name}: {blurb}"},
    {"weather_changes_in", "changes in {dur}"},
    {"forecast_locked",
     "no weather calendar yet — unlock at farmer lv {level} for {price}$ (tools → upgrades)"},
    {"forecast_status", "{emoji} {name} T{tier} · {reli} · {cycles} cycles ahead"},
    {"forecast_icons", "now {now}   ·   next  {chain}"},
    {"forecast_changes_in", "changes in {dur}"},
    {"soil_recovered", "soil @{n} recovered → {emoji} {name}"},
    {"soil_blessed", "✨ soil blessed @{n} — plant for a jackpot cycle"},
    {"header_slot_soil", "── slot {n} soil ──"},
    {"soil_blurb_line", "  {blurb}"},
    {"soil_mood_line", "  mood: {blurb}"},
    {"soil_status_fallow", "  status: fallow (recovering if tired)"},
    {"soil_status_buried", "  status: buried under obstacle — dig to use"},
    {"soil_status_growing", "  status: growing {emoji}"},
    {"header_field_soils", "── field soils ──"},
    {"soil_count_row", "  {emoji} {name} ×{count}"},
    {"soil_moods_label", "moods:"},
    {"soil_mood_row", "  {emoji} {name} ×{count}"},
    {"soil_tip", "tip: soil <slot> · help soil"},
};

// Same keys, order and markers as kEn. The leading spaces are kept, so the indented rows still
// line up under their Polish headers.
constexpr MessageRow kPl[] = {
    {"weather_changed", "{emoji} pogoda → {name}: {blurb}"},
    {"weather_line", "{emoji} {name}: {blurb}"},
    {"weather_changes_in", "zmiana za {dur}"},
    {"forecast_locked",
     "brak kalendarza pogody — odblokuj od lv {level} za {price}$ (tools → upgrades)"},
    {"forecast_status", "{emoji} {name} T{tier} · {reli} · {cycles} cykli w przód"},
    {"forecast_icons", "teraz {now}   ·   dalej  {chain}"},
    {"forecast_changes_in", "zmiana za {dur}"},
    {"soil_recovered", "gleba @{n} odzyskała siły → {emoji} {name}"},
    {"soil_blessed", "✨ gleba błogosławiona @{n} — posadź na wyjątkowy cykl"},
    {"header_slot_soil", "── gleba slotu {n} ──"},
    {"soil_blurb_line", "  {blurb}"},
    {"soil_mood_line", "  nastrój: {blurb}"},
    {"soil_status_fallow", "  status: ugór (regeneruje się, gdy zmęczona)"},
    {"soil_status_buried", "  status: przysypana przeszkodą — użyj dig"},
    {"soil_status_growing", "  status: rośnie {emoji}"},
    {"header_field_soils", "── gleby pola ──"},
    {"soil_count_row", "  {emoji} {name} ×{count}"},
    {"soil_moods_label", "nastroje:"},
    {"soil_mood_row", "  {emoji} {name} ×{count}"},
    {"soil_tip", "wskazówka: soil <slot> · help soil"},
};

}  // namespace

// Builds the table from the English array first and the Polish array second.
MessageTable weatherMessages() { return {kEn, kPl}; }

}  // namespace velmora
