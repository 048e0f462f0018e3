/*
 * Checks the overflow-aware 64-bit helpers. checkedAdd and checkedMul return an empty optional
 * when the true result does not fit. satAdd, satSub and satMul clamp to the ends of the int64
 * range, and timeDiff clamps a difference to plus or minus kMaxSpanMs. Each test walks a table of
 * cases and streams the operands into the failure message, so a failing row names itself.
 */
#include "util/checked.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

constexpr std::int64_t kMax = kInt64Max;
constexpr std::int64_t kMin = kInt64Min;

struct Case {
  std::int64_t a;
  std::int64_t b;
  std::optional<std::int64_t> exact;  // none: the true result does not fit
  std::int64_t held;                  // the saturated result
};

struct Difference {
  std::int64_t a;
  std::int64_t b;
  std::int64_t held;
};

// kMin + kMax is exactly -1 because kMin lies one step further from zero than kMax, so mixed signs
// never overflow here.
TEST(Checked, AddStopsAtTheEndsOfTheRange) {
  const Case cases[] = {
      {2, 3, 5, 5},
      {kMax, 0, kMax, kMax},
      {kMax, 1, std::nullopt, kMax},
      {kMax, kMax, std::nullopt, kMax},
      {kMin, -1, std::nullopt, kMin},
      {kMin, kMin, std::nullopt, kMin},
      {kMin, kMax, -1, -1},
      {kMax - 5, 5, kMax, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkedAdd(c.a, c.b), c.exact) << c.a << " + " << c.b;
    EXPECT_EQ(satAdd(c.a, c.b), c.held) << c.a << " + " << c.b;
  }
}

// 0 - kMin would be 2^63, one past kMax, so it holds at kMax, and -1 - kMin lands exactly on kMax.
TEST(Checked, SubtractStopsAtTheEndsOfTheRange) {
  const Difference cases[] = {
      {2, 3, -1},       {kMax, -1, kMax},   {kMin, 1, kMin},    {0, kMin, kMax},
      {-1, kMin, kMax}, {kMax, kMin, kMax}, {kMin, kMax, kMin},
  };
  for (const Difference& c : cases) EXPECT_EQ(satSub(c.a, c.b), c.held) << c.a << " - " << c.b;
}

// kMin * -1 overflows because -kMin is one past kMax, so it clamps to kMax, the sign of the true
// product.
TEST(Checked, MultiplyStopsAtTheEndWithTheProductsSign) {
  const Case cases[] = {
      {6, 7, 42, 42},
      {kMax, 1, kMax, kMax},
      {kMax, 2, std::nullopt, kMax},
      {kMax, -2, std::nullopt, kMin},
      {kMin, -1, std::nullopt, kMax},
      {kMin, 2, std::nullopt, kMin},
      {-3, -4, 12, 12},
      {kMax, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkedMul(c.a, c.b), c.exact) << c.a << " * " << c.b;
    EXPECT_EQ(satMul(c.a, c.b), c.held) << c.a << " * " << c.b;
  }
}

// Any difference longer than kMaxSpanMs, in either direction, is held at that span with the
// difference's sign.
TEST(Checked, TimeDifferenceIsHeldToTheLongestSpan) {
  const std::int64_t now = 1'700'000'000'000;
  const Difference cases[] = {
      {now, now - 5000, 5000},  {now - 5000, now, -5000}, {now, kMin, kMaxSpanMs},
      {kMin, now, -kMaxSpanMs}, {kMax, now, kMaxSpanMs},  {now, kMax, -kMaxSpanMs},
      {kMax, kMin, kMaxSpanMs},
  };
  for (const Difference& c : cases) EXPECT_EQ(timeDiff(c.a, c.b), c.held) << c.a << " - " << c.b;
  // The longest span is exact as a double and leaves room for rounding up to whole seconds.
  EXPECT_EQ(static_cast<std::int64_t>(static_cast<double>(kMaxSpanMs)), kMaxSpanMs);
  // checkedAdd returns an optional, so this checks that adding 999 ms to the longest span still
  // fits.
  EXPECT_TRUE(checkedAdd(kMaxSpanMs, 999));
}

}  // namespace
}  // namespace velmora
