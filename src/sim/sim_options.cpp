#include "sim/sim_options.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "state/backups.h"
#include "util/numbers.h"

namespace velmora {
namespace {

constexpr int kUsageError = 2;

constexpr const char* kAbout =
    "Velmora's headless harness: boots the game with no window, reads script lines from\n"
    "standard input and prints every log line as STYLE<TAB>TEXT.";

constexpr const char* kFooter =
    "Lines starting with @ are directives: @advance MS, @tick [N], @click N, @select ID|none,\n"
    "@view ID, @complete TEXT, @history up|down, @chips, @state, @load FILE, @lang, @panel,\n"
    "@tap row K [shift], @tap rail|subtab ID, @tap burner|card N, @focus out|in.\n"
    "Any other line is typed at the prompt. See velmora-sim(6).\n"
    "--restore lists the save's backups (one per hour of the game's clock, the newest 8).";

constexpr const char* kUsage =
    "usage: velmora-sim [--data-dir DIR] [--now MS] [--seed N] [--platform-lang CODE] "
    "[--help] [--version]\n"
    "       velmora-sim --data-dir DIR --restore [N]";

// Numbers are read as the game reads them: decimal only, so "010" is ten, not eight.
void addOptions(CLI::App& app, SimOptions& options, std::optional<std::string>& restoreNumber) {
  app.add_option_function<std::string>(
         "--data-dir", [&options](const std::string& dir) { options.dataDir = dir; },
         "Keep the save file in DIR (default: in memory, nothing written)")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--now",
         [&options](const std::string& text) {
           options.now = parseWholeNumber(text);
           if (!options.now) {
             throw CLI::ValidationError("--now", "takes milliseconds since the Unix epoch");
           }
         },
         "Start the clock at MS milliseconds since the Unix epoch (default: now)")
      ->type_name("MS");
  app.add_option_function<std::string>(
         "--seed",
         [&options](const std::string& text) {
           const auto seed = parseWholeNumber(text);
           if (!seed || *seed < 0) {
             throw CLI::ValidationError("--seed", "takes a whole number of at least 0");
           }
           options.seed = static_cast<std::uint64_t>(*seed);
         },
         "Seed the random source with N (default: from the system)")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--platform-lang", [&options](const std::string& code) { options.platformLang = code; },
         "The platform's language, such as pl_PL, used when no language is saved (default: en)")
      ->type_name("CODE");
  app.add_flag("--restore", options.restore,
               "List the backups of the save in DIR and exit; with N, make backup N the save "
               "(the current save becomes a backup first)");
  app.add_option_function<std::string>(
         "N", [&restoreNumber](const std::string& text) { restoreNumber = text; },
         "With --restore: the backup to make the save")
      ->type_name("N");
}

// Rules across options: N only with --restore, --restore only on a folder.
void checkRestore(SimOptions& options, const std::optional<std::string>& number) {
  if (number && !options.restore) {
    throw CLI::ValidationError("unexpected argument '" + *number + "'",
                               "a backup number goes with --restore");
  }
  if (number) {
    const RestoreNumber read = readRestoreNumber(*number);
    if (!read.number) throw CLI::ValidationError(read.error);
    options.restoreNumber = read.number;
  }
  if (options.restore && !options.dataDir) {
    throw CLI::ValidationError("--restore", "needs --data-dir DIR");
  }
}

}  // namespace

SimCommandLine parseSimCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
  SimOptions options;
  CLI::App app(kAbout, "velmora-sim");
  // A repeated option takes its last value.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", std::string("velmora-sim ") + VELMORA_VERSION,
                       "Print the version and exit");
  app.footer(kFooter);
  std::optional<std::string> restoreNumber;
  addOptions(app, options, restoreNumber);
  try {
    app.parse(argc, argv);
    checkRestore(options, restoreNumber);
  } catch (const CLI::Success& done) {
    return {.exitStatus = app.exit(done, out, err)};
  } catch (const CLI::ParseError& wrong) {
    err << "velmora-sim: " << wrong.what() << "\n" << kUsage << "\n";
    return {.exitStatus = kUsageError};
  }
  return {.options = std::move(options)};
}

}  // namespace velmora
