// Name plates (colours, life-skill titles, honour emblems, the top organisation's
// lines) and the timed effects: the training aura's kinds, items and expiry, and the
// pill timers across the training caves' border.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "world/KTime.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "platform/Clock.h"
#include "engine/tables/SchoolTables.h"
#include "world/FactionManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

namespace {

// Builds one character, changes the fields its plate depends on and compares the list from
// NamePlateItems, which is made anew at each call. TrainingTest, further down, points the global
// role, commute, sender and notice sink at its own objects, moves time by writing wb_NowTime, and
// reads results from the aura fields, the notices and the queued requests.
class PlateTest : public WorldFixture {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The session is given the address of a member of this fixture, so TearDown has to clear it
    // before the fixture is destroyed.
    SessionValue(&TWorldState::wb_OrgManager) = &FOrgs;
    // The expected plate coordinates below count from this position, 1000 across and 800 down,
    // less the view origin passed to NamePlateItems.
    FMan = Add(5, 1000, 800);
    FMan->SetName("Ann");
    FMan->FPlayer->FNickname = "Nick";
  }
  void TearDown() override {
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    WorldFixture::TearDown();
  }
  // Appends at Top and raises Top and Count together. The plate finds an organisation's name
  // through this table, while emblems need just a matching id in FHonourSlots.
  void AddOrg(uint16_t id, const std::string& name) {
    FOrgs.Items[static_cast<size_t>(FOrgs.Top)] = std::make_unique<Twb_Organization>();
    FOrgs.Items[static_cast<size_t>(FOrgs.Top)]->Id = id;
    FOrgs.Items[static_cast<size_t>(FOrgs.Top)]->Name = name;
    ++FOrgs.Top;
    ++FOrgs.Count;
  }
  // Keeps the text lines in plate order. A negative Picture marks a text item, and zero or more
  // marks an emblem.
  std::vector<std::string> Texts(bool simple = false) {
    std::vector<std::string> out;
    for (const auto& item : FMan->NamePlateItems(0, 0, simple))
      if (item.Picture < 0) out.push_back(item.Text);
    return out;
  }
  Twb_OrgManager FOrgs;
  Twb_Man* FMan = nullptr;
  // The stay whose switches the plates read (the life-skill titles on).
  TModuleSession FWorld;
};

// Both limits are inclusive: 350 and -350 keep the middle colour, 351 and -351 leave it. A crime
// mark outranks morality, so 1000 with one mark gives 0xF800, not 0xFFFF.
TEST_F(PlateTest, NameColourByMoralityAndCrime) {
  const struct {
    int32_t Morality, Crime;
    uint16_t Colour;
  } cases[] = {{350, 0, 0xFFE0}, {351, 0, 0xFFFF}, {-350, 0, 0xFFE0}, {-351, 0, 0x07FF}, {1000, 1, 0xF800}};
  for (const auto& c : cases) {
    FMan->FMorality = c.Morality;
    FMan->FCrimeMarks = c.Crime;
    EXPECT_EQ(FMan->PlateNameColour(), c.Colour) << c.Morality << " " << c.Crime;
  }
}

// Codes 1 and 110 still have titles; 0 and 111, just outside them, give an empty text, as does
// 255, the largest byte.
TEST_F(PlateTest, LifeSkillTitles) {
  EXPECT_EQ(Twb_Man::LifeSkillTitle(1), "伐木新手");
  EXPECT_EQ(Twb_Man::LifeSkillTitle(12), "工匠初学者");
  EXPECT_EQ(Twb_Man::LifeSkillTitle(110), "厨师宗师");
  EXPECT_EQ(Twb_Man::LifeSkillTitle(0), "");
  EXPECT_EQ(Twb_Man::LifeSkillTitle(111), "");
  EXPECT_EQ(Twb_Man::LifeSkillTitle(255), "");
}

TEST_F(PlateTest, ThePlateEndsWithTheNicknameAndTheNameBelowIt) {
  FMan->FLifeSkill = 1;
  FMan->FMorality = 400;
  // With the view at 900, 700 the character stands at 100, 100. The first line begins 118 above
  // that and each further line is 18 lower, giving -18, 0 and 18. Morality 400 is over 350, hence
  // the 0xFFFF on the name.
  const auto items = FMan->NamePlateItems(900, 700, false);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Text, "伐木新手");
  EXPECT_EQ(items[0].Colour, 0xFE04);
  EXPECT_EQ(items[0].X, 100 - 40);
  EXPECT_EQ(items[0].Y, 100 - 118);
  EXPECT_EQ(items[1].Text, "Nick");
  EXPECT_EQ(items[1].Y, 100 - 118 + 18);
  EXPECT_EQ(items[2].Text, "Ann");
  EXPECT_EQ(items[2].Y, 100 - 118 + 36);
  EXPECT_EQ(items[2].Colour, 0xFFFF);
  // A hidden figure has no plate at all: the name goes as well as the optional lines.
  FMan->FHideFigure = 1;
  EXPECT_TRUE(FMan->NamePlateItems(900, 700, false).empty());
}

