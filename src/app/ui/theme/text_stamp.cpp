#include "ui/theme/text_stamp.h"

#include <QHash>
#include <QPixmap>

namespace velmora::ui {
namespace {

// A picture of a text and where it sits relative to its box's top-left corner.
struct Stamp {
  QPixmap picture;
  QPoint offset;
};

QString stampKey(const QPainter& p, const QRect& box, int flags, const QString& text) {
  return QStringLiteral("velmora-text|%1|%2x%3|%4|%5|%6|")
             .arg(p.font().key())
             .arg(box.width())
             .arg(box.height())
             .arg(flags)
             .arg(p.pen().color().rgba())
             .arg(p.device()->devicePixelRatioF()) +
         text;
}

Stamp renderStamp(const QPainter& p, const QRect& box, int flags, const QString& text) {
  const QRect local(0, 0, box.width(), box.height());
  // The picture covers the box and, when the text may spill beyond it, the spill; otherwise the
  // text is clipped to the box anyway and need not be measured.
  const QRect bounds = (flags & Qt::TextDontClip)
                           ? p.fontMetrics().boundingRect(local, flags, text).united(local)
                           : local;
  const qreal ratio = p.device()->devicePixelRatioF();
  QPixmap picture(bounds.size() * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter stamp(&picture);
  stamp.setRenderHints(p.renderHints());
  stamp.setFont(p.font());
  stamp.setPen(p.pen());
  stamp.translate(-bounds.topLeft());
  stamp.drawText(local, flags, text);
  return {picture, bounds.topLeft()};
}

}  // namespace

void drawTextStamp(QPainter& p, const QRect& box, int flags, const QString& text) {
  if (text.isEmpty() || box.isEmpty()) return;
  // The pictures of the texts drawn lately; forgotten all at once beyond a memory bound, which
  // costs one re-render of what is on screen.
  static QHash<QString, Stamp> stamps;
  static qint64 bytes = 0;
  constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
  const QString key = stampKey(p, box, flags, text);
  auto it = stamps.constFind(key);
  if (it == stamps.constEnd()) {
    Stamp stamp = renderStamp(p, box, flags, text);
    const qint64 size = qint64(stamp.picture.width()) * stamp.picture.height() * 4;
    if (bytes + size > kMaxBytes) {
      stamps.clear();
      bytes = 0;
    }
    bytes += size;
    it = stamps.insert(key, std::move(stamp));
  }
  p.drawPixmap(box.topLeft() + it->offset, it->picture);
}

}  // namespace velmora::ui
