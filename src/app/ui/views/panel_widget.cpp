/*
 * Paints the side panel's model as a vertical list of sections, notes, rows, sub-tab bars,
 * burners, a counter stage with customer cards, and pantry chips, and turns clicks and keys into
 * the items' taps. layoutItems is the single source of geometry: on every call it walks the model
 * and emits Placed boxes (item pointer, box, part index) from the width, scroll_ and the model.
 * Painting, hit testing, the focus ring and the scroll limits all read those boxes. A leading
 * sub-tab bar stays pinned while the rest scrolls beneath it. The keyboard mark is an index into
 * markable(), clamped each time it is used.
 */
#include "ui/views/panel_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>

#include "state/game_controller.h"
#include "state/taps.h"
#include "ui/access/access.h"
#include "ui/theme/stealth_theme.h"
#include "ui/theme/text_stamp.h"
#include "views/side_panel.h"

namespace velmora::ui {
namespace {

// Sizes are in unscaled units for px(). A chip is 10 × 1.35 + 4 = 17.5 units tall.
constexpr double kRowHeight = 32;
constexpr double kRowGap = 5;
constexpr double kSubtabHeight = 24;
constexpr double kBurnerHeight = 24;
constexpr double kCardWidth = 148;
constexpr double kCardHeight = 88;
constexpr double kChipHeight = 10 * 1.35 + 4;
constexpr int kRowTipMs = 350;

// A fully transparent border draws no outline. Insetting by half a pixel puts the 1-pixel pen on
// whole pixels.
void box(QPainter& p, const QRect& r, double radius, const QColor& fill, const QColor& border) {
  p.setPen(border.alpha() ? QPen(border, 1) : Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), px(radius), px(radius));
}

// A brush that runs through `stops` from the left of `bar` to its right.
QBrush along(const QRectF& bar, const std::vector<palette::GradientStop>& stops) {
  if (stops.size() == 1) return QColor::fromRgba(stops[0].color);
  QLinearGradient gradient(bar.topLeft(), bar.topRight());
  for (const palette::GradientStop& stop : stops) {
    gradient.setColorAt(stop.at, QColor::fromRgba(stop.color));
  }
  return gradient;
}

}  // namespace

// view_ overrides UiState::view on every refresh, so this panel always builds its own view
// whatever the window shows.
PanelWidget::PanelWidget(GameController& controller, View view, QWidget* parent)
    : QWidget(parent), controller_(controller), view_(view) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

// A build that yields nothing shows an empty panel, and an unchanged model returns early. The old
// and new layouts are compared box by box at the current width and scroll. For example, when a
// row's value ticks from "12s" to "11s", every box keeps its place and only that row's box goes
// into `changed`.
void PanelWidget::refresh() {
  UiState ui = controller_.ui();
  ui.view = view_;
  PanelView next =
      buildPanel(controller_.state(), ui, controller_.context().clock()).value_or(PanelView{});
  if (next == model_) return;
  // When every element keeps its place (a countdown ticked, a count changed), only the
  // elements whose content changed are repainted; otherwise the whole panel.
  const std::vector<Placed> before = layoutItems(model_);
  const std::vector<Placed> after = layoutItems(next);
  bool samePlaces = before.size() == after.size();
  QRegion changed;
  for (std::size_t i = 0; samePlaces && i < after.size(); ++i) {
    samePlaces = before[i].box == after[i].box && before[i].part == after[i].part;
    if (!(*before[i].item == *after[i].item)) changed += after[i].box;
  }
  // The comparison must finish first: the item pointers in `before` point into the old model_.
  model_ = std::move(next);
  // The scroll is clamped to the new content height. If the clamp changes it, every box moves, so
  // the whole panel is repainted.
  const int scroll = std::clamp(scroll_, 0, std::max(0, contentHeight() - height()));
  if (samePlaces && scroll == scroll_) {
    update(changed);
  } else {
    scroll_ = scroll;
    update();
  }
  // Keeps mark_ inside the new list of marks, at 0 when there are none.
  mark_ = std::clamp(mark_, 0, std::max(0, static_cast<int>(markable().size()) - 1));
  access::widgetChanged(this);
}

// An item out of range gives an empty rect. A box placed with exactly the spot's part is returned
// at once. For a whole-item spot (part < 0), the item's other boxes met on the way are united and
// returned when none matches exactly.
QRect PanelWidget::spotRect(const Spot& spot) const {
  if (spot.item < 0 || spot.item >= static_cast<int>(model_.items.size())) return {};
  const PanelItem* item = &model_.items[static_cast<std::size_t>(spot.item)];
  QRect united;
  for (const Placed& placed : layoutItems()) {
    if (placed.item != item) continue;
    if (placed.part == spot.part) return placed.box;
    if (spot.part < 0) united |= placed.box;
  }
  return united;
}

