/*
 * Paints the garden view model as a stock rail down the left edge and a grid of plots flush with
 * the right edge, and turns clicks, arrow and Tab keys and Enter into the model's taps, run
 * through the controller. refresh rebuilds the model and schedules repaints; paintEvent repaints
 * the rail and each plot that the dirty region touches. Every box comes from gridRect, cellRect
 * and railEntryRect, which read the model, the scale and railScroll_, so hit testing, the focus
 * ring, tooltips and painting agree on one geometry. Two picture caches, the plot decorations and
 * the faded soil emoji, are emptied by rescale. The keyboard mark is a rail or plot index and is
 * checked again on every refresh.
 */
#include "ui/views/garden_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>

#include "state/game_controller.h"
#include "state/taps.h"
#include "ui/theme/stealth_theme.h"
#include "ui/access/access.h"
#include "ui/theme/text_stamp.h"
#include "views/spoken.h"

namespace velmora::ui {
namespace {

// Sizes are in unscaled units that px() converts to pixels: a plot is 34 square with 3 between
// plots, so one plot plus its gap is a step of 37.
constexpr double kCell = 34;
constexpr double kGap = 3;
constexpr double kRailWidth = 108;
constexpr double kHeaderSize = 9;
constexpr double kButtonHeight = 24;
constexpr double kButtonGap = 3;
// Delays in milliseconds before a tooltip shows, passed to TipPopup::request: shorter over plots
// than over stock entries.
constexpr int kCellTipMs = 280;
constexpr int kRailTipMs = 350;

// The soil backdrop's sepia: rows R, G, B of the colour matrix (alpha is kept).
constexpr double kSepia[3][3] = {
    {0.6375, 0.1788, 0.0181}, {0.0532, 0.7631, 0.0181}, {0.0532, 0.1788, 0.5804}};

// Emoji are drawn in the same monospaced font as the text; the sign column, the shoo hand and the
// faded soil picture all take their font from here.
QFont emojiFont(double size) { return monoFont(size); }

// TextDontClip keeps an emoji that is wider than its box whole instead of cut at the box's edge.
void drawCentred(QPainter& p, const QRect& box, const QString& text) {
  drawTextStamp(p, box, Qt::AlignCenter | Qt::TextDontClip, text);
}

}  // namespace

// Mouse tracking delivers moves with no button held, which the hover tooltips need. NoFocus keeps
// click and Tab focus out, so the widget only gets the focus from an explicit setFocus call. The
// closing refresh builds the first model before any paint.
GardenWidget::GardenWidget(GameController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Left false so Qt fills the background first: paintEvent draws only the rail and the plots, not
  // the gaps between them.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  refresh();
}

// The view is built with Tooltips::omitted. tipOf builds a tooltip only for the hovered target,
// when it is needed.
void GardenWidget::refresh() {
  GardenView next = buildGardenView(controller_.state(), controller_.ui().selectedSeed,
                                    controller_.context().clock(), Tooltips::omitted);
  // The comparison and repaintChanges both run before the move, because repaintChanges diffs
  // against model_ while it still holds the old view.
  if (!(next == model_)) repaintChanges(next);
  model_ = std::move(next);
  // A shown tooltip follows the game even while its plot looks the same.
  if (hovered_) tip_.retext(tipOf(*hovered_));
  // A mark left beyond a rail or grid that has shrunk falls back to the first plot. updateRing
  // returns at once while the mark is invalid, so only the new mark's ring area is scheduled.
  if (!validHit(mark_)) {
    updateRing();
    mark_ = Hit{false, 0};
    updateRing();
  }
  access::widgetChanged(this);
}

// A shape change moves the grid (gridRect reads rows and extraRow) or the rail entries, so the
// whole widget is repainted. Otherwise only the plots that differ are repainted. Each one's box
// grows by 8 units on every side to cover the glow that paintDecoration draws outside it: at 34
// units, a 50-square area.
void GardenWidget::repaintChanges(const GardenView& next) {
  const bool sameShape = next.rail == model_.rail && next.rows == model_.rows &&
                         next.extraRow == model_.extraRow &&
                         next.cells.size() == model_.cells.size();
  if (!sameShape) {
    update();
    return;
  }
  for (std::size_t i = 0; i < next.cells.size(); ++i) {
    if (next.cells[i] == model_.cells[i]) continue;
    const int glow = px(8);
    update(cellRect(static_cast<int>(i)).adjusted(-glow, -glow, glow, glow));
  }
}

// Drops the cached pictures, which are sized in pixels. The tooltip is dismissed and the hover is
// forgotten because every box moves with the new scale.
void GardenWidget::rescale() {
  faded_.clear();
  decorations_.clear();
  tip_.dismiss();
  hovered_.reset();
  update();
}

// The header line is 9 × 1.2 = 10.8 units tall, followed by a 3-unit gap. Each part is rounded on
// its own by px().
int GardenWidget::headerHeight() const { return px(kHeaderSize * 1.2) + px(3); }

// The grid holds kGridColumns plots with kGridColumns − 1 gaps between them, and its right edge is
// the widget's right edge. With an extra row it starts under the header; otherwise it is centred
// vertically. For example, 3 rows are px(3·34 + 2·3) = px(108) tall.
QRect GardenWidget::gridRect() const {
  const int rows = model_.rows;
  const int w = px(kGridColumns * kCell + (kGridColumns - 1) * kGap);
  const int h = px(rows * kCell + (rows - 1) * kGap);
  const int y = model_.extraRow ? headerHeight() : (height() - h) / 2;
  return {width() - w, y, w, h};
}

// Plots are laid out row by row. Each offset is col·37 or row·37 units, rounded once from the
// unscaled value, so rounding does not pile up across a row. For example, index kGridColumns + 1
// is column 1, row 1, at grid.topLeft() + (px(37), px(37)).
QRect GardenWidget::cellRect(int index) const {
  const QRect grid = gridRect();
  const int col = index % kGridColumns;
  const int row = index / kGridColumns;
  const double step = kCell + kGap;
  return {grid.x() + px(col * step), grid.y() + px(row * step), px(kCell), px(kCell)};
}

QRect GardenWidget::railRect() const { return {0, 0, px(kRailWidth), height()}; }

// Entries are stacked every 27 units (24 for the button, 3 for the gap) from under the header,
// shifted up by railScroll_. For example, entry 2 starts at headerHeight() + px(54) − railScroll_.
// A scrolled entry can lie above the header or below the bottom edge.
QRect GardenWidget::railEntryRect(int index) const {
  const int top = headerHeight() - railScroll_;
  return {0, top + px(index * (kButtonHeight + kButtonGap)), px(kRailWidth), px(kButtonHeight)};
}

// Rail entries are tested first and only below the header: an entry scrolled up under the header
// is clipped from painting and must not take the click. The first box that contains the point
// wins.
std::optional<GardenWidget::Hit> GardenWidget::hitAt(const QPoint& pos) const {
  for (int i = 0; i < static_cast<int>(model_.rail.entries.size()); ++i) {
    if (pos.y() >= headerHeight() && railEntryRect(i).contains(pos)) return Hit{true, i};
  }
  for (int i = 0; i < static_cast<int>(model_.cells.size()); ++i) {
    if (cellRect(i).contains(pos)) return Hit{false, i};
  }
  return std::nullopt;
}

// Tooltips are built for the plot or entry under the pointer only, not with the view.
QString GardenWidget::tipOf(const Hit& hit) const {
  if (hit.rail) {
    const auto& entries = model_.rail.entries;
    return hit.index < static_cast<int>(entries.size())
               ? qs(stockTip(controller_.state(), entries[hit.index].id))
               : QString();
  }
  return qs(plotTip(controller_.state(), hit.index, controller_.context().clock(),
                    controller_.ui().selectedSeed));
}

QString GardenWidget::spokenNameOf(const Hit& hit) const {
  if (!validHit(hit)) return {};
  if (hit.rail) return qs(spokenName(model_.rail.entries[hit.index]));
  return qs(plotSpokenName(controller_.state(), hit.index, controller_.context().clock()));
}

// The index is checked against the list the hit names. The default Hit {false, -1} is never valid.
bool GardenWidget::validHit(const Hit& hit) const {
  const std::size_t count = hit.rail ? model_.rail.entries.size() : model_.cells.size();
  return hit.index >= 0 && static_cast<std::size_t>(hit.index) < count;
}

QRect GardenWidget::hitRect(const Hit& hit) const {
  return hit.rail ? railEntryRect(hit.index) : cellRect(hit.index);
}

// Dismisses the tooltip and drops the hover before the tap runs. The tap is copied out of model_
// by value, so it stays whole even if running it leads to a refresh that replaces the model.
void GardenWidget::press(const Hit& hit, TapVariant variant) {
  if (!validHit(hit)) return;
  tip_.dismiss();
  hovered_.reset();
  const Tap tap = hit.rail ? model_.rail.entries[hit.index].tap : model_.cells[hit.index].tap;
  runTap(controller_, tap, variant);
}

// Only a left click on a rail entry or a plot acts. It runs the tap with runTap's default variant.
void GardenWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<Hit> hit = hitAt(event->position().toPoint());
  if (!hit) return;
  tip_.dismiss();
  hovered_.reset();
  const Tap tap = hit->rail ? model_.rail.entries[hit->index].tap : model_.cells[hit->index].tap;
  runTap(controller_, tap);
}

