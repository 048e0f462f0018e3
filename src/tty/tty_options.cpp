#include "tty/tty_options.h"

#include <langinfo.h>
#include <locale.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <cstring>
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
    "Tab completes, F10, Ctrl+C or Ctrl+D at an empty prompt quit after saving. A click does\n"
    "what a click in the window does; a right click or Ctrl+click does what Shift+click does\n"
    "(sell all); the pointer resting on a plot or a row shows its hint above the prompt.\n"
    "Letters replace pictures on TERM=linux and in a locale that is not UTF-8 (there, letters\n"
    "lose their accents too). See velmora-tty(6).";

constexpr const char* kUsage =
    "usage: velmora-tty [--data-dir DIR] [--ascii | --emoji] [--seed N] [--no-update-check]\n"
    "                   [--help] [--version]";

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
  CLI::Option* ascii = app.add_flag("--ascii", options.ascii, "Draw letters instead of emoji");
  app.add_flag("--emoji", options.emoji,
               "Draw emoji even where letters would be chosen (TERM=linux, a locale without UTF-8)")
      ->excludes(ascii);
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

GlyphSet chooseGlyphs(const TtyOptions& options, std::string_view term, bool utf8Locale) {
  if (options.emoji) return GlyphSet::pictures;
  if (!utf8Locale) return GlyphSet::ascii;
  const bool console = term == "linux" || term.starts_with("linux-");
  return options.ascii || console ? GlyphSet::tags : GlyphSet::pictures;
}

bool localeIsUtf8() {
  // A locale of its own, as setlocale(LC_ALL, "") would choose, read without changing the
  // process's.
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return false;
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
  freelocale(locale);
  return utf8;
}

GlyphSet glyphsForThisTerminal(const TtyOptions& options) {
  const char* term = std::getenv("TERM");
  return chooseGlyphs(options, term ? term : "", localeIsUtf8());
}

}  // namespace velmora::tty