// Rows and burners are clicked only as a whole (part < 0). Sub-tabs and cards are clicked only
// through a part in range. Other kinds give no tap.
const Tap* PanelWidget::tapAt(const Spot& spot) const {
  if (spot.item < 0 || spot.item >= static_cast<int>(model_.items.size())) return nullptr;
  const PanelItem& item = model_.items[static_cast<std::size_t>(spot.item)];
  const auto inRange = [&spot](const auto& parts) {
    return spot.part >= 0 && spot.part < static_cast<int>(parts.size());
  };
  if (const auto* row = std::get_if<PanelRow>(&item)) return spot.part < 0 ? &row->tap : nullptr;
  if (const auto* burner = std::get_if<BurnerRow>(&item)) {
    return spot.part < 0 ? &burner->tap : nullptr;
  }
  if (const auto* bar = std::get_if<PanelSubtabs>(&item)) {
    return inRange(bar->tabs) ? &bar->tabs[static_cast<std::size_t>(spot.part)].tap : nullptr;
  }
  if (const auto* stage = std::get_if<CounterStage>(&item)) {
    return inRange(stage->cards) ? &stage->cards[static_cast<std::size_t>(spot.part)].tap : nullptr;
  }
  return nullptr;
}

// The tooltip is dismissed whether or not the spot has a tap.
void PanelWidget::press(const Spot& spot, TapVariant variant) {
  tip_.dismiss();
  if (const Tap* tap = tapAt(spot)) {
    const Tap copy = *tap;  // the model is rebuilt while the tap runs
    runTap(controller_, copy, variant);
  }
}

// Marks follow the model's order: one per row or burner, one per tab or card, and none for
// sections, notes, chips or the stage's own background. For example, [3-tab bar, section, row,
// stage with 2 cards] gives (0,0), (0,1), (0,2), (2,−1), (3,0), (3,1).
std::vector<PanelWidget::Spot> PanelWidget::markable() const {
  std::vector<Spot> spots;
  for (int i = 0; i < static_cast<int>(model_.items.size()); ++i) {
    const PanelItem& item = model_.items[static_cast<std::size_t>(i)];
    int parts = -1;  // −1: the item itself
    if (const auto* bar = std::get_if<PanelSubtabs>(&item)) {
      parts = static_cast<int>(bar->tabs.size());
    } else if (const auto* stage = std::get_if<CounterStage>(&item)) {
      parts = static_cast<int>(stage->cards.size());
    } else if (!std::holds_alternative<PanelRow>(item) &&
               !std::holds_alternative<BurnerRow>(item)) {
      continue;  // sections, notes and chips are read, never clicked
    }
    if (parts < 0) spots.push_back({i, -1});
    for (int k = 0; k < parts; ++k) spots.push_back({i, k});
  }
  return spots;
}

// mark_ may have been set against an older model, so it is clamped to the current list rather than
// rejected.
std::optional<PanelWidget::Spot> PanelWidget::focusMark() const {
  const std::vector<Spot> spots = markable();
  if (spots.empty()) return std::nullopt;
  return spots[static_cast<std::size_t>(std::clamp(mark_, 0, static_cast<int>(spots.size()) - 1))];
}

// The target is clamped to the list and compared with the clamped current mark, so stepping past
// either end changes nothing. A mark in the pinned bar needs no scrolling. The other marks scroll
// into view before the new ring is scheduled.
void PanelWidget::setFocusMark(int k) {
  const int count = static_cast<int>(markable().size());
  if (count == 0) return;
  k = std::clamp(k, 0, count - 1);
  if (k == std::clamp(mark_, 0, count - 1)) return;
  updateRing();
  mark_ = k;
  const Spot spot = *focusMark();
  const bool pinned = spot.item == 0 && pinnedHeight(model_) > 0;
  if (!pinned) scrollToShow(spotRect(spot));
  updateRing();
  if (hasFocus()) access::focusMoved(this);
}

// The visible area starts under the pinned bar. For example, a box whose top is at 10 under a
// 29-px bar lowers the scroll by 19. A box that reaches the lower edge scrolls by its overhang
// plus 1. The tooltip is dismissed because every scrolled box moves.
void PanelWidget::scrollToShow(const QRect& box) {
  const int top = pinnedHeight(model_);
  int scroll = scroll_;
  if (box.top() < top) scroll -= top - box.top();
  if (box.bottom() >= height()) scroll += box.bottom() - height() + 1;
  scroll = std::clamp(scroll, 0, std::max(0, contentHeight() - height()));
  if (scroll == scroll_) return;
  scroll_ = scroll;
  tip_.dismiss();
  update();
}

