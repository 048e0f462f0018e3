#include "state/write_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/completion.h"

namespace velmora {
namespace {

// Holds the writer thread inside an operation until the test opens the gate.
struct Gate {
  std::promise<void> entered;
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();

  // An operation that reports that it runs, then waits for the gate.
  std::function<void()> holdingOperation() {
    return [this] {
      entered.set_value();
      opened.wait();
    };
  }
};

TEST(WriteChain, OperationsRunInCallOrder) {
  std::vector<int> order;  // touched only by the writer thread until drain() returns
  WriteChain chain;
  for (int i = 0; i < 50; ++i) chain.enqueue([&order, i] { order.push_back(i); });
  chain.drain();
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(WriteChain, FailureReachesItsOwnFutureAndTheNextOperationStillRuns) {
  WriteChain chain;
  bool before = false;
  bool after = false;
  Completion first = chain.enqueue([&before] { before = true; });
  Completion failing = chain.enqueue([] { throw std::runtime_error("disk full"); });
  Completion next = chain.enqueue([&after] { after = true; });
  EXPECT_NO_THROW(first.get());
  try {
    failing.get();
    ADD_FAILURE() << "the failing operation's future finished without its failure";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "disk full");
  }
  EXPECT_NO_THROW(next.get());
  EXPECT_TRUE(before);
  EXPECT_TRUE(after);
}

TEST(WriteChain, DrainWaitsForAHeldOperationAndEverythingQueuedBehindIt) {
  WriteChain chain;
  Gate gate;
  std::vector<int> ran;
  chain.enqueue(gate.holdingOperation());
  for (int i = 0; i < 3; ++i) chain.enqueue([&ran, i] { ran.push_back(i); });
  gate.entered.get_future().wait();  // the writer is now inside the held operation

  std::future<void> drained = std::async(std::launch::async, [&chain] { chain.drain(); });
  // A faulty drain() gets a moment to return while the writer is held; a correct one cannot
  // return before the gate opens, however long it is given.
  const bool returnedWhileHeld =
      drained.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready;
  gate.open.set_value();
  drained.get();
  EXPECT_FALSE(returnedWhileHeld);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST(WriteChain, LatestOperationsQueuedBehindAHeldOneCoalesceButKeepOrderAroundOthers) {
  WriteChain chain;
  Gate gate;
  std::vector<std::string> ran;
  chain.enqueue(gate.holdingOperation());
  gate.entered.get_future().wait();
  std::vector<Completion> saves;
  for (int i = 1; i <= 3; ++i) {
    saves.push_back(chain.enqueueLatest([&ran, i] { ran.push_back("save " + std::to_string(i)); }));
  }
  Completion wipe = chain.enqueue([&ran] { ran.push_back("wipe"); });
  for (int i = 4; i <= 6; ++i) {
    saves.push_back(chain.enqueueLatest([&ran, i] { ran.push_back("save " + std::to_string(i)); }));
  }
  gate.open.set_value();
  chain.drain();
  // The wipe stays between the saves queued before it and those queued after it.
  EXPECT_EQ(ran, (std::vector<std::string>{"save 3", "wipe", "save 6"}));
  for (const Completion& done : saves) {
    EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  }
  EXPECT_EQ(wipe.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

TEST(WriteChain, LatestOperationsOfAnotherGroupDoNotReplaceEachOther) {
  WriteChain chain;
  Gate gate;
  std::vector<std::string> ran;
  chain.enqueue(gate.holdingOperation());
  gate.entered.get_future().wait();
  const auto latest = [&](const char* name, std::int64_t group) {
    chain.enqueueLatest([&ran, name] { ran.push_back(name); }, group);
  };
  latest("a1", 1);
  latest("a2", 1);
  latest("b1", 2);
  latest("b2", 2);
  latest("a3", 1);
  gate.open.set_value();
  chain.drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b2", "a3"}));
}

TEST(WriteChain, ALatestOperationNeverReplacesOneThatStarted) {
  WriteChain chain;
  Gate gate;
  std::vector<int> ran;
  Completion held = chain.enqueueLatest([&gate, &ran] {
    gate.holdingOperation()();
    ran.push_back(1);
  });
  gate.entered.get_future().wait();
  Completion next = chain.enqueueLatest([&ran] { ran.push_back(2); });
  gate.open.set_value();
  next.get();
  held.get();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(WriteChain, ACallerFarAheadOfTheWriterWaitsInsteadOfQueueingWithoutBound) {
  constexpr std::size_t kLimit = WriteChain::kMaxQueued;
  constexpr std::int64_t kHours = 1000;
  WriteChain chain;
  std::vector<std::size_t> seenByWriter;  // touched only by the writer thread until drain()
  // The writer is held until the queue is full: the caller gets as far ahead as it can.
  chain.enqueue([&chain] {
    while (chain.queued() < kLimit) std::this_thread::yield();
  });
  std::size_t seenByCaller = 0;
  for (std::int64_t hour = 0; hour < kHours; ++hour) {
    // Saves of distinct hours: none replaces another, as when the clock outruns the disk.
    chain.enqueueLatest([&chain, &seenByWriter] { seenByWriter.push_back(chain.queued()); }, hour);
    seenByCaller = std::max(seenByCaller, chain.queued());
  }
  chain.drain();
  EXPECT_LE(seenByCaller, kLimit);
  ASSERT_EQ(seenByWriter.size(), static_cast<std::size_t>(kHours));  // every one still ran
  EXPECT_LE(*std::max_element(seenByWriter.begin(), seenByWriter.end()), kLimit);
}

TEST(WriteChain, AnOperationThatQueuesOthersNeverWaitsForItself) {
  WriteChain chain;
  std::vector<int> ran;
  chain.enqueue([&chain, &ran] {
    for (int i = 0; i <= static_cast<int>(WriteChain::kMaxQueued); ++i) {
      chain.enqueue([&ran, i] { ran.push_back(i); });
    }
  });
  chain.drain();
  EXPECT_EQ(ran.size(), WriteChain::kMaxQueued + 1);
}

TEST(WriteChain, DrainWithNothingQueuedReturns) {
  WriteChain chain;
  chain.drain();
  chain.enqueue([] {}).get();
  chain.drain();
}

TEST(WriteChain, DestructorFinishesQueuedOperationsFirst) {
  auto chain = std::make_unique<WriteChain>();
  Gate gate;
  std::vector<int> ran;
  chain->enqueue(gate.holdingOperation());
  std::vector<Completion> done;
  for (int i = 0; i < 5; ++i) done.push_back(chain->enqueue([&ran, i] { ran.push_back(i); }));
  done.push_back(chain->enqueue([] { throw std::runtime_error("refused"); }));
  done.push_back(chain->enqueue([&ran] { ran.push_back(5); }));
  gate.entered.get_future().wait();

  // The gate opens from another thread a moment later, so the destructor starts while seven
  // operations are still queued (the wait only gives a fault the chance to show). All of them
  // must have run when it returns, the failing one included, none with a broken promise.
  std::thread opener([&gate] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gate.open.set_value();
  });
  chain.reset();
  opener.join();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (std::size_t i = 0; i < done.size(); ++i) {
    if (i == 5) {
      EXPECT_THROW(done[i].get(), std::runtime_error);
    } else {
      EXPECT_NO_THROW(done[i].get()) << i;
    }
  }
}

}  // namespace
}  // namespace velmora
