// One writer thread that runs queued operations strictly one after another, in call order.
// A failed operation reports to its own caller and never blocks the ones queued after it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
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
  // Waits until everything queued so far has run.
  void drain();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::packaged_task<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace velmora
