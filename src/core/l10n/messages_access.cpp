// Messages a screen reader says: the names of the window's parts that carry no painted text, the
// spoken form of plots and stock entries, and the names of the Shift variants of a click.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

constexpr MessageRow kEn[] = {
    {"spoken_plot_empty", "empty"},
    {"spoken_plot_dig", "dig {cost}$"},
    {"spoken_plot_blast_only", "blast only"},
    {"spoken_plot_growing", "{pct} % · {left} left"},
    {"spoken_plot_ready", "ready"},
    {"spoken_plot_pests", "pests"},
    {"spoken_plot_shooing", "pests · shooing, {left} left"},
    {"spoken_stock", "{name} ×{qty}"},
    {"spoken_burner", "burner {n}"},
    {"ui_shift_sell_all", "sell all"},
    {"ui_shift_sell_desk", "sell desk"},
    {"ui_shift_scrap", "scrap"},
    {"a11y_prompt", "command prompt"},
    {"a11y_tabs", "views"},
    {"a11y_subtabs", "desks"},
    {"a11y_plots", "plots"},
    {"a11y_status", "status"},
    {"a11y_quit", "quit"},
    {"a11y_open_link", "open link"},
};

constexpr MessageRow kPl[] = {
    {"spoken_plot_empty", "puste"},
    {"spoken_plot_dig", "kopanie {cost}$"},
    {"spoken_plot_blast_only", "tylko wysadzić"},
    {"spoken_plot_growing", "{pct} % · zostało {left}"},
    {"spoken_plot_ready", "gotowe"},
    {"spoken_plot_pests", "szkodniki"},
    {"spoken_plot_shooing", "szkodniki · przepędzanie, zostało {left}"},
    {"spoken_stock", "{name} ×{qty}"},
    {"spoken_burner", "palnik {n}"},
    {"ui_shift_sell_all", "sprzedaj wszystko"},
    {"ui_shift_sell_desk", "skup roślin"},
    {"ui_shift_scrap", "złom"},
    {"a11y_prompt", "wiersz poleceń"},
    {"a11y_tabs", "widoki"},
    {"a11y_subtabs", "działy"},
    {"a11y_plots", "poletka"},
    {"a11y_status", "stan"},
    {"a11y_quit", "wyjdź"},
    {"a11y_open_link", "otwórz odnośnik"},
};

}  // namespace

MessageTable accessMessages() { return {kEn, kPl}; }

}  // namespace velmora
