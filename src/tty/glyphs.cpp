#include "tty/glyphs.h"

#include <map>
#include <set>

#include "config/plants.h"
#include "config/recipes.h"
#include "config/shops.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/kitchen.h"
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

constexpr std::string_view kSelector = "\xEF\xB8\x8F";

// The text without its presentation selectors: a sign is the same picture with or without one.
std::string bare(std::string_view text) {
  std::string out(text);
  for (std::size_t at = out.find(kSelector); at != std::string::npos; at = out.find(kSelector))
    out.erase(at, kSelector.size());
  return out;
}

bool plainAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The tags an id may take, best first: its first two letters, its first letter with the
// initial of each later word, with each later letter, then with a digit or any letter.
std::vector<std::string> candidates(std::string_view id) {
  std::string letters;
  std::string initials;
  bool wordStart = true;
  for (const char c : id) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (alnum && wordStart && !letters.empty()) initials += c;
    if (alnum) letters += c;
    wordStart = !alnum;
  }
  std::vector<std::string> out;
  if (letters.empty()) return out;
  const char first = static_cast<char>(letters[0] - 'a' + 'A');
  const auto add = [&out, first](char second) { out.push_back({first, second}); };
  if (letters.size() > 1) add(letters[1]);
  for (const char c : initials) add(c);
  for (std::size_t i = 2; i < letters.size(); ++i) add(letters[i]);
  for (char c = '2'; c <= '9'; ++c) add(c);
  for (char c = 'a'; c <= 'z'; ++c) add(c);
  return out;
}

class TagBuilder {
 public:
  // A picture with its own tag; the first tag given for a picture stays.
  void sign(std::string_view emoji, std::string tag) {
    if (emoji.empty() || table_.count(bare(emoji))) return;
    used_.insert(tag);
    table_.emplace(bare(emoji), std::move(tag));
  }
  // A catalogue picture: the first free tag its id offers.
  void named(std::string_view emoji, std::string_view id) {
    if (emoji.empty() || table_.count(bare(emoji))) return;
    for (std::string& tag : candidates(id)) {
      if (used_.count(tag)) continue;
      sign(emoji, std::move(tag));
      return;
    }
  }
  std::map<std::string, std::string, std::less<>> take() { return std::move(table_); }

 private:
  std::map<std::string, std::string, std::less<>> table_;
  std::set<std::string> used_;
};

std::map<std::string, std::string, std::less<>> buildTagTable() {
  TagBuilder tags;
  // The game's own signs first, so that a catalogue entry sharing one keeps the sign's letters.
  // clang-format off
  for (const auto& [emoji, tag] : std::initializer_list<std::pair<const char*, const char*>>{
           {"🐛", "Bu"}, {"✋", "Ha"}, {"🤝", "Hs"}, {"🐝", "Be"}, {"💣", "Bm"}, {"💰", "$$"},
           {"📜", "Qu"}, {"🔥", "Fi"}, {"🍽", "Pl"}, {"🍳", "Ck"}, {"🔔", "Bl"}, {"🔒", "Lk"},
           {"⏳", "Wt"}, {"❓", "??"}, {"⚠", "!!"}, {"★", "*"}, {"✓", "v"}, {"✦", "+"},
           {"🌦", "Wx"}, {"🌾", "Rp"},
           {"●", "o"}, {"━", "="}}) {
    // clang-format on
    tags.sign(emoji, tag);
  }
  for (const auto& p : plants()) tags.named(p.emoji, p.id);
  for (const auto& o : obstacles()) tags.named(o.emoji, o.id);
  for (const auto& i : items()) tags.named(i.emoji, i.id);
  for (const auto& r : recipes()) tags.named(r.emoji, r.id);
  for (const auto& u : upgrades()) tags.named(u.emoji, u.id);
  for (const auto& s : soils()) tags.named(s.emoji, s.id);
  for (const auto& m : moods()) tags.named(m.emoji, m.id);
  for (const auto& w : weathers()) tags.named(w.emoji, w.id);
  for (const auto& e : plantShop()) tags.named(e.emoji, e.id);
  for (const auto& e : toolShop()) tags.named(e.emoji, e.id);
  // Faces have no names: "@" for a head, then their place in the catalogue.
  constexpr std::string_view kOrdinals = "123456789abcdefghijklmnopqrstuvwxyz";
  const auto faces = customerFaces();
  for (std::size_t i = 0; i < faces.size() && i < kOrdinals.size(); ++i) {
    tags.sign(faces[i], std::string{'@', kOrdinals[i]});
  }
  return tags.take();
}

// Look-alikes of the letters and symbols the game writes that have no accent to drop.
char lookAlike(char32_t cp) {
  static const std::map<char32_t, char> table = {
      {U'ł', 'l'}, {U'Ł', 'L'},  {U'đ', 'd'}, {U'Đ', 'D'}, {U'ø', 'o'},  {U'Ø', 'O'},  {U'ß', 's'},
      {U'æ', 'a'}, {U'Æ', 'A'},  {U'œ', 'o'}, {U'Œ', 'O'}, {U'ı', 'i'},  {U'·', '.'},  {U'×', 'x'},
      {U'÷', '/'}, {U'−', '-'},  {U'–', '-'}, {U'—', '-'}, {U'‐', '-'},  {U'…', '.'},  {U'→', '>'},
      {U'←', '<'}, {U'↑', '^'},  {U'↓', 'v'}, {U'≤', '<'}, {U'≥', '>'},  {U'±', '+'},  {U'√', 'v'},
      {U'⌈', '['}, {U'⌊', '['},  {U'⌉', ']'}, {U'⌋', ']'}, {U'─', '-'},  {U'━', '='},  {U'“', '"'},
      {U'”', '"'}, {U'„', '"'},  {U'«', '"'}, {U'»', '"'}, {U'‘', '\''}, {U'’', '\''}, {U'•', '*'},
      {U'°', 'o'}, {0x00A0, ' '}};
  const auto it = table.find(cp);
  return it == table.end() ? '?' : it->second;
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

bool isPicture(const Glyph& glyph) {
  if (glyph.text.find(kSelector) != std::string::npos) return true;
  if (glyph.text.find("\u200D") != std::string::npos) return true;
  const char32_t base = nextCodePoint(glyph.text, 0).value;
  if (isPictographic(base) || isRegionalIndicator(base)) return true;
  return !plainAscii(glyph.text) && pictureTags().count(bare(glyph.text)) > 0;
}

const std::map<std::string, std::string, std::less<>>& pictureTags() {
  static const auto table = buildTagTable();
  return table;
}

std::string pictureTag(const Glyph& glyph) {
  const auto it = pictureTags().find(bare(glyph.text));
  std::string tag = it == pictureTags().end() ? "??" : it->second;
  tag.resize(static_cast<std::size_t>(glyph.width), ' ');
  return tag;
}

std::string transliterate(const Glyph& glyph) {
  if (plainAscii(glyph.text)) return glyph.text;
  const char32_t base = withoutMarks(nextCodePoint(glyph.text, 0).value);
  const char letter = base < 0x80 ? static_cast<char>(base) : lookAlike(base);
  return std::string(static_cast<std::size_t>(glyph.width), letter);
}

std::string glyphIn(const Glyph& glyph, GlyphSet set) {
  if (set == GlyphSet::pictures || plainAscii(glyph.text)) return glyph.text;
  if (isPicture(glyph)) return pictureTag(glyph);
  return set == GlyphSet::ascii ? transliterate(glyph) : glyph.text;
}

}  // namespace velmora::tty
