// The figure drawing's helpers: the two-picture transformed figures, champion outfits
// and attached sprites, glow counters, overlay slots, the burst, stall signs and the
// map marker table.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/Folders.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "platform/Paths.h"
#include "support/TempFolder.h"
#include "world/Player.h"
#include "world/Role.h"

namespace {

// Drives the per-character figure helpers by setting the global frame clock by hand and reading
// back the counters, codes and times they leave. SetUp builds the world through the base fixture,
// fixes the clock at 50000 and adds one character, which most tests then change directly through
// its fields. Time moves only where a test moves wb_NowTime, so the steps just past a limit (81,
// 201, 3001 ms) decide exactly when an animation advances. TearDown puts the clock back, since it
// is shared with tests outside this class.
class FigureOverlays : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedNow = wb_NowTime;
    wb_NowTime = 50000;
    FMan = Add(5, 400, 300);
  }
  void TearDown() override {
    wb_NowTime = FSavedNow;
    WorldFixture::TearDown();
  }
  uint32_t FSavedNow = 0;
  Twb_Man* FMan = nullptr;
};

TEST_F(FigureOverlays, TheSecondPictureOfATransformedFigureShowsForOneFrameIn201Ms) {
  FMan->FTransformCode = 41107;
  const uint16_t looks[3] = {0, 0, 0};
  FMan->FAltSwitchTime = wb_NowTime;
  const uint32_t start = wb_NowTime;
  std::vector<uint32_t> switches;
  for (int frame = 0; frame < 60; ++frame) {
    // The extra 1 ms puts frame 10 exactly 201 ms after the start. The next switch then comes at
    // 421 and not 401, because 401 - 201 is only 200 ms.
    wb_NowTime = start + 20 * static_cast<uint32_t>(frame) + 1;
    const uint32_t before = FMan->FAltSwitchTime;
    FMan->DrawTransformed(0, 0, 7, looks, 0);
    // A switch is seen only by its restamped time.
    if (FMan->FAltSwitchTime != before) switches.push_back(wb_NowTime - start);
  }
  // The first frame 201 ms or more after a switch shows 41108 and restarts the count.
  EXPECT_EQ(switches, (std::vector<uint32_t>{201, 421, 641, 861, 1081}));

  FMan->FTransformCode = 41200;  // a one-picture code never switches
  // With the last switch at 0, far more than 201 ms have passed, so a two-picture code would
  // switch and restamp at this call.
  FMan->FAltSwitchTime = 0;
  FMan->DrawTransformed(0, 0, 7, looks, 0);
  EXPECT_EQ(FMan->FAltSwitchTime, 0u);
}

TEST_F(FigureOverlays, ChampionOutfitsAndAttachedSprites) {
  struct {
    int rank;
    uint8_t base;
    // For rank 1 the code changes between base 99 and base 100. Ranks 0 and 5 lie outside the list
    // and give code 0, even with a high base.
    uint32_t code;
  } const champions[] = {{1, 99, 10772}, {1, 100, 10774}, {2, 5, 10773}, {4, 120, 10775}, {0, 5, 0}, {5, 120, 0}};
  for (const auto& c : champions) EXPECT_EQ(Twb_Man::ChampionSprite(c.rank, c.base), c.code) << c.rank << " " << int{c.base};

  struct {
    int kind;
    uint32_t code;
    int32_t dx, dy;
  } const carried[] = {{1, 10697, -50, -25}, {2, 10696, -50, -25}, {13, 10692, 0, 0}, {15, 10695, 0, 0}, {3, 0, 0, 0}};
  for (const auto& c : carried) {
    const auto a = Twb_Man::CarriedSprite(c.kind);
    EXPECT_EQ(a.Code, c.code) << c.kind;
    EXPECT_EQ(a.DX, c.dx) << c.kind;
    EXPECT_EQ(a.DY, c.dy) << c.kind;
  }
  struct {
    int kind;
    uint8_t dir;
    uint32_t code;
    int32_t dx, dy;
  } const followers[] = {{1, 0, 10786, -50, -25}, {2, 1, 10789, 65, 25},  {3, 3, 10792, 60, -25},
                         {6, 7, 10793, -65, 25},  {5, 6, 10785, -50, 0}, {0, 0, 0, 0, 0}, {7, 2, 0, 0, 0}};
  for (const auto& c : followers) {
    const auto a = Twb_Man::FollowerSprite(c.kind, c.dir);
    EXPECT_EQ(a.Code, c.code) << c.kind;
    EXPECT_EQ(a.DX, c.dx) << c.kind;
    EXPECT_EQ(a.DY, c.dy) << c.kind;
  }
}