// Gives no mark while the stored one does not fit the current model.
std::optional<GardenWidget::Hit> GardenWidget::focusMark() const {
  if (!validHit(mark_)) return std::nullopt;
  return mark_;
}

// An invalid or unchanged mark is ignored. The first updateRing schedules the old ring's area for
// erasing; the second schedules the new one. The screen reader is told only while the widget holds
// the focus.
void GardenWidget::setFocusMark(const Hit& hit) {
  if (!validHit(hit) || hit == mark_) return;
  updateRing();
  mark_ = hit;
  if (hit.rail) {
    // Scrolls the stock list just enough to show the marked entry whole.
    const QRect box = railEntryRect(hit.index);
    const int top = headerHeight();
    // Scrolls the list down when the entry sits under the header: an entry whose top is 5 px above
    // the header's edge lowers railScroll_ by 5. QRect::bottom() is top + height − 1, hence the +
    // 1 when it passes the lower edge.
    if (box.top() < top) railScroll_ -= top - box.top();
    if (box.bottom() > height()) railScroll_ += box.bottom() - height() + 1;
    railScroll_ = std::max(0, railScroll_);
    // Every entry moves when railScroll_ changes, so the whole rail column is repainted.
    update(railRect());
  }
  updateRing();
  if (hasFocus()) access::focusMoved(this);
}

