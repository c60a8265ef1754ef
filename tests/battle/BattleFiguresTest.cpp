// The figures of the battle field through a recording canvas: the NPCs' special
// numbers and buildings, the giant monsters' frames, fading and effects, the player
// figures' jumps, blinking, look override, glow and costumes, the guards and the
// contest figures.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "support/ModuleSession.h"
#include "battle/ContestShop.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/FrameClock.h"
#include "world/BuildingSlots.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

namespace {

// The options are joined without separators, one digit each while the values are 0 to 9: 0, 4, 0,
// 0, 1, 1 reads "040011". to_string widens the int8_t to int, so a number is written and not a
// character.
std::string Opts(const int8_t* O, int N) {
  std::string s;
  for (int i = 0; i < N; ++i) s += std::to_string(O[i]);
  return s;
}

// Every draw as one line: what, where, options, colour effect, then what is drawn.
class TRecordingCanvas final : public TFigureCanvas {
 public:
  // The two unnamed parameters are not recorded, so a change in them passes these tests unseen.
  void DrawRole(int32_t X, int32_t Y, const TRoleOptions& O, int32_t Effect, const std::array<uint16_t, 3>& Looks,
                int32_t, int32_t, int32_t Action, int32_t Figure) override {
    Add("role " + P(X, Y) + " " + Opts(O.data(), 6) + " e" + std::to_string(Effect) + " looks " +
        std::to_string(Looks[0]) + "," + std::to_string(Looks[1]) + "," + std::to_string(Looks[2]) + " a" +
        std::to_string(Action) + " f" + std::to_string(Figure));
  }
  // Reduced changes only the first word of the line; the rest has the same form for both sizes, so
  // expected texts can be compared field by field.
  void DrawNpcSprite(int32_t X, int32_t Y, const TSpriteOptions& O, int32_t Effect, int32_t, int32_t Direction,
                     int32_t Action, int32_t Code, bool Reduced) override {
    Add(std::string(Reduced ? "reduced " : "sprite ") + P(X, Y) + " " + Opts(O.data(), 5) + " e" +
        std::to_string(Effect) + " d" + std::to_string(Direction) + " a" + std::to_string(Action) + " c" +
        std::to_string(Code));
  }
  // The level is written only for the alpha blend. A line with b11 therefore has no level, even if
  // the caller set one.
  void DrawCell(const TFigureCell& C) override {
    Add("cell " + std::to_string(static_cast<int>(C.Picture)) + " " + P(C.X, C.Y) + " r" + std::to_string(C.Row) +
        " c" + std::to_string(C.Column) + " " + std::to_string(C.Width) + "x" + std::to_string(C.Height) + " b" +
        std::to_string(C.Blend) + (C.Blend == TFigureCell::kAlpha ? " l" + std::to_string(C.Level) : ""));
  }
  void DrawCaption(int32_t Style, int32_t X, int32_t Y, int32_t Colour, int32_t Size, const std::string& Text) override {
    Add("text" + std::to_string(Style) + " " + P(X, Y) + " " + std::to_string(Colour) + "/" + std::to_string(Size) +
        " " + Text);
  }
  void DrawMapEffects(Twb_Man& Man, int32_t X, int32_t Y) override {
    Add("map " + std::to_string(Man.FId) + " " + P(X, Y));
  }
  // Taking the lines also empties the recorder, so each check sees just the draws since the last
  // take. Draws whose lines are not taken show up in the next result.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(Lines);
    return out;
  }
  std::vector<std::string> Lines;

 private:
  static std::string P(int32_t X, int32_t Y) { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }
  void Add(std::string Line) { Lines.push_back(std::move(Line)); }
};

// Built from the enumeration, so the expected text follows if the picture's number changes. Other
// tests write their cell numbers out.
constexpr int kDino = static_cast<int>(TFigurePic::Dinosaur);

using Lines = std::vector<std::string>;

