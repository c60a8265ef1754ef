#pragma once
// The whole local model of one tactical battle: the player and non-player units, the
// battle grid with its per-cell records, the command table and selection state, the
// battle kind and map that select the rules, and the battle's timers. One object a
// battle, one heap block (the grids live inside it); the battle scene makes it at the
// battle's entry (TDZ::EnterBattle) and frees it at its end, and the global below is
// null in between. Other subsystems ask whether it exists and read its kind and map
// through the world's TFightState.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTimers.h"
#include "battle/DrawList.h"
#include "battle/GridItems.h"
#include "battle/ShortText.h"
#include "engine/util/StopWatch.h"
#include "world/FightState.h"
#include "world/KTime.h"
#include "world/LinkedGlobal.h"

class TKImage;

// Marks the player slot whose record holds Field as holding something the battle
// object frees at its end; nothing for a field outside the player records of a live
// battle object.
void NoteUnitOwned(const void* Field);

// A unit's timer or picture that the battle object frees with the unit's player slot.
// A plain pointer to read and copy; setting one marks the slot (NoteUnitOwned), so that
// the end of a battle frees what the marked slots hold without reading the 250 records
// (78 pages that a short battle never wrote).
template <class T>
struct TUnitOwned {
  T* Ptr;
  TUnitOwned& operator=(T* P) {
    Ptr = P;
    if (P) NoteUnitOwned(this);
    return *this;
  }
  operator T*() const { return Ptr; }
  T* operator->() const { return Ptr; }
  T& operator*() const { return *Ptr; }
};

// One battle unit, player or non-player. A plain record: all zero is an empty slot;
// the timers and the picture it owns are the battle object's to free.
struct Human {
  uint8_t Released;  // the own unit may send one gated command (message 198)
  uint8_t Used;
  int32_t CharId;  // character number, or the NPC number of a non-player unit
  int32_t Id;
  int32_t Life;
  int32_t LifeMax;
  int32_t OwnerId;
  int32_t OwnerSlot;
  TShortText<20> Name;
  uint8_t Side;
  uint8_t SavedSide;
  int16_t TeamId;
  int32_t GuardSlot;
  int32_t CartSlot;
  TShortText<32> MissText;
  int32_t MissX, MissY;
  uint8_t DeltaTicks;
  uint8_t HurtTicks;
  uint8_t HealTicks;
  uint8_t TalkFrame;
  uint8_t MissOn;
  TShortText<30> ArtText;
  int32_t ArtX, ArtY;
  uint8_t ArtOn;
  TShortText<32> TwinText;
  int32_t TwinX, TwinY;
  TShortText<30> StrikeText;
  int32_t StrikeX, StrikeY;
  uint8_t TwinOn;
  uint8_t StrikeOn;
  TShortText<30> BoostText;
  int32_t BoostX, BoostY;
  uint8_t BoostOn;
  uint8_t Down;
  // Beside Down, in the record's line that every target scan loads for it.
  uint8_t Watching;
  int32_t LifeDelta;
  int32_t Trail[31];
  TShortText<30> TalkText;
  int32_t TalkArt;
  int32_t TalkX, TalkY;
  uint8_t EffectA, EffectB, EffectC, EffectD, EffectF, EffectG, EffectE, EffectH;
  int32_t WardOn[4];
  int32_t WardAbsorbed[4];
  int32_t SavedSpeed;
  uint8_t Action;
  uint8_t QueuedCommand;
  int32_t FormationArt;
  int32_t FormationSkill;
  uint8_t InFormation;
  uint8_t FormationMembers;
  int16_t FormationValues[12];
  int16_t ObjectIndex;
  uint8_t ListSlot, ListTag;
  int32_t PixelX, PixelY;
  uint8_t AnimFrame;
  uint8_t Facing;
  uint8_t TargetX, TargetY, TargetExtra;
  uint8_t AimX, AimY;
  uint8_t OriginX, OriginY;
  int32_t CharIndex;
  uint8_t ListIndex;
  uint8_t Placed;
  uint8_t X;  // grid column
  uint8_t Y;  // grid row
  int32_t DrawX, DrawY;
  uint8_t TargetXKeyed, TargetYKeyed;
  uint8_t XKeyed, YKeyed;
  int32_t PrevDrawX, PrevDrawY;
  uint8_t PrevY, PrevX;
  uint8_t LeapMode;
  int32_t LeapHeight;
  int32_t LeapLength;
  int32_t LeapLeft;
  uint8_t ActFlag;
  uint8_t Gauge;
  uint8_t OnCursor;
  uint8_t InArea;
  int32_t AnimTicks;
  int32_t TargetUnit;
  uint8_t TargetMode;
  uint8_t MoveRadius;
  uint8_t LeapRange;
  uint8_t AttackMode;
  int32_t EffectId;
  uint16_t ActionLevel;
  uint16_t Level;
  uint8_t AiArtSlot;
  uint8_t FollowMode;
  uint8_t AiParams[32];
  TUnitOwned<KTime> GunTimer;
  uint8_t GunReady;
  uint8_t Hidden;
  uint8_t ActedHidden;
  uint8_t NextFacing;
  uint16_t WeaponId;
  int32_t JointArt;
  TShortText<40> JointArtName;
  uint8_t JointA, JointB;
  uint8_t SectPoints;
  TUnitOwned<KTime> PlayerObject;
  uint8_t SectCharging;
  TUnitOwned<TKImage> PictureObj;
  TGTime* Timer;
  uint8_t ArtKind;
  uint8_t ArtGrade;
  int32_t RangeShape;
  uint8_t AttackRange;
  uint8_t AreaRange;
  int32_t InnerPower;
  int32_t RaceSlow;
  int16_t Status[28];
  uint8_t WarHold1, WarSpare1, WarHold3, WarSpare2, WarHold2;
  int32_t SpeedStart;
  int32_t Speed;
  int32_t GaugeCarry;
  uint16_t EminentTag;
  int32_t AttackCount;
  uint8_t EffectFlag;
  uint8_t ArrivedFree;
  uint16_t RepeatKind;
  int32_t RepeatValue;
  uint8_t RepeatFrame;
  int32_t RepeatNumber;
  uint8_t ExtraFrame;
  int32_t ExtraNumber;
  uint8_t KindRole;
  int32_t FormationState;
  uint8_t FormationB1, FormationB2;
  uint8_t FormationMade;
  uint8_t FormationCells[5][6];
  uint8_t LastFormationKind;
  uint8_t LoopMode;
  int32_t LoopFrame;
  uint32_t MoneySeen;
  uint8_t Footprint;
  uint8_t Body, BodyUnit;
  uint8_t FootprintA, FootprintB;
  uint8_t Escaping, Escaped;
  int32_t ExitY, ExitX;
  int16_t Figure, BaseFigure;
  uint16_t ActionItemId;
  uint16_t ItemId;
  uint8_t ItemKind;
  uint16_t ItemIndex;
  uint16_t ItemValue;
  uint8_t ItemTag;
  uint8_t ItemCount;
  struct TWaypoint {
    uint8_t Y, X, Spare;
  };
  TWaypoint Path[8];
  uint8_t PathCount;
  uint8_t PathCursor;
  int32_t WalkTargetX, WalkTargetY;
  uint8_t HoldsTally;
  uint8_t LeaveFlag;
  int32_t MessageValue;
  uint8_t Pose;
  uint8_t Controlled;
  uint8_t Class;

  // What the item messages mark on a unit: its item mark (0 none, 1 set, 2 aged), the
  // effect numbers shown over it, one entry per effect kind (the display counter, 1
  // starting the display, the kind, its picture code, the value shown and the value
  // it started from), and whether it stepped on a poison landmine.
  uint8_t FItemMark;
  struct TEffectNumber {
    uint8_t Counter;
    uint8_t Kind;
    uint8_t Picture;
    int32_t Value;
    int32_t StartValue;
  };
  std::array<TEffectNumber, 4> FEffectNumbers;
  uint8_t FPoisoned;

