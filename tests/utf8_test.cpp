/*
 * Tests the UTF-8 helpers: decoding at an offset with nextCodePoint, encoding back to the same
 * bytes with appendUtf8, one replacement per bad byte on ill-formed input, column widths,
 * printability, grapheme clustering with a stateful breaker, and the pictograph and
 * accent-stripping lookups. Two local helpers drive the step-by-step APIs: decodeAll walks a byte
 * string by each returned size, and clusters feeds code points in order to a single
 * GraphemeBreaker.
 */
#include "util/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// Every code point of `text`, decoded step by step.
std::u32string decodeAll(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint cp = nextCodePoint(text, i);
    // A code point counts as valid when it took more than one byte or came from an ASCII byte, so
    // any one-byte step over a byte at 0x80 or above must be an invalid replacement.
    EXPECT_EQ(cp.valid, cp.size > 1 || static_cast<unsigned char>(text[i]) < 0x80);
    out += cp.value;
    // Advancing by cp.size keeps multi-byte sequences whole, and a bad byte reported with size 1
    // lets decoding resume at the very next byte.
    i += cp.size;
  }
  return out;
}

TEST(Utf8, DecodesWellFormedSequencesToTheirEdges) {
  const struct {
    const char* bytes;
    CodePoint cp;
  } cases[] = {
      {"A", {U'A', 1, true}},
      {"\xC2\x80", {0x80, 2, true}},
      {"\xC5\xBC", {U'ż', 2, true}},
      {"\xDF\xBF", {0x7FF, 2, true}},
      {"\xE0\xA0\x80", {0x800, 3, true}},
      {"\xED\x9F\xBF", {0xD7FF, 3, true}},
      {"\xEE\x80\x80", {0xE000, 3, true}},
      {"\xEF\xBF\xBD", {0xFFFD, 3, true}},  // a real U+FFFD is valid text
      {"\xF0\x90\x80\x80", {0x10000, 4, true}},
      {"\xF0\x9F\xA5\x95", {U'🥕', 4, true}},
      {"\xF4\x8F\xBF\xBF", {0x10FFFF, 4, true}},
  };
  for (const auto& c : cases) {
    // Decoding at offset 1 of "x" + bytes + "y" checks decoding away from the string start and
    // that it stops before the trailing byte.
    EXPECT_EQ(nextCodePoint(std::string("x") + c.bytes + "y", 1), c.cp) << c.bytes;
    std::string round;
    // Encoding each value back must rebuild the same bytes, at every length edge, e.g. 0x7FF in 2
    // bytes and 0x800 in 3.
    appendUtf8(c.cp.value, round);
    EXPECT_EQ(round, c.bytes);
  }
}

