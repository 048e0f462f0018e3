// Breaking a log line into rows of a given pixel width, the way a terminal reader expects:
// rows end at spaces, and a word is cut only when it alone is wider than a row.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace velmora::ui {

// The rows of `text` at `width` pixels. Breaks fall on runs of spaces, which are dropped at the
// break; leading spaces of the text stay. A word wider than a row is cut between characters
// (never inside an emoji or a combined character). A line break in the text starts a new row.
// Always at least one row; an empty text is one empty row. A row holds at least one character,
// however narrow `width` is.
QStringList wrapAtSpaces(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace velmora::ui
