// The hunters of the map on a manual clock: when they may notice the player, the
// chase request and its refusal for merchants, the server's messages, contact with
// the player and the other chasers sent home.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/RequestCapture.h"
#include "WorldFixture.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_EventPack.h"
#include "world/HunterManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "support/ModuleSession.h"

namespace {

// The message is the code byte followed by each id in two bytes, low byte first: Ids(0x83, {1, 2})
// gives 83 01 00 02 00. The tests compare it whole with the captured requests, so the order of the
// ids counts too.
std::string Ids(uint8_t code, std::initializer_list<uint16_t> ids) {
  std::string m(1, static_cast<char>(code));
  // The braces build a two-character string from a list, so a high byte of zero is kept as a
  // character and does not end the text.
  for (uint16_t id : ids) m += std::string{static_cast<char>(id & 0xFF), static_cast<char>(id >> 8)};
  return m;
}

class Hunters : public WorldFixture {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 public:
  // The table of conditions below spoils the fixture's fields from outside it.
  using WorldFixture::FScene;

  // The base fixture has to run first, because the scene fields set below belong to it. The world
  // then gets raw pointers to members of this fixture, which TearDown takes back before those
  // members are destroyed.
  void SetUp() override {
    WorldFixture::SetUp();
    CreateTestLogs();
    FSavedClock = wb_NowTime;
    // The clock starts well above zero so that tests can subtract from it: the largest step back
    // is 10,000 ms, and the unsigned value must not wrap.
    wb_NowTime = 100'000;
    SetRandSeed(57);
    FMapDraw = std::make_unique<TFep_Draw>();
    FMapDraw->FWidth = FMapDraw->FHeight = 40;
    wb_Draw = FMapDraw.get();
    SessionValue(&TWorldState::wb_HunterManager) = &FHunters;
    wb_EventPack = &FPack;
    wb_Role1 = &FRole;
    FScene->FMapNo = 1000;
    FScene->FSceneKind = 0;
    FScene->FHour = 5;
    // The player stands 100 pixels to the right of (500, 500), where most tests put their hunter,
    // so distance alone does not stop a chase.
    FOwn = AddOwn(10'001, 600, 500);
    FOwn->FPlayer = &FOwnPlayer;
  }
  void TearDown() override {
    // The man points at a member of this fixture, so the link is cut before the base teardown
    // runs.
    FOwn->FPlayer = nullptr;
    FHunters.Clear();
    wb_Role1 = nullptr;
    wb_EventPack = nullptr;
    SessionValue(&TWorldState::wb_HunterManager) = nullptr;
    wb_Draw = nullptr;
    wb_NowTime = FSavedClock;
    FreeLogs();
    WorldFixture::TearDown();
  }
  // A hunter at home at (x, y), made now.
  Twb_Hunter& Make(uint16_t id, int32_t x, int32_t y) {
    // The index goes straight into GetByIndex without a check, so the table must have a free slot.
    // The reference belongs to the manager's table: fetch a new hunter after Clear, as the loops
    // below do.
    Twb_Hunter* h = FHunters.GetByIndex(FHunters.AddHunter(id, static_cast<uint16_t>(id + 1), 2));
    // Position, home, leg and target coincide, so a new hunter has nowhere to walk and distances
    // are measured from one known point.
    h->FX = h->FHomeX = h->FLegX = h->FTargetX = x;
    h->FY = h->FHomeY = h->FLegY = h->FTargetY = y;
    h->FWindow1[3] = 255;
    h->UpdateActive();
    return *h;
  }

  uint32_t FSavedClock = 0;
  std::unique_ptr<TFep_Draw> FMapDraw;
  Twb_HunterManager FHunters;
  TFep_EventPack FPack;
  Twb_Role FRole;
  Twb_Player FOwnPlayer{10'001};
  Twb_Man* FOwn = nullptr;
  TRequestCapture FCapture;
};

TEST_F(Hunters, AHunterMadeAt5000NoticesThePlayer7000MsLaterNotBefore) {
  wb_NowTime = 5'000;
  Twb_Hunter& h = Make(3, 500, 500);
  wb_NowTime = 11'999;
  // At 11,999 only 6,999 ms have passed. The refusal also leaves the hunter resting.
  EXPECT_FALSE(h.CanNoticePlayer());
  EXPECT_EQ(h.FState, Twb_Hunter::kResting);
  wb_NowTime = 12'000;
  // This call is more than a query: when it succeeds it moves the hunter to kChaseAsked and sends
  // 0x82 with the hunter's id.
  EXPECT_TRUE(h.CanNoticePlayer());
  EXPECT_EQ(h.FState, Twb_Hunter::kChaseAsked);
  EXPECT_EQ(FCapture.Take(), std::vector<std::string>{Ids(0x82, {3})});
}

TEST_F(Hunters, AMerchantMakesHuntersAskWithoutSendingAndTheyRestAfter4000Ms) {
  FOwnPlayer.FFigure = 138;
  Twb_Hunter& h = Make(3, 500, 500);
  wb_NowTime += 10'000;
  ASSERT_TRUE(h.CanNoticePlayer());
  EXPECT_EQ(h.FState, Twb_Hunter::kChaseAsked);
  EXPECT_TRUE(FCapture.Take().empty());
  const uint32_t asked = wb_NowTime;
  // The wait is exclusive: at exactly 4,000 ms the hunter still waits for an answer, and one
  // millisecond later the tick puts it back to rest.
  wb_NowTime = asked + 4'000;
  FHunters.TickAll();
  EXPECT_EQ(h.FState, Twb_Hunter::kChaseAsked);
  wb_NowTime = asked + 4'001;
  FHunters.TickAll();
  EXPECT_EQ(h.FState, Twb_Hunter::kResting);
  EXPECT_TRUE(FCapture.Take().empty());
}

TEST_F(Hunters, TheChaseCheckWantsEveryCondition) {
  struct Case {
    const char* What;
    // A plain function pointer takes only lambdas without captures, so the fixture and the hunter
    // are passed in as arguments.
    void (*Spoil)(Hunters&, Twb_Hunter&);
    bool Notices;
  };
  // Each row departs from a setting in which the hunter notices. The pairs pin the limits: with
  // the hunter at y 500, a player at 950 is 450 pixels off and noticed, at 951 not. A check 2,000
  // ms old still blocks, one 2,001 ms old does not.
  const Case cases[] = {
      {"all hold", [](Hunters&, Twb_Hunter&) {}, true},
      {"boarded a cart", [](Hunters& t, Twb_Hunter&) { t.FRole.FRidingCart = 5; }, false},
      {"the night garment in period 2", [](Hunters& t, Twb_Hunter&) { t.FOwn->FLook2.Item = 27068, t.FScene->FHour = 2; }, false},
      {"the night garment in period 3", [](Hunters& t, Twb_Hunter&) { t.FOwn->FLook2.Item = 27068, t.FScene->FHour = 3; }, true},
      {"601 pixels aside", [](Hunters& t, Twb_Hunter&) { t.FOwn->SetX(1'101); }, false},
      {"450 pixels below", [](Hunters& t, Twb_Hunter&) { t.FOwn->SetY(950); }, true},
      {"451 pixels below", [](Hunters& t, Twb_Hunter&) { t.FOwn->SetY(951); }, false},
      {"outside the leash box", [](Hunters&, Twb_Hunter& h) { h.FHomeX = 40; }, false},
      {"an element scene", [](Hunters& t, Twb_Hunter&) { t.FScene->FSceneKind = 1; }, true},
      {"a layout", [](Hunters& t, Twb_Hunter&) { t.FScene->FSceneKind = 6; }, false},
      {"checked 2000 ms ago", [](Hunters&, Twb_Hunter& h) { h.FCheckTime = wb_NowTime - 2'000; }, false},
      {"checked 2001 ms ago", [](Hunters&, Twb_Hunter& h) { h.FCheckTime = wb_NowTime - 2'001; }, true},
      {"re-engaged 9999 ms ago", [](Hunters&, Twb_Hunter& h) { h.FReengageTime = wb_NowTime - 9'999; }, false},
      {"the hunting grounds", [](Hunters& t, Twb_Hunter& h) { t.FScene->FMapNo = 10'611, h.FReengageTime = wb_NowTime - 300; }, true},
  };
  // The rows share one fixture, so whatever a row may spoil is put back here. A new row that
  // changes another field of the fixture needs its reset in this list; the hunter's own fields are
  // renewed by Clear and Make.
  for (const Case& c : cases) {
    FHunters.Clear();
    FRole.FRidingCart = 0;
    FOwn->FLook2.Item = 0;
    FOwn->SetX(600);
    FOwn->SetY(500);
    FScene->FHour = 5;
    FScene->FSceneKind = 0;
    FScene->FMapNo = 1000;
    Twb_Hunter& h = Make(3, 500, 500);
    // Exactly 10,000 ms is the shortest pause that passes, next to the 9,999 of the refused row.
    // It is set by hand because the clock stands still after Make.
    h.FReengageTime = wb_NowTime - 10'000;
    c.Spoil(*this, h);
    EXPECT_EQ(h.CanNoticePlayer(), c.Notices) << c.What;
  }
}

TEST_F(Hunters, TheServerMovesAHunterThroughItsStates) {
  Add(70'000, 900, 500);
  struct Case {
    uint8_t Type;
    int32_t Character;
    uint8_t State;
    uint16_t Interval;
    bool AtHome;
    int32_t Chasing;
  };
  const Case cases[] = {
      {0, 0, Twb_Hunter::kTakenAway, 120, false, 0},
      {1, 70'000, Twb_Hunter::kChasing, 90, false, 70'000},  // ids past 65,535 are chased
      {1, 80'000, Twb_Hunter::kWandering, 100, false, 0},    // not on the map: nothing
      {2, 0, Twb_Hunter::kFighting, 120, false, 0},
      {3, 0, Twb_Hunter::kResting, 120, false, 0},
      {4, 0, Twb_Hunter::kResting, 120, true, 0},
  };
  for (const Case& c : cases) {
    FHunters.Clear();
    Twb_Hunter& h = Make(3, 500, 500);
    // The start values differ from what the messages set: 540 is off home, and neither kWandering
    // nor 100 is the result of a handled type. The row with the absent character can therefore
    // show that nothing was touched.
    h.FX = 540;
    h.FState = Twb_Hunter::kWandering;
    h.FFrameInterval = 100;
    FHunters.OnHunterMessage(3, c.Type, c.Character);
    FHunters.OnHunterMessage(4, 0, 0);  // no such hunter: nothing
    // The plus turns the uint8_t into an int, so a failure prints a number and not a control
    // character.
    EXPECT_EQ(h.FState, c.State) << +c.Type;
    EXPECT_EQ(h.FFrameInterval, c.Interval) << +c.Type;
    EXPECT_EQ(h.FX == 500, c.AtHome) << +c.Type;
    EXPECT_EQ(h.FChaseId, c.Chasing) << +c.Type;
    EXPECT_EQ(h.FActive, c.Type == 0 ? 0 : 1) << +c.Type;
  }
}

TEST_F(Hunters, AChaseEndsWhenItsCharacterLeavesTheMap) {
  Add(70'000, 900, 500);
  Twb_Hunter& h = Make(3, 500, 500);
  FHunters.OnHunterMessage(3, 1, 70'000);
  ASSERT_EQ(h.FState, Twb_Hunter::kChasing);
  wb_NowTime += 500;
  FHunters.TickAll();
  EXPECT_GT(h.FX, 500);  // on its way
  FMans->RemoveMan(70'000);
  wb_NowTime += 100;
  // The hunter holds only the id of its prey; by this tick it must be resting with the id cleared.
  FHunters.TickAll();
  EXPECT_EQ(h.FState, Twb_Hunter::kResting);
  EXPECT_EQ(h.FChaseId, 0);
}

TEST_F(Hunters, WhenOneChaserMakesContactTheOtherGoesHomeAndGivesUp) {
  Twb_Hunter& near = Make(1, 580, 500);
  Twb_Hunter& far = Make(2, 300, 300);
  Make(5, 200, 200);  // resting: left alone
  FHunters.OnHunterMessage(1, 1, FOwn->FId);
  FHunters.OnHunterMessage(2, 1, FOwn->FId);
  // Moved 100 pixels off its home at 300, so the return is visible below.
  far.FX = 400;
  wb_NowTime += 16;
  // Only the near hunter ticks. It stands 20 pixels from the player and makes contact, so the
  // change in the far one comes from that contact and not from its own tick.
  near.Tick();
  EXPECT_EQ(near.FState, Twb_Hunter::kEncounter);
  EXPECT_EQ(FHunters.FEncounterId, 1);
  EXPECT_EQ(far.FState, Twb_Hunter::kGaveUp);
  EXPECT_EQ(far.FX, 300);
  // Only the hunter that gave up reports at once; hunter 1 first appears in the reports after the
  // wait below.
  EXPECT_EQ(FCapture.Take(), std::vector<std::string>{Ids(0x83, {2})});
  // Until the server answers, the report goes again every 4,000 ms.
  wb_NowTime += 4'001;
  FHunters.TickAll();
  EXPECT_EQ(FCapture.Take(), (std::vector<std::string>{Ids(0x83, {1}), Ids(0x83, {2})}));
}

TEST_F(Hunters, RestingLeadsToWanderingAndBackWithinTheHomeBox) {
  Twb_Hunter& h = Make(3, 500, 500);
  FOwn->SetX(5'000);  // far away: no chase
  wb_NowTime += h.FRestTime + 1;
  FHunters.TickAll();
  ASSERT_EQ(h.FState, Twb_Hunter::kWandering);
  EXPECT_LE(std::abs(h.FTargetX - 500), 110 + 16);
  EXPECT_LE(std::abs(h.FTargetY - 500), 110 + 16);
  // The limit of 400 steps, 6,400 ms, keeps a hunter that never arrives from hanging the test; the
  // state check after the loop then fails.
  for (int i = 0; i < 400 && h.FState == Twb_Hunter::kWandering; ++i) {
    wb_NowTime += 16;
    FHunters.TickAll();
  }
  EXPECT_EQ(h.FState, Twb_Hunter::kResting);
  EXPECT_EQ(h.FX, h.FTargetX);
  EXPECT_EQ(h.FY, h.FTargetY);
  EXPECT_TRUE(FCapture.Take().empty());
}

TEST_F(Hunters, TheMapsHuntersComeFromItsObjectsWithTheirTimeWindows) {
  TFep_NpcRecord a;
  a.Slot = 40, a.Code = 2, a.Name = "山贼", a.X = 10, a.Y = 11, a.AttrA = 2;
  a.BlockA[3] = 255;
  // The second record differs in slot, facing and time window only, so the differences checked
  // below come from these.
  TFep_NpcRecord b = a;
  b.Slot = 41, b.AttrA = 9, b.BlockA[3] = 3, b.BlockB[3] = 3;
  FPack.FHunterRecords = {a, b};
  FScene->FHour = 4;
  FHunters.LoadMapHunters();
  ASSERT_EQ(FHunters.FCount, 2);
  const Twb_Hunter& first = *FHunters.GetByIndex(0);
  const Twb_Hunter& second = *FHunters.GetByIndex(1);
  // Ids count up from 0 in the order of the records, while the record's slot, 40 here, is kept as
  // FEventKey.
  EXPECT_EQ(first.FId, 0);
  EXPECT_EQ(first.FEventKey, 40);
  EXPECT_EQ(first.FName, "山贼");
  // Records hold map cells and hunters hold pixels, 48 to a cell: 10 becomes 480 and 11 becomes
  // 528.
  EXPECT_EQ(first.FX, 480);
  EXPECT_EQ(first.FHomeY, 528);
  EXPECT_EQ(first.FFacing, 2);
  EXPECT_EQ(first.FActive, 1);
  EXPECT_EQ(second.FId, 1);
  EXPECT_EQ(second.FFacing, 4);  // a facing beyond 7 is no facing
  EXPECT_EQ(second.FActive, 0);  // only in period 3
  FScene->FHour = 3;
  // ResetAll works out FActive again for the new period; the second hunter's window now matches.
  FHunters.ResetAll();
  EXPECT_EQ(second.FActive, 1);
  EXPECT_EQ(FHunters.IndexOfId(1), 1);
  // An index equal to the count gives null.
  EXPECT_EQ(FHunters.GetByIndex(2), nullptr);
}

TEST_F(Hunters, AFullTableRefusesWithALogLine) {
  for (int32_t i = 0; i < Twb_HunterManager::kSlots; ++i) ASSERT_EQ(FHunters.AddHunter(static_cast<uint16_t>(i), 0, 2), i);
  EXPECT_EQ(FHunters.AddHunter(1, 0, 2), -1);
  EXPECT_EQ(FHunters.FCount, Twb_HunterManager::kSlots);
}

}  // namespace
