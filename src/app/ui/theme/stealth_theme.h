// The window's look: the dark terminal palette, the fonts and the zoom metrics. Everything
// that paints or lays out converts logical units to pixels through Metrics::px.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "util/log_style.h"
#include "views/palette.h"

class QApplication;

namespace velmora::ui {

using velmora::LogStyle;

namespace palette = velmora::palette;

// The colour of a log style; any style not listed is drawn dim.
QColor logColor(LogStyle style);

// Logical units to pixels at the current zoom (100, 125, 150 or 175 %).
class Metrics {
 public:
  static Metrics& current();

  double zoom() const { return zoom_; }
  void setZoomPercent(int percent) { zoom_ = percent / 100.0; }
  void setZoom(double zoom) { zoom_ = zoom; }
  // v × zoom, rounded; a non-zero value never below 1 px.
  int px(double v) const {
    if (v == 0) return 0;
    const int p = static_cast<int>(std::lround(v * zoom_));
    return p == 0 ? (v > 0 ? 1 : -1) : p;
  }
  double pxf(double v) const { return v * zoom_; }

 private:
  double zoom_ = 1.0;
};

inline int px(double v) { return Metrics::current().px(v); }

// "JetBrains Mono" with the colour emoji font as fallback, at a logical size and weight.
QFont monoFont(double size, int weight = 400);

// Applies the palette, the tooltip look (350 ms wake-up) and the default font.
void applyStealthTheme(QApplication& app);
// How long the prompt's caret takes to blink on and off: the platform's setting (the theme turns
// Qt's own blink off).
int caretFlashTime();

inline QColor withOpacity(QRgb rgb, double opacity) {
  QColor c = QColor::fromRgba(rgb);
  c.setAlphaF(static_cast<float>(opacity));
  return c;
}

// An 0xAARRGGBB colour with its alpha scaled by `opacity` (the models' colours keep their own
// alpha, and a drawn opacity multiplies it).
inline QColor rgba(std::uint32_t argb, double opacity = 1.0) {
  QColor c = QColor::fromRgba(argb);
  c.setAlphaF(static_cast<float>(c.alphaF() * opacity));
  return c;
}

// A model's text as the window draws and measures it. The emoji presentation selector U+FE0F
// is dropped: Qt takes it from another font as a glyph of its own, drawn and measured apart from
// its emoji; without it the emoji comes whole from the colour font (the monospace font holds none
// of the game's emoji), one colour glyph with one advance.
inline QString qs(std::string_view text) {
  QString s = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
  s.remove(QChar(0xFE0F));
  return s;
}

}  // namespace velmora::ui
