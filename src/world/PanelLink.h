#pragma once
// What the world and the scene read and set of the control panel (hud) below it: the
// highlight key's state (stalls and boats show their names while it is held), the
// contest flags of the element scenes' stages, and the map name the panel prints. The
// client shell installs the link at start-up; without one each is reported as not
// built and answers as if there were no panel: nothing highlighted, no stage flagged,
// the name and the clearing go nowhere.
#include <cstdint>
#include <functional>
#include <string>

struct TPanelLink {
  std::function<bool()> Highlight;
  // The flag of a contest stage (1..22).
  std::function<bool(int32_t Stage)> ContestFlag;
  std::function<void()> ClearContestFlags;
  std::function<void(const std::string& Name)> ShowMapName;
  // The camp battles' station NPCs and the event maps' NPC shuffle.
  std::function<void(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y)> AttackCampNpc;
  std::function<void(int32_t Group)> ShuffleNpcs;
  // Whether the own map is one of the arena's event maps while its event runs.
  std::function<bool()> InArenaEventMap;
};

// Installs the link; returns the previous one.
TPanelLink SetPanelLink(TPanelLink link);
const TPanelLink& PanelLink();

// The link's answers with their defaults.
bool PanelHighlight();
// False outside 1..22.
bool PanelContestFlag(int32_t Stage);
void ClearPanelContestFlags();
void ShowPanelMapName(const std::string& Name);
void PanelAttackCampNpc(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y);
void PanelShuffleNpcs(int32_t Group);
// False without a panel.
bool PanelInArenaEventMap();
