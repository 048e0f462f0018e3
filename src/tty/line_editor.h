// The prompt's text and caret, edited the way a shell's line editor does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::tty {

// The code points of `text`; each ill-formed byte becomes one U+FFFD.
std::u32string fromUtf8(std::string_view text);
std::string toUtf8(std::u32string_view text);

// A one-row view of a line's text in `room` columns that keeps the caret in sight: the first
// character shown, the caret's column from there, and each character's columns.
struct LineView {
  std::size_t first = 0;
  int caretColumn = 0;
  std::vector<int> widths;
};
LineView viewLine(const std::u32string& text, std::size_t caret, int room);

class LineEditor {
 public:
  const std::u32string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  std::string utf8() const { return toUtf8(text_); }

  void insert(char32_t cp);
  void left();
  void right();
  void home();
  void end();
  void backspace();       // the character before the caret
  void deleteForward();   // the character under the caret
  void killToStart();     // Ctrl+U
  void killToEnd();       // Ctrl+K
  void killWordBefore();  // Ctrl+W: blanks, then the word before the caret
  // Replaces the text, caret at its end.
  void set(std::string_view utf8);
  void clear() { set(""); }

 private:
  std::u32string text_;
  std::size_t caret_ = 0;
};

}  // namespace velmora::tty