  // What the battle view draws of a unit beyond the fields above: the two status
  // pictures (0 none), the condition (7 and 8 change the status pictures; 8 = fallen),
  // the fade level and last piece frame of a giant monster, the two tint flags (either
  // gives colour effect 8), the contest's stealth, slot and six colour flags (battle
  // kind 19), the charge mark, the transformation of battle kind 5, the glow and the
  // colour set of the figure. A player-list entry also keeps its effect timers (the
  // last step's time in ms, the frames of effects A, B and C, whether A and whether B
  // and C run) and its stored role value.
  uint8_t StatusPicA, StatusPicB;
  uint8_t Condition;
  uint8_t FadeLevel, PieceFrame;
  uint8_t TintFlag1, TintFlag2;
  uint8_t ContestStealth, ContestSlot;
  uint8_t ContestFlags[6];
  uint8_t ChargeMark, ChargePending, ChargeFlag;
  uint8_t Transformation;
  uint8_t Glow;
  int16_t ColourSet;
  uint32_t EffectTickMs;
  int16_t EffectFrameA, EffectFrameB, EffectFrameC;
  uint8_t EffectAOn, EffectBCOn;
  int32_t StoredRoleValue;
  // What the move-effect playback reads and writes beside the fields above (the art
  // of the action is EffectId, its cell TargetX/TargetY, its timer AnimTicks, a
  // guard's owner OwnerId): the action's stage (2 while its move effect plays, the
  // playback moves it on to 3), the weapon kind of the action (171..173 and 4 show
  // the common effects), and a caption effect queued on the unit with its text.
  uint8_t ActionStage;
  uint8_t WeaponKind;
  int32_t CaptionEffect;  // 0: none
  TShortText<30> CaptionText;
  uint8_t CaptionFlagA, CaptionFlagB;
  // What the overlays read beyond the fields above: the hidden flag (a unit taken off
  // the field but kept in the list), the concealed flag of an NPC, the extra counter of
  // the mercenaries 60236/60237, the contest's 74 effect flags (1..74), the kills still
  // to make (the companion is CompanionNo and CompanionLife below), the banner of
  // battle kind 28, the duel score and the rising marker picture (index 1..7 and its
  // rise).
  uint8_t Removed;
  uint8_t Concealed;
  int32_t NpcExtra;
  uint8_t WarEffects[75];
  uint16_t KillsLeft;
  uint8_t Banner;
  int32_t DuelScore;
  uint8_t MarkerIndex;
  int32_t MarkerRise;
  // What the player figures read beside the fields above (the visibility state is
  // Hidden, the visibility flag 2 ActedHidden, the team costume Class): the blink
  // counter of a hidden player appearing (0 idle, 1..4), and the companion drawn
  // beside the unit (an NPC number, or 65535 for a copy of the unit's own figure) and
  // its life.
  uint8_t Blink;
  uint16_t CompanionNo;
  uint8_t CompanionShown, FigureCompanionShown;
  int32_t CompanionLife;
  // What the event battles' contest messages set on a unit: the poison's strength and
  // duration, and the head title (shown, its text and its screen position).
  uint16_t PoisonStrength;
  uint32_t PoisonDuration;
  uint8_t TitleShown;
  TShortText<30> TitleText;
  int32_t TitleX, TitleY;
  // The look value an eminent duel (battle kind 13) gives a player unit: the own
  // record's first event value when the looks message names the unit.
  uint16_t LookValue;
};

// One entry of a command's list: a martial art or item and its level.
struct WugonRd {
  TShortText<40> Name;
  int32_t ArtId;
  uint16_t Level;
};

// One battle command (the table entries) and the command-selection state.
struct TableStructure {
  uint8_t Enabled;
  uint8_t Level;
  int32_t ButtonX, ButtonY;
  TShortText<20> Name;
  TGTime* Timer;
  int32_t ListX, ListY;
  uint8_t HoverCommand;
  uint8_t HoverEntry;
  uint8_t Selection[5];  // [0] the command, [1] the entry, then deeper picks
  uint8_t ButtonAnimated;
  uint8_t SavedLevel, SavedCommand, SavedEntry;
  uint8_t ReselectLast;
  uint8_t ItemPanel;
  uint8_t EntryCount;
  WugonRd Entries[17];
};

// The last foe non-player unit that went down.
struct AddNpcRd {
  uint16_t NpcNumber;
  uint8_t Bytes[6];
  TShortText<20> Name;
};

// Sides are 0..254: a cell keeps a presence count for each, and the grid's sums run
// from side 0 to the highest side seen. Every side a unit takes is checked against it
// where it enters.
constexpr uint8_t kLastSide = 254;

// A side past the last one reached a cell's presence counts: told once a battle in
// the error log.
void TellSidePastTheLast(int32_t Side);
// A new battle tells again.
void ForgetSidePastTheLastTold();

// The presence counts of one cell, one for each side 0..kLastSide. Every read and
// write goes through the guard here: a side past the last has no count (it reads 0,
// and what is written to it is lost), so that no caller, however it came by the
// side, reaches past the table.
struct TSidePresence {
  uint16_t Counts[kLastSide + 1];
  uint16_t Spill;  // where a side past the last reads and writes, cleared each time

  uint16_t operator[](int32_t Side) const {
    if (static_cast<uint32_t>(Side) <= kLastSide) [[likely]]
      return Counts[Side];
    TellSidePastTheLast(Side);
    return 0;
  }
  uint16_t& operator[](int32_t Side) {
    if (static_cast<uint32_t>(Side) <= kLastSide) [[likely]]
      return Counts[Side];
    TellSidePastTheLast(Side);
    Spill = 0;
    return Spill;
  }
};

struct TerrainRd {
  uint8_t Open;
  uint8_t DeploySide;
  uint8_t EscapeCell;
  uint8_t StepCost;  // 99: impassable
};

struct CellRd {
  uint8_t RangeMark;
  uint8_t AttackMark;
  uint8_t AreaMark;
  uint8_t FormationMark;
  int32_t FormationArt;
  uint8_t FormationSide;
  uint8_t FormationNeed;
  uint16_t FormationSchool;
  uint8_t FormationTypeA, FormationTypeB;
  TSidePresence SidePresence;
  uint16_t PresenceTotal;
  uint16_t PresenceOthers;
  uint16_t MoveDist;
  uint16_t ReachDist;
  int32_t PixelX, PixelY;
  uint8_t OnScreen;
  int32_t LayoutX, LayoutY;
  uint8_t Spare1[3];
  uint8_t ObjectParam, ObjectType;
  uint8_t Spare2;
  uint16_t NpcNumber;  // non-player unit the battle map places here (kind 3), 0 none
  uint8_t NpcSide;
  uint16_t GroundItem, GroundItem2;
  uint8_t Spare3[2];
  uint8_t GroundPic;
  uint8_t GroundCount;  // the pieces of GroundItem (battle kind 19)
  int32_t StanceCount[4];
};

// A poison landmine on a cell of the battle grid: its item number and the side that
// laid it (0 each: no mine).
struct TDZ_Mine {
  uint16_t Item = 0;
  uint16_t Owner = 0;
};

// One siege module on the battle grid (a gate, wall, tower, flag or decoration): it
// covers rows AnchorY - Width + 1 .. AnchorY and columns AnchorX - Height + 1 ..
// AnchorX.
struct ModuleRd {
  uint8_t Present;
  uint16_t Model;
  int32_t DefIndex;
  int32_t UnitId;
  uint16_t Serial;  // 0: an empty entry
  uint16_t AnchorY, AnchorX;
  uint8_t ZoneKind;
  uint8_t Variant;
  uint8_t State;  // 2: destroyed
  int32_t Hits;
  int32_t Width, Height;
  uint8_t UnderCursor, Visible, NearFocus, Hovered, AreaHit;
  uint8_t Side;
  uint8_t ShotState, TargetY, TargetX, FlagMark;
};

// A multi-cell object of battle kind 8: its footprint is rows CornerY - ExtentY + 1 ..
// CornerY and columns CornerX - ExtentX + 1 .. CornerX.
struct ObjectRd {
  uint8_t Present;
  int32_t Id;
  uint16_t Code;
  int32_t DefIndex;
  int32_t Kind;
  int32_t PixelX, PixelY;
  int32_t CornerY, CornerX;
  int32_t ExtentX, ExtentY;
  uint8_t State;  // 0 intact, 1 damaged, 2 destroyed
  int32_t Hits;
  uint8_t Hovered, AttackHover, AreaHover;
  uint8_t Side;
};

class TDZ_Fight : public TFightState {
 public:
  static constexpr int32_t kUnits = 250;
  // The grid's columns and rows run 0..kGridMax.
  static constexpr int32_t kGridMax = 250;
  static constexpr int32_t kCommands = 35;

  // The battle's block: allocated zeroed, so that the grids cost nothing until used.
  static void* operator new(size_t size);
  static void operator delete(void* block) noexcept;

  // Makes the object's timers; the battle's start (music, reset) is Create's.
  TDZ_Fight();
  // Frees the timers and the units' timers and pictures.
  ~TDZ_Fight() override;
  TDZ_Fight(const TDZ_Fight&) = delete;
  TDZ_Fight& operator=(const TDZ_Fight&) = delete;

  // A battle of Kind begins: the object with its timers, the battle music (unless
  // NoMusic), then Reset. Null when the block cannot be had.
  static std::unique_ptr<TDZ_Fight> Create(uint8_t Kind, bool NoMusic);
  // A battle ends: the role's exit message, the weather, the panel's caption and the
  // map's music (unless NoMusic); then the object is freed.
  static void Destroy(std::unique_ptr<TDZ_Fight> Fight, bool NoMusic);
  // Clears the per-battle state.
  void Reset();
  // Mode 2 starts the battle music (remembering what played), mode 1 restores it.
  void PlayBattleMusic(uint8_t Mode);
  // Byte (n + FRandIndex) mod 256 of the battle scene's shared random table, mod m
  // (m 0 gives 0).
  uint8_t RandomFromTable(uint8_t n, uint8_t m) const;
  // The timer of the own unit (FPlayers[0]), of an NPC slot or of a command of
  // FCommands, started with the battle; null for any other record. The record's Timer
  // points at it from its first use on.
  TGTime* UnitTimer(Human& U);
  TGTime* CommandTimer(TableStructure& C);
  void TrackMaxSide(uint8_t Side) {
    if (FMaxSide < Side) FMaxSide = Side;
  }

