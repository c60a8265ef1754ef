// The characters each frame: the shared animation phases on a manual clock, the draw
// list with riders, the aura turns and looks, the sprite frame cycles and placement
// rules by table, the placing drawer's frames, shadows and markers, and two screenshots
// (walkers, a rider and a creature; a cart, a horse and a following pet) in which
// each figure is found at its place by its inked pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "world/FigureWorld.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "fixtures/DemoFigures.h"
#include "fixtures/PictureWriter.h"
#include "platform/Surface.h"
#include "scene/MapCtrl.h"
#include "scene/MapDrawOps.h"
#include "scene/SceneCtrl.h"
#include "platform/Random.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/cs_Pet.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/RankUnion.h"

using namespace figureworld;

namespace {

constexpr uint16_t kFrameBack = 0xFFFF;

// The globals of the world, lent for a test and taken back.
class TWorldGlobals {
 public:
  TWorldGlobals() {
    FSavedNow = wb_NowTime;
    wb_SceneCtrl = FScene.get();
    wb_PlayerManager = FPlayers.get();
    wb_ManManager = FMans.get();
    wb_MapCtrl = FMap.get();
    wb_RankUnion = &FRank;
  }
  ~TWorldGlobals() {
    wb_RankUnion = nullptr;
    wb_MapCtrl = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneCtrl = nullptr;
    wb_NowTime = FSavedNow;
  }
  Twb_Man* Add(int32_t id, int32_t x, int32_t y) {
    Twb_Man* m = FMans->GetByIndex(FMans->AddMan(id));
    m->SetX(x);
    m->SetY(y);
    return m;
  }
  std::unique_ptr<Twb_SceneCtrl> FScene = std::make_unique<Twb_SceneCtrl>();
  std::unique_ptr<Twb_PlayerManager> FPlayers = std::make_unique<Twb_PlayerManager>();
  std::unique_ptr<Twb_ManManager> FMans = std::make_unique<Twb_ManManager>();
  std::unique_ptr<Twb_MapCtrl> FMap = std::make_unique<Twb_MapCtrl>();
  Twb_RankUnion FRank;
  uint32_t FSavedNow = 0;
};

class CharacterFrameTest : public ::testing::Test {
 protected:
  TWorldGlobals w;
};

// Runs frames 1 ms apart from `from` to `to` and records when the phase changed.
std::vector<uint32_t> StepTimes(Twb_ManManager& m, int phase, uint32_t from, uint32_t to) {
  std::vector<uint32_t> times;
  for (uint32_t t = from; t <= to; ++t) {
    wb_NowTime = t;
    const int before = m.FPhases[static_cast<size_t>(phase)].Counter;
    m.Tick();
    if (m.FPhases[static_cast<size_t>(phase)].Counter != before) times.push_back(t);
  }
  return times;
}

TEST_F(CharacterFrameTest, PhaseAStepsFiveTimesIn1100MsAndPhaseEAtMostEvery101Ms) {
  for (auto& p : w.FMans->FPhases) p.Time = 1000;
  w.FRank.FChampionId = 77;
  Twb_ManManager& m = *w.FMans;
  const auto a = StepTimes(m, Twb_ManManager::kPhaseA, 1001, 2100);
  EXPECT_EQ(a, (std::vector<uint32_t>{1201, 1402, 1603, 1804, 2005}));
  EXPECT_EQ(m.FPhases[Twb_ManManager::kPhaseA].Counter, 5);
  for (auto& p : m.FPhases) p = {0, 3000};
  const auto e = StepTimes(m, Twb_ManManager::kPhaseE, 3001, 5000);
  ASSERT_EQ(e.size(), 19u);
  for (size_t i = 1; i < e.size(); ++i) EXPECT_EQ(e[i] - e[i - 1], 101u);
  EXPECT_EQ(m.FPhases[Twb_ManManager::kPhaseE].Counter, 3);  // 1..16, then back to 1
  // No honour ids: B, C and D stay; F runs 0..3.
  for (int p : {Twb_ManManager::kPhaseB, Twb_ManManager::kPhaseC, Twb_ManManager::kPhaseD})
    EXPECT_EQ(m.FPhases[static_cast<size_t>(p)].Counter, 0);
  EXPECT_EQ(m.FPhases[Twb_ManManager::kPhaseF].Counter, 9 % 4);
}

TEST_F(CharacterFrameTest, HonourPhasesPassOneToFourOnceThenCycleFiveToTwelve) {
  w.FPlayers->FHonourIds[1] = 5;
  for (auto& p : w.FMans->FPhases) p.Time = 0;
  std::vector<int> seen;
  for (uint32_t t = 201; seen.size() < 14; t += 201) {
    wb_NowTime = t;
    w.FMans->Tick();
    seen.push_back(w.FMans->FPhases[Twb_ManManager::kPhaseC].Counter);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5, 6}));
  EXPECT_EQ(w.FMans->FPhases[Twb_ManManager::kPhaseB].Counter, 0);
}