TEST_F(FigureOverlays, SpecialPlayerLists) {
  // The rank is the one-based position in this list, so 13 in third place gives 3, and an id that
  // is absent gives 0.
  FPlayers->FMarkedIdsC = {11, 12, 13, 14};
  // The 0 in the middle is an empty place: looking up id 0 must fail although the value is there,
  // and 23 behind it must still be found.
  FPlayers->FMarkedIdsB = {21, 0, 23};
  FPlayers->FIdListA.assign(300, 1);
  FPlayers->FIdListA[255] = 31;
  FPlayers->FIdListA[256] = 32;  // past the 256 entries looked at
  EXPECT_EQ(FPlayers->ChampionRank(13), 3);
  EXPECT_EQ(FPlayers->ChampionRank(15), 0);
  EXPECT_EQ(FPlayers->ChampionRank(0), 0);
  EXPECT_TRUE(FPlayers->InListB(23));
  EXPECT_FALSE(FPlayers->InListB(0));
  EXPECT_FALSE(FPlayers->InListA(21));
  EXPECT_TRUE(FPlayers->InDynamicList(31));
  EXPECT_FALSE(FPlayers->InDynamicList(32));
  FMan->FId = 21;
  EXPECT_TRUE(FMan->IsInListB());
}

TEST_F(FigureOverlays, GlowingEquipmentCyclesBothCounters) {
  FMan->FLook2.Item = 12020;
  std::vector<int> first, second;
  for (int step = 0; step < 30; ++step) {
    wb_NowTime += 81;
    FMan->AdvanceFigureAnimations();
    first.push_back(FMan->FGlowFrames[0]);
    second.push_back(FMan->FGlowFrames[1]);
  }
  // The first counter runs 0 to 10 and the second 0 to 28. Entry 9 is the tenth step, so it holds
  // 10, and the eleventh step wraps to 0.
  EXPECT_EQ(first[9], 10);
  EXPECT_EQ(first[10], 0);
  EXPECT_EQ(second[27], 28);
  EXPECT_EQ(second[28], 0);
  wb_NowTime += 80;  // not more than 80 ms: no step
  FMan->AdvanceFigureAnimations();
  EXPECT_EQ(FMan->FGlowFrames[0], first.back());

  FMan->FLook2.Item = 12019;
  EXPECT_FALSE(FMan->WearsGlowingItem());
  EXPECT_TRUE(IsSceneRestrictedEquipment(11070));
  EXPECT_TRUE(IsSceneRestrictedEquipment(12847));
  EXPECT_FALSE(IsSceneRestrictedEquipment(11078));
  EXPECT_FALSE(IsSceneRestrictedEquipment(0));
}

TEST_F(FigureOverlays, OverlaySlotsStepByTheirDefinitionAndSlotOneHidesTwoToSix) {
  for (auto& d : FMans->FOverlayDefs) {
    d.Frames = 4;
    d.Width = 10;
    d.FrameMs = 100;
  }
  FMans->FOverlayDefs[2].FrameMs = -1;  // slot 3: every frame
  auto& slots = FMan->FOverlaySlots;
  slots[0] = {1, 0, 0, wb_NowTime};
  // With 4 frames and a step at each call, three calls reach frame 3; the fourth wraps to 0 and
  // clears Active.
  slots[2] = {1, 0, 1, wb_NowTime};  // plays once
  for (int frame = 0; frame < 3; ++frame) {
    wb_NowTime += 20;
    FMan->AdvanceOverlays();
  }
  EXPECT_EQ(slots[0].Frame, 0) << "100 ms not passed";
  EXPECT_EQ(slots[2].Frame, 3);
  wb_NowTime += 20;
  FMan->AdvanceOverlays();
  EXPECT_EQ(slots[2].Frame, 0);
  EXPECT_EQ(slots[2].Active, 0) << "a play-once slot ends with its last frame";
  // Slot 1 has already waited 80 ms, so this makes 180: enough for one step of 100 ms, not two.
  wb_NowTime += 100;
  FMan->AdvanceOverlays();
  EXPECT_EQ(slots[0].Frame, 1);

  // Slot numbers here are one-based. With slot 1 active, an active slot 3 is left out and slot 7
  // goes with it, so {1, 3, 7} draws only 1, while {1, 7} draws both.
  struct {
    std::vector<int> active;
    std::vector<int> drawn;
  } const cases[] = {
      {{1, 3, 7}, {1}}, {{1, 7}, {1, 7}}, {{3, 7}, {3, 7}}, {{2, 4, 6}, {2, 4, 6}}, {{}, {}},
  };
  for (const auto& c : cases) {
    for (auto& s : slots) s.Active = 0;
    for (int a : c.active) slots[static_cast<size_t>(a - 1)].Active = 1;
    EXPECT_EQ(FMan->OverlaySlotsToDraw(), c.drawn);
  }
}