// Acts on the first sub-tab bar that has tabs. The last tab marked on is taken, or tab 0 when none
// is, and the step wraps: with n = 3, on = 0 and delta = −1, ((−1 % 3) + 3) % 3 = 2. Returns false
// when the panel has no such bar.
bool PanelWidget::stepSubtab(int delta) {
  for (const PanelItem& item : model_.items) {
    const auto* bar = std::get_if<PanelSubtabs>(&item);
    if (!bar || bar->tabs.empty()) continue;
    const int n = static_cast<int>(bar->tabs.size());
    int on = 0;
    for (int i = 0; i < n; ++i) {
      if (bar->tabs[static_cast<std::size_t>(i)].on) on = i;
    }
    const Tap copy = bar->tabs[static_cast<std::size_t>(((on + delta) % n + n) % n)].tap;
    runTap(controller_, copy, TapVariant::plain);
    return true;
  }
  return false;
}

// The 2-pixel growth covers the ring, which is drawn just inside the box.
void PanelWidget::updateRing() {
  if (const std::optional<Spot> spot = focusMark()) update(spotRect(*spot).adjusted(-2, -2, 2, 2));
}

// The clip keeps a scrolled mark's ring from being drawn over the pinned bar. The radius matches
// the element's own corners: 8 for the stage's cards, 4 otherwise. Insetting by 0.75, half of the
// 1.5 pen, keeps the stroke inside the box.
void PanelWidget::paintFocusRing(QPainter& p) {
  const std::optional<Spot> spot = focusMark();
  if (!hasFocus() || !spot) return;
  const bool pinned = spot->item == 0 && pinnedHeight(model_) > 0;
  p.setClipRect(pinned ? rect() : QRect(0, pinnedHeight(model_), width(),
                                        height() - pinnedHeight(model_)));
  p.setPen(QPen(QColor::fromRgba(palette::secondary), Metrics::current().pxf(1.5)));
  p.setBrush(Qt::NoBrush);
  // Along the element's border: rows reach both edges of the panel.
  const double radius = std::get_if<CounterStage>(&model_.items[std::size_t(spot->item)]) ? 8 : 4;
  p.drawRoundedRect(QRectF(spotRect(*spot)).adjusted(0.75, 0.75, -0.75, -0.75), px(radius),
                    px(radius));
}

// QWidget::event would turn Tab into a focus change before keyPressEvent, so Tab is caught here.
// setFocusMark clamps, so Tab stops at the last mark and Backtab at the first.
bool PanelWidget::event(QEvent* event) {
  // Tab and Backtab move the mark here instead of moving the focus out of the pane.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      setFocusMark(mark_ + (key->key() == Qt::Key_Tab ? 1 : -1));
      return true;
    }
  }
  return QWidget::event(event);
}

