#pragma once
// The scene controller: the one object that runs the game world while the game stage
// is current. The stage controller creates it on entering the game stage and makes
// the world at once (CreateWorld); leaving the stage frees the world (FreeWorld) and
// then the controller. Every subsystem reads the record below through wb_SceneCtrl.
//
// Scene kinds (FSceneKind), on which every drawing and input route of the game stage
// switches: 0 tile map, 1 element scene, 2 battle, 3 small game, 4 dice table, 5 ship
// building, 6 organisation headquarters, 7 headquarters layout editing, 8 house,
// 9 house furnishing, 10 light-effect preview of a self-made art, 11 martial-art
// demonstration, 12 sea headquarters layout. Times are wb_NowTime values in ms.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "world/LinkedGlobal.h"
#include "world/PathFinders.h"
#include "world/SceneState.h"

class ISmallGame;
class TDirectDrawSurface;
class TObject;
class TFep_Effect;
class TFep_Work;
class TParticleSystem;
struct TWorldObjects;
class TLayoutGrid;
class Twb_FindPath;
class Twb_FindDiamondPath;

class Twb_SceneCtrl : public TSceneState {
 public:
  // Zero state, the dialogue lines, the work zones and the particle system.
  Twb_SceneCtrl();
  // Frees the particle system, the work zones and every queued effect; a world still
  // made is freed first.
  ~Twb_SceneCtrl() override;
  Twb_SceneCtrl(const Twb_SceneCtrl&) = delete;
  Twb_SceneCtrl& operator=(const Twb_SceneCtrl&) = delete;

  // Makes the world managers in their order and stores each in its global; the own
  // character (the id the login gave) stands in slot 0 of the character table and
  // owns the role record. Called once, right after the controller is made: the world
  // waits for the own character's id, which the login gives.
  void CreateWorld(uint32_t OwnId);
  // Frees every object CreateWorld made, each once, and the map effects that end with
  // the world (weather, gift scattering, items in the air); their globals are null
  // afterwards.
  void FreeWorld();

  // Once a frame in the game stage: the time-outs of pending map changes, entries and
  // fights, the clock and daylight, the overnight rest, the timed cursor action, the
  // next queued event effect, the conversation, then the step of the scene kind (on
  // maps: the world objects, the view after the own character, the map triggers and
  // the work cursors). While a map change or entry is pending nothing after the
  // time-outs runs.
  void Tick();
  // The own character's work of the map frame: while its work mode is 5 the work
  // controller's step with the held tool and the role's two work values, then on the
  // farm maps (map number / 100 = 95) the plots' growth and the tending of the own plot.
  static void StepOwnWork(uint16_t MapNo);
  // Fills the light picture with the scene's light and draws the scene into the
  // screen picture: on maps the map view's scene, its overlays and head marks.
  void Paint();
  // What lies over the lit scene, after the back buffer is unlocked: the hover text
  // of the map object under the mouse.
  void PaintOverlays();

  // Starts the head of the effect queue (one a frame, from the tick).
  void RunEffect();
  // One frame of gauge recovery during the timed rest action.
  void RecoverWhileResting(uint32_t Start, uint16_t Duration);
  // How long a timed cursor action of that kind lasts, in ms.
  struct TDurationInputs {
    bool FirstServerMode = false;
    bool WugonOpen = false;
    uint32_t WugonTime = 0;
    bool DialogWaiting = false;
    uint32_t CursorDuration = 0;  // the cursor's own (kind 53)
  };
  static uint32_t TimedActionDuration(int32_t CursorKind, const TDurationInputs& In);

  // The overnight rest (set and ended by the server's rest messages).
  static inline uint8_t RestActive = 0;
  static inline uint8_t RestFilling = 0;

