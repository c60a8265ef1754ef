#pragma once
// What the login stage lends the windows it opens before the world: the end of the
// game, and its wait for the server's answer (on: waiting from now; off: no more).
// The stage fills both when it opens a window.
#include <functional>

struct TLoginStageHooks {
  std::function<void()> ExitGame;
  std::function<void(bool)> SetWaiting;
};
