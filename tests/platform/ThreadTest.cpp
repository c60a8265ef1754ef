/*
 * Runs small TThread workers and checks how they start, stop, end by an exception and pass values
 * through THandOver to the test's own thread. TCounter holds its hand-over by reference, so each
 * test declares the hand-over first and it outlives the worker.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/HandOver.h"
#include "platform/Thread.h"

namespace {

// Counts up to a limit into the hand-over, or until told to stop.
class TCounter final : public TThread {
 public:
  TCounter(THandOver<int>& out, int limit) : FOut(out), FLimit(limit) {}
  // The thread must have ended before this object's members go, since Execute reads FOut and
  // FLimit. Waiting in the base destructor would be too late.
  ~TCounter() override {
    Terminate();
    WaitFor();
  }
  std::atomic<bool> Running{false};

 protected:
  void Execute() override {
    Running = true;
    for (int i = 0; (FLimit < 0 || i < FLimit) && !Terminated(); ++i) FOut.Put(i);
  }

 private:
  THandOver<int>& FOut;
  int FLimit;
};

TEST(ThreadTest, HandOverDeliversEverythingInOrderWhileTheWorkerRuns) {
  THandOver<int> handOver;
  TCounter worker(handOver, 20000);
  worker.Start();
  std::vector<int> got;
  // The main thread drains as a frame would, without waiting for the worker.
  while (!worker.Finished() || handOver.Count() > 0) {
    // The loop condition asks Finished before Count. In the other order the worker could put its
    // last items and finish between the two questions, and they would be left behind.
    for (int v : handOver.TakeAll()) got.push_back(v);
    std::this_thread::yield();
  }
  worker.WaitFor();
  ASSERT_EQ(got.size(), 20000u);
  for (int i = 0; i < 20000; ++i) ASSERT_EQ(got[i], i);
  int item = -1;
  EXPECT_FALSE(handOver.Take(item));
}

TEST(ThreadTest, TerminateStopsAnEndlessWorker) {
  THandOver<int> handOver;
  TCounter worker(handOver, -1);
  EXPECT_FALSE(worker.Terminated());
  worker.Start();
  while (!worker.Running) std::this_thread::yield();
  worker.Terminate();
  worker.WaitFor();
  EXPECT_TRUE(worker.Finished());
  EXPECT_TRUE(worker.Terminated());
  worker.WaitFor();  // a second wait returns at once
}

TEST(ThreadTest, StartTwiceRunsOnceAndUnstartedThreadsWaitAtOnce) {
  THandOver<int> handOver;
  {
    TCounter idle(handOver, 5);
    idle.WaitFor();
    EXPECT_FALSE(idle.Finished());
  }
  TCounter worker(handOver, 5);
  worker.Start();
  // A second run would add 0 to 4 again and show in the list below.
  worker.Start();
  worker.WaitFor();
  EXPECT_EQ(handOver.TakeAll(), (std::vector<int>{0, 1, 2, 3, 4}));
}

class TThrower final : public TThread {
 public:
  ~TThrower() override { WaitFor(); }

 protected:
  void Execute() override { throw std::runtime_error("worker failed"); }
};

TEST(ThreadTest, ExceptionEndsTheWorkerNotTheProgram) {
  TThrower worker;
  worker.Start();
  worker.WaitFor();
  EXPECT_TRUE(worker.Finished());
  // This has to stop the test when it fails, because rethrowing a null exception_ptr is undefined.
  ASSERT_TRUE(worker.FatalException());
  EXPECT_THROW(std::rethrow_exception(worker.FatalException()), std::runtime_error);
}

}  // namespace