TEST_F(FigureOverlays, TheBurstRunsFiftyStepsAndIsFreed) {
  auto& b = FMan->FBurst;
  // The pictures must exist beforehand, or the check at the end that they are freed would prove
  // nothing.
  for (auto& p : b.Pictures) p = std::make_unique<Twb_Mem8bit>();
  b.Active = 1;
  b.Time = wb_NowTime;
  struct TSeen {
    int first1 = -1, last1 = -1, first2 = -1, last2 = -1, first3 = -1, last3 = -1;
  } seen;
  int step = 0;
  // The limit of 60 lets a burst that never ends fail the step count instead of hanging the test.
  while (b.Active && step < 60) {
    wb_NowTime += 201;
    FMan->DrawBurst(0, 0);
    ++step;
    // The ending step clears the counters; recording them would overwrite last1 with 0.
    if (!b.Active) break;
    const auto& c = b.Counters;
    if (c[0] < 29) seen.last1 = c[0];
    if (c[1] >= 1 && c[1] <= 21) {
      if (seen.first2 < 0) seen.first2 = step;
      seen.last2 = c[1];
    }
    if (c[2] >= 1 && c[2] <= 24) {
      if (seen.first3 < 0) seen.first3 = step;
      seen.last3 = c[2];
    }
  }
  // The phases add up: the second counter shows 1 to 21 in steps 5 to 25, the third 1 to 24 in
  // steps 26 to 49, and step 50 ends the burst.
  EXPECT_EQ(step, 50);
  EXPECT_EQ(seen.last1, 28);
  EXPECT_EQ(seen.first2, 5);
  EXPECT_EQ(seen.last2, 21);
  EXPECT_EQ(seen.first3, 26);
  EXPECT_EQ(seen.last3, 24);
  EXPECT_EQ(b.Counters, (std::array<uint8_t, 3>{0, 0, 0}));
  for (const auto& p : b.Pictures) EXPECT_FALSE(p);
}

TEST_F(FigureOverlays, StallSignLinesAndBubbleSide) {
  using Lines = std::array<std::string, 5>;
  struct {
    Lines lines;
    int32_t from;
    int32_t next;
  } const cases[] = {
      {{"a", "b", "c", "d", "e"}, 0, 1},
      {{"a", "b", "c", "d", "e"}, 4, 0},
      {{"", "", "", "x", ""}, 3, 3},  // the only line stays
      {{"", "", "", "x", ""}, 0, 3},
      {{"a", "", "", "", "e"}, 4, 0},
      {{"", "", "", "", ""}, 0, -1},  // all empty: no line, and no endless skip
  };
  for (const auto& c : cases) EXPECT_EQ(Twb_Man::NextSignLine(c.lines, c.from), c.next) << c.from;

  // The bubble changes sides at x 400: for 399 it starts 15 pixels to the right, at 414, and for
  // 400 it starts 135 to the left, at 265.
  const auto near = Twb_Man::SignPlace(399), far = Twb_Man::SignPlace(400);
  EXPECT_STREQ(near.Bubble, "vendor04");
  EXPECT_EQ(near.BubbleX, 414);
  EXPECT_EQ(near.TextX, 436);
  EXPECT_STREQ(far.Bubble, "vendor03");
  EXPECT_EQ(far.BubbleX, 265);
  EXPECT_EQ(far.TextX, 275);

  FMan->SetStallSign({"", "", "", "招牌"});
  EXPECT_EQ(FMan->FStallSign.Line, 3);
  wb_NowTime += 3001;
  FMan->DrawStallSign(0, 0);  // steps without drawing anywhere
  EXPECT_EQ(FMan->FStallSign.Line, 3);
}

TEST_F(FigureOverlays, MarkerPicturesLoadOnceAndRestartTheRace) {
  TTempFolder tmp;
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();
  const TEngineLogSink savedLog = SetEngineLogSink([](const std::string&) {});
  std::vector<fixtures::TMrgEntry> entries;
  for (int i = 0; i <= 12; ++i)
    entries.push_back({"Aspect_" + std::to_string(i), fixtures::BuildRle8Picture(2, 1, 0, 0, {0, 0x1234}, {1, 1})});
  ASSERT_TRUE(fixtures::WriteMrg(tmp.Real("pic/Aspect.mrg"), entries));
  ClearPathCache();
  Twb_Role role;
  // Any value other than 1 would do here; it shows that loading the pictures sets the checkpoint
  // back.
  role.FRaceCheckpoint = 9;
  role.LoadAspectPictures();
  for (const auto& p : role.FAspectPics) EXPECT_TRUE(p && p->Pixels);
  EXPECT_EQ(role.FRaceCheckpoint, 1);
  SetEngineLogSink(savedLog);
  wb_DataFolder = saved;
  ClearPathCache();
}

}  // namespace
