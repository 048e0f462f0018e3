#include "l10n/durations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {

std::string formatDur(double ms) {
  double seconds = std::ceil(ms / 1000.0);
  if (!(seconds >= 0)) seconds = 0;  // negative or NaN
  // No span the game measures is longer (checked.h): beyond it, the whole-number cast is unsafe.
  seconds = std::min(seconds, static_cast<double>(kMaxSpanMs / 1000));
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
