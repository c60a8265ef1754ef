#pragma once
// What the learning and practice windows ask of the game above them: the login's
// restricted-server flag, the online-hours switch and the online hours counted by the
// stage, named events of the game session that the stage answers (outside the world
// each answer is reported as not built); and the practice request of the practice
// window, which a worded practice closes (freed only after the click that asked
// returns) and a quit-after-practice session follows by leaving the game.
#include <cstdint>

bool MartialRestrictedServer();
bool MartialOnlineHoursSwitch();
int32_t MartialOnlineHours();
void MartialSendPractice(int32_t Art, int32_t Kind);

// The practice state kept for a stay (on the martial state) for a reconnection: the kind (0 after the
// practice window closed), the automatic refill flag, the list's top row and the
// last row click, and whether automatic refilling was switched on.
struct TDrillResume {
  uint8_t Kind = 0;
  uint8_t Refill = 0;
  int32_t Top = 0;
  int32_t ClickX = 0, ClickY = 0;
  uint8_t RefillStarted = 0;
};