// Marks form one flat list, so Up and Left both step back and Down and Right step forward. Enter
// ignores auto-repeat and uses the shift variant when Shift is held.
void PanelWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      setFocusMark(mark_ - 1);
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      setFocusMark(mark_ + 1);
      return;
    case Qt::Key_Home:
      setFocusMark(0);
      return;
    case Qt::Key_End:
      setFocusMark(static_cast<int>(markable().size()) - 1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (const std::optional<Spot> spot = focusMark(); spot && !event->isAutoRepeat()) {
        press(*spot, event->modifiers().testFlag(Qt::ShiftModifier) ? TapVariant::shift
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

// The ring shows only with the focus, so its area is repainted when the focus comes or goes.
void PanelWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  updateRing();
  access::focusMoved(this);
}

void PanelWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  updateRing();
}

std::vector<PanelWidget::Placed> PanelWidget::layoutItems() const { return layoutItems(model_); }

// Static: the pinned height depends only on the model. It is non-zero only when the first item is
// a sub-tab bar, and then it is that bar's height plus one row gap.
int PanelWidget::pinnedHeight(const PanelView& model) {
  const bool pinned = !model.items.empty() && std::holds_alternative<PanelSubtabs>(model.items[0]);
  return pinned ? px(kSubtabHeight) + px(kRowGap) : 0;
}

// The pinned bar is placed at y = 0 whatever the scroll. Every other item starts at the pinned
// height minus scroll_ and advances y by its own height plus spacing. A note is as tall as its
// text wrapped 16 units narrower than the panel, and at least one 15.4-unit line. The pinned item
// is skipped by its address.
std::vector<PanelWidget::Placed> PanelWidget::layoutItems(const PanelView& model) const {
  std::vector<Placed> out;
  // A leading sub-tab bar stays at the top; the rest scrolls below it.
  const int pinned = pinnedHeight(model);
  if (pinned > 0) {
    int top = 0;
    placeSubtabs(out, model.items[0], top);
  }
  int y = pinned - scroll_;
  const int w = width();
  for (const PanelItem& item : model.items) {
    if (pinned > 0 && &item == &model.items[0]) continue;
    std::visit(Overloaded{
                   [&](const PanelSection&) {
                     const int h = px(9 * 1.2);
                     out.push_back({&item, QRect(px(4), y + px(6), w - px(8), h)});
                     y += px(6) + h + px(2);
                   },
                   [&](const PanelNote& note) {
                     // Wrapped at word boundaries within the panel's width, never cut.
                     const int h = std::max(px(11 * 1.4),
                                            wrappedHeight(monoFont(11), qs(note.text), w - px(16)));
                     out.push_back({&item, QRect(px(8), y + px(8), w - px(16), h)});
                     y += h + px(16);
                   },
                   [&](const PanelRow&) {
                     out.push_back({&item, QRect(0, y, w, px(kRowHeight))});
                     y += px(kRowHeight) + px(kRowGap);
                   },
                   [&](const PanelSubtabs&) { placeSubtabs(out, item, y); },
                   [&](const BurnerRow&) {
                     out.push_back({&item, QRect(0, y, w, px(kBurnerHeight))});
                     y += px(kBurnerHeight) + px(3);
                   },
                   [&](const CounterStage&) { placeStage(out, item, y); },
                   [&](const PantryChips&) { placeChips(out, item, y); },
               },
               item);
  }
  return out;
}

// The tabs share the width equally, and the remainder of the integer division is left at the
// right. For example, width 300, 3 tabs and a 4-px gap give tabs 97 wide at x = 0, 101 and 202,
// with 1 px spare.
void PanelWidget::placeSubtabs(std::vector<Placed>& out, const PanelItem& item, int& y) const {
  const int n = static_cast<int>(std::get<PanelSubtabs>(item).tabs.size());
  const int gap = px(4);
  const int each = n > 0 ? (width() - gap * (n - 1)) / n : 0;
  for (int i = 0; i < n; ++i) {
    out.push_back({&item, QRect(i * (each + gap), y, each, px(kSubtabHeight)), i});
  }
  y += px(kSubtabHeight) + px(kRowGap);
}

// The stage first (part −1), then one box per card (part = card index).
void PanelWidget::placeStage(std::vector<Placed>& out, const PanelItem& item, int& y) const {
  // A stage without cards is a fixed 56-unit box. Otherwise perRow fits 148-unit cards with 8
  // between them inside 8-unit margins: at 320 units, (320 − 16 + 8) / 156 = 2 per row. Three
  // cards then take 2 rows, and the height is max(72, 8 + 2·88 + 8 + 10) = 202.
  const int w = width();
  const auto& cards = std::get<CounterStage>(item).cards;
  if (cards.empty()) {
    out.push_back({&item, QRect(0, y, w, px(56))});
    y += px(56) + px(4);
    return;
  }
  const int perRow = std::max(1, (w - px(16) + px(8)) / (px(kCardWidth) + px(8)));
  const int rows = (static_cast<int>(cards.size()) + perRow - 1) / perRow;
  const int height = std::max(px(72), px(8) + rows * px(kCardHeight) + (rows - 1) * px(8) + px(10));
  out.push_back({&item, QRect(0, y, w, height)});
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    const int col = i % perRow;
    const int row = i / perRow;
    out.push_back(
        {&item,
         QRect(px(8) + col * (px(kCardWidth) + px(8)), y + px(8) + row * (px(kCardHeight) + px(8)),
               px(kCardWidth), px(kCardHeight)),
         i});
  }
  y += height + px(4);
}

// A flowing layout: a chip moves to a new line when it would pass the right margin, unless it is
// the first on its line, so a chip wider than the panel still gets a line of its own. Its width is
// its text's advance plus 6 units on each side.
void PanelWidget::placeChips(std::vector<Placed>& out, const PanelItem& item, int& y) const {
  int x = px(2);
  y += px(4);
  const int h = px(kChipHeight);
  const auto& chips = std::get<PantryChips>(item).chips;
  for (int i = 0; i < static_cast<int>(chips.size()); ++i) {
    const int chipWidth = textAdvance(monoFont(10), qs(chips[i].text)) + 2 * px(6);
    if (x > px(2) && x + chipWidth > width() - px(2)) {
      x = px(2);
      y += h + px(4);
    }
    out.push_back({&item, QRect(x, y, chipWidth, h), i});
    x += chipWidth + px(4);
  }
  y += h + px(6);
}

