// The help pages in both languages: the overview, the topic pages, the farmer-level page built
// from the player's progress, and the topic words with their aliases.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/models/game_state.h"
#include "l10n/messages.h"
#include "util/log_style.h"

namespace velmora {

// One fixed line of a help page; an empty text is a blank line.
struct HelpRow {
  std::string_view text;
  LogStyle style;
};

// One topic of a page table and its lines.
struct HelpPageDef {
  std::string_view topic;
  std::span<const HelpRow> lines;
};

// The farmer's progress that the level page shows.
struct HelpProgress {
  std::int64_t into = 0;  // experience gained within the current level
  int level = 1;
  bool max = false;       // the top level is reached
  std::int64_t need = 0;  // experience the current level needs
};

// The topic a help word names ("overview" for none); any other word names itself. The word is
// trimmed and lower-cased first.
std::string resolveHelpTopic(std::string_view word);

// The lines of one help page in the catalogue's language (English unless it is Polish); an
// unknown topic gives the two lines that say so.
LogLines helpTopic(const GameMessages& catalogue, std::string_view word,
                   const HelpProgress& progress);

// The fourteen topic pages of each language, in the same order.
std::span<const HelpPageDef> helpPagesEn();
std::span<const HelpPageDef> helpPagesPl();

// The overview's index: every page's topic word, in the order of the page table, on two lines;
// the same words in every language.
LogLines helpIndex();

// The fixed rows as log lines.
LogLines helpRowsToLines(std::span<const HelpRow> rows);

// The pages built by their own functions.
LogLines helpOverviewEn();
LogLines helpOverviewPl();
LogLines helpLevelEn(const HelpProgress& progress);
LogLines helpLevelPl(const HelpProgress& progress);

}  // namespace velmora
