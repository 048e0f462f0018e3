/*
 * Turns window requests into method calls on a WindowChannel, computing the overlay's pixel size
 * from a zoom percent and dropping any exception the channel throws.
 */
#include "platform/desktop_shell.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// At 150 percent expanded: 520 × 1.5 = 780 wide, 540 × 1.5 = 810 high. At 50 percent collapsed the
// height 23 is raised to 46, while the width is never clamped.
OverlaySize overlaySizeFor(bool expanded, int percent) {
  const double f = percent / 100.0;
  const auto width = static_cast<std::int64_t>(std::llround(520 * f));
  const auto height = static_cast<std::int64_t>(std::llround((expanded ? 540 : 46) * f));
  return {width, std::clamp<std::int64_t>(height, 46, 4000)};
}

void DesktopShell::invoke(const std::string& method,
                          const std::optional<WindowChannel::Arguments>& args) {
  if (!channel_) return;
  try {
    channel_->invokeMethod(method, args);
  } catch (...) {
    // The window keeps its size and position; nothing to report.
  }
}

void DesktopShell::startDrag() { invoke("startDrag", std::nullopt); }

void DesktopShell::quit() { invoke("quit", std::nullopt); }

void DesktopShell::setOverlaySize(bool expanded, int percent) {
  const OverlaySize size = overlaySizeFor(expanded, percent);
  invoke("setSize", WindowChannel::Arguments{{"width", size.width}, {"height", size.height}});
}

void DesktopShell::setAlwaysOnTop() {
  invoke("setAlwaysOnTop", WindowChannel::Arguments{{"value", false}});
}

}  // namespace velmora
