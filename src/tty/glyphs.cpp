#include "tty/glyphs.h"

#include <map>

#include "config/plants.h"
#include "config/recipes.h"
#include "config/shops.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "util/utf8.h"

namespace velmora::tty {
namespace {

constexpr char32_t kVariationSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;

bool isRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

// The glyph of one grapheme cluster, gathered code point by code point.
struct Cluster {
  std::string text;
  int width = 0;       // the columns of its first code point that takes any
  bool emoji = false;  // holds U+FE0F or U+200D: an emoji sequence, two columns wide
  void add(char32_t cp, std::string_view bytes) {
    if (width == 0) width = columns(cp);
    // Two regional indicators make a flag, two columns as the two letters took.
    if (!text.empty() && isRegionalIndicator(cp)) width = 2;
    if (cp == kVariationSelector || cp == kJoiner) emoji = true;
    text += bytes;
  }
  // Moves the cluster to `out`: a cluster with no columns joins the glyph before it, or is
  // dropped when there is none.
  void finish(std::vector<Glyph>& out) {
    if (text.empty()) return;
    if (width > 0) {
      out.push_back({std::move(text), emoji ? 2 : width});
    } else if (!out.empty()) {
      out.back().text += text;
    }
    *this = {};
  }
};

std::map<std::string, std::string, std::less<>> buildAsciiTable() {
  std::map<std::string, std::string, std::less<>> table;
  const auto add = [&table](std::string_view emoji, std::string_view id) {
    if (emoji.empty() || id.empty() || table.count(emoji)) return;
    std::string tag(id.substr(0, 2));
    tag[0] = static_cast<char>(upperCase(static_cast<unsigned char>(tag[0])));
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
  static constexpr std::string_view kReplacement = "\uFFFD";
  std::vector<Glyph> out;
  GraphemeBreaker breaker;
  Cluster cluster;
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint cp = nextCodePoint(text, i);
    const std::string_view bytes = cp.valid ? text.substr(i, cp.size) : kReplacement;
    i += cp.size;
    const bool printable = isPrintable(cp.value);
    if (breaker.startsCluster(cp.value) || !printable) cluster.finish(out);
    if (printable) {
      cluster.add(cp.value, bytes);
    } else {
      out.push_back({"?", 1});
    }
  }
  cluster.finish(out);
  return out;
}

int textWidth(std::string_view text) {
  int width = 0;
  for (const Glyph& glyph : splitGlyphs(text)) width += glyph.width;
  return width;
}

bool ambiguousWidth(const Glyph& glyph) {
  if (glyph.width != 2) return false;
  const CodePoint base = nextCodePoint(glyph.text, 0);
  return base.size < glyph.text.size() || columns(base.value) != 2;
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
