#pragma once
// What the scene controller's frame needs of the parts above it (the stage
// controller, the main form's settings) or of parts still to come. The shell installs
// its links at start-up; every hook has a safe default: one that reaches a part not
// built yet (or not installed) names itself in the register of what is not built
// (engine/util/NotBuilt.h) and does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"

class TObject;

class ISceneLinks {
 public:
  virtual ~ISceneLinks() = default;
  // A map entry the server did not confirm in time is confirmed locally.
  virtual void ConfirmEntry() { NotBuilt("shell", "entry confirmation"); }
  // A service that opens a list of the shared choice dialog: the confession board
  // (208), the pills (215), the pill swap (216) and the token query (227).
  virtual void OpenServiceChoice(int32_t /*service*/) { NotBuilt("items", "service choice list"); }
  // A map change the server did not answer in time is requested again.
  virtual void ResendChange() { NotBuilt("scene", "map change resend"); }
  // The stage's change to a map of another region, and the account it logged in with.
  virtual void SendChangeScene(int32_t /*x*/, int32_t /*y*/, int32_t /*dir*/, int32_t /*map*/) {
    NotBuilt("shell", "far map change");
  }
  virtual std::string AccountName() const { NotBuilt("shell", "account name"); return std::string(); }
  // The game ends (a map the own character may not be on).
  virtual void ExitGame() { NotBuilt("shell", "ending the game"); }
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
  // The login result's first server mode picks the shorter practice durations.
  virtual bool FirstServerMode() const { NotBuilt("shell", "first server mode"); return false; }
  // The settings' "Sp_Wugon_Open" and "Sp_Wugon_ProcessTime" (in ms).
  virtual bool WugonOpen() const { NotBuilt("shell", "practice setting"); return false; }
  virtual uint32_t WugonTime() const { NotBuilt("shell", "practice time setting"); return 0; }
  // The own character's faint counter (0: awake).
  virtual int32_t OwnFaintCounter() const { NotBuilt("world", "own faint counter"); return 0; }
  // The HUD strip and the important-messages window while a small game runs: hidden
  // (the notice line in mode 1 and the chat editor focused) or queued to show again.
  virtual void ShowSmallGameHud(bool /*shown*/) { NotBuilt("hud", "small-game HUD"); }
  // The event that started a small game goes on with its follow-up for the outcome.
  virtual void ContinueEvent(int32_t outcome, int32_t effect);
  // A game started by using an item or from the land-plot board: true once (the flag
  // is cleared), and such a game ends without any result.
  virtual bool TakeItemGameFlag() { NotBuilt("features/minigames", "item game flag"); return false; }
  // The activity the cursor interrupted for the game resumes by its resume mode.
  virtual void ResumeCursorActivity() { NotBuilt("ui", "cursor resume"); }
  // The chat bar's editor during a small game, and the window stack's left click.
  virtual bool ChatBarShown() const { NotBuilt("hud", "chat bar shown"); return false; }
  virtual void FocusChat() { NotBuilt("hud", "control panel chat editor"); }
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
  // Whether the settings' effects option (option byte 91) is on: the headquarters'
  // siege effects are drawn only then.
  virtual bool SiegeEffectsOn() const { NotBuilt("shell", "siege effects option"); return false; }
  // ---- What a map change reads and changes outside the scene ----
  // The weather of the map about to be entered.
  virtual void ApplyWeatherFor(int32_t map);
  // The house controller knows the map as a house map; the target map refuses horses.
  virtual bool IsHouseMap(int32_t /*map*/) const { NotBuilt("features/houses", "house map"); return false; }
  virtual bool IsHorseBarred(int32_t /*map*/) const { NotBuilt("world", "horse barred"); return false; }
  // The stage's online-time counter (whole 5,000 ms units).
  virtual uint32_t OnlineUnits() const { NotBuilt("shell", "online time"); return 0; }
  // The answer to the martial-art recording fee, which the command panel sends.
  virtual void RecordArtAnswered(bool /*ok*/) { NotBuilt("hud", "martial-art recording answer"); }
  // The answer to the divorce question of a married player, which the command panel
  // sends.
  virtual void DivorceAnswered(bool /*ok*/) { NotBuilt("hud", "divorce answer"); }
  // The names of a sect and of a martial art as the player knows them.
  virtual std::string SectName(int32_t /*sect*/) const { NotBuilt("world", "sect name"); return std::string(); }
  virtual std::string ArtName(int32_t /*art*/) const { NotBuilt("features/martial", "art name"); return std::string(); }
  // The command panel's camping item, pending at the inn's counter (NPC 58204), goes
  // to the server and stops being pending.
  virtual void SendPendingCampingItem() { NotBuilt("hud", "camping item"); }
  // The stage's element states of the village and town scenes (none: empty).
  virtual std::vector<int32_t> SceneStates() const { NotBuilt("shell", "scene states"); return {}; }
  // The notice log's display mode (3 while a small game runs, 1 after it).
  virtual void SetNoticeMode(int32_t /*mode*/) { NotBuilt("hud", "notice mode"); }
  // The command panel's sea-war flag.
  virtual bool SeaWarRunning() const { NotBuilt("hud", "sea war flag"); return false; }
  // The command panel's war flag: a headquarters war is on.
  virtual bool WarTime() const { NotBuilt("hud", "war time"); return false; }
  // A battle state object exists.
  virtual bool BattleExists() const { NotBuilt("battle", "battle state"); return false; }
  // Event effect 47: the summit battle's NPC offers the trial fight (the battle scene
  // decides).
  virtual void OfferSummitFight(int32_t) { NotBuilt("battle", "the summit battle's offer"); }
  // The battle's frame, once per scene frame of the battle scene kind.
  virtual void BattleFrame() { NotBuilt("battle", "battle frame"); }
  // The battle scene ends its battle (the battle object is freed).
  virtual void LeaveBattle() { NotBuilt("battle", "leaving the battle"); }
  // The battle's drawing, once per drawn frame of the battle scene kind.
  virtual void BattlePaint() { NotBuilt("battle", "battle drawing"); }
  // Scene kind 5: the ship under construction's frame and drawing.
  virtual void ShipBuildingFrame() { NotBuilt("features/ships", "ship building"); }
  virtual void ShipBuildingPaint() { NotBuilt("features/ships", "ship building drawing"); }
  // A walk request supersedes the stage controller's walk report still waiting.
  virtual void CancelWalkReport() { NotBuilt("shell", "walk report cancelled"); }
  // The choice between making and strengthening a special weapon.
  virtual void ShowForgeChoice() { NotBuilt("hud", "special-weapon forge choice"); }
  // The top-ten board chooser of family 1, 2 or 3 (services 14, 18, 19).
  virtual void OpenBoardChooser(int32_t /*type*/) { NotBuilt("features/boards", "top-ten board chooser"); }
  // The own character's appearance chooser in mode 0 (service 35), 1 (item 40759) or 3
  // (the third character turn).
  virtual void OpenAppearanceChooser(int32_t /*mode*/) { NotBuilt("features/boards", "appearance chooser"); }
  // The house kind and the grade of the land plot whose houses include a house map
  // (the plot becomes the current house); both 0 when no plot has it.
  virtual void HouseOfMap(int32_t /*map*/, uint8_t& kind, uint8_t& grade) const {
    NotBuilt("features/houses", "house of a map");
    kind = grade = 0;
  }
  // ---- The land plots on their maps ----
  // A map was entered (its scene kind chosen): the plot controller learns whether it
  // stands on a plot map.
  virtual void PlotMapEntered(int32_t /*map*/) { NotBuilt("features/houses", "plot map entered"); }
  // A frame of the scene begins: the door hover of the last frame ends.
  virtual void PlotFrameStarted() { NotBuilt("features/houses", "plot frame"); }
  // A door of a plot map that leads to map Target may be used: false for a house map
  // no sold plot carries.
  virtual bool PlotDoorUsable(int32_t target) const {
    NotBuilt("features/houses", "pending house entry and house map test");
    return !(target % 100 != 0 && target >= 23000 && target <= 24999);
  }
  // The cursor is over a door of a plot map that leads to map Target (this frame).
  virtual void PlotDoorHovered(int32_t /*target*/) { NotBuilt("features/houses", "door hover"); }
  // The plot labels, signboards and the hovered door's label, over the map view at
  // origin (ViewX, ViewY).
  virtual void DrawPlotLabels(int32_t /*viewX*/, int32_t /*viewY*/) { NotBuilt("features/houses", "plot labels"); }
  // The way out of house map HouseMap: the plot map, the point and the facing; false
  // when the controller knows none.
  virtual bool HouseExitOf(int32_t /*houseMap*/, int32_t& /*map*/, int32_t& /*x*/, int32_t& /*y*/,
                           int32_t& /*facing*/) {
    NotBuilt("features/houses", "going home");
    return false;
  }
  // ---- The shipyard ----
  // The shipyard menu of an event effect in its mode and entry set (63 the shipyard,
  // 64 the harbour, 69 the short harbour menu); nothing while one is open.
  virtual void OpenShipyardMenu(uint8_t /*mode*/, uint8_t /*type*/) { NotBuilt("features/ships", "shipyard menu"); }
};

// The installed links (a default set before the shell installs its own).
ISceneLinks& SceneLinks();

// Whether the role has been on line long enough (1200 units) for the long-service rewards.
inline bool OnlineLong() { return SceneLinks().OnlineUnits() >= 1200; }
// Installs links (null: the defaults); returns the previous ones.
ISceneLinks* SetSceneLinks(ISceneLinks* links);
