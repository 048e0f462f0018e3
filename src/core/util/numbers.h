// Reading whole numbers typed by the player or found in a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// Reads a whole decimal number with an optional sign ("+7", "-3"); none for anything else,
// including a number no int64 holds.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

}  // namespace velmora
