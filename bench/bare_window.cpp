// The yardstick of the idle figures: a bare Qt Widgets window with a line edit and a list of
// 200 lines. It takes the keyboard as it opens, so its caret blinks in the line edit, unless
// started with --background (then it opens behind the window that has the keyboard). With
// --tick it also runs an empty one-second timer, the least a window with a clock can cost.
// Its idle CPU is what any window of this toolkit costs.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList options = QApplication::arguments();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* field = new QLineEdit(&window);
  layout->addWidget(field);
  auto* list = new QListWidget(&window);
  for (int i = 0; i < 200; ++i) list->addItem(QStringLiteral("line %1").arg(i));
  list->scrollToBottom();
  layout->addWidget(list);
  window.resize(520, 540);
  window.show();
  if (!options.contains("--background")) window.activateWindow();  // as the game's window does
  field->setFocus();  // with the keyboard, a blinking caret, as in the game's prompt
  QTimer tick;
  if (options.contains("--tick")) {
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(1000);
  }
  return QApplication::exec();
}
