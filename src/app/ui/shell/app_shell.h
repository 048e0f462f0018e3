// The window: a borderless frame painted on a 520 × 540 logical canvas (46 high collapsed)
// scaled by the zoom. It holds the title bar (dots, prompt text, status chips, expand button),
// and when expanded the prompt, the play pane with its five tabs, the log and the footer.
// It keeps no game state: everything is read from the controller at each notification.
// What does not change from second to second (the frame, the title text, the boxes, the tabs,
// the footer) is painted once into a cached picture; a notification repaints only the parts
// whose content changed (the chips, or the whole frame when its look changed).
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "commands/ui_state.h"
#include "game/chips.h"
#include "l10n/app_lang.h"

namespace velmora {
class GameController;
}

namespace velmora::ui {

class CommandField;
class GardenWidget;
class PanelWidget;
class TerminalPane;

class AppShell final : public QWidget {
  Q_OBJECT

 public:
  explicit AppShell(GameController& controller);

  // Re-reads the controller: zoom, expanded state, view; lays out and repaints.
  void refresh();
  // Resizes the window to `size` (logical pixels at the chosen zoom) scaled as the canvas is to
  // fit the screen's free area, and moves it inside that area.
  void resizeWithin(QSize size);
  // The factor (at most 1) the chosen zoom is scaled by so that the canvas fits the screen.
  double screenFit() const;

  CommandField& commandField() { return *field_; }
  TerminalPane& terminalPane() { return *terminal_; }
  GardenWidget& gardenWidget() { return *garden_; }
  // The side panel shown for `view`; nullptr for the garden.
  PanelWidget* panelWidget(View view) const;

  // Geometry of the clickable parts, in widget pixels (for tests and the pointer).
  QRect dotRect(int index) const;
  QRect expandButtonRect() const;
  QRect tabRect(int index) const;
  QRect playBodyRect() const;
  QRect terminalRect() const;
  QRect chipsRect() const { return chipsArea(); }

  GameController& controller() const { return controller_; }
  // The status chips as painted.
  const std::vector<StyledSpan>& chips() const { return chips_; }
  // The garden or the panel of the view shown.
  QWidget* playWidget() const;
  // Moves the keyboard focus between the prompt and the play pane (F6): from the prompt into the
  // pane shown, from anywhere else back to the prompt.
  void cycleFocus();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Everything the cached frame picture depends on.
  struct FrameKey {
    QSize size;
    qreal pixelRatio = 0;
    double zoom = 0;
    bool expanded = false;
    View view = View::garden;
    AppLang lang = AppLang::en;
    bool extraRow = false;
    bool operator==(const FrameKey&) const = default;
  };
  FrameKey frameKey() const;
  // Paints everything but the chips into frame_ when its key changed.
  void ensureFrame();
  void paintFrame(QPainter& p);
  QRect chipsArea() const;
  void layoutChildren();
  void applyZoom();
  int titleHeight() const;
  QRect bodyRect() const;
  QRect fieldRect() const;
  QRect playRect() const;
  QRect footerRect() const;
  void paintTitleBar(QPainter& p);
  void paintToggleGlyph(QPainter& p, const QRect& button);
  void paintChips(QPainter& p);
  void paintField(QPainter& p);
  void paintPlayPane(QPainter& p);
  void paintTerminalBox(QPainter& p);
  void paintFooter(QPainter& p);

  GameController& controller_;
  CommandField* field_;
  TerminalPane* terminal_;
  GardenWidget* garden_;
  std::vector<std::pair<View, PanelWidget*>> panels_;
  QPixmap frame_;
  FrameKey frameKey_;
  std::vector<StyledSpan> chips_;  // the chips as painted
  double zoom_ = 0;                // the zoom painted at: the chosen one times screenFit()
  bool wasExpanded_ = true;
  bool pressOnBar_ = false;
  bool dragStarted_ = false;
};

}  // namespace velmora::ui
