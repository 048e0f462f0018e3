// The random seam: a uniform generator, seeded from the system by default and by tests.
#pragma once

#include <cstdint>
#include <random>

namespace velmora {

class Random {
 public:
  // Seeded from std::random_device.
  Random();
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // A uniform real in [0, 1), built from 53 random bits so it never returns 1.0.
  double nextDouble();
  // A uniform whole number in [0, n); 0 when n ≤ 0.
  std::int64_t nextInt(std::int64_t n);

 private:
  std::mt19937_64 engine_;
};

}  // namespace velmora