TEST_F(CharacterFrameTest, EveryCharacterStepsItsFrameEachTick) {
  Twb_Man* walker = w.Add(1, 0, 0);
  Twb_Man* stander = w.Add(2, 0, 0);
  walker->FAction = 1;  // on a long leg, so it walks all along
  walker->FGoalX = 2000;
  walker->FLegStartTime = 10'000;
  walker->FWalkFrameInterval = 50;
  stander->FFrameInterval = 100;
  wb_NowTime = 10'000;
  for (uint32_t t = 10'000; t <= 10'300; t += 10) {
    wb_NowTime = t;
    w.FMans->Tick();
  }
  EXPECT_EQ(walker->FFrame, 6 % 8);  // a step each 60 ms of 10-ms frames after the first
  EXPECT_EQ(stander->FFrame, 2);  // standing steps every FFrameInterval + 50 ms
}

TEST_F(CharacterFrameTest, ARiddenHorseIsListedJustBeforeItsRiderAnIdleOneAtItsOwnPlace) {
  Twb_Man* own = w.Add(1, 100, 400);
  w.FMans->FOwnMan = own;
  Twb_Man* rider = w.Add(2, 500, 300);
  rider->FHorse = std::make_unique<Twb_Horse>(rider);
  rider->FRiding = 1;
  Twb_Man* walker = w.Add(3, 497, 300);
  Twb_Man* owner = w.Add(4, 700, 350);
  owner->FHorse = std::make_unique<Twb_Horse>(owner);
  owner->FHorse->FX = 600;
  owner->FHorse->FY = 200;
  w.FMap->FDrawCount = 0;
  w.FMans->AddVisibleToDrawList(0, 0);
  std::vector<const TObject*> order;
  for (int i = 0; i < w.FMap->FDrawCount; ++i) order.push_back(w.FMap->FDrawEntries[static_cast<size_t>(i)].Object);
  const std::vector<const TObject*> expected = {owner->FHorse.get(), walker, rider->FHorse.get(), rider, owner, own};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(w.FMap->FDrawEntries[2].SortX, 499);
  EXPECT_EQ(w.FMap->FDrawEntries[2].Kind, TMapObjectKind::Horse);
}

TEST_F(CharacterFrameTest, AurasTakeTurnsEveryTwoSeconds) {
  Twb_Man* m = w.Add(1, 0, 0);
  m->FAuraBits = 1 | 2;
  const std::vector<std::pair<uint32_t, int>> frames = {{5000, 2}, {7000, 2}, {7001, 7}, {9001, 7}, {9002, 2}};
  for (auto [t, code] : frames) {
    wb_NowTime = t;
    EXPECT_EQ(m->ChooseAura(true), code) << t;
  }
  // A code no longer carried gives way to the first at once.
  m->FAuraBits = 4 | 8;
  wb_NowTime = 9003;
  EXPECT_EQ(m->ChooseAura(true), 3);
  m->FAuraBits = 16;  // bit 4 carries no aura
  EXPECT_EQ(m->ChooseAura(true), 0);
  m->FAuraBits = 0;
  m->FExtraAura[0] = 1;
  EXPECT_EQ(m->ChooseAura(true), 28);
  EXPECT_EQ(m->ChooseAura(false), 0);
}

