// The game's tooltip: a dark rounded box shown above an element after the pointer has rested
// on it for a set time. One popup per view; it follows the element's text as the view updates.
// It never takes input (a click over it reaches what lies beneath) and the next press anywhere
// in the application hides it.
#pragma once

#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace velmora::ui {

class TipPopup final : public QWidget {
 public:
  TipPopup();

  // Shows `text` centred above `anchor` (global pixels) after `delayMs`; a call for the same
  // anchor and text while waiting or shown changes nothing.
  void request(const QRect& anchor, const QString& text, int delayMs);
  // Changes the text in place when the popup is showing or waiting.
  void retext(const QString& text);
  void dismiss();
  QString text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void appear();
  QSize contentSize() const;

  QTimer wake_;
  QRect anchor_;
  QString text_;
};

}  // namespace velmora::ui
