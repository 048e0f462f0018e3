/*
 * Geometry helpers for fitting the window to a screen: fitFactor takes the least of 1 and the two
 * side ratios, and placedInside clamps a corner so that the window stays within an area.
 */
#include "ui/shell/window_place.h"

#include <algorithm>

namespace velmora::ui {

double fitFactor(QSizeF canvas, QSize available) {
  if (available.isEmpty() || canvas.isEmpty()) return 1.0;
  return std::min({1.0, available.width() / canvas.width(), available.height() / canvas.height()});
}

QRect placedInside(QRect window, QRect area) {
  if (area.isEmpty()) return window;
  const int x =
      std::clamp(window.x(), area.left(), std::max(area.left(), area.right() + 1 - window.width()));
  const int y =
      std::clamp(window.y(), area.top(), std::max(area.top(), area.bottom() + 1 - window.height()));
  window.moveTo(x, y);
  return window;
}

}  // namespace velmora::ui
