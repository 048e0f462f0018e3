// Garden rules shared by the command layer: reading plot numbers and writing durations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A typed plot number: the 0-based index, or −1 with the message to show.
struct SlotArg {
  int index = -1;
  std::optional<std::string> error;
};

// Reads a 1-based plot number out of `count` plots.
SlotArg parseSlotArg(std::string_view text, std::size_t count);

// Reads a whole decimal number with an optional sign; none for anything else.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// A duration such as "45s", "1m30s", "20m" or "2h5m" in the current language; seconds round up.
std::string formatDur(double ms);

}  // namespace velmora
