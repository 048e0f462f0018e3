#include "tty/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tty/frame_writer.h"

namespace velmora::tty {
namespace {

bool active = false;

// Click and wheel reports (1000) and pointer motion (1003, for the hint row) in the SGR
// encoding (1006), which has no column limit.
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1000l";

void send(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

// Input is read as UTF-8 whatever the locale says, as the screen is written.
void useUtf8() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::optional<Key> keyFor(wint_t code) {
  switch (code) {
    case KEY_UP:
      return Key::up;
    case KEY_DOWN:
      return Key::down;
    case KEY_LEFT:
      return Key::left;
    case KEY_RIGHT:
      return Key::right;
    case KEY_HOME:
      return Key::home;
    case KEY_END:
      return Key::end;
    case KEY_BACKSPACE:
      return Key::backspace;
    case KEY_DC:
      return Key::del;
    case KEY_PPAGE:
      return Key::pageUp;
    case KEY_NPAGE:
      return Key::pageDown;
    case KEY_ENTER:
      return Key::enter;
    case KEY_BTAB:
      return Key::backtab;
    case KEY_RESIZE:
      return Key::resize;
    default:
      return std::nullopt;
  }
}

}  // namespace

Terminal::Terminal() {
  useUtf8();
  initscr();
  active = true;
  std::atexit(&Terminal::restore);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  // Mouse reports are decoded here, whatever sequence the terminal description names.
  keyok(KEY_MOUSE, FALSE);
  refresh();
  curs_set(1);
  const char* colorterm = std::getenv("COLORTERM");
  depth_ = detectColorDepth(colorterm ? colorterm : "", tigetnum("colors"));
  send(kMouseOn);
}

Terminal::~Terminal() { restore(); }

void Terminal::restore() {
  if (!active) return;
  active = false;
  send(std::string(kMouseOff) + "\x1b[0m");
  curs_set(1);
  endwin();
  std::fflush(stdout);
}

int Terminal::cols() const { return COLS; }

int Terminal::rows() const { return LINES; }

std::vector<InputEvent> Terminal::read() {
  std::vector<InputEvent> events;
  const auto add = [&events](std::vector<InputEvent> more) {
    events.insert(events.end(), more.begin(), more.end());
  };
  wint_t ch = 0;
  for (int got = get_wch(&ch); got != ERR; got = get_wch(&ch)) {
    if (got == KEY_CODE_YES) {
      if (ch >= static_cast<wint_t>(KEY_F(1)) && ch <= static_cast<wint_t>(KEY_F(12))) {
        add(decoder_.feedFunctionKey(static_cast<int>(ch - KEY_F0)));
      } else if (const auto key = keyFor(ch)) {
        if (*key == Key::resize) {
          // ncurses has resized its own screen; let it settle now, not at the next read.
          refresh();
          invalidate();
        }
        add(decoder_.feedKey(*key));
      }
    } else {
      add(decoder_.feed(static_cast<char32_t>(ch)));
    }
  }
  add(decoder_.flush());
  return events;
}

void Terminal::draw(const Frame& frame) {
  std::string bytes = frameUpdate(shown_ ? &*shown_ : nullptr, frame.grid, depth_);
  if (frame.cursorX >= 0) {
    bytes += cursorTo(frame.cursorX, frame.cursorY) + "\x1b[?25h";
  } else {
    bytes += "\x1b[?25l";
  }
  send(bytes);
  shown_ = frame.grid;
}

void Terminal::invalidate() { shown_.reset(); }

}  // namespace velmora::tty