// Player and Npc fill the battle's two unit lists, Merge combines them, and DrawKind draws one
// unit and returns the recorded lines. The expected texts therefore state the whole result: what
// is drawn, where, in which order and with which options.
class BattleFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_DZ = &scene;
    scene.FCanvas = &canvas;
    savedNow = wb_NowTime;
    // A fixed time keeps the drawing repeatable; the old value returns in TearDown.
    wb_NowTime = 100'000;
    wb_ManManager = &men;
    wb_PlayerManager = &players;
    own = men.GetByIndex(men.AddMan(kOwnId));
    // The own figure is both in the manager's list and named as FOwnMan. The second link is what
    // separates the player from the others.
    men.FOwnMan = own;
    own->SetMapNo(1000);
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = 2;
    fight->FMapId = 1000;
    wb_DZ_Fight = fight.get();
    // Two records of the shared NPC table are changed for these tests, so their old values are
    // kept for TearDown.
    savedNpcs = {NpcTable[1], NpcTable[2]};
    // This look turns up as c20001 in the expected sprites, while record 2 has look 0 and must
    // draw nothing.
    NpcTable[1].Word25 = 20001;  // the NPCs' look
    NpcTable[2].Word25 = 0;
  }
  void TearDown() override {
    NpcTable[1] = savedNpcs[0];
    NpcTable[2] = savedNpcs[1];
    SessionValue(&TWorldState::wb_BuildingSlots) = {};
    SessionValue(&TBattleState::wb_ContestShop) = {};
    wb_DZ_Fight = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_DZ = nullptr;
    wb_NowTime = savedNow;
  }
  // A player (of character id Id, with a character on the map) or an NPC unit.
  Human& Player(int32_t Id, int16_t Figure = 3) {
    TDZ_Fight& f = *fight;
    Human& u = f.FPlayers[f.FPlayerCount++];
    u.Used = 1;
    u.Id = u.CharId = Id;
    u.Figure = Figure;
    // SetUp has already added the own figure, so a second one with the same id is avoided.
    if (Id != kOwnId) men.AddMan(Id);
    Merge();
    return u;
  }
  Human& Npc(int32_t Number, int32_t Record = 1) {
    TDZ_Fight& f = *fight;
    Human& u = f.FNpcs[f.FNpcCount++];
    u.Used = 1;
    // The count has just gone up, so the first NPC gets 100,000,001.
    u.Id = 100'000'000 + f.FNpcCount;
    u.CharId = Number;
    u.CharIndex = Record;
    Merge();
    return u;
  }
  // The unit count is set from both lists before they are merged, so it has to be worked out again
  // after each added unit.
  void Merge() {
    TDZ_Fight& f = *fight;
    f.FUnitCount = static_cast<uint16_t>(f.FPlayerCount + f.FNpcCount);
    f.MergeUnitLists();
  }
  // Players come first in the combined list, so with two players the NPC in slot 0 is unit 2.
  int32_t NpcIndex(int32_t Slot) const { return fight->FPlayerCount + Slot; }
  Lines DrawKind(int32_t Kind, int32_t Index, int32_t X = 200, int32_t Y = 300) {
    Merge();
    // The draw call takes Y before X, the reverse of this helper's order. The 4 is the direction
    // that appears as d4 in the sprite lines.
    scene.DrawUnitFigure(Kind, Index, 4, 0, Y, X);
    return canvas.Take();
  }
  Twb_Man& ManOf(int32_t Id) { return *men.GetByIndex(men.IndexOfId(Id)); }

  static constexpr int32_t kOwnId = 7;
  // The stay the building slots belong to.
  TModuleSession world;
  TDZ scene;
  TRecordingCanvas canvas;
  Twb_ManManager men;
  Twb_PlayerManager players;
  Twb_Man* own = nullptr;
  std::unique_ptr<TDZ_Fight> fight;
  std::array<NpcRecord, 2> savedNpcs{};
  uint32_t savedNow = 0;
};

// ---- NPCs ----