// The area grows by 8 units around the hit, enough for the ring that paintFocusRing draws px(2)
// outside a plot, plus its pen.
void GardenWidget::updateRing() {
  if (!validHit(mark_)) return;
  const int reach = px(8);
  update(hitRect(mark_).adjusted(-reach, -reach, reach, reach));
}

// Arrows walk the grid and, left of its first column, the stock list; Tab and Backtab walk the
// stock list and then the plots in reading order.
GardenWidget::Hit GardenWidget::stepFrom(const Hit& from, int key) const {
  const int entries = static_cast<int>(model_.rail.entries.size());
  const int cells = static_cast<int>(model_.cells.size());
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    int at = from.rail ? from.index : entries + from.index;
    at = std::clamp(at + (key == Qt::Key_Tab ? 1 : -1), 0, entries + cells - 1);
    return at < entries ? Hit{true, at} : Hit{false, at - entries};
  }
  if (from.rail) {
    switch (key) {
      case Qt::Key_Up:
        return {true, std::max(0, from.index - 1)};
      case Qt::Key_Down:
        return {true, std::min(entries - 1, from.index + 1)};
      case Qt::Key_Right:
        return cells > 0 ? Hit{false, std::min(from.index, model_.rows - 1) * kGridColumns}
                         : from;
      default:
        return from;
    }
  }
  const int col = from.index % kGridColumns;
  const int row = from.index / kGridColumns;
  switch (key) {
    case Qt::Key_Left:
      if (col > 0) return {false, from.index - 1};
      return entries > 0 ? Hit{true, std::min(row, entries - 1)} : from;
    case Qt::Key_Right:
      return col + 1 < kGridColumns && from.index + 1 < cells ? Hit{false, from.index + 1} : from;
    case Qt::Key_Up:
      return row > 0 ? Hit{false, from.index - kGridColumns} : from;
    case Qt::Key_Down:
      return from.index + kGridColumns < cells ? Hit{false, from.index + kGridColumns} : from;
    default:
      return from;
  }
}

