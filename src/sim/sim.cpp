#include "sim/sim.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "game/garden.h"
#include "game/systems.h"
#include "l10n/l10n.h"
#include "platform/clock.h"
#include "state/bind_persistence.h"
#include "state/file_persist_store.h"
#include "state/memory_persist_store.h"
#include "state/persist_store_io.h"
#include "util/text.h"

namespace velmora {
namespace {

std::string escapeBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<SimOptions> parseSimOptions(int argc, const char* const* argv, std::string& error) {
  SimOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) {
      error = "missing value for " + std::string(flag);
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    if (flag == "--data-dir") {
      options.dataDir = std::string(value);
    } else if (flag == "--now") {
      options.now = parseWholeNumber(value);
      if (!options.now) {
        error = "--now takes milliseconds since the Unix epoch";
        return std::nullopt;
      }
    } else if (flag == "--seed") {
      const auto seed = parseWholeNumber(value);
      if (!seed || *seed < 0) {
        error = "--seed takes a whole number of at least 0";
        return std::nullopt;
      }
      options.seed = static_cast<std::uint64_t>(*seed);
    } else if (flag == "--platform-lang") {
      options.platformLang = std::string(value);
    } else {
      error = "unknown option " + std::string(flag);
      return std::nullopt;
    }
  }
  return options;
}

Sim::Sim(const SimOptions& options, std::ostream& out)
    : out_(out), now_(options.now.value_or(wallClockMs())) {
  Clock clock = [this] { return now_; };
  if (options.dataDir) {
    store_ = openPersistStoreIn(*options.dataDir, realFileSystem(), clock);
  } else {
    store_ = std::make_unique<MemoryPersistStore>(clock);
  }
  Random random = options.seed ? Random(*options.seed) : Random();
  ctx_ = bootCommandContext(*store_, options.platformLang, clock, std::move(random));
  ctx_->log.onAppend = [this](const LogLine& line) { printLine(line); };
  ctx_->log.onClear = [this] { out_ << "@cleared\n"; };
  router_ = std::make_unique<CommandRouter>(*ctx_);
}

void Sim::handleLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!line.empty() && line.front() == '@') {
    directive(line);
  } else {
    router_->run(line, true);
  }
  out_.flush();
}

void Sim::directive(std::string_view line) {
  const std::vector<std::string> words = splitWords(line);
  const std::string& name = words.front();
  if (name == "@advance" && words.size() == 2) {
    if (const auto ms = parseWholeNumber(words[1]); ms && *ms >= 0) {
      now_ += *ms;
      return;
    }
  } else if (name == "@tick" && words.size() <= 2) {
    const auto times =
        words.size() == 2 ? parseWholeNumber(words[1]) : std::optional<std::int64_t>(1);
    if (times && *times >= 0) {
      for (std::int64_t i = 0; i < *times; ++i) tick();
      return;
    }
  } else if (name == "@lang" && words.size() == 1) {
    out_ << "lang\t" << langCode(L10n::current()) << "\n";
    return;
  } else if (name == "@state" && words.size() == 1) {
    out_ << "state\t"
         << serializeGameState(ctx_->state).dump(-1, ' ', false, Json::error_handler_t::replace)
         << "\n";
    return;
  } else if (name == "@load" && words.size() >= 2) {
    loadSave(trimSpace(line.substr(line.find(' ') + 1)));
    return;
  }
  out_ << "sim\tunknown directive\n";
}

void Sim::tick() {
  now_ += 1000;
  const LogLines lines = tickWorldSystems(ctx_->state, now_, ctx_->random());
  for (const GameLogLine& line : lines) ctx_->log.log(line.text, line.style);
  if (!lines.empty()) store_->saveGameState(ctx_->state);
}

void Sim::printLine(const LogLine& line) {
  out_ << line.style << '\t' << escapeBreaks(line.text);
  if (line.link) out_ << '\t' << escapeBreaks(*line.link);
  out_ << '\n';
}

void Sim::loadSave(std::string_view path) {
  std::ifstream in{std::string(path), std::ios::binary};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::optional<GameState> state;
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
  ctx_->state = std::move(*state);
  out_ << "sim\tloaded\n";
}

void Sim::finish() {
  store_->drain();
  out_.flush();
}

}  // namespace velmora
