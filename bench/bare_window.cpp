// The yardstick of the idle figures: a bare Qt Widgets window with a line edit and a list of
// 200 lines, its caret blinking in the line edit. Its idle CPU is what any window of this
// toolkit costs.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
  field->setFocus();  // a blinking caret, as in the game's prompt
  return QApplication::exec();
}
