#pragma once
// The wait of an item cell's description under the mouse: the mouse's entry starts it,
// Due answers true once, at the first look after Delay ms have passed, and the leave
// ends it, telling whether a description was shown and so has to go.
#include <cstdint>

struct TItemHoverTimer {
  bool Hover = false, InfoShown = false;
  uint32_t Start = 0;

  void Enter(uint32_t Now) {
    if (Hover) return;
    Hover = true;
    InfoShown = false;
    Start = Now;
  }
  bool Due(uint32_t Now, uint32_t Delay) {
    if (!Hover || InfoShown || Now - Start <= Delay) return false;
    InfoShown = true;
    return true;
  }
  bool Leave() {
    const bool shown = InfoShown;
    Hover = InfoShown = false;
    return shown;
  }
};
