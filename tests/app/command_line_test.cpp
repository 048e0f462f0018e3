// The window's command line: launches, help, version and wrong lines.
#include "command_line.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

CommandLine read(QStringList args) {
  args.prepend(QStringLiteral("velmora"));
  return readCommandLine(args);
}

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

  const CommandLine smoke = read({"--smoke"});
  ASSERT_TRUE(smoke.launch);
  EXPECT_TRUE(smoke.launch->smoke);
  EXPECT_FALSE(smoke.launch->screenshot);
  EXPECT_FALSE(smoke.launch->app.updateCheck);

  const CommandLine offline = read({"--no-update-check"});
  ASSERT_TRUE(offline.launch);
  EXPECT_FALSE(offline.launch->smoke);
  EXPECT_FALSE(offline.launch->app.updateCheck);
  EXPECT_TRUE(offline.launch->app.timer);
}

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

  EXPECT_FALSE(read({}).launch->restore);
  for (const QStringList& wrong :
       {QStringList{"3"}, QStringList{"--restore", "x"}, QStringList{"--restore", "1", "2"}}) {
    const CommandLine line = read(wrong);
    EXPECT_FALSE(line.launch) << wrong.join(' ').toStdString();
    EXPECT_EQ(line.exitStatus, 2) << wrong.join(' ').toStdString();
  }
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
  const CommandLine help = read({"--smoke", "--help"});
  EXPECT_FALSE(help.launch);
  EXPECT_EQ(help.exitStatus, 0);
  for (const char* word : {"--data-dir <DIR>", "--smoke", "--screenshot <FILE>", "--zoom <PERCENT>",
                           "--no-update-check", "--version"}) {
    EXPECT_TRUE(help.message.contains(QLatin1String(word))) << word;
  }

  const CommandLine version = read({"-v"});
  EXPECT_FALSE(version.launch);
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.message, QStringLiteral("velmora " VELMORA_VERSION "\n"));
}

TEST(CommandLine, WrongLinesNameTheProblemWithStatusTwo) {
  const struct {
    QStringList args;
    const char* reason;
  } cases[] = {
      {{"--frob"}, "'frob'"},
      {{"--smoke", "--zoom"}, "'--zoom'"},
      {{"--data-dir"}, "'--data-dir'"},
      {{"stray"}, "'stray'"},
  };
  for (const auto& c : cases) {
    const CommandLine line = read(c.args);
    const std::string first = c.args.constFirst().toStdString();
    EXPECT_FALSE(line.launch) << first;
    EXPECT_EQ(line.exitStatus, 2) << first;
    EXPECT_TRUE(line.message.startsWith(QLatin1String("velmora: "))) << first;
    EXPECT_TRUE(line.message.contains(QLatin1String(c.reason))) << line.message.toStdString();
    EXPECT_TRUE(line.message.contains(QLatin1String("usage: velmora"))) << first;
  }
}

}  // namespace
}  // namespace velmora::ui