  int32_t FViewX = 0, FViewY = 0;
  int32_t FGridOriginX = 0, FGridOriginY = 0;
  int32_t FMapWidth = 0, FMapHeight = 0;
  TGTime FEndTimer;
  TGTime FTimer2;
  int32_t FMouseX = 0, FMouseY = 0;
  // Slots 0..3 live with the object; 4..7 are made on demand by the contests.
  std::array<std::unique_ptr<TGTime>, 8> FTimers;
  TJumpTimeText FJumpText;
  std::string FSavedCaption;
  KTime FKTime;
  uint8_t FOwnGone = 0;
  uint16_t FEndCodeKeyed = 0;
  uint8_t FEndNow = 0;
  uint16_t FEndCode = 0;
  uint8_t FEndSent = 0;
  uint8_t FCheckEnd = 0;
  struct TGroundCell {
    uint8_t Bytes[6];
  };
  std::vector<TGroundCell> FGroundCells;
  int32_t FPendingItemId = 0;
  int32_t FGroundCellCount = 0;
  uint8_t FItemTextSent = 0;
  uint8_t FKind107Lost = 0, FSiegeHit = 0;
  uint8_t FHitSent = 0;
  uint8_t FClickKind = 0;
  uint8_t FEndClicked = 0;
  uint8_t FScrollKeys[4] = {};
  uint8_t FCursorX = 0, FCursorY = 0;
  uint8_t FMoveSent = 0;
  uint8_t FGridLast = 0;
  uint8_t FPanelDirty = 0;
  uint8_t FMouseHeld = 0;
  uint8_t FItemAiming = 0;
  uint8_t FDragging = 0, FDragCommand = 0;
  int32_t FModuleCount = 0, FObjectCount = 0;
  AddNpcRd FAddNpc;
  // Counted in 16 bits: a siege holds more than 255 units.
  uint16_t FSide1Count = 0, FSide2Count = 0, FOtherSideCount = 0;
  uint8_t FRosterChanged = 0;
  uint8_t FCommandsRebuilt = 0;
  uint8_t FNpcsMoved = 0;
  uint8_t FFollowState = 0, FFollowDone = 0;
  uint16_t FUnitCount = 0;
  uint16_t FPlayerCount = 0;
  uint16_t FNpcCount = 0;
  uint8_t FNpcHost = 0;
  uint8_t FHintShown = 0;
  // Two bytes of the first end rule: the end rule set (0 or 1, the start message's
  // start-rule byte) and the all-gone rule (a prepared map's limits).
  uint8_t FDecided = 0, FAllGoneRule = 0;
  int32_t FTickTotal = 0;
  struct TContestMark {
    uint8_t A, B;
    uint16_t Code;
  };
  TContestMark FContestMarks[10];
  int32_t FMarkCounts[3] = {};
  uint8_t FEffectBusy[4] = {};  // commands 30..33
  uint8_t FContestFlags[4] = {};
  uint8_t FContestTargets[4][84];
  uint8_t FContestCellsA[8][6], FContestCellsB[8][6];
  int32_t FStance = 0;
  int32_t FStanceSave[3] = {};
  int32_t FFollow[2] = {}, FCentre[2] = {};
  uint8_t FRepeatArmed = 0;
  uint8_t FRepeatDepth = 0;
  uint8_t FRepeatOn = 0;
  uint8_t FRepeatY = 0, FRepeatX = 0;
  uint8_t FRepeatPath[5] = {};
  uint8_t FHintBase = 0;
  uint8_t FAutoOn = 0;
  uint8_t FMergeNeeded = 0;
  uint8_t FTerrainChanged = 0;
  int32_t FWatchedId = 0;
  // The battle kind (FBattleKind) and map (FMapId): see TFightState.
  uint8_t FFrontAxis = 0;
  int32_t FSubMode = 0;
  uint8_t FStartMode = 0;
  uint8_t FStage = 0;  // 6: watching
  uint8_t FNpcGroupCount = 0, FNpcTotal = 0;
  uint8_t FFightObjectByte = 0;
  int32_t FRandIndex = 0;
  uint8_t FHintIndex = 0;
  int32_t FLastActionMs = 0;
  uint8_t FIdViewer = 0;
  uint8_t FToggle28 = 0;
  uint8_t FPlaceFailed = 0, FFormationLock = 0;
  int32_t FHoverLast[2] = {};
  int32_t FHoverMark[2] = {};
  uint8_t FMaxLagTicks = 0;
  int32_t FHintTime = 0;
  uint8_t FZoneAttackNote = 0, FZoneMoveNote = 0;
  uint8_t FZoneHit = 0;
  uint8_t FPhaseStarted = 0;
  uint8_t FHqFinished = 0;
  int32_t FKeyModule = 0;
  uint16_t FKeyModuleNpc = 0;
  int32_t FTowerTarget = 0, FKeyModulesLeft = 0;
  uint8_t FKeyCellX = 0, FKeyCellY = 0;
  uint8_t FItemCellA[2] = {};
  int32_t FItemUnitA = 0;
  uint8_t FItemCellB[2] = {};
  int32_t FItemUnitB = 0;
  uint8_t FPhaseByte = 0;
  uint8_t FDownMarks[31][4] = {};
  uint8_t FDownMarkNext = 0;
  uint8_t FBodyguardCheck = 0;
  uint8_t FItem48007 = 0;
  uint8_t FGuardSummoned = 0;
  uint8_t FEscaping = 0, FStatusChanged = 0, FGroundChanged = 0;
  uint8_t FMaxSide = 0;
  uint8_t FShake = 0;
  TNpcCtrl FNpcCtrl;
  uint8_t FMarkA[3] = {}, FMarkB[3] = {}, FMarkC[3] = {};
  uint8_t FPixelRefresh = 0;
  double FActionTime = 0;
  int32_t FArmedEffect = 0;
  int32_t FActionWait = 0;
  uint8_t FReselectAttack = 0, FReselectUnique = 0;
  static constexpr int32_t kModules = 1501;

  // ---- Presence counters, hover tests and area marks (FightPresence.cpp) ----
  // One counter of one cell (Row, Column >= 0): mode 1 always, mode 0 only off
  // deployment cells, other modes never. Raising saturates at 65,535; lowering acts on
  // open cells only and stops at 0.
  void RaisePresence(uint8_t Mode, uint8_t Counter, int32_t Weight, int32_t Column, int32_t Row);
  void LowerPresence(uint8_t Mode, uint8_t Counter, int32_t Weight, int32_t Column, int32_t Row);
  // A unit of Side on (Row, Column) with footprint Shape: its cell by 99, the block
  // of shapes 3, 4 and 5 by 99 (shape 5 only in the zone battles), any other shape
  // its four neighbours by 1. Nothing for a unit on row or column -1.
  void AddUnitPresence(uint8_t Mode, int32_t Row, int32_t Column, uint8_t Side, uint8_t Shape);
  void RemoveUnitPresence(uint8_t Mode, int32_t Row, int32_t Column, uint8_t Side, uint8_t Shape);
  // 0, or the first enabled command 1..34 whose button holds the mouse.
  int32_t CommandUnderMouse() const;
  // 0, or the last row 1..16 of the selected command's entry list under the mouse.
  int32_t EntryUnderMouse() const;
  static int32_t GridDistance(int32_t Row1, int32_t Column1, int32_t Row2, int32_t Column2) {
    return std::abs(Column1 - Column2) + std::abs(Row1 - Row2);
  }
  // Whether the cell's screen position lies in -96..899 x -32..699; kept in its
  // OnScreen flag. False outside the grid.
  bool CellOnScreen(int32_t Row, int32_t Column);
  static bool PointOnScreen(int32_t X, int32_t Y);
  // The selected command acts on the own side (healing; inner power entries 1..3).
  bool IsFriendlyCommand() const;
  // Whether NPC slot Slot has a cell of its footprint in the current hit area.
  bool UnitInArea(int32_t Slot) const;
  // The units' OnCursor and InArea marks and FZoneHit.
  void UpdateVisibility();

  // ---- Counts, directions and look-ups (FightLookups.cpp) ----
  // The eight-way direction code 0..7 from (X1, Y1) to (X2, Y2); Default when equal.
  static int32_t DirectionTo(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Default);
  // Live units of side 1, side 2, other sides, and sides above 2 equal to the own
  // unit's; not written in battle kinds 5, 7, 11, 13 and 15.
  void CountLiveBySide(uint16_t& Side1, uint16_t& Side2, uint16_t& Others, uint16_t& OwnHigh) const;
  void CountSides();
  void RecountUnits();
  // How many FUnits entries the scans look at: every merged unit (up to 500).
  int32_t UnitScanCount() const;
  bool IsActionReady() const override;
  int32_t OwnColumn() const override;
  int32_t OwnInnerPower() const override;
  bool FirearmFits(uint16_t Item) const override { return FirearmFitsAmmunition(Item); }
  int32_t FindUnitByCharId(int32_t CharId) const;
  int32_t FindUnitById(int32_t Id) const;
  int32_t FindPlayerById(int32_t Id) const;
  bool IsUnitVisible(int32_t Slot) const;
  bool IsZoneBattle() const;
  bool IsNextToOwnUnit(int32_t Row, int32_t Column) const;
  // Aims the own unit at the first module whose footprint holds the cell.
  bool AimAtModule(int32_t Row, int32_t Column);
  // The pause after the own unit's armed action, in milliseconds.
  int32_t ActionInterval();
  // Command 34's name by the command panel's peace mode.
  void SetPeaceCommandName();
  // The duration ActionInterval found last (the command builder reads it).
  int32_t FLastMoveDuration = 0;