// The last placed box's bottom plus scroll_ gives the bottom as if unscrolled. The result is at
// least the pinned height, plus one row gap.
int PanelWidget::contentHeight() const {
  const std::vector<Placed> placed = layoutItems();
  if (placed.empty()) return 0;
  return std::max(placed.back().box.bottom() + scroll_, pinnedHeight(model_)) + px(kRowGap);
}

bool PanelWidget::isPinned(const Placed& placed) const {
  return pinnedHeight(model_) > 0 && placed.item == &model_.items[0];
}

// Gives the k-th box whose item holds the variant alternative `alternative` and which is, or is
// not, a part box. An empty rect when there are fewer.
QRect PanelWidget::placedRect(std::size_t alternative, bool parts, int k) const {
  int n = 0;
  for (const Placed& placed : layoutItems()) {
    if (placed.item->index() != alternative || (placed.part >= 0) != parts) continue;
    if (n++ == k) return placed.box;
  }
  return {};
}

// Only boxes that meet the dirty region are painted. The clip is set for each box: the whole
// widget for the pinned bar, and the area below it for everything else. The ring is drawn last, on
// top.
void PanelWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRegion dirty = event->region() & rect();
  const QRect list(0, pinnedHeight(model_), width(), height() - pinnedHeight(model_));
  for (const Placed& placed : layoutItems()) {
    if (!dirty.intersects(placed.box)) continue;
    // What scrolls is clipped below the pinned bar.
    p.setClipRect(isPinned(placed) ? rect() : list);
    paintPlaced(p, placed);
  }
  paintFocusRing(p);
}

// part is clamped to 0 so that whole-item boxes (part −1) never index with a negative value. The
// stage's part −1 paints the stage; its parts paint its cards. Part 0 of a sub-tab bar is its
// first tab and gets the primary accent.
void PanelWidget::paintPlaced(QPainter& p, const Placed& placed) {
  const QRect& r = placed.box;
  const auto part = static_cast<std::size_t>(std::max(0, placed.part));
  std::visit(Overloaded{
                 [&](const PanelSection& section) {
                   QFont font = monoFont(9);
                   font.setLetterSpacing(QFont::AbsoluteSpacing, Metrics::current().pxf(0.5));
                   p.setFont(font);
                   p.setPen(QColor::fromRgba(palette::header));
                   drawTextStamp(p, r, Qt::AlignLeft | Qt::AlignVCenter, qs(section.text));
                 },
                 [&](const PanelNote& note) {
                   p.setFont(monoFont(11));
                   p.setPen(QColor::fromRgba(palette::faint));
                   drawTextStamp(p, r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                 qs(note.text));
                 },
                 [&](const PanelRow& row) { paintRow(p, row, r); },
                 [&](const PanelSubtabs& bar) { paintSubtab(p, bar.tabs[part], part == 0, r); },
                 [&](const BurnerRow& burner) { paintBurner(p, burner, r); },
                 [&](const CounterStage& stage) {
                   if (placed.part < 0) {
                     paintStage(p, stage, r);
                   } else {
                     paintCard(p, stage.cards[part], r);
                   }
                 },
                 [&](const PantryChips& chips) { paintChip(p, chips.chips[part], r); },
             },
             *placed.item);
}

// Opacity: 0.62 when locked, 0.45 when muted, else full. The icon is clipped to an 18-unit square
// so that a wide glyph cannot spill into the title. From the right edge inward come the value,
// then the optional meta, each at its measured width plus 8 units. The title gets the rest, at
// least 0, and is elided to it.
void PanelWidget::paintRow(QPainter& p, const PanelRow& row, const QRect& r) {
  p.save();
  p.setOpacity(row.locked ? 0.62 : row.muted ? 0.45 : 1.0);
  box(p, r, 4, rgba(palette::well, 0.55), rgba(palette::rule));
  const QRect inner = r.adjusted(px(8), 0, -px(8), 0);
  const QRect icon(inner.left(), r.center().y() - px(18) / 2, px(18), px(18));
  p.save();
  p.setClipRect(icon);
  p.setFont(monoFont(14));
  p.setPen(Qt::white);
  drawTextStamp(p, icon, Qt::AlignCenter, qs(row.icon));
  p.restore();
  int right = inner.right();
  p.setFont(monoFont(11));
  const QString value = qs(row.value);
  const int valueWidth = textAdvance(p.font(), value);
  p.setPen(QColor::fromRgba(row.valueColor));
  drawTextStamp(p, QRect(right - valueWidth, r.top(), valueWidth + 1, r.height()),
                Qt::AlignVCenter | Qt::AlignRight, value);
  right -= valueWidth + px(8);
  if (row.meta) {
    p.setFont(monoFont(10));
    const QString meta = qs(*row.meta);
    const int metaWidth = textAdvance(p.font(), meta);
    p.setPen(QColor::fromRgba(row.locked ? palette::dim : palette::faint));
    drawTextStamp(p, QRect(right - metaWidth, r.top(), metaWidth + 1, r.height()), Qt::AlignVCenter,
                  meta);
    right -= metaWidth + px(8);
  }
  p.setFont(monoFont(11));
  const int titleLeft = icon.right() + 1 + px(8);
  const int titleWidth = std::max(0, right - titleLeft);
  p.setPen(QColor::fromRgba(palette::body));
  drawTextStamp(p, QRect(titleLeft, r.top(), titleWidth, r.height()), Qt::AlignVCenter,
                elideText(p.font(), qs(row.title), titleWidth));
  p.restore();
}

