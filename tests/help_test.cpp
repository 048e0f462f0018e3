// Help pages: the overview, topic words and aliases, the level page and unknown topics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/progression.h"
#include "game/farmer.h"
#include "l10n/help_pages.h"
#include "test_support.h"
#include "util/text.h"

namespace velmora {
namespace {

using testing::Harness;
using testing::LangScope;

// Returns the rows the harness logged from index from onwards, minus the echo of the typed
// command, which the router logs first as a cmd| row. Passing the row count taken before a second
// command isolates that command's output.
std::vector<std::string> rowsAfterEcho(const Harness& h, std::size_t from = 0) {
  std::vector<std::string> rows = h.rows();
  // from must not exceed the number of rows logged.
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(from));
  if (!rows.empty() && rows.front().starts_with("cmd|")) rows.erase(rows.begin());
  return rows;
}

// Renders lines in the same style|text form as the harness rows, so pages built directly can be
// compared with the expected rows.
std::vector<std::string> asRows(const LogLines& lines) {
  std::vector<std::string> rows;
  for (const GameLogLine& line : lines)
    rows.push_back(std::string(styleName(line.style)) + "|" + line.text);
  return rows;
}

// The full English overview page, one style|text row per line.
const std::vector<std::string> kOverviewEn = {
    "system|── velmora · help ──",
    "dim|grow, cook, and develop your garden.",
    "dim|",
    "success|quick loop:",
    "dim|  1. dig obstacles → free plots",
    "dim|  2. pick a crop on the left (stock) → plant",
    "dim|  3. water / fert while growing · spray pests",
    "dim|  4. harvest → more of the same crop back into stock",
    "dim|  5. plant some again · sell the rest in shop",
    "dim|",
    "warning|plants in stock can be replanted or sold.",
    "dim|shop unlocks more crops as your farmer level rises.",
    "dim|tools help you care for your garden.",
    "dim|the kitchen lets you cook dishes for customers.",
    "dim|click a plot or hover for a hint.",
    "dim|",
    "warning|read more: help <topic>",
    "dim|  basics  garden  economy  tools  kitchen  weather  soil  pests",
    "dim|  companions  quests  level  upgrades  stats  clicks  cmds",
};

TEST(Help, OverviewWithAndWithoutItsWords) {
  // Covers the overview reached with no topic, by the words overview, topics and help, with an
  // upper-case command, through the ? alias, and with a trailing extra word that is ignored.
  for (const char* line : {"help", "help overview", "HELP", "? topics", "help Help extra"}) {
    SCOPED_TRACE(line);
    // A fresh harness per case keeps the echo at index 0, so rowsAfterEcho needs no offset.
    Harness h;
    h.router.run(line);
    // Every accepted form must print the same rows, echo excluded.
    EXPECT_EQ(rowsAfterEcho(h), kOverviewEn);
  }
}

TEST(Help, PolishSoilPageWithEnglishTopicWords) {
  Harness h;
  // Topic words stay English while the page text follows the Polish language set for this scope.
  LangScope pl(AppLang::pl);
  // soils is an alias of the soil page.
  h.router.run("help soils");
  EXPECT_EQ(rowsAfterEcho(h),
            (std::vector<std::string>{
                "system|── rodzaje gleby i nastroje ──",
                "dim|każde poletko ma rodzaj gleby i żywy nastrój. najedź, żeby "
                "sprawdzić.",
                "dim|komenda: soil [slot] · puste poletka pokazują emoji gleby i "
                "nastroju",
                "dim|",
                "dim|rodzaje działają inaczej — jedne przyspieszają, inne płacą, "
                "inne znoszą suszę.",
                "dim|żyzna ziemia istnieje. dig (i blast) potrafią zmienić to, co "
                "znajdziesz.",
                "dim|",
                "dim|nastrój spada od sadzenia. poletka na ugorze wracają do formy.",
                "dim|koniczyna w sąsiedztwie chyba pomaga zmęczonej glebie. nawóz "
                "też.",
                "dim|deszcz czasem robi coś wyjątkowego ze świeżymi pustymi "
                "poletkami…",
                "dim|wyjałowiona gleba to znak, żeby zmienić poletko — nie koniec "
                "świata.",
            }));
}

TEST(Help, EnglishStatsAndPolishCmdsPages) {
  Harness h;
  // status is an alias; the stats page also names its own command aliases.
  h.router.run("help status");
  EXPECT_EQ(rowsAfterEcho(h), (std::vector<std::string>{
                                  "system|── stats ──",
                                  "success|cmd: stats  (aliases: status · ls · ps)",
                                  "dim|shows farmer level, weather, quest, field snapshot,",
                                  "dim|and kitchen: served · left hungry · cooked · burned · "
                                  "reputation.",
                              }));
  LangScope pl(AppLang::pl);
  // Rows already logged by the first command are skipped, so only the Polish page is compared.
  const std::size_t before = h.rows().size();
  h.router.run("help commands");
  EXPECT_EQ(rowsAfterEcho(h, before),
            (std::vector<std::string>{
                "system|── lista komend ──",
                "dim|ogród:   plant hive water fert spray shoo harvest dig soil confirm cancel",
                "dim|sklep:   shop · shop buy <id> · sell <roślina> [n|all] · sell all",
                "dim|sprzęt:  tools · tools buy <id> · sell watercan|…",
                "dim|kuchnia: kitchen · cook <przepis> · claim · serve [n]",
                "dim|info:    inv stats weather forecast soil quest garden",
                "dim|ulepsz.: tools upgrades · tools upgrade <id> · forecast",
                "dim|system:  zoom 100|125|150|175 · author · clear · reset yes · help [temat]",
                "dim|język:   lang en|pl · zmienia język logu i interfejsu",
                "dim|Tab podpowiada komendy. slotów jest 1–24, albo 1–32 z Dodatkowym rzędem.",
            }));
}

TEST(Help, EveryTopicWordReachesItsPage) {
  struct Case {
    const char* word;
    const char* headerEn;
    const char* headerPl;
  };
  // One row per accepted word, aliases included; the empty word and topics both open the overview.
  // Only each page's header line is checked, in both languages.
  const Case cases[] = {
      {"", "── velmora · help ──", "── velmora · pomoc ──"},
      {"topics", "── velmora · help ──", "── velmora · pomoc ──"},
      {"basics", "── basics ──", "── podstawy ──"},
      {"garden", "── garden ──", "── ogród ──"},
      {"field", "── garden ──", "── ogród ──"},
      {"economy", "── economy & shop ──", "── ekonomia i sklep ──"},
      {"shop", "── economy & shop ──", "── ekonomia i sklep ──"},
      {"tools", "── tools tab ──", "── zakładka narzędzi ──"},
      {"items", "── tools tab ──", "── zakładka narzędzi ──"},
      {"kitchen", "── kitchen ──", "── kuchnia ──"},
      {"cook", "── kitchen ──", "── kuchnia ──"},
      {"recipes", "── kitchen ──", "── kuchnia ──"},
      {"pantry", "── kitchen ──", "── kuchnia ──"},
      {"weather", "── weather ──", "── pogoda ──"},
      {"upgrades", "── upgrades ──", "── ulepszenia ──"},
      {"upgrade", "── upgrades ──", "── ulepszenia ──"},
      {"calendar", "── upgrades ──", "── ulepszenia ──"},
      {"forecast", "── upgrades ──", "── ulepszenia ──"},
      {"stats", "── stats ──", "── statystyki ──"},
      {"statistics", "── stats ──", "── statystyki ──"},
      {"status", "── stats ──", "── statystyki ──"},
      {"pests", "── pests ──", "── szkodniki ──"},
      {"pest", "── pests ──", "── szkodniki ──"},
      {"soil", "── soil types & moods ──", "── rodzaje gleby i nastroje ──"},
      {"soils", "── soil types & moods ──", "── rodzaje gleby i nastroje ──"},
      {"companions", "── companions ──", "── dobre sąsiedztwo ──"},
      {"companion", "── companions ──", "── dobre sąsiedztwo ──"},
      {"quests", "── quests ──", "── zadania ──"},
      {"quest", "── quests ──", "── zadania ──"},
      {"level", "── farmer level ──", "── poziom farmera ──"},
      {"levels", "── farmer level ──", "── poziom farmera ──"},
      {"leveling", "── farmer level ──", "── poziom farmera ──"},
      {"farmer", "── farmer level ──", "── poziom farmera ──"},
      {"clicks", "── mouse & UI ──", "── mysz i interfejs ──"},
      {"mouse", "── mouse & UI ──", "── mysz i interfejs ──"},
      {"cmds", "── command list ──", "── lista komend ──"},
      {"commands", "── command list ──", "── lista komend ──"},
  };
  // A default progress suffices, since only headers are compared here.
  const HelpProgress progress;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const LogLines en = helpTopic(GameMessages::of(AppLang::en), c.word, progress);
    const LogLines pl = helpTopic(GameMessages::of(AppLang::pl), c.word, progress);
    // ASSERT stops this case before front() is read on an empty page.
    ASSERT_FALSE(en.empty());
    ASSERT_FALSE(pl.empty());
    // Headers are compared as whole lines, so the system style is required along with the text.
    EXPECT_EQ(en.front(), (GameLogLine{c.headerEn, LogStyle::system}));
    EXPECT_EQ(pl.front(), (GameLogLine{c.headerPl, LogStyle::system}));
  }
  // Lookup trims and lower-cases before applying aliases, so "  Field " becomes garden. A word
  // with no page comes back lower-cased, not empty.
  EXPECT_EQ(resolveHelpTopic("  Field "), "garden");
  EXPECT_EQ(resolveHelpTopic("Nope"), "nope");
}

