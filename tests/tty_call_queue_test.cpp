// velmora-tty's calls from other threads: a post wakes the loop's poll, and the calls run on the
// loop's thread, in the order posted.
#include <gtest/gtest.h>
#include <poll.h>

#include <thread>
#include <vector>

#include "tty/call_queue.h"

namespace velmora::tty {
namespace {

bool readable(const CallQueue& queue, int timeoutMs) {
  pollfd fd{queue.fd(), POLLIN, 0};
  return ::poll(&fd, 1, timeoutMs) == 1;
}

TEST(TtyCallQueue, APostFromAnotherThreadWakesThePollAndRunsOnTheLoop) {
  CallQueue queue;
  ASSERT_GE(queue.fd(), 0);
  EXPECT_FALSE(readable(queue, 0));
  const auto loop = std::this_thread::get_id();
  std::vector<int> ran;
  std::thread poster([&] {
    for (int i = 1; i <= 3; ++i) {
      queue.post([&ran, &loop, i] {
        EXPECT_EQ(std::this_thread::get_id(), loop);
        ran.push_back(i);
      });
    }
  });
  EXPECT_TRUE(readable(queue, 60'000));  // a hang guard only
  poster.join();
  queue.runPosted();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(readable(queue, 0));
  queue.runPosted();
  EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace velmora::tty
