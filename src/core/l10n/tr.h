// Placeholder filling: "{name}" markers replaced by plain text, in the caller's order.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// One placeholder value: text, a whole number (written in plain decimal) or none (empty).
struct TrValue {
  std::optional<std::string> text;

  TrValue(std::string s) : text(std::move(s)) {}
  TrValue(std::string_view s) : text(std::string(s)) {}
  TrValue(const char* s) : text(std::string(s)) {}
  TrValue(std::nullopt_t) {}
  template <std::integral T>
  TrValue(T n) : text(std::to_string(n)) {}
  TrValue(std::optional<std::string> s) : text(std::move(s)) {}
};

// Values in the order the caller gives them; that order decides which markers a value can fill.
using TrArgs = std::vector<std::pair<std::string_view, TrValue>>;

// For each value in order, replaces every "{name}" in the current text; unknown markers stay.
std::string tr(std::string_view templ, const TrArgs& values = {});

}  // namespace velmora
