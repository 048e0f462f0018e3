/*
 * Drives the command router through a Harness, where h.router.run feeds a line and h.rows() reads
 * the log back as "style|text". The tests cover the echo and lower-casing of input, view
 * switching, the log's clear and its 200-line window, and the pending confirmation set by
 * askConfirm, including which lines keep it or drop it. They also cover the two-step reset, Polish
 * answers, and the CommandContext hooks onSave and onRefresh, which may be unset.
 */
#include "commands/commands.h"

#include <gtest/gtest.h>

#include "commands/args.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;
using velmora::testing::LangScope;

// A blank or whitespace-only line logs nothing at all, not even its echo, so the revision stays at
// 0.
TEST(CommandRouter, BlankLineWritesNothing) {
  Harness h;
  h.router.run("");
  h.router.run("   \t ");
  EXPECT_TRUE(h.ctx.log.lines().empty());
  EXPECT_EQ(h.ctx.log.revision(), 0);
}

// The echo drops outer spaces and keeps inner ones, and the error names only the first word,
// lower-cased.
TEST(CommandRouter, EchoKeepsInnerSpacesAndUnknownWordIsLowerCased) {
  Harness h;
  h.router.run("  FROBNICATE   now  ");
  EXPECT_EQ(h.rows(),
            (std::vector<std::string>{"cmd|$ FROBNICATE   now", "error|not found: frobnicate"}));
}

// With false as the second argument the "cmd|$ ..." echo is skipped.
TEST(CommandRouter, WithoutEchoOnlyTheAnswerIsLogged) {
  Harness h;
  h.router.run("garden", false);
  EXPECT_EQ(h.rows(), std::vector<std::string>{"dim|garden view"});
}

// Upper-case "FIELD" shows that aliases are also looked up without regard to case.
TEST(CommandRouter, GardenAndFieldSwitchTheView) {
  for (const char* word : {"garden", "FIELD"}) {
    Harness h;
    h.ctx.ui.view = View::shop;
    h.router.run(word);
    EXPECT_EQ(h.ctx.ui.view, View::garden);
    EXPECT_EQ(h.rows().back(), "dim|garden view");
  }
}

TEST(CommandRouter, ClearEmptiesTheLogAndBumpsTheRevision) {
  Harness h;
  h.router.run("frob");
  const auto before = h.ctx.log.revision();
  h.router.run("cls");
  EXPECT_TRUE(h.ctx.log.lines().empty());
  // The echo of "cls" and the clear itself.
  EXPECT_EQ(h.ctx.log.revision(), before + 2);
}

// With nothing pending, "cancel" logs only its echo, while "y" answers that there is nothing to
// confirm.
TEST(CommandRouter, ConfirmAndCancelWithNothingPending) {
  Harness h;
  h.router.run("cancel");
  h.router.run("y");
  EXPECT_EQ(h.rows(),
            (std::vector<std::string>{"cmd|$ cancel", "cmd|$ y", "dim|nothing to confirm"}));
}

// Upper-case "YES" is accepted as a confirm word. The second confirm finds nothing, because the
// first one used up the pending action.
TEST(CommandRouter, ConfirmRunsThePendingActionOnce) {
  Harness h;
  int runs = 0;
  askConfirm(
      h.ctx, h.router.state(), "dig plot 3?", [&] { ++runs; }, 2, false);
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "warning|dig plot 3?",
                          "dim|click obstacle again · or type confirm (y) · cancel to abort"}));
  h.router.run("YES");
  h.router.run("confirm");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(h.rows().back(), "dim|nothing to confirm");
}

// The action reads pending while it runs, which shows that the router clears it before making the
// call.
TEST(CommandRouter, PendingIsClearedBeforeTheActionRuns) {
  Harness h;
  bool pendingSeen = true;
  askConfirm(
      h.ctx, h.router.state(), "q", [&] { pendingSeen = h.router.state().pending.has_value(); }, 0,
      true);
  h.router.run("confirm");
  EXPECT_FALSE(pendingSeen);
}