TEST_F(PlateTest, ThreeHonourSlotsDrawThreeEmblems) {
  FMan->FPlayer->FOrgId = 44;
  // The picture number carries the slot index, so the expected 106, 103, 100 shows that higher
  // slots are drawn first.
  for (size_t i : {0u, 3u, 6u}) FOrgs.FHonourSlots[i] = {44, static_cast<int32_t>(100 + i)};
  // Held by another organisation. Were it counted, there would be four emblems and the offsets
  // would shift.
  FOrgs.FHonourSlots[1] = {45, 999};
  std::vector<Twb_Man::TPlateItem> emblems;
  for (const auto& item : FMan->NamePlateItems(0, 0, false))
    if (item.Picture >= 0) emblems.push_back(item);
  ASSERT_EQ(emblems.size(), 3u);
  // From slot 7 down, at the offsets for n = 3, 2, 1, above a base 92 pixels up.
  const int base = 800 - 92;
  EXPECT_EQ(emblems[0].Picture, 106);
  EXPECT_EQ(emblems[0].X, 1000 + 14);
  EXPECT_EQ(emblems[0].Y, base - 60);
  EXPECT_EQ(emblems[1].Picture, 103);
  EXPECT_EQ(emblems[1].X, 1000 - 5);
  EXPECT_EQ(emblems[1].Y, base - 78);
  EXPECT_EQ(emblems[2].Picture, 100);
  EXPECT_EQ(emblems[2].X, 1000 - 28);
  EXPECT_EQ(emblems[2].Y, base - 78);
}

TEST_F(PlateTest, HonourSlotsPastTheOffsetTableDrawNothing) {
  FMan->FPlayer->FOrgId = 44;
  // With every slot matching, the count goes past the offset table, and the plate then draws no
  // emblem rather than the first few.
  for (auto& slot : FOrgs.FHonourSlots) slot = {44, 7};
  for (const auto& item : FMan->NamePlateItems(0, 0, false)) EXPECT_LT(item.Picture, 0);
  // The simple plate has places for five.
  for (size_t i = 0; i < 6; ++i) FOrgs.FHonourSlots[i] = {44, 7};
  // Slots 0 to 5 stay matched: six, one more than the simple plate has places for, so again none
  // is drawn.
  for (size_t i = 6; i < 9; ++i) FOrgs.FHonourSlots[i] = {};
  for (const auto& item : FMan->NamePlateItems(0, 0, true)) EXPECT_LT(item.Picture, 0);
}

TEST_F(PlateTest, TheTopOrganisationWithoutItsPictureShowsItsTitleThenItsName) {
  AddOrg(44, "Clan");
  FMan->FPlayer->FOrgId = 44;
  FOrgs.FTopOrgId = 44;
  EXPECT_EQ(Texts(), (std::vector<std::string>{"天下第一帮", "Clan", "Nick", "Ann"}));
  // Without the top id the title line goes, but the organisation's own name stays.
  FOrgs.FTopOrgId = 0;
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Clan", "Nick", "Ann"}));
}

TEST_F(PlateTest, BuiltInSectLineInGreen) {
  // The id alone is enough here: no sect name is set on the player, so the text comes from the
  // built-in names.
  FMan->FPlayer->FSectId = 10;
  const auto items = FMan->NamePlateItems(0, 0, false);
  ASSERT_GE(items.size(), 1u);
  EXPECT_EQ(items[0].Text, "少林派");
  EXPECT_EQ(items[0].Colour, 0x07E0);
}

