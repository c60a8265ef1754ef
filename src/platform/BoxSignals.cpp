#include "platform/BoxSignals.h"

#include <signal.h>

#include <atomic>

namespace {

std::atomic<int> gBoxesUp{0};
constexpr int kSignals[] = {SIGTERM, SIGINT};
struct sigaction gPrevious[2];
bool gInstalled = false;

int SlotOf(int sig) { return sig == SIGTERM ? 0 : 1; }

void OnSignal(int sig) {
  const struct sigaction& before = gPrevious[SlotOf(sig)];
  if (gBoxesUp.load() > 0 || before.sa_handler == SIG_DFL) {
    // Nothing would ever take the quit out of the event queue: end as the signal's
    // default does, so that whoever sent it sees the process killed by it.
    signal(sig, SIG_DFL);
    raise(sig);
    return;
  }
  if (before.sa_handler == SIG_IGN) return;
  if (before.sa_flags & SA_SIGINFO) {
    // Chained handlers of this kind get no details from us.
    before.sa_sigaction(sig, nullptr, nullptr);
  } else {
    before.sa_handler(sig);
  }
}

}  // namespace

void InstallBoxSignals() {
  if (gInstalled) return;
  gInstalled = true;
  for (int sig : kSignals) {
    struct sigaction mine {};
    mine.sa_handler = OnSignal;
    sigemptyset(&mine.sa_mask);
    mine.sa_flags = SA_RESTART;
    sigaction(sig, &mine, &gPrevious[SlotOf(sig)]);
  }
}

TModalBoxScope::TModalBoxScope() { gBoxesUp.fetch_add(1); }
TModalBoxScope::~TModalBoxScope() { gBoxesUp.fetch_sub(1); }

bool ModalBoxUp() { return gBoxesUp.load() > 0; }
