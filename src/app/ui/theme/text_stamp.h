// Text drawn from cached pictures, and measured once. Drawing a colour emoji makes the font engine
// decode the glyph's PNG every time, and shaping a line costs more than copying its pixels: a text
// that is painted again unchanged (a cell's sign, a row's title, a log line) is rendered once into
// a picture and copied from then on; its width is likewise measured once. What is kept is bounded
// in memory.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>

namespace velmora::ui {

// Draws `text` in `box` with `flags` (as QPainter::drawText) in the painter's font and pen,
// from a cached picture when the same text was drawn before at the same size, font, colour
// and pixel ratio. Text that spills out of `box` (Qt::TextDontClip) is kept whole.
void drawTextStamp(QPainter& p, const QRect& box, int flags, const QString& text);

// As drawTextStamp for one line whose digits change while its symbols stay (a countdown with
// marks after it, "37s🤝"): its runs of ASCII and of other characters are drawn one after
// another, each from its own picture, so a new countdown never renders the emoji again.
// `flags` take one horizontal alignment (left, centre or right) and any vertical one.
void drawTextRuns(QPainter& p, const QRect& box, int flags, const QString& text);

// The width drawTextRuns gives `text`: the sum of its runs' advances, each measured once.
int textRunsAdvance(const QFont& font, const QString& text);

// QFontMetrics::horizontalAdvance of `text` in `font`, measured once per font and text.
int textAdvance(const QFont& font, const QString& text);
// QFontMetrics::elidedText of `text` cut on the right to `width` pixels, made once per font,
// text and width.
QString elideText(const QFont& font, const QString& text, int width);

// The height of `text` wrapped at word boundaries (Qt::TextWordWrap) within `width` pixels,
// measured once per font, text and width.
int wrappedHeight(const QFont& font, const QString& text, int width);
// `text` cut on the right to `width` pixels while its ending `keep` stays whole: "long nam… ×2".
// `keep` alone, when even that does not fit; `text` itself when it fits.
QString elideKeepingEnd(const QFont& font, const QString& text, const QString& keep, int width);

}  // namespace velmora::ui
