// Shared fixtures: a small game, a context on a fixed clock, and a language guard.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_context.h"
#include "commands/commands.h"
#include "l10n/l10n.h"
#include "state/memory_persist_store.h"

namespace velmora::testing {

// Sets the current language for one test and puts English back afterwards.
class LangScope {
 public:
  explicit LangScope(AppLang lang) { L10n::setLang(lang); }
  ~LangScope() { L10n::setLang(AppLang::en); }
};

// 24 empty loam plots, fresh soil, 28 credits.
inline GameState plainGame(std::int64_t now = 0) {
  GameState state;
  state.credits = 28;
  state.slots.assign(24, PlotSlot{});
  for (PlotSlot& slot : state.slots) slot.moodAt = now;
  return state;
}

// A context on a clock that moves only when the test moves `now`.
struct Harness {
  std::int64_t now = 1'700'000'000'000;
  CommandContext ctx{plainGame(now), [this] { return now; }, std::make_unique<SeededRandom>(42)};
  CommandRouter router{ctx};

  // The log as "style|text" rows.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const LogLine& line : ctx.log.lines())
      out.push_back(std::string(styleName(line.style)) + "|" + line.text);
    return out;
  }
};

// A harness that counts saves and checks refusals.
struct SavingHarness : Harness {
  int saves = 0;

  SavingHarness() {
    ctx.onSave = [this](const GameState&) {
      ++saves;
      return completedNow();
    };
  }

  std::string lastRow() const {
    const auto all = rows();
    return all.empty() ? "" : all.back();
  }

  // Runs `line` and expects one refusal row after the echo, the game unchanged, nothing saved.
  void expectRefused(const std::string& line, const std::string& row) {
    const GameState before = ctx.state;
    const std::size_t count = rows().size();
    router.run(line);
    EXPECT_EQ(rows().size(), count + 2) << line;
    EXPECT_EQ(lastRow(), row) << line;
    EXPECT_EQ(ctx.state, before) << line;
    EXPECT_EQ(saves, 0) << line;
  }
};

// A harness whose saves go to a memory store, so a test can restart from what was saved.
struct StoreHarness : Harness {
  MemoryPersistStore store{[this] { return now; }};

  StoreHarness() {
    ctx.onSave = [this](const GameState& state) { return store.saveGameState(state); };
  }

  // The game as the next start would load it.
  std::optional<GameState> restart() { return store.loadGameState(); }
};

}  // namespace velmora::testing
