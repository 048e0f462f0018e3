#include "game/garden.h"

#include <cmath>
#include <limits>

#include "l10n/messages.h"

namespace velmora {

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    if (value > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

SlotArg parseSlotArg(std::string_view text, std::size_t count) {
  if (text.empty()) {
    return {-1, msg("slot_required", {{"max", static_cast<std::int64_t>(count)}})};
  }
  const auto n = parseWholeNumber(text);
  if (n && *n >= 1 && *n <= static_cast<std::int64_t>(count)) {
    return {static_cast<int>(*n - 1), std::nullopt};
  }
  return {-1, msg("slot_invalid", {{"raw", text}})};
}

std::string formatDur(double ms) {
  double seconds = std::ceil(ms / 1000.0);
  if (!(seconds >= 0)) seconds = 0;  // negative or NaN
  const auto s = static_cast<std::int64_t>(seconds);
  if (s < 60) return msg("dur_sec", {{"s", s}});
  const std::int64_t m = s / 60;
  const std::int64_t r = s % 60;
  if (m < 60) {
    return r != 0 ? msg("dur_min_sec", {{"m", m}, {"s", r}}) : msg("dur_min", {{"m", m}});
  }
  return msg("dur_hour_min", {{"h", m / 60}, {"m", m % 60}});
}

}  // namespace velmora
