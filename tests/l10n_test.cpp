/*
 * Tests the localisation layer from its parts up: parsing language words and locale strings,
 * choosing the starting language, filling {name} placeholders, falling back to keys and ids when a
 * text is missing, and switching the global language with its change hook. The table tests walk
 * every message table and entity kind, so a key or id that is given twice or in one language only
 * fails here. L10n's language and hook are global, so the tests that change them put them back
 * before they end.
 */
#include "l10n/l10n.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "l10n/app_lang.h"
#include "l10n/catalog.h"
#include "l10n/message_tables.h"
#include "l10n/messages.h"
#include "l10n/tr.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;

// tryParseLang trims and ignores case, and knows two-letter codes, three-letter codes and the
// names in either language; a region as in "pl-PL", an empty word or no text gives nullopt, and
// parseLang turns that refusal into English.
TEST(AppLang, ParsesLanguageWords) {
  struct Case {
    std::optional<std::string_view> text;
    std::optional<AppLang> lang;
  };
  const Case cases[] = {
      {"pl", AppLang::pl},          {" POLSKI ", AppLang::pl}, {"pol", AppLang::pl},
      {"Polish", AppLang::pl},      {"en", AppLang::en},       {"ENG", AppLang::en},
      {"english", AppLang::en},     {"de", std::nullopt},      {"", std::nullopt},
      {std::nullopt, std::nullopt}, {"pl-PL", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tryParseLang(c.text), c.lang) << c.text.value_or("(none)");
  }
  EXPECT_EQ(parseLang("klingon"), AppLang::en);
}

// Only the leading code counts, trimmed and in any case, whatever follows it after '_', '-', '.'
// or '@'; the three-letter "pol" and an empty string give English here.
TEST(AppLang, PlatformLanguageAndInitialResolution) {
  EXPECT_EQ(langFromPlatformLanguage("pl_PL"), AppLang::pl);
  EXPECT_EQ(langFromPlatformLanguage(" PL-pl"), AppLang::pl);
  EXPECT_EQ(langFromPlatformLanguage("pl.UTF-8"), AppLang::pl);
  EXPECT_EQ(langFromPlatformLanguage("pl@latin"), AppLang::pl);
  EXPECT_EQ(langFromPlatformLanguage("pol"), AppLang::en);
  EXPECT_EQ(langFromPlatformLanguage("en_US"), AppLang::en);
  EXPECT_EQ(langFromPlatformLanguage(""), AppLang::en);
  // A saved word that parses beats the platform in both directions; one that does not, like "zz",
  // leaves the platform's choice in place.
  EXPECT_EQ(resolveInitialLang("pl_PL", std::nullopt), AppLang::pl);
  EXPECT_EQ(resolveInitialLang("pl_PL", "en"), AppLang::en);
  EXPECT_EQ(resolveInitialLang("en_US", "polski"), AppLang::pl);
  EXPECT_EQ(resolveInitialLang("pl", "zz"), AppLang::pl);
}

// One resolver for every front end: the first variable set wins, in POSIX order, and only its
// language counts, whatever territory, codeset or modifier follows it.
TEST(AppLang, TheLanguageComesFromTheFirstVariableSet) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* code;
  };
  // With LC_ALL=en_GB and LANGUAGE=pl:en the answer is "pl": LANGUAGE is looked at first and only
  // its entry before ':' is read. Empty values count as unset, and "C", "POSIX" and "C.UTF-8" mean
  // English even when LANG says Polish.
  const Case cases[] = {
      {{}, "en"},
      {{{"LANG", "pl_PL.UTF-8"}}, "pl"},
      {{{"LANG", "pl.UTF-8"}}, "pl"},
      {{{"LANG", "pl@latin"}}, "pl"},
      {{{"LANG", "pl-PL"}}, "pl"},
      {{{"LANG", "pl_PL.UTF-8@euro"}}, "pl"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, "pl"},
      {{{"LC_MESSAGES", "pl_PL"}, {"LC_ALL", "en_GB"}}, "en"},
      {{{"LC_ALL", "en_GB"}, {"LANGUAGE", "pl:en"}}, "pl"},
      {{{"LC_ALL", "en_GB"}, {"LANGUAGE", "pl.UTF-8:en"}}, "pl"},
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "pl_PL"}}, "pl"},
      {{{"LC_ALL", "C"}, {"LANG", "pl_PL"}}, "en"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "pl_PL"}}, "en"},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "pl_PL"}}, "en"},
  };
  for (const Case& c : cases) {
    const auto env = [&c](const std::string& name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    std::string described;
    for (const auto& [name, value] : c.env) described += name + "=" + value + " ";
    EXPECT_EQ(resolveLanguage(env), c.code) << described;
  }
  // The code resolveLanguage returns feeds langFromPlatformLanguage: LC_MESSAGES alone gives "pl",
  // then AppLang::pl.
  EXPECT_EQ(langFromPlatformLanguage(resolveLanguage([](const std::string& name) {
              return name == "LC_MESSAGES" ? std::optional<std::string>("pl_PL.UTF-8")
                                           : std::nullopt;
            })),
            AppLang::pl);
}

