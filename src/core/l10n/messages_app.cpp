// Messages of the application: start-up, update notice, zoom, author and the status chips.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

// Each English row pairs a key with a template. Its "{name}" markers, such as {emoji} or {dur},
// are in the form tr fills, and a marker with no matching value stays in the text as written. The
// two folder_busy_box literals sit side by side, so the compiler joins them into one string.
constexpr MessageRow kEn[] = {
    {"boot_online", "proc-monitor online"},
    {"boot_status", "{emoji} {name} · quest: {label}"},
    {"boot_status_wait", "{emoji} {name} · next quest in {dur}"},
    {"boot_save_file", "save: file · plant from stock · dig: confirm or click again"},
    {"boot_save_memory", "save: memory only · plant from stock · dig: confirm or click again"},
    {"boot_update", "update {version} · {url}"},
    {"zoom_status", "zoom {current}% · options: {options}"},
    {"zoom_usage", "usage: zoom {options}"},
    {"zoom_set", "zoom → {n}%"},
    {"zoom_failed", "zoom failed"},
    {"zoom_bad", "bad zoom"},
    {"zoom_windowless", "zoom applies to the window only — the terminal keeps its font"},
    {"author_line", "author: {name}"},
    {"folder_busy_box",
     "The save folder {folder} is in use by another copy of Velmora. Close that "
     "copy first, then start Velmora again."},
    {"ui_chip_none", "none"},
    {"ui_chip_run", "{n}run"},
    {"ui_chip_ok", "{n}ok"},
};

// Polish rows with the same keys in the same order as kEn; boot_online, zoom_set and ui_chip_ok
// read the same in both. Markers keep their English names, because tr matches them by name and not
// by language.
constexpr MessageRow kPl[] = {
    {"boot_online", "proc-monitor online"},
    {"boot_status", "{emoji} {name} · zadanie: {label}"},
    {"boot_status_wait", "{emoji} {name} · następne zadanie za {dur}"},
    {"boot_save_file", "zapis: plik · sadź z zapasu · dig: confirm lub klik ponownie"},
    {"boot_save_memory", "zapis: tylko w pamięci · sadź z zapasu · dig: confirm lub klik ponownie"},
    {"boot_update", "aktualizacja {version} · {url}"},
    {"zoom_status", "zoom {current}% · opcje: {options}"},
    {"zoom_usage", "użycie: zoom {options}"},
    {"zoom_set", "zoom → {n}%"},
    {"zoom_failed", "zoom nie zadziałał"},
    {"zoom_bad", "zły zoom"},
    {"zoom_windowless", "zoom działa tylko w oknie — terminal zachowuje swoją czcionkę"},
    {"author_line", "autor: {name}"},
    {"folder_busy_box",
     "Folder zapisu {folder} jest używany przez inną kopię gry Velmora. Najpierw "
     "zamknij tamtą kopię, potem uruchom grę ponownie."},
    {"ui_chip_none", "brak"},
    {"ui_chip_run", "{n}ros"},
    {"ui_chip_ok", "{n}ok"},
};

}  // namespace

// Builds the table from the English array first and the Polish array second.
MessageTable appMessages() { return {kEn, kPl}; }

}  // namespace velmora