// The first tab uses the primary accent and the others the warning accent. A tab that is off has
// no fill, only the rule border.
void PanelWidget::paintSubtab(QPainter& p, const PanelSubtab& tab, bool first, const QRect& r) {
  const std::uint32_t accent = first ? palette::primary : palette::warning;
  if (tab.on) {
    box(p, r, 4, rgba(accent, 0.08), rgba(accent, first ? 0.35 : 0.45));
  } else {
    box(p, r, 4, QColor(0, 0, 0, 0), rgba(palette::rule));
  }
  p.setFont(monoFont(10));
  p.setPen(QColor::fromRgba(tab.on ? palette::bright : palette::dim));
  drawTextStamp(p, r, Qt::AlignCenter, qs(tab.label));
}

// Used for clicks: the stage's background (part −1), chips, sections and notes have no tap.
const Tap* PanelWidget::tapOf(const Placed& placed) const {
  const PanelItem& item = *placed.item;
  const auto part = static_cast<std::size_t>(std::max(0, placed.part));
  if (const auto* row = std::get_if<PanelRow>(&item)) return &row->tap;
  if (const auto* bar = std::get_if<PanelSubtabs>(&item)) return &bar->tabs[part].tap;
  if (const auto* burner = std::get_if<BurnerRow>(&item)) return &burner->tap;
  if (const auto* stage = std::get_if<CounterStage>(&item))
    return placed.part >= 0 ? &stage->cards[part].tap : nullptr;
  return nullptr;
}

// Boxes are searched from the last placed, so a card wins over the stage beneath it. A box counts
// only when it is on the same side of the pinned bar's edge as the pointer. The first box that
// contains the pointer ends the search even when it has no tap, so a click on the stage's
// background does nothing.
void PanelWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  tip_.dismiss();
  const std::vector<Placed> placed = layoutItems();
  const QPoint pos = event->position().toPoint();
  const bool overBar = pos.y() < pinnedHeight(model_);
  // Later boxes lie on top (cards over their stage); the pinned bar covers what scrolls under it.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (!it->box.contains(pos) || isPinned(*it) != overBar) continue;
    if (const Tap* tap = tapOf(*it)) {
      const Tap copy = *tap;  // the model is rebuilt while the tap runs
      runTap(controller_, copy);
    }
    return;
  }
}