TEST_F(CharacterFrameTest, FigureActionLooksAndFigureCode) {
  Twb_Man* m = w.Add(200, 0, 0);
  EXPECT_EQ(m->DrawnFigure(), 250);
  m->SetFigure(3);
  EXPECT_EQ(m->DrawnFigure(), 250);
  Twb_Man* n = w.Add(401, 0, 0);
  n->SetFigure(3);
  EXPECT_EQ(n->DrawnFigure(), 3);

  n->FLook1.Item = 10002;
  n->FLook2.Item = 10003;
  struct Case {
    uint16_t Sect;
    uint8_t Flag;
    uint16_t Look1;
  };
  for (const Case& c : {Case{10, 0, 65534}, Case{10, 1, 10002}, Case{19, 1, 65534}, Case{19, 2, 10002},
                        Case{3, 0, 10002}}) {
    n->FPlayer->FSectId = c.Sect;
    n->FSectWeaponFlag = c.Flag;
    uint16_t looks[3];
    n->FigureLooks(looks);
    EXPECT_EQ(looks[0], c.Look1) << c.Sect << " " << int{c.Flag};
    EXPECT_EQ(looks[1], 10003);
  }

  wb_NowTime = 1000;
  n->FAction = 1;
  EXPECT_EQ(n->FigureAction(), 1);
  n->FRiding = 1;
  EXPECT_EQ(n->FigureAction(), 8);
  n->FAction = 0;
  EXPECT_EQ(n->FigureAction(), 9);
  n->FRiding = 0;
  EXPECT_EQ(n->FigureAction(), 7);
  // A leap walks for its flight time, then stands.
  n->FAction = 4;
  n->FLegStartTime = 600;
  n->FLeapTime = 400;
  EXPECT_EQ(n->FigureAction(), 1);
  wb_NowTime = 1001;
  EXPECT_EQ(n->FigureAction(), 7);
  // Struck: until frame 7 has been shown.
  n->FStruck = 1;
  n->FFrame = 6;
  EXPECT_EQ(n->FigureAction(), 4);
  n->FFrame = 7;
  EXPECT_EQ(n->FigureAction(), 4);
  EXPECT_EQ(n->FStruck, 0);
}

// ---- Sprite frame cycles and placement rules ----

TEST(SpriteRules, FrameCyclesByCodeAndAction) {
  struct Case {
    int Code, Action, Frame, Shown;
  };
  for (const Case& c : {Case{10001, 3, 25, 5}, Case{10002, 3, 25, 1}, Case{10674, 3, 25, 3}, Case{20714, 3, 40, 6},
                        Case{44092, 3, 40, 2}, Case{44091, 3, 40, 40}, Case{44092, 1, 40, 40},
                        Case{44093, 1, 40, 0}, Case{44093, 2, 40, 40}, Case{44094, 2, 41, 1}, Case{20712, 1, 25, 1},
                        Case{10598, 1, 13, 5}, Case{41056, 2, 33, 33}})
    EXPECT_EQ(SpriteFrameCycle(c.Code, c.Action, c.Frame), c.Shown) << c.Code << " " << c.Action;
}

TEST(SpriteRules, PlacementRulesByTable) {
  struct Case {
    uint32_t Code;
    bool Full;
    int Action, Frame, Direction;
    int Dy, NewAction, NewFrame, NewDirection;
    bool NoShadow;
  };
  const Case cases[] = {
      {20500, true, 1, 5, 3, 33, 1, 5, 3, false},     {20500, false, 1, 5, 3, 24, 1, 5, 3, false},
      {20507, false, 2, 5, 3, 60, 2, 5, 3, false},    {20601, true, 1, 7, 3, 0, 1, 3, 3, false},
      {41001, true, 1, 7, 3, 0, 4, 0, 0, true},       {43500, true, 2, 7, 3, 0, 4, 0, 0, true},
      {44001, true, 2, 5, 3, 0, 3, 9, 0, true},       {44001, true, 3, 5, 3, 0, 3, 5, 0, true},
      {41192, true, 1, 5, 3, 31, 3, 5, 0, false},     {41076, true, 1, 25, 3, 0, 3, 5, 0, false},
      {41079, true, 1, 25, 3, 0, 3, 1, 0, false},     {41380, true, 1, 5, 3, 0, 2, 0, 0, false},
      {42004, true, 2, 13, 3, 0, 1, 1, 0, false},     {42018, true, 2, 13, 3, 0, 1, 1, 0, false},
      {65005, true, 1, 5, 3, 0, 4, 0, 0, true},       {66003, true, 1, 5, 3, 0, 4, 0, 0, false},
      {10598, true, 1, 13, 3, 0, 1, 13, 3, false},
  };
  for (const Case& c : cases) {
    int x = 10, y = 100, frame = c.Frame, dir = c.Direction, action = c.Action;
    uint32_t code = c.Code;
    EXPECT_EQ(AdjustSpritePlacement(x, y, code, c.Full, frame, dir, action), c.NoShadow) << c.Code;
    EXPECT_EQ(x, 10) << c.Code;
    EXPECT_EQ(y, 100 + c.Dy) << c.Code;
    EXPECT_EQ(action, c.NewAction) << c.Code;
    EXPECT_EQ(frame, c.NewFrame) << c.Code;
    EXPECT_EQ(dir, c.NewDirection) << c.Code;
    EXPECT_EQ(code, c.Code);
  }
}

