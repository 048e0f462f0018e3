/*
 * Serves the help command and the language command's rule. Help lower-cases the first argument and
 * passes it, with the farmer's XP progress, to the help page builder, then logs each line in its
 * own style. The language rule reports the status, switches L10n to a listed language word, or
 * refuses the word.
 */
#include "commands/help.h"

#include <array>

#include "game/farmer.h"
#include "l10n/help_pages.h"
#include "l10n/l10n.h"
#include "util/text.h"

namespace velmora {
namespace {

// The words that switch the language; "eng" names English only in a stored setting.
constexpr std::array<std::string_view, 6> kLangWords = {"en",     "pl",     "english",
                                                        "polish", "polski", "pol"};

// Matches by exact comparison, so it only works on the lower-cased, trimmed word that applyCommand
// passes.
bool isLangWord(std::string_view word) {
  for (std::string_view w : kLangWords) {
    if (w == word) return true;
  }
  return false;
}

std::string langMessage(std::string_view key, AppLang lang) {
  return msg(key, {{"label", langLabel(lang)}, {"code", langCode(lang)}});
}

}  // namespace

void runHelp(CommandContext& ctx, const std::vector<std::string>& args) {
  // With no arguments the word is empty, which asks helpTopic for the overview page.
  const std::string word = args.empty() ? std::string() : toLowerUtf8(args.front());
  const XpProgress p = xpProgress(ctx.state);
  const LogLines lines =
      helpTopic(L10n::m(), word,
                HelpProgress{.into = p.into, .level = p.level, .max = p.max, .need = p.need});
  for (const GameLogLine& line : lines) ctx.log.log(line.text, line.style);
}

ActionResult applyCommand(std::optional<std::string_view> argument) {
  if (!argument || argument->empty() || *argument == "?" || *argument == "status") {
    return ActionResult::success(langMessage("lang_status", L10n::current()));
  }
  // The status words are matched on the raw argument, before trimming and lower-casing. "STATUS"
  // becomes "status", which is no language word, so it is refused as unknown.
  const std::string word = toLowerUtf8(trimSpace(*argument));
  if (!isLangWord(word)) return ActionResult::failure(msg("lang_unknown", {{"raw", *argument}}));
  const AppLang lang = parseLang(word);
  L10n::setLang(lang);
  return ActionResult::success(langMessage("lang_set", lang));
}

}  // namespace velmora
