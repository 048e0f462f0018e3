// Text as the terminal lays it out: UTF-8 cut into glyphs (a base character with the marks,
// selectors and joined characters drawn with it), each one or two columns wide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::tty {

struct Glyph {
  std::string text;
  int width = 1;  // 1 or 2 columns
  bool operator==(const Glyph&) const = default;
};

// Cuts `text` into glyphs, one per grapheme cluster, as wide as its first character that takes
// columns. A glyph holding the emoji presentation selector U+FE0F, or joined with U+200D, is two
// columns wide whatever its base measures (a flag too): terminals that draw it narrow are kept
// aligned by the writer, which places the cursor after every such glyph. Control characters and
// unassigned code points become "?", each ill-formed byte U+FFFD; zero-width characters join
// the glyph before them and are dropped when there is none.
std::vector<Glyph> splitGlyphs(std::string_view text);

// The columns `text` takes.
int textWidth(std::string_view text);

// Whether the writer must place the cursor itself after this glyph (terminals disagree on it).
bool ambiguousWidth(const Glyph& glyph);

// Two letters for a glyph that is not plain ASCII, for terminals without emoji: the catalogue
// id of the thing it shows ("Ca" for the carrot), a fixed tag for the game's own signs, else
// "??". A one-column glyph gets one letter. ASCII glyphs are returned as they are.
std::string asciiFor(const Glyph& glyph);

}  // namespace velmora::tty
