// One writer thread that runs queued operations strictly one after another, in call order.
// A failed operation reports to its own caller and never blocks the ones queued after it.
// At most kMaxQueued operations wait their turn: a caller that gets that far ahead of the
// writer waits for it, so a clock that runs faster than the disk never piles up saves.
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
  static constexpr std::size_t kMaxQueued = 16;

  WriteChain();
  // Finishes every queued operation before the thread ends.
  ~WriteChain();
  WriteChain(const WriteChain&) = delete;
  WriteChain& operator=(const WriteChain&) = delete;

  // Queues `operation`; the future finishes when it has run, holding its failure if it threw.
  // Waits first while kMaxQueued operations are queued (never on the writer thread itself).
  std::shared_future<void> enqueue(std::function<void()> operation);
  // As enqueue, for an operation that makes any earlier one of its `group` needless: when the
  // operation queued last was queued by enqueueLatest with the same group and has not
  // started, `operation` takes its place (so a burst runs once, and the queue stays short)
  // and both callers' futures finish when it has run. Operations queued in between keep
  // their order around it.
  std::shared_future<void> enqueueLatest(std::function<void()> operation, std::int64_t group = 0);
  // Waits until everything queued so far has run.
  void drain();
  // How many operations wait their turn, the one running not counted.
  std::size_t queued() const;

 private:
  struct Entry {
    std::function<void()> operation;
    std::promise<void> done;
    std::shared_future<void> future;
    std::optional<std::int64_t> group;  // set for an operation queued by enqueueLatest
  };
  std::shared_future<void> push(std::function<void()> operation, std::optional<std::int64_t> group);
  // True when an operation of `group` would take the place of the one queued last.
  bool replacesLast(std::optional<std::int64_t> group) const;
  // True when one more operation may be queued now (the caller holds mutex_).
  bool hasRoom() const;
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::condition_variable room_;  // an operation left the queue
  std::deque<Entry> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace velmora