TEST_F(BattleFigures, TheNpcRowsDrawAsTheirNumbersSay) {
  // Each row names the NPC, its table record and the full list of lines. A record equal to
  // NpcTableSize is the first one past the table and must draw nothing, just like a look of 0.
  const struct {
    const char* what;
    int32_t number;
    int32_t record;
    Lines expected;
  } cases[] = {
      {"a look of 0", 30001, 2, {}},
      {"a record past the table", 30001, NpcTableSize, {}},
      {"standard", 30001, 1, {"sprite (200,300) 00110 e0 d4 a2 c20001"}},
      {"the escort, reduced and with the tint flags only", 42102, 1, {"reduced (200,325) 00110 e8 d4 a2 c20001"}},
      {"56471 in colour effect 10", 56471, 1, {"sprite (200,300) 00110 e10 d4 a2 c20001"}},
      {"three extra sprites", 40036, 1,
       {"sprite (200,350) 00110 e7 d4 a2 c20452", "sprite (198,352) 00110 e7 d4 a2 c20452",
        "sprite (202,352) 00110 e7 d4 a2 c20452", "sprite (200,300) 00110 e8 d4 a2 c20001"}},
  };
  for (const auto& c : cases) {
    // A new battle for each row puts its NPC in slot 0. The global must follow at once, because
    // the assignment destroys the battle it pointed to.
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = 2;
    wb_DZ_Fight = fight.get();
    Human& u = Npc(c.number, c.record);
    // The tint flag is set for two rows, and their e8 comes from it; the plain NPC stays at e0.
    u.TintFlag1 = c.number == 42102 || c.number == 40036 ? 1 : 0;
    EXPECT_EQ(DrawKind(1, 0), c.expected) << c.what;
  }
}

TEST_F(BattleFigures, LevelAurasSleepingBossesJumpsAndHiddenBuildings) {
  Npc(60721);
  Npc(44010);
  Human& jumper = Npc(30001);
  Npc(44100);
  TDZ_Fight& f = *fight;
  const Lines plain0 = {"sprite (200,300) 00110 e0 d4 a2 c20001"};
  f.FAuraLevels[1] = 1;
  EXPECT_EQ(DrawKind(1, 0), plain0) << "level 1 has no aura";
  f.FAuraLevels[1] = 3;
  scene.FClock.MapCounterA = 6;
  // The aura is drawn before the sprite, so it lies behind it. Its corner is (200 - 90, 300 - 150)
  // and its row is the map counter, 6.
  Lines aura = {"cell 2 (110,150) r6 c0 178x194 b11"};
  aura.insert(aura.end(), plain0.begin(), plain0.end());
  EXPECT_EQ(DrawKind(1, 0), aura);

  EXPECT_EQ(DrawKind(1, 1), plain0) << "awake";
  f.FSleeping = 1;
  Lines sleeping = {"text5 (120,50) 2016/100 『ZZZzzz…』"};
  sleeping.insert(sleeping.end(), plain0.begin(), plain0.end());
  EXPECT_EQ(DrawKind(1, 1), sleeping);

  jumper.LeapLeft = 3;
  jumper.LeapHeight = 40;
  // Two sprites make a jump: one 10 pixels below the foot point and one lifted by the leap height,
  // 300 - 40 = 260.
  EXPECT_EQ(DrawKind(1, 2), (Lines{"sprite (200,310) 01110 e0 d4 a2 c20001", "sprite (200,260) 00000 e0 d4 a2 c20001"}));

  EXPECT_EQ(DrawKind(1, 3), plain0);
  f.FHideBuildings = 1;
  EXPECT_EQ(DrawKind(1, 3), Lines{}) << "a building the battle hides";
}

TEST_F(BattleFigures, StealthInKindNineteenShowsOnlyWithTheSeeStealthFlag) {
  fight->FBattleKind = 19;
  Human& u = Npc(30001);
  u.ContestStealth = 1;
  EXPECT_EQ(DrawKind(1, 0), Lines{});
  fight->FSeeStealth = 1;
  // With the flag the figure appears in colour effect 10, with a caption at (200 - 20, 300 - 35).
  EXPECT_EQ(DrawKind(1, 0), (Lines{"sprite (200,300) 00110 e10 d4 a2 c20001", "text1 (180,265) 31/15 隐身中"}));
  // The flag is still set here and the NPC has no stealth of its own, so its number alone keeps it
  // hidden.
  Npc(63030);
  EXPECT_EQ(DrawKind(1, 1), Lines{}) << "NPCs 63029-63032 never show";
}