  // ---- The frame (FightFrame.cpp, DZ_FightMerge.cpp) ----
  // Once per drawn battle frame: 0, or FOwnGone while the own unit is gone.
  uint8_t UpdateFrame();
  // Four frames of unit pixel positions, starting two frames after FPixelRefresh := 1.
  void RefreshUnitPixels();
  // FUnits := FPlayers (tag 1) then FNpcs (tag 2); the entries after them keep theirs.
  void MergeUnitLists();

  // ---- Unit update and walking (FightUpdate.cpp), display counters (FightCounters.cpp) ----
  // Once per frame: the merge, the display counters, the walks, then what the frame
  // flags ask for; the flags are cleared at its end only.
  void UpdateUnits();
  // One step of the draw position of unit Slot of list 1 (players) or 2 (NPCs) toward
  // its waypoint: 9 pixels on the faster axis, less in proportion on the slower; never
  // past the waypoint to the right or downward. Other lists do nothing.
  void StepWalk(uint8_t List, int32_t Slot);
  // LeapHeight and LeapLeft of a leaping unit (LeapMode not 0).
  void UpdateLeapHeight(uint8_t List, int32_t Slot);
  void UpdatePlayerWalks();
  void UpdateNpcWalks();
  // The own unit sets out for cell (Y, X); nothing while it walks.
  void MoveOwnUnitTo(uint8_t Y, uint8_t X);
  // An idle NPC run by this client turns toward the nearest foe within 10 cells.
  void FaceNearestFoe(int32_t Slot);
  // The automatic fighting's chance gate: whether NPC slot Slot acts on this frame.
  bool AiActChance(int32_t Slot);
  // Unit Slot of list 1 (FPlayers) or 2 (FNpcs); null for any other list or slot.
  Human* ListUnit(uint8_t List, int32_t Slot) {
    if (Slot < 0 || Slot >= kUnits) return nullptr;
    return List == 1 ? &FPlayers[Slot] : List == 2 ? &FNpcs[Slot] : nullptr;
  }
  // The display counters, in the order the update runs them.
  void RunNumberTrails();
  void RunEffectFrameB();
  void RunEffectFrameF();
  void RunEffectFrameG();
  void RunTickerFrames();
  void RunEffectFrameH();
  void RunTalkFrames();
  void RunLabelBounce();
  void RunPlayerLabels();

  // The cell record of (Row, Column), -1..kGridMax each; null outside.
  CellRd* Cell(int32_t Row, int32_t Column) {
    if (Row < -1 || Column < -1 || Row > kGridMax || Column > kGridMax) return nullptr;
    return &FCells[Row + 1][Column + 1];
  }
  const CellRd* Cell(int32_t Row, int32_t Column) const { return const_cast<TDZ_Fight*>(this)->Cell(Row, Column); }

  // ---- What the item rules, the panels and the companion messages keep of the
  // battle beside the records above ----
  // While not 0 the short-cut bar's item use is ignored.
  uint8_t FItemUseBlocked = 0;
  // The team sparring battles' sub-id, the own unit's position byte (90 and above:
  // inside the safe zone), whether the own unit may be given a command now, a second
  // mode byte (6 blocks item use) and the item lock.
  uint16_t FSubId = 0;
  uint8_t FOwnPosition = 0;
  uint8_t FCommandOpen = 0;
  uint8_t FSecondMode = 0;
  // The item chosen as the own unit's next battle command (item, value, tag).
  struct TItemCommand {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
  };
  TItemCommand FItemCommand;
  // Chooses the item as the own unit's next action (with a full gauge): its command,
  // effect and reach are marked; a click on a marked cell carries it out.
  void SelectItemCommand(uint16_t Item, uint16_t Value, uint8_t Tag) override;
  // A summoning item was used: the helper's count starts, a second guard is refused.
  void NoteSummonItem(uint16_t Item) override;
  // The control panel's battle values: the own qi and its maximum, the battle's
  // inner-force and qi values (of 1000), and the event counters of the scripted
  // battles (kills, escorted villagers, killed villagers, items gathered, the three
  // factions' scores).
  int32_t FOwnQi = 0, FOwnQiMax = 0;
  int32_t FBattleInner = 0, FBattleQi = 0;
  int32_t FKillCount = 0, FEscortedCount = 0, FVillagersKilled = 0, FItemCount = 0;
  std::array<int32_t, 3> FFactionScores{};
  // The top-organisation event's three values of this battle.
  std::array<uint32_t, 3> FOrgEventValues{};
  // The event battles' table of marked cells: a used entry has a value other than 0.
  struct TCellValue {
    uint8_t X = 0, Y = 0;
    uint16_t Value = 0;
  };
  std::array<TCellValue, 10> FCellValues{};
  // The values of the battle's first map-object list; in the token battle the first
  // four name the token holders.
  std::vector<int32_t> FMapObjectValues;

  // The command list after a weapon change.
  void RebuildCommandList() override;
  // The battle map's non-player unit of a cell (its NPC number); false outside the grid.
  bool SetCell(int32_t Column, int32_t Row, int32_t Value) override {
    if (Column < 0 || Row < 0 || Column > kGridMax || Row > kGridMax) return false;
    Cell(Row, Column)->NpcNumber = static_cast<uint16_t>(Value);
    return true;
  }

  // Landmines: the mine on each cell (columns and rows 0..kGridMax), the cells mines
  // were laid on in laying order (a removed mine leaves its entry at (0, 0)) and the
  // mark the battle view reads to redraw them. Mines the server reports are the own
  // side's (the own unit's side).
  struct TMineSpot {
    uint8_t Second = 0, First = 0;
  };
  std::vector<TMineSpot> FMineList;
  uint8_t FMinesChanged = 0;
  // False for a cell outside the grid.
  bool SetMine(int32_t First, int32_t Second, TDZ_Mine Mine) {
    if (First < 0 || Second < 0 || First > kGridMax || Second > kGridMax) return false;
    if (FMines.empty()) FMines.assign(static_cast<size_t>((kGridMax + 1) * (kGridMax + 1)), TDZ_Mine{});
    FMines[static_cast<size_t>(Second * (kGridMax + 1) + First)] = Mine;
    return true;
  }
  TDZ_Mine Mine(int32_t First, int32_t Second) const {
    if (FMines.empty() || First < 0 || Second < 0 || First > kGridMax || Second > kGridMax) return {};
    return FMines[static_cast<size_t>(Second * (kGridMax + 1) + First)];
  }

  // ---- Movement and reach fields, path search and walking (FightPaths.cpp) ----
  // Cells are (Row, Column) as a unit's (Y, X). A flood works on the square of rows
  // and columns within its radius of the origin, clipped to 0..FGridLast; ring k is
  // the part of the square at grid distance k. A field value below 99 is reachable.
  // Recounts the cell's presence for Side (the total of sides 0..FMaxSide, and the
  // weight of the other sides) and adds the other sides' weight to its MoveDist;
  // both sums stop at 65,535.
  void SumCellPresence(int32_t Row, int32_t Column, uint8_t Side);
  // MoveDist around the origin: the radius is the own unit's LeapRange when Leap is
  // 1, Radius in battle kind 19, else 13. Leap mode gives 1 (plus presence) on every
  // reachable cell, weighted mode the accumulated step costs. The origin ends at 99.
  void MarkReachableCells(uint8_t Row, uint8_t Column, uint8_t Side, uint8_t Radius, uint8_t Leap);
  // ReachDist around the origin with the step costs; only open cells are written.
  // Shape 3 doubles the radius (at most 255); in the siege kinds a neighbour of the
  // origin held by an own module gets 100.
  void MarkAttackReach(uint8_t Row, uint8_t Column, uint8_t Side, uint8_t Radius, int32_t Shape);
  // ReachDist around the origin as plain step counts; only open cells are written.
  void MarkStepReach(uint8_t Row, uint8_t Column, uint8_t Radius);
  // A standing cell for NPC slot Slot within its move radius: open, with all eight
  // neighbours reachable, the lowest MoveDist (the last in sweep order on a tie);
  // (0, 0) when none qualifies.
  void FindOpenCell(int32_t Slot, uint8_t& Row, uint8_t& Column);
  // Whether an intact module of Side, not a flag, covers the cell.
  bool IsOwnModuleAt(int32_t Row, int32_t Column, uint8_t Side) const;
  // Builds the path of unit Slot of list 1 (FPlayers) or 2 (FNpcs) from the goal
  // (Row, Column) back to the target (TargetRow, TargetColumn), normally the unit's
  // own cell, after a flood from the target: waypoint 0 is the goal, then the corners
  // of the descent, then the target at PathCursor. State is 0 from callers; the
  // search's last state comes back (0 stuck, 1..4 a direction, 5..8 arrived).
  uint8_t FindBattlePath(uint8_t State, uint8_t Row, uint8_t Column, uint8_t TargetRow, uint8_t TargetColumn,
                         uint8_t List, int32_t Slot);
  // Whether the pixel line from the mover's cell to the goal's crosses only cells of
  // MoveDist 10 or less; (Row, Column) receive the last probe cell before the one
  // that failed (or before the end), (0, 0) when there was none.
  bool IsLineClear(uint8_t GoalRow, uint8_t GoalColumn, uint8_t MoverRow, uint8_t MoverColumn, uint8_t& Row,
                   uint8_t& Column);
  // Once a frame for a walking unit: the screen position of its waypoint, and the
  // next waypoint once it is within 10 pixels; a closed waypoint stops the unit.
  void AdvanceOnPath(uint8_t List, int32_t Slot);
  // The cell in front of (Row, Column) for Facing, or the one behind when the front
  // one is closed; a step that would leave the grid keeps the cell.
  void StepInDirection(uint8_t Facing, uint8_t& Row, uint8_t& Column);
  // ---- Command table and command buttons (FightCommands.cpp) ----
  // Names and availability of commands 1..34 by the battle's kind and map, then the
  // button positions.
  void InitCommandTable();
  // The button positions: the own file "prlfile\Btn<id>.prl" (or the shipped
  // "FightDat\Button.dat" when it is missing), then "FightDat\BtDefine.dat" when no
  // file of this character gave them; a missing own file is written.
  void LoadCommandButtons();
  // Writes the own file: 35 records of (ButtonX, ButtonY), record 0 holding the own
  // character's id. False (logged) when it cannot be written.
  bool SaveCommandButtons();
  bool CanUseUniqueArt() const;
  bool IsKillCountMap() const;
  // Commands 30..33 (N 1..4): the held attribute weapon's records open them.
  bool CanUseCallCommand(int32_t N) const;
  // 0, or 11..15 by the item's type (items 101..105 count as none).
  static int32_t WeaponKindOf(uint16_t Item);
  // The sect contest (kind 10) bars the arts of other sects' groups.
  bool IsArtBarred(int32_t Art, uint16_t Sect) const;
  void ReselectAttack();
  void ReselectUnique();
  // Bit N-1 of Value for N 1..8; false for any other N.
  static bool TestBit(uint8_t N, uint8_t Value) { return N >= 1 && N <= 8 && ((Value >> (N - 1)) & 1u) != 0; }
  // The own character's id: the one that names the button file and leads it.
  static int32_t OwnCharacterId();

