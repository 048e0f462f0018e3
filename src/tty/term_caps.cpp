/*
 * Reads terminfo capabilities into a TermCaps value and turns them into the bytes for cursor
 * moves, colours, attributes and mouse modes. load() sets up the description of a named terminal
 * and fills the struct through fromLoaded(). It then puts back whichever description ncurses had
 * before, while current() reads the one already set up. Every string capability passes through
 * stringCap(), so an absent entry becomes an empty string. format() returns empty for an empty
 * template, so a missing capability yields no bytes rather than an error.
 */
#include "tty/term_caps.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <string>

namespace velmora::tty {
namespace {

// Terminal emulators keep up without the delays old descriptions ask for ("$<5>").
std::string withoutPadding(std::string text) {
  // Each match is erased and the search resumes at the same index, since the text after it has
  // shifted into place; an unterminated "$<" stops the scan. For example, "ab$<5>c" becomes "abc".
  for (std::size_t at = text.find("$<"); at != std::string::npos; at = text.find("$<", at)) {
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    text.erase(at, end + 1 - at);
  }
  return text;
}

std::string stringCap(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for an absent or cancelled capability and (char*)-1 for a name that is no
  // string capability; both become empty.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return withoutPadding(value);
}

std::string format(const std::string& pattern, long a, long b = 0) {
  if (pattern.empty()) return {};
  // A null from tiparm also becomes an empty string.
  const char* out = tiparm(pattern.c_str(), a, b);
  return out ? out : "";
}

// The mouse template ncurses itself uses for a terminal that announces xterm mouse reports but
// names no template: button and wheel reports in the SGR encoding.
constexpr const char* kXtermMouse = "\x1b[?1006;1000%?%p1%{1}%=%th%el%;";

// Any-event tracking: reports of the pointer's every move, for hover hints.
constexpr const char* kMotionOn = "\x1b[?1003h";
constexpr const char* kMotionOff = "\x1b[?1003l";

std::vector<std::pair<std::string, Key>> editingKeys() {
  const std::pair<const char*, Key> names[] = {
      {"kcuu1", Key::up},   {"kcud1", Key::down}, {"kcub1", Key::left}, {"kcuf1", Key::right},
      {"khome", Key::home}, {"kend", Key::end},   {"kdch1", Key::del},  {"kbs", Key::backspace},
  };
  std::vector<std::pair<std::string, Key>> keys;
  for (const auto& [name, key] : names) {
    // Only keys the description names are kept, so no entry carries an empty sequence.
    std::string sent = stringCap(name);
    if (!sent.empty()) keys.emplace_back(std::move(sent), key);
  }
  return keys;
}

// Splits 0xRRGGBB into the "R;G;B" form of the 24-bit SGR sequences; 0x1E90FF gives "30;144;255".
std::string rgbOf(std::uint32_t c) {
  return std::to_string((c >> 16) & 0xFF) + ";" + std::to_string((c >> 8) & 0xFF) + ";" +
         std::to_string(c & 0xFF);
}

TermCaps fromLoaded(std::string_view colorterm) {
  TermCaps caps;
  caps.cup = stringCap("cup");
  caps.sgr0 = stringCap("sgr0");
  caps.bold = stringCap("bold");
  caps.smul = stringCap("smul");
  caps.setaf = stringCap("setaf");
  caps.setab = stringCap("setab");
  caps.civis = stringCap("civis");
  caps.cnorm = stringCap("cnorm");
  caps.cr = stringCap("cr");
  caps.el = stringCap("el");
  caps.cub1 = stringCap("cub1");
  caps.cub = stringCap("cub");
  caps.keys = editingKeys();
  const std::string kmous = stringCap("kmous");
  caps.mouse = stringCap("XM");
  // Without an XM template, a kmous of the "\x1b[M" or "\x1b[<" prefix counts as an xterm mouse
  // and gets the built-in template.
  if (caps.mouse.empty() && (kmous == "\x1b[M" || kmous == "\x1b[<")) caps.mouse = kXtermMouse;
  const int colors = tigetnum("colors");
  // Colours need both templates and at least 8 colours; otherwise the depth is mono whatever
  // COLORTERM says.
  if (caps.setaf.empty() || caps.setab.empty() || colors < 8) {
    caps.depth = ColorDepth::mono;
  } else {
    caps.depth = detectColorDepth(colorterm, colors);
  }
  return caps;
}

}  // namespace

TermCaps TermCaps::load(const char* term, std::string_view colorterm) {
  // setupterm replaces cur_term, so the previous description is kept to be put back, also when
  // setup fails.
  TERMINAL* const before = cur_term;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    if (before) set_curterm(before);
    return TermCaps{};
  }
  TermCaps caps = fromLoaded(colorterm);
  TERMINAL* const loaded = set_curterm(before);
  // set_curterm returns the description it replaced; it is freed only when it differs from the one
  // restored, so the screen's own description stays.
  if (loaded && loaded != before) del_curterm(loaded);
  return caps;
}

