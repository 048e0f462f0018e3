/*
 * Builds the borderless main window and keeps it in step with the controller. The constructor
 * creates the prompt, the log, the garden and four panels as children and sets up the keyboard
 * shortcuts. Each controller notification calls refresh(), which rescales, shows only the children
 * the current view needs, lays them out and decides what to repaint. The static chrome is painted
 * by paintFrame into frame_, which ensureFrame rebuilds only when the FrameKey changes; paintEvent
 * copies that picture and draws the chips live on top. Every rectangle helper derives from
 * titleHeight() and bodyRect(), so the child layout and the painted boxes line up.
 */
#include "ui/shell/app_shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>
#include <cmath>

#include "game/field.h"
#include "l10n/l10n.h"
#include "l10n/messages.h"
#include "state/game_controller.h"
#include "ui/access/access.h"
#include "ui/shell/window_place.h"
#include "ui/terminal/command_field.h"
#include "ui/terminal/terminal_pane.h"
#include "ui/theme/stealth_theme.h"
#include "ui/theme/text_stamp.h"
#include "ui/views/garden_widget.h"
#include "ui/views/panel_widget.h"

namespace velmora::ui {
namespace {

// Only screenFit reads these two, after scaling them by the chosen uiScale percentage.
constexpr double kCanvasWidth = 520;  // the expanded canvas, in logical units
constexpr double kCanvasHeight = 540;
constexpr double kFieldHeight = 30;
constexpr double kFooterHeight = 22;
// Drawn in the title bar and measured again by chipsArea in the same monoFont(11), so the chips
// begin just after it; change both together.
constexpr const char* kTitlePrompt = "proc-monitor@host:~$";
constexpr QRgb kDotColors[] = {palette::closeDot, palette::hideDot, palette::pinDot};

// A border with zero alpha means no outline. The half-pixel inset puts a 1-pixel stroke on pixel
// centres inside r rather than across r's edge.
void roundedBox(QPainter& p, const QRect& r, double radius, const QColor& fill,
                const QColor& border) {
  p.setPen(border.alpha() ? QPen(border, 1) : Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), px(radius), px(radius));
}

QString msgText(const char* key) { return qs(msg(key)); }

}  // namespace

AppShell::AppShell(GameController& controller)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), controller_(controller) {
  setWindowTitle("Velmora");
  // paintFrame leaves everything outside its rounded clip transparent, and this attribute lets the
  // desktop show through those corners.
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
  // The shell takes no focus itself; with the focus proxy set below, focus given to it goes to the
  // prompt.
  setFocusPolicy(Qt::NoFocus);
  field_ = new CommandField(controller, this);
  terminal_ = new TerminalPane(controller.context().log, this);
  garden_ = new GardenWidget(controller, this);
  // One panel per view other than the garden. panelWidget looks views up in this list, so a view
  // missing here gets no panel and no Ctrl+PgUp/PgDn action.
  panels_ = {{View::shop, new PanelWidget(controller, View::shop, this)},
             {View::tools, new PanelWidget(controller, View::tools, this)},
             {View::kitchen, new PanelWidget(controller, View::kitchen, this)},
             {View::inv, new PanelWidget(controller, View::inv, this)}};
  setFocusProxy(field_);
  connect(terminal_, &TerminalPane::linkClicked, this, [this] { controller_.openExternalUrl(); });
  auto* toggle = new QShortcut(QKeySequence("Ctrl+Shift+E"), this);
  // Fires whichever widget of the application has focus, and unlike the keys below it is not gated
  // on the expanded state, so it also unfolds a collapsed window.
  toggle->setContext(Qt::ApplicationShortcut);
  connect(toggle, &QShortcut::activated, this, [this] { controller_.toggleExpanded(); });
  // The keys of everything a click does on the frame: Ctrl+1…5 pick a tab, Ctrl+PgUp/PgDn the
  // sub-tab before or after, F6 moves between the prompt and the pane (Tab stays the prompt's,
  // for completing). They act only while expanded: collapsed, none has anything to act on.
  const auto key = [this](const QKeySequence& keys, auto action) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, action] {
      // Checked at each activation rather than when the shortcut is made, so a later collapse
      // disables these keys without removing them.
      if (controller_.expanded()) action();
    });
  };
  // Ctrl+1 maps to kViews[0], Ctrl+2 to kViews[1], and so on; paintPlayPane draws the tabs in the
  // same order.
  for (int i = 0; i < static_cast<int>(kViews.size()); ++i) {
    key(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)),
        [this, i] { controller_.setView(kViews[static_cast<std::size_t>(i)]); });
  }
  for (const auto& [keys, delta] :
       {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1}}) {
    key(keys, [this, delta] {
      if (PanelWidget* panel = panelWidget(controller_.ui().view)) panel->stepSubtab(delta);
    });
  }
  key(QKeySequence(Qt::Key_F6), [this] { cycleFocus(); });
  // The immediate refresh applies the controller's current state before any notification arrives.
  controller.addListener([this] { refresh(); });
  refresh();
}