TEST_F(BattleFigures, BuildingsShiftByLevelAndADisabledSlotKeepsSpriteAndAnchor) {
  const struct {
    int32_t npc;
    uint8_t level;
    int32_t dx, dy;
  } shifts[] = {{41392, 3, 20, 50}, {41392, 1, 40, 50}, {44005, 5, 20, 50}, {41393, 5, 80, 40}, {44007, 2, 50, 70},
                {44004, 4, 60, 20}, {41391, 0, 0, 0},   {41391, 6, 0, 0},   {44016, 3, 0, 0}};
  // The position in this list is the index into Levels: 41392 is entry 6. NPC 44016 is not in it,
  // so its row sets no level and expects no shift.
  const int32_t order[] = {44003, 44004, 44005, 44006, 44007, 41391, 41392, 41393};
  for (const auto& s : shifts) {
    // The levels are cleared for each row, so one building's level cannot move the next.
    SessionValue(&TWorldState::wb_BuildingSlots).Levels = {};
    for (size_t i = 0; i < 8; ++i)
      if (order[i] == s.npc) SessionValue(&TWorldState::wb_BuildingSlots).Levels[i] = s.level;
    int32_t x = 100, y = 200;
    TDZ::AdjustBuildingLook(s.npc, x, y);
    EXPECT_EQ(x - 100, s.dx) << s.npc << " level " << int{s.level};
    EXPECT_EQ(y - 200, s.dy) << s.npc << " level " << int{s.level};
  }
  // On world map 9607 the building slot is 7 - 5 = 2.
  own->SetMapNo(9607);
  Npc(41392);
  SessionValue(&TWorldState::wb_BuildingSlots).Levels[6] = 3;
  // Slots counts from 0, so building slot 2 is entry 1. It starts disabled: neither its look 41500
  // nor the shift for level 3 may show yet.
  SessionValue(&TWorldState::wb_BuildingSlots).Slots[1] = {0, 41500};
  EXPECT_EQ(DrawKind(1, 0), Lines{"sprite (200,300) 00110 e0 d4 a2 c20001"});
  SessionValue(&TWorldState::wb_BuildingSlots).Slots[1].Enabled = 1;
  // Enabling the slot brings both changes at once: the look 41500 and the level 3 shift, (200 +
  // 20, 300 + 50).
  EXPECT_EQ(DrawKind(1, 0), Lines{"sprite (220,350) 00110 e0 d4 a2 c41500"});
  fight->FBattleKind = 15;
  EXPECT_EQ(DrawKind(1, 0), Lines{"sprite (200,300) 00110 e0 d4 a2 c20001"}) << "kind 15 draws the NPC itself";
}

// ---- Giant monsters ----

TEST_F(BattleFigures, GiantFramesFollowStateAndTick) {
  const struct {
    int32_t npc;
    int32_t slot;  // the Taco's piece
    uint8_t state;
    int32_t tick;
    int32_t frame;
  } cases[] = {
      {50001, 0, 0, 5, 1},  {50001, 0, 1, 9, 0},  {50001, 0, 3, 7, 5},  {50001, 0, 7, 7, 1},  {50003, 0, 0, 7, 2},
      {50003, 0, 4, 7, 6},  {50003, 0, 9, 6, 0},  {50002, 0, 2, 4, 3},  {50002, 1, 2, 2, 2},  {50002, 3, 2, 4, 4},
      {50002, 5, 6, 0, 2},  {50002, 8, 2, 2, 3},  {50002, 2, 2, 6, 3},  {50002, 4, 1, 12, 1},
  };
  for (const auto& c : cases) {
    fight = std::make_unique<TDZ_Fight>();
    wb_DZ_Fight = fight.get();
    // A piece is known by its slot, so the slots before it are filled too. For piece 8 nine NPCs
    // are made and the last is drawn.
    for (int32_t i = 0; i <= c.slot; ++i) Npc(c.npc);
    Human& u = fight->FNpcs[c.slot];
    u.Action = c.state;
    u.AnimTicks = c.tick;
    const Lines lines = DrawKind(2, c.slot);
    ASSERT_EQ(lines.size(), 1u) << c.npc;
    // The blanks on both sides matter: without the last one, r1 would also match r10.
    EXPECT_NE(lines[0].find(" r" + std::to_string(c.frame) + " "), std::string::npos)
        << c.npc << " piece " << c.slot << " state " << int{c.state} << " tick " << c.tick << ": " << lines[0];
    // The drawing writes the frame back to the NPC list itself and not just to the merged copy,
    // which the next merge would replace.
    EXPECT_EQ(fight->FNpcs[c.slot].PieceFrame, c.frame);
    // The battle is new in each row and its stored frame starts at 0, so only a frame other than 0
    // counts as a change.
    EXPECT_EQ(fight->FPictureChanged, c.frame != 0 ? 1 : 0);
  }
}

