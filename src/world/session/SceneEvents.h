#pragma once
// The named events the scene controller's frame raises for what the layers above it
// hold: the stage's values and requests, the hud's panels, the fight's frame and the
// feature families' windows (the houses, the ships, the boards). Included by
// GameEvents.h, which lists them in TGameEvents.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ISmallGame;
class TMapObject;
class TObject;

// An object of a feature family that lives exactly as long as the world: made with
// it, lent to its family's global while it lives, and freed in the world's order.
class TWorldPart {
 public:
  virtual ~TWorldPart() = default;
};

// The world is made: the land plots and houses object that lives with it (the answer).
struct THomeHandleAsked {
  std::unique_ptr<TWorldPart> Part;  // the answer
};

// ---- The stage ----

// A map entry the server did not confirm in time is confirmed locally.
struct TEntryConfirmAsked {};
// The stage's change to a map of another region.
struct TFarChangeAsked {
  int32_t X = 0, Y = 0, Dir = 0, Map = 0;
};
// The account the stage logged in with (the answer).
struct TAccountNameAsked {
  std::string Name;  // the answer
};
// The game ends (a map the own character may not be on, the panel's way out).
struct TGameExitAsked {};
// The practice durations' settings: the login result's first server mode picks the
// shorter ones; the settings' "Sp_Wugon_Open" and "Sp_Wugon_ProcessTime" (in ms).
struct TPracticeSettingsAsked {
  bool FirstServerMode = false;  // the answers
  bool WugonOpen = false;
  uint32_t WugonTime = 0;
};
// Whether the settings' effects option (option byte 91) is on: the siege effects and
// the announcements' animation show only then.
struct TSiegeEffectsAsked {
  bool On = false;  // the answer
};
// The character's accumulated online time as the server counts it (message 51), in
// units of 75 seconds: 48 make an hour, 1200 are 25 hours. Every online-time rule
// reads it through scene_links::OnlineUnits().
struct TOnlineUnitsAsked {
  uint32_t Units = 0;  // the answer
};
// The stage's element states of the village and town scenes (none: empty).
struct TSceneStatesAsked {
  std::vector<int32_t> States;  // the answer
};
// A walk request supersedes the stage's walk report still waiting.
struct TWalkReportCancelled {};

// ---- The hud ----

// The HUD strip and the important-messages window while a small game runs: hidden
// (the notice line in mode 1 and the chat editor focused) or queued to show again.
struct TSmallGameHudShown {
  bool Shown = false;
};
// The small game of number Game with its set-up value (the bird count, paper level or
// light level the scene worked out; 0 for other games): the family that has it makes
// it (the answer; none for a number the client has no game of).
struct TSmallGameAsked {
  uint32_t Game = 0;
  int32_t Setup = 0;
  std::unique_ptr<ISmallGame> Made;  // the answer
};
// Whether the chat bar's editor shows (the answer), and the focus given to it.
struct TChatBarAsked {
  bool Shown = false;  // the answer
};
struct TChatFocusAsked {};
// A game started by using an item or from the land-plot board: Taken once (the flag is
// cleared), and such a game ends without any result.
struct TItemGameFlagTaken {
  bool Taken = false;  // the answer
};
// The answers to the martial-art recording fee and to the divorce question, which the
// command panel sends.
struct TArtRecordingAnswered {
  bool Ok = false;
};
struct TDivorceAnswered {
  bool Ok = false;
};
// The command panel's camping item, pending at the inn's counter (NPC 58204), stops
// being pending.
struct TCampingItemSent {};
// The notice log's display mode (3 while a small game runs, 1 after it).
struct TNoticeModeSet {
  int32_t Mode = 0;
};
// The command panel's war flags: a headquarters war, and the sea war (the answers).
struct TWarFlagsAsked {
  bool War = false;
  bool SeaWar = false;
};
// The choice between making and strengthening a special weapon.
struct TForgeChoiceAsked {};

// ---- The fight ----

// Whether a battle state object exists (the answer).
struct TBattleExistsAsked {
  bool Exists = false;  // the answer
};
// The battle's frame and its drawing, once per frame of the battle scene kind.
struct TBattleFrameStep {};
struct TBattlePaintStep {};
// The battle scene ends its battle (the battle object is freed).
struct TBattleLeaveAsked {};
// The name of a martial art as the fighters' art list knows it.
struct TFighterArtNameAsked {
  int32_t Art = 0;
  std::string Name;  // the answer
};
// Event effect 47: the summit battle's NPC offers the trial fight.
struct TSummitFightOffered {
  int32_t Npc = 0;
};

// ---- The feature families ----

