/*
 * InputDecoder is a state machine fed one code point at a time: idle, esc after ESC, csi after ESC
 * [ and ss3 after ESC O. Each call returns the events the character completes, often none. CSI
 * parameter bytes collect in params_ until a final character, when finishCsi parses them through
 * numbers. flush resolves a pending lone ESC as the Escape key. feedKey and feedFunctionKey take
 * keys a library already decoded, reset the state and give the same events.
 */
#include "tty/input.h"

#include <algorithm>
#include <optional>

namespace velmora::tty {
namespace {

InputEvent key(Key k) { return {InputEvent::Kind::key, 0, k}; }

// The cursor keys, which terminals send both as ESC O x and as ESC [ x.
std::optional<Key> cursorKey(char32_t final) {
  switch (final) {
    case U'A':
      return Key::up;
    case U'B':
      return Key::down;
    case U'C':
      return Key::right;
    case U'D':
      return Key::left;
    case U'H':
      return Key::home;
    case U'F':
      return Key::end;
    default:
      return std::nullopt;
  }
}

// Key::escape is only a filler; view events carry the tab index.
InputEvent viewEvent(int index) { return {InputEvent::Kind::view, 0, Key::escape, index}; }

// Fields split on ';' and read digits only, so '<' and '?' are skipped, an empty field is 0, and
// each value caps at 100000. Empty params give {0}, so n[0] always exists. For example, "<0;12;5"
// gives {0,12,5}.
std::vector<int> numbers(const std::vector<char32_t>& params) {
  std::vector<int> out{0};
  for (const char32_t c : params) {
    if (c == U';') {
      out.push_back(0);
    } else if (c >= U'0' && c <= U'9') {
      out.back() = std::min(out.back() * 10 + static_cast<int>(c - U'0'), 100000);
    }
  }
  return out;
}

// Control characters not listed here give no event.
std::vector<InputEvent> controlCharacter(char32_t ch) {
  switch (ch) {
    case 1:
      return {key(Key::home)};  // Ctrl+A
    case 3:
      return {key(Key::interrupt)};  // Ctrl+C
    case 4:
      return {key(Key::endOfInput)};  // Ctrl+D
    case 5:
      return {key(Key::end)};  // Ctrl+E
    case 8:
    case 127:
      return {key(Key::backspace)};
    case 9:
      return {key(Key::tab)};
    case 10:
    case 13:
      return {key(Key::enter)};
    case 11:
      return {key(Key::killToEnd)};  // Ctrl+K
    case 12:
      return {key(Key::redraw)};  // Ctrl+L
    case 21:
      return {key(Key::killToStart)};  // Ctrl+U
    case 23:
      return {key(Key::killWord)};  // Ctrl+W
    case 26:
      return {key(Key::suspend)};  // Ctrl+Z
    default:
      return {};
  }
}

}  // namespace

std::vector<InputEvent> InputDecoder::feed(char32_t ch) {
  switch (state_) {
    case State::idle:
      // ESC gives nothing until the next character or flush decides what it was.
      if (ch == 27) {
        state_ = State::esc;
        return {};
      }
      if (ch < 32 || ch == 127) return controlCharacter(ch);
      // With eight-bit meta, U+00B1…U+00B5 become views 0…4 instead of text.
      if (eightBitMeta_ && ch >= 0xB1 && ch <= 0xB5)
        return {viewEvent(static_cast<int>(ch - 0xB1))};
      return {{InputEvent::Kind::text, ch}};
    case State::esc:
      if (ch == U'[') {
        state_ = State::csi;
        params_.clear();
        return {};
      }
      if (ch == U'O') {
        state_ = State::ss3;
        return {};
      }
      // A second ESC makes the first the Escape key; the state stays esc for the new one.
      if (ch == 27) return {key(Key::escape)};
      state_ = State::idle;
      // ESC 1…5 switch to views 0…4.
      if (ch >= U'1' && ch <= U'5') return {viewEvent(static_cast<int>(ch - U'1'))};
      return {};  // another Alt+key: not bound
    case State::csi:
      // Parameter and intermediate bytes past 32 are consumed but dropped. Any other character,
      // even a control, ends the sequence as its final.
      if (ch >= 0x20 && ch <= 0x3F) {
        if (params_.size() < 32) params_.push_back(ch);
        return {};
      }
      state_ = State::idle;
      return finishCsi(ch);
    case State::ss3:
      state_ = State::idle;
      if (const auto cursor = cursorKey(ch)) return {key(*cursor)};
      switch (ch) {
        case U'P':
        case U'Q':
        case U'R':
        case U'S':
          // ESC O P…S are F1…F4, so views 0…3.
          return feedFunctionKey(static_cast<int>(ch - U'P') + 1);
        case U'M':
          return {key(Key::enter)};
        default:
          return {};
      }
  }
  return {};
}

std::vector<InputEvent> InputDecoder::finishCsi(char32_t final) {
  const std::vector<int> n = numbers(params_);
  // The SGR mouse form: '<' opens the parameters, and M is a press, m a release.
  if (!params_.empty() && params_.front() == U'<' && (final == U'M' || final == U'm')) {
    if (n.size() < 3) return {};
    const int b = n[0];
    // Reported columns and rows count from 1, hence the -1. Bits of b: 0–1 button, 4 shift, 16
    // ctrl, 32 motion, 64 wheel.
    MouseEvent m{n[1] - 1, n[2] - 1, b & 3, final == U'M', (b & 4) != 0, 0, (b & 16) != 0};
    m.motion = (b & 32) != 0;
    // The wheel's low bit picks the direction. For example, b=65 gives wheel +1 (down), button 0.
    if ((b & 64) && !m.motion) {
      m.wheel = (b & 1) ? 1 : -1;
      m.button = 0;
    }
    return {{InputEvent::Kind::mouse, 0, Key::escape, 0, m}};
  }
  // Parameters are ignored, so modified arrows such as ESC [ 1;5 A still give the plain key.
  if (const auto cursor = cursorKey(final)) return {key(*cursor)};
  switch (final) {
    case U'Z':
      return {key(Key::backtab)};
    case U'I':
      return params_.empty() ? std::vector<InputEvent>{key(Key::focusIn)}
                             : std::vector<InputEvent>{};
    case U'O':
      return params_.empty() ? std::vector<InputEvent>{key(Key::focusOut)}
                             : std::vector<InputEvent>{};
    case U'~':
      switch (n[0]) {
        case 1:
        case 7:
          return {key(Key::home)};
        case 4:
        case 8:
          return {key(Key::end)};
        case 3:
          return {key(Key::del)};
        case 5:
          return {key(Key::pageUp)};
        case 6:
          return {key(Key::pageDown)};
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
          // ESC [ 11~ … 15~ are F1…F5, so ESC [ 15~ gives view 4; 21~ is F10. Other numbers give
          // nothing.
          return feedFunctionKey(n[0] - 10);
        case 21:
          return feedFunctionKey(10);
        default:
          return {};
      }
    default:
      return {};
  }
}

std::vector<InputEvent> InputDecoder::feedKey(Key k) {
  // A partly read sequence is abandoned.
  state_ = State::idle;
  return {key(k)};
}

std::vector<InputEvent> InputDecoder::feedFunctionKey(int n) {
  state_ = State::idle;
  if (n >= 1 && n <= 5) return {viewEvent(n - 1)};
  if (n == 10) return {key(Key::quit)};
  return {};
}

std::vector<InputEvent> InputDecoder::flush() {
  // Only a lone ESC is resolved; a partial CSI or SS3 stays pending.
  if (state_ != State::esc) return {};
  state_ = State::idle;
  return {key(Key::escape)};
}

}  // namespace velmora::tty
