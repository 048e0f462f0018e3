// Messages of the economy: inventory, shops, trading, upgrades, farmer progression, reports.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

constexpr MessageRow kEn[] = {
    {"weathercal_reli_1", "often wrong"},
    {"weathercal_reli_2", "can be wrong"},
    {"weathercal_reli_3", "almost always right"},
    {"level_up", "★ farmer level {level}! check the shop for new crops"},
    // Refusals of a gain the game cannot store (only an edited save gets this far).
    {"bag_full", "no room for more {emoji} (have ×{have})"},
    {"credits_full", "refused: the balance cannot hold that much (have {credits}$)"},
};

constexpr MessageRow kPl[] = {
    {"weathercal_reli_1", "często się myli"},
    {"weathercal_reli_2", "potrafi się mylić"},
    {"weathercal_reli_3", "prawie zawsze się sprawdza"},
    {"level_up", "★ poziom farmera {level}! zajrzyj do sklepu po nowe plony"},
    {"bag_full", "nie zmieścisz więcej {emoji} (masz ×{have})"},
    {"credits_full", "odmowa: saldo tyle nie pomieści (masz {credits}$)"},
};

}  // namespace

MessageTable economyMessages() { return {kEn, kPl}; }

}  // namespace velmora