// From the left: "🔥 n", then the dish and a progress track; the status sits at the right. An idle
// burner shows only the number and the status. The dish gets its full advance only while at least
// 24 units remain for the track; otherwise it is elided. When it fits, TextDontClip draws it
// whole. The bar fills the fraction b.bar of the track, none when b.bar is empty.
void PanelWidget::paintBurner(QPainter& p, const BurnerRow& b, const QRect& r) {
  box(p, r, 4, QColor::fromRgba(b.fill), rgba(b.border, b.borderOpacity));
  const bool done = b.state == BurnerState::ready || b.state == BurnerState::burned;
  const QRect inner = r.adjusted(px(8), px(5), -px(8), -px(5));
  p.setFont(monoFont(11));
  const QString number = "🔥 " + QString::number(b.number);
  int x = inner.left();
  const int numberWidth = textAdvance(p.font(), number);
  p.setPen(QColor::fromRgba(palette::body));
  drawTextStamp(p, QRect(x, inner.top(), numberWidth, inner.height()), Qt::AlignVCenter, number);
  x += numberWidth + px(8);
  p.setFont(monoFont(10));
  const QString status = qs(b.status);
  const int statusWidth = textAdvance(p.font(), status);
  p.setPen(QColor::fromRgba(done || b.state == BurnerState::idle ? b.accent : palette::dim));
  drawTextStamp(p, QRect(inner.right() - statusWidth, inner.top(), statusWidth + 1, inner.height()),
                Qt::AlignVCenter | Qt::AlignRight, status);
  if (b.state == BurnerState::idle) return;
  const int statusLeft = inner.right() - statusWidth - px(8);
  p.setFont(monoFont(11));
  // The dish keeps its whole name while the bar keeps at least 24 units.
  const int dishWidth =
      std::min(textAdvance(p.font(), qs(b.dish)), std::max(0, statusLeft - x - px(8) - px(24)));
  p.setPen(QColor::fromRgba(done ? b.accent : palette::bright));
  const QString dish = qs(b.dish);
  const bool fits = dishWidth >= textAdvance(p.font(), dish);
  drawTextStamp(p, QRect(x, inner.top(), dishWidth, inner.height()),
                Qt::AlignVCenter | Qt::TextDontClip,
                fits ? dish : elideText(p.font(), dish, dishWidth));
  x += dishWidth + px(8);
  const QRectF track(x, inner.center().y() - px(3) / 2.0, std::max(0, statusLeft - x), px(3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgba(palette::track));
  p.drawRoundedRect(track, px(1), px(1));
  const QRectF fill(track.topLeft(), QSizeF(track.width() * b.bar.value_or(0), track.height()));
  p.setBrush(along(fill, b.barColors));
  p.drawRoundedRect(fill, px(1), px(1));
}

// The backdrop blends from the top colour to the middle colour over the first 55% and then changes
// hard to the floor colour. An empty stage shows its text centred. Otherwise a shelf line at 54%
// of the height fades out toward both ends.
void PanelWidget::paintStage(QPainter& p, const CounterStage& stage, const QRect& r) {
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, QColor::fromRgba(palette::counterTop));
  fill.setColorAt(0.55, QColor::fromRgba(palette::counterMiddle));
  fill.setColorAt(0.5501, QColor::fromRgba(palette::counterFloor));
  fill.setColorAt(1, QColor::fromRgba(palette::counterFloor));
  p.setPen(QPen(rgba(palette::warning, 0.18), 1));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), px(6), px(6));
  if (stage.cards.empty()) {
    p.setFont(monoFont(11));
    p.setPen(QColor::fromRgba(palette::faint));
    drawTextStamp(p, r.adjusted(px(12), px(16), -px(12), -px(16)), Qt::AlignCenter,
                  qs(stage.emptyText));
    return;
  }
  const QRectF shelf(r.left() + px(8), r.top() + r.height() * 0.54, r.width() - px(16), px(3));
  QLinearGradient line(shelf.topLeft(), shelf.topRight());
  line.setColorAt(0, QColor(0, 0, 0, 0));
  line.setColorAt(0.5, rgba(palette::warning, 0.35));
  line.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(line);
  p.drawRoundedRect(shelf, px(2), px(2));
}

