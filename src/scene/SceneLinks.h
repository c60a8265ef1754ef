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

class TObject;

class ISceneLinks {
 public:
  virtual ~ISceneLinks() = default;
  // A map change the server did not answer in time is requested again.
  virtual void ResendChange() { NotBuilt("scene", "map change resend"); }
  // The scene controller's game clock and daylight.
  virtual void UpdateClock();
  virtual void UpdateDaylight();
  // The characters' per-frame update (walking, frames, speech).
  virtual void TickCharacters() { NotBuilt("world", "character frame"); }
  // The particle fireworks' frame, first in every frame of the scene.
  virtual void StepParticles();
  // The own character's work of the map frame: while its work mode is 5 the work
  // controller's step with the held tool and the role's two work values, then on
  // the zone maps (map number / 100 = 95) its zone step.
  virtual void StepOwnWork(uint16_t /*mapNo*/) { NotBuilt("world", "work frame"); }
  // The rest-finished request.
  virtual void SendRestDone();
  // The own character's faint counter (0: awake).
  virtual int32_t OwnFaintCounter() const { NotBuilt("world", "own faint counter"); return 0; }
  // The event that started a small game goes on with its follow-up for the outcome.
  virtual void ContinueEvent(int32_t outcome, int32_t effect);
  // The window stack's left click.
  virtual void WindowLeftClick(int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("ui", "window stack left click");
  }
  // The headquarters view takes a war map as the battle ground: it loads the map,
  // makes the own point walkable, places the units of the map's unit file (entries of
  // model, column, row and a spare byte; none when the file is missing), its fixed
  // buildings and its walk mask.
  virtual void LoadBattleMap(int32_t /*map*/, const std::vector<uint8_t>& /*units*/) {
    NotBuilt("battle", "headquarters battle map");
  }
  // The weather of the map about to be entered.
  virtual void ApplyWeatherFor(int32_t map);
  // The target map refuses horses.
  virtual bool IsHorseBarred(int32_t /*map*/) const { NotBuilt("world", "horse barred"); return false; }
  // The name of a sect as the player knows it.
  virtual std::string SectName(int32_t /*sect*/) const { NotBuilt("world", "sect name"); return std::string(); }
};

// The installed links (a default set before the shell installs its own).
ISceneLinks& SceneLinks();
// Installs links (null: the defaults); returns the previous ones.
ISceneLinks* SetSceneLinks(ISceneLinks* links);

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

// Whether the role has been on line long enough (1200 units) for the long-service rewards.
inline bool OnlineLong() { return scene_links::OnlineUnits() >= 1200; }