// QWidget::event turns Tab and Backtab into a focus change before keyPressEvent ever sees them, so
// they are caught here. They are consumed even when no valid mark exists.
bool GardenWidget::event(QEvent* event) {
  // Tab and Backtab move the mark here instead of moving the focus out of the pane.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      if (validHit(mark_)) setFocusMark(stepFrom(mark_, key->key()));
      return true;
    }
  }
  return QWidget::event(event);
}

// Enter ignores auto-repeat, so holding it down runs the tap once. press checks the mark itself,
// and Shift selects the shift variant.
void GardenWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (validHit(mark_)) setFocusMark(stepFrom(mark_, event->key()));
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) {
        press(mark_, event->modifiers().testFlag(Qt::ShiftModifier) ? TapVariant::shift
                                                                    : TapVariant::plain);
      }
      return;
    case Qt::Key_Escape:
      window()->setFocus(Qt::ShortcutFocusReason);  // the window hands it to the prompt
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// The ring is painted only while the widget has the focus, so gaining or losing it repaints the
// ring area.
void GardenWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  updateRing();
  access::focusMoved(this);
}

void GardenWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  updateRing();
}

// With out = −0.75, adjusted(−out, …) shrinks a rail entry's rect by 0.75, half the 1.5 pen, so
// the stroke lies inside the entry. A plot's ring grows by px(2) − 0.75. The clip keeps a rail
// ring from being drawn over the header.
void GardenWidget::paintFocusRing(QPainter& p) {
  if (!hasFocus() || !validHit(mark_)) return;
  // Around a plot, outside its glow's edge; on a stock entry, along its border (the rail starts
  // at the widget's left edge).
  const double out = mark_.rail ? -0.75 : px(2) - 0.75;
  const QRectF ring = QRectF(hitRect(mark_)).adjusted(-out, -out, out, out);
  p.save();
  if (mark_.rail) p.setClipRect(QRect(0, headerHeight(), px(kRailWidth), height()));
  p.setPen(QPen(QColor::fromRgba(palette::secondary), Metrics::current().pxf(1.5)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(ring, px(5), px(5));
  p.restore();
}

// Acts only when the target under the pointer changes, so moving within one plot does not restart
// the tooltip's delay.
void GardenWidget::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<Hit> hit = hitAt(event->position().toPoint());
  if (hit == hovered_) return;
  hovered_ = hit;
  updateTip();
}

// The tooltip is anchored to the target's box in global coordinates, with the delay for its kind.
void GardenWidget::updateTip() {
  if (!hovered_) {
    tip_.dismiss();
    return;
  }
  const QRect box = hovered_->rail ? railEntryRect(hovered_->index) : cellRect(hovered_->index);
  tip_.request(QRect(mapToGlobal(box.topLeft()), box.size()), tipOf(*hovered_),
               hovered_->rail ? kRailTipMs : kCellTipMs);
}

void GardenWidget::leaveEvent(QEvent*) {
  hovered_.reset();
  tip_.dismiss();
}

// Scrolls only over the rail column. A standard 120-unit wheel notch moves the list 30 px;
// wheeling up (a positive delta) lowers railScroll_. The limit is the list's height minus the room
// under the header, and 0 when the list fits.
void GardenWidget::wheelEvent(QWheelEvent* event) {
  if (event->position().x() >= px(kRailWidth)) return;
  const int entries = static_cast<int>(model_.rail.entries.size());
  const int listHeight = entries * px(kButtonHeight + kButtonGap);
  const int limit = std::max(0, listHeight - (height() - headerHeight()));
  railScroll_ = std::clamp(railScroll_ - event->angleDelta().y() / 4, 0, limit);
  tip_.dismiss();
  hovered_.reset();
  update(QRect(0, 0, px(kRailWidth), height()));
}

void GardenWidget::hideEvent(QHideEvent*) {
  hovered_.reset();
  tip_.dismiss();
}

// A plot is repainted when the dirty region meets its box grown by 8 units, the reach of its glow.
// The focus ring comes last so nothing covers it.
void GardenWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The region, not its bounding rectangle: two changed cells at opposite corners must not
  // repaint every cell between them.
  const QRegion& dirty = event->region();
  if (dirty.intersects(QRect(0, 0, px(kRailWidth), height()))) paintRail(p);
  for (const GardenCell& cell : model_.cells) {
    const QRect box = cellRect(cell.index);
    if (dirty.intersects(box.adjusted(-px(8), -px(8), px(8), px(8)))) {
      paintCell(p, cell, box);
    }
  }
  paintFocusRing(p);
}

