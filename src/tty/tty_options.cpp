#include "tty/tty_options.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "util/numbers.h"

namespace velmora::tty {
namespace {

constexpr int kUsageError = 2;

constexpr const char* kAbout =
    "Velmora in a real terminal (at least 80 x 24): the garden, the panels, the log and the\n"
    "prompt, with keyboard and mouse, over the same save file as the window.";

constexpr const char* kFooter =
    "Keys: F1-F5 or Alt+1..5 switch tabs, PgUp/PgDn scroll the log, Up/Down recall lines,\n"
    "Tab completes, Ctrl+C quits. A click does what a click in the window does; Shift+click\n"
    "where the terminal reports Shift. See velmora-tty(6).";

constexpr const char* kUsage =
    "usage: velmora-tty [--data-dir DIR] [--ascii] [--seed N] [--no-update-check] [--help] "
    "[--version]";

}  // namespace

TtyCommandLine parseTtyCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
  TtyOptions options;
  CLI::App app(kAbout, "velmora-tty");
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", std::string("velmora-tty ") + VELMORA_VERSION,
                       "Print the version and exit");
  app.footer(kFooter);
  app.add_option_function<std::string>(
         "--data-dir", [&options](const std::string& dir) { options.dataDir = dir; },
         "Keep the save file in DIR (default: the window's save folder)")
      ->type_name("DIR");
  app.add_flag("--ascii", options.ascii, "Draw letters instead of emoji");
  app.add_option_function<std::string>(
         "--seed",
         [&options](const std::string& text) {
           const auto seed = parseWholeNumber(text);
           if (!seed || *seed < 0) {
             throw CLI::ValidationError("--seed", "takes a whole number of at least 0");
           }
           options.seed = static_cast<std::uint64_t>(*seed);
         },
         "Seed the random source with N, for a repeatable game (default: from the system)")
      ->type_name("N");
  app.add_flag_callback(
      "--no-update-check", [&options] { options.updateCheck = false; },
      "Do not ask the web site whether a newer version is out");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return {.exitStatus = app.exit(done, out, err)};
  } catch (const CLI::ParseError& wrong) {
    err << "velmora-tty: " << wrong.what() << "\n" << kUsage << "\n";
    return {.exitStatus = kUsageError};
  }
  return {.options = std::move(options)};
}

}  // namespace velmora::tty
