/*
 * Maps a typed help word to a topic and turns that topic into log lines. resolveHelpTopic trims
 * and lower-cases the word, then looks it up in kTopicWords. helpTopic sends "overview" and
 * "level" to their own builder functions, and any other topic to a search of the current
 * language's page table by topic name. If nothing matches, it returns an error line and a hint
 * from the message catalogue. helpIndex lists the English table's topics for the overview.
 */
#include "l10n/help_pages.h"

#include <array>

#include "util/text.h"

namespace velmora {
namespace {

struct TopicWords {
  std::string_view topic;
  std::array<std::string_view, 4> words;  // unused places are ""
};

// Every help word with the topic it names; "overview" and "level" are built, not tabled.
constexpr TopicWords kTopicWords[] = {
    {"overview", {"help", "topics", "overview"}},
    {"basics", {"basics"}},
    {"garden", {"garden", "field"}},
    {"economy", {"economy", "shop"}},
    {"tools", {"tools", "items"}},
    {"kitchen", {"kitchen", "cook", "recipes", "pantry"}},
    {"weather", {"weather"}},
    {"upgrades", {"upgrades", "upgrade", "calendar", "forecast"}},
    {"stats", {"stats", "statistics", "status"}},
    {"pests", {"pests", "pest"}},
    {"soil", {"soil", "soils"}},
    {"companions", {"companions", "companion"}},
    {"quests", {"quests", "quest"}},
    {"level", {"level", "levels", "leveling", "farmer"}},
    {"clicks", {"clicks", "mouse"}},
    {"cmds", {"cmds", "commands"}},
};

// The overview's index lists this many topics on its first line, the rest on its second.
constexpr std::size_t kIndexFirstLine = 8;

const HelpPageDef* findPage(std::span<const HelpPageDef> pages, std::string_view topic) {
  for (const HelpPageDef& page : pages) {
    if (page.topic == topic) return &page;
  }
  return nullptr;
}

}  // namespace

// An unlisted word comes back trimmed and lower-cased, so " Garden" gives "garden" and "xyz" gives
// "xyz". Such a word then only finds a page whose topic is exactly that string.
std::string resolveHelpTopic(std::string_view word) {
  const std::string key = toLowerUtf8(trimSpace(word));
  if (key.empty()) return "overview";
  for (const TopicWords& row : kTopicWords) {
    for (std::string_view w : row.words) {
      if (!w.empty() && w == key) return std::string(row.topic);
    }
  }
  return key;
}

LogLines helpIndex() {
  std::string first;
  std::string second;
  std::size_t listed = 0;
  const auto list = [&](std::string_view topic) {
    (listed++ < kIndexFirstLine ? first : second) += "  " + std::string(topic);
  };
  for (const HelpPageDef& page : helpPagesEn()) {
    list(page.topic);
    // The level page has no row in the page table, so its word is listed right after "quests".
    // With fifteen topics, eight go on the first line and seven on the second.
    if (page.topic == "quests") list("level");  // the page built from the farmer's progress
  }
  return {{first, LogStyle::dim}, {second, LogStyle::dim}};
}

LogLines helpRowsToLines(std::span<const HelpRow> rows) {
  LogLines lines;
  lines.reserve(rows.size());
  for (const HelpRow& row : rows) lines.push_back({std::string(row.text), row.style});
  return lines;
}

LogLines helpTopic(const GameMessages& catalogue, std::string_view word,
                   const HelpProgress& progress) {
  const bool pl = catalogue.lang() == AppLang::pl;
  const std::string topic = resolveHelpTopic(word);
  if (topic == "overview") return pl ? helpOverviewPl() : helpOverviewEn();
  if (topic == "level") return pl ? helpLevelPl(progress) : helpLevelEn(progress);
  if (const HelpPageDef* page = findPage(pl ? helpPagesPl() : helpPagesEn(), topic)) {
    return helpRowsToLines(page->lines);
  }
  // The unknown-topic line shows the word as the player typed it, untrimmed and with its case, not
  // the resolved key.
  return {
      {catalogue.call("help_unknown_topic", {{"topic", word}}), LogStyle::error},
      {catalogue.call("help_try"), LogStyle::dim},
  };
}

}  // namespace velmora
