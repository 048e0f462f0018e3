/*
 * Turns a typed 1-based plot number into a 0-based index, checked against the plot count; readSlot
 * applies it to the current field and logs any refusal.
 */
#include "commands/args.h"

#include "commands/command_context.h"
#include "l10n/messages.h"
#include "util/numbers.h"

namespace velmora {

SlotArg parseSlotArg(std::string_view text, std::size_t count) {
  if (text.empty()) {
    return {-1, msg("slot_required", {{"max", static_cast<std::int64_t>(count)}})};
  }
  const auto n = parseWholeNumber(text);
  // For count 6, "3" gives index 2, while "0", "7" or a non-number fall through to slot_invalid.
  if (n && *n >= 1 && *n <= static_cast<std::int64_t>(count)) {
    return {static_cast<int>(*n - 1), std::nullopt};
  }
  return {-1, msg("slot_invalid", {{"raw", text}})};
}

std::optional<int> readSlot(CommandContext& ctx, std::string_view text) {
  SlotArg slot = parseSlotArg(text, ctx.state.slots.size());
  if (slot.error) {
    ctx.log.log(std::move(*slot.error), LogStyle::error);
    return std::nullopt;
  }
  return slot.index;
}

}  // namespace velmora