// A linear search over the short panels_ list. It returns nullptr for any view without an entry,
// the garden included.
PanelWidget* AppShell::panelWidget(View view) const {
  for (const auto& [shown, panel] : panels_) {
    if (shown == view) return panel;
  }
  return nullptr;
}

// Returns 1 before the window has a screen. Example: uiScale 150 makes the canvas 780 × 810, and a
// free area of 1920 × 780 gives min(1, 2.46, 0.963) = 0.963.
double AppShell::screenFit() const {
  const QScreen* shown = screen();
  if (!shown) return 1.0;
  const double zoom = controller_.context().ui.uiScale / 100.0;
  return fitFactor(QSizeF(kCanvasWidth * zoom, kCanvasHeight * zoom),
                   shown->availableGeometry().size());
}

// Each side is scaled and rounded to the nearest pixel, so 780 × 810 at a fit of 0.963 becomes 751
// × 780. A window already inside the free area keeps its position.
void AppShell::resizeWithin(QSize size) {
  const double fit = screenFit();
  const QSize fitted(static_cast<int>(std::lround(size.width() * fit)),
                     static_cast<int>(std::lround(size.height() * fit)));
  resize(fitted);
  if (const QScreen* shown = screen()) {
    move(placedInside(QRect(pos(), fitted), shown->availableGeometry()).topLeft());
  }
}

void AppShell::applyZoom() {
  const double zoom = controller_.context().ui.uiScale / 100.0 * screenFit();
  // zoom_ starts at 0, so the first refresh applies any nonzero zoom. Later refreshes with an
  // unchanged zoom return at once and leave the fonts and the garden alone.
  if (zoom == zoom_) return;
  zoom_ = zoom;
  Metrics::current().setZoom(zoom);
  field_->setFont(monoFont(13));
  terminal_->setFont(monoFont(12));
  garden_->rescale();
  for (const auto& [view, panel] : panels_) panel->update();
}

// Returns nullptr when the view is neither the garden nor one listed in panels_.
QWidget* AppShell::playWidget() const {
  if (controller_.ui().view == View::garden) return garden_;
  return panelWidget(controller_.ui().view);
}

void AppShell::cycleFocus() {
  QWidget* pane = playWidget();
  // Focus enters the pane only from the prompt and only when the pane is shown. While collapsed
  // the pane is hidden, so F6 always lands on the prompt.
  if (field_->hasFocus() && pane && pane->isVisible()) {
    pane->setFocus(Qt::TabFocusReason);
  } else {
    field_->setFocus(Qt::TabFocusReason);
  }
}

