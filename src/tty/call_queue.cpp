#include "tty/call_queue.h"

#include <fcntl.h>
#include <unistd.h>

namespace velmora::tty {

CallQueue::CallQueue() {
  // Non-blocking both ways: a full pipe already holds a wake-up, and draining stops when empty.
  if (::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) pipe_[0] = pipe_[1] = -1;
}

CallQueue::~CallQueue() {
  for (const int end : pipe_) {
    if (end >= 0) ::close(end);
  }
}

void CallQueue::post(std::function<void()> call) {
  {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  const char byte = 1;
  if (pipe_[1] >= 0) {
    [[maybe_unused]] const auto written = ::write(pipe_[1], &byte, 1);
  }
}

void CallQueue::runPosted() {
  // Drained before the calls are taken: a call posted meanwhile leaves a byte for the next poll.
  char bytes[64];
  while (pipe_[0] >= 0 && ::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard lock(mutex_);
    calls.swap(calls_);
  }
  for (const auto& call : calls) call();
}

}  // namespace velmora::tty