// Draws the header, then the optional hint wrapped beneath it, then every entry clipped below the
// header, so scrolled entries vanish under it.
void GardenWidget::paintRail(QPainter& p) {
  QFont header = monoFont(kHeaderSize);
  header.setLetterSpacing(QFont::AbsoluteSpacing, Metrics::current().pxf(0.4));
  p.setFont(header);
  p.setPen(QColor::fromRgba(palette::header));
  drawTextStamp(p, QRect(0, 0, px(kRailWidth), px(kHeaderSize * 1.2)),
                Qt::AlignLeft | Qt::AlignVCenter, qs(model_.rail.header));
  if (model_.rail.hint) {
    p.setFont(monoFont(11));
    p.setPen(QColor::fromRgba(palette::faint));
    drawTextStamp(p, QRect(0, headerHeight(), px(kRailWidth), height() - headerHeight()),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, qs(*model_.rail.hint));
  }
  p.save();
  p.setClipRect(QRect(0, headerHeight(), px(kRailWidth) + 1, height() - headerHeight()));
  for (int i = 0; i < static_cast<int>(model_.rail.entries.size()); ++i) {
    paintSeedButton(p, model_.rail.entries[i], railEntryRect(i));
  }
  p.restore();
}

// Laid out as the emoji in a 16-unit slot on the left, the quantity right-aligned at its measured
// width, and the name elided to the room between them, at least 0. The quantity's box is qtyWidth
// + 1 wide so that its right() is inner.right() itself, since QRect::right() is left + width − 1.
void GardenWidget::paintSeedButton(QPainter& p, const RailEntry& entry, const QRect& box) {
  const QColor fill = entry.selected ? rgba(palette::primary, 0.08) : rgba(palette::well, 0.7);
  const QColor border = entry.selected ? rgba(palette::primary, 0.5) : rgba(palette::rule);
  p.setPen(QPen(border, 1));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), px(4), px(4));
  const QRect inner = box.adjusted(px(6), 0, -px(6), 0);
  p.setFont(emojiFont(12));
  const int emojiWidth = px(16);
  p.setPen(Qt::white);
  drawTextStamp(p, QRect(inner.left(), inner.top(), emojiWidth, inner.height()), Qt::AlignCenter,
                qs(entry.emoji));
  p.setFont(monoFont(10));
  const QString qty = "×" + QString::number(entry.qty);
  const int qtyWidth = textAdvance(p.font(), qty);
  p.setPen(QColor::fromRgba(palette::primary));
  drawTextStamp(p, QRect(inner.right() - qtyWidth, inner.top(), qtyWidth + 1, inner.height()),
                Qt::AlignVCenter | Qt::AlignRight, qty);
  const int nameLeft = inner.left() + emojiWidth + px(5);
  const int nameWidth = std::max(0, inner.right() - qtyWidth - px(4) - nameLeft);
  p.setPen(QColor::fromRgba(entry.selected ? palette::bright : palette::body));
  drawTextStamp(p, QRect(nameLeft, inner.top(), nameWidth, inner.height()), Qt::AlignVCenter,
                elideText(p.font(), qs(entry.name), nameWidth));
}