TEST(Help, PolishPagesMirrorTheEnglishOnesLineForLine) {
  // Both languages must carry 14 page definitions, paired by index below.
  ASSERT_EQ(helpPagesEn().size(), 14u);
  ASSERT_EQ(helpPagesPl().size(), 14u);
  auto styles = [](const LogLines& lines) {
    std::vector<LogStyle> out;
    for (const GameLogLine& line : lines) out.push_back(line.style);
    return out;
  };
  // Pages pair up by position, so each Polish page must share its English twin's topic and the
  // same sequence of line styles; a translation that adds, drops or restyles a line fails here.
  for (std::size_t i = 0; i < helpPagesEn().size(); ++i) {
    const HelpPageDef& en = helpPagesEn()[i];
    const HelpPageDef& pl = helpPagesPl()[i];
    SCOPED_TRACE(std::string(en.topic));
    EXPECT_EQ(en.topic, pl.topic);
    // Each topic must resolve to itself, so no alias shadows a page name.
    EXPECT_EQ(resolveHelpTopic(en.topic), en.topic);
    EXPECT_EQ(styles(helpRowsToLines(en.lines)), styles(helpRowsToLines(pl.lines)));
  }
  // The overview is held to the same style sequence.
  EXPECT_EQ(styles(helpOverviewEn()), styles(helpOverviewPl()));
}

