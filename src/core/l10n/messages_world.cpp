// Messages of the world: weather, soil, quests.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

constexpr MessageRow kEn[] = {
    {"soil_describe", "{soilEmoji} {soilName} · {moodEmoji} {moodName}"},
};

constexpr MessageRow kPl[] = {
    {"soil_describe", "{soilEmoji} {soilName} · {moodEmoji} {moodName}"},
};

}  // namespace

MessageTable worldMessages() { return {kEn, kPl}; }

}  // namespace velmora