// Only dig, rm, reset and wipe leave a pending confirmation in place. Any other line, known or
// unknown, drops it.
TEST(CommandRouter, WhichLinesKeepAPendingConfirmation) {
  struct Case {
    const char* line;
    bool kept;
  };
  const Case cases[] = {{"dig 3", true},    {"rm", true},     {"reset", true},
                        {"wipe", true},     {"stats", false}, {"frobnicate", false},
                        {"newgame", false}, {"garden", false}};
  for (const Case& c : cases) {
    Harness h;
    askConfirm(
        h.ctx, h.router.state(), "q", [] {}, 2, false);
    h.router.run(c.line);
    EXPECT_EQ(h.router.state().pending.has_value(), c.kept) << c.line;
    // A dropped confirmation is dropped silently.
    for (const auto& row : h.rows()) EXPECT_NE(row, "dim|cancelled") << c.line;
  }
}

// The action fails the test if it ever runs, so "n" must only cancel.
TEST(CommandRouter, CancelDropsThePendingConfirmationWithAMessage) {
  Harness h;
  askConfirm(
      h.ctx, h.router.state(), "q", [] { FAIL(); }, 2, false);
  h.router.run("n");
  EXPECT_FALSE(h.router.state().pending);
  EXPECT_EQ(h.rows().back(), "dim|cancelled");
}

// "stats" drops the pending action silently, so the following confirm finds nothing and the
// failing action never runs.
TEST(CommandRouter, DigThenStatsThenConfirmHasNothingToConfirm) {
  Harness h;
  askConfirm(
      h.ctx, h.router.state(), "q", [] { FAIL(); }, 2, false);
  h.router.run("stats");
  h.router.run("confirm");
  EXPECT_EQ(h.rows().back(), "dim|nothing to confirm");
}

// The first "reset" arms a wipe, and only "wipe" typed right after it completes the wipe. Any
// other line disarms it, so the next "reset" only warns again.
TEST(CommandRouter, OnlyResetAndWipeKeepTheResetArmed) {
  struct Case {
    const char* between;
    bool wipes;  // the second "reset" wipes only while the first one stays armed
  };
  const Case cases[] = {{"wipe", true},   {"y", false},      {"confirm", false}, {"cancel", false},
                        {"dig 3", false}, {"garden", false}, {"xyz", false}};
  for (const Case& c : cases) {
    Harness h;
    h.router.run("reset");
    EXPECT_TRUE(h.router.state().resetArmed);
    h.router.run(c.between);
    if (c.wipes) {
      EXPECT_EQ(h.rows().back(), "success|save wiped — new field") << c.between;
      continue;
    }
    EXPECT_FALSE(h.router.state().resetArmed) << c.between;
    h.router.run("reset");
    EXPECT_EQ(h.rows().back(), "warning|WIPE all progress? type reset yes") << c.between;
  }
}

// Unlike reset followed by wipe, two "newgame" lines in a row both only print the warning, and
// neither wipes.
TEST(CommandRouter, NewgameDisarmsBeforeAskingSoItNeverWipesByItself) {
  Harness h;
  h.router.run("newgame");
  h.router.run("newgame");
  EXPECT_EQ(h.rows(), (std::vector<std::string>{
                          "cmd|$ newgame", "warning|WIPE all progress? type reset yes",
                          "cmd|$ newgame", "warning|WIPE all progress? type reset yes"}));
}

// An armed reset is not a pending confirmation. "y" disarms it and still reports that there is
// nothing to confirm.
TEST(CommandRouter, ResetThenYesAnswersNothingToConfirm) {
  Harness h;
  h.router.state().resetArmed = true;
  h.router.run("y");
  EXPECT_FALSE(h.router.state().resetArmed);
  EXPECT_EQ(h.rows().back(), "dim|nothing to confirm");
}

// Under the Polish scope the echoes stay as typed and only the answers are translated. The English
// words "yes" and "no" are still accepted.
TEST(CommandRouter, AnswersInPolish) {
  LangScope polish(AppLang::pl);
  Harness h;
  h.router.run("frob");
  h.router.run("garden");
  h.router.run("yes");
  askConfirm(
      h.ctx, h.router.state(), "q", [] {}, 0, false);
  h.router.run("no");
  EXPECT_EQ(h.rows(),
            (std::vector<std::string>{
                "cmd|$ frob", "error|nie znaleziono: frob", "cmd|$ garden", "dim|widok ogrodu",
                "cmd|$ yes", "dim|nie ma czego potwierdzać", "warning|q",
                "dim|kliknij przeszkodę ponownie · lub wpisz confirm (y) · cancel aby przerwać",
                "cmd|$ no", "dim|anulowano"}));
}

