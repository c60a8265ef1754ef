// The client's entry: choose the host (a window through SDL, or headless), then run
// the client on it (shell/ClientRun.h).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "platform/sdl/HostSdl.h"
#include "shell/ClientRun.h"
#include "shell/RunOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  const TRunOptions opts = TakeRunOptions(args);
  if (!opts.Ok()) {
    std::fprintf(stderr, "client: %s\n", opts.Error.c_str());
    return 2;
  }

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

  const int exitCode = RunClient(args, opts.Frames);
  SetHost(nullptr);
  sdlHost.reset();
  SetClock(nullptr);
  return exitCode;
}
