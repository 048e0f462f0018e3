// Reading the arguments of a typed command.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class CommandContext;

// A typed plot number: the 0-based index, or −1 with the message to show.
struct SlotArg {
  int index = -1;
  std::optional<std::string> error;
};

// Reads a 1-based plot number out of `count` plots.
SlotArg parseSlotArg(std::string_view text, std::size_t count);

// Reads a plot number of the current field; a refusal is logged in style "error" and gives none.
std::optional<int> readSlot(CommandContext& ctx, std::string_view text);

}  // namespace velmora
