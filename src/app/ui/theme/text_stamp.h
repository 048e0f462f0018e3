// Text drawn from cached pictures. Drawing a colour emoji makes the font engine decode the
// glyph's PNG every time, and shaping a line costs more than copying its pixels: a text that is
// painted again unchanged (a cell's sign, a row's title, a log line) is rendered once into a
// picture and copied from then on. The pictures kept are bounded in memory.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>

namespace velmora::ui {

// Draws `text` in `box` with `flags` (as QPainter::drawText) in the painter's font and pen,
// from a cached picture when the same text was drawn before at the same size, font, colour
// and pixel ratio. Text that spills out of `box` (Qt::TextDontClip) is kept whole.
void drawTextStamp(QPainter& p, const QRect& box, int flags, const QString& text);

}  // namespace velmora::ui