  // ---- Set-up of the battle and its units (FightSetup.cpp) ----
  // Once the battle map is loaded: commands, own unit, NPC units, counts, layout,
  // deployment, the merged list and the first turn.
  void SetUpBattle();
  // At the battle's entry: the view, the grid origin and the timers.
  void ResetView();
  void SetUpOwnUnit();
  void SetUpNpcUnits();
  // The footprint of NPC slot Slot (0..249) from its body and number.
  void SetNpcFootprint(int32_t Slot);
  // Closes the own unit's action; Restart starts its gauge again.
  void FinishAction(bool Restart);
  // The control panel's life maximum of a mercenary (NPC 60236, 60237) by its owner.
  static void ApplyMercenaryLife(Human& Unit);
  // Grid layout and view (FightView.cpp).
  void LayoutCells();
  void ScrollView();
  void ScrollViewTo(int32_t X, int32_t Y);
  // Puts the own unit on the fixed start cell of its kind and map; (A, B) and (C, D)
  // are the two camps' reference points.
  void PlaceOwnUnit(int32_t A, int32_t B, int32_t C, int32_t D);
  // The last grid index of a map of this height in pixels (height div 16), held to the
  // grid's 250 (logged).
  static uint8_t GridLastForHeight(int32_t MapHeight);
  // While set (by the battle hints) the scrolling by keys and screen edges pauses.
  uint8_t FPanelHidden = 0;

  // ---- Deployment, terrain objects and fixed obstacles (FightDeploy.cpp) ----
  void DeployUnits();
  bool IsDeploymentCell(int32_t Y, int32_t X) const;
  void SetCellObject(uint8_t Type, uint8_t Variant, int32_t Y, int32_t X);
  void PlaceTerrainObjects();
  void BlockFixedCells();
  // An NPC unit's cell with its keyed copies.
  void SetNpcCell(Human& Unit, int32_t Y, int32_t X) const;
  // ---- Reset by every battle entry (TDZ::EnterBattle) ----
  // The most units a side list may hold (50, 55 or 250 by the battle's kind and map).
  uint8_t FUnitCap = 0;
  // The command list is to be rebuilt (1); the view has been placed once; the own
  // unit's command went out; the game master's target entry.
  uint8_t FCommandListRequest = 0;
  uint8_t FViewPlaced = 0;
  uint8_t FOwnCommandSent = 0;
  int32_t FGMTargetState = 0;
  // The battle messages' two state bytes, the contest's state and the two hotkey picks.
  uint8_t FMessageStateA = 0, FMessageStateB = 0;
  uint8_t FContestState = 0;
  uint8_t FHotkeyPickA = 0, FHotkeyPickB = 0;
  // The set-up byte, the auto-fight hold and the zone byte.
  uint8_t FSetupByte = 0, FAutoHold = 0, FZoneByte = 0;
  // The own learning points and combat experience when the battle began: the result
  // board shows what was gained.
  uint16_t FEntryLearnPoints = 0;
  uint64_t FEntryCombatExp = 0;
  // ---- What the battle scene's frame reads and writes (battle/DZ_Paint.cpp) ----
  // The element scene's offset on the battle map (copied from its header at set-up),
  // the count of scene elements the ground layer gathered, the Ctrl key held (the
  // game masters' view without the top layers) and the snake king's show running.
  int32_t FSceneOffsetX = 0, FSceneOffsetY = 0;
  // The element scene's view origin (its pixel at the screen's top-left): a scene
  // pixel lies at map pixel scene + offset and on screen at map + view.
  int32_t SceneViewX() const { return -(FViewX + FSceneOffsetX); }
  int32_t SceneViewY() const { return -(FViewY + FSceneOffsetY); }
  int32_t FElementCount = 0;
  uint8_t FCtrlHeld = 0;
  uint8_t FSnakeShow = 0;
  // The depth order of the field's objects and combatants (battle/DZ_DrawList.cpp);
  // the object count that leads it is FElementCount. Made at its first use, the first
  // frame that draws the field: a battle object that never draws writes none of its
  // 94 KB.
  TBattleDrawList& DrawList() {
    if (!FDraw) FDraw = std::make_unique<TBattleDrawList>();
    return *FDraw;
  }
  std::unique_ptr<TBattleDrawList> FDraw;
  // The first entry of marker list 1..3 on cell (X, Y), whether used or not: 0..99, or
  // -1 when none or for another list number.
  int32_t FindMapMarker(int32_t List, int32_t X, int32_t Y) const;

  // ---- Command checks, hidden weapons and weapon fits (FightChecks.cpp) ----
  // Whether the own unit may use the selected command (FCmdState.Selection[0]) now;
  // a refusal with a reason tells the player in a notice (colour 0).
  bool CanUseCommand();
  // The hidden-weapon item for Art: 0 found (Item, Count, Tag and Value filled), 1 the
  // art's own item is missing, 2 no item the role may throw.
  int32_t PickHiddenWeapon(int32_t Art, uint16_t& Item, uint8_t& Count, uint8_t& Tag, uint16_t& Value) const;
  // Puts the picked hidden weapon into the own unit's item fields; false (with a notice
  // for the plain arts) when there is none.
  bool PrepareHiddenWeapon(int32_t Art);
  // The own unit's LeapRange from the light-foot art in the role's leap slot.
  void ComputeLeapRange();
  bool HasItem51323() const;
  // The weapon-fit helpers. Weapon groups are 11..15 by the item table's category.
  static int32_t WeaponGroupIndex(uint16_t Item);
  // The art of hot-key slot 0..49 when the held weapon fits it; 0 for an empty slot,
  // -1 when the weapon does not fit.
  static int32_t HotkeyArtFits(int32_t Slot);
  static bool ArtFitsWeapon(int16_t Art);
  // The weapon in the hand takes the firearm rounds Item (58603..58635).
  static bool FirearmFitsAmmunition(uint16_t Item);
  // The plain strike's effect of a weapon: Mode 0 names the weapon by its item number,
  // mode 1 by its group.
  static int32_t WeaponEffectId(int32_t Mode, int32_t Value);
  // Grade 1..8 of a level: mode 0 by doublings, mode 1 by the bands of the NPC arts.
  static int32_t LevelGrade(int32_t Value, int32_t Mode);

  // ---- Safe and buffer zones of the headquarters battles (FightZones.cpp) ----
  // Whether grid row Y lies in the zone; by the battle's map and kind.
  bool IsInSafeZone(int32_t Y) const;
  bool IsInBufferZone(int32_t Y) const;
  // The last row outside the safe zone (IsInSafeZone(Y) is Y > it); INT32_MAX without
  // one. For scans that test many rows of one battle.
  int32_t SafeZoneAfter() const;
  // The notes of a move to (Y, X) and of an attack aimed at row Y; neither stops it.
  void NoteZoneMove(int32_t Y, int32_t X);
  void NoteZoneAttack(int32_t Y);
  // Takes the move mark off a cell the own unit may not enter.
  void ClearForbiddenZoneMark(int32_t Y, int32_t X);

  // ---- Action range marking (FightMarks.cpp) ----
  // Mode 0 finds the cell under the mouse; modes 1..8 mark the square around
  // FPlayers[Unit] by the mode's rule (move, attack, all three, formation, hit area,
  // none, none, leap).
  void MarkActionArea(int32_t Mode, int32_t Unit);
  void MarkMoveCell(int32_t Row, int32_t Column);
  void MarkLeapCell(int32_t Row, int32_t Column);
  void MarkAttackCell(int32_t Row, int32_t Column);
  void MarkAreaCell(int32_t Row, int32_t Column);
  void MarkFormationCell(int32_t Row, int32_t Column, int32_t Unit);
  void MarkFormationArea();
  // Raises FPlaceFailed when the own formation has too few marked cells of its side.
  void CheckFormationCells();
  // The members a formation art (art x 100 + 1) needs; 0 for any other value.
  static int32_t FormationCellsNeeded(int32_t FormationArt);
  // The own unit's reachable cells for a selected move (1) or leap (18).
  void MarkMoveRange();

