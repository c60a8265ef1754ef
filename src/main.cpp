// The client's entry: choose the host (a window through SDL, or headless), then run
// the client on it (shell/ClientRun.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "platform/sdl/HostSdl.h"
#include "shell/ClientRun.h"

namespace {
struct TRunOptions {
  bool Headless = false;
  unsigned long long Frames = 0;
};

// Our own options are taken out; the rest stays for the launcher's option parser.
TRunOptions TakeRunOptions(int& argc, char** argv) {
  TRunOptions opts;
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      opts.Headless = true;
    } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      opts.Frames = std::strtoull(argv[++i], nullptr, 10);
    } else {
      argv[out++] = argv[i];
    }
  }
  argc = out;
  return opts;
}
}  // namespace

int main(int argc, char** argv) {
  TRunOptions opts = TakeRunOptions(argc, argv);

  THostNull nullHost;
  TManualClock manualClock(TRealClock().Now());
  std::unique_ptr<IHost> sdlHost;
  if (!opts.Headless) {
    std::string whyNot;
    sdlHost = CreateSdlHost(whyNot);
    if (!sdlHost) std::fprintf(stderr, "no display (%s): running headless\n", whyNot.c_str());
  }
  if (sdlHost) {
    SetHost(sdlHost.get());
  } else {
    // A headless run with a frame limit runs on a manual clock that the idle loop
    // advances: frames run as fast as they are computed, with the same timing as a
    // real run. Without a limit it keeps real time, like a window would.
    if (opts.Frames != 0) SetClock(&manualClock);
    nullHost.EchoMessageBoxes = true;
    nullHost.KeepAudio = false;
    SetHost(&nullHost);
  }

  const int exitCode = RunClient(std::vector<std::string>(argv, argv + argc), opts.Frames);
  SetHost(nullptr);
  sdlHost.reset();
  SetClock(nullptr);
  return exitCode;
}
