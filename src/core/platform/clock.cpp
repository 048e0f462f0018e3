/*
 * Reads the system wall clock as whole milliseconds since the Unix epoch.
 */
#include "platform/clock.h"

#include <chrono>

namespace velmora {

std::int64_t wallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace velmora