void AppShell::refresh() {
  // Runs first so that the layout, the frame key and the children below all see the new zoom.
  applyZoom();
  const bool expanded = controller_.expanded();
  // A pane that had the keyboard hands it to the pane shown next (a row that opens another tab),
  // not to the prompt.
  QWidget* focused = QApplication::focusWidget();
  // Read before any child is hidden below, because hiding the focused widget moves focus away and
  // this information would be lost.
  const bool paneFocused = focused && focused != field_ && isAncestorOf(focused);
  field_->setVisible(expanded);
  field_->setReadOnly(!expanded);
  terminal_->setVisible(expanded);
  garden_->setVisible(expanded && controller_.ui().view == View::garden);
  // Runs before the children refresh. While collapsed, layoutChildren returns without moving
  // anything.
  layoutChildren();
  // Visible to the shell, not on screen: commands run before the window is first shown (the
  // --run lines) must still leave the shown view up to date.
  if (garden_->isVisibleTo(this)) garden_->refresh();
  for (const auto& [view, panel] : panels_) {
    panel->setVisible(expanded && controller_.ui().view == view);
    if (panel->isVisibleTo(this)) panel->refresh();
  }
  // wasExpanded_ starts true, so only a change from collapsed to expanded restores the log and
  // focuses the prompt; a first refresh that is already expanded only syncs the log.
  if (expanded && !wasExpanded_) {
    terminal_->restore();
    field_->setFocus(Qt::OtherFocusReason);
  } else if (expanded) {
    terminal_->sync();
    // Focus moves only if a pane held it and the newly shown pane is a different widget; a focused
    // prompt keeps the focus.
    if (paneFocused && playWidget() != focused) playWidget()->setFocus(Qt::OtherFocusReason);
  }
  wasExpanded_ = expanded;
  field_->setPlaceholderText(msgText("ui_hint_desktop"));
  // Compared first so that an unchanged name is not set again on every refresh.
  if (const QString name = msgText("a11y_prompt"); field_->accessibleName() != name) {
    field_->setAccessibleName(name);  // the hint is its description
  }
  std::vector<StyledSpan> chips = controller_.statusChipSpans();
  // A changed key means the cached picture is stale, so the whole widget repaints and ensureFrame
  // rebuilds the picture. Otherwise only the chip strip repaints, and only if the spans differ.
  // frameKey_ itself is updated during painting, not here.
  if (frameKey() != frameKey_) {
    update();
  } else if (chips != chips_) {
    update(chipsArea());
  }
  // Stored after the comparison above; paintChips draws from this copy.
  chips_ = std::move(chips);
  access::widgetChanged(this);
}

int AppShell::titleHeight() const { return px(controller_.expanded() ? 40 : 46); }

// Taking px(n) as n, an expanded 520 × 540 window gives a body at (8, 46) measuring 504 × 488: 8
// on each side, 6 under the 40-high bar and 6 at the bottom.
QRect AppShell::bodyRect() const {
  // The canvas stretches with the window on each axis: the body takes all of it.
  return QRect(px(8), titleHeight() + px(6), width() - px(16), height() - titleHeight() - px(12));
}

QRect AppShell::fieldRect() const {
  const QRect body = bodyRect();
  return QRect(body.left(), body.top(), body.width(), px(kFieldHeight));
}

QRect AppShell::footerRect() const {
  const QRect body = bodyRect();
  // bottom() + 1 is the body's lower edge, so the footer ends on the body's last row. In the
  // example above the footer spans y 512 to 533.
  return QRect(body.left(), body.bottom() + 1 - px(kFooterHeight), body.width(), px(kFooterHeight));
}

// The height between the field and the footer, less a px(6) gap kept for the terminal, is split in
// half, or 7/13 for the play pane when the extra row is owned. In the example top = 81, bottom =
// 508 and area = 421, which gives 210 or 226 rows.
QRect AppShell::playRect() const {
  const int top = fieldRect().bottom() + 1 + px(5);
  const int bottom = footerRect().top() - px(4);
  const int area = bottom - top - px(6);
  const bool extra = extraRowOwned(controller_.state());
  const int play = extra ? area * 7 / 13 : area / 2;
  return QRect(bodyRect().left(), top, bodyRect().width(), play);
}

