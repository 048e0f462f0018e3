// The headless harness: drives one game from script lines and prints every log line.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/command_context.h"
#include "commands/commands.h"
#include "state/persist_store.h"

namespace velmora {

struct SimOptions {
  std::optional<std::string> dataDir;
  std::optional<std::int64_t> now;
  std::optional<std::uint64_t> seed;
  std::string platformLang = "en";
};

// Reads the harness options; returns none and writes the reason to `error` when they are wrong.
std::optional<SimOptions> parseSimOptions(int argc, const char* const* argv, std::string& error);

class Sim {
 public:
  Sim(const SimOptions& options, std::ostream& out);

  // One input line: a directive when it starts with "@", otherwise a typed command.
  void handleLine(std::string_view line);
  // Ends the run once queued saves are written.
  void finish();

  CommandContext& context() { return *ctx_; }

 private:
  void directive(std::string_view line);
  void printLine(const LogLine& line);
  void loadSave(std::string_view path);
  // One world tick one second later: its lines are logged, and saved when there are any.
  void tick();

  std::ostream& out_;
  std::int64_t now_ = 0;
  std::unique_ptr<PersistStore> store_;
  std::unique_ptr<CommandContext> ctx_;
  std::unique_ptr<CommandRouter> router_;
};

}  // namespace velmora
