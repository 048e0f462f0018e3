// Calls handed to the terminal's main loop from any thread (the update check's answer). The loop
// polls fd() beside its other inputs: it turns readable when a call is posted, so the loop wakes
// at once; runPosted() then runs what was posted, in order, on the loop's thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace velmora::tty {

class CallQueue {
 public:
  CallQueue();
  ~CallQueue();
  CallQueue(const CallQueue&) = delete;
  CallQueue& operator=(const CallQueue&) = delete;

  // Any thread; never blocks on the loop.
  void post(std::function<void()> call);
  // Readable while posted calls wait; −1 when no pipe could be made (then only runPosted()
  // finds them, at the loop's next turn).
  int fd() const { return pipe_[0]; }
  // The loop's thread: runs the calls posted so far.
  void runPosted();

 private:
  int pipe_[2] = {-1, -1};
  std::mutex mutex_;
  std::vector<std::function<void()>> calls_;  // guarded by mutex_
};

}  // namespace velmora::tty
