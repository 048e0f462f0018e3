// Messages of quests: progress, completion, the pause, the report and the quest labels.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

// The last seven rows are quest labels with no {label} marker of their own. Once filled and passed
// as {label}, they nest: quest_harvest with name carrot and n 3 gives "Harvest carrot 3×", and
// quest_complete with that label, reward 40 and xp 10 reads "quest complete: Harvest carrot 3× ·
// +40$ · +10xp".
constexpr MessageRow kEn[] = {
    {"quest_progress", "quest {progress}/{need}: {label}"},
    {"quest_complete", "quest complete: {label} · +{reward}$ · +{xp}xp"},
    {"quest_new", "new quest: {label} (reward {reward}$ · {xp}xp)"},
    {"quest_wait", "next quest in {dur}"},
    {"quest_line", "quest: {label}"},
    {"quest_progress_line", "progress {progress}/{need} · reward {reward}$ · {xp}xp"},
    {"quest_harvest", "Harvest {name} {n}×"},
    {"quest_harvest_any", "Harvest any crop {n}×"},
    {"quest_sell", "Sell {name} ×{n}"},
    {"quest_cook", "Finish kitchen dishes: {n}"},
    {"quest_serve", "Serve counter customers: {n}"},
    {"quest_dig", "Clear obstacles: {n}"},
    {"quest_water", "Water plants {n}×"},
};

// Same keys, order and markers as kEn, so one set of values fills either language.
constexpr MessageRow kPl[] = {
    {"quest_progress", "zadanie {progress}/{need}: {label}"},
    {"quest_complete", "zadanie ukończone: {label} · +{reward}$ · +{xp}xp"},
    {"quest_new", "nowe zadanie: {label} (nagroda {reward}$ · {xp}xp)"},
    {"quest_wait", "następne zadanie za {dur}"},
    {"quest_line", "zadanie: {label}"},
    {"quest_progress_line", "postęp {progress}/{need} · nagroda {reward}$ · {xp}xp"},
    {"quest_harvest", "Zbierz {name} {n}×"},
    {"quest_harvest_any", "Zbierz dowolny plon {n}×"},
    {"quest_sell", "Sprzedaj {name} ×{n}"},
    {"quest_cook", "Ugotuj dania w kuchni: {n}"},
    {"quest_serve", "Obsłuż klientów przy ladzie: {n}"},
    {"quest_dig", "Usuń przeszkody: {n}"},
    {"quest_water", "Podlej rośliny {n}×"},
};

}  // namespace

// Builds the table from the English array first and the Polish array second.
MessageTable questMessages() { return {kEn, kPl}; }

}  // namespace velmora