TEST_F(PlateTest, TheSectLineCarriesTheRankTitleAndTheHonourTitle) {
  Twb_FactionManager sects;
  // A local object is lent to the session, so the pointer is cleared again at the end of the test.
  SessionValue(&TWorldState::wb_FactionManager) = &sects;
  // A player-founded sect: its name, a blank and the rank title.
  FMan->FPlayer->FSectId = 120;
  FMan->FPlayer->SetSectName("Moon");
  FMan->FPlayer->SetSectRankTitle("Elder");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Moon Elder", "Nick", "Ann"}));
  // The first honour holder of sect 26 has its title after the sect's name.
  sects.LoadHonourHolders(std::string{1, 26, 1, 5, 0, 0, 0});
  FMan->FPlayer->FSectId = 26;
  // "Moon" and "Elder" are still set on the player, yet neither shows: sect 26 takes its name from
  // SchoolName, and the honour title replaces the rank title, joined without a blank.
  EXPECT_EQ(Texts(), (std::vector<std::string>{SchoolName(26) + "帮主", "Nick", "Ann"}));
  SessionValue(&TWorldState::wb_FactionManager) = nullptr;
}

// ---- The training aura and the pills ----

class TrainingTest : public WorldFixture {
 protected:
  // Each global is saved before it is replaced, so that TearDown can put the former value back for
  // the tests that follow.
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedNow = wb_NowTime;
    FSavedRole = wb_Role1;
    wb_Role1 = &FRole;
    FSavedCommute = wb_Commute;
    wb_Commute = &FCommute;
    FSavedSender = wb_MsgSender;
    wb_MsgSender = FSender.get();
    // The sink captures this fixture, so it must be swapped out before the fixture goes. The
    // notice's second argument is dropped.
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    FOwn = AddOwn(1);
  }
  void TearDown() override {
    SetNoticeSink(FSavedSink);
    wb_MsgSender = FSavedSender;
    wb_Commute = FSavedCommute;
    wb_Role1 = FSavedRole;
    wb_NowTime = FSavedNow;
    WorldFixture::TearDown();
  }
  // The first byte of each queued request.
  std::vector<std::string> Sent() const {
    // Copies whole requests and leaves the queues as they are. Normal requests come before
    // priority ones, whatever order they were queued in.
    std::vector<std::string> out(FCommute.FNormalQueue.begin(), FCommute.FNormalQueue.end());
    out.insert(out.end(), FCommute.FPriorityQueue.begin(), FCommute.FPriorityQueue.end());
    return out;
  }
  uint32_t FSavedNow = 0;
  Twb_Role FRole;
  Twb_Role* FSavedRole = nullptr;
  Twb_Commute FCommute;
  Twb_Commute* FSavedCommute = nullptr;
  TOwnSender FSender;
  Twb_MsgSender* FSavedSender = nullptr;
  TNoticeSink FSavedSink;
  std::vector<std::string> FNotices;
  Twb_Man* FOwn = nullptr;
};

TEST_F(TrainingTest, KindsGiveLevels) {
  // The level does not rise with the kind: kind 3 gives the highest, 4, and kind 5 gives 2.
  const struct {
    uint8_t Kind;
    int32_t Level;
  } cases[] = {{1, 1}, {2, 1}, {3, 4}, {4, 3}, {5, 2}};
  for (const auto& c : cases) {
    FOwn->SetTrainingAura(c.Kind);
    EXPECT_EQ(FOwn->FTrainLevel, c.Level) << int(c.Kind);
    EXPECT_EQ(FOwn->FTrainDuration, 1'000'000u);
  }
  // Kind 6 moves only the start.
  wb_NowTime = 4242;
  FOwn->SetTrainingAura(6);
  // Level 2 is what kind 5, the last case of the loop, left behind.
  EXPECT_EQ(FOwn->FTrainLevel, 2);
  EXPECT_EQ(FOwn->FTrainStart, 4242u);
  FOwn->ClearTrainingAura();
  EXPECT_EQ(FOwn->FTrainLevel, 0);
}