TEST_F(BattleFigures, ADefeatedGiantFadesByFiveAFrameDownToFiveOrLess) {
  Human& u = Npc(50001);
  u.Down = 1;
  u.FadeLevel = 17;
  // The line shows 17, the level before the step, and the check below finds 12: the figure is
  // drawn first and faded afterwards. The b-1 is the alpha blend, the one blend that prints a
  // level.
  EXPECT_EQ(DrawKind(2, 0), Lines{"cell " + std::to_string(kDino) + " (83,-600) r0 c0 656x946 b-1 l17"});
  EXPECT_EQ(fight->FNpcs[0].FadeLevel, 12);
  DrawKind(2, 0);
  DrawKind(2, 0);
  EXPECT_EQ(fight->FNpcs[0].FadeLevel, 2) << "12, 7, then 2";
  DrawKind(2, 0);
  EXPECT_EQ(fight->FNpcs[0].FadeLevel, 2) << "a level of 5 or less stays";
}

TEST_F(BattleFigures, FireStartsOnFrameThreeOnlyWhileFireAndWoodAreIdleWoodWheneverIdle) {
  // The animation counters live in the pictures, so the three slots need objects before a counter
  // can be read or set.
  for (int slot : {31, 32, 33}) scene.FPictures[static_cast<size_t>(slot)] = std::make_unique<TMyImage>("x", 1, std::span<Twb_MrgFile* const>{}, nullptr);
  // References to the live counters: the test sets a stage of the animation through them and sees
  // each step that the scene makes.
  uint16_t& wood = scene.Picture(31)->FAnimCounter;
  uint16_t& fire = scene.Picture(33)->FAnimCounter;
  scene.DrawFire(2, 0, 0);
  EXPECT_EQ(fire, 0) << "frame 2 starts nothing";
  wood = 4;
  scene.DrawFire(3, 0, 0);
  EXPECT_EQ(fire, 0) << "the wood runs";
  scene.DrawWoodBreak(3, 0, 0);
  EXPECT_EQ(wood, 5) << "a running wood steps on";
  EXPECT_EQ(fight->FWoodRunning, 1);
  wood = 0;
  scene.DrawFire(3, 0, 0);
  EXPECT_EQ(fire, 2);
  // The row is half the counter: the fire starts at 2, and 2 / 2 = 1.
  EXPECT_EQ(canvas.Take().back(), "cell 24 (0,0) r1 c0 280x210 b11");
  // The next step makes 18, and 18 / 2 = 9 is past the last row, 8, so the counter returns to 0
  // and the fire is idle again.
  fire = 17;
  scene.DrawFire(3, 0, 0);
  EXPECT_EQ(fire, 0) << "(18 div 2) mod 10 passes 8";
  scene.DrawWoodBreak(3, 0, 0);
  EXPECT_EQ(wood, 2);
  // The wood ends on its next step, which clears both the counter and the running flag. Frame 0
  // does not start it anew.
  wood = 13;
  scene.DrawWoodBreak(0, 0, 0);
  EXPECT_EQ(wood, 0);
  EXPECT_EQ(fight->FWoodRunning, 0);
}

// ---- Players ----

TEST_F(BattleFigures, AJumpDrawsOnTheGroundAndLiftedWithItsCaptionWhileTheEffectsStayDown) {
  // Two players with the same leap and effect show what depends on being the own figure: the
  // looks, which were set on the own figure alone, and the caption, which has no text for it.
  Human& me = Player(kOwnId);
  Human& other = Player(8);
  own->FLook1.Item = 101;
  own->FLook2.Item = 102;
  own->FLook3.Item = 103;
  for (Human* u : {&me, &other}) {
    u->LeapLeft = 2;
    u->LeapHeight = 30;
    u->EffectAOn = 1;
    u->EffectFrameA = 4;
  }
  scene.FClock.Count300 = 2;
  // With the foot at 300 and a leap of 30, the ground figure is at 310, the lifted one at 270 and
  // the caption at 270 - 60 = 210. The effect cell is placed from the foot, 300 - 200 = 100. The
  // ground figure leaves out the second look, 102.
  EXPECT_EQ(DrawKind(0, 0), (Lines{"role (200,310) 040011 e0 looks 101,0,103 a7 f3",
                                   "role (200,270) 000100 e0 looks 101,102,103 a7 f3",
                                   "text1 (170,210) 65504/15 ", "cell 6 (50,100) r4 c0 350x350 b11",
                                   "map 7 (200,270)"}));
  EXPECT_EQ(DrawKind(0, 1), (Lines{"role (200,310) 040011 e0 looks 0,0,0 a7 f3", "role (200,270) 000100 e0 looks 0,0,0 a7 f3",
                                   "text1 (170,210) 65504/15 轻功跳跃", "cell 6 (50,100) r4 c0 350x350 b11",
                                   "map 8 (200,270)"}));
  EXPECT_EQ(fight->FUnits[0].ColourSet, 103);
  EXPECT_EQ(fight->FLookChanged, 1);
}