// The activity the cursor interrupted for a small game resumes by its resume mode.
struct TCursorActivityResumed {};
// A service that opens a list of the shared choice dialog: the confession board (208),
// the pills (215), the pill swap (216) and the token query (227).
struct TServiceChoiceAsked {
  int32_t Service = 0;
};
// Scene kind 5: the ship under construction's frame and its drawing.
struct TShipBuildingFrame {};
struct TShipBuildingPaint {};
// The paper pieces of the lucky-ball band over the map, after the map weather; nothing
// while the band has none.
struct TPieceWeatherPaint {};
// The shipyard menu of an event effect in its mode and entry set (63 the shipyard, 64
// the harbour, 69 the short harbour menu); nothing while one is open.
struct TShipyardMenuAsked {
  uint8_t Mode = 0;
  uint8_t Type = 0;
};
// The top-ten board chooser of family 1, 2 or 3 (services 14, 18, 19).
struct TBoardChooserAsked {
  int32_t Type = 0;
};
// The own character's appearance chooser in mode 0 (service 35), 1 (item 40759) or 3
// (the third character turn).
struct TAppearanceChooserAsked {
  int32_t Mode = 0;
};

// ---- The land plots and their houses ----

// The house kind and the grade of the land plot whose houses include a house map (the
// plot becomes the current house); both 0 when no plot has it.
struct THouseOfMapAsked {
  int32_t Map = 0;
  uint8_t Kind = 0;  // the answers
  uint8_t Grade = 0;
};
// Whether the house controller knows the map as a house map (the answer).
struct THouseMapAsked {
  int32_t Map = 0;
  bool House = false;  // the answer
};
// A map was entered (its scene kind chosen): the plot controller learns whether it
// stands on a plot map.
struct TPlotMapEntered {
  int32_t Map = 0;
};
// A frame of the scene begins: the door hover of the last frame ends.
struct TPlotFrameStarted {};
// Whether a door of a plot map that leads to map Target may be used (the answer):
// false for a house map no sold plot carries.
struct TPlotDoorUsableAsked {
  int32_t Target = 0;
  bool Usable = false;  // the answer
};
// The cursor is over a door of a plot map that leads to map Target (this frame).
struct TPlotDoorHovered {
  int32_t Target = 0;
};
// The plot labels, signboards and the hovered door's label, over the map view at
// origin (ViewX, ViewY).
struct TPlotLabelsDrawn {
  int32_t ViewX = 0, ViewY = 0;
};
// The way out of house map HouseMap: the plot map, the point and the facing; Known
// false when the controller knows none.
struct THouseExitAsked {
  int32_t HouseMap = 0;
  bool Known = false;  // the answers
  int32_t Map = 0, X = 0, Y = 0, Facing = 0;
};

// ---- The carts ----

// Whether the ships' compact menu of a ship-type ferry ride shows (the answer).
struct TRideShipMenuAsked {
  bool Open = false;  // the answer
};
// The ride's ship menu opens in place of the control panel (Shown), or closes and the
// panel shows again.
struct TRideShipMenuShown {
  bool Shown = false;
};

// ---- The ships of the sea maps ----
// The ship manager answers while it exists; without one there are no ships, and each
// of these does nothing or keeps its quiet answer.

// Once per frame, whatever the scene kind.
struct TShipsFrameStep {};
// A tile map has been entered (its view sized and centred): the own ship under way
// sails on from where the figure stands.
struct TShipsSceneEntered {};
// Whether the player stands in the own ship's cabin, whose interior the map view draws.
struct TShipCabinViewAsked {
  bool Cabin = false;  // the answer
};
// The ships near the view, or the characters aboard the own ship (Passengers), enter
// the map view's draw order.
struct TShipsDrawOrderAsked {
  bool Passengers = false;
  int32_t ViewX = 0, ViewY = 0;
};
// The riddle lanterns of the stay's set near the view enter the map view's draw order.
struct TRiddleLanternsDrawOrderAsked {
  int32_t ViewX = 0, ViewY = 0;
};
// A ship of the draw order draws itself.
struct TShipDrawAsked {
  TMapObject* Object = nullptr;
  int32_t ViewX = 0, ViewY = 0;
};
// The name of the ship under the mouse (Hover none of the ships: nothing).
struct TShipHoverNameDrawn {
  TObject* Hover = nullptr;
  int32_t ViewX = 0, ViewY = 0;
};
// The type 1 to 8 of the ship the player is aboard; 0 none.
struct TOwnShipTypeAsked {
  uint8_t Type = 0;  // the answer
};
// The sea's encounters aboard the own ship: Taken false while the distance sailed
// since the last one is below Need; else the distance starts again (a type-7 ship
// keeps it). Counted false when there are no ships to count it.
struct TSailedDistanceTaken {
  float Need = 0;
  bool Counted = false;  // the answers
  bool Taken = false;
};
// The sea's rain event: the rain starts around the own ship, unless one falls already
// or the own ship is the small raft (type 7). Started: whether it did.
struct TSeaRainAsked {
  bool Started = false;  // the answer
};
// After the map objects, the sea battle's bursts and the rain (Layer Sea); in the
// cabin view the burning deck's fires (Layer Deck); with the ship control window's
// drawing the shots in flight (Layer Shots, no view origin).
enum class TShipEffectsLayer : uint8_t { Sea, Deck, Shots };
struct TShipEffectsDrawn {
  TShipEffectsLayer Layer = TShipEffectsLayer::Sea;
  int32_t ViewX = 0, ViewY = 0;
};
