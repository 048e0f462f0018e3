#include "ui/terminal/command_field.h"

#include <QKeyEvent>

#include "l10n/messages.h"
#include "state/game_controller.h"
#include "ui/theme/stealth_theme.h"
#include "util/text.h"

namespace velmora::ui {

CommandField::CommandField(GameController& controller, QWidget* parent)
    : QLineEdit(parent), controller_(controller) {
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  setStyleSheet(
      "QLineEdit { background: transparent; border: none; color: #C9D1D9; "
      "selection-background-color: rgba(126,231,135,90); }");
  connect(this, &QLineEdit::returnPressed, this, &CommandField::submit);
}

bool CommandField::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      if (!key->isAutoRepeat()) replaceText(controller_.autocomplete(text().toStdString()));
      return true;
    }
  }
  return QLineEdit::event(event);
}

void CommandField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    if (!event->isAutoRepeat()) {
      replaceText(event->key() == Qt::Key_Up ? controller_.historyUp() : controller_.historyDown());
    }
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CommandField::replaceText(const std::optional<std::string>& text) {
  if (!text) return;
  setText(QString::fromStdString(*text));
  setCursorPosition(static_cast<int>(this->text().size()));
}

void CommandField::submit() {
  const std::string line = text().toStdString();
  if (trimSpace(line).empty()) return;  // the blanks stay in the field
  clear();
  controller_.runCommand(line, true);
  if (isVisible()) setFocus(Qt::OtherFocusReason);
}

}  // namespace velmora::ui