QRect AppShell::terminalRect() const {
  const QRect play = playRect();
  // The terminal takes the rest of the height down to the footer margin, so any odd row left by
  // the split goes to it. In the example it covers y 297 to 507, which is 211 rows.
  const int top = play.bottom() + 1 + px(6);
  return QRect(play.left(), top, play.width(), footerRect().top() - px(4) - top);
}

// The inner area is split into five equal slots in floating point, and each tab is its slot less 2
// on each side. In the example the inner area is 492 wide from x 14 and each slot is 98.4, so tab
// 1 runs from 114 to 208, 94 wide.
QRect AppShell::tabRect(int index) const {
  const QRect inner = playRect().adjusted(px(6), px(6), -px(6), -px(6));
  const double slot = inner.width() / 5.0;
  const int left = inner.left() + static_cast<int>(slot * index) + px(2);
  const int right = inner.left() + static_cast<int>(slot * (index + 1)) - px(2);
  return QRect(left, inner.top(), right - left, px(24));
}

QRect AppShell::playBodyRect() const {
  const QRect inner = playRect().adjusted(px(6), px(6), -px(6), -px(6));
  // The px(30) offset clears the 24-high tab row plus a gap, so the children never cover the
  // painted tabs.
  return inner.adjusted(0, px(30), 0, 0);
}

QRect AppShell::dotRect(int index) const {
  const int size = px(10);
  // Taking px(n) as n, the dots start at x 8, 24 and 40, each centred vertically in the bar.
  const int x = px(8) + index * (size + px(6));
  return QRect(x, (titleHeight() - size) / 2, size, size);
}

QRect AppShell::expandButtonRect() const {
  const int size = px(26);
  return QRect(width() - px(6) - size, (titleHeight() - size) / 2, size, size);
}

void AppShell::layoutChildren() {
  // While collapsed the children are hidden, so their geometry is left as it was.
  if (!controller_.expanded()) return;
  const QRect field = fieldRect();
  // Matches the prompt that paintField draws: the three words measured together, plus a gap after
  // each. With the left padding, the input starts just after the painted prompt, so change both
  // functions together.
  const int promptWidth = textAdvance(monoFont(13), "pm~/jobs$") + px(8) * 3;
  field_->setGeometry(field.adjusted(px(10) + promptWidth, px(1), -px(8), -px(1)));
  // Inset by one so the box's painted outline stays visible around the log.
  terminal_->setGeometry(terminalRect().adjusted(1, 1, -1, -1));
  garden_->setGeometry(playBodyRect());
  // The garden and the panels share one rectangle, and refresh shows only one of them.
  for (const auto& [view, panel] : panels_) panel->setGeometry(playBodyRect());
}

void AppShell::resizeEvent(QResizeEvent*) {
  // Qt repaints after a resize, and the new size changes the frame key, so the cached picture is
  // rebuilt at that paint.
  layoutChildren();
  if (controller_.expanded()) terminal_->sync();
}

// Lists every input that paintFrame's output depends on, including the language of its texts and
// the extra row that moves playRect. Anything new that paintFrame reads must be added here, or the
// cached picture goes stale.
AppShell::FrameKey AppShell::frameKey() const {
  return {.size = size(),
          .pixelRatio = devicePixelRatioF(),
          .zoom = zoom_,
          .expanded = controller_.expanded(),
          .view = controller_.ui().view,
          .lang = L10n::current(),
          .extraRow = extraRowOwned(controller_.state())};
}

void AppShell::ensureFrame() {
  const FrameKey key = frameKey();
  // The null check makes the first paint build the picture even when the key still equals
  // frameKey_'s initial value.
  if (key == frameKey_ && !frame_.isNull()) return;
  frameKey_ = key;
  // Sized in device pixels: 520 × 540 at a ratio of 2 gives 1040 × 1080, and the ratio set below
  // maps logical coordinates onto it.
  frame_ = QPixmap(key.size * key.pixelRatio);
  frame_.setDevicePixelRatio(key.pixelRatio);
  frame_.fill(Qt::transparent);
  QPainter p(&frame_);
  paintFrame(p);
}

