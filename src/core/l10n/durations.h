// Durations as the player reads them.
#pragma once

#include <string>

namespace velmora {

// A duration such as "45s", "1m30s", "20m" or "2h5m" in the current language; seconds round up,
// a negative or NaN duration reads as "0s", and one past kMaxSpanMs as that span.
std::string formatDur(double ms);

}  // namespace velmora
