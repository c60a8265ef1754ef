#pragma once
// The slot machine, as far as its double-up goes: the window is drawn only while its
// shown flag is set, and the double-up asks the player to confirm the gamble through
// the feature confirmation dialog, which hides the machine while it is open.
#include <cstdint>

class TQor_Laba {
 public:
  // 1 while the machine's window is drawn.
  uint8_t FShown = 1;
  // The double-up with the player's choice (1 big, 2 small; 0 none chosen yet).
  void DoubleUp(uint8_t Choice);
};

// The machine, or null while none is open.
inline TQor_Laba* wb_QorLaba = nullptr;