void AppShell::paintEvent(QPaintEvent* event) {
  ensureFrame();
  QPainter p(this);
  // Rectangle by rectangle from the frame's picture: blending the whole picture through a clip
  // region costs the full picture (and wakes Qt's drawing threads) for a caret-sized repaint.
  const qreal ratio = frame_.devicePixelRatio();
  // Each source rectangle is the target scaled by the ratio, so at ratio 2 a 10 × 10 update copies
  // 20 × 20 device pixels.
  for (const QRect& r : event->region()) {
    p.drawPixmap(r, frame_, QRectF(r.topLeft() * ratio, r.size() * ratio).toRect());
  }
  const QRect chips = chipsArea();
  // The chips are not in the cached picture. They are drawn live on top, clipped to where the
  // update overlaps the strip.
  if (event->region().intersects(chips)) {
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(chips & event->rect());
    paintChips(p);
  }
}

void AppShell::paintFrame(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRect canvas = rect();
  QPainterPath clip;
  // Everything painted below is clipped to the rounded outline, which leaves the corners
  // transparent.
  clip.addRoundedRect(QRectF(canvas), px(8), px(8));
  p.setClipPath(clip);
  p.fillRect(canvas, QColor::fromRgba(palette::background));
  paintTitleBar(p);
  if (controller_.expanded()) {
    paintField(p);
    paintPlayPane(p);
    paintTerminalBox(p);
    paintFooter(p);
  }
  // Clipping is turned off for the outline so that the stroke along the rounded edge is drawn
  // whole.
  p.setClipping(false);
  p.setPen(QPen(QColor::fromRgba(palette::border), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(canvas).adjusted(0.5, 0.5, -0.5, -0.5), px(8), px(8));
}

// Runs from 8 after the title prompt to 8 before the expand button, using the same textLeft and
// font as paintTitleBar; taking px(n) as n, textLeft is 49 + 1 + 10 = 60. On a narrow window the
// width can be zero or negative, and paintChips then draws nothing.
QRect AppShell::chipsArea() const {
  const int h = titleHeight();
  const int textLeft = dotRect(2).right() + 1 + px(10);
  const int promptWidth = textAdvance(monoFont(11), kTitlePrompt);
  const int left = textLeft + promptWidth + px(8);
  return QRect(left, 0, expandButtonRect().left() - px(8) - left, h);
}

void AppShell::paintTitleBar(QPainter& p) {
  const int h = titleHeight();
  if (controller_.expanded()) {
    // The one-pixel rule under the bar is drawn only when the body below it is shown.
    p.fillRect(QRect(0, h - 1, width(), 1), QColor::fromRgba(palette::rule));
  }
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(QColor::fromRgba(kDotColors[i]));
    p.drawEllipse(dotRect(i));
  }
  p.setFont(monoFont(11));
  p.setPen(QColor::fromRgba(palette::dim));
  const int textLeft = dotRect(2).right() + 1 + px(10);
  const QString prompt = kTitlePrompt;
  const int promptWidth = textAdvance(p.font(), prompt);
  p.drawText(QRect(textLeft, 0, promptWidth, h), Qt::AlignVCenter, prompt);
  const QRect button = expandButtonRect();
  roundedBox(p, button, 4, withOpacity(palette::body, 0.1), QColor(0, 0, 0, 0));
  paintToggleGlyph(p, button);
}

// Expanded, the button folds the window up into its title bar: a chevron pointing up. Collapsed,
// it unfolds the body again: a chevron pointing down.
void AppShell::paintToggleGlyph(QPainter& p, const QRect& button) {
  QPen pen(QColor::fromRgba(palette::body), Metrics::current().pxf(1.5));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QPointF c = QRectF(button).center();
  const double half = Metrics::current().pxf(4.5);
  // The chevron spans 2 × 4.5 wide and 2 × 2.5 high before pxf(); flipping the sign of rise swaps
  // which way it points.
  const double rise = Metrics::current().pxf(2.5) * (controller_.expanded() ? -1 : 1);
  const QPointF chevron[] = {
      {c.x() - half, c.y() - rise}, {c.x(), c.y() + rise}, {c.x() + half, c.y() - rise}};
  p.drawPolyline(chevron, 3);
}

