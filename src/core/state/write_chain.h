// One writer thread that runs queued operations strictly one after another, in call order.
// A failed operation reports to its own caller and never blocks the ones queued after it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace velmora {

class WriteChain {
 public:
  WriteChain();
  // Finishes every queued operation before the thread ends.
  ~WriteChain();
  WriteChain(const WriteChain&) = delete;
  WriteChain& operator=(const WriteChain&) = delete;

  // Queues `operation`; the future finishes when it has run, holding its failure if it threw.
  std::shared_future<void> enqueue(std::function<void()> operation);
  // As enqueue, for an operation that makes any earlier one of its `group` needless: when the
  // operation queued last was queued by enqueueLatest with the same group and has not
  // started, `operation` takes its place (so a burst runs once, and the queue stays short)
  // and both callers' futures finish when it has run. Operations queued in between keep
  // their order around it.
  std::shared_future<void> enqueueLatest(std::function<void()> operation, std::int64_t group = 0);
  // Waits until everything queued so far has run.
  void drain();

 private:
  struct Entry {
    std::function<void()> operation;
    std::promise<void> done;
    std::shared_future<void> future;
    std::optional<std::int64_t> group;  // set for an operation queued by enqueueLatest
  };
  std::shared_future<void> push(std::function<void()> operation, std::optional<std::int64_t> group);
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Entry> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace velmora