TEST_F(BattleFigures, AHiddenPlayerThatStartsBlinkingShowsOnThreeOfFiveFrames) {
  Player(kOwnId);
  Human& hidden = Player(8);
  hidden.Hidden = 1;
  hidden.Blink = 1;
  std::string shown;
  // One character per frame, x for a frame that drew something, so the blink reads as a pattern:
  // three shown, then two empty.
  for (int frame = 0; frame < 5; ++frame) shown += DrawKind(0, 1).empty() ? '-' : 'x';
  EXPECT_EQ(shown, "xxx--");
  // Hidden 2 is a different state from 1: the figure is drawn in every case of the blink, with the
  // look 65534 in place of its own.
  hidden.Hidden = 2;
  EXPECT_EQ(DrawKind(0, 1), Lines{"role (200,300) 000111 e0 looks 65534,0,0 a7 f3"}) << "the plain figure";
  hidden.LeapLeft = 1;
  hidden.Hidden = 1;
  EXPECT_EQ(DrawKind(0, 1), Lines{}) << "a hidden jump";
}

TEST_F(BattleFigures, TheLookOverrideIs131ForBitSevenElseFiveAndTheOwnUnitWaitsForItsConfirmation) {
  Player(kOwnId);
  Player(8);
  const struct {
    int32_t index, id, confirm;
    uint8_t figure;
    const char* expected;
  } cases[] = {
      {1, 8, 0, 0x81, "f131"}, {1, 8, 0, 2, "f5"}, {0, kOwnId, 0, 0x81, "f3"}, {0, kOwnId, kOwnId, 0x81, "f131"},
      {0, kOwnId, kOwnId, 0, "f3"},
  };
  for (const auto& c : cases) {
    players.FLookOverrideId = c.id;
    players.FLookOverrideConfirmId = c.confirm;
    players.FLookOverrideFigure = c.figure;
    const Lines lines = DrawKind(0, c.index);
    ASSERT_FALSE(lines.empty());
    // The figure is the last field of a role line, so the text after the last blank is enough.
    EXPECT_EQ(lines[0].substr(lines[0].rfind(' ') + 1), c.expected) << c.index << " " << int{c.figure};
  }
}

TEST_F(BattleFigures, GlowShowsOverTheLiftedFigureButNotOnWorldMaps17001To17090) {
  Player(kOwnId);
  own->FLook2.Item = 12170;  // row 2 of the glowing pieces
  scene.FClock.Count10 = 3;
  scene.FClock.Count28 = 9;
  // The rows of the two glow cells are the two clock counters set above, 3 and 9.
  const Lines glow = {"role (200,300) 000110 e0 looks 0,12170,0 a7 f3", "cell 4 (125,180) r3 c0 150x150 b11",
                      "cell 5 (100,150) r9 c0 200x200 b11", "map 7 (200,300)"};
  for (const int32_t map : {1000, 17000, 17001, 17090, 17091}) {
    own->SetMapNo(static_cast<uint16_t>(map));
    Lines expected = glow;
    if (map >= 17001 && map <= 17090) expected.erase(expected.begin() + 1, expected.begin() + 3);
    EXPECT_EQ(DrawKind(0, 0), expected) << map;
  }
  // One glowing piece is enough, whatever the other two arguments hold.
  EXPECT_TRUE(TDZ::HasGlowEquipment(0, 0, 12847));
  EXPECT_FALSE(TDZ::HasGlowEquipment(0, 0, 0));
}

