// Message catalogues: key → template per language, with the English texts as Polish fallback.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "l10n/app_lang.h"
#include "l10n/tr.h"

namespace velmora {

class GameMessages {
 public:
  using Map = std::unordered_map<std::string_view, std::string_view>;

  // The Polish catalogue for pl, the English one otherwise.
  static const GameMessages& of(AppLang lang);

  AppLang lang() const { return lang_; }
  // The template of `key`; the fallback's when missing; the key itself when missing there too.
  std::string_view raw(std::string_view key) const;
  // tr(raw(key), values).
  std::string call(std::string_view key, const TrArgs& values = {}) const;
  const Map& messages() const { return *messages_; }

  GameMessages(AppLang lang, const Map* messages, const Map* fallback)
      : lang_(lang), messages_(messages), fallback_(fallback) {}

 private:
  AppLang lang_;
  const Map* messages_;
  const Map* fallback_;
};

// The message `key` in the current language, filled with `values`.
std::string msg(std::string_view key, const TrArgs& values = {});

}  // namespace velmora
