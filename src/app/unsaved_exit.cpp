/*
 * Settles pending saves at exit. finishSaving is awaited first, and only its failure leads any
 * further. With ask set, a modal warning box repeats until a retry succeeds or the player picks
 * the quit-unsaved button. Without ask, saveAgain runs once and its answer is returned unchanged.
 */
#include "unsaved_exit.h"

#include <QMessageBox>
#include <QPushButton>

#include "l10n/messages.h"

namespace velmora::ui {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Asks once; true when the player chose to try again.
bool askToTryAgain(const GameController& controller, const std::string& error, QWidget* parent) {
  QMessageBox box(
      QMessageBox::Warning, QStringLiteral("Velmora"),
      text(msg("exit_unsaved", {{"path", controller.store().location()}, {"error", error}})),
      QMessageBox::NoButton, parent);
  QPushButton* again = box.addButton(text(msg("exit_try_again")), QMessageBox::AcceptRole);
  box.addButton(text(msg("exit_quit_unsaved")), QMessageBox::DestructiveRole);
  box.setDefaultButton(again);
  box.exec();
  // Any outcome other than the try-again button, including a box closed with no button clicked,
  // ends the asking.
  return box.clickedButton() == again;
}

}  // namespace

std::optional<std::string> settleSavesBeforeExit(GameController& controller, bool ask,
                                                 QWidget* parent) {
  std::optional<std::string> failed = controller.finishSaving();
  if (!failed) return std::nullopt;
  if (!ask) return controller.saveAgain();
  while (failed && askToTryAgain(controller, *failed, parent)) failed = controller.saveAgain();
  return failed;
}

}  // namespace velmora::ui
