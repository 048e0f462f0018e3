#include "ui/terminal/text_wrap.h"

#include <QTextBoundaryFinder>

namespace velmora::ui {
namespace {

// Cuts a word wider than a row into pieces that fit, at character boundaries. Every piece but
// the last goes to `rows`; the last is returned to start the next row.
QString cutWord(const QString& word, const QFontMetrics& metrics, int width, QStringList& rows) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
  QString piece;
  int start = 0;
  for (int end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
    const QString cluster = word.mid(start, end - start);
    start = end;
    if (!piece.isEmpty() && metrics.horizontalAdvance(piece + cluster) > width) {
      rows << piece;
      piece.clear();
    }
    piece += cluster;
  }
  return piece;
}

// One paragraph (no line breaks) into rows, appended to `rows`.
void wrapParagraph(const QString& text, const QFontMetrics& metrics, int width, QStringList& rows) {
  // Most lines fit: one measurement instead of one per word (measuring a colour emoji is dear).
  if (metrics.horizontalAdvance(text) <= width) {
    rows << text;
    return;
  }
  QString row;
  int i = 0;
  const int size = static_cast<int>(text.size());
  while (i < size) {
    const int spaceStart = i;
    while (i < size && text[i] == u' ') ++i;
    const QString spaces = text.mid(spaceStart, i - spaceStart);
    const int wordStart = i;
    while (i < size && text[i] != u' ') ++i;
    const QString word = text.mid(wordStart, i - wordStart);
    if (word.isEmpty() && metrics.horizontalAdvance(row + spaces) > width) break;
    if (metrics.horizontalAdvance(row + spaces + word) <= width) {
      row += spaces + word;
      continue;
    }
    if (!row.trimmed().isEmpty()) {
      rows << row;
      row.clear();
    } else {
      row += spaces;  // leading indent of the text stays on the first row
    }
    if (metrics.horizontalAdvance(row + word) <= width) {
      row += word;
    } else {
      row = cutWord(row + word, metrics, width, rows);
    }
  }
  rows << row;
}

}  // namespace

QStringList wrapAtSpaces(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList rows;
  for (const QString& paragraph : text.split(u'\n')) wrapParagraph(paragraph, metrics, width, rows);
  return rows;
}

}  // namespace velmora::ui
