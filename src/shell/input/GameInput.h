#pragma once
// What the game's input rules (the hotkeys, the routing of presses to the scene modes,
// the map objects and the walk, and the cursor's actions) reach of the rest of the
// game: the state they decide on, the game's windows and HUD controls they test for or
// press, the objects on the map they hand presses to and the own character's work and
// tools. The rules live in this folder and reach through this interface what their
// tests still fake; the stage fills it (shell/stage/GameInputSeams.h). The rest of the
// game they call directly (shell/input/GameActions.h).
// It extends the toolkit's seam (IUiGame), so one fill serves both. Every operation
// does nothing by default but name itself in the register of what is not built
// (engine/util/NotBuilt.h), and the game fills what exists of it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/util/NotBuilt.h"
#include "platform/Clock.h"
#include "platform/Types.h"
#include "ui/UiGame.h"

class TObject;
class Twb_GrBasic;

// The own ship as the bombard request carries it.
struct TUiShip {
  uint32_t Number = 0;
  uint8_t Code = 0;
  uint8_t Weapon = 0;
  uint8_t Gun = 0;
};

// The scene kinds the routers switch on (IUiGame::SceneKind; -1 without a scene).
enum : int {
  kSceneTileMap = 0,
  kSceneElements = 1,
  kSceneBattle = 2,
  kSceneSmallGame = 3,
  kSceneDice = 4,
  kSceneShipBuilding = 5,
  kSceneHeadquarters = 6,
  kSceneHeadquartersEditor = 7,
  kSceneHouse = 8,
  kSceneHouseEditor = 9,
  kSceneArtPreview = 10,        // its demonstration object takes presses and keys
  kSceneArtDemonstration = 11,  // the light-frame chooser
  kSceneSeaBaseEditor = 12,
};

// One event handed on to a scene mode's own object or to the battlefield.
enum class TUiInputKind : uint8_t { MouseDown, MouseUp, MouseMove, DblClick, KeyDown, KeyUp };
struct TUiInputEvent {
  TUiInputKind Kind = TUiInputKind::MouseDown;
  TMouseButton Button = TMouseButton::mbLeft;
  TShiftState Shift = 0;
  int X = 0, Y = 0;
  uint16_t Key = 0;
  // A key press of the battlefield: Shift+A switches automatic gathering.
  bool AutoGather = false;
};

// What a map object under the mouse is, as far as the routers tell them apart.
enum class TUiMapObject : uint8_t {
  None,
  GroundItem,
  Body,
  Npc,
  Car,
  Pet,
  Horse,
  Figure,
  ChildFigure,
  HeadquartersModule,
  HouseModule,
  Cart,
  GuessLight,
  WishLight,
  Boat,
  ResourceObject,
  SeaZoneEquipment,
  Hunter,
};

// The game's windows and HUD controls the routers test for or press; null when the
// game has none. Indexed parts count from 1.
enum class TUiPart : uint8_t {
  ControlPanel,
  ChatEditor,       // the control panel's chat line
  DialogueButton,   // the control panel's dialogue button
  UpperBarButton,   // short-cut buttons 1..8 of the control panel's upper bar
  ItemBarSlot,      // item-bar slots 1..6 and the panel's two extra slots 7, 8
  SystemButton,     // system buttons 1..6
  NoteForm,
  TalkerSelection,
  WorldMap,
  SmallMap,
  ShowMap,
  GardenPractice,
  RecipeChooser,
  ContestPartySelection,
  ShipControl,
};

// How the own character goes to the goal of a press on the bare map.
enum class TUiWalk : uint8_t { OnTileMap, Leap, Sail, SailLeap, InScene, InBuilding };