  // ---- Scene hooks and map rules (SceneHooks.cpp) ----
  // Whether the current map forbids action 0..7 (see TSceneState).
  bool IsActionBlockedHere(int32_t Action) override;
  // The game time of day in whole minutes: 15 a quarter of the clock, and one more
  // every 5,000 ms since the clock was last set.
  int32_t GetDayMinute() const;
  // The clock's hooks: the period (FHour) changed; the step within it changed.
  void OnPeriodHook();
  void OnStepHook();
  void SetLightLevel(int32_t Value) { FLight = Value; }
  // Loads the element scene of map Map, moves the own character off a blocked cell,
  // sizes the map view to the scene and centres it on the character.
  void ReloadElementScene(int32_t Map);
  // A text rising in firework dots at the map point (X, Y), with a burst of rockets.
  void ShowTextFirework(int32_t X, int32_t Y, const std::string& Text) override;
  // The game master's answer to "总坛场景-秒数": "scene-seconds" into the window stack's
  // headquarters test values, unless a battle runs. An answer that is not two numbers
  // changes nothing.
  void OnHqTimerInput(bool Accepted, const std::string& Text);

  // ---- The game clock and daylight (SceneClock.cpp) ----
  // The server's game time in quarters: the clock shows it at once and keeps in step
  // with the server's four-quarter blocks.
  void SetGameTime(int32_t Time);
  // The calendar fields from the time since the server's last value (at most 3
  // quarters ahead of it), with the hour and quarter hooks on a change.
  void UpdateClock();
  // The light level and tint of the hour, blended across the hour borders.
  void UpdateDaylight();

  // ---- Map names (MapNames.cpp) ----
  // The name the player knows map Map by; empty for a number without a name.
  static std::string GetMapName(int32_t Map);
  // The region-name table's entry (empty past its end or where the client carries no
  // text).
  static std::string GetRegionName(int32_t Entry);
  // "1楼" for an odd house number, "2楼" for an even one.
  static std::string GetTownSuffix(int32_t N);

  // ---- Entering maps (SceneEnter.cpp) ----
  // The scene kind of map Map on entering it: 6 headquarters, 8 house, 0 tile map,
  // else 1 (element scene). Returning from a battle uses a slightly different list.
  static uint8_t SceneKindOfMap(int32_t Map, bool ReturningFromBattle = false);
  // Puts the scene onto map Map after the server has placed the own character there:
  // the kind, the renderer of that kind loaded, the view sized and centred on the own
  // character, and the wait for the server's placement begun.
  void EnterScene(uint16_t Map);

  // The battle view is left (the own character's map entry or jump after a battle):
  // no fight is pending any more, the battle scene ends the battle and the scene kind
  // is again that of the map the battle was fought from, until the entry that follows
  // sets the new map's. The own figure stands with its walk dropped and gets off a
  // ridden horse, the objects of a map-object fight's map are read again, and the wait
  // for a placement ends with its cursor.
  void ReturnFromBattle();
  // The own character left a battle and stays on as its watcher: the map's scene is
  // shown again (its kind by the map number), the view centred on the own character
  // and its horse beside it again.
  void RestoreMapScene();

  // ---- Forts, house objects and blocked points (SceneEnterRules.cpp) ----
  // The fort of a fort map: 9601..9605 and 9606..9610 are forts 1..5, 9611..9613 forts
  // 6..8, 9701..9705 forts 1..5 and 9711..9713 forts 6..8; 0 for any other map.
  static int32_t FortIndexOfMap(int32_t Map);
  // The fort rule of the frame: on a fort map, once the zone owners of this game have
  // arrived, the game ends when the fort has no holder or another organisation holds
  // it. Before the owners arrive every fort reads holder 0, which would end the game
  // of its rightful holder, so nothing is decided then. True when it ended the game.
  bool CheckFortMap();
  // The object set a house of kind Kind shows on house map Map (an odd map is the
  // first floor); 0 for kind 0 or above 20.
  static int32_t HouseObjectSet(int32_t Kind, int32_t Map);
  // Loads the scripted objects of a house's object set (FHouseObjectSet keeps it).
  void LoadHouseObjects(int32_t Set);
  // Moves the own character off a blocked point of a house or headquarters layout
  // onto the free cell the probe order finds, and tells the server where it stands
  // (scene event 3 and a walk). True when it moved.
  bool PlaceOwnOnFreeLayoutPoint(const TLayoutGrid& Layout);

