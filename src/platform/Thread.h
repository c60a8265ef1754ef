#pragma once
// A worker thread: derive, put the work in Execute and poll Terminated() in it. The
// owner starts it, may ask it to stop with Terminate and waits for its end with
// WaitFor. The worker touches no widget and never waits for the main thread; results
// travel through a THandOver (platform/HandOver.h).
#include <atomic>
#include <exception>
#include <thread>

class TThread {
 public:
  TThread() = default;
  // Asks the worker to stop and waits for it. A derived class whose Execute uses its
  // own members must stop the thread in its own destructor (Terminate, WaitFor): by the
  // time this one runs those members are gone.
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Runs Execute on a new thread; a second call does nothing.
  void Start();
  // Sets the stop flag that Execute polls.
  void Terminate() { FTerminated.store(true); }
  bool Terminated() const { return FTerminated.load(); }
  // Waits until Execute has returned; at once when the thread never started or was
  // already waited for. Called from the worker itself it returns without waiting.
  void WaitFor();
  // True once Execute has returned.
  bool Finished() const { return FFinished.load(); }
  // What escaped Execute, if anything (it ends the thread, not the program); read it
  // once Finished() is true.
  std::exception_ptr FatalException() const { return FFatal; }

 protected:
  virtual void Execute() = 0;

 private:
  void Run();

  std::thread FThread;
  std::atomic<bool> FStarted{false};
  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FFinished{false};
  std::exception_ptr FFatal;  // written by the worker before FFinished is set
};