TermCaps TermCaps::current(std::string_view colorterm) { return fromLoaded(colorterm); }

std::string TermCaps::moveTo(int x, int y) const {
  if (cup.empty()) return "\r\n";  // no addressing: a new line is the best that can be done
  // cup takes the row before the column, hence y before x.
  return format(cup, y, x);
}

std::string TermCaps::style(std::uint32_t fg, std::uint32_t bg, bool withBold,
                            bool underline) const {
  std::string out = sgr0;
  if (withBold) out += bold;
  if (underline) out += smul;
  if (depth == ColorDepth::truecolor) {
    // 24-bit colours go out as raw SGR, the foreground passed through readableOn with the
    // background it sits on.
    out += "\x1b[38;2;" + rgbOf(readableOn(fg, bg)) + "m\x1b[48;2;" + rgbOf(bg) + "m";
  } else if (depth != ColorDepth::mono) {
    const IndexedColors indexed = indexedColors(fg, bg, depth);
    // Bold is added when indexedColors asks for it and it is not already on.
    if (indexed.bold && !withBold) out += bold;
    out += format(setaf, indexed.fg);
    out += format(setab, indexed.bg);
  }
  return out;
}

std::string TermCaps::foreground(std::uint32_t fg, bool withBold) const {
  if (depth == ColorDepth::mono) return {};
  // The colour chosen is the one the screen gives the same text on the game's dark background.
  std::string out = sgr0;
  if (depth == ColorDepth::truecolor) {
    if (withBold) out += bold;
    return out + "\x1b[38;2;" + rgbOf(readableOn(fg, palette::background)) + "m";
  }
  const IndexedColors indexed = indexedColors(fg, palette::background, depth);
  if (withBold || indexed.bold) out += bold;
  return out + format(setaf, indexed.fg);
}

std::string TermCaps::left(int n) const {
  if (n <= 0) return {};
  // The parameterised cub is used for more than one column or when cub1 is missing; otherwise cub1
  // is repeated. With both described, n = 3 gives cub(3) and n = 1 gives one cub1.
  if (!cub.empty() && (n > 1 || cub1.empty())) return format(cub, n);
  std::string out;
  for (int i = 0; i < n; ++i) out += cub1;
  return out;
}

bool TermCaps::editsLine() const {
  return !cr.empty() && !el.empty() && !(cub1.empty() && cub.empty());
}

std::string TermCaps::cursor(bool shown) const { return shown ? cnorm : civis; }

std::string TermCaps::focusMode(bool on) const {
  if (mouse.empty()) return {};
  // Raw DECSET 1004, switched on only where an xterm mouse was found.
  return on ? "\x1b[?1004h" : "\x1b[?1004l";
}

std::string TermCaps::mouseMode(bool on, bool motion) const {
  if (mouse.empty()) return {};
  // Switching off runs in reverse order: motion tracking first, then the mouse template with 0.
  if (!on) return (motion ? kMotionOff : "") + format(mouse, 0);
  return format(mouse, 1) + (motion ? kMotionOn : "");
}

}  // namespace velmora::tty