// Every word of the overview's index opens its page, and every page is in the index.
TEST(Help, TheIndexNamesEveryPageAndEachOfItsWordsOpensOne) {
  std::vector<std::string> words;
  for (const GameLogLine& line : helpIndex()) {
    for (const std::string& word : splitWords(line.text)) words.push_back(word);
  }
  for (const std::string& word : words) {
    SCOPED_TRACE(word);
    for (const AppLang lang : {AppLang::en, AppLang::pl}) {
      const LogLines page = helpTopic(GameMessages::of(lang), word, HelpProgress{});
      // An unknown topic opens with an error line, so a system header proves the word reached a
      // real page.
      EXPECT_EQ(page.front().style, LogStyle::system);
    }
  }
  for (const HelpPageDef& page : helpPagesEn()) {
    // Streams the topic on failure so the page missing from the index is named.
    EXPECT_NE(std::find(words.begin(), words.end(), page.topic), words.end()) << page.topic;
  }
  // level is checked on its own, since the loop above only covers topics in helpPagesEn.
  EXPECT_NE(std::find(words.begin(), words.end(), "level"), words.end());
}

TEST(Help, UnknownTopicNamesTheWord) {
  Harness h;
  // The command lower-cases the topic word and drops the words after it.
  h.router.run("help Frobnicate now");
  EXPECT_EQ(rowsAfterEcho(h), (std::vector<std::string>{
                                  "error|unknown help topic \"frobnicate\"",
                                  "dim|try: help · help upgrades · help stats · help cmds",
                              }));
  // The word is shown as received: lower-cased by the command, never trimmed.
  EXPECT_EQ(asRows(helpTopic(GameMessages::of(AppLang::pl), " ula", HelpProgress{})),
            (std::vector<std::string>{
                "error|nieznany temat pomocy \" ula\"",
                "dim|spróbuj: help · help upgrades · help stats · help cmds",
            }));
}

TEST(Help, LevelPageShowsThePlayersProgress) {
  Harness h;
  // XP sits 7 past the level-4 threshold, so the page must report 7 xp into the level out of need.
  h.ctx.state.farmXp = farmerXpTable()[4] + 7;
  const XpProgress p = xpProgress(h.ctx.state);
  // Guards the expected text, which hard-codes lv 4.
  ASSERT_EQ(p.level, 4);
  h.router.run("help farmer");
  EXPECT_EQ(rowsAfterEcho(h),
            (std::vector<std::string>{
                "system|── farmer level ──",
                "success|you are lv 4 / 35",
                "dim|progress this level: 7/" + std::to_string(p.need) + " xp",
                "dim|",
                "dim|harvests grant a little xp. serving dishes at the counter is the real climb.",
                "dim|leveling unlocks new plants in the shop — that is the long game.",
                "dim|extra burners and a bigger counter come with farmer level. watch for ★.",
                "dim|bumper harvests (harvestskill) and extra crops (yieldskill) are paid "
                "upgrades, not free with level.",
            }));
}

TEST(Help, LevelPageAtTheTop) {
  // At the cap the progress line gives way to the max-level line; into and need are zero as
  // nothing is left to earn.
  const HelpProgress top{.into = 0, .level = kMaxFarmerLevel, .max = true, .need = 0};
  EXPECT_EQ(
      asRows(helpLevelPl(top)),
      (std::vector<std::string>{
          "system|── poziom farmera ──",
          "success|jesteś na lv 35 / 35",
          "dim|maksymalny poziom — widziałeś już każdy odblokowany plon.",
          "dim|",
          "dim|zbiory dają trochę xp. prawdziwy postęp to wydawanie potraw przy ladzie.",
          "dim|poziomy odblokowują nowe rośliny w sklepie — to gra na długi dystans.",
          "dim|kolejne palniki i większa lada przychodzą z poziomem farmera. wypatruj znaku ★.",
          "dim|obfite zbiory (harvestskill) i extra sztuki (yieldskill) to płatne "
          "ulepszenia, nie darmowe z poziomem.",
      }));
  // The third English line holds the max-level sentence.
  EXPECT_EQ(helpLevelEn(top)[2].text, "max level — you have seen every shop unlock.");
}

}  // namespace
}  // namespace velmora
