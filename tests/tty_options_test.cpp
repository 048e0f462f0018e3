// velmora-tty's command line, the glyphs a terminal gets from its options, TERM and locale,
// the update check, on unless --no-update-check turns it off, and the plain-lines mode.
#include "tty/tty_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::tty {
namespace {

// Puts the program's name in front as argv[0], as main would receive it, so the parser reads
// options from the second entry onward; the vector is taken by value so the caller's list is left
// unchanged.
TtyCommandLine parse(std::vector<const char*> args, std::ostream& out, std::ostream& err) {
  args.insert(args.begin(), "velmora-tty");
  return parseTtyCommandLine(static_cast<int>(args.size()), args.data(), out, err);
}

// For tests that only read standard output: the error text goes into a local stream and is
// dropped.
TtyCommandLine parse(std::vector<const char*> args, std::ostream& out) {
  std::ostringstream err;
  return parse(std::move(args), out, err);
}

// For tests that check only the returned options or status: both streams are discarded.
TtyCommandLine parse(std::vector<const char*> args) {
  std::ostringstream out;
  return parse(std::move(args), out);
}

// A clash between the two flags gives no options and exit status 2, which marks a usage error.
TEST(TtyOptions, AsciiAndEmojiAreFlagsThatExcludeEachOther) {
  EXPECT_TRUE(parse({"--ascii"}).options->ascii);
  EXPECT_TRUE(parse({"--emoji"}).options->emoji);
  const TtyCommandLine both = parse({"--ascii", "--emoji"});
  EXPECT_FALSE(both.options);
  EXPECT_EQ(both.exitStatus, 2);
}

// --lines plays without a screen, so the screen's picture flags mean nothing there; --color
// only colours those lines.
TEST(TtyOptions, LinesTakesColorAndNoPictureFlag) {
  // Each case says whether the line should parse; lines and color are checked only when it does.
  const struct {
    std::vector<const char*> args;
    bool valid;
    bool lines;
    bool color;
  } cases[] = {
      {{}, true, false, false},
      {{"--lines"}, true, true, false},
      {{"--lines", "--color"}, true, true, true},
      {{"--color", "--lines", "--seed", "1"}, true, true, true},
      {{"--color"}, false, false, false},
      {{"--color", "--ascii"}, false, false, false},
      {{"--lines", "--ascii"}, false, false, false},
      {{"--emoji", "--lines"}, false, false, false},
  };
  // Invalid lines must fail with status 2 and point the user to --help on the error stream.
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    const TtyCommandLine line = parse(c.args, out, err);
    // The arguments joined with spaces, so a failing case names the command line that caused it.
    std::string what;
    for (const char* arg : c.args) what += std::string(arg) + " ";
    ASSERT_EQ(line.options.has_value(), c.valid) << what << err.str();
    if (!c.valid) {
      EXPECT_EQ(line.exitStatus, 2) << what;
      EXPECT_NE(err.str().find("Try 'velmora-tty --help'"), std::string::npos) << what;
      continue;
    }
    EXPECT_EQ(line.options->lines, c.lines) << what;
    EXPECT_EQ(line.options->color, c.color) << what;
  }
}

TEST(TtyOptions, GlyphsComeFromTheFlagsTermAndLocale) {
  const TtyOptions none;
  TtyOptions ascii;
  ascii.ascii = true;
  TtyOptions emoji;
  emoji.emoji = true;
  // The cases refer to the TtyOptions above, which outlive the array. As listed, --emoji gives
  // pictures even without UTF-8; otherwise no UTF-8 gives ascii, and --ascii or a linux TERM gives
  // tags.
  const struct {
    const TtyOptions& options;
    const char* term;
    bool utf8;
    GlyphSet glyphs;
  } cases[] = {
      {none, "xterm-256color", true, GlyphSet::pictures},
      {none, "linux", true, GlyphSet::tags},  // the Linux console has no emoji
      {none, "linux-16color", true, GlyphSet::tags},
      {ascii, "xterm", true, GlyphSet::tags},
      {none, "xterm", false, GlyphSet::ascii},  // no UTF-8: not even accented letters
      {ascii, "linux", false, GlyphSet::ascii},
      {emoji, "linux", true, GlyphSet::pictures},
      {emoji, "xterm", false, GlyphSet::pictures},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chooseGlyphs(c.options, c.term, c.utf8), c.glyphs)
        << c.term << (c.utf8 ? " utf8" : " not utf8") << (c.options.ascii ? " --ascii" : "")
        << (c.options.emoji ? " --emoji" : "");
  }
}

