#include "ui/theme/stealth_theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleHints>
#include <QToolTip>

namespace velmora::ui {
namespace {

// Tooltips wake up after the pointer has rested 350 ms. Text fields get no caret from the
// style: the prompt paints its own, in the prompt's green.
class StealthStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == QStyle::PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == QStyle::SH_ToolTip_WakeUpDelay) return 350;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
};

QStringList fontFamilies() {
  QStringList families;
  const QStringList installed = QFontDatabase::families();
  families << (installed.contains("JetBrains Mono")
                   ? "JetBrains Mono"
                   : QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  families << "Noto Color Emoji";
  return families;
}

}  // namespace

Metrics& Metrics::current() {
  static Metrics metrics;
  return metrics;
}

QColor logColor(LogStyle style) {
  switch (style) {
    case LogStyle::success:
      return QColor::fromRgba(palette::primary);
    case LogStyle::error:
      return QColor::fromRgba(palette::error);
    case LogStyle::warning:
      return QColor::fromRgba(palette::warning);
    case LogStyle::system:
      return QColor::fromRgba(palette::secondary);
    case LogStyle::cmd:
      return QColor::fromRgba(palette::bright);
    case LogStyle::dim:
      break;
  }
  return QColor::fromRgba(palette::dim);
}

QFont monoFont(double size, int weight) {
  // Made once per pixel size and weight: setting the families costs more than the drawing that
  // asks for the font each second. The copies share one font.
  static const QStringList families = fontFamilies();
  static QHash<QPair<int, int>, QFont> made;
  const int pixels = std::max(1, px(size));
  auto it = made.constFind({pixels, weight});
  if (it != made.constEnd()) return *it;
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setStyleHint(QFont::Monospace);
  return *made.insert({pixels, weight}, font);
}

namespace {
int platformCaretFlashMs = -1;  // the platform's flash time, read before the theme takes it over
}  // namespace

int caretFlashTime() {
  return platformCaretFlashMs >= 0 ? platformCaretFlashMs
                                   : QGuiApplication::styleHints()->cursorFlashTime();
}

void applyStealthTheme(QApplication& app) {
  app.setStyle(new StealthStyle());
  // The prompt draws and blinks its own caret; Qt's blink of its hidden one would repaint the
  // field twice a second for nothing.
  if (platformCaretFlashMs < 0)
    platformCaretFlashMs = QGuiApplication::styleHints()->cursorFlashTime();
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor::fromRgba(palette::background));
  palette.setColor(QPalette::Base, QColor::fromRgba(palette::background));
  palette.setColor(QPalette::Text, QColor::fromRgba(palette::bright));
  palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(palette::faint));
  palette.setColor(QPalette::WindowText, QColor::fromRgba(palette::body));
  palette.setColor(QPalette::Highlight, withOpacity(palette::primary, 0.35));
  palette.setColor(QPalette::HighlightedText, QColor::fromRgba(palette::bright));
  palette.setColor(QPalette::ToolTipBase, QColor::fromRgba(palette::tip));
  palette.setColor(QPalette::ToolTipText, QColor::fromRgba(palette::bright));
  app.setPalette(palette);
  app.setFont(monoFont(13));
  app.setStyleSheet(QString("QToolTip { color: #C9D1D9; background-color: #0C0F14; "
                            "border: 1px solid rgba(139,148,158,64); border-radius: 5px; "
                            "padding: %1px %2px; font-size: %3px; }")
                        .arg(px(6))
                        .arg(px(8))
                        .arg(px(10)));
}

}  // namespace velmora::ui
