// UTF-8 text helpers shared by the command shell and the language rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Lower-cases every letter by Unicode's simple case mapping ("ŻÓŁW" → "żółw"); other code points
// and ill-formed bytes are copied unchanged, so an overlong "\xC0\xAF" never becomes "/".
std::string toLowerUtf8(std::string_view text);
// The same the other way round: "rośliny" → "ROŚLINY".
std::string toUpperUtf8(std::string_view text);

// Removes leading and trailing white space (ASCII and the Unicode space separators); an
// ill-formed byte is never white space.
std::string_view trimSpace(std::string_view text);

// Splits at every run of white space. Empty pieces at the ends are kept: "" → {""},
// "a " → {"a", ""}, " a" → {"", "a"}.
std::vector<std::string> splitWhitespace(std::string_view text);

// Splits a trimmed, non-empty text at every run of white space (no empty pieces).
std::vector<std::string> splitWords(std::string_view text);

// The length of `text` in UTF-16 code units, the unit in which report columns are counted (an
// emoji beyond the Basic Multilingual Plane takes two, as it takes two columns on screen; an
// ill-formed byte takes one, as its U+FFFD).
std::size_t textUnits(std::string_view text);

// `text` extended with spaces on the right to `width` units; a longer text is kept whole.
std::string padRight(std::string text, std::size_t width);

}  // namespace velmora
