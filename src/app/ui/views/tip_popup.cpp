/*
 * Shows multi-line text in a frameless, input-transparent window near an anchor rectangle after a
 * delay. request arms a single-shot timer whose timeout calls appear, which sizes the window from
 * the text and places it centred above the anchor, or below it when it would leave the screen's
 * top. While shown, an application-wide event filter dismisses it on any mouse press, and hiding
 * removes that filter. retext swaps the text in place.
 */
#include "ui/views/tip_popup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "ui/theme/stealth_theme.h"

namespace velmora::ui {
namespace {

constexpr double kFontSize = 10;
constexpr double kLineHeight = 1.45;
constexpr double kPadX = 8;
constexpr double kPadY = 6;
constexpr double kOffset = 18;  // from the element's centre to the popup's bottom edge

}  // namespace

TipPopup::TipPopup()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  wake_.setSingleShot(true);
  connect(&wake_, &QTimer::timeout, this, [this] { appear(); });
}

void TipPopup::request(const QRect& anchor, const QString& text, int delayMs) {
  // A repeat request for the same anchor and text while shown or pending does nothing, so the
  // delay does not restart on every mouse move.
  if (anchor == anchor_ && text == text_ && (isVisible() || wake_.isActive())) return;
  hide();
  anchor_ = anchor;
  text_ = text;
  // Empty text still records the anchor and hides the popup, but starts no timer.
  if (text.isEmpty()) return;
  wake_.start(delayMs);
}

void TipPopup::retext(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (text.isEmpty()) {
    dismiss();
  } else if (isVisible()) {
    appear();
  }
}

void TipPopup::dismiss() {
  wake_.stop();
  hide();
  anchor_ = {};
  text_.clear();
}

QSize TipPopup::contentSize() const {
  const QFontMetrics m(monoFont(kFontSize));
  int width = 0;
  const QStringList lines = text_.split('\n');
  for (const QString& line : lines) width = std::max(width, m.horizontalAdvance(line));
  // Each line takes 1.45 times the font size, so at size 10 a line is px(14.5).
  const int lineHeight = px(kFontSize * kLineHeight);
  return {width + 2 * px(kPadX), static_cast<int>(lines.size()) * lineHeight + 2 * px(kPadY)};
}

void TipPopup::appear() {
  const QSize size = contentSize();
  QPoint topLeft(anchor_.center().x() - size.width() / 2,
                 anchor_.center().y() - px(kOffset) - size.height());
  if (const QScreen* screen = QGuiApplication::screenAt(anchor_.center())) {
    const QRect area = screen->availableGeometry();
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    // Flipped below the anchor, only half the offset away.
    if (topLeft.y() < area.top()) topLeft.setY(anchor_.bottom() + px(kOffset) / 2);
  }
  setGeometry(QRect(topLeft, size));
  qApp->installEventFilter(this);  // removed again when hidden
  show();
  update();
}

bool TipPopup::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) dismiss();
  return false;  // the press goes on to its target
}

void TipPopup::hideEvent(QHideEvent*) { qApp->removeEventFilter(this); }

void TipPopup::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor::fromRgba(palette::border), 1));
  p.setBrush(QColor::fromRgba(palette::tip));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), px(5), px(5));
  p.setFont(monoFont(kFontSize));
  p.setPen(QColor::fromRgba(palette::bright));
  const int lineHeight = px(kFontSize * kLineHeight);
  int y = px(kPadY);
  for (const QString& line : text_.split('\n')) {
    p.drawText(QRect(px(kPadX), y, width() - px(kPadX), lineHeight), Qt::AlignVCenter, line);
    y += lineHeight;
  }
}

}  // namespace velmora::ui
