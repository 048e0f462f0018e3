// The two languages of the game and the rules that read a language from text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class AppLang { en = 0, pl = 1 };

// The short code stored under "locale": "en" or "pl".
std::string_view langCode(AppLang lang);
// The label used in the language messages: "English" or "polski".
std::string_view langLabel(AppLang lang);

// Trimmed and lower-cased: "pl"/"pol"/"polish"/"polski" → pl, "en"/"eng"/"english" → en.
std::optional<AppLang> tryParseLang(std::optional<std::string_view> text);
// As tryParseLang, English when nothing matches.
AppLang parseLang(std::string_view text);
// A platform code such as "pl_PL", "pl-PL" or "pl.UTF-8": Polish when the part before the
// first "_", "-", "." or "@" is "pl".
AppLang langFromPlatformLanguage(std::string_view code);
// Reads one environment variable: none when it is unset or empty.
using LangEnv = std::function<std::optional<std::string>(const std::string&)>;
// The platform's language code for a new game, the same for every front end: the language
// part (before the first "_", "-", "." or "@") of the first non-empty of LANGUAGE (its first
// entry), LC_ALL, LC_MESSAGES and LANG, "C" and "POSIX" meaning English; on Windows the user's
// interface language. "en" when none is set.
std::string resolveLanguage(const LangEnv& env);
// The stored locale when it parses, otherwise the platform language.
AppLang resolveInitialLang(std::string_view platformCode, std::optional<std::string_view> stored);

}  // namespace velmora
