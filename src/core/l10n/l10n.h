// The process-wide current language.
#pragma once

#include <functional>

#include "l10n/app_lang.h"
#include "l10n/messages.h"

namespace velmora {

class L10n {
 public:
  // English until start-up resolves the language.
  static AppLang current();
  // The message catalogue of the current language.
  static const GameMessages& m();
  // Makes `lang` current; on a real change calls onLangChanged (and waits for it).
  static void setLang(AppLang lang);
  // Makes `lang` current without calling onLangChanged (start-up resolution).
  static void setLangSilently(AppLang lang);
  // Called after every real change of language; installed by the controller.
  static std::function<void(AppLang)>& onLangChanged();

  L10n() = delete;
};

}  // namespace velmora
