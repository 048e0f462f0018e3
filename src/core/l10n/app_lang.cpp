/*
 * Converts between AppLang and text: short codes and labels going out, loose spellings from user
 * input or saved settings coming in, and platform locale strings cut down to their language part.
 * resolveLanguage produces a raw platform code. resolveInitialLang prefers a parseable stored
 * setting and only falls back to that platform code when the setting is absent or unrecognised.
 */
#include "l10n/app_lang.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "util/text.h"

namespace velmora {

std::string_view langCode(AppLang lang) { return lang == AppLang::pl ? "pl" : "en"; }

std::string_view langLabel(AppLang lang) { return lang == AppLang::pl ? "polski" : "English"; }

std::optional<AppLang> tryParseLang(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  // Matching is done on the trimmed, lower-cased copy, so " PL " or "Polski" parse the same as
  // "pl".
  const std::string word = toLowerUtf8(trimSpace(*text));
  if (word == "pl" || word == "pol" || word == "polish" || word == "polski") return AppLang::pl;
  if (word == "en" || word == "eng" || word == "english") return AppLang::en;
  return std::nullopt;
}

// Any text outside the accepted spellings, including "", becomes English.
AppLang parseLang(std::string_view text) { return tryParseLang(text).value_or(AppLang::en); }

namespace {

// The language of a locale name: what comes before its territory, codeset or modifier
// ("pl_PL.UTF-8@euro", "pl-PL" → "pl").
std::string_view languagePart(std::string_view code) {
  // When there is no separator, find_first_of gives npos and substr keeps the whole string: "pl"
  // stays "pl", and "" stays "".
  return code.substr(0, code.find_first_of("_-.@"));
}

}  // namespace

AppLang langFromPlatformLanguage(std::string_view code) {
  // Trimming comes before cutting and lower-casing after, so " PL_pl" becomes "PL" and then "pl",
  // giving Polish.
  return toLowerUtf8(languagePart(trimSpace(code))) == "pl" ? AppLang::pl : AppLang::en;
}

std::string resolveLanguage(const LangEnv& env) {
#ifdef _WIN32
  // PRIMARYLANGID drops the sublanguage, so every Polish variant matches; env is not read on
  // Windows.
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_POLISH) return "pl";
  return "en";
#else
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = env(name);
    if (!value || value->empty()) continue;
    // The first entry of a list ("pl:en"), and of it the language alone ("C.UTF-8" → "C").
    const std::string_view first = std::string_view(*value).substr(0, value->find(':'));
    const std::string_view code = languagePart(first);
    // A value such as ".UTF-8" leaves an empty language part, so the next variable in the list is
    // tried.
    if (code.empty()) continue;
    if (code == "C" || code == "POSIX") return "en";
    // The code is returned unchecked and keeps its case, e.g. "de" or "PL".
    return std::string(code);
  }
  return "en";
#endif
}

AppLang resolveInitialLang(std::string_view platformCode, std::optional<std::string_view> stored) {
  // A stored "polski" wins over any platform code.
  if (auto lang = tryParseLang(stored)) return *lang;
  return langFromPlatformLanguage(platformCode);
}

}  // namespace velmora
