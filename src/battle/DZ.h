#pragma once
// The battle scene object. Created once at start-up; every surface initialisation
// gives it the data folder, loads the random table and its pictures, and every
// finalisation frees the pictures.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/FigureCanvas.h"
#include "world/DZCells.h"
#include "world/FightStart.h"
#include "world/LinkedGlobal.h"

struct Human;
// Picture sheets of the battle scene that several of its drawing files cut from.
namespace dz_sheets {
constexpr int kChip2 = 0, kObj0 = 3, kTalkWin2 = 5;
}  // namespace dz_sheets

class TMyImage;
struct Human;
struct TPTEntry;
class Twb_Mem8bit;
class Twb_MrgFile;

// The cell geometry (CellToPixel, PixelToCell, IsPixelInCell, IsCellOnScreen,
// CellIndex16) is TDZCells', shared with the building views.
class TDZ : public TFightStartState, public TDZCells {
 public:
  TDZ();
  ~TDZ();
  // Reads "FightDat\RandomTab.Dat" (a 256 x 256 byte matrix) as whole 256-byte records,
  // at most 256: a short file fills only its records and the rest of the table stays.
  // A missing file changes nothing silently; one that cannot be read shows
  // "RandomTab.Dat Error". True when the file was read.
  bool LoadRandomTable();
  // The 72 named pictures but the monster slots (25..33), from the ten battle
  // archives, which are open only meanwhile; FreeBattlePictures frees all 72.
  void LoadBattlePictures();
  void FreeBattlePictures();

