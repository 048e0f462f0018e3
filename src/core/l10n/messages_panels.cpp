// Messages of the side panels: the inventory rows and the texts the panels share.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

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
};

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
};

}  // namespace

MessageTable panelMessages() { return {kEn, kPl}; }

}  // namespace velmora
