/*
 * LineEditor keeps the line as code points with a caret index from 0 to the text's size, which
 * every edit keeps in range. viewLine measures each code point on its own and scrolls the line so
 * the caret fits in the room given. fromUtf8 and toUtf8 convert at the edges.
 */
#include "tty/line_editor.h"

#include <algorithm>

#include "tty/glyphs.h"
#include "util/utf8.h"

namespace velmora::tty {

std::u32string fromUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const CodePoint cp = nextCodePoint(s, i);
    out += cp.value;
    i += cp.size;
  }
  return out;
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t cp : text) appendUtf8(cp, out);
  return out;
}

LineView viewLine(const std::u32string& text, std::size_t caret, int room) {
  LineView view;
  // Widths are clamped to 0 or more.
  for (const char32_t cp : text) view.widths.push_back(std::max(0, textWidth(toUtf8({&cp, 1}))));
  int before = 0;
  for (std::size_t i = 0; i < caret && i < view.widths.size(); ++i) before += view.widths[i];
  int skipped = 0;
  // Code points are dropped from the left until the caret fits before the last column. For
  // example, widths of 1, caret 12 and room 10 skip 3, so first is 3 and caretColumn 9.
  while (before - skipped > room - 1 && view.first < text.size()) {
    skipped += view.widths[view.first++];
  }
  view.caretColumn = before - skipped;
  return view;
}

// The caret ends after the inserted code point.
void LineEditor::insert(char32_t cp) { text_.insert(caret_++, 1, cp); }

void LineEditor::left() {
  if (caret_ > 0) --caret_;
}

void LineEditor::right() {
  if (caret_ < text_.size()) ++caret_;
}

void LineEditor::home() { caret_ = 0; }

void LineEditor::end() { caret_ = text_.size(); }

void LineEditor::backspace() {
  if (caret_ == 0) return;
  text_.erase(--caret_, 1);
}

void LineEditor::deleteForward() {
  if (caret_ < text_.size()) text_.erase(caret_, 1);
}

void LineEditor::killToStart() {
  text_.erase(0, caret_);
  caret_ = 0;
}

void LineEditor::killToEnd() { text_.erase(caret_); }

// Spaces left of the caret go first, then the word before them. In "go north  " with the caret at
// the end, "north  " is erased. Only U+0020 separates words.
void LineEditor::killWordBefore() {
  std::size_t start = caret_;
  while (start > 0 && text_[start - 1] == U' ') --start;
  while (start > 0 && text_[start - 1] != U' ') --start;
  text_.erase(start, caret_ - start);
  caret_ = start;
}

void LineEditor::set(std::string_view utf8) {
  text_ = fromUtf8(utf8);
  // The caret goes to the end of the new text.
  caret_ = text_.size();
}

}  // namespace velmora::tty
