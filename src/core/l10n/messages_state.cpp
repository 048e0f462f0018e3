// Messages of persistence: the save file's defaults, the reset command and failed saves.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

constexpr MessageRow kEn[] = {
    {"customer_guest", "Guest"},
    {"reset_confirm", "WIPE all progress? type reset yes"},
    {"save_failed",
     "save failed: {path} — {error} · progress is kept only in memory until saving works again"},
    {"save_from_backup", "the save could not be read: loaded the backup of {time} ({path})"},
    {"save_left_untouched",
     "save left untouched: {path} — it can neither be used nor kept aside ({error}) · this "
     "session runs from memory only"},
    {"save_wiped", "save wiped — new field"},
    {"save_works_again", "saving works again: {path}"},
};

constexpr MessageRow kPl[] = {
    {"customer_guest", "Gość"},
    {"reset_confirm", "WYMAZAĆ cały postęp? wpisz reset yes"},
    {"save_failed",
     "zapis nie powiódł się: {path} — {error} · postęp jest tylko w pamięci, dopóki zapis znów "
     "nie zadziała"},
    {"save_from_backup", "nie udało się odczytać zapisu: wczytano kopię z {time} ({path})"},
    {"save_left_untouched",
     "zapis pozostawiony bez zmian: {path} — nie da się go użyć ani odłożyć obok ({error}) · ta "
     "sesja działa tylko w pamięci"},
    {"save_wiped", "zapis wymazany — nowe pole"},
    {"save_works_again", "zapis znów działa: {path}"},
};

}  // namespace

MessageTable stateMessages() { return {kEn, kPl}; }

}  // namespace velmora
