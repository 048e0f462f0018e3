// Whole-number arithmetic that never wraps. Money, counts and times are int64 values that an
// edited save may push to either end of the range; every rule that adds, multiplies or subtracts
// them goes through these helpers, so a result is either exact or visibly held at a bound.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace velmora {

inline constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// The largest span, in milliseconds, a time difference reports (2^53 ms, some 285 000 years): every
// span up to it is exact as a double and leaves room for rounding additions.
inline constexpr std::int64_t kMaxSpanMs = std::int64_t{1} << 53;

// a + b, or none when the sum does not fit an int64.
constexpr std::optional<std::int64_t> checkedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return std::nullopt;
  return out;
}

// a × b, or none when the product does not fit an int64.
constexpr std::optional<std::int64_t> checkedMul(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_mul_overflow(a, b, &out)) return std::nullopt;
  return out;
}

// a + b held to the int64 range.
constexpr std::int64_t satAdd(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b > 0 ? kInt64Max : kInt64Min;
}

// a − b held to the int64 range.
constexpr std::int64_t satSub(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  return b < 0 ? kInt64Max : kInt64Min;
}

// a × b held to the int64 range.
constexpr std::int64_t satMul(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (!__builtin_mul_overflow(a, b, &out)) return out;
  return (a < 0) == (b < 0) ? kInt64Max : kInt64Min;
}

// The time from `since` to `until` in milliseconds (until − since), held to ±kMaxSpanMs: times
// from a damaged save still give a finite span with the sign of the true one.
constexpr std::int64_t timeDiff(std::int64_t until, std::int64_t since) {
  return std::clamp(satSub(until, since), -kMaxSpanMs, kMaxSpanMs);
}

}  // namespace velmora
