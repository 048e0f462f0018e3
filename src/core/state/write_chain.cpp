/*
 * Runs queued operations on one background thread, with every piece of state guarded by one mutex.
 * push appends an Entry, or replaces the last one, and wakes the writer through wake_. run takes
 * entries from the front, runs each one outside the lock, settles its promise, and then signals
 * room_ to waiting callers and idle_ to drain. The destructor sets stopping_ and joins only after
 * run has emptied the queue.
 */
#include "state/write_chain.h"

namespace velmora {

// thread_ is declared last, so the mutex, the condition variables and the queue are constructed
// before run starts.
WriteChain::WriteChain() : thread_([this] { run(); }) {}

WriteChain::~WriteChain() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::shared_future<void> WriteChain::enqueue(std::function<void()> operation) {
  return push(std::move(operation), std::nullopt);
}

std::shared_future<void> WriteChain::enqueueLatest(std::function<void()> operation,
                                                   std::int64_t group) {
  return push(std::move(operation), group);
}

std::shared_future<void> WriteChain::push(std::function<void()> operation,
                                          std::optional<std::int64_t> group) {
  std::shared_future<void> done;
  {
    std::unique_lock lock(mutex_);
    // Replacing the last entry needs no free room, so once a group's entry sits last in the queue,
    // a burst for that group never waits.
    room_.wait(lock, [this, group] { return replacesLast(group) || hasRoom(); });
    if (replacesLast(group)) {
      // The entry keeps its promise and future, so the earlier caller's future finishes when the
      // new operation runs; the old operation is dropped without running.
      queue_.back().operation = std::move(operation);
      return queue_.back().future;
    }
    Entry& entry = queue_.emplace_back();
    entry.operation = std::move(operation);
    entry.future = entry.done.get_future().share();
    entry.group = group;
    done = entry.future;
  }
  wake_.notify_one();
  return done;
}

bool WriteChain::replacesLast(std::optional<std::int64_t> group) const {
  // Only the entry queued last is compared, and run removes an entry before running it, so a
  // running operation is never replaced. Operations from enqueue carry no group and never match.
  return group && !queue_.empty() && queue_.back().group == group;
}

bool WriteChain::hasRoom() const {
  // An operation that queues another must not wait for the writer, which is itself.
  return queue_.size() < kMaxQueued || std::this_thread::get_id() == thread_.get_id();
}

std::size_t WriteChain::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void WriteChain::drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void WriteChain::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // After stopping_ is set, the loop still takes entries until the queue is empty.
    if (queue_.empty()) return;  // stopping, and nothing left to write
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    // A slot has left the queue, so callers blocked in push check again.
    room_.notify_all();
    try {
      entry.operation();
      entry.done.set_value();
    } catch (...) {
      // The failure goes into that operation's future, and the loop carries on with the next
      // entry.
      entry.done.set_exception(std::current_exception());
    }
    entry = Entry();  // the operation's captures are released outside the lock
    lock.lock();
    busy_ = false;
    // drain wakes only when nothing is queued and nothing is running.
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace velmora
