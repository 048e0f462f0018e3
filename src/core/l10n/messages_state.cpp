// Messages of persistence: the save file's defaults, the reset command and failed saves.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

// Rows are sorted by key, and kPl keeps the same order. Many failure rows carry both {path} and
// {error}, so the player sees which file failed and why; exit_unsaved puts them on lines of their
// own with its two newlines. Each backup_ row ends by saying what still holds or what happens
// next. The save_memory_ rows and save_left_untouched say that this session's progress stays in
// memory only, and save_works_again reads as the counterpart to save_failed. customer_guest and
// the two exit_ button labels are bare words, not sentences.
constexpr MessageRow kEn[] = {
    {"backup_failed",
     "backup not written: {path} — {error} · the save itself is unaffected; backups are tried "
     "again each hour"},
    {"backup_not_synced",
     "backup written, but its folder could not be synced: {path} — {error} · it may not "
     "survive a power cut"},
    {"backup_prune_failed",
     "old backups could not be removed: {path} — {error} · they stay until the next backup"},
    {"customer_guest", "Guest"},
    {"exit_quit_unsaved", "Quit without saving"},
    {"exit_try_again", "Try again"},
    {"exit_unsaved", "The last changes could not be saved:\n{path}\n{error}"},
    {"reset_confirm", "WIPE all progress? type reset yes"},
    {"save_failed",
     "save failed: {path} — {error} · progress is kept only in memory until saving works again"},
    {"save_from_backup", "the save could not be read: loaded the backup of {time} ({path})"},
    {"save_from_backup_missing", "the save is missing: loaded the backup of {time} ({path})"},
    {"save_kept_aside",
     "the save could not be read and no backup could: a new game started · the old file is "
     "kept as {path}"},
    {"save_left_untouched",
     "save left untouched: {path} — it can neither be used nor kept aside ({error}) · "
     "progress in this session will not be saved"},
    {"save_memory_folder", "the save {path} is a folder: this session is kept in memory only"},
    {"save_memory_link",
     "the save {path} is a link that cannot be written through ({error}): this session is kept "
     "in memory only"},
    {"save_memory_no_folder",
     "the save folder {path} cannot be made ({error}): this session is kept in memory only"},
    {"save_parts_dropped", "parts of the save could not be read: {parts}; the file is kept as {path}"},
    {"save_wiped", "save wiped — new field"},
    {"save_works_again", "saving works again: {path}"},
};

// reset_confirm keeps "reset yes" in English, since the text asks the player to type exactly that.
// Every row has the same key and the same markers as its kEn twin, including the {time} of a
// loaded backup, so one set of values serves both languages.
constexpr MessageRow kPl[] = {
    {"backup_failed",
     "kopia zapasowa nie powstała: {path} — {error} · sam zapis działa dalej; kopie są "
     "ponawiane co godzinę"},
    {"backup_not_synced",
     "kopia zapasowa zapisana, ale nie udało się zsynchronizować jej folderu: {path} — {error} · "
     "może nie przetrwać utraty zasilania"},
    {"backup_prune_failed",
     "nie udało się usunąć starych kopii: {path} — {error} · zostaną do następnej kopii"},
    {"customer_guest", "Gość"},
    {"exit_quit_unsaved", "Wyjdź bez zapisu"},
    {"exit_try_again", "Spróbuj ponownie"},
    {"exit_unsaved", "Nie udało się zapisać ostatnich zmian:\n{path}\n{error}"},
    {"reset_confirm", "WYMAZAĆ cały postęp? wpisz reset yes"},
    {"save_failed",
     "zapis nie powiódł się: {path} — {error} · postęp jest tylko w pamięci, dopóki zapis znów "
     "nie zadziała"},
    {"save_from_backup", "nie udało się odczytać zapisu: wczytano kopię z {time} ({path})"},
    {"save_from_backup_missing", "brak zapisu: wczytano kopię z {time} ({path})"},
    {"save_kept_aside",
     "nie udało się odczytać zapisu ani żadnej kopii: zaczęła się nowa gra · stary plik "
     "zachowano jako {path}"},
    {"save_left_untouched",
     "zapis pozostawiony bez zmian: {path} — nie da się go użyć ani odłożyć obok ({error}) · "
     "postęp z tej sesji nie zostanie zapisany"},
    {"save_memory_folder", "zapis {path} jest folderem: ta sesja jest trzymana tylko w pamięci"},
    {"save_memory_link",
     "zapis {path} to dowiązanie, przez które nie da się zapisać ({error}): ta sesja jest "
     "trzymana tylko w pamięci"},
    {"save_memory_no_folder",
     "nie da się utworzyć folderu zapisu {path} ({error}): ta sesja jest trzymana tylko w "
     "pamięci"},
    {"save_parts_dropped",
     "części zapisu nie udało się odczytać: {parts}; plik zachowano jako {path}"},
    {"save_wiped", "zapis wymazany — nowe pole"},
    {"save_works_again", "zapis znów działa: {path}"},
};

}  // namespace

// The arrays have internal linkage, so this function is the only way out of the file. It builds
// the persistence table from the English rows first and the Polish rows second.
MessageTable stateMessages() { return {kEn, kPl}; }

}  // namespace velmora