// What the routers read of the game for one event.
struct TUiInputState {
  // ---- Scene ----
  bool BattleRunning = false;  // the battle state object exists
  int32_t BattleMode = 0;
  int32_t BattleNumber = 0;
  int32_t BattleKind = 0;
  // Either of the scene's two map-input locks.
  bool MapInputLocked = false;
  // One of the scene's selection locks or the event system's wait.
  bool SelectionLocked = false;
  bool ActionTimerRunning = false;
  bool KeyboardScroll = false;  // the arrow keys scroll the map view
  // An event waits for the server's confirmation: clicks on the map do nothing.
  bool EventInputBlocked = false;
  // ---- The own character ----
  int32_t OwnMapNo = 0;
  uint32_t CharacterNo = 0;
  bool GMFlag = false;
  int32_t FaintValue = 0;
  bool Paralysed = false;
  bool Sealed = false;
  bool Fainted = false;
  bool AwaitingAnswer = false;  // waits for another player's answer
  bool WalkLocked = false;      // the stage controller's walk lock
  uint32_t CartNo = 0;          // the cart the character rides, 0 none
  bool FigureOnCart = false;    // the own figure rides a scheduled cart
  bool FollowsGroup = false;    // carried along by a group it does not lead
  bool ActivityFive = false;
  bool OnShip = false;
  bool LeapArmed = false;
  bool HasMount = false;  // the own figure has a mount
  bool LeapGear = false;  // the gear or the inner force allows a leap
  bool Racing = false;    // the race runs and has not ended
  uint8_t WorkKind = 0;   // 1..4 while a work of the map goes on
  uint16_t HeldTool = 0;
  bool AdvancedWork = false;  // an advanced-skill work runs
  // The game-master window's selected target, 0 none, and its text.
  uint32_t GMWindowTarget = 0;
  std::string GMWindowText;
};

class IGameInput : public IUiGame {
 public:

  virtual TUiInputState InputState() const { NotBuilt("scene", "input state"); return {}; }
  virtual Twb_GrBasic* GamePart(TUiPart, int = 0) const { NotBuilt("hud", "game part"); return nullptr; }
  // The function a short-cut button of the upper bar is bound to (1..8), 0 none.
  virtual int32_t UpperBarFunction(int) const { NotBuilt("hud", "upper bar function"); return 0; }

  // ---- The scene's own input ----
  // The scene mode's object (small game, dice table, ship building, the editors, the
  // demonstration, the light editor) takes the event; the game picks it by scene kind.
  virtual void SceneModeInput(const TUiInputEvent&) { NotBuilt("scene", "scene mode input"); }
  virtual void BattleInput(const TUiInputEvent&) { NotBuilt("battle", "battle input"); }
  // Alt (use) or Ctrl (choose only) with F1..F12 in battle.
  virtual void BattleSkillHotkey(uint16_t, bool) { NotBuilt("battle", "battle skill hotkey"); }

  // ---- Objects on the map ----
  virtual TUiMapObject MapObjectKind(const TObject*) const {
    NotBuilt("world", "map object kind");
    return TUiMapObject::None;
  }
  // A ground item or a body starts to follow the cursor.
  virtual void BeginCarry(TObject*) { NotBuilt("world", "carrying a map object"); }
  virtual void SelectNpc(TObject*) { NotBuilt("world", "NPC selection"); }
  // The left press on a car, pet, horse, building module, cart, lantern, ship,
  // resource object or sea-zone equipment.
  virtual void ClickMapObject(TObject*) { NotBuilt("world", "map object press"); }
  // The left press on a figure: the chat partner, or the own horse's command.
  virtual void PressFigure(TObject*) { NotBuilt("world", "figure press"); }
  // The right press on a house module, a child figure or a horse.
  virtual void RightClickMapObject(TObject*) { NotBuilt("world", "map object right press"); }
  virtual void MapObjectDblClick(TObject*) { NotBuilt("world", "map object double click"); }
  // A house scene's controller sees a press at map point (X, Y) first; true when it
  // took it.
  virtual bool HouseTakesPress(TShiftState, int, int) { NotBuilt("features/houses", "house press"); return false; }
  // The own character goes to map point (X, Y).
  virtual void Walk(TUiWalk, int, int) { NotBuilt("world", "walk"); }

  // ---- Work, crafting and cursor actions ----
  // Ends the own figure's movement (unless it stands in state 1).
  virtual void StopOwnFigure() { NotBuilt("world", "own figure stopped"); }
  // A press ended the work of the map: the work stops and item-bar slot Slot is bound
  // again.
  virtual void StopWorkByPress(uint8_t) { NotBuilt("world", "work stopped by a press"); }
  virtual void SetGardenPracticeDone() { NotBuilt("features/martial", "garden practice done"); }
  // A press cancels the crafting of cursor kind Kind; false when the cursor's action
  // stays as it is.
  virtual bool CancelCrafting(int32_t) { NotBuilt("features/trade", "crafting cancelled by a press"); return false; }

