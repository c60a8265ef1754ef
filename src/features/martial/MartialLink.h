#pragma once
// What the learning and practice windows ask of the game above them: the login's
// restricted-server flag, the online-hours switch and the online hours counted by the
// stage, and the practice request that the stage sends for the practice window (it
// frees a window opened by a practice item only after the click that asked returns).
// The client shell installs the link at start-up; without one each answer is reported
// as not built.
#include <cstdint>
#include <functional>

struct TMartialLink {
  std::function<bool()> RestrictedServer;
  std::function<bool()> OnlineHoursSwitch;
  std::function<int32_t()> OnlineHours;
  std::function<void(int32_t Art, int32_t Kind)> SendPractice;
};

// Installs the link; returns the previous one.
TMartialLink SetMartialLink(TMartialLink Link);

bool MartialRestrictedServer();
bool MartialOnlineHoursSwitch();
int32_t MartialOnlineHours();
void MartialSendPractice(int32_t Art, int32_t Kind);

// The practice state the stage keeps for a reconnection: the kind (0 after the
// practice window closed), the automatic refill flag, the list's top row and the
// last row click, and whether automatic refilling was switched on.
struct TDrillResume {
  uint8_t Kind = 0;
  uint8_t Refill = 0;
  int32_t Top = 0;
  int32_t ClickX = 0, ClickY = 0;
  uint8_t RefillStarted = 0;
};
inline TDrillResume wb_DrillResume;