  // ---- The record ----
  uint8_t FFightPending = 0;
  uint8_t FSceneWaiting = 0;
  uint32_t FFightRequestTime = 0;
  uint32_t FLightBlendTime = 0;
  uint32_t FClockBase = 0;
  uint32_t FSmallGame = 0;  // 1..64 while a small game runs
  // The character ids of a game-hall table's players, in seat order.
  std::vector<int32_t> FTablePlayers;
  uint8_t FAwaitingPlacement = 0;
  uint8_t FInviteBlock = 0;  // party invitations are refused while set
  int32_t FTalkTurn = 0;  // 0 none, 1 first speaker, 2 second speaker
  std::unique_ptr<TStringList> FTalkLines;
  TObject* FTalkSpeaker1 = nullptr;  // a Twb_Man or a Twb_NPC, not owned
  TObject* FTalkSpeaker2 = nullptr;
  uint16_t FPendingMap = 0;
  int16_t FPendingX = 0;
  uint16_t FPendingY = 0;
  uint8_t FPendingDir = 0;
  uint32_t FChangeRequestTime = 0;
  uint32_t FEnterTime = 0;
  uint32_t FSmallGameEndTime = 0;
  // 1 once the game master's headquarters request was sent.
  uint8_t FGMHeadquarters = 0;
  // The answer of the game master's prompt "scene-seconds": when confirmed, the window
  // stack keeps both numbers for the headquarters request (a part that is no number
  // counts 0).