  // ---- Running the selected command (FightRun.cpp) ----
  // Runs the command under the mouse (FCmdState.HoverCommand): checks it, prepares the
  // own unit's action and marks what it can reach; commands without a target are
  // carried out at once. FromClick: the player clicked it (not a hot key or item).
  void RunSelectedCommand(bool FromClick);
  // Runs entry HoverEntry of the selected command.
  void RunSelectedEntry();
  // The action's shape, reach and area from the unit's effect and level: Mode 0 the
  // own unit, 1 the non-player unit FNpcs[Slot].
  void SetupActionArea(int32_t Mode, int32_t Slot);
  // Hands back or consumes the item of an action once it was carried out.
  void FinishItemAction();
  // The own move's style: 0 a walk, 1 a leap, 2 a leap with item 1005 in the leap slot.
  uint8_t MoveStyle() const;
  // Set while a command is being prepared; the aim of a strike is shown (2, 3, 27).
  uint8_t FPreparing = 0;
  uint8_t FAimShown2 = 0;

  // ---- What the move-effect playback reads and writes (battle/DZ_MoveEffects.cpp) ----
  // A flying projectile: its kind (45006, 45007, 45023..45027), the cells it flies
  // between (row, column), its height step, its state (2 finished) and whether its
  // effect still plays.
  struct TProjectile {
    uint8_t Present;
    uint16_t Kind;
    uint16_t StartRow, StartColumn;
    uint8_t Height;
    uint8_t State;
    uint8_t Active;
    uint8_t TargetRow, TargetColumn;
  };
  static constexpr int32_t kProjectiles = 1501;
  // FProjectiles (zero from the block, as the grids) lies with the large records below.
  int32_t FProjectileCount = 0;
  // The move the battle performs (code and level), the networked flag (the NPCs'
  // finished actions are reported), the skip-once flag (the own unit's next effect is
  // not shown), the end flag of kinds 11 and 15, the two picture holds and the time
  // (frame clock) and art of the last finished action.
  uint32_t FMoveCode = 0;
  uint16_t FMoveLevel = 0;
  uint8_t FNetworked = 0;
  uint8_t FSkipOnce = 0;
  uint8_t FRaceEnded = 0;
  uint8_t FPictureHold[2] = {};
  uint32_t FLastActionEnd = 0;
  int32_t FLastActionArt = 0;

  // ---- What the battle field's set-up writes (battle/DZ_Field.cpp) ----
  // The element scene's battle area the map is cut from (0..9); the war map group of
  // the headquarters wars; the battle's limit flag; the sect duel's opponent (its
  // index in FUnits). The siege's side is FFrontAxis and its stage FSubMode.
  uint8_t FSceneLayer = 0;
  int32_t FSiegeVariant = 0;
  int32_t FWarMapGroup = 0;
  uint8_t FLimitFlag = 0;
  uint8_t FOpponentUnit = 0;
  // The battle talks with the server through the battle commands (every battle but a
  // local one).
  uint8_t FUsesCommandMessages = 1;
  // The opening talk (speaker -1: none; an entry of speaker 0 and text 0 ends it) and
  // the prepared map's placements (the behaviour blocks are FAiParamTable). The
  // speaker is held in 32 bits: the sect masters' NPC numbers pass 32,767.
  // Both tables (FTalkTable, FPlacements) lie with the large records below, zero from
  // the block.
  struct TTalkLine {
    int32_t Speaker;
    int32_t Text;
  };
  struct TPlacement {
    uint8_t X, Y;
    uint16_t ObjectId;
    uint8_t Byte;
  };
  // ---- Units that fall, join and leave, and the guard's link (FightJoins.cpp) ----
  // The unit in Slot of list 1 (FPlayers) or 2 (FNpcs) falls when it is used, its life
  // is 0 or less and it is not down yet: its action ends, its presence goes, and the
  // next frame refreshes the marks and checks the end. Other lists or slots: nothing.
  void SetUnitDown(int32_t Slot, uint8_t List);
  // A unit of Side joined: a foe cancels an end code that has not been reported.
  void OnFoeJoined(uint8_t Side);
  // Remembers the cell of a down unit of list 1 or 2 in the round of 31 down marks.
  void AddDownMark(uint8_t List, int32_t Slot);
  // The guard (NPC 38179) of NPC slot Slot takes its owner's cell and link; leaving,
  // it hands the own unit its cell and gauge back.
  void LinkGuardToOwner(int32_t Slot);
  void CopyGuardToOwnUnit(int32_t Slot);
  // The formation of player slot Slot is withdrawn, or the unit leaves its stance.
  void WithdrawFormation(int32_t Slot);
  void LeaveFormation(int32_t Slot);
  // The unit's screen position (PixelX/Y and DrawX/Y) from its cell; false, with
  // nothing changed, when the cell lies off the grid.
  bool PlaceUnitPixels(Human& Unit);
  // At set-up, once the cells are laid out: the units a roster with cells put on
  // their cells before the field existed take their cells' screen positions, so that
  // their first frame neither walks nor drags the view from where no cell was yet.
  void PlaceUnitsOnLaidOutCells();
  // The first open deployment cell of Side, rows outer and columns inner; false when
  // there is none.
  bool FindDeploymentCell(uint8_t Side, uint8_t& Row, uint8_t& Column) const;

  // ---- The mouse on the battle field (FightMouse.cpp) ----
  // A move of the mouse to screen pixel (X, Y); a press (Event 0) or release (1) on
  // the field; the button's release; the continuous action stopped; the command
  // state cleared after an action.
  void MouseMoved(int32_t X, int32_t Y);
  void ClickCell(int32_t X, int32_t Y, int32_t Event);
  void MouseReleased();
  void CancelRepeat();
  void ResetCommandState() override;
  // A click on the field while the automatic fighting runs for the own unit ends it.
  void CancelAutoByClick();
  // A click on the end panel's strip at the top of the screen.
  void EndPanelClick(int32_t X, int32_t Y);
  // Carries out the selected action, or a move, on the cell under the mouse (FCursorY,
  // FCursorX): while the button is held after a press, or under the continuous action.
  void ActAtCursor();
  // The own unit asks for a move to (Row, Column) and sets out at once.
  void RequestOwnMove(uint8_t Row, uint8_t Column);
  void StartOwnMove(uint8_t Row, uint8_t Column, uint8_t Style);
  // Starts dragging the command button under the mouse.
  void DragCommandButton(int32_t X, int32_t Y);
  // Once a frame: the summoned helper (item 48007) past its eighth count ends the battle.
  void CheckItem48007();
  // In battle kind 15: whether the siege map blocks the cell; a cell past its 151 rows
  // and columns is always blocked.
  bool SiegeCellBlocked(int32_t Row, int32_t Column) const;
  static constexpr int32_t kSiegeMapSize = 151;
  // The role's siege map of battle kind 15, row by row (not 0: blocked); empty: open.
  std::vector<uint8_t> FSiegeMap;
  // The aim of the last action is shown; the own move's marks and its request went
  // out; an item action went out.
  uint8_t FAimShown = 0;
  uint8_t FMoveMark1 = 0, FMoveMark2 = 0;
  uint8_t FItemSent = 0;

  // ---- The own unit's arrival, standing work and timed items (FightStanding.cpp) ----
  // The own unit has just arrived on its cell: the item lying there.
  void PickUpGroundItem();
  // Every frame while the own unit stands: the view, the move marks, the role's values,
  // the panel, the last selection and the continuous action.
  void RunStandingWork();
  // The role's life and inner power into the own unit (a rise of inner power waits for
  // the heal pulse to end).
  void SyncOwnLifeFromRole();
  // The role's status words into the own unit; a confused unit fights automatically.
  void SyncOwnStatus();
  // Once a frame after the walks: the contests' pills and shoes run out.
  void EndTimedItems();

  // ---- Battle hints (FightHints.cpp) ----
  // Once a frame in the guided battles (kinds 3, 6, 9, 18, 32): the next hint of the
  // talk table (FTalkTable: speaker -1 any present unit, 0 the end) when its time
  // comes; the panel hides while hints show.
  void StepHints();

  // ---- Action ticks and gauges (FightTicks.cpp) ----
  // The 75 ms action ticks that are due (Force: even before 75 ms have passed): the
  // animation, the phases of the actions and their hit reports, the hurt and heal
  // flashes.
  void RunActionTicks(bool Force = false);
  // The battle host fills the own and the NPC units' action gauges with the time.
  void FillGauges();

  // ---- The battle's end (FightEnd.cpp) ----
  // Reports the battle's end code to the server when its rules say it is time.
  void SendEndRequest();

