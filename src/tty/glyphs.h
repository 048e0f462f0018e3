// Text as the terminal lays it out: UTF-8 cut into glyphs (a base character with the marks,
// selectors and joined characters drawn with it), each one or two columns wide, and what a
// glyph becomes on a terminal without emoji or without UTF-8.
#pragma once

#include <functional>
#include <map>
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

// What the screen may hold: every glyph as it is; pictures as letters (a terminal without
// emoji, with UTF-8); or plain ASCII (a locale that is not UTF-8).
enum class GlyphSet { pictures, tags, ascii };

// Whether the glyph is a picture: an emoji (a pictograph, or any glyph with U+FE0F or U+200D)
// or one of the signs the game draws as pictures (✓ ✦ ★ ⚠ ●). Letters, digits and
// punctuation of any script are not.
bool isPicture(const Glyph& glyph);

// Every picture the game shows, without U+FE0F, and the letters that stand for it: distinct
// per picture, two letters (the first for a one-column sign). Built from the catalogues.
const std::map<std::string, std::string, std::less<>>& pictureTags();

// The tag of a picture, cut to the glyph's width; "??" for a picture the game does not know.
std::string pictureTag(const Glyph& glyph);

// A glyph in plain ASCII, as wide as the glyph: a letter without its accents (ą → a, ł → l),
// a symbol by its look-alike (× → x, — → -, → → >), "?" for anything else.
std::string transliterate(const Glyph& glyph);

// The glyph as `set` draws it, always as wide as the glyph: pictures keep everything; tags
// replace pictures only; ascii replaces pictures and transliterates the rest.
std::string glyphIn(const Glyph& glyph, GlyphSet set);

}  // namespace velmora::tty
