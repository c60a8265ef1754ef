#pragma once
// What the scene controller's frame needs of the parts above it (the stage, the hud,
// the fight, the feature families): each reaches them through a named event of the
// game session (world/session/SceneEvents.h). One that no module answers (outside the
// world, or a part not built yet) names itself in the register of what is not built
// (engine/util/NotBuilt.h) and gives the safe default.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "world/session/SceneEvents.h"

// What the scene asks of the layers above it, through the game session's events.
namespace scene_links {
// ---- The stage ----
void ConfirmEntry();
void SendChangeScene(int32_t x, int32_t y, int32_t dir, int32_t map);
std::string AccountName();
void ExitGame();
// The practice durations' settings (the first server mode, "Sp_Wugon_Open" and
// "Sp_Wugon_ProcessTime").
TPracticeSettingsAsked PracticeSettings();
bool SiegeEffectsOn();
// The character's online time in units of 75 seconds (48 an hour), as the server last
// gave it: the one count every online-time rule compares.
uint32_t OnlineUnits();
std::vector<int32_t> SceneStates();
void CancelWalkReport();
// ---- The hud ----
void ShowSmallGameHud(bool shown);
bool ChatBarShown();
void FocusChat();
bool TakeItemGameFlag();
void RecordArtAnswered(bool ok);
void DivorceAnswered(bool ok);
void SendPendingCampingItem();
void SetNoticeMode(int32_t mode);
bool SeaWarRunning();
bool WarTime();
void ShowForgeChoice();
// ---- The fight ----
bool BattleExists();
void BattleFrame();
void BattlePaint();
void LeaveBattle();
std::string ArtName(int32_t art);
void OfferSummitFight(int32_t npc);
// ---- The feature families ----
void ResumeCursorActivity();
void OpenServiceChoice(int32_t service);
void ShipBuildingFrame();
void ShipBuildingPaint();
void PieceWeatherPaint();
void OpenShipyardMenu(uint8_t mode, uint8_t type);
void OpenBoardChooser(int32_t type);
void OpenAppearanceChooser(int32_t mode);
// The type 1 to 8 of the ship the player is aboard; 0 none (or no ships at all).
uint8_t OwnShipType();
// ---- The land plots ----
void HouseOfMap(int32_t map, uint8_t& kind, uint8_t& grade);
bool IsHouseMap(int32_t map);
void PlotMapEntered(int32_t map);
void PlotFrameStarted();
bool PlotDoorUsable(int32_t target);
void PlotDoorHovered(int32_t target);
void DrawPlotLabels(int32_t viewX, int32_t viewY);
bool HouseExitOf(int32_t houseMap, int32_t& map, int32_t& x, int32_t& y, int32_t& facing);
}  // namespace scene_links

// Whether the role has been on line for 25 hours (1200 units of 75 s), as the long-service
// rewards ask.
inline bool OnlineLong() { return scene_links::OnlineUnits() >= 1200; }
