#pragma once
// What the world and the scene read and set of the control panel (hud) above them: its
// highlight switch (stalls and boats show their names while it is held), the contest
// flags of the element scenes' stages and the map name the panel prints are read and
// set on the panel's own state (world/ControlState.h), as if there were no panel while
// none lives; the camp battles' stations, the NPC shuffle and the arena's event maps go
// through the link the client shell installs at start-up (without one each is reported
// as not built).
#include <cstdint>
#include <functional>
#include <string>

struct TPanelLink {
  // The camp battles' station NPCs and the event maps' NPC shuffle.
  std::function<void(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y)> AttackCampNpc;
  std::function<void(int32_t Group)> ShuffleNpcs;
  // Whether the own map is one of the arena's event maps while its event runs.
  std::function<bool()> InArenaEventMap;
};

// Installs the link; returns the previous one.
TPanelLink SetPanelLink(TPanelLink link);
const TPanelLink& PanelLink();

// The panel's values (none without a panel) and the link's answers with their defaults.
bool PanelHighlight();
// False outside 1..22.
bool PanelContestFlag(int32_t Stage);
void ClearPanelContestFlags();
void ShowPanelMapName(const std::string& Name);
void PanelAttackCampNpc(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y);
void PanelShuffleNpcs(int32_t Group);
// False without a panel.
bool PanelInArenaEventMap();
