// A random source whose draws a test writes down in advance.
#pragma once

#include <deque>
#include <stdexcept>

#include "platform/random_source.h"

namespace velmora::testing {

class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::deque<double> draws) : draws_(std::move(draws)) {}

  // The next draw of nextInt(n) is `k` (0 ≤ k < n).
  void pushInt(std::int64_t k, std::int64_t n) {
    draws_.push_back((static_cast<double>(k) + 0.5) / static_cast<double>(n));
  }
  // Fails the test loudly when the code draws more than was written down.
  double nextDouble() override {
    if (draws_.empty()) throw std::logic_error("a draw nobody scripted");
    const double next = draws_.front();
    draws_.pop_front();
    return next;
  }
  bool exhausted() const { return draws_.empty(); }

 private:
  std::deque<double> draws_;
};

}  // namespace velmora::testing
