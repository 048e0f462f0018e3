// The language command: status, switching, refused words, storing and the relabelled quest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/help.h"
#include "game/quests.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::Harness;
using testing::LangScope;

// Counts the language hooks for one test and takes the global one away afterwards.
struct HookCounts {
  int changed = 0;
  int persisted = 0;
  int refreshed = 0;

  // The persist hook answers with completedNow(). Only the global change hook is undone in the
  // destructor; the context's hooks go with the harness.
  explicit HookCounts(CommandContext& ctx) {
    L10n::onLangChanged() = [this](AppLang) { ++changed; };
    ctx.onLangPersist = [this] {
      ++persisted;
      return completedNow();
    };
    ctx.onRefresh = [this] { ++refreshed; };
  }
  ~HookCounts() { L10n::onLangChanged() = nullptr; }
};

// Every status spelling, including the Polish command word, prints the current language and
// options and stores it once without changing it.
TEST(LangCommand, StatusQueriesStoreTheLanguageOnce) {
  for (const char* line : {"lang", "lang ?", "language status", "język"}) {
    SCOPED_TRACE(line);
    LangScope en(AppLang::en);
    Harness h;
    HookCounts hooks(h.ctx);
    h.router.run(line);
    EXPECT_EQ(h.rows().back(), "success|language: English (en) · options: en pl");
    EXPECT_EQ(hooks.persisted, 1);
    EXPECT_EQ(hooks.refreshed, 0);  // the redraw is the controller's one notification
    EXPECT_EQ(hooks.changed, 0);
  }
}

TEST(LangCommand, SwitchingAnswersInTheNewLanguage) {
  LangScope en(AppLang::en);
  Harness h;
  HookCounts hooks(h.ctx);
  h.router.run("lang Polski");
  EXPECT_EQ(L10n::current(), AppLang::pl);
  EXPECT_EQ(h.rows().back(), "success|język → polski (pl)");
  EXPECT_EQ(hooks.changed, 1);
  EXPECT_EQ(hooks.persisted, 1);

  h.router.run("lang PL");  // already Polish: confirmed, but no change to announce
  EXPECT_EQ(h.rows().back(), "success|język → polski (pl)");
  EXPECT_EQ(hooks.changed, 1);
  EXPECT_EQ(hooks.persisted, 2);

  // Words after the language are ignored, so "english extra" switches back to English.
  h.router.run("lang english extra");
  EXPECT_EQ(L10n::current(), AppLang::en);
  EXPECT_EQ(h.rows().back(), "success|language → English (en)");
  EXPECT_EQ(hooks.changed, 2);
}

// A refused word keeps the language, is quoted as typed in the current language's error and fires
// no hook; capitalised "Status" counts as a language word, not the status query.
TEST(LangCommand, UnknownWordsChangeNothing) {
  struct Case {
    AppLang current;
    const char* line;
    const char* answer;
  };
  const Case cases[] = {
      {AppLang::en, "lang Status", "error|unknown language \"Status\" — try: lang en|pl"},
      {AppLang::en, "lang STATUS", "error|unknown language \"STATUS\" — try: lang en|pl"},
      {AppLang::en, "lang eng", "error|unknown language \"eng\" — try: lang en|pl"},
      {AppLang::pl, "lang de", "error|nieznany język \"de\" — spróbuj: lang en|pl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LangScope lang(c.current);
    Harness h;
    HookCounts hooks(h.ctx);
    h.router.run(c.line);
    EXPECT_EQ(h.rows().back(), c.answer);
    EXPECT_EQ(L10n::current(), c.current);
    // A zero sum means none of the three hooks ran.
    EXPECT_EQ(hooks.changed + hooks.persisted + hooks.refreshed, 0);
  }
}

// applyCommand gets the argument untrimmed: absent or empty gives the status, " pol " still
// switches, and the refusal of " x " quotes the spaces and is worded in Polish because the
// previous call left Polish on.
TEST(LangCommand, TheArgumentIsReadAsTyped) {
  LangScope en(AppLang::en);
  EXPECT_TRUE(applyCommand(std::nullopt).ok);
  EXPECT_EQ(applyCommand("").message, "language: English (en) · options: en pl");
  const ActionResult padded = applyCommand(" pol ");
  EXPECT_TRUE(padded.ok);
  EXPECT_EQ(padded.message, "język → polski (pl)");
  const ActionResult refused = applyCommand(" x ");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "nieznany język \" x \" — spróbuj: lang en|pl");
}

// An accepted switch leaves the stored quest label as questLabelFor words it in the new language;
// a refused one leaves it alone.
TEST(LangCommand, TheActiveQuestIsRelabelled) {
  LangScope en(AppLang::en);
  Harness h;
  h.ctx.state.quest = QuestState{.type = "water",
                                 .plantId = std::nullopt,
                                 .need = 5,
                                 .reward = 40,
                                 .xpReward = 10,
                                 .label = questLabelFor("water", 5, std::nullopt),
                                 .progress = 1,
                                 .id = "q1"};
  ASSERT_EQ(h.ctx.state.quest->label, "Water plants 5×");
  h.router.run("lang pl");
  EXPECT_EQ(h.ctx.state.quest->label, "Podlej rośliny 5×");
  h.router.run("lang xx");
  EXPECT_EQ(h.ctx.state.quest->label, "Podlej rośliny 5×");
  h.router.run("lang en");
  EXPECT_EQ(h.ctx.state.quest->label, "Water plants 5×");
}

// Without HookCounts the context hooks are empty and the global one unset, yet the switch answers
// as usual.
TEST(LangCommand, WorksWithoutHooks) {
  LangScope en(AppLang::en);
  Harness h;
  h.router.run("lang pl");
  EXPECT_EQ(h.rows().back(), "success|język → polski (pl)");
}

}  // namespace
}  // namespace velmora
