/*
 * Runs the controller with no window. The constructor wraps the store in a DeferredSaveStore,
 * gives the controller a clock that reads now_, and hooks the log so each line prints to out_.
 * handleLine sends "@" lines to directive and all other lines to runCommand with echo. endBatch
 * writes the held-back save and flushes the stream. finish writes queued saves and returns the
 * last failure.
 */
#include "sim/sim.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "game/garden.h"
#include "l10n/l10n.h"
#include "sim/sim_panel.h"
#include "state/file_persist_store.h"
#include "state/memory_persist_store.h"
#include "state/persist_store_io.h"
#include "state/taps.h"
#include "util/checked.h"
#include "util/numbers.h"
#include "util/text.h"

namespace velmora {
namespace {

// Returns everything after the first space, or an empty string when there is none. For example,
// "@load my save.json" gives "my save.json".
std::string textAfterFirstSpace(std::string_view line) {
  const auto space = line.find(' ');
  return space == std::string_view::npos ? std::string() : std::string(line.substr(space + 1));
}

}  // namespace

Sim::Sim(const SimOptions& options, std::ostream& out)
    : out_(out), now_(options.now.value_or(wallClockMs())) {
  // The clock and the shiftHeld lambdas capture this, so they read now_ and shiftHeld_ as
  // directives change them.
  Clock clock = [this] { return now_; };
  ControllerDeps deps;
  std::unique_ptr<PersistStore> store;
  if (options.dataDir) {
    store = openPersistStoreIn(*options.dataDir, realFileSystem(), clock);
  } else {
    store = std::make_unique<MemoryPersistStore>(clock);
  }
  auto deferred = std::make_unique<DeferredSaveStore>(std::move(store));
  // Keeps a raw pointer before ownership moves into deps, so the sim can still flush a store that
  // the controller owns.
  store_ = deferred.get();
  deps.store = std::move(deferred);
  deps.clock = clock;
  deps.random = options.seed ? std::make_unique<SeededRandom>(*options.seed)
                             : std::make_unique<SeededRandom>();
  deps.platformLang = options.platformLang;
  deps.window = std::make_shared<NullWindowChannel>();
  deps.shiftHeld = [this] { return shiftHeld_; };
  // No timer: the clock and the world tick move only by @advance and @tick.
  // The start-up lines are written during boot, before the log taps exist: print them after.
  controller_ = GameController::boot(std::move(deps));
  // Commands change the game thousands of times a second here: it is saved at the end of each
  // input batch and before anything that reads the store or moves the clock.
  store_->deferSavesOf(&controller_->context().state);
  TerminalLog& log = controller_->context().log;
  for (const LogLine& line : log.lines()) printLine(line);
  log.onAppend = [this](const LogLine& line) { printLine(line); };
  log.onClear = [this] { out_ << "@cleared\n"; };
  out_.flush();
}

void Sim::handleLine(std::string_view line) {
  // Drops the carriage return that CRLF input leaves, so "@tick\r" still matches "@tick".
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!line.empty() && line.front() == '@') {
    directive(line);
  } else {
    controller_->runCommand(line, true);
  }
}

void Sim::endBatch() {
  store_->flush();
  out_.flush();
}

