#include "tty/tty_app.h"

#include <algorithm>

#include "game/field.h"
#include "l10n/messages.h"
#include "state/taps.h"
#include "tty/prompt_keys.h"
#include "util/text.h"
#include "views/side_panel.h"

namespace velmora::tty {
namespace {

constexpr int kWheelLines = 3;

}  // namespace

TtyApp::TtyApp(GameController& controller, bool& shiftHeld, GlyphSet glyphs)
    : controller_(controller), shiftHeld_(shiftHeld), glyphs_(glyphs) {
  controller_.context().windowless = true;
}

Frame TtyApp::render(int cols, int rows) {
  Frame frame{Grid(cols, rows, glyphs_)};
  Grid& grid = frame.grid;
  hits_.clear();
  layout_ = layoutScreen(cols, rows, extraRowOwned(controller_.state()));
  if (layout_.tooSmall) {
    drawTooSmall(grid);
    return frame;
  }
  const std::int64_t now = controller_.context().clock();
  const View view = controller_.ui().view;
  if (view != shownView_) {
    shownView_ = view;
    panelScroll_ = 0;
  }
  drawTitle(grid, layout_.title, controller_.statusChipSpans());
  drawTabs(grid, layout_.tabs, view, hits_);
  if (view == View::garden) {
    const GardenView garden =
        buildGardenView(controller_.state(), controller_.ui().selectedSeed, now);
    railCount_ = drawGarden(grid, layout_.play, garden, railScroll_, hits_);
    railScroll_ = std::clamp(railScroll_, 0, std::max(0, railCount_ - (layout_.play.h - 1)));
  } else if (const std::optional<PanelView> panel =
                 buildPanel(controller_.state(), controller_.ui(), now)) {
    panelLines_ = drawPanel(grid, layout_.play, *panel, panelScroll_, hits_);
    panelScroll_ = std::clamp(panelScroll_, 0, std::max(0, panelLines_ - layout_.play.h));
  }
  const TerminalLog& log = controller_.context().log;
  if (log.revision() != logRevision_ || cols - 2 != logWidth_) {
    logRows_ = wrapLog(log.lines(), cols - 2);
    logRevision_ = log.revision();
    logWidth_ = cols - 2;
  }
  drawLog(grid, layout_.logHeader, layout_.log, logRows_, logTop());
  drawHint(grid, layout_.hint, hoveredTip());
  frame.cursorX =
      drawPrompt(grid, layout_.prompt, editor_.text(), editor_.caret(), msg("tty_hint"));
  frame.cursorY = layout_.prompt.y;
  drawKeys(grid, layout_.keys);
  return frame;
}

std::string TtyApp::hoveredTip() const {
  if (!pointer_) return "";
  // Later boxes lie on top.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (it->box.contains(pointer_->x, pointer_->y)) return it->tip;
  }
  return "";
}

int TtyApp::logTop() const {
  const int bottom = std::max(0, static_cast<int>(logRows_.size()) - layout_.log.h);
  return logPinned_ ? bottom : std::min(logTop_, bottom);
}

void TtyApp::scrollLog(int delta) {
  const int bottom = std::max(0, static_cast<int>(logRows_.size()) - layout_.log.h);
  logTop_ = std::clamp(logTop() + delta, 0, bottom);
  logPinned_ = logTop_ >= bottom;
}

Outcome TtyApp::handle(const InputEvent& event) {
  // The player is back when input comes after a long quiet (or the focus, where the terminal
  // reports it), and the recap covers the time since the previous input or the focus left. A
  // pointer passing over the window is not the player coming back.
  if (event.kind != InputEvent::Kind::mouse || !event.mouse.motion) {
    controller_.setWatched(true);
    controller_.setWatched(false);
  }
  switch (event.kind) {
    case InputEvent::Kind::text:
      editor_.insert(event.ch);
      return Outcome::none;
    case InputEvent::Kind::view:
      controller_.setView(kViews[static_cast<std::size_t>(std::clamp(event.view, 0, 4))]);
      return Outcome::none;
    case InputEvent::Kind::mouse:
      onMouse(event.mouse);
      return Outcome::none;
    case InputEvent::Kind::key:
      if (event.key == Key::interrupt || event.key == Key::quit) return Outcome::quit;
      if (event.key == Key::endOfInput && editor_.text().empty()) return Outcome::quit;
      if (event.key == Key::redraw || event.key == Key::resize) return Outcome::redraw;
      if (event.key == Key::suspend) return Outcome::suspend;
      onKey(event.key);
      return Outcome::none;
  }
  return Outcome::none;
}

void TtyApp::onKey(Key key) {
  if (key == Key::enter) {
    submit();
    return;
  }
  if (editPrompt(key, editor_, controller_)) return;
  switch (key) {
    case Key::pageUp:
      scrollLog(-std::max(1, layout_.log.h - 1));
      return;
    case Key::pageDown:
      scrollLog(std::max(1, layout_.log.h - 1));
      return;
    default:
      // The rest do nothing here: Enter and the edits are above, the keys that end, stop or
      // redraw the game are read by handle(), and focus reports only count as input.
      return;
  }
}

void TtyApp::submit() {
  const std::string line = editor_.utf8();
  if (trimSpace(line).empty()) return;  // the blanks stay at the prompt
  editor_.clear();
  logPinned_ = true;
  controller_.runCommand(line, true);
}

void TtyApp::onMouse(const MouseEvent& mouse) {
  pointer_ = mouse;
  if (layout_.tooSmall || mouse.motion) return;
  if (mouse.wheel != 0) {
    const int delta = mouse.wheel * kWheelLines;
    if (layout_.log.contains(mouse.x, mouse.y)) {
      scrollLog(delta);
    } else if (layout_.play.contains(mouse.x, mouse.y)) {
      if (shownView_ != View::garden) {
        panelScroll_ =
            std::clamp(panelScroll_ + delta, 0, std::max(0, panelLines_ - layout_.play.h));
      } else if (mouse.x < railWidth(layout_.play.w)) {
        railScroll_ = std::clamp(railScroll_ + mouse.wheel, 0,
                                 std::max(0, railCount_ - (layout_.play.h - 1)));
      }
    }
    return;
  }
  if (!mouse.press || (mouse.button != 0 && mouse.button != 2)) return;  // left or right
  // Later boxes lie on top.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (!it->box.contains(mouse.x, mouse.y)) continue;
    const Tap tap = it->tap;  // the hits are rebuilt while the tap runs
    // Terminals keep Shift+click for selecting text: a right click or Ctrl+click stands for it.
    shiftHeld_ = mouse.shift || mouse.ctrl || mouse.button == 2;
    runTap(controller_, tap);
    shiftHeld_ = false;
    return;
  }
}

}  // namespace velmora::tty
