#include "sim/sim.h"

#include <ostream>

#include "game/garden.h"
#include "l10n/l10n.h"
#include "platform/clock.h"
#include "util/text.h"

namespace velmora {
namespace {

// The starting game until new games are dealt: 24 empty loam plots, fresh soil, 28 credits.
GameState startingGame(std::int64_t now) {
  GameState state;
  state.credits = 28;
  state.slots.assign(24, PlotSlot{});
  for (PlotSlot& slot : state.slots) slot.moodAt = now;
  state.lastPestCheck = now;
  state.lastActiveAt = now;
  return state;
}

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
  L10n::setLang(langFromPlatformLanguage(options.platformLang));
  Random random = options.seed ? Random(*options.seed) : Random();
  ctx_ = std::make_unique<CommandContext>(
      startingGame(now_), [this] { return now_; }, std::move(random));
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
  } else if (name == "@lang" && words.size() == 1) {
    out_ << "lang\t" << langCode(L10n::current()) << "\n";
    return;
  }
  out_ << "sim\tunknown directive\n";
}

void Sim::printLine(const LogLine& line) {
  out_ << line.style << '\t' << escapeBreaks(line.text);
  if (line.link) out_ << '\t' << escapeBreaks(*line.link);
  out_ << '\n';
}

void Sim::finish() { out_.flush(); }

}  // namespace velmora