TEST_F(TrainingTest, Item37006EndsAfter300000MsAndTellsTheServer) {
  wb_NowTime = 1000;
  FOwn->StartTrainingAuraByItem(37006);
  EXPECT_EQ(FOwn->FTrainLevel, 1);
  EXPECT_EQ(FOwn->FTrainDuration, 300'000u);
  // The aura ends when more than the duration has passed: at 301000 exactly 300000 ms are over and
  // it still runs, at 301001 it stops and one request is queued.
  wb_NowTime = 1000 + 300'000;
  FOwn->Tick();
  EXPECT_EQ(FOwn->FTrainLevel, 1);
  EXPECT_TRUE(Sent().empty());
  wb_NowTime = 1000 + 300'001;
  FOwn->Tick();
  EXPECT_EQ(FOwn->FTrainLevel, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_GE(sent[0].size(), 6u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x70);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 1);
}

TEST_F(TrainingTest, AnUnlockedItem40333KeepsTheAuraAnotherPeriod) {
  TRoleBagSection& bag = FRole.Bag(3);
  bag.Entries[0].Item = 40333;
  bag.Entries[0].State = 20;  // locked states are 1..15
  // The entry is written directly, so the section's counters have to be set by hand to agree with
  // it.
  bag.Used = bag.Count = 1;
  wb_NowTime = 1000;
  FOwn->StartTrainingAuraByItem(37006);
  wb_NowTime = 1000 + 300'001;
  FOwn->Tick();
  EXPECT_EQ(FOwn->FTrainLevel, 1);
  // The renewal restarts the period from the current time and sends no request, so the next end
  // falls another 300001 ms later.
  EXPECT_EQ(FOwn->FTrainStart, wb_NowTime);
  EXPECT_TRUE(Sent().empty());
  // A locked one does not.
  bag.Entries[0].State = 3;
  wb_NowTime += 300'001;
  FOwn->Tick();
  EXPECT_EQ(FOwn->FTrainLevel, 0);
}

TEST_F(TrainingTest, AnotherCharactersAuraRunsUntilAMessageClearsIt) {
  Twb_Man* other = Add(2);
  wb_NowTime = 0;
  other->SetTrainingAura(3);
  // Twice the 1000000 ms that SetTrainingAura sets. Tick ends an aura by time for the own
  // character, not for this one.
  wb_NowTime = 2'000'000;
  other->Tick();
  EXPECT_EQ(other->FTrainLevel, 4);
}

TEST_F(TrainingTest, LeavingTheCaveEndsTheTrainingPillOnce) {
  KTime& pill = *FRole.FEffectTimers[2];
  pill.FRunning = 1;
  pill.FEffectStart = Now();
  // FEffectStart is in days and FDuration in seconds. Two hours are left, so the notice below can
  // come from leaving the cave alone.
  pill.FDuration = 7200;
  FOwn->SetMapNo(13100);
  FOwn->CheckPillTimers();
  EXPECT_TRUE(FNotices.empty());
  FOwn->SetMapNo(12999);
  FOwn->CheckPillTimers();
  // The second call finds FRunning already 0 and adds no second notice.
  FOwn->CheckPillTimers();
  EXPECT_EQ(FNotices, (std::vector<std::string>{"离开练功山洞，「练功丹」药效结束"}));
  EXPECT_EQ(pill.FRunning, 0);
}

TEST_F(TrainingTest, ExpiredPillsAndTheAutomaticUseOutsideTheCaves) {
  KTime& first = *FRole.FEffectTimers[0];
  first.FRunning = 1;
  // Two seconds ago, as a fraction of a day. With a duration of one second the timer has run out.
  first.FEffectStart = Now() - 2.0 / 86400.0;
  first.FDuration = 1;
  KTime& evil = *FRole.FEffectTimers[1];
  evil.FRunning = 1;
  evil.FEffectStart = Now() - 2.0 / 86400.0;
  evil.FDuration = 1;
  KTime& inner = *FRole.FEffectTimers[3];
  inner.FRunning = 1;
  inner.FEffectStart = Now() - 2.0 / 86400.0;
  inner.FDuration = 1;
  FRole.FAutoTrainPill = 1;
  // The training pill waits on the item bar: inside the caves it is taken.
  FRole.FItemBar[0] = TRoleItemBarSlot{28203, 1, 1, 1, 0, 0, 1};
  FOwn->SetMapNo(13000);
  FOwn->CheckPillTimers();
  // The order follows the timer indexes: the training pill, timer 2, starts before timer 3 is
  // reported. Three timers ran out but two expiry notices appear, so one of timers 0 and 1 ends
  // silently.
  EXPECT_EQ(FNotices, (std::vector<std::string>{"「煞气不减丹」药效已过", "「练功丹」药效开始", "「内力练功丹」药效已过"}));
  const auto sent = Sent();
  ASSERT_GE(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x31\x07", 2));
  EXPECT_EQ(FRole.FAutoTrainPill, 1);
  EXPECT_EQ(FRole.FItemBar[0].Item, 0);
  FNotices.clear();
  // The pill started by the first check is still running, so going outside both switches off the
  // automatic use and ends the pill, in that order.
  FOwn->SetMapNo(13186);
  FOwn->CheckPillTimers();
  EXPECT_EQ(FNotices, (std::vector<std::string>{"停止,自动使用「练功丹」", "离开练功山洞，「练功丹」药效结束"}));
  EXPECT_EQ(FRole.FAutoTrainPill, 0);
}

}  // namespace
