// Messages of persistence: the save file's defaults and the reset command.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

constexpr MessageRow kEn[] = {
    {"customer_guest", "Guest"},
    {"reset_confirm", "WIPE all progress? type reset yes"},
    {"save_wiped", "save wiped — new field"},
};

constexpr MessageRow kPl[] = {
    {"customer_guest", "Gość"},
    {"reset_confirm", "WYMAZAĆ cały postęp? wpisz reset yes"},
    {"save_wiped", "zapis wymazany — nowe pole"},
};

}  // namespace

MessageTable stateMessages() { return {kEn, kPl}; }

}  // namespace velmora
