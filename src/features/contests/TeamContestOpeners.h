#pragma once
// How the rest of the game opens the team contest windows and the staged duel's
// choice: the team query window (made once for the stay), the role choice screen of a
// contest (individual when Kind is 1; nothing while one is up) and the staged duel's
// character choice (nothing while one is up; the duel for a bride starts on its first
// role).
#include <cstdint>

void OpenTeamContestQuery();
void OpenRoleChoiceScreen(uint8_t Kind);
void OpenStagedDuelChoice(uint8_t Side, uint8_t Mode);