// The locale is read from the environment as setlocale(LC_ALL, "") would read it: LC_ALL wins.
TEST(TtyOptions, LocaleIsReadFromTheEnvironment) {
  // The old value is copied into a string because a later setenv may invalidate the pointer getenv
  // returned.
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before ? before : "";
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_TRUE(localeIsUtf8());
  setenv("LC_ALL", "C", 1);
  EXPECT_FALSE(localeIsUtf8());
  // Restores the variable, or removes it if it was never set, so later tests see the environment
  // they started with.
  if (before) {
    setenv("LC_ALL", saved.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

// The check is on by default, and turning it off leaves other flags such as --ascii in effect.
TEST(TtyOptions, NoUpdateCheckTurnsTheCheckOff) {
  EXPECT_TRUE(parse({}).options->updateCheck);
  const TtyCommandLine offline = parse({"--no-update-check", "--ascii"});
  ASSERT_TRUE(offline.options);
  EXPECT_FALSE(offline.options->updateCheck);
  EXPECT_TRUE(offline.options->ascii);
  // The program's name is written out here because parseTtyCommandLine is called directly with a
  // count of 2.
  std::vector<const char*> help = {"velmora-tty", "--help"};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(parseTtyCommandLine(2, help.data(), out, err).exitStatus, 0);
  EXPECT_NE(out.str().find("--no-update-check"), std::string::npos) << out.str();
}

// Each error is one line on the error stream, "velmora-tty: " and the reason, followed by a fixed
// hint line, with status 2 and no options.
TEST(TtyOptions, WrongLinesAreSaidAsGnuToolsSayThem) {
  const struct {
    std::vector<const char*> args;
    std::string reason;
  } cases[] = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"--seed", "x"}, "invalid seed 'x' (a whole number, 0 or more)"},
      {{"--seed"}, "option '--seed' requires an argument"},
      {{"--data-dir", ""}, "invalid data folder '' (a folder's path)"},
      {{"stray"}, "extra operand 'stray'"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> args = c.args;
    args.insert(args.begin(), "velmora-tty");
    std::ostringstream out;
    std::ostringstream err;
    const TtyCommandLine line =
        parseTtyCommandLine(static_cast<int>(args.size()), args.data(), out, err);
    EXPECT_FALSE(line.options) << c.reason;
    EXPECT_EQ(line.exitStatus, 2) << c.reason;
    EXPECT_EQ(err.str(),
              "velmora-tty: " + c.reason + "\nTry 'velmora-tty --help' for more information.\n");
  }
}

// size() counts bytes, so a line holding multibyte UTF-8 is held to a stricter limit than 80
// columns.
TEST(TtyOptions, HelpFitsEightyColumnsAndVersionNamesTheLicence) {
  std::ostringstream help;
  parse({"--help"}, help);
  std::istringstream lines(help.str());
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  std::ostringstream version;
  EXPECT_EQ(parse({"--version"}, version).exitStatus, 0);
  EXPECT_EQ(version.str(), std::string("velmora-tty ") + VELMORA_VERSION +
                               "\nCopyright (c) 2026 the Velmora developers\n"
                               "MIT licence: <https://opensource.org/licenses/MIT>\n");
}

}  // namespace
}  // namespace velmora::tty
