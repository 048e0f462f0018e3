// UTF-8 decoding and the Unicode properties text is laid out by, all from utf8proc: the one
// place in the game that reads code points out of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One code point read from UTF-8.
struct CodePoint {
  char32_t value = kReplacementCharacter;
  std::size_t size = 1;  // bytes read: 1 to 4
  bool valid = false;    // false: `value` is U+FFFD standing for one ill-formed byte
  bool operator==(const CodePoint&) const = default;
};

// Decodes the code point at byte `offset` of `text` (offset < text.size()). Only well-formed
// UTF-8 decodes: an overlong form, a surrogate, a value above U+10FFFF, a sequence cut short and
// a stray continuation byte each read as U+FFFD of size 1, so decoding resumes at the next byte
// and an ASCII character after a broken sequence is never swallowed.
CodePoint nextCodePoint(std::string_view text, std::size_t offset);

// Appends the UTF-8 bytes of one code point.
void appendUtf8(char32_t cp, std::string& out);

// The simple case mappings of Unicode; code points without one map to themselves.
char32_t lowerCase(char32_t cp);
char32_t upperCase(char32_t cp);

// The columns a terminal gives the code point on its own: 0 for marks, format and control
// characters, 2 for wide (East Asian wide and full-width, emoji presentation), else 1.
int columns(char32_t cp);

// Whether the code point is drawn at all: false for control characters, line and paragraph
// separators and code points Unicode has not assigned.
bool isPrintable(char32_t cp);

// A space separator (Zs), line or paragraph separator.
bool isSeparatorSpace(char32_t cp);

// Whether Unicode marks the code point Extended_Pictographic: an emoji, or a pictograph that
// may be drawn as one.
bool isPictographic(char32_t cp);

// The code point without its accents: the first character of its canonical decomposition
// (ą → a, É → E), or itself when it has none.
char32_t withoutMarks(char32_t cp);

// Finds where the extended grapheme clusters of a text begin, fed its code points in order.
class GraphemeBreaker {
 public:
  // Whether a cluster begins at `cp`, given every code point fed before (the first one always
  // begins one).
  bool startsCluster(char32_t cp);

 private:
  bool started_ = false;
  std::int32_t previous_ = 0;
  std::int32_t state_ = 0;  // utf8proc's state for the rules that look further back
};

}  // namespace velmora
