#pragma once
// What the window stack's input routers reach of the game: the state they decide on,
// the game's windows and HUD controls they test for or press, the objects on the map
// they hand presses to, the walk goal of a press on the bare map and the scene modes
// (small games, dice tables, editors, the battlefield) that take input of their own.
// It is the input part of the toolkit's one seam (IUiGame derives from it): every
// operation does nothing by default, and the game fills what exists of it.
#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "platform/Types.h"

class TObject;
class Twb_GrBasic;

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
  // The game-master window's selected target, 0 none.
  uint32_t GMWindowTarget = 0;
};

class IUiInput {
 public:
  virtual ~IUiInput() = default;

  virtual TUiInputState InputState() const { return {}; }
  virtual Twb_GrBasic* GamePart(TUiPart, int = 0) const { return nullptr; }
  // The function a short-cut button of the upper bar is bound to (1..8), 0 none.
  virtual int32_t UpperBarFunction(int) const { return 0; }

  // ---- The scene's own input ----
  // The scene mode's object (small game, dice table, ship building, the editors, the
  // demonstration, the light editor) takes the event; the game picks it by scene kind.
  virtual void SceneModeInput(const TUiInputEvent&) {}
  virtual void BattleInput(const TUiInputEvent&) {}
  // Alt (use) or Ctrl (choose only) with F1..F12 in battle.
  virtual void BattleSkillHotkey(uint16_t, bool) {}

  // ---- Objects on the map ----
  virtual TUiMapObject MapObjectKind(const TObject*) const { return TUiMapObject::None; }
  // A ground item or a body starts to follow the cursor.
  virtual void BeginCarry(TObject*) {}
  virtual void SelectNpc(TObject*) {}
  // The left press on a car, pet, horse, building module, cart, lantern, ship,
  // resource object or sea-zone equipment.
  virtual void ClickMapObject(TObject*) {}
  // The left press on a figure: the chat partner, or the own horse's command.
  virtual void PressFigure(TObject*) {}
  // The right press on a house module, a child figure or a horse.
  virtual void RightClickMapObject(TObject*) {}
  virtual void MapObjectDblClick(TObject*) {}
  // A house scene's controller sees a press at map point (X, Y) first; true when it
  // took it.
  virtual bool HouseTakesPress(TShiftState, int, int) { return false; }
  // The own character goes to map point (X, Y).
  virtual void Walk(TUiWalk, int, int) {}

  // ---- Work, crafting and cursor actions ----
  // Ends the own figure's movement (unless it stands in state 1).
  virtual void StopOwnFigure() {}
  // A press ended the work of the map: the work stops and item-bar slot Slot is bound
  // again.
  virtual void StopWorkByPress(uint8_t) {}
  virtual void SetGardenPracticeDone() {}
  // The recipe chooser's flag and the choice dialog's pending item are cleared.
  virtual void ClearRecipeChoice() {}
  // A press cancels the crafting of cursor kind Kind; false when the cursor's action
  // stays as it is.
  virtual bool CancelCrafting(int32_t) { return false; }
  // The pop-up is the ranking pop-up that any press hides.
  virtual bool IsRankingPopup(const Twb_GrBasic*) const { return false; }
  // The mouse rests on a button: the famous-fight window sets its mode buttons' cursors.
  virtual void HoverButton(const Twb_GrBasic*) {}

  // ---- Keys ----
  virtual bool AssistantTakesKey(uint16_t, TShiftState) { return false; }
  // Esc in the game stage: the HUD's bars, logs and buttons.
  virtual void EscapeKey() {}
  virtual void CycleScreenMessageMode() {}
  virtual void ResetWorldMapPage() {}
  virtual void ArmLeap() {}
  virtual void OpenGMWindow() {}
  virtual void ToggleGMMonitor() {}
  virtual void GotoMapPoint(bool, const std::string&) {}
  virtual void RunEventByNumber(bool, const std::string&) {}
  virtual void SetGMHeadquarters(bool, const std::string&) {}
  virtual void ReloadTuningSettings() {}
  virtual void ToggleAssistant() {}
  virtual void SetCtrlHeld(bool) {}
  // Ctrl with PgUp, PgDn, Left, Right, Up or Down pages the item bar or the tags.
  virtual void PageBars(uint16_t) {}
  // The map view's scroll direction: 0 none, 1 down, 2 right, 3 up, 4 left.
  virtual void SetMapScroll(int) {}
  virtual void ClearChat() {}
  // The game master's replays that are more than one request.
  virtual void GMWatchFight(uint32_t) {}
  virtual void GMToggleGroundTransparency() {}

  // ---- Screenshots and the talk window ----
  // The side file of a screenshot (mode 1 on the map, 2 in battle, taken at Time).
  virtual void WriteScreenshotSideFile(const std::string&, int, TDateTime) {}
  // The standing sprite of NPC look Look at (X, Y), clipped to Clip.
  virtual void DrawNpcSprite(int, int, uint16_t, const TRect&) {}
};
