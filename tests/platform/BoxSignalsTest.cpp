// SIGTERM and SIGINT while a box is up end the process at once; outside a box the
// handler that was there before keeps its say. Each case runs in a child process, so
// that the signal ends the child and the test reads how it ended.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>

#include "platform/BoxSignals.h"

namespace {

std::atomic<int> gQuitsQueued{0};
void QueueQuit(int) { gQuitsQueued.fetch_add(1); }

// Runs body in a child; the child's wait status.
int InChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(BoxSignals, ASignalWhileABoxIsUpEndsTheProcessAtOnce) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    const int status = InChild([sig] {
      // As the SDL host has it: a handler that only queues a quit event for the main
      // loop, which the box's own loop never reaches.
      signal(sig, QueueQuit);
      InstallBoxSignals();
      const TModalBoxScope box;
      raise(sig);
      return 3;  // the box outlived the signal
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), sig);
  }
}

TEST(BoxSignals, WithoutABoxTheHandlerBeforeStillRuns) {
  const int status = InChild([] {
    signal(SIGTERM, QueueQuit);
    InstallBoxSignals();
    {
      const TModalBoxScope box;
      if (!ModalBoxUp()) return 4;
    }
    if (ModalBoxUp()) return 5;
    raise(SIGTERM);
    return gQuitsQueued.load() == 1 ? 0 : 6;  // queued for the main loop, still running
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