// The cached decoration is drawn decorationMargin() up and left of the box, because its picture
// extends that far on every side. d is the plot's width over 34 units: at d = 1 the number font is
// 7, clamped to 7–11, and an empty plot's sign font is 9, clamped to 8–14. Empty plots show the
// soil backdrop, a dim sign and the mood pip; others show the sign column.
void GardenWidget::paintCell(QPainter& p, const GardenCell& cell, const QRect& box) {
  const int margin = decorationMargin();
  p.drawPixmap(box.topLeft() - QPoint(margin, margin), decorationPicture(cell.decor, box.size()));
  const double d = box.width() / static_cast<double>(px(kCell));  // the cell's scale, 1 at 34
  if (cell.state == CellState::empty) paintSoilBackdrop(p, cell, box);
  p.setFont(monoFont(std::clamp(7 * d, 7.0, 11.0)));
  p.setPen(QColor::fromRgba(cell.numberColor));
  drawTextStamp(p, QRect(box.left() + px(2), box.top() + px(1), box.width(), box.height()),
                Qt::AlignLeft | Qt::AlignTop, QString::number(cell.index + 1));
  if (cell.state == CellState::empty) {
    p.save();
    p.setOpacity(0.45);
    p.setFont(monoFont(std::clamp(9 * d, 8.0, 14.0)));
    p.setPen(QColor::fromRgba(palette::dim));
    drawCentred(p, box, qs(cell.sign));
    p.restore();
    paintMoodPip(p, cell.moodLook, box, std::clamp(5 * d, 5.0, 8.0));
    return;
  }
  paintSignColumn(p, cell, box);
}

// The pip sits in the plot's bottom-right corner; a ring is drawn around it, outside.
void GardenWidget::paintMoodPip(QPainter& p, const palette::MoodPip& pip, const QRect& box,
                                double size) {
  const QRectF dot(box.right() + 1 - px(2) - px(size), box.bottom() + 1 - px(2) - px(size),
                   px(size), px(size));
  p.setPen(Qt::NoPen);
  p.setBrush(rgba(pip.color, pip.opacity));
  p.drawEllipse(dot);
  if (!pip.ring) return;
  const double width = Metrics::current().pxf(pip.ringWidth);
  p.setPen(QPen(rgba(pip.ring, pip.ringOpacity), width));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(dot.adjusted(-width / 2, -width / 2, width / 2, width / 2));
}

// The exhausted glow reaches 8 units (four rings of 2), and one more pixel is added beyond it.
int GardenWidget::decorationMargin() { return px(8) + 1; }

