#include "ui/theme/text_stamp.h"

#include <QHash>
#include <QPixmap>
#include <QStringList>

#include "ui/theme/stealth_theme.h"

namespace velmora::ui {
namespace {

// A picture of a text and where it sits relative to its box's top-left corner.
struct Stamp {
  QPixmap picture;
  QPoint offset;
};

// A font as the window's texts tell fonts apart: by family, size, weight and letter spacing,
// the only ways the window's fonts differ (QFont::key formats a string, which would cost more
// than the lookups it serves).
struct FontKey {
  QString family;
  qreal pointSize;
  int pixelSize;
  int weight;
  qreal spacing;
  bool operator==(const FontKey&) const = default;
};

FontKey fontKey(const QFont& font) {
  return {font.family(), font.pointSizeF(), font.pixelSize(), font.weight(), font.letterSpacing()};
}

size_t qHash(const FontKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.family, k.pointSize, k.pixelSize, k.weight, k.spacing);
}

// What a picture of a text depends on.
struct StampKey {
  QString text;
  FontKey font;
  QSize size;
  int flags;
  QRgb color;
  qreal ratio;
  bool operator==(const StampKey&) const = default;
};

size_t qHash(const StampKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.text, k.font, k.size.width(), k.size.height(), k.flags, k.color,
                    k.ratio);
}

StampKey stampKey(const QPainter& p, const QRect& box, int flags, const QString& text) {
  return {text,  fontKey(p.font()),      box.size(),
          flags, p.pen().color().rgba(), p.device()->devicePixelRatioF()};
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

// What a measurement depends on: the font, the text and, for eliding, the width.
struct MeasureKey {
  FontKey font;
  QString text;
  int width = 0;
  bool operator==(const MeasureKey&) const = default;
};

size_t qHash(const MeasureKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.font, k.text, k.width);
}

// A bounded memo of measurements: forgotten all at once when full.
template <typename Value>
class Memo {
 public:
  template <typename Make>
  const Value& get(const MeasureKey& key, Make make) {
    auto it = values_.constFind(key);
    if (it != values_.constEnd()) return *it;
    if (values_.size() >= kMaxEntries) values_.clear();
    return *values_.insert(key, make());
  }

 private:
  static constexpr qsizetype kMaxEntries = 8192;
  QHash<MeasureKey, Value> values_;
};

}  // namespace

int textAdvance(const QFont& font, const QString& text) {
  static Memo<int> advances;
  return advances.get({fontKey(font), text},
                      [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

QString elideText(const QFont& font, const QString& text, int width) {
  static Memo<QString> elided;
  return elided.get({fontKey(font), text, width},
                    [&] { return QFontMetrics(font).elidedText(text, Qt::ElideRight, width); });
}

int wrappedHeight(const QFont& font, const QString& text, int width) {
  static Memo<int> heights;
  return heights.get({fontKey(font), text, width}, [&] {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap, text)
        .height();
  });
}

QString elideKeepingEnd(const QFont& font, const QString& text, const QString& keep, int width) {
  if (textAdvance(font, text) <= width || !text.endsWith(keep)) {
    return elideText(font, text, width);
  }
  const QString head = text.left(text.size() - keep.size());
  const int room = width - textAdvance(font, keep);
  if (room <= 0) return keep;
  return elideText(font, head, room) + keep;
}

void drawTextStamp(QPainter& p, const QRect& box, int flags, const QString& text) {
  if (text.isEmpty() || box.isEmpty()) return;
  // The pictures of the texts drawn lately; forgotten all at once beyond a memory bound, which
  // costs one re-render of what is on screen.
  static QHash<StampKey, Stamp> stamps;
  static qint64 bytes = 0;
  constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
  const StampKey key = stampKey(p, box, flags, text);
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

namespace {

// The runs of ASCII and of other characters of `text`, in order.
QStringList splitRuns(const QString& text) {
  QStringList runs;
  for (qsizetype i = 0; i < text.size();) {
    const bool ascii = text[i].unicode() < 0x80;
    qsizetype end = i;
    while (end < text.size() && (text[end].unicode() < 0x80) == ascii) ++end;
    runs << text.mid(i, end - i);
    i = end;
  }
  return runs;
}

}  // namespace

int textRunsAdvance(const QFont& font, const QString& text) {
  int total = 0;
  for (const QString& run : splitRuns(text)) total += textAdvance(font, run);
  return total;
}

void drawTextRuns(QPainter& p, const QRect& box, int flags, const QString& text) {
  const QStringList runs = splitRuns(text);
  int total = 0;
  for (const QString& run : runs) total += textAdvance(p.font(), run);
  int x = box.left();
  if (flags & Qt::AlignHCenter) x += (box.width() - total) / 2;
  if (flags & Qt::AlignRight) x = box.right() + 1 - total;
  const int vertical = flags & Qt::AlignVertical_Mask;
  for (const QString& run : runs) {
    const int advance = textAdvance(p.font(), run);
    // A glyph may reach a little beyond its advance: the run's box leaves it room.
    drawTextStamp(p, QRect(x, box.top(), advance + px(2), box.height()), Qt::AlignLeft | vertical,
                  run);
    x += advance;
  }
}

}  // namespace velmora::ui
