/*
 * Keeps the current language in one file-local variable. setLang calls the onLangChanged hook only
 * when the language really changes and a hook is installed; setLangSilently never calls it.
 */
#include "l10n/l10n.h"

namespace velmora {
namespace {
AppLang currentLang = AppLang::en;
}  // namespace

AppLang L10n::current() { return currentLang; }

const GameMessages& L10n::m() { return GameMessages::of(currentLang); }

std::function<void(AppLang)>& L10n::onLangChanged() {
  static std::function<void(AppLang)> hook;
  return hook;
}

void L10n::setLangSilently(AppLang lang) { currentLang = lang; }

void L10n::setLang(AppLang lang) {
  if (lang == currentLang) return;
  currentLang = lang;
  if (onLangChanged()) onLangChanged()(lang);
}

}  // namespace velmora
