// The prompt's text field: Enter runs the line, Tab completes, Up and Down walk the history.
// Only the first key-down counts; auto-repeat of these keys does nothing.
#pragma once

#include <QLineEdit>

namespace velmora {
class GameController;
}

namespace velmora::ui {

class CommandField final : public QLineEdit {
  Q_OBJECT

 public:
  CommandField(GameController& controller, QWidget* parent = nullptr);

 protected:
  // Tab is taken here, before Qt would move the focus with it.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void submit();
  void replaceText(const std::optional<std::string>& text);

  GameController& controller_;
};

}  // namespace velmora::ui
