// The terminal's input decoded: control keys, view keys, escape sequences and SGR mouse
// reports; the prompt's line editing; colours at each depth; glyph widths and what glyphs become
// without emoji or without UTF-8.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/plants.h"
#include "config/recipes.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/kitchen.h"
#include "l10n/help_pages.h"
#include "l10n/message_tables.h"
#include "tty/colors.h"
#include "tty/glyphs.h"
#include "tty/grid.h"
#include "tty/input.h"
#include "tty/line_editor.h"

namespace velmora::tty {
namespace {

std::vector<InputEvent> decode(std::u32string_view bytes) {
  InputDecoder decoder;
  std::vector<InputEvent> out;
  for (const char32_t c : bytes) {
    for (const InputEvent& e : decoder.feed(c)) out.push_back(e);
  }
  for (const InputEvent& e : decoder.flush()) out.push_back(e);
  return out;
}

InputEvent key(Key k) { return {InputEvent::Kind::key, 0, k}; }
InputEvent view(int n) { return {InputEvent::Kind::view, 0, Key::escape, n}; }
InputEvent mouse(MouseEvent m) { return {InputEvent::Kind::mouse, 0, Key::escape, 0, m}; }

TEST(TtyInput, DecodesKeysViewsAndMouseReports) {
  const struct {
    std::u32string bytes;
    std::vector<InputEvent> events;
  } cases[] = {
      {U"a", {{InputEvent::Kind::text, U'a'}}},
      {U"ż", {{InputEvent::Kind::text, U'ż'}}},
      {U"\r", {key(Key::enter)}},
      {U"\x7f", {key(Key::backspace)}},
      {U"\x01\x05\x15\x17\x0b",
       {key(Key::home), key(Key::end), key(Key::killToStart), key(Key::killWord),
        key(Key::killToEnd)}},
      {U"\x03", {key(Key::interrupt)}},
      {U"\x1b"
       U"1\x1b"
       U"5",
       {view(0), view(4)}},  // Alt+1, Alt+5
      {U"\x1b"
       U"6",
       {}},                                     // Alt+6 is not bound
      {U"\x1bOP\x1b[15~", {view(0), view(4)}},  // F1, F5 when not decoded already
      {U"\x1b[A\x1b[5~\x1b[6~\x1b[3~",
       {key(Key::up), key(Key::pageUp), key(Key::pageDown), key(Key::del)}},
      // The cursor keys arrive as ESC [ x or, in application mode, ESC O x.
      {U"\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F",
       {key(Key::down), key(Key::right), key(Key::left), key(Key::home), key(Key::end)}},
      {U"\x1bOA\x1bOB\x1bOC\x1bOD\x1bOH\x1bOF\x1bOM",
       {key(Key::up), key(Key::down), key(Key::right), key(Key::left), key(Key::home),
        key(Key::end), key(Key::enter)}},
      {U"\x1b[<0;10;6M", {mouse({9, 5, 0, true, false, 0})}},
      {U"\x1b[<0;10;6m", {mouse({9, 5, 0, false, false, 0})}},
      {U"\x1b[<4;120;40M", {mouse({119, 39, 0, true, true, 0})}},  // Shift+click
      {U"\x1b[<64;3;3M\x1b[<65;3;3M",
       {mouse({2, 2, 0, true, false, -1}), mouse({2, 2, 0, true, false, 1})}},
      // Motion: with a button held, and with none (any-event tracking).
      {U"\x1b[<32;3;3M", {mouse({2, 2, 0, true, false, 0, false, true})}},
      {U"\x1b[<35;7;4M", {mouse({6, 3, 3, true, false, 0, false, true})}},
      // A right click, and a Ctrl+click.
      {U"\x1b[<2;5;5M\x1b[<2;5;5m",
       {mouse({4, 4, 2, true, false, 0}), mouse({4, 4, 2, false, false, 0})}},
      {U"\x1b[<16;5;5M", {mouse({4, 4, 0, true, false, 0, true})}},
      {U"\x1b[21~\x04", {key(Key::quit), key(Key::endOfInput)}},  // F10, Ctrl+D
      {U"\x1b", {key(Key::escape)}},
      {U"\x1b[<0;10;6Mx", {mouse({9, 5, 0, true, false, 0}), {InputEvent::Kind::text, U'x'}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode(c.bytes), c.events) << std::string(c.bytes.begin(), c.bytes.end());
  }
}

// Alt sends the eighth bit in xterm's default setup: Alt+1…5 arrive as "±²³´µ". Those switch
// views only where the terminal says Alt works that way; elsewhere they are text.
TEST(TtyInput, EightBitAltSwitchesViewsOnlyWhenTheTerminalUsesIt) {
  for (const bool eightBit : {true, false}) {
    SCOPED_TRACE(eightBit);
    InputDecoder decoder;
    decoder.setEightBitMeta(eightBit);
    std::vector<InputEvent> out;
    for (const char32_t c : std::u32string(U"\u00B1\u00B5\u00B6\u00B0")) {
      for (const InputEvent& e : decoder.feed(c)) out.push_back(e);
    }
    const std::vector<InputEvent> expected =
        eightBit ? std::vector<InputEvent>{view(0),
                                           view(4),
                                           {InputEvent::Kind::text, 0xB6},
                                           {InputEvent::Kind::text, 0xB0}}
                 : std::vector<InputEvent>{{InputEvent::Kind::text, 0xB1},
                                           {InputEvent::Kind::text, 0xB5},
                                           {InputEvent::Kind::text, 0xB6},
                                           {InputEvent::Kind::text, 0xB0}};
    EXPECT_EQ(out, expected);
  }
  EXPECT_EQ(decode(U"\x1a"), std::vector<InputEvent>{key(Key::suspend)});  // Ctrl+Z
  EXPECT_EQ(decode(U"\x1b[O\x1b[I"),
            (std::vector<InputEvent>{key(Key::focusOut), key(Key::focusIn)}));
}

TEST(TtyInput, AMouseReportSplitAcrossReadsIsKeptWhole) {
  InputDecoder decoder;
  for (const char32_t c : std::u32string(U"\x1b[<0;1")) EXPECT_TRUE(decoder.feed(c).empty());
  EXPECT_TRUE(decoder.flush().empty());
  std::vector<InputEvent> out;
  for (const char32_t c : std::u32string(U"2;7M")) {
    for (const auto& e : decoder.feed(c)) out.push_back(e);
  }
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].mouse, (MouseEvent{11, 6, 0, true, false, 0}));
}

TEST(TtyLineEditor, EditsLikeAShell) {
  LineEditor e;
  for (const char32_t c : std::u32string(U"plant grass 4")) e.insert(c);
  e.killWordBefore();
  EXPECT_EQ(e.utf8(), "plant grass ");
  e.killWordBefore();
  EXPECT_EQ(e.utf8(), "plant ");
  e.home();
  e.deleteForward();
  e.insert(U'P');
  EXPECT_EQ(e.utf8(), "Plant ");
  EXPECT_EQ(e.caret(), 1u);
  e.killToEnd();
  EXPECT_EQ(e.utf8(), "P");
  e.set("sklep ż");
  EXPECT_EQ(e.caret(), 7u);
  e.backspace();
  e.left();
  e.killToStart();
  EXPECT_EQ(e.utf8(), " ");
  e.right();
  e.right();
  EXPECT_EQ(e.caret(), 1u);
}

// Text set from bytes (a recalled or completed line) holds one U+FFFD per ill-formed byte and
// every character after it, so editing it moves over what the screen shows.
TEST(TtyLineEditor, IllFormedBytesBecomeOneReplacementEach) {
  const struct {
    std::string bytes;
    std::u32string text;
  } cases[] = {
      {std::string("\xC3") + "A", U"\uFFFDA"},
      {"plant \xE2\x82grass", U"plant \uFFFD\uFFFDgrass"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},
      {"\xED\xA0\x80!", U"\uFFFD\uFFFD\uFFFD!"},
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"ż\x80\xBFz", U"ż\uFFFD\uFFFDz"},
      {"🥕\xF0\x9F\xA5", U"🥕\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    LineEditor e;
    e.set(c.bytes);
    EXPECT_EQ(e.text(), c.text) << c.bytes;
    EXPECT_EQ(e.caret(), c.text.size()) << c.bytes;
  }
  LineEditor e;
  e.set(std::string("\xC3") + "A");
  EXPECT_EQ(e.utf8(), "\uFFFDA");  // what is sent back is well-formed
  e.left();
  e.backspace();
  EXPECT_EQ(e.utf8(), "A");
}

TEST(TtyColors, DepthComesFromColortermThenTerminfo) {
  EXPECT_EQ(detectColorDepth("truecolor", 8), ColorDepth::truecolor);
  EXPECT_EQ(detectColorDepth("24bit", 256), ColorDepth::truecolor);
  EXPECT_EQ(detectColorDepth("", 256), ColorDepth::xterm256);
  EXPECT_EQ(detectColorDepth("", 88), ColorDepth::ansi16);
  EXPECT_EQ(detectColorDepth("", 16), ColorDepth::ansi16);
  EXPECT_EQ(detectColorDepth("", 15), ColorDepth::ansi8);
  EXPECT_EQ(detectColorDepth("yes", 8), ColorDepth::ansi8);
  EXPECT_EQ(detectColorDepth("", -1), ColorDepth::ansi8);
}

TEST(TtyColors, NearestColoursAtEachDepth) {
  EXPECT_EQ(nearest256(0xFF000000), 16);
  EXPECT_EQ(nearest256(0xFFFFFFFF), 231);
  EXPECT_EQ(nearest256(0xFFFF0000), 196);
  EXPECT_EQ(nearest256(0xFF808080), 244);  // the grey ramp beats the cube
  EXPECT_EQ(nearest256(0xFF7EE787), 114);
  EXPECT_EQ(nearest8(0xFFFF7B72, true), 1);
  EXPECT_EQ(nearest8(0xFF7EE787, true), 2);
  EXPECT_EQ(nearest8(0xFF0F1216, false), 0);
  EXPECT_EQ(nearest8(0xFF484F58, true), 7);  // grey text stays readable, never black
  EXPECT_EQ(indexedColors(0xFF79C0FF, palette::background, ColorDepth::xterm256).fg,
            nearest256(0xFF79C0FF));
  EXPECT_EQ(blend(0x80FFFFFF, 0xFF000000), 0xFF808080u);
  EXPECT_EQ(blend(0xFFFF0000, 0xFF000000, 0.5), 0xFF800000u);
}

TEST(TtyGlyphs, WidthsOfEmojiAndSelectors) {
  const struct {
    std::string text;
    int width;
  } cases[] = {
      {"abc", 3},
      {"🥕", 2},
      {"☀️", 2},  // U+2600 is one column alone: the selector draws it as a two-column emoji
      {"☀", 1},
      {"🌤️ Clear", 8},
      {"×12", 3},
      {"👨‍🌾", 2},
      {"🧔‍♂️", 2},
      {"👍🏽", 2},
      {"🇵🇱", 2},
      {"🌱🍅🧱🪨🪵🧺", 12},
      {"☘️⛈️", 4},
      {"⛈", 1},
      {"中文", 4},
      {"e\u0301", 1},
      {"\x07", 1},
      {"\r\n", 2},
      {std::string("\xC3") + "A", 2},
      {"\xC0\xAF", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(textWidth(c.text), c.width) << c.text;
  // A broken byte is drawn as U+FFFD, and never takes the letter after it.
  EXPECT_EQ(splitGlyphs(std::string("\xC3") + "A"), (std::vector<Glyph>{{"\uFFFD", 1}, {"A", 1}}));
  EXPECT_EQ(splitGlyphs("\x01\u0301x"), (std::vector<Glyph>{{"?\u0301", 1}, {"x", 1}}));
  EXPECT_TRUE(ambiguousWidth({"☀️", 2}));
  EXPECT_FALSE(ambiguousWidth({"🥕", 2}));
  EXPECT_EQ(pictureTag({"🥕", 2}), "Ca");
  EXPECT_EQ(pictureTag({"🐛", 2}), "Bu");
  EXPECT_EQ(pictureTag({"🌤️", 2}), pictureTags().at("🌤"));      // with or without U+FE0F
  EXPECT_EQ(pictureTag({"☀", 1}), pictureTags().at("☀").substr(0, 1));  // one column, one letter
}

// Pictures become their tags; letters and symbols of any script stay where the locale is UTF-8
// and lose their accents where it is not. Every glyph keeps its width.
TEST(TtyGlyphs, GlyphSetsReplacePicturesOnly) {
  const struct {
    std::string text;
    std::string tags;
    std::string ascii;
  } cases[] = {
      {"ogród", "ogród", "ogrod"},
      {"zażółć gęślą jaźń", "zażółć gęślą jaźń", "zazolc gesla jazn"},
      {"ŁÓDŹ", "ŁÓDŹ", "LODZ"},
      {"(−28$) · ×2 → —", "(−28$) · ×2 → —", "(-28$) . x2 > -"},
      {"🥕 Carrot", "Ca Carrot", "Ca Carrot"},
      {"✓ ✦ ●", "v + o", "v + o"},
      {"☀️ 🍽️", pictureTag({"☀️", 2}) + " " + pictureTag({"🍽️", 2}),
       pictureTag({"☀️", 2}) + " " + pictureTag({"🍽️", 2})},
      {"中", "中", "??"},
      {"👽", "??", "??"},  // a picture the game never shows
  };
  for (const auto& c : cases) {
    for (const auto& [set, expected] :
         {std::pair{GlyphSet::tags, c.tags}, std::pair{GlyphSet::ascii, c.ascii}}) {
      std::string out;
      for (const Glyph& g : splitGlyphs(c.text)) {
        const std::string drawn = glyphIn(g, set);
        EXPECT_EQ(textWidth(drawn), g.width) << g.text;
        out += drawn;
      }
      EXPECT_EQ(out, expected) << c.text;
      std::string same;
      for (const Glyph& g : splitGlyphs(c.text)) same += glyphIn(g, GlyphSet::pictures);
      EXPECT_EQ(same, c.text);
    }
  }
}

// Every picture the game can show (its catalogues, customers' faces, messages and help pages in
// both languages) has a tag of its own: no two pictures read the same.
TEST(TtyGlyphs, EveryPictureTheGameShowsHasADistinctTag) {
  std::vector<std::string> texts;
  const auto add = [&texts](std::string_view t) { texts.emplace_back(t); };
  for (const auto& p : plants()) add(p.emoji);
  for (const auto& o : obstacles()) add(o.emoji);
  for (const auto& i : items()) add(i.emoji);
  for (const auto& r : recipes()) add(r.emoji);
  for (const auto& u : upgrades()) add(u.emoji);
  for (const auto& s : soils()) add(s.emoji);
  for (const auto& m : moods()) add(m.emoji);
  for (const auto& w : weathers()) add(w.emoji);
  for (const std::string_view f : customerFaces()) add(f);
  for (const MessageTable& table : allMessageTables()) {
    for (const auto& rows : {table.en, table.pl}) {
      for (const MessageRow& row : rows) add(row.text);
    }
  }
  for (const auto& pages : {helpPagesEn(), helpPagesPl()}) {
    for (const HelpPageDef& page : pages) {
      for (const HelpRow& row : page.lines) add(row.text);
    }
  }
  for (const std::string& text : texts) {
    for (const Glyph& g : splitGlyphs(text)) {
      if (!isPicture(g)) continue;
      const std::string tag = pictureTag(g);
      EXPECT_TRUE(tag.find('?') == std::string::npos || g.text == "❓")
          << g.text << " in \"" << text << "\" has no tag";
    }
  }
  std::map<std::string, std::string> owner;
  for (const auto& [picture, tag] : pictureTags()) {
    EXPECT_EQ(textWidth(tag), static_cast<int>(tag.size())) << picture;
    const auto [it, fresh] = owner.emplace(tag, picture);
    EXPECT_TRUE(fresh) << picture << " and " << it->second << " both read " << tag;
  }
  // The pictures players saw run together now read apart.
  const auto tagOf = [](const char* picture) { return pictureTag(splitGlyphs(picture)[0]); };
  for (const auto& group : {std::vector<const char*>{"☘️", "🌤️", "🧱"},
                            std::vector<const char*>{"🪨", "🪵", "🧺"}}) {
    std::set<std::string> tags;
    for (const char* picture : group) tags.insert(tagOf(picture));
    EXPECT_EQ(tags.size(), group.size());
  }
}

TEST(TtyGrid, WideGlyphsKeepTheirColumns) {
  Grid g(10, 1);
  EXPECT_EQ(g.put(0, 0, "🥕ab", {}), 4);
  EXPECT_EQ(g.at(0, 0).width, 2);
  EXPECT_EQ(g.at(1, 0).width, 0);
  EXPECT_EQ(g.at(2, 0).text, "a");
  g.put(1, 0, "x", {});  // overwriting the right half drops the left half too
  EXPECT_EQ(g.text(0).substr(0, 3), " xa");
  EXPECT_EQ(g.put(8, 0, "🥕🥕", {}), 2);
  EXPECT_EQ(g.putClipped(0, 0, "abcdefghijkl", {}, 5), 5);
  EXPECT_EQ(g.text(0).substr(0, 7), "abcd…");
}

}  // namespace
}  // namespace velmora::tty