  // The data folder (FDataDir), the battle request (FRequest) and the battle limits: see
  // TFightStartState.
  std::vector<uint8_t> FRandomTable = std::vector<uint8_t>(65'536);

  // What the battle scene waits for, by role-information kind (0..10): a query of that
  // kind clears its flag, its answer sets it.
  std::array<int32_t, 11> FWaitFlags{};
  // Asks for the role information of Kind (0..10; any other is ignored): kinds 0..3
  // go to the server, and the flag clears.
  void QueryRoleInfo(int kind, int64_t value);
  // The answers: the last sub-code of the self-made-art message, a value per kind
  // (kind 0 for the scene events, kind 2 shown beside the character asked about) and
  // the nine flags of kind 1.
  uint8_t FInfoSubCode = 0;
  std::array<int32_t, 11> FInfoValues{};
  std::array<uint8_t, 9> FInfoFlags{};

  // No battle music (the battle keeps the map's).
  uint8_t FNoMusic = 0;
  // The scene's mode byte (6: watching).
  uint8_t FSceneMode = 0;
  // Raised by every roster message: the units of the battle changed.
  uint8_t FUnitsArrived = 0;
  // Battle kind 29: the NPC units still alive (RecountUnits keeps it).
  uint16_t FLiveFoes = 0;
  // While set the battle frame leaves the modules near the focus unmarked.
  uint8_t FModuleMarkingOff = 0;
  // The gate focus the siege modules set: a cell (second index, first index; 0 none),
  // how often it was set (held at 2) and the flag the scene's drawing reads.
  uint16_t FGateFocus[2] = {};
  uint8_t FGateFocusCount = 0, FGateFocusFlag = 0;
  // Whether the own character sees ids in battle: the id-display switch and the
  // stage's viewer rule, which the stage answers (false outside the world).
  static bool IdsShown();

  // ---- A battle's entry and exit (DZ_Enter.cpp) ----
  // The battle number and kind of the battle entered last are FRequest's BattleNo and
  // Kind (see TFightStartState), which the battle's entry message stores.
  // A battle begins: the windows that may not stay open close, the battle object is
  // made unless one exists (one that cannot be made sets FCreateFailed and leaves
  // none), and its per-battle state is reset for FRequest's kind and map.
  void EnterBattle();
  // A battle ends: the HUD and the ship window come back, the battle's marks and fog
  // go, the battle object is freed (the martial arts' move effects first) and the
  // scene's head effect is dropped. Safe without a battle object.
  void LeaveBattle();
  // The windows of the map that a battle closes (each step guarded: a failing one is
  // logged and the rest still run).
  void CloseBattleWindows();
  // The scripted battles' counters of the control panel go back to 0.
  void ResetMissionCounters();
  // The five six-value effect records of FMarks (members 91..120) go back to 0.
  void ClearEffectSlots();
  // Whether too little memory is left to start a battle: never while a battle object
  // exists (its memory is taken); otherwise below 4,000,000 bytes, with the notice in
  // the message log when Notify is 1.
  bool IsMemoryLow(uint8_t Notify);
  // The most units a side list may hold in a battle of Kind on battle map Map.
  static uint8_t UnitCap(uint8_t Kind, int32_t Map);

  // The battle layers' per-battle values; members 84..90 are set to -1 at every entry
  // (the map markers and the zone rules read them); the first byte of member 124 is
  // the element-scene switch of the kind-3 battles on maps 19002 and 19003.
  std::array<int32_t, 136> FMarks{};
  // That switch, which the server's event message (50/91) sets: while it is 0 a joining
  // NPC of those battles starts its automatic fighting again; while 1 the battle loads
  // the map's element scene.
  uint8_t ActivitySwitch() const { return static_cast<uint8_t>(FMarks[124] & 0xFF); }
  void SetActivitySwitch(uint8_t On) { FMarks[124] = (FMarks[124] & ~0xFF) | On; }
  // The frame counters (0..41) of the war field's two animated ground effects (pictures
  // 60267 and 60270); each starts at a random frame when its effect is laid.
  std::array<int32_t, 2> FWarMarkerFrames{};
  // The contest's two side values, and its block of values; cleared at entry.
  int32_t FContestA = 0, FContestB = 0;
  std::array<uint8_t, 24> FContestBlock{};
  // The zone rules' warning state: the two bytes clear at entry, all of it at exit.
  struct TZoneWarn {
    uint16_t A = 0, B = 0;
    uint8_t C = 0, D = 0;
  };
  TZoneWarn FZoneWarn;
  uint8_t FOverlayCount = 0;
  // Draw the drifting fog over the battle (battle kind 14 on map 645600).
  uint8_t FFogShown = 0;
  uint8_t FTalkShown = 0;
  // Set by the battle's entry message: the one-time field set-up waits for it and for
  // FUnitsArrived.
  uint8_t FSetupRequested = 0;
  // Set by every entry; the first battle frame consumes it.
  uint8_t FFirstFramePending = 0;
  // Making the battle object failed in the last EnterBattle.
  uint8_t FCreateFailed = 0;

  // ---- The battle frame, the battle pictures and the effect pictures
  // (DZ_Paint.cpp, DZ_Pictures.cpp, DZ_Effects.cpp) ----
  static constexpr int kBattleArchives = 10;
  static constexpr int kPictureSlots = 72;
  // The frame: the one-time field set-up once both FSetupRequested and FUnitsArrived
  // are set, the battle's own rules, the first-frame set-up.
  void Tick();
  void FirstFrameSetup();
  // The battle field's set-up, once a battle (DZ_Field.cpp): nothing unless both
  // FSetupRequested and FUnitsArrived are set, which it clears.
  void PrepareBattleField();
  // The battle's layers in their fixed order, onto the screen picture.
  void Paint();
  void DrawSceneGround();
  void DrawSceneTop();
  // The headquarters battles' hit flashes (kinds 5 and 15).
  void DrawModuleHits();
  void DrawModuleMark(int32_t Module);
  // The main frame's entries after the widgets, and the battle view's clock, which
  // also runs in frames that cannot be drawn.
  void DrawPanels();
  void DrawTalkWindow();
  void PlayMoveEffects();
  // Texts of styles 1..5 (others draw nothing) and the 35-pixel life bar (styles 0,
  // 1 and the framed one).
  void DrawBattleText(int32_t Style, int32_t X, int32_t Colour, int32_t Size, const std::string& Text, int32_t Y);
  void DrawLifeBar(int32_t Maximum, int32_t Style, int32_t Value, int32_t Y, int32_t X);
  static int32_t LifeBarLength(int32_t Maximum, int32_t Value);
  static const char* BoolText(bool Flag) { return Flag ? "True" : "False"; }
  // The own character ids that unlock the game masters' keys and views.
  static bool IsGameMasterId(int32_t Id) { return Id >= 1 && Id <= 999; }
  // Two ids of the staff's list: the one with the extra inner-art captions and the one
  // that sees the battle read-out.
  static constexpr int32_t kExtraCaptionId = 1069, kReadOutId = 1066;

  // The named pictures: loaded at every surface set-up, the monster slots 25..33 on
  // demand; all freed at every finalisation. The archives are open only while loading.
  void LoadMonsterPictures();
  TMyImage* Picture(int Slot) const;
  std::array<std::unique_ptr<Twb_MrgFile>, kBattleArchives> FArchives;
  std::array<std::unique_ptr<TMyImage>, kPictureSlots> FPictures;

  // The effect pictures. Each loader frees what it replaces.
  void LoadSingleWave();
  void LoadContestPictures();
  void StartSnakeShow();
  void LoadThirteenPictures();
  void FreeThirteenPictures();
  void DrawSnakeShow();
  std::unique_ptr<Twb_Mem8bit> FSingleWave;
  int32_t FSingleWaveFrame = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> FSnakePics;
  int32_t FSnakeFrame = 0, FSnakeStep = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, 32> FContestPics;  // "twelve" 31..62
  std::array<std::unique_ptr<Twb_Mem8bit>, 9> FContestPics2;  // "twelve_" 1..9
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> FContestExtra;  // "glowkin" 1..4
  std::array<std::unique_ptr<Twb_Mem8bit>, 7> FThirteenPics;

  // ---- The field's depth order and the combatants (DZ_DrawList.cpp,
  // DZ_DrawUnits.cpp) ----
  // Fills the battle object's draw list: the map objects of the kind (siege cells of
  // structure kind 2, scene elements or the markers of the marker maps, headquarters
  // objects), then every combatant lifted by the kind.
  void BuildDrawList();
  // The siege gate (battle kind 4, stage 2), the flat siege structures of kinds 4 and
  // 9, and the down marks' reserved step, which draws nothing.
  void DrawGatePicture();
  void DrawStructures();
  void DrawDownMarks();
  // The draw list back to front: combatants through DrawUnit, map objects through
  // DrawMapObject, the marker cells of battle kind 14 on the marker maps.
  void DrawBattleField();
  // Combatant Entry (0..499) with what rides on it: effect timers, side scores, the
  // figure, the own unit's timers and aura, charge mark, status pictures.
  void DrawUnit(int32_t Entry);
  // Kind 0 a player, 1 an NPC, 2 a giant monster (NPCs 50001-50005), anchored at (X, Y).
  void DrawUnitFigure(int32_t Kind, int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X);
  void DrawMapObject(int32_t Object);
  // The action the sprite composer is given for Action (1..7) of combatant Index.
  int32_t ShownAction(int32_t Action, int32_t Index) const;
  // The colour effect of combatant Index: Mode 0 the unit, 1 only its tint flags, 2
  // its owner's statuses.
  int32_t UnitTint(int32_t Mode, int32_t Index) const;
  // The action (and for some states the frame) a unit's action state shows.
  struct TShownPose {
    int32_t Action;
    int32_t Frame;
  };
  TShownPose UnitPose(int32_t Index) const;
  void DrawMarkerCell(int32_t Object);
  void DrawTimedAura(const Human& Unit, bool Own, int32_t X, int32_t Y);
  void DrawStatusPictures(int32_t Entry, int32_t X, int32_t Y);
  // Battle kind 11: the two sides' scores in the top-left corner, ours first.
  void DrawSideScores(uint8_t OwnSide);
  // Tests: every figure drawn (kind, combatant, anchor), in drawing order.
  std::function<void(int32_t Kind, int32_t Index, int32_t X, int32_t Y)> FFigureTrace;
  // ---- The move effects and the battle view's clock (DZ_MoveEffects.cpp) ----
  // One frame of one effect: type 1 a player unit, 2 an NPC unit, 5..8 a projectile
  // (Index into its list), from the source point towards the target point.
  void PlayUnitEffect(uint8_t Type, int32_t Index, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  // The animation counters the battle drawings read, stepped on 300, 80 and 200 ms
  // ticks of the frame clock.
  void RunViewClock();
  // A caption effect queued on player unit Index, over the cell it stands on.
  void PlayCaptionEffect(Human& U, int32_t Index);
  // Tests: the battle commands the playback sends go here instead (code, mode, param).
  std::function<void(uint8_t Code, uint8_t Mode, int32_t Param)> FSendAction;
  struct TViewClock {
    uint32_t Tick300 = 0, Tick80 = 0, Tick200 = 0;
    int32_t Count300 = 0;          // 0..5
    int16_t Count10 = 0, Count28 = 0;
    int32_t Status9 = 0;           // "Status9" frame 0..11
    int32_t BArt1 = 0;             // "nBArt" 1 frame 0..5
    int32_t Twelve1 = 0;           // "Twelve" 1 frame 0..7
    int32_t Twelve13 = 0, Twelve14 = 0;  // held at 5
    // The contest's counters (battle kind 19) and its wave.
    int32_t ContestA = 0, ContestB = 0, ContestC = 0, ContestD = 0, ContestE = 0, ContestF = 0;
    int32_t Wave = 0;
    uint8_t WaveFlag = 0;
    uint32_t WaveTime = 0;
    // Battle kind 14's two map counters (maps 1713200 and 1713300).
    int32_t MapCounterA = 0, MapCounterB = 0;
  };
  TViewClock FClock;

  // The scene elements near the view, gathered by the ground layer each frame.
  std::vector<TPTEntry> FVisibleElements;
  // Tests: each layer that draws names itself here, in drawing order.
  std::function<void(const char* Layer)> FPaintTrace;

  // ---- The battle field's set-up (DZ_Field.cpp, DZ_Sects.cpp) ----
  // The entry name of a prepared battle map in the "rol" archives: the map's number.
  static std::string RolEntryName(int32_t Map);
  // All five entries of a prepared battle map, then the battle's limit flag from the
  // first limit record.
  void LoadPreparedMap(const std::string& Name);
  // The entry readers: an absent entry (or archive) leaves the battle's tables as they
  // are. LoadMapScene answers whether the scene was loaded and the grid copied.
  void LoadMapPlacements(const std::string& Name);
  void LoadMapTalk(const std::string& Name);
  void LoadMapBehaviour(const std::string& Name);
  void LoadMapLimits(const std::string& Name);
  bool LoadMapScene(const std::string& Name);
  // The battle map cut from an element scene by the battle's kind and Map.
  void BuildBattleGrid(int32_t Map);
  // The opening talk of the sect duels (kind 6) and of kind 9.
  void BuildOpeningTalk();
  // The sect helpers (sect codes are the school codes).
  static std::string SectName(int32_t Code);
  static int32_t SectMasterNpc(int32_t Code);
  static int32_t DuelLine(int32_t Code, bool SameSect);
  // The sect code of a combatant: an NPC (id 100,000,000 and more) by its NPC table
  // entry, the own character, or another character on the map; 0 when unknown.
  static int32_t CombatantSect(int32_t Id, int32_t NpcIndex);
  static std::string CombatantSectName(int32_t Id, int32_t NpcIndex);
  static int32_t SectMasterOf(int32_t Id, int32_t NpcIndex);
  static int32_t DuelLineOf(int32_t Id, int32_t NpcIndex, bool SameSect);

  // ---- Services to the other scenes (DZ_Services.cpp) ----
  // The war map's entry point for Area 0, 1 or 2 on the window stack's target map, in
  // 48-pixel tiles; Y is the caller's (0) unless the area draws one.
  void RandomEntryPoint(uint8_t Area, int32_t& X, int32_t& Y);
  // The headquarters war's three entries (the war NPC sets the target map first).
  void EnterWarAsAttacker();
  void EnterWarSecondSide();
  void EnterWarThirdSide();
  // The two trial fights on map 6111 (Param4 8 and 6).
  void StartTrialFight();
  void StartTrialFight2();
  // The summit battle as a spectator (battle kind 6).
  void WatchSummitBattle();
  // The summit flag (the server's answer to the role query of kind 0): the summit
  // battle runs, and its envoy offers it rather than letting a token holder in.
  bool SummitOn() const;
  // The role carries the summit token, item 53071.
  bool CarriesSummitToken() const;
  // The own mercenary's new behaviour mode in a running battle (message 183/6).
  void RefreshMercenary(uint8_t Mode);
  // The own unit's record as it was when the own character left the battle (null
  // before that).
  std::unique_ptr<Human> FOwnUnitCopy;

  // ---- The grid's marks, items, decorations and area effects (DZ_GridMarks.cpp,
  // DZ_GridItems.cpp, DZ_Decorations.cpp, DZ_MapObjects.cpp) ----
  // The cell marks under everything; the hover cursor and the names of items on cells
  // over everything.
  void DrawGridMarks();
  void DrawCellCursor();
  // Battle kind 14: a cell the control panel marks on the battle's map.
  bool IsControlMarkCell(int32_t Row, int32_t Column) const;
  // The items lying on cells, under the combatants.
  void DrawGridItems();
  // The fixed decoration sprites and the kill-count line, after the combatants.
  void DrawMapDecorations();
  // The decoration sprite code of a cell (0 none); Map is the own character's world
  // map in battle kind 19, else the battle map.
  static uint16_t DecorationAt(uint8_t Kind, uint8_t Column, uint8_t Row, int32_t Map);
  // Battle kind 19's gate sprites, under the combatants.
  void DrawContestGates();
  // Advances every running area effect, draws it and ends it after 101 frames.
  void DrawAreaEffects();
  void DrawAreaEffect(uint8_t Kind, uint8_t Row, uint8_t Column);
  // The screen place of scene element Element of the draw list, the number in its
  // key mod 1000 and the scene value (the layer-3 count); false when there is none.
  bool GetSceneElementInfo(int32_t Element, int32_t& X, int32_t& Y, int32_t& Code, int32_t& SceneValue);
  // Tests: every mark, label, sprite, item picture and name the grid layers draw
  // (what, its number, where, its text), in drawing order.
  std::function<void(const char* What, int32_t Value, int32_t X, int32_t Y, const std::string& Text)> FGridTrace;
  // ---- The battle's keys and mouse (DZ_Input.cpp) ----
  // The window stack's routers hand them over while a battle is shown; each does
  // nothing without a battle object. KeyDown passes the letters on to CommandKey (or
  // to the contest window), which ends with GmTargetKey. UseSkillHotkey's Source is 0
  // for a key, 1..3 for the play assistant's slots 0..2. MouseDown's Button is the
  // press's button (0 left, 1 right).
  void KeyDown(uint16_t Key, uint8_t ShiftA);
  void KeyUp(uint16_t Key);
  void CommandKey(uint16_t Key);
  void GmTargetKey(uint16_t Key);
  void UsePageHotkey(uint16_t Key);
  void UseSkillHotkey(uint16_t Key, uint8_t Source);
  void MouseDown(int32_t X, int32_t Y, int32_t Button);
  void MouseUp(int32_t X, int32_t Y);
  void MouseMove(int32_t X, int32_t Y);
  void KeyPress(char Ch);
  void DblClick();
  // ---- Over the combatants and the field: names, bars, numbers, the information
  // panel, the command panel and the talk window (DZ_Overlays.cpp, DZ_HitNumbers.cpp,
  // DZ_BattleInfo.cpp, DZ_Panels.cpp) ----
  void DrawCombatantOverlays();
  void DrawBattleInfo();
  void DrawCommandButtons();
  void DrawSubMenu();
  // The cell of command Code's button: picture slot, cell size, origin (x, y).
  struct TButtonCell {
    int Slot;
    int32_t Height, Width, OriginX, OriginY;
  };
  static TButtonCell CommandButtonCell(int32_t Code);
  // A command's name over its button, on the back surface with its box.
  void Tooltip(int32_t X, int32_t Y, int32_t Colour, int32_t Back, int32_t Width, const std::string& Text);
  // The text colour of Side (battle kind 5 blinks side 2 red and orange).
  uint16_t SideColour(uint8_t Side) const;
  static int32_t ChargeBarWidth(int32_t Seconds);
  bool HasWarEffect(int32_t Index, int32_t Effect) const;
  // The line helpers at a combatant's anchor (X, L).
  void DrawSchoolLabel(int32_t Index, int32_t X, int32_t Y);
  void DrawOrgLabel(int32_t Index, int32_t X, int32_t Y);
  void DrawStatusLines(int32_t Index, int32_t X, int32_t Y);
  void DrawWarStatusLines(int32_t Index, int32_t X, int32_t Y);
  void DrawLifeText(int32_t Index, int32_t X, int32_t Y);
  void DrawLinkedLifeText(int32_t Index, int32_t Owner, int32_t X, int32_t Y);
  // The numbers and floating texts of combatant Index at its anchor (X, L).
  void DrawUnitNumbers(int32_t Index, int32_t X, int32_t L);
  // One number: mode 0 signed, 100 unsigned, 1 a sign alone, 2 the miss text.
  void DrawHitNumber(int32_t X, int32_t Y, uint8_t Mode, const std::string& Text, int32_t Colour);
  // Small (16-pixel) or large (24-pixel) text onto the screen picture, a cell of
  // picture slot Slot, and a text of DrawBattleText's styles: all through the sink
  // below when one is set.
  void OverlayText(int32_t X, int32_t Y, uint16_t Colour, const std::string& Text, bool Large = false);
  void OverlayCell(int Slot, int32_t Row, int32_t Column, int32_t Blend, int32_t Y, int32_t X, int32_t Height,
                   int32_t Width, int32_t OriginY, int32_t OriginX);
  void PanelText(int32_t Style, int32_t X, int32_t Colour, int32_t Size, const std::string& Text, int32_t Y);
  // A text of the information layer (style 1, size 15): it lies over the field, not on
  // it, so its glyphs keep full light whatever the hour's light is on the field.
  void InfoText(int32_t X, int32_t Y, int32_t Colour, const std::string& Text);
  // Tests and benchmarks: every text and cell of these layers goes here instead of the
  // screen (What is the text, or "cell <slot> <row> <column>").
  std::function<void(const std::string& What, int32_t X, int32_t Y, int32_t Colour)> FOverlaySink;
  // The player's battle settings: hit numbers shown, and drawn with picture digits.
  uint8_t FHitNumberSwitch = 1, FPictureDigitSwitch = 0;
  // The cheer line over one player (a server message sets it).
  struct TCheer {
    std::string Text;
    int32_t Target = 0;
    uint32_t Start = 0;
    uint8_t Step = 0;
    uint8_t Active = 0;
  };
  TCheer FCheer;
  // The pill display: the value and the number the server reports, and when.
  struct TPillDisplay {
    uint32_t Value = 0;
    std::string Number;
    uint8_t Shown = 0;
    uint32_t Start = 0;
  };
  TPillDisplay FPill;
  // Battle kind 28's power-up start times (entries 1..6, 0 = inactive).
  std::array<uint32_t, 7> FPowerUpStarts{};
  // The game data's text tables the overlays read (empty rows show nothing): status
  // names 1..27, the three wound texts, the two hero tables, the power-up names 1..6,
  // the move captions (text, art number) and the contest effect names.
  struct TOverlayTexts {
    std::vector<std::string> Statuses, Wounds, Heroes1, Heroes2, PowerUps;
    std::vector<std::pair<std::string, int32_t>> Captions;
  };
  TOverlayTexts FTexts;
  // The own character's item-poison level and poison degree (status lines 13, 14).
  int32_t FItemPoisonLevel = 0, FPoisonDegree = 0;
  // ---- The figures of the field (DZ_DrawPlayers.cpp, DZ_DrawNpcs.cpp,
  // DZ_DrawGiants.cpp, DZ_FigureCanvas.cpp) ----
  // Where the figures go: tests put a recording canvas here; null draws onto the
  // screen picture through the sprite composer.
  TFigureCanvas* FCanvas = nullptr;
  TFigureCanvas& Canvas();
  std::unique_ptr<TFigureCanvas> FScreenCanvas;
  // A summoned guard (combatant Index) in the look of its owner (combatant OwnerIndex).
  void DrawGuard(int32_t OwnerIndex, int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X);
  // A participant of battle kind 19 with the effects of the items it bought.
  void DrawContestFigure(int32_t X, int32_t Y, int32_t Frame, int32_t Direction, int32_t Action, int32_t Index);
  // Moves the anchor of a levelled building NPC by its building level.
  static void AdjustBuildingLook(int32_t Npc, int32_t& X, int32_t& Y);
  // The giant monsters' effects, started by frame 3 of the monster (Trigger).
  void DrawFire(int32_t Trigger, int32_t X, int32_t Y);
  void DrawSmoke(bool Alpha, int32_t Trigger, int32_t Y, int32_t X);
  void DrawWoodBreak(int32_t Trigger, int32_t X, int32_t Y);
  // Battle kind 8: the smoke and breaking wood of the Taco's first piece, over the
  // overlays.
  void DrawTacoEffects();
  // Whether any of three appearance values is a glowing equipment piece.
  static bool HasGlowEquipment(uint16_t A, uint16_t B, uint16_t C);
  // The jump caption's colour by the colour cycle: red, white, yellow, white.
  int32_t JumpTextColour() const;
  // The action (and for some states the frame) of a unit by the players' table.
  static TShownPose PlayerPose(const Human& U);
  // The memory pictures of the figures (TFigurePic up to ContestOwn; the map
  // characters' ones loaded on first use); null when missing.
  Twb_Mem8bit* FigurePicture(TFigurePic Picture);
  std::array<std::unique_ptr<Twb_Mem8bit>, 8> FFigurePics;
  std::array<uint8_t, 8> FFigurePicsTried{};
  // A fault of the battle's data (a costume outside its table, a contest slot outside
  // 1..14, an NPC record past the table), written to the log once a battle.
  void LogFigureFault(const std::string& What);
  const void* FFaultBattle = nullptr;
  std::vector<std::string> FFaultsLogged;
 private:
  void DrawPlayerFigure(int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X);
  void DrawNpcFigure(int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X);
  void DrawGiantFigure(int32_t Index, int32_t Y, int32_t X);
  std::unique_ptr<class TDZ_Fight> FFight;
  void Trace(const char* Layer) const {
    if (FPaintTrace) FPaintTrace(Layer);
  }
};

// Created at start-up; setting it points the world's wb_FightStart at it as well.
extern TLinkedGlobal<TDZ, TFightStartState, &wb_FightStart> wb_DZ;
