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
// As in the desktop's own text fields, the caret rests, shown, after this many blinks without
// input (ten seconds at the usual flash time): a prompt left alone then wakes nothing.
constexpr int kBlinksBeforeRest = 10;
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
  colours.setColor(QPalette::Text, QColor::fromRgba(palette::bright));
  colours.setColor(QPalette::Highlight, withOpacity(palette::primary, 90 / 255.0));
  colours.setColor(QPalette::HighlightedText, QColor::fromRgba(palette::bright));
  colours.setColor(QPalette::PlaceholderText, QColor::fromRgba(palette::faint));
  setPalette(colours);
  connect(this, &QLineEdit::returnPressed, this, &CommandField::submit);
  connect(this, &QLineEdit::cursorPositionChanged, this, &CommandField::showCaret);
  connect(this, &QLineEdit::textChanged, this, &CommandField::showCaret);
}

bool CommandField::event(QEvent* event) {
  // Collapsed, the prompt is out of sight: nothing typed may reach it or run a command (the
  // collapse shortcut is an application shortcut and is handled before any key press).
  const QEvent::Type type = event->type();
  if (!controller_.expanded() &&
      (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod)) {
    event->accept();
    return true;
  }
  if (type == QEvent::KeyPress) {
    // Any key wakes a resting caret, even one that edits nothing.
    if (!blink_.isActive()) showCaret();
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
  toggles_ = 0;
  const int period = caretFlashTime() / 2;
  if (period > 0 && hasFocus()) {
    blink_.start(period, this);
  } else {
    blink_.stop();
  }
  update();
}

bool CommandField::caretBlinking() const { return blink_.isActive(); }

void CommandField::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) {
    QLineEdit::timerEvent(event);
    return;
  }
  caretOn_ = !caretOn_;
  ++toggles_;
  if (caretOn_ && toggles_ >= 2 * kBlinksBeforeRest) blink_.stop();
  ensureLook();
  update(caretBox().adjusted(0, 0, 0, 1));  // only the caret's box changes
}

CommandField::LookKey CommandField::lookKey() const {
  return {text(),       cursorPosition(),    selectionStart(), selectionLength(),
          hasFocus(),   placeholderText(),   size(),           devicePixelRatioF(),
          font().key(), palette().cacheKey()};
}

void CommandField::ensureLook() {
  const LookKey key = lookKey();
  if (lookValid_ && key == lookKey_) return;
  lookKey_ = key;
  lookValid_ = false;
  if (key.size.isEmpty()) return;  // nothing to keep; a paint then draws the field afresh
  look_ = QPixmap(key.size * key.ratio);
  look_.setDevicePixelRatio(key.ratio);
  look_.fill(Qt::transparent);
  renderingLook_ = true;
  render(&look_, QPoint(), QRegion(), QWidget::RenderFlags());
  renderingLook_ = false;
  lookValid_ = true;
}

bool CommandField::paintFromLook(const QRegion& region) {
  if (!lookValid_ || !(lookKey() == lookKey_)) return false;
  if (!QRegion(caretBox().adjusted(0, 0, 0, 1)).contains(region.boundingRect())) return false;
  QPainter painter(this);
  const qreal ratio = look_.devicePixelRatio();
  for (const QRect& r : region) {
    painter.drawPixmap(r, look_, QRectF(r.topLeft() * ratio, r.size() * ratio).toRect());
  }
  return true;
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
  if (renderingLook_) {
    QLineEdit::paintEvent(event);  // the style draws no caret of its own (zero width)
    return;
  }
  // A blink repaints the caret's box from the kept picture of the field; anything else asked
  // for a repaint because the field may look different, so it is drawn afresh and the picture
  // is taken again at the next blink.
  if (!paintFromLook(event->region())) {
    QLineEdit::paintEvent(event);
    lookValid_ = false;
  }
  const QRect caret = caretRect();
  if (caret.isEmpty()) return;
  QPainter painter(this);
  painter.fillRect(caret, QColor::fromRgba(palette::primary));
}

void CommandField::replaceText(const std::optional<std::string>& text) {
  if (!text) return;
  setText(QString::fromStdString(*text));
  setCursorPosition(static_cast<int>(this->text().size()));
}

void CommandField::submit() {
  const std::string line = text().toStdString();
  if (!controller_.expanded() || trimSpace(line).empty()) return;  // the blanks stay in the field
  clear();
  controller_.runCommand(line, true);
  if (isVisible()) setFocus(Qt::OtherFocusReason);
}

}  // namespace velmora::ui
