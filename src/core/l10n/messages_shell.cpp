// Messages of the command shell: router, slot arguments and durations.
#include "l10n/message_tables.h"

namespace velmora {
namespace {

// The dur_ rows are bare patterns for a span of time. For 90 seconds, dur_min_sec with m 1 and s
// 30 gives "1m30s". For 2 hours 5 minutes, dur_hour_min with h 2 and m 5 gives "2h5m".
constexpr MessageRow kEn[] = {
    {"view_garden", "garden view"},
    {"not_found", "not found: {cmd}"},
    {"nothing_to_confirm", "nothing to confirm"},
    {"cancelled", "cancelled"},
    {"confirm_hint_dig", "click obstacle again · or type confirm (y) · cancel to abort"},
    {"slot_required", "slot required (1-{max})"},
    {"slot_invalid", "invalid slot \"{raw}\""},
    {"dur_sec", "{s}s"},
    {"dur_min_sec", "{m}m{s}s"},
    {"dur_min", "{m}m"},
    {"dur_hour_min", "{h}h{m}m"},
};

// The duration patterns match kEn exactly, and the typed words confirm, y and cancel stay English
// in the Polish hints.
constexpr MessageRow kPl[] = {
    {"view_garden", "widok ogrodu"},
    {"not_found", "nie znaleziono: {cmd}"},
    {"nothing_to_confirm", "nie ma czego potwierdzać"},
    {"cancelled", "anulowano"},
    {"confirm_hint_dig",
     "kliknij przeszkodę ponownie · lub wpisz confirm (y) · cancel aby przerwać"},
    {"slot_required", "wymagany slot (1-{max})"},
    {"slot_invalid", "nieprawidłowy slot \"{raw}\""},
    {"dur_sec", "{s}s"},
    {"dur_min_sec", "{m}m{s}s"},
    {"dur_min", "{m}m"},
    {"dur_hour_min", "{h}h{m}m"},
};

}  // namespace

// English array first, Polish array second.
MessageTable shellMessages() { return {kEn, kPl}; }

}  // namespace velmora
