// The clock seam: milliseconds since the Unix epoch.
#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

using Clock = std::function<std::int64_t()>;

// The system wall clock.
std::int64_t wallClockMs();

}  // namespace velmora
