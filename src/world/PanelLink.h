#pragma once
// What the world and the scene read and set of the control panel (hud) above them: its
// highlight switch (stalls and boats show their names while it is held), the contest
// flags of the element scenes' stages and the map name the panel prints are read and
// set on the panel's own state (world/ControlState.h), as if there were no panel while
// none lives; the camp battles' stations, the NPC shuffle and the arena's event maps
// are named events of the game session that the hud answers (outside the world each
// is reported as not built).
#include <cstdint>
#include <string>

// The panel's values (none without a panel) and the answers with their defaults.
bool PanelHighlight();
// False outside 1..22.
bool PanelContestFlag(int32_t Stage);
void ClearPanelContestFlags();
void ShowPanelMapName(const std::string& Name);
void PanelAttackCampNpc(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y);
void PanelShuffleNpcs(int32_t Group);
// False without a panel.
bool PanelInArenaEventMap();
