// The prompt's text field: Enter runs the line, Tab completes, Up and Down walk the history.
// Only the first key-down of a held key counts, on every platform (see HeldKeys). The caret is
// drawn here, in the prompt's green, and the hint in the faint grey.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QPixmap>
#include <optional>
#include <string>

#include "ui/terminal/held_keys.h"

namespace velmora {
class GameController;
}

namespace velmora::ui {

class CommandField final : public QLineEdit {
  Q_OBJECT

 public:
  CommandField(GameController& controller, QWidget* parent = nullptr);

  // Where the caret is drawn, in field pixels; empty while the caret is hidden (no focus, a
  // selection, or the off half of a blink).
  QRect caretRect() const;
  // Whether the caret blinks: it does from any input or focus until it rests, shown, after ten
  // blinks without input.
  bool caretBlinking() const;

 protected:
  // Tab is taken here, before Qt would move the focus with it.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void submit();
  void replaceText(const std::optional<std::string>& text);
  void showCaret();
  // The caret's box whether it is shown or not. Asking QLineEdit lays the text out again, so
  // the box is kept until the text, the caret's position, the font or the width change.
  QRect caretBox() const;
  // The field as QLineEdit draws it, without the caret: kept between blinks so that a blink
  // repaints only the caret's box from the picture instead of laying the text out again.
  struct LookKey {
    QString text;
    int cursor = -1;
    int selectionStart = -1;
    int selectionLength = 0;
    bool focus = false;
    QString hint;
    QSize size;
    qreal ratio = 0;
    QString font;
    qint64 palette = 0;
    bool operator==(const LookKey&) const = default;
  };
  LookKey lookKey() const;
  void ensureLook();
  // Paints `region` from the kept picture when it lies in the caret's box and the picture is
  // current; false otherwise.
  bool paintFromLook(const QRegion& region);

  struct CaretKey {
    QString text;
    int position = -1;
    int pixelSize = 0;
    int width = 0;
    bool operator==(const CaretKey&) const = default;
  };
  mutable CaretKey caretKey_;
  mutable QRect caretBox_;
  GameController& controller_;
  HeldKeys held_;
  QBasicTimer blink_;
  bool caretOn_ = false;
  int toggles_ = 0;  // on-off changes since the last input
  LookKey lookKey_;
  QPixmap look_;
  bool lookValid_ = false;
  bool renderingLook_ = false;
};

}  // namespace velmora::ui
