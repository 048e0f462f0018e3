/*
 * Maps each editing key onto one LineEditor call. For Tab, Up and Down it asks the controller for
 * a text, which then replaces the whole line.
 */
#include "tty/prompt_keys.h"

namespace velmora::tty {
namespace {

// An empty optional, such as no completion or the end of the history, leaves the typed text and
// the caret untouched.
void replace(LineEditor& editor, const std::optional<std::string>& text) {
  if (text) editor.set(*text);
}

}  // namespace

bool editPrompt(Key key, LineEditor& editor, GameController& controller) {
  switch (key) {
    case Key::tab:
      replace(editor, controller.autocomplete(editor.utf8()));
      return true;
    case Key::up:
      replace(editor, controller.historyUp());
      return true;
    case Key::down:
      replace(editor, controller.historyDown());
      return true;
    case Key::left:
      editor.left();
      return true;
    case Key::right:
      editor.right();
      return true;
    case Key::home:
      editor.home();
      return true;
    case Key::end:
      editor.end();
      return true;
    case Key::backspace:
      editor.backspace();
      return true;
    case Key::del:
    case Key::endOfInput:
      editor.deleteForward();
      return true;
    case Key::killToStart:
      editor.killToStart();
      return true;
    case Key::killToEnd:
      editor.killToEnd();
      return true;
    case Key::killWord:
      editor.killWordBefore();
      return true;
    // Enter, paging, resize and the like land here, so each caller gives them its own meaning.
    default:
      return false;
  }
}

}  // namespace velmora::tty
