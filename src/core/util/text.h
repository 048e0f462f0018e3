// UTF-8 text helpers shared by the command shell and the language rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Lower-cases ASCII, Latin-1, Latin Extended-A (Polish letters among them), Greek and Cyrillic
// capitals; every other code point is copied unchanged, invalid bytes included.
std::string toLowerUtf8(std::string_view text);
// The same letters the other way round: "rośliny" → "ROŚLINY".
std::string toUpperUtf8(std::string_view text);

// Appends the UTF-8 bytes of one code point.
void appendUtf8(char32_t cp, std::string& out);

// Removes leading and trailing white space (ASCII and the Unicode space separators).
std::string_view trimSpace(std::string_view text);

// Splits at every run of white space. Empty pieces at the ends are kept: "" → {""},
// "a " → {"a", ""}, " a" → {"", "a"}.
std::vector<std::string> splitWhitespace(std::string_view text);

// Splits a trimmed, non-empty text at every run of white space (no empty pieces).
std::vector<std::string> splitWords(std::string_view text);

// The length of `text` in UTF-16 code units, the unit in which report columns are counted (an
// emoji beyond the Basic Multilingual Plane takes two, as it takes two columns on screen).
std::size_t textUnits(std::string_view text);

// `text` extended with spaces on the right to `width` units; a longer text is kept whole.
std::string padRight(std::string text, std::size_t width);

}  // namespace velmora
