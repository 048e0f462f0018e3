#include "tty/prompt_line.h"

#include <algorithm>
#include <utility>

#include "tty/glyphs.h"
#include "tty/plain_lines.h"
#include "tty/prompt_keys.h"
#include "tty/render.h"
#include "util/text.h"

namespace velmora::tty {

PromptLine::PromptLine(GameController& controller, const TermCaps& caps, bool color,
                       std::function<int()> columns, std::function<void(std::string_view)> write,
                       std::function<bool(std::string_view)> submit)
    : controller_(controller),
      caps_(caps),
      color_(color),
      columns_(std::move(columns)),
      write_(std::move(write)),
      submit_(std::move(submit)) {}

bool PromptLine::handle(const InputEvent& event) {
  // The player is back: the recap of a long absence comes above the row, as at the prompt.
  controller_.setWatched(true);
  controller_.setWatched(false);
  if (event.kind == InputEvent::Kind::key) return onKey(event.key);
  if (event.kind == InputEvent::Kind::text && !isControl(event.ch)) {
    editor_.insert(event.ch);
    redraw();
  }
  return true;
}

bool PromptLine::onKey(Key key) {
  if (key == Key::enter) return enter();
  if (key == Key::endOfInput && editor_.text().empty()) {
    hide();
    return false;
  }
  // Any other key that is no edit leaves the row as it is.
  if (key == Key::redraw || editPrompt(key, editor_, controller_)) redraw();
  return true;
}

bool PromptLine::enter() {
  const std::string line = editor_.utf8();
  if (trimSpace(line).empty()) return true;  // the blanks stay on the row, as at the prompt
  editor_.clear();
  // The game echoes the line itself ("$ line"), where the row was; the row comes back under
  // the answer.
  hide();
  if (!submit_(line)) return false;
  show();
  return true;
}

void PromptLine::print(std::string_view bytes) {
  const bool wasShown = shown_;
  hide();
  write_(bytes);
  if (wasShown) show();
}

void PromptLine::show() {
  if (!shown_) redraw();
}

void PromptLine::hide() {
  if (!shown_) return;
  write_(caps_.cr + caps_.el);
  shown_ = false;
}

void PromptLine::redraw() {
  write_(drawn());
  shown_ = true;
}

std::string PromptLine::drawn() const {
  std::string out = caps_.cr + caps_.el;
  int promptWidth = 0;
  for (const PromptWord& word : kPromptWords) {
    const std::string on = color_ ? caps_.foreground(word.color, false) : "";
    out += on;
    out += word.text;
    if (!on.empty()) out += caps_.sgr0;
    out += ' ';
    promptWidth += textWidth(word.text) + 1;
  }
  // The last column stays free, so the caret never waits at the edge for the row to wrap.
  const int room = std::max(1, columns_() - 1 - promptWidth);
  const std::u32string& text = editor_.text();
  const LineView view = viewLine(text, editor_.caret(), room);
  int column = 0;
  for (std::size_t i = view.first; i < text.size() && column + view.widths[i] <= room; ++i) {
    out += isControl(text[i]) ? std::string("?") : toUtf8({&text[i], 1});
    column += view.widths[i];
  }
  return out + caps_.left(column - view.caretColumn);
}

}  // namespace velmora::tty
