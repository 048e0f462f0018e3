#include "tty/line_editor.h"

#include "util/text.h"

namespace velmora::tty {

std::u32string fromUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto byte = static_cast<unsigned char>(s[i]);
    const int extra = byte < 0x80         ? 0
                      : (byte >> 5) == 6  ? 1
                      : (byte >> 4) == 14 ? 2
                      : (byte >> 3) == 30 ? 3
                                          : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0)) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += extra + 1;
  }
  return out;
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t cp : text) appendUtf8(cp, out);
  return out;
}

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

void LineEditor::killWordBefore() {
  std::size_t start = caret_;
  while (start > 0 && text_[start - 1] == U' ') --start;
  while (start > 0 && text_[start - 1] != U' ') --start;
  text_.erase(start, caret_ - start);
  caret_ = start;
}

void LineEditor::set(std::string_view utf8) {
  text_ = fromUtf8(utf8);
  caret_ = text_.size();
}

}  // namespace velmora::tty
