// The window's command line: launches, help, version and wrong lines.
#include "command_line.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

CommandLine read(QStringList args) {
  args.prepend(QStringLiteral("velmora"));
  return readCommandLine(args);
}

// With no options a launch is still produced, every optional field is left unset, and both the
// update check and the timer stay on.
TEST(CommandLine, PlainLaunchChecksUpdatesAndTicks) {
  const CommandLine line = read({});
  ASSERT_TRUE(line.launch);
  EXPECT_FALSE(line.launch->smoke);
  EXPECT_FALSE(line.launch->app.dataDir);
  EXPECT_FALSE(line.launch->screenshot);
  EXPECT_FALSE(line.launch->zoom);
  EXPECT_TRUE(line.launch->app.updateCheck);
  EXPECT_TRUE(line.launch->app.timer);
}

// When an option repeats, the last --zoom wins (150 then 175 leaves "175"). Each --run, in either
// the separate or the '=' form, is appended to typed in order. A screenshot turns smoke on, and
// that turns off the update check and the timer.
TEST(CommandLine, ReadsEveryOptionAndScreenshotImpliesSmoke) {
  const CommandLine line = read({"--data-dir", "saves", "--screenshot", "frame.png", "--zoom",
                                 "150", "--zoom=175", "--run", "help", "--run=plant carrot 1"});
  ASSERT_TRUE(line.launch);
  EXPECT_EQ(line.launch->app.dataDir, "saves");
  EXPECT_EQ(line.launch->screenshot, "frame.png");
  EXPECT_EQ(line.launch->zoom, "175");
  EXPECT_EQ(line.launch->typed, (std::vector<std::string>{"help", "plant carrot 1"}));
  EXPECT_TRUE(line.launch->smoke);
  EXPECT_FALSE(line.launch->app.updateCheck);
  EXPECT_FALSE(line.launch->app.timer);

  // --smoke alone sets no screenshot, so the implication runs only from screenshot to smoke.
  const CommandLine smoke = read({"--smoke"});
  ASSERT_TRUE(smoke.launch);
  EXPECT_TRUE(smoke.launch->smoke);
  EXPECT_FALSE(smoke.launch->screenshot);
  EXPECT_FALSE(smoke.launch->app.updateCheck);

  // --no-update-check stops only the check: smoke stays off and the timer stays on.
  const CommandLine offline = read({"--no-update-check"});
  ASSERT_TRUE(offline.launch);
  EXPECT_FALSE(offline.launch->smoke);
  EXPECT_FALSE(offline.launch->app.updateCheck);
  EXPECT_TRUE(offline.launch->app.timer);
}

// A bare --restore asks for the list, so restoreNumber stays empty. It still combines with
// --data-dir.
TEST(CommandLine, RestoreListsOrTakesOneBackupNumber) {
  const CommandLine list = read({"--data-dir", "saves", "--restore"});
  ASSERT_TRUE(list.launch);
  EXPECT_TRUE(list.launch->restore);
  EXPECT_FALSE(list.launch->restoreNumber);
  EXPECT_EQ(list.launch->app.dataDir, "saves");

  const CommandLine three = read({"--restore", "3"});
  ASSERT_TRUE(three.launch);
  EXPECT_TRUE(three.launch->restore);
  EXPECT_EQ(three.launch->restoreNumber, 3);

  // A stray operand, a non-number and a second number each end with no launch and status 2. The
  // joined arguments name the failing case.
  EXPECT_FALSE(read({}).launch->restore);
  for (const QStringList& wrong :
       {QStringList{"3"}, QStringList{"--restore", "x"}, QStringList{"--restore", "1", "2"}}) {
    const CommandLine line = read(wrong);
    EXPECT_FALSE(line.launch) << wrong.join(' ').toStdString();
    EXPECT_EQ(line.exitStatus, 2) << wrong.join(' ').toStdString();
  }
}

// --help wins even after another option, and nothing launches.
TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
  const CommandLine help = read({"--smoke", "--help"});
  EXPECT_FALSE(help.launch);
  EXPECT_EQ(help.exitStatus, 0);
  // Only a sample of the option names and their argument placeholders is checked in the help text.
  for (const char* word : {"--data-dir <DIR>", "--smoke", "--screenshot <FILE>", "--zoom <PERCENT>",
                           "--no-update-check", "--version"}) {
    EXPECT_TRUE(help.message.contains(QLatin1String(word))) << word;
  }

  // -v answers like --version. VELMORA_VERSION is joined to the literal at compile time, and the
  // whole message, trailing newline included, must match.
  const CommandLine version = read({"-v"});
  EXPECT_FALSE(version.launch);
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.message,
            QStringLiteral("velmora " VELMORA_VERSION "\nCopyright (c) 2026 the Velmora developers\n"
                           "MIT licence: <https://opensource.org/licenses/MIT>\n"));
  // Every help line fits in 80 columns.
  for (const QString& line : help.message.split('\n')) {
    EXPECT_LE(line.size(), 80) << line.toStdString();
  }
}

// Each wrong line yields status 2 and a message of the program name, the reason and a hint line. A
// rejected '--bogus=3' is named without its value. A zoom must be one of the four listed steps,
// and an empty data folder is refused.
TEST(CommandLine, WrongLinesAreSaidAsGnuToolsSayThem) {
  const struct {
    QStringList args;
    const char* reason;
  } cases[] = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"--bogus=3"}, "unrecognized option '--bogus'"},
      {{"-q"}, "invalid option -- 'q'"},
      {{"--smoke", "--zoom"}, "option '--zoom' requires an argument"},
      {{"--data-dir"}, "option '--data-dir' requires an argument"},
      {{"--smoke=1"}, "option '--smoke' doesn't allow an argument"},
      {{"stray"}, "extra operand 'stray'"},
      {{"--zoom", "300"}, "invalid zoom '300' (100, 125, 150 or 175)"},
      {{"--zoom", "abc"}, "invalid zoom 'abc' (100, 125, 150 or 175)"},
      {{"--zoom", "110"}, "invalid zoom '110' (100, 125, 150 or 175)"},
      {{"--data-dir", ""}, "invalid data folder '' (a folder's path)"},
      {{"--restore", "x"}, "invalid backup number 'x' (a whole number)"},
  };
  for (const auto& c : cases) {
    const CommandLine line = read(c.args);
    const std::string args = c.args.join(' ').toStdString();
    EXPECT_FALSE(line.launch) << args;
    EXPECT_EQ(line.exitStatus, 2) << args;
    EXPECT_EQ(line.message.toStdString(), std::string("velmora: ") + c.reason +
                                              "\nTry 'velmora --help' for more information.\n")
        << args;
  }
}

TEST(CommandLine, ZoomTakesTheWindowsSteps) {
  // A trailing percent sign is accepted, so substr(0, 3) gives the expected value for all three:
  // "150%" becomes "150", while "100" and "175" are unchanged.
  for (const char* zoom : {"100", "175", "150%"}) {
    const CommandLine line = read({"--zoom", zoom});
    ASSERT_TRUE(line.launch) << zoom;
    EXPECT_EQ(line.launch->zoom, std::string(zoom).substr(0, 3)) << zoom;
  }
}

}  // namespace
}  // namespace velmora::ui