void Sim::directive(std::string_view line) {
  const std::vector<std::string> words = splitWords(line);
  const std::string& name = words.front();
  GameController& c = *controller_;
  // Yields the second word as a number only when the line has exactly two words. So "@advance 5 6"
  // gets none and falls through to the unknown-directive branch.
  const auto number = [&]() -> std::optional<std::int64_t> {
    return words.size() == 2 ? parseWholeNumber(words[1]) : std::nullopt;
  };
  if (name == "@complete") {
    const auto result = c.autocomplete(textAfterFirstSpace(line));
    out_ << "complete\t" << (result ? *result : "(none)") << "\n";
  } else if (name == "@advance" && number() && *number() >= 0) {
    store_->flush();  // the game as it was is saved at the time it was played
    now_ = satAdd(now_, *number());
  } else if (name == "@tick" && (words.size() == 1 || (number() && *number() >= 0))) {
    // "@tick" alone moves the clock one second and ticks once. "@tick 3" moves it 3000 ms across
    // three ticks. "@tick 0" does nothing.
    for (std::int64_t i = 0, n = words.size() == 1 ? 1 : *number(); i < n; ++i) {
      now_ = satAdd(now_, 1000);  // the clock stops at its end rather than wrapping
      c.tick();
    }
  } else if (name == "@click" && number() && *number() >= 1) {
    // Script clicks are 1-based and the controller's are 0-based, so "@click 1" clicks plot 0.
    c.onSlotClick(static_cast<int>(*number() - 1));
  } else if (name == "@select" && words.size() == 2) {
    c.selectSeed(words[1] == "none" ? std::nullopt : std::optional<std::string>(words[1]));
  } else if (name == "@view" && words.size() == 2) {
    c.setView(parseView(words[1]));
  } else if (name == "@history" && words.size() == 2 && (words[1] == "up" || words[1] == "down")) {
    const auto result = words[1] == "up" ? c.historyUp() : c.historyDown();
    out_ << "history\t" << (result ? *result : "(none)") << "\n";
  } else if (name == "@chips" && words.size() == 1) {
    printChips();
  } else if (name == "@state" && words.size() == 1) {
    out_ << "state\t" << gameStateText(c.state()) << "\n";
  } else if (name == "@load" && words.size() >= 2) {
    loadSave(trimSpace(textAfterFirstSpace(line)));
  } else if (name == "@panel" && words.size() == 1) {
    printPanel(out_, c);
  } else if (name == "@tap" && words.size() >= 2) {
    const std::span<const std::string> target(words.begin() + 1, words.end());
    // Only "row K shift" selects the Shift variant. The word shift is cut before lookup, so "@tap
    // row 2 shift" resolves row 2.
    const bool shift = target.size() == 3 && target[0] == "row" && target[2] == "shift";
    if (const std::optional<Tap> tap = findTapTarget(c, target.first(shift ? 2 : target.size()))) {
      // shiftHeld_ is true only while runTap runs, and deps.shiftHeld reports it to the
      // controller.
      shiftHeld_ = shift;
      runTap(c, *tap);
      shiftHeld_ = false;
    } else {
      out_ << "sim\tno such target\n";
    }
  } else if (name == "@focus" && words.size() == 2 && (words[1] == "in" || words[1] == "out")) {
    c.setWatched(words[1] == "in");
  } else if (name == "@lang" && words.size() == 1) {
    out_ << "lang\t" << langCode(L10n::current()) << "\n";
  } else {
    out_ << "sim\tunknown directive\n";
  }
}

void Sim::printChips() {
  out_ << "chips\t";
  for (const StyledSpan& span : controller_->statusChipSpans()) out_ << span.text;
  out_ << "\n";
}

void Sim::loadSave(std::string_view path) {
  store_->drain();  // the file may be the save itself: it holds the game as played so far
  std::ifstream in{std::string(path), std::ios::binary};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::optional<GameState> state;
  // All of these leave the game untouched and print "rejected": a missing or unreadable file, JSON
  // that will not parse, a game-state that is absent or not an object, and a state that parseState
  // refuses.
  if (in) {
    if (auto root = parseRoot(bytes.str())) {
      if (auto it = root->find("game-state"); it != root->end() && it->is_object()) {
        state = parseState(*it, now_);
      }
    }
  }
  if (!state) {
    out_ << "sim\trejected\n";
    return;
  }
  // The loaded game is moved into the same object the deferred store watches, so its later saves
  // are still held back.
  controller_->context().state = std::move(*state);
  out_ << "sim\tloaded\n";
}

void Sim::printLine(const LogLine& line) {
  // Prints STYLE, a tab and the text, then a tab and the link when there is one. Newlines are
  // escaped so one log entry stays one output line.
  out_ << styleName(line.style) << '\t' << escapeBreaks(line.text);
  if (line.link) out_ << '\t' << escapeBreaks(*line.link);
  out_ << '\n';
}

std::optional<std::string> Sim::finish() {
  std::optional<std::string> failed = controller_->finishSaving();
  out_.flush();
  return failed;
}

}  // namespace velmora
