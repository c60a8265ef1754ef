#pragma once
// How the rest of the game opens the contest query windows: the sect contest window
// of a school (made once for the stay), the conference pop-up's hero-board pages made
// only while no pop-up is up, and the query and history windows queued to be hidden
// when a battle begins.
#include <cstdint>

void OpenSectRaceFor(uint16_t School);
void OpenHeroBoardPage(int32_t Rows, int32_t Mode);
void HideContestWindowsForBattle();
