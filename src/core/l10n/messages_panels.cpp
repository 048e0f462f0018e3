// Messages of the side panels: the inventory and the kitchen, and the texts the panels share.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

// Inventory rows come first and kitchen rows follow the marker comment. Tip rows name two mouse
// actions on one item, click and shift+click. ui_upgrade_owned_tip holds a newline, so once filled
// it spans two lines: {blurb} on the first, and tier and status on the second. For example, tr on
// ui_counter_status with n 2, cap 3 and rep 5 yields "counter 2/3 · rep 5 · cook what they want ·
// tips for fast service"; TrValue writes the integers in plain decimal.
constexpr MessageRow kEn[] = {
    {"ui_inv_balance", "balance · lv {level}"},
    {"ui_inv_quest_wait", "next quest"},
    {"ui_inv_plants", "plants — plant or sell"},
    {"ui_meta_stock", "stock"},
    {"ui_inv_plant_tip", "click: lock to plant · shift+click: sell desk"},
    {"ui_inv_tools", "tools — use or scrap in tools tab"},
    {"ui_inv_scrap_price", "{price}$ scrap"},
    {"ui_inv_tool_tip", "click: tools sell desk"},
    {"ui_inv_hive_tip", "click: place on garden · shift+click: scrap"},
    {"ui_inv_upgrades", "upgrades — permanent · open tools → upgrades"},
    {"ui_upgrade_tier_meta", "T{tier}"},
    {"ui_upgrade_owned_tip", "{blurb}\nowned T{tier} · {status}"},
    {"ui_inv_dishes", "dishes — serve at kitchen counter"},
    {"ui_inv_dish_tip", "click: kitchen counter"},
    {"ui_inv_empty", "empty — shop · tools · kitchen"},
    // Kitchen.
    {"ui_tab_cook", "cook"},
    {"ui_tab_counter", "counter"},
    {"ui_kitchen_burners", "burners · {n}"},
    {"ui_kitchen_burners_hint",
     "more burners unlock as you level · dishes can burn without cook skill"},
    {"ui_kitchen_recipes", "recipes"},
    {"ui_locked_lv", "🔒 lv{level}"},
    {"ui_recipe_unlock_tip", "{emoji} {name} · unlocks at farmer lv {level}"},
    {"ui_recipe_locked_log", "{emoji} locked — farmer lv {level}"},
    {"ui_cook_tip", "click to start cooking · burn check happens when the timer ends"},
    {"ui_burner_idle", "idle"},
    {"ui_burner_ready", "READY · click claim"},
    {"ui_burner_burned", "BURNED · click to toss"},
    {"ui_counter_empty", "bell quiet · a customer will wander in…"},
    {"ui_counter_status",
     "counter {n}/{cap} · rep {rep} · cook what they want · tips for fast service"},
    {"ui_ready_dishes", "ready dishes"},
    {"ui_pantry_empty", "no finished dishes — claim burners on cook tab"},
    {"ui_customer_ready", "ready · tap · {left}"},
    {"ui_customer_wait", "stock {have}/{qty} · {left}"},
};

// Polish rows with the same keys, order and markers as kEn, so one set of values fills either
// list. ui_upgrade_tier_meta and ui_locked_lv read the same in both languages. The words shop,
// tools, kitchen and cook stay English inside the Polish text.
constexpr MessageRow kPl[] = {
    {"ui_inv_balance", "saldo · lv {level}"},
    {"ui_inv_quest_wait", "następne zadanie"},
    {"ui_inv_plants", "rośliny — sadź lub sprzedaj"},
    {"ui_meta_stock", "zapas"},
    {"ui_inv_plant_tip", "klik: wybierz do sadzenia · shift+klik: skup roślin"},
    {"ui_inv_tools", "narzędzia — używaj lub oddaj na złom w zakładce tools"},
    {"ui_inv_scrap_price", "{price}$ złom"},
    {"ui_inv_tool_tip", "klik: skup narzędzi"},
    {"ui_inv_hive_tip", "klik: postaw na polu · shift+klik: złom"},
    {"ui_inv_upgrades", "ulepszenia — stałe · otwórz tools → upgrades"},
    {"ui_upgrade_tier_meta", "T{tier}"},
    {"ui_upgrade_owned_tip", "{blurb}\nposiadasz T{tier} · {status}"},
    {"ui_inv_dishes", "dania — podaj przy kuchennej ladzie"},
    {"ui_inv_dish_tip", "klik: lada w kuchni"},
    {"ui_inv_empty", "pusto — shop · tools · kitchen"},
    // Kitchen.
    {"ui_tab_cook", "gotuj"},
    {"ui_tab_counter", "lada"},
    {"ui_kitchen_burners", "palniki · {n}"},
    {"ui_kitchen_burners_hint",
     "kolejne palniki odblokowują poziomy · bez umiejętności można spalić danie"},
    {"ui_kitchen_recipes", "przepisy"},
    {"ui_locked_lv", "🔒 lv{level}"},
    {"ui_recipe_unlock_tip", "{emoji} {name} · odblokowuje się na poziomie farmera {level}"},
    {"ui_recipe_locked_log", "{emoji} zablokowane — poziom farmera {level}"},
    {"ui_cook_tip", "kliknij, aby zacząć gotować · sprawdzenie spalenia po końcu timera"},
    {"ui_burner_idle", "wolny"},
    {"ui_burner_ready", "GOTOWE · kliknij, aby odebrać"},
    {"ui_burner_burned", "SPALONE · kliknij, aby wyrzucić"},
    {"ui_counter_empty", "dzwonek milczy · zaraz ktoś zajrzy…"},
    {"ui_counter_status",
     "lada {n}/{cap} · rep {rep} · gotuj to, czego chcą · szybka obsługa daje napiwki"},
    {"ui_ready_dishes", "gotowe dania"},
    {"ui_pantry_empty", "brak gotowych dań — odbierz z palników w zakładce cook"},
    {"ui_customer_ready", "gotowe · tapnij · {left}"},
    {"ui_customer_wait", "zapas {have}/{qty} · {left}"},
};

}  // namespace

// Both arrays live in an unnamed namespace, so other files can reach them only through this
// function. It builds the panel table from the English array first and the Polish array second.
MessageTable panelMessages() { return {kEn, kPl}; }

}  // namespace velmora
