#include "util/numbers.h"

#include <charconv>

namespace velmora {

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
  // from_chars takes a leading '-' but not '+', and never white space.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace velmora
