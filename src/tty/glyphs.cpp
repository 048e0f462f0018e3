#include "tty/glyphs.h"

#include <locale.h>

#include <clocale>
#include <cwchar>
#include <map>

#include "config/plants.h"
#include "config/recipes.h"
#include "config/shops.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"

namespace velmora::tty {
namespace {

constexpr char32_t kVariationSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;

// Decodes one code point at `i`, moving `i` past it; a broken byte reads as U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(s[i]);
  int extra = byte < 0x80         ? 0
              : (byte >> 5) == 6  ? 1
              : (byte >> 4) == 14 ? 2
              : (byte >> 3) == 30 ? 3
                                  : -1;
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto more = static_cast<unsigned char>(s[i + k]);
    if ((more >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (more & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// wcwidth under a UTF-8 character type, whatever the process's locale is.
int columnsOf(char32_t cp) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (cp < 0x7F) return cp < 0x20 ? -1 : 1;
  if (!utf8) return 1;
  const locale_t before = uselocale(utf8);
  const int width = wcwidth(static_cast<wchar_t>(cp));
  uselocale(before);
  return width;
}

bool isSkinTone(char32_t cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }

std::map<std::string, std::string, std::less<>> buildAsciiTable() {
  std::map<std::string, std::string, std::less<>> table;
  const auto add = [&table](std::string_view emoji, std::string_view id) {
    if (emoji.empty() || id.empty() || table.count(emoji)) return;
    std::string tag(id.substr(0, 2));
    tag[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(tag[0])));
    table.emplace(std::string(emoji), tag);
  };
  // The game's own signs first, so that a catalogue entry sharing one keeps the sign's letters.
  for (const auto& [emoji, tag] : std::initializer_list<std::pair<const char*, const char*>>{
           {"🐛", "Bu"}, {"✋", "Ha"}, {"✓", "ok"}, {"✦", "+"},  {"🤝", "Co"}, {"🐝", "Be"},
           {"💣", "Bo"}, {"💰", "$$"}, {"📜", "Qu"}, {"🔥", "Fi"}, {"🧺", "St"}, {"🍽️", "Pa"},
           {"🍳", "Ck"}, {"🔔", "Cu"}, {"·", "."},  {"●", "o"},  {"━", "="},     {"×", "x"},
           {"…", "~"},  {"→", ">"},  {"—", "-"},  {"─", "-"},  {"⏳", "Wa"}}) {
    table.emplace(emoji, tag);
  }
  for (const auto& p : plants()) add(p.emoji, p.id);
  for (const auto& r : recipes()) add(r.emoji, r.id);
  for (const auto& i : items()) add(i.emoji, i.id);
  for (const auto& e : plantShop()) add(e.emoji, e.id);
  for (const auto& e : toolShop()) add(e.emoji, e.id);
  for (const auto& s : soils()) add(s.emoji, s.id);
  for (const auto& m : moods()) add(m.emoji, m.id);
  for (const auto& o : obstacles()) add(o.emoji, o.id);
  for (const auto& w : weathers()) add(w.emoji, w.id);
  for (const auto& u : upgrades()) add(u.emoji, u.id);
  return table;
}

}  // namespace

std::vector<Glyph> splitGlyphs(std::string_view text) {
  std::vector<Glyph> out;
  bool joinNext = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = nextCodePoint(text, i);
    const std::string_view bytes = text.substr(start, i - start);
    const int width = columnsOf(cp);
    if (cp == kVariationSelector || cp == kJoiner || width == 0 || isSkinTone(cp) || joinNext) {
      joinNext = cp == kJoiner;
      if (out.empty()) continue;
      out.back().text += bytes;
      if (cp == kVariationSelector || cp == kJoiner) out.back().width = 2;
      continue;
    }
    if (width < 0) {
      out.push_back({"?", 1});
      continue;
    }
    out.push_back({std::string(bytes), width});
  }
  return out;
}

int textWidth(std::string_view text) {
  int width = 0;
  for (const Glyph& glyph : splitGlyphs(text)) width += glyph.width;
  return width;
}

bool ambiguousWidth(const Glyph& glyph) {
  if (glyph.width != 2) return false;
  std::size_t i = 0;
  const char32_t base = nextCodePoint(glyph.text, i);
  return i < glyph.text.size() || columnsOf(base) != 2;
}

std::string asciiFor(const Glyph& glyph) {
  const auto plain = [](const std::string& text) {
    for (const char c : text) {
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
  };
  if (plain(glyph.text)) return glyph.text;
  static const auto table = buildAsciiTable();
  std::string tag = "??";
  auto it = table.find(glyph.text);
  if (it == table.end() && glyph.text.size() > 3) {
    // The same sign with or without its presentation selector.
    std::string bare = glyph.text;
    const std::string selector = "\xEF\xB8\x8F";
    if (bare.ends_with(selector)) {
      bare.resize(bare.size() - selector.size());
    } else {
      bare += selector;
    }
    it = table.find(bare);
  }
  if (it != table.end()) tag = it->second;
  tag.resize(static_cast<std::size_t>(glyph.width), ' ');
  return tag;
}

}  // namespace velmora::tty
