/*
 * Runs Execute at most once per object and keeps what it throws; the destructor joins, because
 * destroying a joinable std::thread ends the program.
 */
#include "platform/Thread.h"

TThread::~TThread() {
  Terminate();
  WaitFor();
}

void TThread::Start() {
  if (FStarted.exchange(true)) return;
  FThread = std::thread([this] { Run(); });
}

void TThread::Run() {
  try {
    Execute();
  } catch (...) {
    FFatal = std::current_exception();
  }
  FFinished.store(true);
}

void TThread::WaitFor() {
  // A thread cannot join itself, hence the id check.
  if (!FThread.joinable() || FThread.get_id() == std::this_thread::get_id()) return;
  FThread.join();
}