TEST_F(BattleFigures, TeamCostumesDrawAsSpritesAndOneOutsideItsTableKeepsTheFigure) {
  fight->FBattleKind = 11;
  Human& u = Player(kOwnId, 3);
  u.Class = 22;
  EXPECT_EQ(DrawKind(0, 0), (Lines{"sprite (200,300) 00110 e0 d4 a2 c10066", "map 7 (200,300)"}));
  u.Class = 24;
  EXPECT_EQ(DrawKind(0, 0), (Lines{"sprite (200,300) 00110 e0 d4 a2 c10066", "map 7 (200,300)"}));
  fight->FBattleKind = 13;
  // Class 24 has no costume in kind 13, so the 10066 from the draw before stays; this step depends
  // on coming after it. Class 23 then gives 10368, which shows that kind 13 has costumes of its
  // own.
  u.Class = 24;
  EXPECT_EQ(DrawKind(0, 0), (Lines{"sprite (200,300) 00110 e0 d4 a2 c10066", "map 7 (200,300)"}))
      << "costume 24 of kind 13 keeps the figure";
  u.Class = 23;
  EXPECT_EQ(DrawKind(0, 0), (Lines{"sprite (200,300) 00110 e0 d4 a2 c10368", "map 7 (200,300)"}));
}

TEST_F(BattleFigures, GuardsWearTheirOwnersLook) {
  Human& me = Player(kOwnId, 4);
  Player(8, 6);
  own->FLook1.Item = 201;
  Human& mine = Npc(38520);
  mine.OwnerId = kOwnId;
  Human& other = Npc(38179);
  other.OwnerId = 8;
  Human& plainGuard = Npc(38179);
  plainGuard.OwnerId = kOwnId;
  plainGuard.Status[5] = 1;  // the owner's status colours an own guard
  me.Status[5] = 1;
  // The owner and status fields were written after the units were added, and DrawGuard is called
  // directly, so the combined list must be brought up to date by hand.
  Merge();
  // The first argument is the owner's index and the second the guard's, both in the combined list,
  // followed later by Y and then X. With two players the guards are units 2, 3 and 4.
  scene.DrawGuard(0, NpcIndex(0), 2, 0, 300, 200);
  scene.DrawGuard(1, NpcIndex(1), 2, 0, 300, 200);
  scene.DrawGuard(0, NpcIndex(2), 2, 0, 300, 200);
  // The looks come from the owner's figure on the map and the f number from the owner's unit: 201
  // and 4 for the own guards, 6 for the guard of player 8. The owner's status turns the third
  // guard to e3, but leaves guard 38520 at e7.
  EXPECT_EQ(canvas.Take(), (Lines{"role (200,300) 000110 e7 looks 201,0,0 a7 f4", "role (200,300) 000110 e7 looks 0,0,0 a7 f6",
                                  "role (200,300) 000110 e3 looks 201,0,0 a7 f4"}));
  other.LeapLeft = 1;
  other.LeapHeight = 20;
  Merge();
  scene.DrawGuard(1, NpcIndex(1), 2, 0, 300, 200);
  // The jump of a guard follows the same measures: 310 on the ground, 300 - 20 = 280 lifted, and
  // the caption at 280 - 60 = 220.
  EXPECT_EQ(canvas.Take(), (Lines{"role (200,310) 010011 e0 looks 0,0,0 a7 f6", "role (200,280) 000100 e0 looks 0,0,0 a7 f6",
                                  "text1 (170,220) 63488/15 轻功跳跃"}));
}

TEST_F(BattleFigures, ContestItemsReplaceOrHideTheFigureAndOnlyItsOwnPlayerSeesItHidden) {
  TModuleSession battle{[](TGameModule& m) { m.State<TBattleState>(); }};  // the fight's purchases are the stay's
  fight->FBattleKind = 19;
  Human& me = Player(kOwnId);
  Human& other = Player(8);
  // Contest slots count from 1 and the shop's rows from 0, so slot 1 reads Rows[0]. The effects
  // below sit in different columns on purpose, because the whole row is searched.
  me.ContestSlot = 1;
  other.ContestSlot = 2;
  SessionValue(&TBattleState::wb_ContestShop).Rows[0][3] = {1, 4167};
  SessionValue(&TBattleState::wb_ContestShop).Rows[1][0] = {1, 4167};
  Merge();
  scene.DrawContestFigure(200, 300, 0, 4, 2, 0);
  scene.DrawContestFigure(200, 300, 0, 4, 2, 1);
  // Two figures are drawn but the lines of just one come back: the own player is shown tinted with
  // a caption, the other is not drawn at all.
  EXPECT_EQ(canvas.Take(), (Lines{"role (200,300) 000110 e10 looks 0,0,0 a2 f3", "text1 (180,265) 31/15 隐身中"}));
  SessionValue(&TBattleState::wb_ContestShop).Rows[1][5] = {1, 4126};
  // A first field of 0 makes the entry inactive, so 4167 no longer hides the player even though
  // its number is still in the table.
  SessionValue(&TBattleState::wb_ContestShop).Rows[1][0] = {0, 4167};
  SessionValue(&TBattleState::wb_ContestShop).Rows[1][1] = {1, 4087};
  scene.DrawContestFigure(200, 300, 0, 4, 2, 1);
  // The two remaining entries act together: 4126 adds the cell behind the figure, and 4087
  // replaces the figure with a sprite.
  EXPECT_EQ(canvas.Take(), (Lines{"cell 11 (50,110) r0 c0 290x290 b11", "sprite (200,300) 00110 e0 d4 a2 c10681"}));
  other.ContestSlot = 15;
  Merge();
  scene.DrawContestFigure(200, 300, 0, 4, 2, 1);
  EXPECT_EQ(canvas.Take(), Lines{"role (200,300) 000110 e0 looks 0,0,0 a2 f3"}) << "a slot outside 1..14 keeps the figure";
}

