/*
 * Checks how the simulator's command line is read into SimOptions. parse prepends the program name
 * and hands argv to parseSimCommandLine with two string streams. It then returns the result
 * together with whatever was written to standard output and error, so each test can check options,
 * exit status and printed text at once. A run either yields options, or no options and an exit
 * status: 0 after help or version, 2 after a usage error.
 */
#include "sim/sim_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct Parsed {
  SimCommandLine result;
  std::string out;
  std::string err;
};

// Takes args by value, so the added program name and the c_str pointers in argv stay valid for the
// whole call.
Parsed parse(std::vector<std::string> args) {
  args.insert(args.begin(), "velmora-sim");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  Parsed run;
  // argv.size() counts the program name, as a real argc does.
  run.result = parseSimCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST(SimOptions, ReadsEveryOption) {
  const Parsed run = parse(
      {"--data-dir", "saves", "--now", "1700000000000", "--seed", "7", "--platform-lang", "pl_PL"});
  ASSERT_TRUE(run.result.options);
  const SimOptions& options = *run.result.options;
  EXPECT_EQ(options.dataDir, "saves");
  // --now is read as milliseconds and --seed as an unsigned number.
  EXPECT_EQ(options.now, 1700000000000);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.platformLang, "pl_PL");
  // A good command line prints nothing to either stream.
  EXPECT_EQ(run.out + run.err, "");
}

TEST(SimOptions, DefaultsLastValueWinsAndDecimalNumbers) {
  const Parsed none = parse({});
  ASSERT_TRUE(none.result.options);
  // With no options, the folder, time and seed stay unset, while the platform language defaults to
  // en.
  EXPECT_FALSE(none.result.options->dataDir);
  EXPECT_FALSE(none.result.options->now);
  EXPECT_FALSE(none.result.options->seed);
  EXPECT_EQ(none.result.options->platformLang, "en");

  // Later options replace earlier ones, so the seed ends as 10, since 010 is read as decimal, not
  // octal. --now takes a negative value, and --data-dir=here acts like a separate argument.
  const Parsed run = parse({"--seed", "1", "--seed", "010", "--now", "-5", "--data-dir=here"});
  ASSERT_TRUE(run.result.options) << run.err;
  EXPECT_EQ(run.result.options->seed, 10u);
  EXPECT_EQ(run.result.options->now, -5);
  EXPECT_EQ(run.result.options->dataDir, "here");
}

TEST(SimOptions, HelpAndVersionPrintAndEndTheRun) {
  const Parsed help = parse({"--help"});
  EXPECT_FALSE(help.result.options);
  EXPECT_EQ(help.result.exitStatus, 0);
  for (const char* word : {"--data-dir DIR", "--now MS", "--seed N", "--platform-lang CODE",
                           "--version", "@advance"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(help.err, "");

  const Parsed version = parse({"--seed", "1", "--version"});
  EXPECT_FALSE(version.result.options);
  EXPECT_EQ(version.result.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("velmora-sim ") + VELMORA_VERSION +
                             "\nCopyright (c) 2026 the Velmora developers\n"
                             "MIT licence: <https://opensource.org/licenses/MIT>\n");
  std::istringstream lines(help.out);
  // Every help line must fit in 80 columns.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(version.err, "");
}

TEST(SimOptions, RestoreListsOrTakesOneBackupNumber) {
  // --restore with no number asks for the list, so restoreNumber stays unset. A following number
  // picks one backup, and --data-dir may come before or after it.
  const Parsed list = parse({"--data-dir", "saves", "--restore"});
  ASSERT_TRUE(list.result.options) << list.err;
  EXPECT_TRUE(list.result.options->restore);
  EXPECT_FALSE(list.result.options->restoreNumber);

  const Parsed three = parse({"--restore", "3", "--data-dir", "saves"});
  ASSERT_TRUE(three.result.options) << three.err;
  EXPECT_TRUE(three.result.options->restore);
  EXPECT_EQ(three.result.options->restoreNumber, 3);

  EXPECT_FALSE(parse({}).result.options->restore);
}

TEST(SimOptions, WrongLinesAreSaidAsGnuToolsSayThem) {
  // Each bad line gives exit status 2, nothing on standard output, and one reason on standard
  // error followed by the pointer to --help. The cases cover a negative or non-numeric seed, a
  // fractional or hexadecimal time, a missing argument, and an unknown option with or without a
  // value. They also cover an empty folder, a stray operand, a second backup number, --restore
  // without a folder and a non-numeric backup number.
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"--seed", "-1"}, "invalid seed '-1' (a whole number, 0 or more)"},
      {{"--seed", "x"}, "invalid seed 'x' (a whole number, 0 or more)"},
      {{"--now", "1.5"}, "invalid time '1.5' (milliseconds since the Unix epoch)"},
      {{"--now", "0x10"}, "invalid time '0x10' (milliseconds since the Unix epoch)"},
      {{"--now"}, "option '--now' requires an argument"},
      {{"--seed", "1", "--frob"}, "unrecognized option '--frob'"},
      {{"--frob=2"}, "unrecognized option '--frob'"},
      {{"--data-dir", ""}, "invalid data folder '' (a folder's path)"},
      {{"--data-dir", "d", "3"}, "extra operand '3' (a backup number goes with --restore)"},
      {{"--data-dir", "d", "--restore", "1", "2"}, "extra operand '2'"},
      {{"--restore"}, "option '--restore' needs --data-dir DIR"},
      {{"--data-dir", "d", "--restore", "x"}, "invalid backup number 'x' (a whole number)"},
  };
  for (const auto& c : cases) {
    const Parsed run = parse(c.args);
    // Only the first argument labels a failure in the test output.
    const std::string line = c.args.front();
    EXPECT_FALSE(run.result.options) << line;
    EXPECT_EQ(run.result.exitStatus, 2) << line;
    EXPECT_EQ(run.out, "") << line;
    EXPECT_EQ(run.err,
              "velmora-sim: " + c.reason + "\nTry 'velmora-sim --help' for more information.\n");
  }
}

}  // namespace
}  // namespace velmora
