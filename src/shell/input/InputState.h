#pragma once
// What the game's input rules (the hotkeys, the routing of presses to the scene modes,
// the map objects and the walk, and the cursor's actions) read of the game and hand to
// it: the state they decide on, the windows and HUD controls they test for or press,
// the kinds of map objects they tell apart, the ways of the walk and the events they
// pass on to a scene mode or the battlefield. The game's side that fills and takes
// them is shell/stage/GameInputSeams.h.
#include <cstdint>
#include <string>

#include "platform/Types.h"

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