// Spans are laid left to right from the strip's left edge. The first span that does not fit is
// elided to the room left, drawn as a lone ellipsis if eliding leaves nothing, and ends the loop.
// Example: with 40 left and a span 60 wide, the span is cut to at most 40 and no later span is
// drawn.
void AppShell::paintChips(QPainter& p) {
  const QRect area = chipsArea();
  if (area.width() <= 0) return;
  const std::vector<StyledSpan>& spans = chips_;
  const QString ellipsis = QStringLiteral("…");
  int x = area.left();
  for (const StyledSpan& span : spans) {
    p.setFont(monoFont(10, span.weight));
    QString text = qs(span.text);
    const int room = area.right() - x;
    bool cut = false;
    if (textAdvance(p.font(), text) > room) {
      text = elideText(p.font(), text, room);
      if (text.isEmpty()) text = ellipsis;
      cut = true;
    }
    const int width = textAdvance(p.font(), text);
    p.setPen(QColor::fromRgba(span.color));
    // The box is limited to the room left, while x still advances by the full text width.
    drawTextStamp(p, QRect(x, area.top(), std::min(width, room) + 1, area.height()),
                  Qt::AlignVCenter, text);
    x += width;
    if (cut) break;
  }
}

void AppShell::paintField(QPainter& p) {
  const QRect box = fieldRect();
  roundedBox(p, box, 5, withOpacity(palette::well, 0.7), QColor::fromRgba(palette::rule));
  p.setFont(monoFont(13));
  // Starts 10 in and steps by each word's width plus 8, the same sums layoutChildren uses to place
  // the input after the prompt.
  int x = box.left() + px(10);
  for (const auto& [word, rgb] :
       {std::pair{"pm", palette::primary}, std::pair{"~/jobs", palette::secondary},
        std::pair{"$", palette::warning}}) {
    p.setPen(QColor::fromRgba(rgb));
    const int w = textAdvance(p.font(), word);
    p.drawText(QRect(x, box.top(), w, box.height()), Qt::AlignVCenter, word);
    x += w + px(8);
  }
}

void AppShell::paintPlayPane(QPainter& p) {
  roundedBox(p, playRect(), 6, QColor::fromRgba(palette::pane), QColor::fromRgba(palette::rule));
  const View view = controller_.ui().view;
  p.setFont(monoFont(10));
  for (int i = 0; i < 5; ++i) {
    const QRect tab = tabRect(i);
    const bool selected = view == kViews[i];
    roundedBox(p, tab, 4, selected ? withOpacity(palette::primary, 0.07) : QColor(0, 0, 0, 0),
               selected ? withOpacity(palette::primary, 0.35) : QColor::fromRgba(palette::rule));
    p.setPen(QColor::fromRgba(selected ? palette::bright : palette::dim));
    // The label is the message keyed by "tab_" followed by the view's id.
    p.drawText(tab, Qt::AlignCenter, msgText(("tab_" + std::string(viewId(kViews[i]))).c_str()));
  }
}

void AppShell::paintTerminalBox(QPainter& p) {
  const QRect box = terminalRect();
  roundedBox(p, box, 6, QColor::fromRgba(palette::pane), QColor::fromRgba(palette::rule));
  QFont header = monoFont(9);
  header.setLetterSpacing(QFont::AbsoluteSpacing, Metrics::current().pxf(0.4));
  p.setFont(header);
  p.setPen(QColor::fromRgba(palette::header));
  // The header band is one line of the size-9 font at 1.2 spacing plus 8, and the rule is drawn at
  // that height. "STDOUT" is fixed text, not a looked-up message.
  const int headerHeight = px(9 * 1.2) + px(8);
  p.drawText(box.adjusted(px(10), px(3), 0, 0).topLeft() + QPoint(0, px(9 * 1.2)), "STDOUT");
  p.fillRect(QRect(box.left() + 1, box.top() + headerHeight, box.width() - 2, 1),
             QColor::fromRgba(palette::rule));
}

