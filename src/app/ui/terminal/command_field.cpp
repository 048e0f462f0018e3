#include "ui/terminal/command_field.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>

#include "l10n/messages.h"
#include "state/game_controller.h"
#include "ui/theme/stealth_theme.h"
#include "util/text.h"

namespace velmora::ui {
namespace {

constexpr double kCaretWidth = 1.5;
// QLineEdit's cursor rectangle starts this many pixels left of the caret position.
constexpr int kCursorRectLead = 5;

bool isPromptKey(int key) {
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

CommandField::CommandField(GameController& controller, QWidget* parent)
    : QLineEdit(parent), controller_(controller) {
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  // Colours come from the palette alone: a style sheet would reset the hint's colour.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::transparent);
  colours.setColor(QPalette::Text, QColor::fromRgba(color::bright));
  colours.setColor(QPalette::Highlight, withOpacity(color::primary, 90 / 255.0));
  colours.setColor(QPalette::HighlightedText, QColor::fromRgba(color::bright));
  colours.setColor(QPalette::PlaceholderText, QColor::fromRgba(color::faint));
  setPalette(colours);
  connect(this, &QLineEdit::returnPressed, this, &CommandField::submit);
  connect(this, &QLineEdit::cursorPositionChanged, this, &CommandField::showCaret);
  connect(this, &QLineEdit::textChanged, this, &CommandField::showCaret);
}

bool CommandField::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      if (held_.press(*key)) replaceText(controller_.autocomplete(text().toStdString()));
      return true;
    }
  }
  return QLineEdit::event(event);
}

void CommandField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    if (held_.press(*event)) {
      replaceText(event->key() == Qt::Key_Up ? controller_.historyUp() : controller_.historyDown());
    }
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CommandField::keyReleaseEvent(QKeyEvent* event) {
  if (isPromptKey(event->key())) held_.release(*event);
  QLineEdit::keyReleaseEvent(event);
}

void CommandField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  showCaret();
}

void CommandField::focusOutEvent(QFocusEvent* event) {
  held_.clear();
  blink_.stop();
  caretOn_ = false;
  QLineEdit::focusOutEvent(event);
  update();
}

void CommandField::showCaret() {
  caretOn_ = true;
  const int period = caretFlashTime() / 2;
  if (period > 0 && hasFocus()) {
    blink_.start(period, this);
  } else {
    blink_.stop();
  }
  update();
}

void CommandField::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) {
    QLineEdit::timerEvent(event);
    return;
  }
  caretOn_ = !caretOn_;
  update(caretBox().adjusted(0, 0, 0, 1));  // only the caret's box changes
}

QRect CommandField::caretBox() const {
  const CaretKey key{text(), cursorPosition(), font().pixelSize(), width()};
  if (!(key == caretKey_)) {
    caretKey_ = key;
    const QRect cursor = cursorRect();
    caretBox_ =
        QRect(cursor.left() + kCursorRectLead, cursor.top(), px(kCaretWidth), cursor.height() - 1);
  }
  return caretBox_;
}

QRect CommandField::caretRect() const {
  if (!caretOn_ || !hasFocus() || hasSelectedText()) return {};
  return caretBox();
}

void CommandField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);  // the style draws no caret of its own (zero width)
  const QRect caret = caretRect();
  if (caret.isEmpty()) return;
  QPainter painter(this);
  painter.fillRect(caret, QColor::fromRgba(color::primary));
}

void CommandField::replaceText(const std::optional<std::string>& text) {
  if (!text) return;
  setText(QString::fromStdString(*text));
  setCursorPosition(static_cast<int>(this->text().size()));
}

void CommandField::submit() {
  const std::string line = text().toStdString();
  if (trimSpace(line).empty()) return;  // the blanks stay in the field
  clear();
  controller_.runCommand(line, true);
  if (isVisible()) setFocus(Qt::OtherFocusReason);
}

}  // namespace velmora::ui