TEST(Utf8, EachIllFormedByteReadsAsOneReplacement) {
  const struct {
    const char* what;
    std::string bytes;
    std::u32string decoded;
  } cases[] = {
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong 2-byte", "\xC1\xBF!", U"\uFFFD\uFFFD!"},
      {"overlong 3-byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong 4-byte", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"high surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"low surrogate", "a\xED\xBF\xBF", U"a\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lead F5 and FF", "\xF5\x80\xFF", U"\uFFFD\uFFFD\uFFFD"},
      {"cut at the end", "\xC3", U"\uFFFD"},
      {"cut before a letter", std::string("\xC3") + "A", U"\uFFFDA"},
      {"3-byte cut short", "\xE2\x82z", U"\uFFFD\uFFFDz"},
      {"4-byte cut short", "\xF0\x9F\x8Dz", U"\uFFFD\uFFFD\uFFFDz"},
      {"stray continuations", "\x80\xBFz", U"\uFFFD\uFFFDz"},
      {"stray after a letter", "\xC5\xBC\x80", U"ż\uFFFD"},
  };
  // Overlong forms, surrogates, values above 0x10FFFF, invalid lead bytes and cut or stray
  // continuations each become one U+FFFD per byte, and a following letter still decodes normally.
  for (const auto& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.decoded) << c.what;
  // A lead byte at the end is invalid, and before an ASCII letter it consumes only itself so the
  // letter is kept.
  EXPECT_FALSE(nextCodePoint("\xC3", 0).valid);
  EXPECT_EQ(nextCodePoint("\xC3z", 0).size, 1u);
}

TEST(Utf8, ColumnsOfEmojiWideLettersAndMarks) {
  const struct {
    char32_t cp;
    int columns;
  } cases[] = {
      {U'a', 1},    {U'ż', 1},    {U'中', 2}, {U'Ａ', 2}, {U'가', 2},   {0x0301, 0},
      {0x200D, 0},  {0xFE0F, 0},  {U'🌱', 2},  {U'🍅', 2},  {U'🧱', 2}, {U'🪨', 2},
      {U'🪵', 2}, {U'🧺', 2}, {U'☀', 1},  {U'☘', 1},  {U'⛈', 1},    {0xFFFD, 1},
  };
  // Combining marks, the zero-width joiner and the variation selector take 0 columns; CJK,
  // fullwidth, Hangul and these emoji take 2; ☀, ☘ and ⛈ without a selector take 1.
  for (const auto& c : cases) {
    EXPECT_EQ(columns(c.cp), c.columns) << std::hex << static_cast<unsigned>(c.cp);
  }
}

// Control characters are never drawn, C1 (U+0080..U+009F) as much as C0 and DEL, since a
// terminal reads U+009B as CSI; nor are line separators and unassigned code points. The
// no-break space just past C1 is text.
TEST(Utf8, PrintableLeavesOutControlsSeparatorsAndUnassigned) {
  const struct {
    char32_t cp;
    bool printable;
  } cases[] = {
      {U'\n', false}, {0x1B, false}, {0x7F, false},   {0x80, false},   {0x85, false},
      {0x9B, false},  {0x9F, false}, {0x2028, false}, {0x0378, false}, {0xA0, true},
      {U'a', true},   {U' ', true},  {0x0301, true},  {0xFFFD, true},  {U'🥕', true},
  };
  // The combining accent and U+FFFD count as printable, so marks and replacement characters are
  // drawn.
  for (const auto& c : cases) {
    EXPECT_EQ(isPrintable(c.cp), c.printable) << std::hex << static_cast<unsigned>(c.cp);
  }
}

// The clusters of `text`, each as its code points.
std::vector<std::u32string> clusters(std::u32string_view text) {
  std::vector<std::u32string> out;
  // One breaker serves the whole text because a break can depend on earlier code points; each code
  // point that starts a cluster opens a new entry, and every other one joins the last entry.
  GraphemeBreaker breaker;
  for (const char32_t cp : text) {
    if (breaker.startsCluster(cp)) out.emplace_back();
    out.back() += cp;
  }
  return out;
}

TEST(Utf8, GraphemeClustersKeepSequencesWhole) {
  using V = std::vector<std::u32string>;
  // A letter keeps its combining accent, a joiner sequence stays one cluster, and variation
  // selectors and skin tones attach to what precedes them.
  EXPECT_EQ(clusters(U"e\u0301x"), (V{U"e\u0301", U"x"}));
  EXPECT_EQ(clusters(U"👨‍🌾🥕"), (V{U"👨‍🌾", U"🥕"}));
  EXPECT_EQ(clusters(U"☀️⛈️"), (V{U"☀️", U"⛈️"}));
  EXPECT_EQ(clusters(U"👍🏽!"), (V{U"👍🏽", U"!"}));
  // Regional indicators pair off, which takes the state carried between calls.
  EXPECT_EQ(clusters(U"🇵🇱🇬🇧🇵"), (V{U"🇵🇱", U"🇬🇧", U"🇵"}));
  // CR LF forms one cluster, while the LF after it stands alone.
  EXPECT_EQ(clusters(U"\r\n\n"), (V{U"\r\n", U"\n"}));
}

// What the terminal's picture-free modes read: pictographs are told from letters and symbols,
// and a letter's accents come off.
TEST(Utf8, PictographsAndBaseLetters) {
  const struct {
    char32_t cp;
    bool pictographic;
    char32_t base;
  } cases[] = {
      {U'🥕', true, U'🥕'}, {U'☀', true, U'☀'},  {U'⏳', true, U'⏳'},  {U'a', false, U'a'},
      {U'ą', false, U'a'},      {U'Ż', false, U'Z'}, {U'ó', false, U'o'}, {U'ł', false, U'ł'},
      {U'中', false, U'中'},    {U'−', false, U'−'}, {U'·', false, U'·'}, {U'→', false, U'→'},
      {U'✓', false, U'✓'},      {U'1', false, U'1'},
  };
  // Accented Latin letters lose their marks (ą to a, Ż to Z), while ł, CJK and symbols come back
  // unchanged; pictographs are told apart from arrows, check marks, minus and middle dot.
  for (const auto& c : cases) {
    const auto hex = static_cast<unsigned>(c.cp);
    EXPECT_EQ(isPictographic(c.cp), c.pictographic) << std::hex << hex;
    EXPECT_EQ(withoutMarks(c.cp), c.base) << std::hex << hex;
  }
}

}  // namespace
}  // namespace velmora