// Lower-casing reaches beyond ASCII, so "Ę" becomes "ę" before the lookup fails.
TEST(CommandRouter, UpperCaseNonAsciiWordIsLowerCasedBeforeLookup) {
  Harness h;
  h.router.run("ZIEMIĘ");
  EXPECT_EQ(h.rows().back(), "error|not found: ziemię");
}

// parseSlotArg turns 1-based text into a 0-based index within the given slot count. With 32 slots,
// "32" gives 31, and "33" is past the end and gives -1.
TEST(CommandRouter, ParseSlotUsesTheFieldSize) {
  Harness h;
  EXPECT_EQ(parseSlotArg("24", h.ctx.state.slots.size()).index, 23);
  h.ctx.state.slots.resize(32);
  EXPECT_EQ(parseSlotArg("32", h.ctx.state.slots.size()).index, 31);
  EXPECT_EQ(parseSlotArg("33", h.ctx.state.slots.size()).index, -1);
}

// The 201st line pushes out the oldest one, "1". The revision counts every log call, and
// firstSerial is the serial of lines()[0], with the first line ever logged numbered 0.
TEST(TerminalLog, KeepsTheNewest200Lines) {
  TerminalLog log;
  for (int i = 1; i <= 201; ++i) log.log(std::to_string(i), LogStyle::dim);
  ASSERT_EQ(log.lines().size(), 200u);
  EXPECT_EQ(log.lines().front().text, "2");
  EXPECT_EQ(log.lines().back().text, "201");
  EXPECT_EQ(log.revision(), 201);
  EXPECT_EQ(log.firstSerial(), 1);  // line 0 is the second line ever logged
}

// clear bumps the revision but leaves the scroll fields alone. After "a" and "b" take serials 0
// and 1, a clear makes the next serial 2.
TEST(TerminalLog, ClearBumpsRevisionAndKeepsScrollState) {
  TerminalLog log;
  log.followBottom = false;
  log.savedOffset = 12.5;
  log.clear();
  EXPECT_EQ(log.revision(), 1);
  EXPECT_FALSE(log.followBottom);
  EXPECT_EQ(log.savedOffset, 12.5);
  log.log("a", LogStyle::dim);
  log.log("b", LogStyle::dim);
  log.clear();
  EXPECT_EQ(log.firstSerial(), 2);  // cleared lines never come back under their numbers
  log.log("", LogStyle::dim);
  EXPECT_EQ(log.lines().size(), 1u);  // an empty text still counts as a line
}

// Without a store or a window every operation still runs: nothing is lost from the game and
// the settings still apply.
TEST(CommandContext, WorksWithoutHooks) {
  // The "zoom" command goes through the same scale setting as setUiScale, so it changes getUiScale
  // even without a window hook.
  Harness h;
  h.ctx.state.credits = 4242;
  h.ctx.save();
  h.ctx.wipe();
  h.ctx.refresh();
  EXPECT_EQ(h.ctx.state.credits, 4242);
  EXPECT_TRUE(h.ctx.setUiScale(150).ok);
  EXPECT_EQ(h.ctx.getUiScale(), 150);
  h.router.run("zoom 125");
  EXPECT_EQ(h.ctx.getUiScale(), 125);
}

// refresh hands the current state to onSave first and then calls onRefresh. 28 is the harness's
// starting balance.
TEST(CommandContext, RefreshSavesBeforeRedrawing) {
  Harness h;
  std::vector<std::string> calls;
  h.ctx.onSave = [&](const GameState& state) {
    calls.push_back("save " + std::to_string(state.credits));
    return completedNow();
  };
  h.ctx.onRefresh = [&] { calls.push_back("redraw"); };
  h.ctx.refresh();
  EXPECT_EQ(calls, (std::vector<std::string>{"save 28", "redraw"}));
}

}  // namespace
}  // namespace velmora
