/*
 * Drives the real terminal through ncurses. The constructor sets raw, non-echoing, non-blocking
 * keypad mode, loads TermCaps for the screen and turns on mouse and focus reports. read() drains
 * every pending character and key into the InputDecoder, and draw() passes the last grid sent to
 * frameUpdate along with the new one. File-level flags record whether the modes are set up and
 * whether output failed. restore() can therefore run from the exit handler without an object, and
 * send() writes nothing after a flush fails with EIO.
 */
#include "tty/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tty/frame_writer.h"

namespace velmora::tty {
namespace {

bool active = false;
bool hungUp = false;
// What restore() sends before curses puts the screen back: mouse reports and attributes off.
std::string leaving;

void send(const std::string& bytes) {
  if (hungUp) return;
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  // EIO on flush is taken as a hang-up; clearerr keeps one failed write from sticking on stdout.
  if (std::fflush(stdout) != 0 && errno == EIO) hungUp = true;
  std::clearerr(stdout);
}

// Input is read as UTF-8 whatever the locale says, as the screen is written.
void useUtf8() {
  std::setlocale(LC_ALL, "");
  // Only LC_CTYPE is switched to C.UTF-8, so the locale's other categories stay as set.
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
  // Registered right after initscr, so an exit() from anywhere still gives the screen back.
  std::atexit(&Terminal::restore);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  // A 25 ms wait lets a lone Escape be told from the start of a key sequence.
  set_escdelay(25);
  // Mouse reports are decoded here, whatever sequence the terminal description names.
  keyok(KEY_MOUSE, FALSE);
  decoder_.setEightBitMeta(tigetflag("km") > 0);
  refresh();
  curs_set(1);
  const char* colorterm = std::getenv("COLORTERM");
  caps_ = TermCaps::current(colorterm ? colorterm : "");
  // Built once here, because restore() is static and cannot reach caps_.
  leaving = caps_.focusMode(false) + caps_.mouseMode(false, true) + caps_.sgr0;
  send(caps_.mouseMode(true, true) + caps_.focusMode(true));
}

Terminal::~Terminal() { restore(); }

void Terminal::restore() {
  if (!active) return;
  active = false;
  send(leaving);
  curs_set(1);
  endwin();
  std::fflush(stdout);
}

bool Terminal::gone() const { return hungUp; }

void Terminal::suspend() {
  send(leaving);
  curs_set(1);
  endwin();
  std::fflush(stdout);
}

void Terminal::resume() {
  refresh();  // back to the program's modes and the alternate screen
  send(caps_.mouseMode(true, true) + caps_.focusMode(true));
  invalidate();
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
      // F1 to F12 go to the decoder by number, so F1 is 1.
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
  // The decoder is flushed only once get_wch has nothing more waiting.
  add(decoder_.flush());
  return events;
}

void Terminal::draw(const Frame& frame) {
  // After invalidate() shown_ is empty, and frameUpdate gets null in place of an earlier grid.
  std::string bytes = frameUpdate(shown_ ? &*shown_ : nullptr, frame.grid, caps_);
  // A negative cursorX skips the move and hides the cursor.
  if (frame.cursorX >= 0) bytes += caps_.moveTo(frame.cursorX, frame.cursorY);
  bytes += caps_.cursor(frame.cursorX >= 0);
  send(bytes);
  shown_ = frame.grid;
}

void Terminal::invalidate() { shown_.reset(); }

}  // namespace velmora::tty
