// velmora-tty's command line: the update check is on unless --no-update-check turns it off, as
// in the window.
#include "tty/tty_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace velmora::tty {
namespace {

TtyCommandLine parse(std::vector<const char*> args, std::ostream& out) {
  args.insert(args.begin(), "velmora-tty");
  std::ostringstream err;
  return parseTtyCommandLine(static_cast<int>(args.size()), args.data(), out, err);
}

TEST(TtyOptions, NoUpdateCheckTurnsTheCheckOff) {
  std::ostringstream out;
  const TtyCommandLine plain = parse({}, out);
  ASSERT_TRUE(plain.options);
  EXPECT_TRUE(plain.options->updateCheck);
  const TtyCommandLine offline = parse({"--no-update-check", "--ascii"}, out);
  ASSERT_TRUE(offline.options);
  EXPECT_FALSE(offline.options->updateCheck);
  EXPECT_TRUE(offline.options->ascii);

  const TtyCommandLine help = parse({"--help"}, out);
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(out.str().find("--no-update-check"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace velmora::tty
