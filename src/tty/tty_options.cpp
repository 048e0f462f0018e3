/*
 * Turns velmora-tty's arguments into TtyOptions, or into an exit status when parsing ends early,
 * and chooses the glyph set from those options, TERM and the character locale. Each option's
 * callback checks and stores its value, so a bad value fails the parse itself and is reported as a
 * usage error. glyphsForThisTerminal only reads the environment and passes it to chooseGlyphs,
 * which reads nothing else, so tests can call chooseGlyphs with any TERM and locale.
 */
#include "tty/tty_options.h"

#include <langinfo.h>
#include <locale.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "util/cli_reason.h"
#include "util/numbers.h"
#include "util/usage.h"

namespace velmora::tty {
namespace {

constexpr const char* kAbout =
    "Velmora in a terminal of at least 80 x 24: the garden, the panels, the log and\n"
    "the prompt, with keyboard and mouse, over the same save file as the window.";

constexpr const char* kFooter =
    "Keys: F1-F5 or Alt+1..5 switch tabs, PgUp/PgDn scroll the log, Up/Down recall\n"
    "lines, Tab completes; F10, or Ctrl+C or Ctrl+D at an empty prompt, quit after\n"
    "saving. A click does what a click in the window does; a right click or\n"
    "Ctrl+click does what Shift+click does (sell all); the pointer resting on a plot\n"
    "or a row shows its hint above the prompt. Letters replace pictures on TERM=linux\n"
    "and in a locale that is not UTF-8 (there, letters lose their accents too).\n"
    "With --lines, the text of the log comes line by line (emoji as the game writes\n"
    "them), and lines typed or piped in run as at the prompt; at a terminal the line\n"
    "is edited on one row with the prompt's keys, Up/Down history and Tab. exit,\n"
    "Ctrl+D on an empty line or the end of input quits after saving.\n"
    "Exit status: 0, 1 when the last changes could not be saved, 2 for a wrong\n"
    "command line, a save folder in use or no terminal (without --lines), 129, 130\n"
    "and 143 after a hang-up, SIGINT or SIGTERM. See velmora-tty(6).";

}  // namespace

TtyCommandLine parseTtyCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err) {
  TtyOptions options;
  CLI::App app(kAbout, "velmora-tty");
  // A repeated option keeps its last value: "--seed 1 --seed 2" seeds with 2.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", versionText("velmora-tty"), "Print the version and exit");
  app.footer(kFooter);
  // A problem text from dataDirProblem becomes a ValidationError, and dataDir stays unset unless
  // the option is given.
  app.add_option_function<std::string>(
         "--data-dir",
         [&options](const std::string& dir) {
           if (const auto problem = dataDirProblem(dir)) throw CLI::ValidationError(*problem);
           options.dataDir = dir;
         },
         "Keep the save file in DIR (default: the window's\nsave folder)")
      ->type_name("DIR");
  CLI::Option* ascii = app.add_flag("--ascii", options.ascii, "Draw letters instead of emoji");
  CLI::Option* emoji =
      app.add_flag("--emoji", options.emoji,
                   "Draw emoji even where letters would be chosen\n(TERM=linux, a locale "
                   "without UTF-8)")
          ->excludes(ascii);
  // Giving --lines together with --ascii or --emoji, or --emoji with --ascii, fails the parse.
  CLI::Option* lines = app.add_flag("--lines", options.lines,
                                    "Play as plain lines for screen readers and\n"
                                    "scripts: no screen; each log line is printed as\n"
                                    "it comes, each line read is a command (pipes work)")
                           ->excludes(ascii)
                           ->excludes(emoji);
  // --color without --lines is rejected by the parser.
  app.add_flag("--color", options.color,
               "With --lines, colour each line by its kind, in\nthe terminal's own colours, when "
               "standard output\nis a terminal")
      ->needs(lines);
  app.add_option_function<std::string>(
         "--seed",
         [&options](const std::string& text) {
           const auto seed = parseWholeNumber(text);
           // Negatives are refused before the cast, so it never wraps: "-1" is an error, "42"
           // seeds with 42, and a non-number yields no value.
           if (!seed || *seed < 0) {
             throw CLI::ValidationError("invalid seed '" + text + "' (a whole number, 0 or more)");
           }
           options.seed = static_cast<std::uint64_t>(*seed);
         },
         "Seed the random source with N, for a repeatable\ngame (default: from the system)")
      ->type_name("N");
  app.add_flag_callback(
      "--no-update-check", [&options] { options.updateCheck = false; },
      "Do not ask the web site whether a newer version\nis out");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return {.exitStatus = app.exit(done, out, err)};
  } catch (const CLI::ParseError& wrong) {
    err << usageErrorText("velmora-tty", cliErrorReason(wrong, app));
    return {.exitStatus = kUsageError};
  }
  return {.options = std::move(options)};
}

GlyphSet chooseGlyphs(const TtyOptions& options, std::string_view term, bool utf8Locale) {
  // The order decides ties: --emoji wins even in a non-UTF-8 locale, and a non-UTF-8 locale then
  // forces ASCII even with --ascii. TERM=linux-16color in a UTF-8 locale gives tags; add --emoji
  // and it gives pictures.
  if (options.emoji) return GlyphSet::pictures;
  if (!utf8Locale) return GlyphSet::ascii;
  const bool console = term == "linux" || term.starts_with("linux-");
  return options.ascii || console ? GlyphSet::tags : GlyphSet::pictures;
}

bool localeIsUtf8() {
  // A locale of its own, as setlocale(LC_ALL, "") would choose, read without changing the
  // process's.
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  // If the environment names a locale that cannot be built, it counts as not UTF-8, so glyphs fall
  // back to ASCII.
  if (locale == static_cast<locale_t>(nullptr)) return false;
  // This is an exact, case-sensitive match on the codeset name. It is made before freelocale,
  // since the string comes from that locale.
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
  freelocale(locale);
  return utf8;
}

GlyphSet glyphsForThisTerminal(const TtyOptions& options) {
  // An unset TERM becomes an empty string, which never counts as the Linux console.
  const char* term = std::getenv("TERM");
  return chooseGlyphs(options, term ? term : "", localeIsUtf8());
}

}  // namespace velmora::tty