// Each pair replaces all of its markers in turn, in the order given, on the text the earlier pairs
// left: "{a}" with a="{b}", b="late" becomes "{b}" and then "late", while a="{a}" stays "{a}"
// because each pair runs once. Unnamed markers stay, nullopt fills with nothing.
TEST(Tr, FillsPlaceholdersInTheCallersOrder) {
  EXPECT_EQ(tr("{a} and {a}", {{"a", 1}}), "1 and 1");
  EXPECT_EQ(tr("keep {x}"), "keep {x}");
  EXPECT_EQ(tr("[{v}]", {{"v", std::nullopt}}), "[]");
  EXPECT_EQ(tr("{a}", {{"a", "{b}"}, {"b", "late"}}), "late");
  EXPECT_EQ(tr("{b}", {{"b", "{a}"}, {"a", "never"}}), "never");
  EXPECT_EQ(tr("{a}", {{"a", "{a}"}}), "{a}");
  EXPECT_EQ(tr("x", {{"unused", 5}}), "x");
  EXPECT_EQ(tr("{n}", {{"n", std::int64_t{-12}}}), "-12");
}

TEST(GameMessages, RawFallsBackToTheKey) {
  EXPECT_EQ(GameMessages::of(AppLang::en).raw("no_such_key"), "no_such_key");
  EXPECT_EQ(GameMessages::of(AppLang::pl).raw("no_such_key"), "no_such_key");
  EXPECT_EQ(GameMessages::of(AppLang::pl).call("not_found", {{"cmd", "x"}}), "nie znaleziono: x");
}

// The first setLang(en) and the repeated setLang(pl) leave the hook silent, so the test expects
// English at the start and seen to hold only the two real switches.
TEST(L10n, SetLangCallsTheHookOnlyOnARealChange) {
  std::vector<AppLang> seen;
  L10n::onLangChanged() = [&](AppLang lang) { seen.push_back(lang); };
  L10n::setLang(AppLang::en);
  L10n::setLang(AppLang::pl);
  L10n::setLang(AppLang::pl);
  EXPECT_EQ(msg("cancelled"), "anulowano");
  L10n::setLang(AppLang::en);
  L10n::onLangChanged() = nullptr;
  EXPECT_EQ(seen, (std::vector<AppLang>{AppLang::pl, AppLang::en}));
}

// Keeps repeats, but callers fold the result into sets, so "{a} {a}" and "{a}" match.
std::multiset<std::string> placeholders(std::string_view text) {
  static const std::regex marker("\\{[A-Za-z0-9_]+\\}");
  std::multiset<std::string> found;
  const std::string s(text);
  for (auto it = std::sregex_iterator(s.begin(), s.end(), marker); it != std::sregex_iterator();
       ++it) {
    found.insert(it->str());
  }
  return found;
}

// Polish keys being unique and all found in English, equal counts mean no key is English only;
// ASSERT_NE ends the whole test at the first Polish-only key.
TEST(MessageTables, BothLanguagesHaveTheSameKeysAndPlaceholders) {
  for (const MessageTable& table : allMessageTables()) {
    std::map<std::string_view, std::string_view> en;
    for (const MessageRow& row : table.en) {
      EXPECT_TRUE(en.emplace(row.key, row.text).second) << "duplicate key " << row.key;
    }
    std::set<std::string_view> plKeys;
    for (const MessageRow& row : table.pl) {
      EXPECT_TRUE(plKeys.insert(row.key).second) << "duplicate key " << row.key;
      auto it = en.find(row.key);
      ASSERT_NE(it, en.end()) << "only in Polish: " << row.key;
      std::set<std::string> enMarks, plMarks;
      for (const auto& p : placeholders(it->second)) enMarks.insert(p);
      for (const auto& p : placeholders(row.text)) plMarks.insert(p);
      EXPECT_EQ(enMarks, plMarks) << row.key;
    }
    EXPECT_EQ(plKeys.size(), en.size());
  }
}

// Only English keys are gathered; the test above ties each table's Polish keys to them.
TEST(MessageTables, KeysAreUniqueAcrossTables) {
  std::set<std::string_view> keys;
  for (const MessageTable& table : allMessageTables()) {
    for (const MessageRow& row : table.en) {
      EXPECT_TRUE(keys.insert(row.key).second) << "key in two tables: " << row.key;
    }
  }
}

// Unknown ids come back unchanged and unknown blurbs as empty text, in English and under the
// Polish LangScope alike.
TEST(EntityCatalog, NamesFallBackToTheIdAndBlurbsToEmpty) {
  EXPECT_EQ(plantName("carrot"), "Carrot");
  EXPECT_EQ(plantName("watercan"), "watercan");
  EXPECT_EQ(soilBlurb("no-such-soil"), "");
  LangScope polish(AppLang::pl);
  EXPECT_EQ(plantName("eggplant"), "Bakłażan");
  EXPECT_EQ(plantName("zzz"), "zzz");
}

TEST(EntityCatalog, EveryTableHasUniqueIdsAndBothLanguages) {
  // Walks kinds by integer value from 0 to recipeFlavorBlurbs, so a kind valued above it goes
  // unchecked.
  for (int k = 0; k <= static_cast<int>(EntityKind::recipeFlavorBlurbs); ++k) {
    std::set<std::string_view> ids;
    for (const EntityText& row : entityTexts(static_cast<EntityKind>(k))) {
      EXPECT_TRUE(ids.insert(row.id).second) << "kind " << k << " id " << row.id;
      EXPECT_FALSE(row.en.empty()) << row.id;
      EXPECT_FALSE(row.pl.empty()) << row.id;
    }
  }
}

}  // namespace
}  // namespace velmora