TEST(SpriteRules, SequencesStepEveryFourPlacements) {
  std::vector<uint32_t> codes;
  for (int i = 0; i < 24; ++i) {
    int x = 0, y = 0, frame = 0, dir = 0, action = 1;
    uint32_t code = 42002;
    EXPECT_TRUE(AdjustSpritePlacement(x, y, code, true, frame, dir, action));
    codes.push_back(code);
  }
  // Wherever the shared counter stood, the pictures follow each other in fours.
  for (size_t i = 0; i + 12 < codes.size(); ++i) EXPECT_EQ(codes[i], codes[i + 12]);
  EXPECT_EQ(std::set<uint32_t>(codes.begin(), codes.end()), (std::set<uint32_t>{420021, 420022, 420023}));
  int changes = 0;
  for (size_t i = 1; i < 13; ++i) changes += codes[i] != codes[i - 1];
  EXPECT_EQ(changes, 3);
}

// ---- The placing drawer on pictures ----

// Each frame is one pixel whose colour names its direction and frame: 1 + d * 20 + f.
std::string Marked(int frames) {
  TPalette256 p{};
  for (int i = 1; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
  std::vector<fixtures::TLayoutFrameSpec> out;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < frames; ++f) out.push_back(Solid(1, 1, 0, 0, static_cast<uint8_t>(1 + d * 20 + f)));
  return fixtures::BuildLayoutEntry(p, out);
}

struct TPixel {
  int X, Y, Dir, Frame;
  bool operator==(const TPixel&) const = default;
};

class SpritePlaceTest : public TFigureWorld {
 protected:
  Twb_PlainPic pic;
  void SetUp() override {
    TFigureWorld::SetUp();
    ASSERT_TRUE(pic.SetSize(200, 200));
    Clear();
    WriteArchive("role/npc11.mrg", {{"role\\10001w.cp", Marked(8)},
                                    {"role\\10001s.cp", Marked(8)},
                                    {"role\\10689s.cp", Marked(8)},
                                    {"role\\44001a.cp", Marked(20)},
                                    {"role\\65005.cp", Entry(Solid(2, 2, 0, 0, 1), 1, Palette({0x0841}))},
                                    {"role\\66003.cp", Entry(Solid(1, 1, 0, 0, 1), 1, Palette({0x0300}))}});
    Make();
  }
  void Clear() {
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x) pic.At(x, y) = kFrameBack;
  }
  // The marked pixels drawn (colours below 0x0300).
  std::vector<TPixel> Marks() const {
    std::vector<TPixel> out;
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x)
        if (pic.At(x, y) < 0x0300) out.push_back({x, y, (pic.At(x, y) - 1) / 20, (pic.At(x, y) - 1) % 20});
    return out;
  }
  bool Has(uint16_t colour, int x, int y) const { return pic.At(x, y) == colour; }
  int Count(uint16_t colour) const {
    int n = 0;
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x) n += pic.At(x, y) == colour;
    return n;
  }
};

