// Messages of the window frame: the prompt hint, the footer, the tabs and the title bar (and
// the terminal front end's size note, prompt hint and key row: each key item is "key|what it
// does"; and what its plain-lines mode says to someone at a keyboard).
#include "l10n/message_tables.h"

namespace velmora {
namespace {

constexpr MessageRow kEn[] = {
    {"ui_hint_desktop", "help · plant · zoom 125 · …"},
    {"ui_footer_before_desktop", "harvest → cook → serve counter · dig: "},
    {"ui_footer_confirm", "confirm"},
    {"ui_footer_after_desktop", " or click again"},
    {"tab_garden", "garden"},
    {"tab_shop", "shop"},
    {"tab_tools", "tools"},
    {"tab_kitchen", "kitchen"},
    {"tab_inv", "inv"},
    {"ui_title_expand", "Expand/Collapse (Ctrl+Shift+E)"},
    {"tty_too_small", "velmora-tty needs a terminal of at least {need}; this one is {size}"},
    {"tty_hint", "help · plant · harvest · …"},
    {"tty_keys_tabs", "F1-F5|tabs"},
    {"tty_keys_quit", "F10|quit"},
    {"tty_keys_complete", "Tab|complete"},
    {"tty_keys_sell_all", "right-click|sell all"},
    {"tty_keys_log", "PgUp/PgDn|log"},
    {"tty_lines_hint",
     "Type a command and press Enter (help lists them); exit or Ctrl+D saves "
     "and quits."},
};

constexpr MessageRow kPl[] = {
    {"ui_hint_desktop", "help · plant · zoom 125 · …"},
    {"ui_footer_before_desktop", "zbieraj → gotuj → serwuj przy ladzie · dig: "},
    {"ui_footer_confirm", "confirm"},
    {"ui_footer_after_desktop", " lub kliknij ponownie"},
    {"tab_garden", "ogród"},
    {"tab_shop", "sklep"},
    {"tab_tools", "narzędzia"},
    {"tab_kitchen", "kuchnia"},
    {"tab_inv", "ekwipunek"},
    {"ui_title_expand", "Rozwiń/Zwiń (Ctrl+Shift+E)"},
    {"tty_too_small", "velmora-tty potrzebuje terminala co najmniej {need}; ten ma {size}"},
    {"tty_hint", "help · plant · harvest · …"},
    {"tty_keys_tabs", "F1-F5|zakładki"},
    {"tty_keys_quit", "F10|wyjście"},
    {"tty_keys_complete", "Tab|uzupełnij"},
    {"tty_keys_sell_all", "prawy klik|sprzedaj wszystko"},
    {"tty_keys_log", "PgUp/PgDn|log"},
    {"tty_lines_hint",
     "Wpisz polecenie i naciśnij Enter (help je wymienia); exit lub Ctrl+D "
     "zapisuje i kończy."},
};

}  // namespace

MessageTable uiMessages() { return {kEn, kPl}; }

}  // namespace velmora
