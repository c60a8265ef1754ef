#pragma once
// The options of our own that the client takes besides the launcher's: "--headless"
// (no window, no sound device) and "--frames N" (stop after N frame ticks). They are
// taken out of the command line before the launcher's parser sees it. A bad value is
// refused outright: a run that was meant to stop must not run on forever.
#include <cstdint>
#include <string>
#include <vector>

struct TRunOptions {
  bool Headless = false;
  uint64_t Frames = 0;  // 0: no limit
  std::string Error;    // set when an option of ours is wrong; the run must not start
  bool Ok() const { return Error.empty(); }
};

// Takes our options out of args (args[0] is the program and stays); the rest keeps
// its order for the launcher's parser.
TRunOptions TakeRunOptions(std::vector<std::string>& args);