TEST_F(SpritePlaceTest, AWalkingCreatureShowsItsCycledFrameOverItsShadow) {
  role->DrawNpcSprite(100, 150, nullptr, 10001, 1, 2, 13, pic, 0, 0, 1, 1, 0, 0);
  // The creature stands 52 above the foot line, its shadow 68 above it and 4 left.
  EXPECT_EQ(Marks(), (std::vector<TPixel>{{100, 98, 2, 5}}));
  EXPECT_GT(Count(0x0841), 0);
  Clear();
  role->DrawNpcSprite(100, 150, nullptr, 10001, 1, 2, 13, pic, 0, 0, 1, 1, 0, 7);
  int top = 200;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (Has(0x0841, x, y)) top = std::min(top, y);
  EXPECT_EQ(top, 150 - 68 + 7);  // the lift moves the shadow down
}

TEST_F(SpritePlaceTest, StandingHalvesTheFrameAndFixedSpritesFaceUp) {
  role->DrawNpcSprite(100, 150, nullptr, 10001, 2, 3, 9, pic, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(Marks(), (std::vector<TPixel>{{100, 98, 3, 4}}));
  Clear();
  role->DrawNpcSprite(100, 150, nullptr, 10689, 2, 6, 4, pic, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(Marks(), (std::vector<TPixel>{{100, 98, 0, 2}}));
  Clear();
  for (int action : {0, 4, 5, 6}) role->DrawNpcSprite(100, 150, nullptr, 10001, action, 2, 1, pic, 0, 0, 1, 1, 0, 0);
  EXPECT_EQ(Count(kFrameBack), 200 * 200);
}

TEST_F(SpritePlaceTest, MarkersLieBelowTheMovedAnchorAtEitherSize) {
  role->DrawNpcSprite(100, 150, nullptr, 10001, 1, 4, 0, pic, 0, 0, 1, 1, 2, 0);
  EXPECT_TRUE(Has(0x0300, 100, 150 - 52 + 71));
  EXPECT_EQ(Marks(), (std::vector<TPixel>{{100, 98, 4, 0}}));  // the sprite stays at the anchor
  Clear();
  role->DrawNpcSpriteReduced(100, 150, nullptr, 10001, 1, 4, 0, pic, 0, 0, 1, 1, 2, 0);
  EXPECT_TRUE(Has(0x0300, 100, 150 - 4 + 21));
  EXPECT_EQ(Count(0x0300), 1);
}

TEST_F(SpritePlaceTest, AnEffectPastItsFramesDrawsNothing) {
  role->DrawNpcSprite(100, 150, nullptr, 44001, 3, 5, 19, pic, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(Marks(), (std::vector<TPixel>{{100, 98, 0, 19}}));
  Clear();
  for (int frame : {20, 25, 200, -1}) role->DrawNpcSprite(100, 150, nullptr, 44001, 3, 5, frame, pic, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(Count(kFrameBack), 200 * 200);
}

TEST_F(SpritePlaceTest, AWindowFigureStandsOnTheMapAnchorWithoutShadowAndKeepsToItsClip) {
  TDirectDrawSurface surface(200, 200);
  const auto marks = [&surface] {
    std::vector<TPixel> out;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x)
        if (const uint16_t c = surface.Bits()[y * 200 + x]; c != 0 && c < 0x0300)
          out.push_back({x, y, (c - 1) / 20, (c - 1) % 20});
    return out;
  };
  // Walking: the cycled frame 52 above the foot line, and no shadow under it.
  role->DrawNpcSpriteInWindow(100, 150, nullptr, 10001, 1, 2, 13, surface, TRect{}, 0);
  EXPECT_EQ(marks(), (std::vector<TPixel>{{100, 98, 2, 5}}));
  EXPECT_EQ(std::count(surface.Bits(), surface.Bits() + 200 * 200, 0x0841), 0);
  // Standing halves the frame; a sprite with standing pictures only faces up.
  surface.SetSize(200, 200);
  role->DrawNpcSpriteInWindow(100, 150, nullptr, 10689, 2, 6, 4, surface, TRect{}, 0);
  EXPECT_EQ(marks(), (std::vector<TPixel>{{100, 98, 0, 2}}));
  // A clip that leaves the anchor out draws nothing.
  surface.SetSize(200, 200);
  role->DrawNpcSpriteInWindow(100, 150, nullptr, 10001, 1, 2, 13, surface, TRect{0, 0, 50, 50}, 0);
  EXPECT_TRUE(marks().empty());
}

// ---- The figures on the map ----

class CharacterScreenTest : public TFigureWorld {
 protected:
  std::unique_ptr<TWorldGlobals> w;
  Twb_PlainPic screen;
  Twb_PlainPic* savedScreen = nullptr;
  Tmainrole* savedRole = nullptr;

  void SetUp() override {
    TFigureWorld::SetUp();
    std::string why;
    ASSERT_TRUE(fixtures::WriteDemoFigures(tmp.Real(), why)) << why;
    items.push_back(Item(10002, "WA0100", "WA0100"));
    items.push_back(Item(10003, "MA0102", "MA0103"));
    Make(true, false);
    w = std::make_unique<TWorldGlobals>();
    ASSERT_TRUE(screen.SetSize(320, 160));
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 320; ++x) screen.At(x, y) = 0x18E3;
    savedScreen = wb_ScreenPic;
    savedRole = wb_MainRole;
    wb_ScreenPic = &screen;
    wb_MainRole = role.get();
  }
  void TearDown() override {
    wb_MainRole = savedRole;
    wb_ScreenPic = savedScreen;
    w.reset();
    TFigureWorld::TearDown();
  }
  // The frame: the draw list of the characters, each entry drawn by the client's ops.
  void DrawFrame(int32_t vx, int32_t vy) {
    w->FMap->FDrawCount = 0;
    w->FMans->AddVisibleToDrawList(vx, vy);
    for (int i = 0; i < w->FMap->FDrawCount; ++i) {
      const auto& e = w->FMap->FDrawEntries[static_cast<size_t>(i)];
      MapDrawOps().Draw(e.Kind, *e.Object, vx, vy);
    }
  }
  // The pixels a figure standing on the screen point (X, Y) inks: its body above the
  // point, a little below it for the feet and the shadow.
  int FigureAt(int X, int Y, int HalfWidth = 30, int Above = 110) const {
    return figureworld::InkedPixels(screen, X - HalfWidth, Y - Above, X + HalfWidth, Y + 12, kGround);
  }
  static constexpr uint16_t kGround = 0x18E3;
};

TEST_F(CharacterScreenTest, KindTenAndHiddenFiguresDrawNothing) {
  Twb_Man* own = w->Add(1, 1060, 2130);
  w->FMans->FOwnMan = own;
  own->SetFigure(1);
  own->FKindByte = 10;
  DrawFrame(1000, 2000);
  EXPECT_EQ(figureworld::InkedPixels(screen, 0, 0, 320, 160, kGround), 0);
  own->FKindByte = 0;
  DrawFrame(1000, 2000);
  EXPECT_GT(FigureAt(60, 130), 100);
}

TEST_F(CharacterScreenTest, ScreenshotOfWalkersARiderAndACreature) {
  w->FScene->FSceneKind = 0;
  Twb_Man* own = w->Add(1, 1050, 2140);
  w->FMans->FOwnMan = own;
  own->SetFigure(1);
  own->FAction = 1;
  own->FDir = 2;
  own->FFrame = 3;
  own->FLook1.Item = 10002;
  own->FLook2.Item = 10003;
  Twb_Man* walker = w->Add(2, 1110, 2120);
  walker->SetFigure(128);
  walker->FAction = 1;
  walker->FDir = 5;
  walker->FFrame = 6;
  walker->FAuraBits = 1;  // tinted
  Twb_Man* rider = w->Add(3, 1180, 2150);
  rider->SetFigure(1);
  rider->FAction = 1;
  rider->FDir = 6;
  rider->FFrame = 2;
  rider->FHorse = std::make_unique<Twb_Horse>(rider);
  rider->FHorse->FSpriteCode = 20500;
  rider->FRiding = 1;
  // The carried horse stands, faces and steps with its rider.
  rider->FHorse->SetMounted();
  rider->FHorse->Tick();
  rider->FHorse->FFrame = rider->FFrame;
  Twb_Man* creature = w->Add(4, 1260, 2135);
  creature->SetFigure(11);  // drawn as creature sprite 10598
  creature->FAction = 1;
  creature->FDir = 3;
  creature->FFrame = 13;
  DrawFrame(1000, 2000);
  // Each figure stands on its point less the view (1000, 2000); the ground between
  // the walkers stays bare.
  const struct {
    const char* Who;
    int X, Y;
  } figures[] = {{"own", 50, 140}, {"walker", 110, 120}, {"rider", 180, 150}, {"creature", 260, 135}};
  for (const auto& f : figures) EXPECT_GT(FigureAt(f.X, f.Y, 20, 60), 300) << f.Who;
  EXPECT_EQ(figureworld::InkedPixels(screen, 0, 0, 320, 20, kGround), 0) << "the sky above them";
  // The rider sits on his horse: the demo horse's brown body (its 48 x 34 picture
  // stands above its anchor, one pixel left of the rider's point) shows round him, and
  // round nobody else. Checked by hand: with the horse's entry of the draw list left
  // out, the rider's box holds none of it and the first expectation fails.
  const uint16_t horseBody = fixtures::Rgb(150, 90, 40);
  const auto bodyPixels = [&](int X, int Y) {
    int n = 0;
    for (int y = std::max(Y - 110, 0); y < std::min(Y + 12, 160); ++y)
      for (int x = std::max(X - 40, 0); x < std::min(X + 40, 320); ++x) n += screen.At(x, y) == horseBody;
    return n;
  };
  EXPECT_GT(bodyPixels(180, 150), 50) << "the rider's horse";
  EXPECT_EQ(bodyPixels(50, 140), 0) << "the own figure walks";
}

TEST_F(CharacterScreenTest, ScreenshotOfACartAHorseAndAPetFollowing) {
  w->FScene->FSceneKind = 0;
  GlobalRandom().SetSeed(7);
  wb_NowTime = 500'000;
  Twb_Man* own = w->Add(1, 1040, 2120);
  w->FMans->FOwnMan = own;
  own->SetFigure(1);
  own->SetHorse(0);
  own->SetPet(52001, "小白");
  Twb_Man* walker = w->Add(2, 1190, 2110);
  walker->SetFigure(128);
  walker->SetCart(47037);
  walker->SetNamedCart(43001, "阿福");
  // Both walk a few steps to the right; the followers take their places behind them.
  own->WalkTo(1120, 2120);
  walker->WalkTo(1260, 2110);
  for (int i = 0; i < 40; ++i) {
    wb_NowTime += 50;
    own->Tick();
    walker->Tick();
  }
  EXPECT_NE(own->FHorse->FX, 1040) << "the horse follows";
  EXPECT_NE(walker->FCart->FX, 1190) << "the cart follows";
  DrawFrame(1000, 2000);
  // Both walks have ended facing right (direction 6): the walkers stand on their goals,
  // the followers on their places behind them, each on its point less the view. A lone
  // follower stands 34 to the left of its owner; the first of two, 22 to the left and 14
  // up (the walker's cart goes before his named cart). Checked by hand: with the horse's
  // draw left out, and with the walker's first cart's draw left out, the probe of each fails.
  EXPECT_EQ(std::make_pair(own->GetX(), own->GetY()), std::make_pair(1120, 2120));
  EXPECT_EQ(std::make_pair(walker->GetX(), walker->GetY()), std::make_pair(1260, 2110));
  const struct {
    const char* Who;
    int X, Y;
  } figures[] = {{"own", 120, 120}, {"walker", 260, 110}, {"horse", 120 - 34, 120}, {"cart", 260 - 22, 110 - 14}};
  for (const auto& f : figures) EXPECT_GT(FigureAt(f.X, f.Y, 30, 60), 150) << f.Who << " at " << f.X << "," << f.Y;
  // The cart's body fills the band 40 wide and 20 high above its point, clear of its
  // walker and of the named cart behind it: the wider box above also holds their pixels.
  EXPECT_GT(figureworld::InkedPixels(screen, 238 - 23, 96 - 36, 238 + 17, 96 - 16, kGround), 300) << "the cart's body";
  // Where they started from and walked away, the ground is bare again.
  EXPECT_EQ(figureworld::InkedPixels(screen, 0, 0, 8, 160, kGround), 0);
}

}  // namespace
