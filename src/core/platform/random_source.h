// The random seam: every draw of the game comes through a Random, so a test can script the
// draws. SeededRandom is the real source, seeded from the system by default and by tests and
// the harness.
#pragma once

#include <cstdint>
#include <random>

namespace velmora {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform real in [0, 1); never 1.0.
  virtual double nextDouble() = 0;
  // A uniform whole number in [0, n), as ⌊nextDouble() × n⌋; 0 when n ≤ 0.
  std::int64_t nextInt(std::int64_t n);
};

class SeededRandom final : public Random {
 public:
  // Seeded from std::random_device.
  SeededRandom();
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  // Built from 53 random bits, so it never returns 1.0.
  double nextDouble() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace velmora
