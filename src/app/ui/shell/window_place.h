// Keeping the window on the screen: the zoom is scaled down until the canvas fits the screen's
// free area, and the window is placed inside it.
#pragma once

#include <QRect>
#include <QSizeF>

namespace velmora::ui {

// The factor (at most 1) that shrinks a canvas of `canvas` pixels, keeping its aspect, until it
// fits inside `available`; 1 when it fits already or when `available` is empty.
double fitFactor(QSizeF canvas, QSize available);

// `window` moved (never resized) so that it lies inside `area`; where it is larger than `area`,
// its top-left corner stays inside.
QRect placedInside(QRect window, QRect area);

}  // namespace velmora::ui
