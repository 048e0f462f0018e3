#include "util/json_literals.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNumberChar(char c) {
  return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Skips a run of digits; true when there was at least one.
bool skipDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  return i > start;
}

// The power of ten of the literal's leading significant digit, plus one: above 0 exactly when
// the magnitude is at least 1. None when the text is not a JSON number or its value is zero.
std::optional<std::int64_t> decimalOrder(std::string_view text) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t intStart = i;
  if (!skipDigits(text, i)) return std::nullopt;
  const std::size_t intEnd = i;
  if (intEnd - intStart > 1 && text[intStart] == '0') return std::nullopt;
  std::size_t fracStart = i;
  std::size_t fracEnd = i;
  if (i < text.size() && text[i] == '.') {
    fracStart = ++i;
    if (!skipDigits(text, i)) return std::nullopt;
    fracEnd = i;
  }
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t expStart = i;
    if (!skipDigits(text, i)) return std::nullopt;
    for (std::size_t k = expStart; k < i && exponent < 1'000'000'000; ++k) {
      exponent = exponent * 10 + (text[k] - '0');
    }
    if (negative) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  // The first non-zero digit decides the order: within the integer part it counts the digits
  // from there to the point, within the fraction the zeros after the point (negatively).
  for (std::size_t k = intStart; k < intEnd; ++k) {
    if (text[k] != '0') return static_cast<std::int64_t>(intEnd - k) + exponent;
  }
  for (std::size_t k = fracStart; k < fracEnd; ++k) {
    if (text[k] != '0') return exponent - static_cast<std::int64_t>(k - fracStart);
  }
  return std::nullopt;
}

// True when `literal` is a JSON number too large for a double.
bool overflowsDouble(std::string_view literal) {
  const std::optional<std::int64_t> order = decimalOrder(literal);
  // The largest double is about 1.8e308, whose order is 309.
  if (!order || *order < 309) return false;
  double value = 0;
  const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
  return result.ec == std::errc::result_out_of_range;
}

}  // namespace

std::string quoteOverflowingNumbers(std::string text) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // [start, end) of each literal
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      ++i;
    } else if (c == '"') {
      inString = true;
      ++i;
    } else if (c == '-' || isDigit(c)) {
      std::size_t end = i;
      while (end < text.size() && isNumberChar(text[end])) ++end;
      if (overflowsDouble(std::string_view(text).substr(i, end - i))) spans.emplace_back(i, end);
      i = end;
    } else {
      ++i;
    }
  }
  if (spans.empty()) return text;
  std::string out;
  out.reserve(text.size() + 2 * spans.size());
  std::size_t from = 0;
  for (const auto& [start, end] : spans) {
    out.append(text, from, start - from);
    out += '"';
    out.append(text, start, end - start);
    out += '"';
    from = end;
  }
  out.append(text, from);
  return out;
}

}  // namespace velmora
