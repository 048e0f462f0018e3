/*
 * Parses velmora-sim's command line with CLI11. Option callbacks validate each value and write it
 * into SimOptions, while the positional backup number is kept as text until checkRestore applies
 * the rules that span options. Help and version arrive as CLI::Success and leave through app.exit.
 * Any parse or validation error is printed by usageErrorText with kUsageError.
 */
#include "sim/sim_options.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "state/backups.h"
#include "util/numbers.h"
#include "util/cli_reason.h"
#include "util/usage.h"

namespace velmora {
namespace {

// Appears at the top of the --help text, above the option list.
constexpr const char* kAbout =
    "Velmora's headless harness: boots the game with no window, reads script lines\n"
    "from standard input and prints every log line as STYLE<TAB>TEXT.";

constexpr const char* kFooter =
    "Lines starting with @ are directives: @advance MS, @tick [N], @click N,\n"
    "@select ID|none, @view ID, @complete TEXT, @history up|down, @chips, @state,\n"
    "@load FILE, @lang, @panel, @tap row K [shift], @tap rail|subtab ID,\n"
    "@tap burner|card N, @focus out|in. Any other line is typed at the prompt.\n"
    "--restore lists the save's backups (one per hour of the game's clock, the newest\n"
    "8). Exit status: 0, 1 when the last changes could not be saved, 2 for a wrong\n"
    "command line or a save folder in use. See velmora-sim(6).";

// Numbers are read as the game reads them: decimal only, so "010" is ten, not eight.
void addOptions(CLI::App& app, SimOptions& options, std::optional<std::string>& restoreNumber) {
  // Runs during parsing, so an unusable folder fails with dataDirProblem's text before the
  // cross-option checks run.
  app.add_option_function<std::string>(
         "--data-dir",
         [&options](const std::string& dir) {
           if (const auto problem = dataDirProblem(dir)) throw CLI::ValidationError(*problem);
           options.dataDir = dir;
         },
         "Keep the save file in DIR (default: in memory,\nnothing written)")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--now",
         [&options](const std::string& text) {
           // A time that does not parse throws. Unlike --seed, this option adds no check for a
           // negative value.
           options.now = parseWholeNumber(text);
           if (!options.now) {
             throw CLI::ValidationError("invalid time '" + text +
                                        "' (milliseconds since the Unix epoch)");
           }
         },
         "Start the clock at MS milliseconds since the Unix\nepoch (default: now)")
      ->type_name("MS");
  app.add_option_function<std::string>(
         "--seed",
         [&options](const std::string& text) {
           const auto seed = parseWholeNumber(text);
           // Refusing negatives keeps the cast to uint64 below from wrapping, so "--seed -1" fails
           // here.
           if (!seed || *seed < 0) {
             throw CLI::ValidationError("invalid seed '" + text + "' (a whole number, 0 or more)");
           }
           options.seed = static_cast<std::uint64_t>(*seed);
         },
         "Seed the random source with N (default: from the\nsystem)")
      ->type_name("N");
  // The code is stored exactly as given, with no check here.
  app.add_option_function<std::string>(
         "--platform-lang", [&options](const std::string& code) { options.platformLang = code; },
         "The platform's language, such as pl_PL, used when\nno language is saved (default: en)")
      ->type_name("CODE");
  app.add_flag("--restore", options.restore,
               "List the backups of the save in DIR and exit; with\nN, make backup N the save "
               "(the current save\nbecomes a backup first)");
  // N is kept as raw text so that checkRestore can refuse it without --restore and can report its
  // own reading error when it is used.
  app.add_option_function<std::string>(
         "N", [&restoreNumber](const std::string& text) { restoreNumber = text; },
         "With --restore: the backup to make the save")
      ->type_name("N");
}

// Rules across options: N only with --restore, --restore only on a folder.
void checkRestore(SimOptions& options, const std::optional<std::string>& number) {
  // The checks run in order: a stray operand is named before the number is read. So "velmora-sim
  // 3" reports the extra operand rather than a reading error.
  if (number && !options.restore) {
    throw CLI::ValidationError("extra operand '" + *number +
                               "' (a backup number goes with --restore)");
  }
  if (number) {
    const RestoreNumber read = readRestoreNumber(*number);
    if (!read.number) throw CLI::ValidationError(read.error);
    options.restoreNumber = read.number;
  }
  // Runs after the number is read, so "--restore abc" with no folder reports the bad number first.
  if (options.restore && !options.dataDir) {
    throw CLI::ValidationError("option '--restore' needs --data-dir DIR");
  }
}

}  // namespace

SimCommandLine parseSimCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
  SimOptions options;
  CLI::App app(kAbout, "velmora-sim");
  // A repeated option takes its last value.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", versionText("velmora-sim"), "Print the version and exit");
  app.footer(kFooter);
  std::optional<std::string> restoreNumber;
  addOptions(app, options, restoreNumber);
  try {
    app.parse(argc, argv);
    checkRestore(options, restoreNumber);
  } catch (const CLI::Success& done) {
    // --help and --version throw CLI::Success, and app.exit prints the text to out and gives its
    // status.
    return {.exitStatus = app.exit(done, out, err)};
  } catch (const CLI::ParseError& wrong) {
    // checkRestore's ValidationError is also a CLI::ParseError, so errors across options are
    // caught here with the rest.
    err << usageErrorText("velmora-sim", cliErrorReason(wrong, app));
    return {.exitStatus = kUsageError};
  }
  return {.options = std::move(options)};
}

}  // namespace velmora
