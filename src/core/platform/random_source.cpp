/*
 * Turns 64-bit Mersenne Twister output into doubles in [0, 1) and scales them to whole numbers.
 */
#include "platform/random_source.h"

namespace velmora {

std::int64_t Random::nextInt(std::int64_t n) {
  if (n <= 0) return 0;
  // With n = 6 and a draw of 0.999: 5.994, truncated to 5.
  return static_cast<std::int64_t>(nextDouble() * static_cast<double>(n));
}

SeededRandom::SeededRandom() {
  std::random_device device;
  engine_.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

double SeededRandom::nextDouble() {
  return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace velmora