// Top line: a 24-unit face and the name elided beside it. Next, a speech bubble whose corners have
// a 6-unit radius, except a 2-unit bottom-left, holding the dish emoji and the order cut with its
// ending kept. Then the pay, the status right-aligned with its ending kept, and the patience bar.
void PanelWidget::paintCard(QPainter& p, const CustomerCard& c, const QRect& r) {
  box(p, r, 8, QColor::fromRgba(palette::card), rgba(c.border, c.borderOpacity));
  const QRect inner = r.adjusted(px(7), px(6), -px(7), -px(7));
  int y = inner.top();
  p.setFont(monoFont(20));
  p.setPen(Qt::white);
  drawTextStamp(p, QRect(inner.left(), y, px(24), px(24)), Qt::AlignCenter, qs(c.face));
  QFont name = monoFont(11, 600);
  name.setLetterSpacing(QFont::AbsoluteSpacing, Metrics::current().pxf(0.2));
  p.setFont(name);
  p.setPen(QColor::fromRgba(palette::bright));
  const int nameLeft = inner.left() + px(24) + px(6);
  drawTextStamp(p, QRect(nameLeft, y, inner.right() - nameLeft, px(24)), Qt::AlignVCenter,
                elideText(p.font(), qs(c.name), inner.right() - nameLeft));
  y += px(24) + px(4);
  const QRect bubble(inner.left(), y, inner.width(), px(16) + 2 * px(4));
  QPainterPath path;
  const double big = px(6);
  const double small = px(2);
  const QRectF b = QRectF(bubble).adjusted(0.5, 0.5, -0.5, -0.5);
  path.moveTo(b.left() + big, b.top());
  path.arcTo(b.right() - 2 * big, b.top(), 2 * big, 2 * big, 90, -90);
  path.arcTo(b.right() - 2 * big, b.bottom() - 2 * big, 2 * big, 2 * big, 0, -90);
  path.arcTo(b.left(), b.bottom() - 2 * small, 2 * small, 2 * small, 270, -90);
  path.arcTo(b.left(), b.top(), 2 * big, 2 * big, 180, -90);
  path.closeSubpath();
  p.setPen(QPen(rgba(palette::warning, 0.22), 1));
  p.setBrush(rgba(palette::warning, 0.1));
  p.drawPath(path);
  const QRect bubbleInner = bubble.adjusted(px(6), px(4), -px(6), -px(4));
  p.setFont(monoFont(16));
  p.setPen(Qt::white);
  const int emojiWidth = px(20);
  drawTextStamp(p, QRect(bubbleInner.left(), bubbleInner.top(), emojiWidth, bubbleInner.height()),
                Qt::AlignCenter, qs(c.dishEmoji));
  p.setFont(monoFont(11));
  p.setPen(QColor::fromRgba(palette::ink));
  const int orderLeft = bubbleInner.left() + emojiWidth + px(5);
  const int orderWidth = std::max(0, bubbleInner.right() - orderLeft);
  drawTextStamp(p, QRect(orderLeft, bubbleInner.top(), orderWidth, bubbleInner.height()),
                Qt::AlignVCenter,
                elideKeepingEnd(p.font(), qs(c.order), qs(c.orderKeep), orderWidth));
  y = bubble.bottom() + 1 + px(5);
  const int lineHeight = px(9 * 1.3);
  p.setFont(monoFont(9, 600));
  p.setPen(QColor::fromRgba(palette::primary));
  const int payWidth = textAdvance(p.font(), qs(c.pay));
  drawTextStamp(p, QRect(inner.left(), y, payWidth, lineHeight), Qt::AlignVCenter, qs(c.pay));
  p.setFont(monoFont(9));
  p.setPen(QColor::fromRgba(palette::body));
  const int statusLeft = inner.left() + payWidth + px(6);
  const int statusWidth = std::max(0, inner.right() - statusLeft);
  drawTextStamp(p, QRect(statusLeft, y, statusWidth, lineHeight), Qt::AlignVCenter | Qt::AlignRight,
                elideKeepingEnd(p.font(), qs(c.status), qs(c.statusKeep), statusWidth));
  y += lineHeight + px(3);
  const QRectF track(inner.left(), y, inner.width(), px(3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgba(palette::track));
  p.drawRoundedRect(track, px(2), px(2));
  // The gradient is squeezed into the remaining patience, so all its colours stay visible.
  const QRectF bar(track.topLeft(), QSizeF(track.width() * c.patience, track.height()));
  p.setBrush(along(bar, c.patienceColors));
  p.drawRoundedRect(bar, px(2), px(2));
}

// r.height() is in pixels. Dividing half of it by the zoom gives units again for box(), which
// passes the radius through px(). At zoom 1 a 17.5-unit chip gets a radius near 8.75, so its ends
// are fully round; the radius never exceeds 10.
void PanelWidget::paintChip(QPainter& p, const PantryChip& chip, const QRect& r) {
  const double radius = std::min(10.0, r.height() / 2.0 / Metrics::current().zoom());
  box(p, r, radius, rgba(palette::well, 0.6),
      chip.wanted ? rgba(palette::primary, 0.35) : rgba(palette::rule));
  p.setFont(monoFont(10));
  p.setPen(QColor::fromRgba(chip.wanted ? palette::primary : palette::body));
  drawTextStamp(p, r, Qt::AlignCenter, qs(chip.text));
}

// The same scaling as the garden's rail: one 120-unit notch moves 30 px, clamped between 0 and the
// overflow. The whole panel is repainted because every scrolled box moves.
void PanelWidget::wheelEvent(QWheelEvent* event) {
  const int limit = std::max(0, contentHeight() - height());
  scroll_ = std::clamp(scroll_ - event->angleDelta().y() / 4, 0, limit);
  tip_.dismiss();
  update();
}

// Only rows with a non-empty tip show one, and only below the pinned bar. Every move over such a
// row requests the tooltip again, and any other position dismisses it.
void PanelWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (pos.y() >= pinnedHeight(model_)) {
    for (const Placed& placed : layoutItems()) {
      const auto* row = std::get_if<PanelRow>(placed.item);
      if (row && placed.box.contains(pos) && !row->tip.empty()) {
        tip_.request(QRect(mapToGlobal(placed.box.topLeft()), placed.box.size()), qs(row->tip),
                     kRowTipMs);
        return;
      }
    }
  }
  tip_.dismiss();
}

void PanelWidget::leaveEvent(QEvent*) { tip_.dismiss(); }

void PanelWidget::hideEvent(QHideEvent*) { tip_.dismiss(); }

}  // namespace velmora::ui