// The key includes the pixel ratio and the zoom, so each screen and scale gets its own picture.
// The pixmap is allocated in device pixels and painted in logical ones, with the box placed at
// (margin, margin). The returned reference points into decorations_, so it is used before the next
// insertion.
const QPixmap& GardenWidget::decorationPicture(const CellDecor& decor, QSize size) {
  const qreal ratio = devicePixelRatioF();
  const DecorationKey key{decor, size, ratio, Metrics::current().zoom()};
  auto it = decorations_.constFind(key);
  if (it != decorations_.constEnd()) return *it;
  const int margin = decorationMargin();
  QPixmap picture((size + QSize(2 * margin, 2 * margin)) * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  paintDecoration(p, decor, QRect(QPoint(margin, margin), size));
  return *decorations_.insert(key, picture);
}

// A blessed plot gets a warm halo 1 unit outside its box. An exhausted plot gets four translucent
// rings grown by 8, 6, 4 and 2 units, drawn largest first; they overlap, so the shade deepens
// toward the box.
void GardenWidget::paintDecoration(QPainter& p, const CellDecor& decor, const QRect& box) {
  const QRectF r = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
  const double radius = px(4);
  p.setPen(Qt::NoPen);
  if (decor.glow == CellGlow::blessed) {
    p.setBrush(rgba(palette::warning, 0.25));
    p.drawRoundedRect(r.adjusted(-px(1), -px(1), px(1), px(1)), radius + px(1), radius + px(1));
  } else if (decor.glow == CellGlow::exhausted) {
    for (int step = 4; step >= 1; --step) {  // a soft blur of 8 units, in four rings
      const double grow = px(2.0 * step);
      p.setBrush(rgba(palette::faded(palette::soot, 0.18), 0.35));
      p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
  }
  // For a diagonal look, the stops at 0.35 and 0.3501 make a hard edge: top to bottom colour over
  // the first 35%, then top to bottom again over the rest.
  QLinearGradient fill;
  if (decor.diagonal) {
    fill = QLinearGradient(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, rgba(decor.top));
    fill.setColorAt(0.35, rgba(decor.bottom));
    fill.setColorAt(0.3501, rgba(decor.top));
    fill.setColorAt(1, rgba(decor.bottom));
  } else {
    const double dx = r.width() * 0.1;  // from (−0.2, −1) to (0.2, 1) of the box
    fill = QLinearGradient(QPointF(r.center().x() - dx, r.top()),
                           QPointF(r.center().x() + dx, r.bottom()));
    fill.setColorAt(0, rgba(decor.top));
    fill.setColorAt(1, rgba(decor.bottom));
  }
  p.setBrush(fill);
  p.setPen(QPen(rgba(decor.border, decor.borderOpacity), 1));
  p.drawRoundedRect(r, radius, radius);
}

// Renders the emoji at `pixels` into a square twice that size, so a glyph overflowing its em box
// is not cut. The sepia matrix is then applied to each pixel, with alpha kept. Format_ARGB32 holds
// unpremultiplied colour, so the matrix acts on plain RGB. As an example, white becomes (213, 213,
// 207). Results are cached per text and pixel size.
const QImage& GardenWidget::fadedEmoji(const QString& emoji, int pixels) {
  const QString key = emoji + '/' + QString::number(pixels);
  auto it = faded_.find(key);
  if (it != faded_.end()) return *it;
  const int side = pixels * 2;
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QFont font = emojiFont(1);
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
  }
  for (int y = 0; y < side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < side; ++x) {
      const QRgb c = line[x];
      const double in[3] = {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
      int out[3];
      for (int row = 0; row < 3; ++row) {
        const double v = kSepia[row][0] * in[0] + kSepia[row][1] * in[1] + kSepia[row][2] * in[2];
        out[row] = std::clamp(static_cast<int>(std::lround(v)), 0, 255);
      }
      line[x] = qRgba(out[0], out[1], out[2], qAlpha(c));
    }
  }
  return *faded_.insert(key, image);
}

// Plots with no soil emoji draw nothing. Otherwise the faded picture at px(23) is centred on the
// plot at 20% opacity.
void GardenWidget::paintSoilBackdrop(QPainter& p, const GardenCell& cell, const QRect& box) {
  if (cell.soilEmoji.empty()) return;
  const QImage& image = fadedEmoji(qs(cell.soilEmoji), px(20 * 1.15));
  p.save();
  p.setOpacity(0.2);
  p.drawImage(QPointF(box.center().x() + 0.5 - image.width() / 2.0,
                      box.center().y() + 0.5 - image.height() / 2.0),
              image);
  p.restore();
}

// The sign's font is 13·d units, clamped to 11–22, set 3 units below the top. An optional shoo
// hand at half that size sits at the sign's lower-right. An optional 2-unit bar, 78% of the plot
// wide, fills the fraction *cell.bar of its track (0.5 fills half). The meta line follows, clipped
// to the plot. drawTextRuns lets a changing countdown reuse its emoji's picture.
void GardenWidget::paintSignColumn(QPainter& p, const GardenCell& cell, const QRect& box) {
  const double d = box.width() / static_cast<double>(px(kCell));
  const double emoji = std::clamp(13 * d, 11.0, 22.0);
  int y = box.top() + px(3);
  const QRect sign(box.left(), y, box.width(), px(emoji));
  p.setFont(emojiFont(emoji));
  p.setPen(Qt::white);
  drawCentred(p, sign, qs(cell.sign));
  if (cell.shooHand) {
    const int hand = px(emoji / 2);
    const int right = box.center().x() + px(emoji) / 2 + px(1);
    const int bottom = sign.bottom() + px(2);
    p.setFont(emojiFont(emoji / 2));
    drawCentred(p, QRect(right - hand, bottom - hand, hand, hand), "✋");
  }
  // Everything below the sign stacks from here; y advances past the bar when there is one.
  y = sign.bottom() + 1;
  if (cell.bar) {
    y += px(1);
    const QRectF track(box.center().x() + 0.5 - px(0.78 * kCell) / 2.0, y, px(0.78 * kCell), px(2));
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(palette::body, 0.25));
    p.drawRoundedRect(track, px(1), px(1));
    p.setBrush(QColor::fromRgba(cell.barColor));
    p.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * *cell.bar, track.height())),
                      px(1), px(1));
    y += px(2);
  }
  if (cell.meta.empty()) return;
  p.save();
  p.setClipRect(box);
  p.setFont(monoFont(6));
  p.setPen(QColor::fromRgba(cell.metaColor));
  drawTextRuns(p, QRect(box.left(), y, box.width(), px(6) + 1), Qt::AlignHCenter | Qt::AlignTop,
               qs(cell.meta));
  p.restore();
}

}  // namespace velmora::ui