// The war effects of the battle zone are the active entries of the participant table
// the contest figure reads; 4167 and 4222 hide another player's life text too.
TEST_F(BattleFigures, AWarEffectIsAnActiveEntryOfTheCombatantsParticipantSlot) {
  TModuleSession battle{[](TGameModule& m) { m.State<TBattleState>(); }};
  fight->FBattleKind = 19;
  Human& me = Player(kOwnId);
  Human& other = Player(8);
  me.ContestSlot = 1;
  other.ContestSlot = 2;
  TContestShopTable& shop = SessionValue(&TBattleState::wb_ContestShop);
  shop.Rows[1][4] = {1, 4222};
  shop.Rows[1][5] = {0, 4167};
  shop.Rows[0][0] = {1, 4167};
  Merge();
  struct TCase {
    int32_t Index, Effect;
    bool Has;
  };
  // Index 1 has an inactive 4167 and index 0 has no 4222, so the two false cases test the active
  // flag and the choice of row separately.
  for (const TCase c : {TCase{1, 4222, true}, TCase{1, 4167, false}, TCase{0, 4167, true}, TCase{0, 4222, false}})
    EXPECT_EQ(scene.HasWarEffect(c.Index, c.Effect), c.Has) << c.Index << " " << c.Effect;
  other.ContestSlot = 0;
  // Slot and unit data are read from the combined list, so each change above it is followed by a
  // merge.
  Merge();
  EXPECT_FALSE(scene.HasWarEffect(1, 4222)) << "no slot, no effect";
  other.ContestSlot = 2;
  fight->FBattleKind = 5;
  Merge();
  EXPECT_FALSE(scene.HasWarEffect(1, 4222)) << "only in the battle zone";
  fight->FBattleKind = 19;
  Merge();
  std::vector<std::string> texts;
  // The sink receives the overlay texts in place of a screen. It holds a reference to the local
  // texts, so it is removed at the end of the test, before that vector goes.
  scene.FOverlaySink = [&](const std::string& What, int32_t, int32_t, int32_t) { texts.push_back(What); };
  scene.DrawLifeText(1, 200, 300);
  EXPECT_TRUE(texts.empty()) << "another player's life text hides under 4222";
  scene.DrawLifeText(0, 200, 300);
  EXPECT_EQ(texts.size(), 1u) << "the own one shows under 4167";
  shop.Rows[1][4] = {};
  scene.DrawLifeText(1, 200, 300);
  // The own text was the first; clearing 4222 lets the other player's text through as the second.
  EXPECT_EQ(texts.size(), 2u);
  scene.FOverlaySink = nullptr;
}

TEST_F(BattleFigures, TheJumpCaptionCyclesRedWhiteYellowWhite) {
  // The cycle has four steps, so count 4 gives the first colour again. In 5-6-5 form 63488 is
  // 0xF800, 65535 is 0xFFFF and 65504 is 0xFFE0.
  const int32_t expected[] = {63488, 65535, 65504, 65535, 63488};
  for (int c = 0; c < 5; ++c) {
    scene.FClock.Count300 = c;
    EXPECT_EQ(scene.JumpTextColour(), expected[c]) << c;
  }
}

}  // namespace
