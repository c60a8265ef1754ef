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

#include "world/DZCells.h"
#include "world/FightStart.h"
#include "world/LinkedGlobal.h"

class TMyImage;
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

  // The data folder (FDataDir), the fight start and the battle limits: see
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

  // The battle number and kind of the battle entered last.
  uint16_t FBattleNumber = 0;
  uint8_t FBattleKind = 0;
  // Set by the battle entry; the fog mark for the drifting fog of one battle.
  uint8_t FBattleEntered = 0;
  uint8_t FFogMark = 0;

  // A battle begins (Kind on battle map Map): the battle object is made unless one
  // exists (a failed one sets FCreateFailed and leaves none), then its per-battle
  // values are set.
  void EnterBattle(uint8_t Kind, int32_t Map);
  // A battle ends: its object is freed and the global cleared.
  void LeaveBattle();
  // No battle music (the battle keeps the map's).
  uint8_t FNoMusic = 0;
  // The scene's mode byte (6: watching).
  uint8_t FSceneMode = 0;
  uint8_t FCreateFailed = 0;
  // Raised by every roster message: the units of the battle changed.
  uint8_t FUnitsArrived = 0;
  // Battle kind 29: the NPC units still alive (RecountUnits keeps it).
  uint16_t FLiveFoes = 0;
  // While set the battle frame leaves the modules near the focus unmarked.
  uint8_t FModuleMarkingOff = 0;
  // Whether the own character sees ids in battle: the id-display switch and the
  // stage's viewer rule, which the game fills at start-up.
  std::function<bool()> FIdViewerCheck;


  // ---- The battle frame, the battle pictures and the effect pictures
  // (DZ_Paint.cpp, DZ_Pictures.cpp, DZ_Effects.cpp) ----
  static constexpr int kBattleArchives = 10;
  static constexpr int kPictureSlots = 72;
  // The frame: the one-time field set-up once both FSetupRequested and FUnitsArrived
  // are set, the battle's own rules, the first-frame set-up.
  void Tick();
  void FirstFrameSetup();
  // The battle field's set-up, once a battle (not built yet: it only clears the two
  // flags it waits for).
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
  void ClearEffectSlots();
  void DrawSnakeShow();
  std::unique_ptr<Twb_Mem8bit> FSingleWave;
  int32_t FSingleWaveFrame = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> FSnakePics;
  int32_t FSnakeFrame = 0, FSnakeStep = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, 32> FContestPics;  // "twelve" 31..62
  std::array<std::unique_ptr<Twb_Mem8bit>, 9> FContestPics2;  // "twelve_" 1..9
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> FContestExtra;  // "glowkin" 1..4
  std::array<std::unique_ptr<Twb_Mem8bit>, 7> FThirteenPics;
  std::array<std::array<int32_t, 6>, 5> FMarkerRecords{};

  // The flags that sequence a battle's first frames, and the fog over one battle.
  uint8_t FSetupRequested = 0;
  uint8_t FFirstFramePending = 0;
  uint8_t FFogShown = 0;
  // The scene elements near the view, gathered by the ground layer each frame.
  std::vector<TPTEntry> FVisibleElements;
  // Tests: each layer that draws names itself here, in drawing order.
  std::function<void(const char* Layer)> FPaintTrace;
 private:
  std::unique_ptr<class TDZ_Fight> FFight;
  void Trace(const char* Layer) const {
    if (FPaintTrace) FPaintTrace(Layer);
  }
};

// Created at start-up; setting it points the world's wb_FightStart at it as well.
extern TLinkedGlobal<TDZ, TFightStartState, &wb_FightStart> wb_DZ;