  int32_t FDiceKind = 0;   // 0 single table, 1 party table
  int32_t FSeaOriginX = 0;
  int32_t FSeaOriginY = 0;
  std::vector<TObject*> FEffectSources;  // per queued effect, the object whose event queued it
  std::vector<std::unique_ptr<TFep_Effect>> FEffects;  // head first
  int32_t FEffectCount = 0;
  uint8_t FEffectRunning = 0;
  // Appends an empty effect caused by source and returns it for the caller to fill.
  TFep_Effect& PushEffect(TObject* source);
  // Drops the head effect (nothing with an empty queue) and clears the running flag.
  void PopEffect();
  // Frees every queued effect; nothing runs.
  void ClearEffects();
  // Ends all effect work at once before the own character changes place: the cursor
  // reset, the queue cleared, the window stack's hover, focus and modal state ended.
  void AbortEffects();
  // Plays the next non-empty dialogue line over the speaker of its turn; empty lines
  // swap the turn. With no line left the dialogue ends and its effect leaves the queue.
  void NextTalkLine();
  // Starts the event of choice Choice of the head effect for the head's source; under
  // a composite start (or with no head) the event of composite reply Choice.
  bool RunEffectChoice(uint32_t Choice);
  // The sect contest's NPC of the own sect, and its registration places, while
  // registration is closed.
  bool IsSectContestNpc(int32_t Target) const;
  static bool IsSectContestPlace(int32_t Sect, const std::string& Place);
  // The level of the first learned entry of art Art; -1 when not learned.
  static int32_t GetKnownArtLevel(int16_t Art);
  // Mode 1: every one of Items[0..High] is in the bag; mode 2: at least one; other
  // modes false. Has tells whether the bag holds an item (default: the own bag).
  using THasItem = bool (*)(int16_t Item);
  static bool CheckItemList(const std::vector<int16_t>& Items, int32_t High, uint8_t Mode,
                            THasItem Has = nullptr);
  static bool HasBagItem(int16_t Item);
  static bool BagHolds(uint16_t Item);
  // ---- Fight start (SceneFight.cpp) ----
  // Fills the battle scene's fight set-up for an attack on Target; target kind 0
  // names an NPC number, which the request carries as Target + 100,000,000.
  void PrepareFight(int32_t& Target, uint8_t Flag, uint8_t Flag2, uint8_t TargetKind, uint8_t Value,
                    uint8_t Mode) override;
  // The same for a fight against an event object: no target to change, and the sea
  // and arena grounds of maps 1801 and 9800..9899 (9851 and 9852 without a boat keep
  // the ground of the scene kind).
  void PrepareEventFight(uint8_t Flag, uint8_t Flag2, uint8_t TargetKind, uint8_t Value, uint8_t Mode);
  // An event effect's fight against map object ObjectIndex with the battle record of
  // effect EventIndex: the set-up (the event's battle map, its limits) and the attack
  // request. Indexes of 3,200 or more, or an effect the map does not have, send
  // nothing (a log line).
  void StartObjectFight(uint16_t EventIndex, uint16_t ObjectIndex);
  // A road encounter's fight: battle BattleNo of kind 3 with its limits from
  // "rol\Lim.mrg", the fight marked pending, and the attack request.
  void StartEncounterFight(int32_t BattleNo);
  // The two limit records of a battle map from the entry of "rol\Lim.mrg" named by
  // FileName's base name. False, the records as they were, when the entry is missing
  // or shorter than the two records.
  static bool LoadFightLimits(const std::string& FileName);
  // The battle set-up from the fight-start message when it names no event.
  void StartMessageFight(int32_t Opponent, uint8_t FirstFlag, uint8_t StartRule, uint8_t ListMode, uint8_t Kind,
                         uint8_t SideMode, uint8_t AnswerByte, int32_t Map, int32_t Closing, int16_t NameIndex);
  // The battle set-up from the fight-start message that names event (effect)
  // EventIndex, from its battle record; then the answer that lets the server go on.
  void StartEventFight(int32_t Opponent, uint16_t EventIndex, int32_t Closing, uint8_t StartRule,
                       uint8_t FirstFlagByte, int32_t Map, uint8_t Kind, uint8_t SideMode, uint8_t AnswerByte,
                       uint8_t ListMode);
  // The battle map of a fight-start message: the places 999901.. of kinds 11, 12, 13
  // and 15 become 9601..9605 and 13600 of kind 13 becomes 136; others stay.
  static int32_t MessageBattleMap(uint8_t Kind, int32_t Map);
  // The own figure is a merchant (figures 11..18 and 138..145).
  static bool OwnIsMerchant();
  // ---- Map change and teleport (SceneChangeMap.cpp) ----
  // The map change effect: refusals in their order, then the move on the own map or
  // the pending request for another one (one at a time).
  void RunChangeMap(const TFep_Effect& E);
  // The game master's "map-x-y" box: three numbers in pixels, else nothing.
  void OnTeleportInput(bool Accepted, const std::string& Text);
  // Maps whose cells are 48 pixels (the others have 20-pixel cells).
  static bool IsWideCellMap(int32_t Map);
  // The headquarters zone of a map: 0 for no headquarters map, -1 for a zone past 8.
  static int32_t HeadquartersZone(int32_t Map);
  // ---- NPC services (SceneServices.cpp) ----
  static constexpr int32_t kServiceCount = 237;
  // Who may use a service: restricted characters only a few, merchants not all.
  static bool ServiceAdmitted(int32_t Service, bool Restricted, bool Merchant);
  // The service's effect stays at the head until its window or answer ends it.
  static bool ServiceWaits(int32_t Service);
  // The fee of recording a martial art at a level value.
  static int32_t RecordArtFee(int32_t Level);
  // Runs the service of effect E; true when its effect waits at the head.
  bool RunService(const TFep_Effect& E, bool Restricted);
  // The code of the NPC whose event queued the head effect; 0 for none.
  int32_t HeadNpcCode() const;
  // The ship's name typed at the shipyard: sent as typed unless only blanks.
  void OnShipNameEntered(bool Accepted, const std::string& Text);
  // The click of the player-pick cursor: another character of the table under the
  // mouse is named to the server by its id.
  void OnPlayerPicked();
  // A campaign marker's cooldown: a set tag t shows the wait of t x 5 minutes; true
  // when it is set.
  static bool CampaignCooldown(uint16_t Marker);
  // A campaign's or duel's fight request: fight kind, fight number and a draw of the
  // global generator in 0..MaxDraw.
  static void SendCampaignFight(int32_t Fight, int Kind, int32_t MaxDraw);
  // The pet-keeper services (38/44 buy, 42 foster, 43 collect, 45 heal, 46 rest):
  // the notice that refuses one, null when it may go ahead; and the request of
  // fostering, collection, healing or rest.
  static const char* PetKeeperRefusal(int32_t Service);
  static void SendPetKeeperRequest(int32_t Service);
  // ---- Special services (SceneSpecialServices.cpp) ----
  static bool SpecialServiceAdmitted(int32_t P1, bool Restricted, bool Merchant);
  // Runs special service P1 of effect E; true when its effect waits (the timed action).
  bool RunSpecialService(const TFep_Effect& E, bool Restricted);
  // ---- Small-game launch (SceneSmallGameLaunch.cpp) ----
  // What the choice of a small game reads of the own character.
  struct TGameChoiceInputs {
    int32_t Sect = 0;
    std::function<int32_t(int32_t)> ArtLevel = [](int32_t) { return -1; };  // -1 not learned
    std::function<std::string(int32_t)> ArtName = [](int32_t) { return std::string(); };
    std::function<std::string(int32_t)> SectName = [](int32_t) { return std::string(); };
    std::function<int32_t(int32_t)> ItemCount = [](int32_t) { return 0; };
  };
  // The game number of selector Selector from an effect of kind Kind (18 or 26); 0
  // with the refusal's text (empty: refused silently).
  struct TGameChoice {
    int32_t Game = 0;
    std::string Refusal;
  };
  static TGameChoice ChooseSmallGame(uint8_t Kind, int32_t Selector, const TGameChoiceInputs& In);
  // Starts the game an effect of kind 18 or 26 selects; true when its effect waits.
  bool LaunchSmallGame(const TFep_Effect& E);
  // The pet-shark menu's train (57) and play (58): refused by the own shark's record
  // (a notice), else the request to the server and the game; true when it started.
  bool StartSharkGame(uint32_t Game);
  // The game is over: the scene kind and HUD back, the game freed, the end stamped and
  // the talk with its NPC closed unless it is to be kept.
  void FreeSmallGame();
  // ---- Small games (SceneSmallGame.cpp, SmallGameResults.cpp) ----
  // Starts game Game in place of the map (game 17 only asks the server for its
  // questions and keeps the scene kind).
  void StartSmallGame(uint32_t Game);
  // The game is over: the scene kind and HUD come back, its result is reported or its
  // event goes on, the end is told to the server and its effect leaves the queue.
  void EndSmallGame();
  // Ends the game without a report: a game from an item or from the house game table.
  void EndSmallGameQuietly();
  void TickSmallGame(int32_t MouseX, int32_t MouseY);
  void DrawSmallGame();
  // After the scene's picture is on the screen surface: the drawing of the games that
  // draw there (the jumping game, the jigsaws).
  void DrawSmallGameOnSurface(TDirectDrawSurface& Surface);
  // The games of the scene-game family (1-8, 14-16, 18, 24-26, 33-35, 46-52, 60,
  // 62-64): their right presses reach only games 4 and 16, their releases only the
  // left button's.
  static bool IsSceneGame(uint32_t Game);
  void SmallGameMouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y);
  void SmallGameMouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y);
  void SmallGameMouseMove(int32_t Shift, int32_t X, int32_t Y);
  // The window stack's keys while a small game runs: each keyboard game gets them by
  // its number; Backspace, Enter, Left and Right then go to a focused editor.
  void SmallGameKeyDown(uint16_t& Key, int32_t Shift);
  void SmallGameKeyUp(uint16_t Key, int32_t Shift);
  // The dice table (scene kind 4): the single table when FDiceKind is 0, the party
  // table when 1; any other kind does nothing.
  void DrawDice();
  void DiceMouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y);
  void DiceMouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y);
  void DiceMouseMove(int32_t Shift, int32_t X, int32_t Y);
  // Whether a game sends no message to the server at its start, at its end.
  static bool IsQuietAtStart(uint32_t Game);
  static bool IsQuietAtEnd(uint32_t Game);
  // The set-up value of a game: birds of game 5, paper level of game 6, light level
  // of game 18 (from the player's arts and bag); 0 for the others.
  static int32_t SmallGameSetup(uint32_t Game);
  // The game's own result step (Counted: the previous game ended 10,000 ms or more
  // ago; Practice: the head effect is a practice game).
  void SmallGameResultStep(uint32_t Game, int32_t R, bool Counted, bool Practice, int32_t Effect);
  ISmallGame* SmallGame() const { return FGame.get(); }
  // The server's answers to the running event. QueueServerEffects queues, for the
  // event's NPC, each effect of the event pack's pending list that the map has, with
  // Value as its answer value. ShowCompositeTalk shows the collected composite
  // replies as the NPC's talk, as a talk with replies shows its own; the box's answer
  // starts the reply's event and ends the composite start waiting at the head. AnswerQuestion starts the pending question's yes or no
  // event (without one it only ends the wait). OnRestFeeAnswer is the rest-fee box's
  // answer: OK asks to rest; either way the event's talk ends and the head effect goes.
  void QueueServerEffects(int32_t Value);
  void ShowCompositeTalk();
  void AnswerQuestion(bool Yes);
  void OnRestFeeAnswer(bool Accepted);
  // A full-screen flash; kind 78 is the lightning: the next painted frame is lit far
  // above daylight and washed with a pale tint.
  void ShowFlash(int32_t Kind);
  // The tint the present adds to the painted frame: the daylight's, or the flash's.
  uint32_t FrameTint() const { return FFlashShown ? kFlashTint : FLightTint; }
  static constexpr uint16_t kFlashLight = 192;
  static constexpr uint32_t kFlashTint = 10u << 11 | 20u << 5 | 12u;
  // Flash frames still to paint, and whether the frame being presented is one.
  uint8_t FFlashFrames = 0;
  uint8_t FFlashShown = 0;
  // The music kind 1..4 of the own character's map: 2 the towns' piece, 3 the sea's,
  // else 1 or 4 by the parity of the frame clock at the call.
  int32_t GetMusicKind() const;
  // Two maps lie in the same region when their region groups are equal.
  static int32_t GetRegionGroup(int32_t Map);
  static bool IsSameRegion(int32_t MapA, int32_t MapB) { return GetRegionGroup(MapA) == GetRegionGroup(MapB); }
  // Asks the server for the change to the pending map: the near change within the own
  // map's region, the far one through the stage otherwise.
  void RechangeScene();
  // Daylight falls on this map whatever its scene kind (the listed maps and the home
  // area 21000..22999).
  static bool IsLitMap(int32_t Map);
  // A world object being freed is no longer a speaker of the conversation nor the
  // source of a queued effect (its entries become none).
  void ForgetObject(const TObject* Object) override;
  // Light of the scene in 64ths (64 = full daylight); full until the daylight sets it.
  int32_t FLight = 64;
  uint8_t FLightning = 0;
  uint32_t FLightningTime = 0;
  int32_t FLightningCount = 0;
  uint32_t FLightTint = 0;  // RGB565 added to the map
  uint32_t FRestStart = 0;
  // The player finder's last result: when it came, the map and the point (-2000,
  // -2000 while the player is at sea).
  uint32_t FFinderTime = 0;
  int32_t FFinderMap = 0, FFinderX = 0, FFinderY = 0;
  uint32_t FTimedActionStart = 0;
  uint8_t FTimedAction = 0;
  std::string FLookupName;
  uint8_t FFortCheckOff = 0;
  uint8_t FForcedWeather = 0;  // 0, or 1 / 2: FWeatherOn set / clear before it
  uint8_t FInHomeArea = 0;
  uint32_t FFortMap = 0;
  uint8_t FInHouse = 0;
  int32_t FHouseObjectSet = -1;  // the object set a house loaded last; -1 none
  uint32_t FLastPlotValue = 0;
  uint32_t FPetTrainingTime = 0;
  int32_t FMarkX = 0, FMarkY = 0;
  uint16_t FMarkMap = 0;
  uint32_t FMarkTime = 0;
  uint8_t FSavedSceneKind = 0;
  // A pet's tracking result: the player found, on map FTrackMap at (FTrackX, FTrackY)
  // (-2000: not to be shown), and the time it came (0 once the world map's minute is over).
  uint16_t FTrackMap = 0;
  int32_t FTrackX = -2000, FTrackY = -2000;
  uint32_t FTrackTime = 0;
  std::vector<int32_t> FTableValues;  // character ids at the selected game-hall table
  uint8_t FTableNo = 0;
  uint8_t FTableMoveMinutes = 0;
  uint8_t FTableValue3 = 0;
  int32_t FTableValue4 = 0;
  // The stake of the shark race, set by its lobby: currency kind (0 none, 1 the game
  // currency, 2 amusement coins) and amount.
  uint8_t FRaceStakeKind = 0;
  int32_t FRaceStake = 0;
  uint8_t FWeatherOn = 0;
  uint8_t FObjectFight = 0;
  // The hero roles of the role battles: the team battle's ten (character id, role
  // number) pairs and the eminent duel's 80 entries (character id, role number, and
  // the tag byte at 9).
  struct TTeamRole {
    int32_t CharId = 0;
    int32_t Role = 0;
  };
  std::array<TTeamRole, 10> FTeamRoles{};
  struct TEminentRole {
    int32_t CharId = 0;
    int32_t Role = 0;
    uint8_t Spare = 0;
    uint8_t Tag = 0;
  };
  std::array<TEminentRole, 80> FEminentRoles{};

 private:
  // The step of the map scene kinds.
  void StepMap();
  // Opens the dialogue box with the question and replies of talk effect E for its
  // source; a chosen reply starts its event. False when there is no box.
  bool AskReplies(const TFep_Effect& E, TObject* Source);
  // Under a composite start at the head, moves the composite replies (kind 34) queued
  // behind it into the composite effect: waiting behind the start they would never run.
  void CollectCompositeReplies();
  // Plays effect E's text lines as the scripted dialogue between Source and the own
  // character; the effect stays at the head until the last line is said.
  void StartTalk(const TFep_Effect& E, TObject* Source);
  // The ground of a fight by the scene kind (tile map, element scene, headquarters).
  void SetFightGround();
  // Held here and lent to their globals while this controller lives.
  std::unique_ptr<TFep_Work> FWork;
  std::unique_ptr<TParticleSystem> FParticleSystem;
  std::unique_ptr<ISmallGame> FGame;
  // A game that ends itself from one of its own calls lives until that call returns.
  int32_t FGameCallDepth = 0;
  std::unique_ptr<ISmallGame> FEndedGame;
  // Frees the running game now, or once the game's own call in progress returns.
  void DropSmallGame();
  // What every end lets go with the game: the cursor of the bird and poison games,
  // the weather of the catch games.
  void ReleaseSmallGame(uint32_t Game);
  // Runs one call into the running game (none: nothing), freeing it afterwards if it
  // ended itself.
  void CallSmallGame(const std::function<void(ISmallGame&)>& Call);
  // The world's objects (WorldObjects.h), from CreateWorld to FreeWorld.
  std::unique_ptr<TWorldObjects> FWorld;
};

// Created on entering the game stage and freed on leaving it. The world sees the same
// controller through wb_SceneState (world/SceneState.h).
inline TLinkedGlobal<Twb_SceneCtrl, TSceneState, &wb_SceneState> wb_SceneCtrl;
// The map number of the scene controller, 0 while there is none.
inline uint16_t SceneCtrlMapNo() { return wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0; }

// Kept beside the controller: the result of the small game in progress (the role's
// game-master flag: wb_GMFlag).
inline int32_t wb_SmallGameResult = 0;