  // ---- The fixed special cells of particular battle maps (SpecialCells.cpp) ----
  // Each tests grid cell (Y, X) against the battle's map (FMapId) or, on the maze maps
  // of kind 19, the world map the character stands on; unlisted maps give false.
  bool IsClosedAreaCell(int32_t Y, int32_t X) const;
  bool IsEscapeCell(int32_t Y, int32_t X) const;
  bool IsTeleportCell(int32_t Y, int32_t X) const;
  bool IsTeleportCell2(int32_t Y, int32_t X) const;
  bool IsMazeTeleportCell(int32_t Y, int32_t X) const;
  bool IsNpcClosedCell(int32_t Y, int32_t X) const;
  bool IsNpcClosedCell2(int32_t Y, int32_t X) const;
  bool IsWallCell(int32_t Y, int32_t X) const;
  // Whether the battle's map has any wall cell (else IsWallCell is false everywhere).
  bool HasWallCells() const;
  bool IsMazeClosedCell(int32_t Y, int32_t X) const;
  bool IsMazeRefusedCell(int32_t Y, int32_t X) const;

  // ---- Siege modules on the grid and in the fight (SiegeModules.cpp, SiegeCombat.cpp) ----
  // Fills FModules from the headquarters layout and sets the cells' step costs.
  void LoadSiegeModules();
  static uint8_t ZoneKindOfModel(uint16_t Model);
  // A gate NPC's new life applied to its module; the module falls at 0.
  void DamageSiegeModule(int32_t Slot, int32_t Life);
  bool IsModuleAnchor(int32_t Module, int32_t Y, int32_t X) const;
  void MarkModulesUnderCursor();
  void MarkModulesNearFocus();
  void UpdateModuleVisibility();
  // The siege items on a cell remembered and forgotten; an item put on a cell.
  void NoteSiegeItem(int32_t Y, int32_t X);
  void ClearSiegeItem(int32_t Y, int32_t X);
  void PutGroundItem(int32_t Y, int32_t X, uint16_t Item);
  // A module destroyed (its cells open, the layout told); its layout state by hits.
  void DestroyModule(int32_t Module);
  void GradeModuleState(int32_t Module);
  // The gate NPC the module at Module stands for takes it as its owner.
  void LinkGateNpc(int32_t Module);
  void TowersFire();
  int32_t TowerChooseTarget(int32_t Module);
  void CaptureFlagsAt(int32_t Y, int32_t X, uint8_t Side);
  int32_t NearestEnemyModule(int32_t Slot, int32_t& Dist);
  void MarkHoveredModules(int32_t Y, int32_t X);
  void MarkAreaHitModules(int32_t Y, int32_t X);
  void ClearAreaHitModules();
  bool IsGateAreaCell(int32_t Y, int32_t X) const;
  void TriggerGuardAi(int32_t Slot);
  // The modules covering a cell, as the headquarters view lists them; List points into
  // the view's hit list (null and 0 without a view).
  int32_t ModulesAt(int32_t Y, int32_t X, const int32_t*& List) const;
  void SetModuleFootprint(int32_t Module, int32_t OwnSide);
  // ---- Multi-cell objects and large ships of battle kind 8 (FightObjects.cpp) ----
  // FObjectCount of them in use.
  static constexpr int32_t kObjects = 256;
  // FObjects (zero from the block, as the grids) lies with the large records below.
  // One map object as the battle scene reports it: its screen place, its type and its
  // picture's size.
  struct TObjectPlacement {
    int32_t X, Y, Type, Width, Height;
  };
  // Reads the map objects of types 100..299 (index = the scene's object index).
  void SetUpObjects(const std::vector<TObjectPlacement>& Objects);
  // Stores the footprint; an object not destroyed makes its cells impassable.
  void SetObjectFootprint(int32_t Index, int32_t Row, int32_t Column, int32_t Columns, int32_t Rows);
  // The highest present object whose footprint holds the cell, or -1.
  int32_t FindObjectAt(int32_t Row, int32_t Column) const;
  void UpdateObjectHover();
  void MarkObjectAttack(int32_t Row, int32_t Column);
  void MarkObjectArea(int32_t Row, int32_t Column);
  void ClearObjectArea();
  int32_t NearestEnemyObject(int32_t Slot, int32_t& Dist);
  bool IsOnShipBody(int32_t Slot, int32_t Row, int32_t Column) const;
  bool IsInFortressBody(int32_t Slot, int32_t Row, int32_t Column) const;
  bool ShipBodyHolds(int32_t Slot, int32_t Row, int32_t Column) const;
  void PlaceLargeNpc(int32_t Slot);
  void ShipStepGoal(int32_t Slot, int32_t& Row, int32_t& Column);
  // Copies each object's state and its attack and area flags into the grid layers'
  // drawing record (FGrid.Objects, same index); entries without a present object are
  // cleared. Nothing outside battle kind 8.
  void CopyObjectMarks();
  // ---- Map markers, horses and the mode messages (FightMarkers.cpp) ----
  // Adds (Remove false) or takes out the entry of cell (X, Y) of marker list 1..3; an
  // add to a full list is ignored.
  void UpdateMapMarker(uint8_t X, uint8_t Y, int32_t List, uint16_t Value, bool Remove);
  void CaptureHorse(uint8_t Code, int32_t Slot);
  void TurnByMessage(uint8_t List, uint8_t Code, int32_t Slot, std::string_view Message);
  // The report of the present non-player units (command 218): a byte sum, the count,
  // a check byte of index (count + the command's check offset) mod M + 1, then ten
  // bytes a unit.
  std::string NpcReportBody(int32_t M) const;
  void SendNpcReport(uint8_t Code, int32_t M);
  // ---- What the battle's keys read and write beside the fields above (DZ_Input.cpp) ----
  // The range shown while Ctrl rests on a marked cell; a busy byte that refuses the
  // command letters and the hotkeys; a block value that refuses the letters with a
  // notice; the selected player unit (-1 none), whose cell a double click opens the
  // mercenary list on.
  uint8_t FRangeShown = 0;
  uint8_t FInputBusy = 0;
  uint16_t FHotkeyBlock = 0;
  int32_t FSelectedPlayer = -1;
  // A press on the field (FightMouse.cpp): the player unit on the pointer cell, or -1.
  void SelectPlayerAtCursor();
  // ---- What the overlays, the information panel and the command panel read
  // (DZ_Overlays.cpp, DZ_HitNumbers.cpp, DZ_BattleInfo.cpp, DZ_Panels.cpp) ----
  // The unit whose block alone is drawn (0 or 1: every unit), the resync counter (not
  // 0: no overlays), the reveal flags (stealth, concealed NPCs), the colour cycle of
  // the blinking marks, the result flag (the result code is FEndCode).
  int32_t FFocusId = 0;
  uint8_t FResyncCounter = 0;
  uint8_t FRevealStealth = 0, FRevealConcealed = 0;
  int32_t FColourCycle = 0;
  uint8_t FResultFlag = 0;
  // Battle kind 11's guardian figures, kind 5's power-up icon, the dropped tallies'
  // cells (column, row; one for kinds 5 and 7, two for kind 11).
  int32_t FGuardianA = 0, FGuardianB = 0;
  uint16_t FPowerUpIcon = 0;
  uint8_t FTallyCells[2][2] = {};
  // The war's end: its flag, the holy beast destroyed, the war type 0..5; the AI
  // thinking flag of the read-out.
  uint8_t FWarEnd = 0, FHolyBeast = 0, FWarType = 0;
  uint8_t FAiThinking = 0;
  // The own unit's effect indicators: code, digit 0..15, mode 0/1, second number 1..10.
  int32_t FOwnEffectCode = 0;
  uint8_t FOwnEffectDigit = 0, FOwnEffectMode = 0, FOwnEffectSecond = 0;
  // The command panel: the own-control byte, the open-on-ready request, the tooltip
  // switch, the two hide bytes and the hide value, the kill-list flag and the
  // inner-force lock. The panel's open level, the selected code, the hovered command
  // and entry are FCmdState's Level, Selection[0], HoverCommand and HoverEntry.
  uint8_t FOwnControl = 0, FOpenOnReady = 0, FTooltipOff = 0;
  uint8_t FPanelHide1 = 0, FPanelHide2 = 0;
  uint16_t FPanelHideValue = 0;
  uint8_t FKillListShown = 0;
  uint16_t FInnerLock = 0;
  // The kill list of the kill-count maps (eight entries) and the spoils.
  struct TKillEntry {
    uint16_t Count = 0;
    std::string Name;
  };
  std::array<TKillEntry, 8> FKillList{};
  uint32_t FSpoils = 0;
  // The talk sequence's entry on show (0..63; 64 and beyond show nothing).
  uint8_t FTalkIndex = 0;
  // ---- The end rules, the end code and the formations (FightEnd.cpp, FightFormations.cpp) ----
  // Entry 0 ends the battle with code 11, entry 1 with 22: a fallen NPC, a time held, a
  // goal cell the own unit stands on, a watched NPC's life (0 each: no such rule); the
  // own unit's fall (entry 0 only) ends it with code 1.
  struct TEndRule {
    uint8_t OnOwnDown = 0;
    uint16_t NpcDownId = 0;
    uint16_t HoldSeconds = 0;
    uint8_t CellX = 0, CellY = 0;
    uint16_t BossId = 0;
    int32_t BossLife = 0;
  };
  std::array<TEndRule, 2> FEndRules{};
  // The battle's end rules as its start gave them (FSetup): the rule set is the start
  // message's start-rule byte; entry 0 is the first side record (the own fall from the
  // start's first flag, the fallen NPC and the seconds held from an event's
  // conditions), entry 1 the second side's set-up (an event's effects: the fallen NPC,
  // the seconds held, the goal cell, the watched NPC and its life). The all-gone rule
  // is not among them: a prepared battle map's limits give it (TDZ::LoadPreparedMap).
  void TakeStartRules();
  // The three player counts are the own side's alone: this client reports the end.
  bool IsEndReporter() const;
  // FEndCode and its keyed copy ((FRandIndex + own character id) mod 200, xor the code).
  void SetEndCode(uint16_t Code);
  // Command 16: the stance or the formation art of the command's last entry.
  void UseFormation();
  // Closes the formation the own unit opened.
  void CancelFormation();
  // While the own unit stands in formation, a special attack of Art (an art number)
  // takes the formation's art when the schools fit, at stage 1 and its level.
  void ApplyFormationArt(int32_t Art);
  // Stance K (1..4) of player slot Slot raises the counters of its five cells.
  void EnterFormation(int32_t Slot, int32_t K);
  // 1 when (Row, Column) belongs to the shape of FPlayers[Slot]'s formation art, turned
  // by its facing; else 0.
  int32_t FormationPattern(int32_t Row, int32_t Column, int32_t Slot) const;
  // The school and the two weapon types of a formation art (art x 100 + 1); 0, 10, 10
  // for any other value.
  static int32_t FormationSchool(int32_t FormationArt);
  static int32_t FormationTypeA(int32_t FormationArt);
  static int32_t FormationTypeB(int32_t FormationArt);
  // ---- Automatic fighting (FightAi.cpp; the block's bytes in FightAi.h) ----
  // One turn of NPC slot Slot: run at all, gauge, chance gate, rest, target, then the
  // strike or step toward the target, or a wander without one.
  void RunUnitAi(int32_t Slot);
  // Computes FAiParamTable[Slot] (bytes 0..12) for FNpcs[Slot]; the caller copies the
  // block into the unit's AiParams. May set the unit's FollowMode and MoveRadius.
  void InitUnitAi(int32_t Slot);
  // The own guard's and the ordinary rest rules (random draws), and the rest itself:
  // battle command 222 with the rest command, the gauges emptied.
  bool AiGuardWantsRest(int32_t Slot);
  bool AiUnitWantsRest(int32_t Slot);
  void AiRest(int32_t Slot);
  // The FUnits slot NPC slot Slot goes for, or -1; Dist gets the distance the search
  // found. Sets the unit's TargetMode (1 a player, 2 an NPC) for a pick.
  int32_t AiChooseTarget(int32_t Slot, int32_t& Dist);
  // ---- Automatic fighting: strike or step, the NPC step, the guard and the fleeing
  // horses (FightAiAct.cpp, FightAutoStep.cpp, FightGuard.cpp) ----
  // NPC slot Slot strikes Target (an index of the list its TargetMode names) when it is
  // in reach, and otherwise steps toward it; Dist is the target choice's distance.
  void AiActOnTarget(int32_t Slot, int32_t Target, int32_t& Dist);
  // A unit without a target steps somewhere around its cell.
  void AiWander(int32_t Slot);
  // NPC slot Slot steps toward the wished cell: a cell within its reach that the map
  // and zone rules allow, or its own; the gauge is set, the move reported (212; the
  // own guard moves the own unit along and reports 211).
  void NpcAutoStep(int32_t Slot, uint8_t WantY, uint8_t WantX);
  // The guard of player slot Slot takes its owner's cell after the owner moved.
  void MoveGuardWithOwner(int32_t Slot);
  // The own unit takes the cell, screen place and facing of its guard in NPC slot Slot.
  void SyncOwnUnitToGuard(int32_t Slot);
  // A fleeing horse wishes for its exit cell (Found set); other units change nothing.
  void EscortExitStep(int32_t Slot, bool& Found, int32_t& WantY, int32_t& WantX);
  // A fleeing horse without owner standing on an escape cell leaves the battle.
  void EscortReachExit(int32_t Slot);
  // The keyed copies (YKeyed, XKeyed) of cell (Y, X) into an NPC unit.
  void KeyNpcCell(Human& Unit, int32_t Y, int32_t X) const;
  // The unit's draw position (DrawX, DrawY) on its cell; nothing off the grid.
  void DrawOnCell(Human& Unit) const;
  // ---- What the figures read and keep (battle/DZ_DrawPlayers.cpp, DZ_DrawNpcs.cpp,
  // DZ_DrawGiants.cpp) ----
  // The level bytes of NPCs 60720-60723 (their auras), the sleeping bosses' flag, the
  // hidden buildings, the see-stealth flag of battle kind 19, every figure shown
  // whatever its stealth, the breaking wood running, a giant's piece frame or a
  // player's colour set changed (the update clears them), the Taco's first piece
  // (anchor and frame) and the ball effect of battle kind 15 (on, kind 1..3, counter).
  std::array<uint8_t, 4> FAuraLevels{};
  uint8_t FSleeping = 0, FHideBuildings = 0, FSeeStealth = 0, FShowAll = 0;
  uint8_t FWoodRunning = 0, FPictureChanged = 0, FLookChanged = 0;
  int32_t FTacoX = 0, FTacoY = 0;
  uint8_t FTacoFrame = 0;
  uint8_t FBallOn = 0, FBallKind = 0, FBallCounter = 0;
  // ---- The war field of battle kind 19 and its HUD (FightWarField.cpp) ----
  // Whether the selected skill may act on the cell (its cooldown, the hero's own-cell
  // refusals); a click on the HUD's small map at (X, Y) inside it sends the pending
  // choice, the cast and its zone.
  bool CheckModeTarget(int32_t Row, int32_t Column);
  void SendMiniMapCast(int32_t X, int32_t Y);
  // The own character leads the HUD's selected squad.
  bool OwnLeadsWarFieldSquad() const;
  // A press (squad pick, small-map aim) and a release (back to watching, the own
  // squad again); the HUD's cell test of an action.
  void WarFieldPress(int32_t X, int32_t Y);
  void WarFieldRelease();
  bool WarFieldCellAllowed(int32_t Row, int32_t Column);
  // The team battle mode's flags the server sets (message 252): the NPCs under the
  // server's control, the own unit ready to act, the own unit revived and to be reset,
  // and the level-ups still to be played over the own unit.
  uint8_t FWarNpcControl = 0, FWarOwnReady = 0, FWarOwnRevived = 0, FWarOwnReset = 0;
  int32_t FWarLevelUps = 0;