  // ---- Keys ----
  // Esc in the game stage: the HUD's bars, logs and buttons.
  virtual void EscapeKey() { NotBuilt("hud", "Esc key"); }
  virtual void ResetWorldMapPage() { NotBuilt("hud", "world map page reset"); }
  virtual void ArmLeap() { NotBuilt("world", "leap armed"); }
  // Ctrl with PgUp, PgDn, Left, Right, Up or Down pages the item bar or the tags.
  virtual void PageBars(uint16_t) { NotBuilt("hud", "item bar paging"); }
  virtual void ClearChat() { NotBuilt("hud", "chat cleared"); }
  // The game master's replays that are more than one request.
  virtual void GMWatchFight(uint32_t) { NotBuilt("battle", "game-master fight replay"); }
  virtual void GMToggleGroundTransparency() { NotBuilt("scene", "game-master ground transparency"); }

  // ---- Screenshots and the talk window ----
  // The side file of a screenshot (mode 1 on the map, 2 in battle, taken at Time).
  virtual void WriteScreenshotSideFile(const std::string&, int, TDateTime) {
    NotBuilt("features/pets", "screenshot side file");
  }

  // ---- The cursor's actions: the scene, the own character's tools and work, the item
  // bar, the command panel and the feature windows they hand results to ----
  // The map view's origin: a screen point plus it is a map point.
  virtual TPoint ViewOrigin() const { NotBuilt("scene", "view origin"); return {}; }
  virtual void PopEffect() { NotBuilt("scene", "effect queue pop"); }
  // The rectangle of a sea map's safe zone from the ship-war data; false when there is
  // none.
  virtual bool SafeZoneOf(uint16_t, TRect&) const { NotBuilt("features/ships", "sea map safe zone"); return false; }
  // A resource object (placed world object) got the left press; false when it is none.
  virtual bool ClickResourceObject(TObject*) { NotBuilt("world", "resource object press"); return false; }
  // Uses the campfire under the mouse (it refuses what is not the own one).
  virtual void UseCampfire(TObject*) { NotBuilt("world", "campfire use"); }
  virtual void PutAwayTool() { NotBuilt("world", "tool put away"); }
  virtual void PutAwayGatherTool() { NotBuilt("world", "gather tool put away"); }
  virtual void RetakeCurrentTool() { NotBuilt("world", "current tool retaken"); }
  virtual void ClearPendingAction() { NotBuilt("world", "pending action cleared"); }
  virtual void ClearWorking() { NotBuilt("world", "work cleared"); }
  virtual void BuildSnowman() { NotBuilt("world", "snowman"); }
  virtual bool HasEnoughEnergy() const { NotBuilt("world", "energy check"); return false; }
  // Looks up the held tool's work values and keeps them for the work report; false
  // when the bag holds no such tool.
  virtual bool TakeToolWorkValues() { NotBuilt("items", "tool work values"); return false; }
  virtual void ReportSkillAction(uint8_t) { NotBuilt("features/martial", "skill action report"); }
  virtual void EndWork() { NotBuilt("world", "work ended"); }
  virtual void BindShortcutItem(uint8_t) { NotBuilt("hud", "short-cut item bound"); }
  virtual void RunTargetCommand(int16_t, int16_t, uint8_t) { NotBuilt("hud", "target command"); }
  // The command panel's pick callbacks of kinds 61 and 101.
  virtual std::function<void(TMouseButton, TShiftState)> CommandPick(int) {
    NotBuilt("hud", "command panel pick");
    return nullptr;
  }
  virtual bool OwnShip(TUiShip&) const { NotBuilt("features/ships", "own ship"); return false; }
  virtual void ClearBombardFlag() { NotBuilt("features/ships", "bombard flag cleared"); }
  virtual void EnsureAmmunition() { NotBuilt("features/ships", "ammunition"); }
  virtual void InviteCombinedPartner(bool, int32_t) { NotBuilt("battle", "combined attack invitation"); }
  // The own figure's map position; false without one.
  virtual bool OwnPosition(int32_t&, int32_t&) const { NotBuilt("world", "own position"); return false; }
  // The own figure's map number, -1 without a figure.
  virtual int32_t OwnMapNo() const { NotBuilt("world", "own map number"); return -1; }
};

// The installed side, or one that has nothing.
IGameInput& GameInput();
// Installs it (null: none); returns the previous one.
IGameInput* SetGameInput(IGameInput* game);
