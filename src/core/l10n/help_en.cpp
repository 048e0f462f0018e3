// The English help pages: the overview, the fourteen topic pages and the level page.
#include <string>

#include "config/progression.h"
#include "l10n/help_pages.h"

namespace velmora {
namespace {

// One literal per line, as the page shows it.
// clang-format off
constexpr HelpRow kOverview[] = {
    {"── velmora · help ──", LogStyle::system},
    {"grow, cook, and develop your garden.", LogStyle::dim},
    {"", LogStyle::dim},
    {"quick loop:", LogStyle::success},
    {"  1. dig obstacles → free plots", LogStyle::dim},
    {"  2. pick a crop on the left (stock) → plant", LogStyle::dim},
    {"  3. water / fert while growing · spray pests", LogStyle::dim},
    {"  4. harvest → more of the same crop back into stock", LogStyle::dim},
    {"  5. plant some again · sell the rest in shop", LogStyle::dim},
    {"", LogStyle::dim},
    {"plants in stock can be replanted or sold.", LogStyle::warning},
    {"shop unlocks more crops as your farmer level rises.", LogStyle::dim},
    {"tools help you care for your garden.", LogStyle::dim},
    {"the kitchen lets you cook dishes for customers.", LogStyle::dim},
    {"click a plot or hover for a hint.", LogStyle::dim},
    {"", LogStyle::dim},
    {"read more: help <topic>", LogStyle::warning},
};

// Each row pairs one display line with a LogStyle. Headers use system, ordinary notes use dim, and
// cautions use warning. The page is reached through its "basics" key in kPages below.
constexpr HelpRow kBasics[] = {
    {"── basics ──", LogStyle::system},
    {"choose a crop from stock to plant it.", LogStyle::dim},
    {"planting uses a crop from stock; harvesting replenishes it.", LogStyle::dim},
    {"growing crops is one way to earn.", LogStyle::dim},
    {"tabs: garden | shop | tools | kitchen | inv", LogStyle::dim},
    {"your crop stock is on the left.", LogStyle::dim},
    {"progress saves automatically. zoom is session-only.", LogStyle::dim},
};

// The command column is padded with spaces to a fixed width. Continuation rows start with spaces
// only, so their text lines up under the description above. Rows print exactly as written, so an
// edit here must keep that padding.
constexpr HelpRow kGarden[] = {
    {"── garden ──", LogStyle::system},
    {"the garden grows with you.", LogStyle::dim},
    {"plant <crop> [slot]   spends 1 from stock", LogStyle::dim},
    {"hive <slot>           place a hive (tools buy beehive)", LogStyle::dim},
    {"                      a hive supports plants nearby", LogStyle::dim},
    {"water [slot]          water a growing plant", LogStyle::dim},
    {"fert <slot>           faster grow + bigger harvest", LogStyle::dim},
    {"spray [slot]          clear pests (uses pesticide)", LogStyle::dim},
    {"shoo [slot]           wave pests off by hand", LogStyle::dim},
    {"harvest [slot]        yield back into stock", LogStyle::dim},
    {"dig <slot>            clear obstacle (confirm / click again)", LogStyle::dim},
    {"dig <slot> blast      free clear with dynamite", LogStyle::dim},
    {"                      a hive can only be blasted — and is lost", LogStyle::dim},
    {"add a plot number to target a specific plot. without one, the command acts wherever it can.", LogStyle::dim},
    {"soil mood tires when you plant — rotate fallow plots.", LogStyle::dim},
};

// Only the scrap-rate line uses warning; every other line on this page is dim.
constexpr HelpRow kEconomy[] = {
    {"── economy & shop ──", LogStyle::system},
    {"shop tab: buy/sell plants. tools tab: buy/sell gear.", LogStyle::dim},
    {"sell <id> [n|all] works for both plants and tools.", LogStyle::dim},
    {"sell all dumps every crop in stock (not tools or dishes).", LogStyle::dim},
    {"buying the same plant you just sold is a loss — harvest loops pay.", LogStyle::dim},
    {"tools sell-back is scrap — you get almost nothing. use them.", LogStyle::warning},
    {"rarer crops cost more to enter but pay better over long grows.", LogStyle::dim},
    {"some shop plants stay locked until your farmer levels up.", LogStyle::dim},
    {"hover rows for buy/sell hints.", LogStyle::dim},
};

// Each tool opens with an emoji line. The three-space rows below a tool belong to that tool. The
// shoo rule (20 min, harvest −1, min 1) is repeated on the pests page, so a change to it must be
// made in both places.
constexpr HelpRow kTools[] = {
    {"── tools tab ──", LogStyle::system},
    {"💧 watercan   charge used by water cmd / click grow", LogStyle::dim},
    {"   extra water can help with harvests", LogStyle::dim},
    {"🧴 fertilizer  fert <slot> once per plant", LogStyle::dim},
    {"   faster grow · fatter harvest · kinder to soil mood", LogStyle::dim},
    {"🧪 pesticide  spray <slot> — instant when 🐛 shows", LogStyle::dim},
    {"   pests block harvest and slow growth until cleared", LogStyle::dim},
    {"   shoo / hand / swat — free 20 min wave; harvest −1 (min 1)", LogStyle::dim},
    {"💣 dynamite   dig <slot> blast — clear obstacle free", LogStyle::dim},
    {"🐝 hive       hive <slot> — place a hive on an empty plot", LogStyle::dim},
    {"   bees help plants near the hive", LogStyle::dim},
    {"   blast destroys the hive for good — it does not come back", LogStyle::dim},
    {"📅 weathercal  unlocks as you progress", LogStyle::dim},
    {"   forecast · tools upgrade weathercal", LogStyle::dim},
    {"spare tools can be scrapped on the tools sell desk — bad rates.", LogStyle::warning},
    {"cmd: tools · tools buy <id> · sell watercan [n|all]", LogStyle::dim},
};

// The page ends with the commands and with a pointer to the stats page, which holds the kitchen
// totals.
constexpr HelpRow kKitchen[] = {
    {"── kitchen ──", LogStyle::system},
    {"cook dishes on burners, then serve customers at the counter.", LogStyle::dim},
    {"finished dishes can burn — upgrade cookskill in tools → upgrades.", LogStyle::dim},
    {"customers order specific recipes — cook ahead or race the clock.", LogStyle::dim},
    {"serving pays well and grants most of your farmer xp. fast service tips.", LogStyle::dim},
    {"short wait windows pay a rush bonus · walkaways hurt reputation.", LogStyle::dim},
    {"good service builds reputation.", LogStyle::dim},
    {"no free dump-sell of dishes — the counter is the market.", LogStyle::warning},
    {"more customers / burners as you level. cmd: cook · claim · serve", LogStyle::dim},
    {"check totals: stats", LogStyle::dim},
};

// This page only describes effects in words and gives no figures.
constexpr HelpRow kWeather[] = {
    {"── weather ──", LogStyle::system},
    {"shifts on its own. check: weather · emoji in the status chip", LogStyle::dim},
    {"good days speed things up · rough days slow you and stir pests.", LogStyle::dim},
    {"rain is friendlier than it looks. drought wants water. storms bite.", LogStyle::dim},
    {"weather stacks with water, fert, companions, and soil.", LogStyle::dim},
};

// Rows with an empty string and dim style print as blank lines. They split the page into a
// commands part, a soil-type part and a mood part.
constexpr HelpRow kSoil[] = {
    {"── soil types & moods ──", LogStyle::system},
    {"every plot has a soil type + a living mood. hover to inspect.", LogStyle::dim},
    {"cmd: soil [slot] · empty plots show soil + mood emojis", LogStyle::dim},
    {"", LogStyle::dim},
    {"types feel different — some rush, some pay, some shrug drought.", LogStyle::dim},
    {"rare earth exists. dig (and blast) can change what you find.", LogStyle::dim},
    {"", LogStyle::dim},
    {"moods shift when you plant. fallow plots recover over time.", LogStyle::dim},
    {"clover nearby seems to help tired soil. fert helps too.", LogStyle::dim},
    {"rain sometimes does something special to fresh empty plots…", LogStyle::dim},
    {"worn-out soil is a hint to rotate — not a dead end.", LogStyle::dim},
};

// The hive line here agrees with the beehive item blurb and the hive upgrade blurb on the "8
// plots" figure.
constexpr HelpRow kPests[] = {
    {"── pests ──", LogStyle::system},
    {"growing plants can pick up 🐛 — chance depends on weather & soil.", LogStyle::dim},
    {"while infested: much slower · cannot harvest.", LogStyle::dim},
    {"spray / pest [slot] uses one pesticide — instant, click if you have 🧪.", LogStyle::dim},
    {"shoo / hand / swat [slot] is free from lv 1: 20 min, ✋ on the bug, then harvest −1 (min 1).", LogStyle::dim},
    {"stock a little 🧪 before long grows on bad weather days.", LogStyle::dim},
    {"a hive cuts pest chance on the 8 plots around it (more with hive upgrades).", LogStyle::dim},
};

// Only the header uses system style; the rest of this page is dim.
constexpr HelpRow kCompanions[] = {
    {"── companions ──", LogStyle::system},
    {"some crops like having certain neighbors (cardinal directions).", LogStyle::dim},
    {"marker 🤝 means a companion bonus is active — free speed.", LogStyle::dim},
    {"clover is friendly to many. try pairs and watch grow times.", LogStyle::dim},
    {"not every crop has a partner — discovering them is part of it.", LogStyle::dim},
};

// The 5-minute pause is stated twice on this page, so a change to it means editing both rows.
constexpr HelpRow kQuests[] = {
    {"── quests ──", LogStyle::system},
    {"one active quest (status chip Qprogress/need). 5 min off after you finish.", LogStyle::dim},
    {"harvest, sell, dig, water, cook, serve — goals scale as you level.", LogStyle::dim},
    {"finish → $ + xp, then 5 min until the next. cmd: quest", LogStyle::dim},
    {"quests nudge; the real climb is farmer level + shop unlocks.", LogStyle::dim},
};

// This is the longest page, with thirty-one rows. Its levels, prices and percentages are all typed
// in as text. The loyalcard "−10% (min −1$)" and the fieldrow "4×8" also appear in the upgrade
// blurbs, so those values must be changed together.
constexpr HelpRow kUpgrades[] = {
    {"── upgrades ──", LogStyle::system},
    {"permanent farm gear — buy once, then upgrade tiers.", LogStyle::dim},
    {"tab: tools → upgrades", LogStyle::success},
    {"", LogStyle::dim},
    {"📅 weathercal  T1 lv7 · T2 lv16 · T3 lv25", LogStyle::dim},
    {"   shows upcoming weather icons in the log", LogStyle::dim},
    {"💳 loyalcard   lv10 · 3640$ · tools −10% (min −1$)", LogStyle::dim},
    {"👩🍳 cookskill  T1–9 · cook success 60→100% (base 50%; 90% at T4)", LogStyle::dim},
    {"   T1–4 lv 3 / 4 / 6 / 8 · then 92–100% at 13 / 18 / 23 / 28 / 33", LogStyle::dim},
    {"🌾 harvestskill  T1–6 · bumper harvest 2→7% (base 1%)", LogStyle::dim},
    {"   lv 1 / 5 / 11 / 15 / 21 / 30 · pricey", LogStyle::dim},
    {"🧺 yieldskill   T1 lv19 · T2 lv32 · +1 / +2 crops every harvest", LogStyle::dim},
    {"📐 fieldrow    lv14 · 6380$ · 4×8 plots (junked)", LogStyle::dim},
    {"🐝 hive        T1–4 · lv 17 / 27 / 30 / 34 · 8 neighbors −10→20% grow / −45→60% pests", LogStyle::dim},
    {"   placed boxes update when you upgrade · then tools buy hive · 970$ each", LogStyle::dim},
    {"   hive <slot>  place on an empty plot · blast destroys it for good", LogStyle::dim},
    {"", LogStyle::dim},
    {"commands:", LogStyle::warning},
    {"  tools upgrades              open the upgrades desk", LogStyle::dim},
    {"  tools upgrade weathercal    unlock / upgrade calendar", LogStyle::dim},
    {"  tools upgrade loyalcard     unlock regulars card", LogStyle::dim},
    {"  tools upgrade cookskill     unlock / upgrade cook skill", LogStyle::dim},
    {"  tools upgrade harvestskill  unlock / upgrade harvest skill", LogStyle::dim},
    {"  tools upgrade yieldskill    unlock / upgrade yield skill", LogStyle::dim},
    {"  tools upgrade hive          unlock / upgrade hive", LogStyle::dim},
    {"  tools buy weathercal|loyalcard|cookskill|harvestskill|yieldskill   same (alias)", LogStyle::dim},
    {"  forecast                    show now + next weather icons", LogStyle::dim},
    {"  weathercal                  alias for forecast", LogStyle::dim},
    {"", LogStyle::dim},
    {"more upgrades later (field size, greenhouse…). see IDEAS.md", LogStyle::dim},
};

// The aliases listed here are text only; this page does not register them.
constexpr HelpRow kStats[] = {
    {"── stats ──", LogStyle::system},
    {"cmd: stats  (aliases: status · ls · ps)", LogStyle::success},
    {"shows farmer level, weather, quest, field snapshot,", LogStyle::dim},
    {"and kitchen: served · left hungry · cooked · burned · reputation.", LogStyle::dim},
};

// The two-row key help ends with a row that starts with spaces, so it lines up under the text
// after "keys:".
constexpr HelpRow kClicks[] = {
    {"── mouse & UI ──", LogStyle::system},
    {"empty plot + crop locked → plant (−1 stock)", LogStyle::dim},
    {"empty plot + hive locked → place hive", LogStyle::dim},
    {"growing → water · ready ✓ → harvest · 🐛 → spray (or shoo if no 🧪) · rock → dig×2", LogStyle::dim},
    {"hive on a plot → blast×2 (hive is lost)", LogStyle::dim},
    {"drag titlebar · zoom 125|150|175 · Ctrl+Shift+E / G", LogStyle::dim},
    {"keys: F6 prompt ⇄ garden or panel · arrows move · Enter click · Shift+Enter shift+click", LogStyle::dim},
    {"      Esc back to the prompt · Ctrl+1…5 tabs · Ctrl+PgUp / PgDn sub-tabs", LogStyle::dim},
};

// The slot range follows from the plot grid: 3 rows × 8 gives 24, and the extra fourth row gives 4
// × 8 = 32.
constexpr HelpRow kCmds[] = {
    {"── command list ──", LogStyle::system},
    {"garden:  plant hive water fert spray shoo harvest dig soil confirm cancel", LogStyle::dim},
    {"shop:    shop · shop buy <id> · sell <plant> [n|all] · sell all", LogStyle::dim},
    {"tools:   tools · tools buy <id> · sell watercan|…", LogStyle::dim},
    {"kitchen: kitchen · cook <recipe> · claim · serve [n]", LogStyle::dim},
    {"info:    inv stats weather forecast soil quest garden", LogStyle::dim},
    {"upgrades: tools upgrades · tools upgrade <id> · forecast", LogStyle::dim},
    {"system:  zoom 100|125|150|175 · author · clear · reset yes · help [topic]", LogStyle::dim},
    {"lang:    lang en|pl · switches log & UI language", LogStyle::dim},
    {"Tab autocompletes commands. slots are 1–24, or 1–32 with Extra row.", LogStyle::dim},
};

// Fourteen entries pair a topic key, the word typed after "help", with its row array. helpPagesEn
// returns them in this order. The overview and the level page are not in this list; they are built
// by the functions below.
constexpr HelpPageDef kPages[] = {
    {"basics", kBasics},
    {"garden", kGarden},
    {"economy", kEconomy},
    {"tools", kTools},
    {"kitchen", kKitchen},
    {"weather", kWeather},
    {"soil", kSoil},
    {"pests", kPests},
    {"companions", kCompanions},
    {"quests", kQuests},
    {"upgrades", kUpgrades},
    {"stats", kStats},
    {"clicks", kClicks},
    {"cmds", kCmds},
};
// clang-format on

}  // namespace

// The span covers the whole static array, so callers may keep it for the whole run.
std::span<const HelpPageDef> helpPagesEn() { return kPages; }

// The overview is put together at call time, so it includes whatever helpIndex() produces on that
// call.
LogLines helpOverviewEn() {
  // The fixed overview rows come first, ending with the "read more" hint.
  LogLines lines = helpRowsToLines(kOverview);
  // Each index line is moved onto the end of the page, so the topic index is the last thing on the
  // overview.
  for (GameLogLine& line : helpIndex()) lines.push_back(std::move(line));
  return lines;
}

// This page is built on each call rather than kept as a table, because it includes the player's
// level and xp from progress.
LogLines helpLevelEn(const HelpProgress& progress) {
  // At the maximum level the xp fraction is dropped. Otherwise, for example, into 40 and need 120
  // give "progress this level: 40/120 xp".
  const std::string where = progress.max ? "max level — you have seen every shop unlock."
                                         : "progress this level: " + std::to_string(progress.into) +
                                               "/" + std::to_string(progress.need) + " xp";
  // The level line shows progress.level over kMaxFarmerLevel, e.g. "you are lv 7 / " followed by
  // that constant. The last row's two adjacent string literals join into a single line of text.
  return {
      {"── farmer level ──", LogStyle::system},
      {"you are lv " + std::to_string(progress.level) + " / " + std::to_string(kMaxFarmerLevel),
       LogStyle::success},
      {where, LogStyle::dim},
      {"", LogStyle::dim},
      {"harvests grant a little xp. serving dishes at the counter is the real climb.",
       LogStyle::dim},
      {"leveling unlocks new plants in the shop — that is the long game.", LogStyle::dim},
      {"extra burners and a bigger counter come with farmer level. watch for ★.", LogStyle::dim},
      {"bumper harvests (harvestskill) and extra crops (yieldskill) are paid upgrades, not free "
       "with level.",
       LogStyle::dim},
  };
}

}  // namespace velmora