// Three pieces are laid left to right: the text before, a boxed chip inset 4 at top and bottom,
// and the text after, which takes whatever width remains.
void AppShell::paintFooter(QPainter& p) {
  const QRect box = footerRect();
  roundedBox(p, box, 4, withOpacity(palette::well, 0.65), QColor(0, 0, 0, 0));
  p.setFont(monoFont(10));
  const QFontMetrics m = p.fontMetrics();
  int x = box.left() + px(8);
  const QString before = msgText("ui_footer_before_desktop");
  const QString chip = msgText("ui_footer_confirm");
  const QString after = msgText("ui_footer_after_desktop");
  p.setPen(QColor::fromRgba(palette::faint));
  p.drawText(QRect(x, box.top(), m.horizontalAdvance(before), box.height()), Qt::AlignVCenter,
             before);
  x += m.horizontalAdvance(before);
  const QRect chipRect(x, box.top() + px(4), m.horizontalAdvance(chip) + px(8),
                       box.height() - px(8));
  roundedBox(p, chipRect, 3, QColor::fromRgba(palette::chip), QColor(0, 0, 0, 0));
  p.setPen(QColor::fromRgba(palette::bright));
  p.drawText(chipRect, Qt::AlignCenter, chip);
  x = chipRect.right() + 1;
  p.setPen(QColor::fromRgba(palette::faint));
  p.drawText(QRect(x, box.top(), box.right() - x, box.height()), Qt::AlignVCenter, after);
}

// Any press, with any button, first moves focus to the prompt. Only left presses are then matched,
// in order: dots 0 and 1 quit, dot 2 and the button toggle, the rest of the bar arms a drag, and
// the tabs switch views.
void AppShell::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  field_->setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  if (dotRect(0).contains(pos) || dotRect(1).contains(pos)) {
    controller_.shell().quit();
    return;
  }
  if (dotRect(2).contains(pos) || expandButtonRect().contains(pos)) {
    controller_.toggleExpanded();
    return;
  }
  // The press only arms the drag; mouseMoveEvent starts it on the first motion with the button
  // held.
  if (pos.y() < titleHeight()) {
    pressOnBar_ = true;
    dragStarted_ = false;
    return;
  }
  // The tabs are painted only when expanded, so clicks where they would be are ignored while
  // collapsed.
  if (!controller_.expanded()) return;
  for (int i = 0; i < 5; ++i) {
    if (tabRect(i).contains(pos)) {
      controller_.setView(kViews[i]);
      return;
    }
  }
}

void AppShell::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // No button is needed here: the constructor enables mouse tracking, so moves arrive to update
  // the cursor.
  const bool hand = dotRect(0).contains(pos) || dotRect(1).contains(pos) ||
                    dotRect(2).contains(pos) || expandButtonRect().contains(pos);
  setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
  if (pressOnBar_ && !dragStarted_ && (event->buttons() & Qt::LeftButton)) {
    // Move on the first motion, not on the press; then end the press ourselves, or X11
    // leaves the window stuck to the pointer.
    dragStarted_ = true;
    pressOnBar_ = false;
    controller_.shell().startDrag();
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(),
                        Qt::LeftButton, Qt::NoButton, event->modifiers());
    QCoreApplication::sendEvent(this, &release);
  }
}

// Clears an armed press that never moved, so later motion without a new press on the bar starts no
// drag.
void AppShell::mouseReleaseEvent(QMouseEvent*) { pressOnBar_ = false; }

bool AppShell::event(QEvent* event) {
  // Only the expand button has a tooltip, and anywhere else a showing tip is hidden. The tip lasts
  // up to 6000 ms while the pointer stays in the button's rectangle. Returning true keeps QWidget
  // from handling the event.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (expandButtonRect().contains(help->pos())) {
      QToolTip::showText(help->globalPos(), msgText("ui_title_expand"), this, expandButtonRect(),
                         6000);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace velmora::ui