 private:
  std::vector<TDZ_Mine> FMines;
  // The timers of the commands, the own unit and the NPC slots, in one block made at
  // the first use of any: a battle that never asks writes none of the 286 records'
  // pages. Each starts as a copy of FRecordStart, read when the battle began.
  static constexpr size_t kRecordTimers = kCommands + 1 + kUnits;
  TGTime* RecordTimer(size_t Index);
  TGTime FRecordStart;
  std::vector<TGTime> FRecordTimers;  // never resized: the records point into it
  // The player slots that were given a timer or picture to own (bit Slot % 64 of word
  // Slot / 64): the only records the end of the battle reads.
  friend void NoteUnitOwned(const void* Field);
  std::array<uint64_t, (kUnits + 63) / 64> FOwnedSlots{};

 public:
  // ---- The large records, last ----
  // Every field above lies in the block's first page, which the C library writes when
  // it hands the block out, and which making and ending a battle write and read (the
  // start of the own unit's record too, whose SectCharging the battle's reset clears).
  // The records below are zero from the block, and only the pages a battle uses are
  // ever touched: making and ending a battle costs about what the block does.
  Human FPlayers[kUnits];  // slot 0 is the own unit
  Human FNpcs[kUnits];
  Human FUnits[2 * kUnits];  // rebuilt from FPlayers and FNpcs, never written directly
  TableStructure FCommands[kCommands];
  TableStructure FCmdState;
  uint8_t FAiParamTable[kUnits][32];
  TerrainRd FTerrain[kGridMax + 1][kGridMax + 1];
  // Indexed [row + 1][column + 1]: row -1 and column -1 are the border (use Cell()).
  CellRd FCells[kGridMax + 2][kGridMax + 2];
  uint8_t FMarkList1[100][13], FMarkList2[100][13], FMarkList3[100][13];
  ModuleRd FModules[kModules];
  TProjectile FProjectiles[kProjectiles];
  ObjectRd FObjects[kObjects];
  // What the grid's mark, item and effect layers read (battle/GridItems.h).
  TBattleGrid FGrid;
  std::array<TTalkLine, 64> FTalkTable;
  std::array<TPlacement, kUnits> FPlacements;
};

// A cell of the battle grid and a unit slot of a battle.
inline bool InFightGrid(int32_t Row, int32_t Column) {
  return Row >= 0 && Column >= 0 && Row <= TDZ_Fight::kGridMax && Column <= TDZ_Fight::kGridMax;
}
inline bool InFightSlots(int32_t Slot) { return Slot >= 0 && Slot < TDZ_Fight::kUnits; }
// The grid cell at Row, Column; std::out_of_range for one past the grid, which ends
// the message that names it.
CellRd& GridCell(TDZ_Fight& F, int32_t Row, int32_t Column);

// Created by the battle scene at the battle's entry, freed and cleared at its end.
extern TLinkedGlobal<TDZ_Fight, TFightState, &wb_FightState> wb_DZ_Fight;

// The teleport (List 1) and escape (List 2) cells of battle kinds 28 and 29; false for
// other kinds and without a battle.
bool IsGateCellOfMap(int32_t Y, int32_t X, int32_t Kind, int32_t List);

