// The advanced life skills: grades, the work rules and steps, the server's results,
// practice with books and items, the frame timers on a manual clock, and the
// elemental sums of the worn pieces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FileLog.h"
#include "net/PayloadReader.h"
#include "platform/Clock.h"
#include "RecordingView.h"
#include "support/LentItemRecords.h"
#include "support/SenderFixture.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

using sender_test::Hex;
using sender_test::ToHex;

// Tests Twix_HighLevelSkill with the role, own figure, cursor, map view and clock it works on
// installed as globals. A test writes slots and fields of the role, then calls a method directly,
// feeds a server payload through Apply, or lets time pass with Tick. It compares the notices, the
// queued requests and the fields left behind. Notices and requests are emptied when read, so an
// earlier read decides what a later check sees. The derived fixtures build on this one with item
// records, worn pieces and a loop that moves both clocks.
class HighLevelSkill : public sender_test::MsgSender {
 protected:
  void SetUp() override {
    MsgSender::SetUp();
    FRole = std::make_unique<Twb_Role>();
    wb_Role1 = FRole.get();
    wb_MsgSender = s.get();
    wb_Cursor = &FCursor;
    FOwn = FMans.GetByIndex(FMans.AddMan(5000));
    FMans.FOwnMan = FOwn;
    wb_ManManager = &FMans;
    wb_MapView = &FView;
    SetClock(&FClock);
  }
  // The clock, view, cursor and managers are members of the fixture, so the globals let go of them
  // here, before they are destroyed.
  void TearDown() override {
    SetClock(nullptr);
    wb_MapView = nullptr;
    wb_ManManager = nullptr;
    wb_Cursor = nullptr;
    wb_MsgSender = nullptr;
    wb_Role1 = nullptr;
    MsgSender::TearDown();
  }
  // Kind comes first in the arguments but second in the record, after the series.
  void Slot(size_t Index, uint8_t Kind, uint8_t Series, uint16_t Level, uint32_t Exp = 0) {
    FRole->FPracticeRecords[Index] = {Series, Kind, Level, Exp};
  }
  const TRolePracticeRecord& SlotOf(size_t Index) const { return FRole->FPracticeRecords[Index]; }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : notes.FMessages) out.push_back(n.Text);
    notes.FMessages.clear();
    return out;
  }
  // The request codes (first two bytes) and fields queued, in hex.
  std::vector<std::string> Requests() { return SentHex(); }
  // Takes the handler as a member pointer, so any server result of this shape can be fed from a
  // plain string. A payload that ends too early comes out of here as TPayloadError, which the
  // tests use to check what was changed before the throw.
  void Apply(void (Twix_HighLevelSkill::*Op)(TPayloadReader&), const std::string& Payload) {
    TPayloadReader r(Payload, 189);
    (FSkill.*Op)(r);
  }
  int32_t BagCount(uint16_t Item) const { return FRole->CountFreeBagItem(Item); }

  std::unique_ptr<Twb_Role> FRole;
  Twb_Cursor FCursor;
  Twb_ManManager FMans;
  Twb_Man* FOwn = nullptr;
  TRecordingView FView;
  // This is the wall clock, counted in days. It is separate from wb_NowTime, so a test that lets
  // time pass must move both.
  TManualClock FClock{46000.5, 0};
  Twix_HighLevelSkill FSkill;
};

// Low byte first: 59100 is 0xE6DC and becomes DC E6. Le32 puts the low half first in the same way.
std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v)) + Le16(static_cast<uint16_t>(v >> 16)); }
std::string B(std::initializer_list<uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST_F(HighLevelSkill, GradesByLevel) {
  const struct {
    // Up to level 29 a grade takes five levels, from 30 on three: 29 is grade 6, 30 is grade 7 and
    // 33 is grade 8. The top breaks the pattern, since 99 stays at grade 29 and only 100 reaches
    // 30.
    int32_t Level, Grade;
  } cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {29, 6}, {30, 7}, {32, 7}, {33, 8},
               {93, 28}, {95, 28}, {96, 29}, {99, 29}, {100, 30}};
  for (const auto& c : cases) EXPECT_EQ(Twix_HighLevelSkill::GradeOfLevel(c.Level), c.Grade) << c.Level;

  EXPECT_FALSE(Twix_HighLevelSkill::HasSkillGrade(10, 9, 1)) << "no slot";
  // The first argument is the grade asked for. Level 30 is grade 7 and too low for 10; level 39 is
  // grade 7 + 9 / 3 = 10 and just enough.
  Slot(3, 9, 1, 30);
  EXPECT_FALSE(Twix_HighLevelSkill::HasSkillGrade(10, 9, 1));
  Slot(3, 9, 1, 39);
  EXPECT_TRUE(Twix_HighLevelSkill::HasSkillGrade(10, 9, 1));
  EXPECT_FALSE(Twix_HighLevelSkill::HasSkillGrade(10, 9, 2));
}

TEST_F(HighLevelSkill, EnergyReachAndToolRules) {
  FRole->FArmStrength = 20;
  FRole->FConstitution = 28;  // 48 >> 3 = 6: 24 is enough
  FRole->FEssence = 24;
  EXPECT_TRUE(FSkill.HasEnoughEnergy());
  FRole->FEssence = 23;
  EXPECT_FALSE(FSkill.HasEnoughEnergy());

  FOwn->SetX(1000);
  FOwn->SetY(700);
  FView.FViewX = 500;
  FView.FViewY = 300;  // the own figure at screen (500, 400)
  // The points lie straight to the right of the own figure, so Distance is the whole distance. The
  // limit is included: 45211 reaches 180 but not 181, and 45204 reaches 113 but not 114. Without a
  // tool there is no limit.
  const struct {
    uint16_t Tool;
    int32_t Distance;
    bool Reaches;
  } reach[] = {{45211, 180, true}, {45211, 181, false}, {45204, 113, true}, {45204, 114, false},
               {45251, 113, true}, {45318, 180, true},  {45245, 181, true}, {45245, 182, false},
               {0, 5000, true}};
  for (const auto& c : reach) {
    FRole->FPendingToolItem = c.Tool;
    EXPECT_EQ(FSkill.WithinWorkReach(500 + c.Distance, 400), c.Reaches) << c.Tool << " at " << c.Distance;
  }

  const struct {
    uint16_t Tool;
    uint8_t Area;
  } fits[] = {{45204, 3}, {45259, 3}, {45311, 3}, {45251, 1}, {45302, 1}, {45354, 1}, {45211, 2}, {45266, 2}, {45318, 2}};
  // Running through areas 0 to 4 for each tool also proves the refusals: a tool must fit its own
  // area and none of the other four.
  for (const auto& c : fits)
    for (uint8_t area = 0; area <= 4; ++area)
      EXPECT_EQ(Twix_HighLevelSkill::ToolFitsArea(c.Tool, area), area == c.Area) << c.Tool << " on " << int(area);
  EXPECT_FALSE(Twix_HighLevelSkill::ToolFitsArea(45245, 1));
}

TEST_F(HighLevelSkill, WorkStepsStartContinueAndEnd) {
  FRole->FPendingToolItem = 45251;
  FRole->FPendingToolValue = 0x0203;
  FRole->FPendingToolTag = 9;
  // Set to something other than 0, so that the zero checked at the end shows a real reset.
  FSkill.FLastSlot = 4;
  // The tag comes before the value here, while the request carries the value first. The numbers
  // differ so that a mix-up would show.
  FSkill.StartAutoWork(1, 0x0506, 9, 0x0203, 45251);
  FSkill.ContinueRunningWork();
  FSkill.EndRunningWork();
  const std::vector<std::string> sent = Requests();
  ASSERT_EQ(sent.size(), 3u);
  // A0 04, serial, step, kind, area, tool, value, tag, check byte.
  for (size_t i = 0; i < 3; ++i) {
    // The step byte counts 1, 2, 3 for start, continue and end, and the other fields repeat. For
    // the start this is 01 01 06 05 C3 B0 03 02 09.
    const std::string fields = ToHex(B({static_cast<uint8_t>(i + 1), 1}) + Le16(0x0506) + Le16(45251) + Le16(0x0203) + B({9}));
    EXPECT_EQ(sent[i].substr(0, 5), "A0 04");
    // The code and the four-byte serial are six bytes, written as three characters each, so the
    // fields start at 18. The serial and the check byte are left out of the comparison.
    EXPECT_EQ(sent[i].substr(18, fields.size()), fields) << i;
  }
  EXPECT_EQ(Notices(), (std::vector<std::string>{"工作中... 自动做进阶技能启动", "工作结束"}));
  EXPECT_EQ(FOwn->FWorkState, 0);
  EXPECT_EQ(FSkill.FActionKind, 1);
  EXPECT_EQ(FSkill.FLastSlot, 0);
  EXPECT_EQ(FSkill.FRunning, 0);

  // Work without a tool: the request only.
  FSkill.StartAutoWork(4, 7, 0, 0, 0);
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(FOwn->FWorkState, 0);
  FSkill.StartAutoWork(3, 7, 0, 0, 45204);
  EXPECT_EQ(FOwn->FWorkState, 2);
}

TEST_F(HighLevelSkill, FindWorkToolTakesTheFirstEntryOfTheNumber) {
  TRoleBagSection& bag = FRole->Bag(3);
  // Two entries share the number 45204 with different values and tags, which shows that the first
  // is taken. The find also stores both in the role's pending tool fields.
  bag.Entries[0] = {45211, 1, 2};
  bag.Entries[1] = {45204, 40, 17};
  bag.Entries[2] = {45204, 41, 18};
  bag.Count = bag.Used = 3;
  uint16_t value = 0;
  uint8_t tag = 0;
  EXPECT_TRUE(FSkill.FindWorkTool(45204, value, tag));
  EXPECT_EQ(value, 40);
  EXPECT_EQ(tag, 17);
  EXPECT_EQ(FRole->FPendingToolValue, 40);
  EXPECT_EQ(FRole->FPendingToolTag, 17);
  EXPECT_FALSE(FSkill.FindWorkTool(45251, value, tag));
}

class HighLevelSkillResults : public HighLevelSkill {
 protected:
  // Names start with a length byte: 45001 gets an empty name, and 59100 gets length 3 followed by
  // its letters, which is where the "ore" in the notices comes from.
  void SetUp() override {
    HighLevelSkill::SetUp();
    FItems.Define(45001, 1).Name[0] = 0;
    ItemRecord& ore = FItems.Define(59100, 1);
    ore.Name[0] = 3;
    ore.Name[1] = 'o', ore.Name[2] = 'r', ore.Name[3] = 'e';
    ore.FullValue = 100;
    FRole->FBag1.Used = 10;
    FRole->FBag2.Used = 10;
    FRole->FBag3.Used = 10;
    FRole->FBag4.Used = 10;
  }
  TLentItemRecords FItems{29000};
};

TEST_F(HighLevelSkillResults, WorkResults) {
  Slot(2, 6, 1, 10, 100);
  FSkill.FWorkKind = 3;
  wb_NowTime = 500'000;
  // The payload is item, count, series, kind, level and experience. Count 0 means nothing was
  // found, yet the skill in slot 2 still moves to level 11 and experience 150.
  Apply(&Twix_HighLevelSkill::ApplyWorkResult, Le16(59100) + B({0, 1, 6, 11}) + Le32(150));
  EXPECT_EQ(Notices(), std::vector<std::string>{"好难挖,手都长水泡了..."});
  EXPECT_EQ(SlotOf(2).Value16, 11);
  EXPECT_EQ(SlotOf(2).Value32, 150u);
  // Slots are remembered counting from 1: index 2 becomes 3, which leaves 0 free for no slot.
  EXPECT_EQ(FSkill.FLastSlot, 3);
  EXPECT_EQ(FSkill.FLastResultTime, 500'000u);

  FSkill.FWorkKind = 1;
  // The series is now 2, while slot 2 holds series 1. The two items still arrive in the bag, but
  // no skill record changes.
  Apply(&Twix_HighLevelSkill::ApplyWorkResult, Le16(59100) + B({2, 2, 6, 12}) + Le32(160));
  EXPECT_EQ(Notices(), std::vector<std::string>{"得到 ore"});
  EXPECT_EQ(BagCount(59100), 2);
  EXPECT_EQ(SlotOf(2).Value16, 10 + 1) << "series 2 has no slot";

  // Cut short: nothing posted, nothing changed.
  EXPECT_THROW(Apply(&Twix_HighLevelSkill::ApplyWorkResult, Le16(59100) + B({0, 1, 6, 13})), TPayloadError);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(SlotOf(2).Value16, 11);
}

TEST_F(HighLevelSkillResults, CraftResultsByLength) {
  // The length of the payload picks the meaning. A head is five bytes (item, a number, count), and
  // the skill part adds seven (series, kind, level, experience), which makes twelve.
  const std::string head3 = Le16(59100) + Le16(7) + B({3});
  const std::string head0 = Le16(59100) + Le16(7) + B({0});
  const std::string skill = B({1, 4, 41}) + Le32(900);
  const struct {
    const char* Name;
    std::string Payload;
    uint8_t Practice;
    std::vector<std::string> Notices;
    int32_t Items;
    uint16_t Level;
    uint32_t Exp;
    uint8_t PracticeAfter;
  } cases[] = {
      {"5 bytes, nothing made", head0, 0, {}, 0, 40, 800, 0},
      {"5 bytes, three made", head3, 1, {"得到 ore"}, 3, 40, 800, 1},
      {"7 bytes: the items only", head3 + B({1, 4}), 0, {"得到 ore"}, 3, 40, 800, 0},
      {"9 bytes: the items only", head3 + B({1, 4, 41, 0}), 0, {"得到 ore"}, 3, 40, 800, 0},
      {"12 bytes, made", head3 + skill, 0, {"得到 ore"}, 3, 41, 900, 0},
      {"12 bytes, failed craft", head0 + skill, 0, {"合成失败"}, 0, 40, 800, 0},
      {"12 bytes, practice raised", head0 + skill, 1, {"等级上升1", "经验值上升100"}, 0, 41, 900, 0},
      {"12 bytes, practice unchanged", head0 + B({1, 4, 40}) + Le32(800), 1, {"练习技能"}, 0, 40, 800, 0},
      {"12 bytes, practice at the top", head0 + B({1, 4, 100}) + Le32(900), 1, {"技能等级已是最高级，无需再练习"}, 0, 40,
       800, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Emptying a section also clears its Used, so that is set again for each case; otherwise items
    // made in one case would count in the next.
    FRole->FBag1 = FRole->FBag2 = FRole->FBag3 = FRole->FBag4 = TRoleBagSection{};
    FRole->FBag1.Used = FRole->FBag2.Used = FRole->FBag3.Used = FRole->FBag4.Used = 10;
    Slot(5, 4, 1, 40, 800);
    FSkill.FPracticeEntry = c.Practice;
    Apply(&Twix_HighLevelSkill::ApplyCraftResult, c.Payload);
    EXPECT_EQ(Notices(), c.Notices);
    EXPECT_EQ(BagCount(59100), c.Items);
    EXPECT_EQ(SlotOf(5).Value16, c.Level);
    EXPECT_EQ(SlotOf(5).Value32, c.Exp);
    EXPECT_EQ(FSkill.FPracticeEntry, c.PracticeAfter);
  }
  // A negative experience is refused before the table changes.
  EXPECT_THROW(Apply(&Twix_HighLevelSkill::ApplyCraftResult, head3 + B({1, 4, 41}) + Le32(0x80000000)), TPayloadError);
  EXPECT_EQ(SlotOf(5).Value16, 40);
}

TEST_F(HighLevelSkill, HeadquartersBonuses) {
  // The bytes are pairs of a place counted from 1 and its bonus: 1 gets 3, 4 gets 2, and place 9
  // is outside the four and skipped.
  Apply(&Twix_HighLevelSkill::SetHeadquartersBonuses, B({1, 3, 4, 2, 9, 9}));
  EXPECT_EQ(FSkill.FHeadquartersBonus, (std::array<uint8_t, 4>{3, 0, 0, 2}));
  // Pairs take effect as they are read, unlike the work result: the 5 for place 2 stays although
  // the lone 3 after it makes the reader throw.
  EXPECT_THROW(Apply(&Twix_HighLevelSkill::SetHeadquartersBonuses, B({2, 5, 3})), TPayloadError);
  EXPECT_EQ(FSkill.FHeadquartersBonus[1], 5);
}

TEST_F(HighLevelSkill, TrainingBooks) {
  const struct {
    uint16_t Item;
    uint8_t Kind, Series, Step;
  } books[] = {{58679, 7, 1, 4},  {58682, 7, 1, 7},  {58685, 7, 1, 10}, {58686, 7, 2, 4},  {58699, 7, 3, 10},
               {58700, 8, 1, 4},  {58721, 2, 1, 4},  {58742, 3, 1, 4},  {58763, 4, 1, 4},  {58783, 4, 3, 10},
               {58784, 11, 0, 1}, {58793, 11, 0, 10}, {58794, 5, 0, 4},  {58800, 5, 0, 10}, {58801, 10, 0, 1},
               {58810, 10, 0, 10}, {58811, 6, 1, 1}, {58820, 6, 1, 10}, {58821, 6, 2, 1},  {58840, 6, 3, 10},
               {58841, 1, 1, 1},  {58870, 1, 3, 10}, {58871, 9, 1, 1},  {58900, 9, 3, 10}};
  for (const auto& c : books) {
    uint8_t kind = 0, series = 0, step = 0;
    ASSERT_TRUE(Twix_HighLevelSkill::BookSkill(c.Item, kind, series, step)) << c.Item;
    EXPECT_EQ(kind, c.Kind) << c.Item;
    EXPECT_EQ(series, c.Series) << c.Item;
    EXPECT_EQ(step, c.Step) << c.Item;
  }
  uint8_t k = 0, se = 0, st = 0;
  EXPECT_FALSE(Twix_HighLevelSkill::BookSkill(58678, k, se, st));
  EXPECT_FALSE(Twix_HighLevelSkill::BookSkill(58901, k, se, st));

  const struct {
    uint16_t Book;
    uint8_t Kind, Series;
    uint16_t Level, Energy;
    const char* Notice;  // null: practice starts
  } cases[] = {
      {58682, 7, 1, 60, 40, "修练书的等级不符"}, {58682, 7, 1, 61, 40, nullptr}, {58682, 7, 1, 70, 40, nullptr},
      {58682, 7, 1, 71, 40, "修练书的等级不符"}, {58810, 10, 0, 91, 40, nullptr}, {58810, 10, 0, 100, 40, nullptr},
      {58810, 10, 0, 90, 40, "修练书的等级不符"}, {58801, 10, 0, 1, 40, nullptr}, {58801, 10, 0, 0, 40, "修练书的等级不符"},
      {58682, 7, 2, 65, 40, "你尚无此进阶技能"}, {58682, 7, 1, 65, 39, "精不足 无法修炼"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Book) + " at " + std::to_string(c.Level));
    FRole->FPracticeRecords = {};
    Slot(1, c.Kind, c.Series, c.Level);
    FRole->FEssence = c.Energy;
    // A running practice is pretended with a non-zero time, so that a refusal shows by setting it
    // to 0. A start leaves it as it is and turns the cursor to kind 88.
    FSkill.FPracticeTime = 1;
    FCursor.SetKind(0);
    FSkill.PracticeWithBook(c.Book);
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(FSkill.FPracticeTime, c.Notice ? 0u : 1u);
    EXPECT_EQ(FCursor.Kind, c.Notice ? 0 : 88);
    const std::vector<std::string> expected =
        c.Notice ? std::vector<std::string>{} : std::vector<std::string>{ToHex(B({0xA0, 0x06, c.Series, c.Kind}))};
    EXPECT_EQ(Requests(), expected);
  }
  FSkill.FPracticeTime = 1;
  // An item that is no training book also stops the practice, but without a notice.
  FSkill.PracticeWithBook(12345);
  EXPECT_EQ(FSkill.FPracticeTime, 0u);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HighLevelSkill, BasicPracticeItems) {
  const struct {
    uint16_t Item;
    size_t Skill;
    uint8_t Level;
    uint16_t Energy;
    const char* Notice;
    const char* Request;
  } cases[] = {
      {58905, 4, 30, 40, nullptr, "9E 31 04 00"},
      {58905, 4, 70, 40, nullptr, "9E 31 04 00"},
      {58905, 4, 29, 40, "修练技能等级不符", nullptr},
      {58905, 4, 71, 40, "修练技能等级不符", nullptr},
      {58916, 4, 71, 40, nullptr, "9E 31 04 01"},
      {58916, 4, 100, 40, nullptr, "9E 31 04 01"},
      {58916, 4, 70, 40, "修练技能等级不符", nullptr},
      {58901, 0, 50, 40, nullptr, "9E 31 00 00"},
      {58922, 10, 90, 40, nullptr, "9E 31 0A 01"},
      {58905, 4, 30, 39, "精不足 无法修炼", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Item) + " at " + std::to_string(c.Level));
    FRole->FLifeSkills = {};
    FRole->FLifeSkills[c.Skill].Level = c.Level;
    FRole->FEssence = c.Energy;
    FSkill.FPracticeTime = 1;
    FSkill.FPracticeMode = 0;
    FSkill.PracticeWithItem(c.Item);
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(Requests(), c.Request ? std::vector<std::string>{c.Request} : std::vector<std::string>{});
    EXPECT_EQ(FSkill.FPracticeMode, c.Notice ? 0 : 2);
    EXPECT_EQ(FSkill.FPracticeTime, c.Notice ? 0u : 1u);
  }
  // The eleven basic levels summing 400 stop any basic practice.
  FRole->FLifeSkills = {};
  for (auto& s : FRole->FLifeSkills) s.Level = 36;
  FRole->FLifeSkills[4].Level = 40;  // 10 x 36 + 40 = 400
  FRole->FEssence = 40;
  FSkill.FPracticeTime = 1;
  FSkill.PracticeWithItem(58905);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已超过技能修练等级"});
  EXPECT_TRUE(Requests().empty());
  FRole->FLifeSkills[4].Level = 39;  // 399
  FSkill.FPracticeTime = 1;
  FSkill.PracticeWithItem(58905);
  EXPECT_EQ(Requests(), std::vector<std::string>{"9E 31 04 00"});
}

TEST_F(HighLevelSkill, ThirdTierItems) {
  const struct {
    uint16_t Item;
    uint8_t Skill, Position;
    // Three runs of 110 items differ in the interval: 63182 to 63291 wait 20 s, 63292 to 63401
    // wait 15 s and 63402 to 63511 wait 5 s. A skill has ten positions in a run. The skill number
    // does not simply rise with the item: 63252 is skill 0, though 63192 is skill 6.
    uint32_t Interval;
  } items[] = {{63182, 5, 1, 20'000}, {63190, 5, 9, 20'000}, {63191, 5, 10, 20'000}, {63192, 6, 1, 20'000},
               {63282, 10, 1, 20'000}, {63291, 10, 10, 20'000}, {63292, 5, 1, 15'000}, {63401, 10, 10, 15'000},
               {63402, 5, 1, 5'000},   {63511, 10, 10, 5'000},  {63252, 0, 1, 20'000}, {63272, 1, 1, 20'000}};
  for (const auto& c : items) {
    uint8_t skill = 0, position = 0;
    ASSERT_TRUE(Twix_HighLevelSkill::ThirdTierItem(c.Item, skill, position)) << c.Item;
    EXPECT_EQ(skill, c.Skill) << c.Item;
    EXPECT_EQ(position, c.Position) << c.Item;
    EXPECT_EQ(Twix_HighLevelSkill::ThirdTierInterval(c.Item), c.Interval) << c.Item;
  }
  uint8_t s = 0, p = 0;
  EXPECT_FALSE(Twix_HighLevelSkill::ThirdTierItem(63181, s, p));
  EXPECT_FALSE(Twix_HighLevelSkill::ThirdTierItem(63512, s, p));

  const struct {
    uint16_t Item;
    uint8_t Level;
    uint16_t Energy;
    const char* Notice;
  } cases[] = {
      {63190, 80, 25, nullptr},           {63190, 89, 25, nullptr},           {63190, 79, 25, "修练书的等级不符"},
      {63190, 90, 25, "修练书的等级不符"}, {63191, 90, 25, nullptr},           {63191, 99, 25, nullptr},
      {63191, 100, 25, "修练书的等级不符"}, {63190, 80, 24, "精不足 无法修炼"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Item) + " at " + std::to_string(c.Level));
    FRole->FThirdTierSkills[5].Level = c.Level;
    FRole->FEssence = c.Energy;
    FSkill.FPracticeTime = 1;
    FSkill.FPracticeItem = 0;
    FSkill.PracticeWithItem(c.Item);
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(FSkill.FPracticeItem, c.Notice ? 0 : c.Item);
    EXPECT_EQ(Requests(), c.Notice ? std::vector<std::string>{} : std::vector<std::string>{ToHex(B({0x9E, 0x59}) + Le16(c.Item))});
  }
  // The ten positions cover levels 0 to 99 with no gap or overlap, and nothing fits level 100.
  for (uint8_t level = 0; level <= 100; ++level) {
    int fitting = 0;
    for (uint8_t position = 1; position <= 10; ++position) fitting += Twix_HighLevelSkill::ThirdTierFits(position, level);
    EXPECT_EQ(fitting, level == 100 ? 0 : 1) << int(level);
  }
}

TEST_F(HighLevelSkill, PlainPractice) {
  FRole->FEssence = 40;
  FSkill.FPracticeTime = 1;
  FSkill.PracticePlain();
  EXPECT_EQ(Requests(), std::vector<std::string>{"A0 1C"});
  EXPECT_EQ(FSkill.FPracticeMode, 1);
  EXPECT_EQ(FOwn->FWorkState, 2);
  FRole->FEssence = 39;
  // A refused call also ends the practice started above: the mode and the time both go back to 0.
  FSkill.PracticePlain();
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(FSkill.FPracticeMode, 0);
  EXPECT_EQ(FSkill.FPracticeTime, 0u);
  EXPECT_EQ(Notices(), std::vector<std::string>{"精不足 无法修炼"});
}

class HighLevelSkillTick : public HighLevelSkillResults {
 protected:
  // Steps the frame clock and the wall clock together, one tick per Step ms.
  void RunFor(uint32_t Ms, uint32_t Step = 1000) {
    // Time moves before the tick, so the last tick sees the full Ms. If Step does not divide Ms,
    // the loop runs past it by part of a step.
    for (uint32_t t = 0; t < Ms; t += Step) {
      wb_NowTime += Step;
      FClock.Advance(Step);
      FSkill.Tick();
    }
  }
};

TEST_F(HighLevelSkillTick, IdleTimersDoNothing) {
  FCursor.SetKind(5);
  RunFor(3'600'000, 60'000);
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(FCursor.Kind, 5);
}

TEST_F(HighLevelSkillTick, PorterStoresEveryFiveSeconds) {
  TRoleBagSection& bag = FRole->Bag(Twb_Role::SectionOfItem(59100));
  for (int i = 0; i < 50; ++i) bag.Entries[static_cast<size_t>(i)] = {59100, 0, 1};
  for (int i = 50; i < 99; ++i) bag.Entries[static_cast<size_t>(i)] = {45001, 0, 1};
  bag.Used = bag.Count = 99;
  FSkill.FPorterItems[0] = {59100, 0x0102, 3};
  FSkill.FPorterItems[2] = {45001, 0, 0};  // 49 carried: not yet
  FSkill.FPorterTime = wb_NowTime;
  // Exactly 5 s is not enough; the tick at 6 s is the first one past the limit. The trip restarts
  // the timer, so the next takes six more ticks. The bag is not emptied here, which is why the
  // same item goes again.
  RunFor(5'000);
  EXPECT_TRUE(Requests().empty()) << "not more than 5 s yet";
  RunFor(1'000);
  EXPECT_EQ(Requests(), std::vector<std::string>{ToHex(B({0x99, 0x25}) + Le16(59100) + Le16(0x0102) + B({3}) + Le16(50))});
  EXPECT_EQ(Notices(), std::vector<std::string>{"脚夫正在帮你存放东西"});
  RunFor(5'000);
  EXPECT_TRUE(Requests().empty());
  RunFor(1'000);
  EXPECT_EQ(Requests().size(), 1u);
}

// To the bank the trip is a deposit of the unit's value and tag, 50 of them.
TEST_F(HighLevelSkillTick, PorterCarriesToTheBankTheUnitsValueFiftyTimes) {
  TRoleBagSection& bag = FRole->Bag(Twb_Role::SectionOfItem(59100));
  for (int i = 0; i < 50; ++i) bag.Entries[static_cast<size_t>(i)] = {59100, 0, 1};
  bag.Used = bag.Count = 50;
  FSkill.FPorterItems[0] = {59100, 0x0102, 3};
  FSkill.FPorterMode = 1;
  FSkill.FPorterTime = wb_NowTime;
  RunFor(6'000);
  const std::vector<std::string> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // 45 B would hide a wrong order, so the nine bytes are spelled out: code, item 59100, value
  // 0x0102, tag 3 and the count 50 (32 00). Nine bytes are 26 characters without the last space.
  EXPECT_EQ(sent[0].substr(0, 26), "22 00 DC E6 02 01 03 32 00");
}

TEST_F(HighLevelSkillTick, PracticeRepeatsAndEnds) {
  FRole->FEssence = 100;
  // Basic practice: the one-byte repeat every 8 s.
  FSkill.FPracticeMode = 2;
  FSkill.FPracticeSkillIndex = 4;
  FSkill.FPracticeItem = 58905;
  FSkill.FPracticeTime = wb_NowTime;
  RunFor(8'000);
  EXPECT_TRUE(Requests().empty());
  RunFor(1'000);
  EXPECT_EQ(Requests(), std::vector<std::string>{"9E 30 04"});
  EXPECT_EQ(FSkill.FPracticeItem, 0);

  // Third tier: the range sets the interval.
  const struct {
    uint16_t Item;
    uint32_t Interval;
  } ranges[] = {{63190, 20'000}, {63300, 15'000}, {63410, 5'000}};
  FRole->FThirdTierSkills[5].Level = 80;
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.Item);
    FSkill.FPracticeItem = r.Item;
    FSkill.FPracticeTime = wb_NowTime;
    RunFor(r.Interval, 500);
    EXPECT_TRUE(Requests().empty());
    RunFor(500, 500);
    EXPECT_EQ(Requests(), std::vector<std::string>{ToHex(B({0x9E, 0x58, static_cast<uint8_t>(r.Item & 0xFF)}))});
  }
  // The level grew out of the item: practice ends and the cursor comes back.
  FCursor.SetKind(88);
  FOwn->FWorkState = 2;
  // Position 9 ends at level 89, so at 90 the check made before the repeat fails. It sends nothing
  // and puts the cursor and the figure's work state back.
  FRole->FThirdTierSkills[5].Level = 90;
  RunFor(5'500, 500);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(FSkill.FPracticeTime, 0u);
  EXPECT_EQ(FCursor.Kind, 0);
  EXPECT_EQ(FOwn->FWorkState, 0);

  // Book practice repeats the book until its check fails.
  Slot(0, 7, 1, 65);
  FSkill.FPracticeMode = 0;
  FSkill.FPracticeBook = 58682;
  FSkill.FPracticeTime = wb_NowTime;
  RunFor(9'000);
  EXPECT_EQ(Requests(), std::vector<std::string>{"A0 06 01 07"});
  EXPECT_NE(FSkill.FPracticeTime, 0u);
  FRole->FEssence = 10;
  RunFor(9'000);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"精不足 无法修炼"});
  EXPECT_EQ(FSkill.FPracticeTime, 0u);
}

TEST_F(HighLevelSkillTick, ReminderPillsAndTimedEffects) {
  const uint32_t t = wb_NowTime;
  FSkill.FLifeItemName = "lamp";
  FSkill.FLifeItemStart = t;
  // The pill and the effects store their start time, and 0 stands for no pill. Effect 12 is the
  // exception among the three effects: its end follows FDoublePillExpiry on the wall clock.
  FSkill.FElementPills[2] = static_cast<int32_t>(t);
  FSkill.FEffects[5] = {28247, 1, 2, static_cast<int32_t>(t)};
  FSkill.FEffects[13] = {28255, 1, 2, static_cast<int32_t>(t)};
  FSkill.FEffects[12] = {28254, 1, 2, static_cast<int32_t>(t)};
  FSkill.FDoublePillExpiry = Now() + 1.0;  // a day on the wall clock

  RunFor(179'000);
  EXPECT_TRUE(Requests().empty());
  RunFor(1'000);  // t + 180,000
  EXPECT_EQ(Requests(), std::vector<std::string>{"9E 50 06 02 00 00 00 00 00"});
  EXPECT_EQ(Notices(), std::vector<std::string>{"正露丸药效结束"});
  EXPECT_EQ(FSkill.FEffects[5].Active, 0);
  EXPECT_EQ(FSkill.FEffects[5].Item, 0);

  RunFor(421'000);  // t + 601,000
  EXPECT_EQ(FSkill.FEffects[13].Active, 0) << "ends silently";
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"lamp 使用中"});

  RunFor(599'000);  // t + 1,200,000: the pill's end is asked for
  EXPECT_EQ(Requests(), std::vector<std::string>{"9E 4A 03 02"});
  RunFor(4'000);
  EXPECT_TRUE(Requests().empty()) << "not every frame";
  RunFor(1'000);
  EXPECT_EQ(Requests(), std::vector<std::string>{"9E 4A 03 02"});
  // Until this is cleared the end is asked for again every 5 s, so a lost answer does not leave
  // the pill running.
  FSkill.FElementPills[2] = 0;  // the server's answer
  RunFor(10'000);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"lamp 使用中"});

  EXPECT_NE(FSkill.FEffects[12].Active, 0);
  // 1,215,000 ms have passed by now. The rest of the day in steps of 600,000 takes 142 ticks and
  // ends 15 s past the full day, beyond the pill's expiry.
  RunFor(86'400'000 - 1'215'000, 600'000);
  EXPECT_EQ(FSkill.FEffects[12].Active, 0);
  EXPECT_EQ(FSkill.FDoublePillExpiry, 0.0);
  const std::vector<std::string> last = Notices();
  ASSERT_FALSE(last.empty());
  // Reminders for the lamp can pile up over this long stretch, so only the last notice is
  // compared.
  EXPECT_EQ(last.back(), "自修加倍丹(大)药效结束");
  EXPECT_TRUE(Requests().empty()) << "the wall-clock effect sends no end request";
}

class HighLevelSkillElements : public HighLevelSkill {
 protected:
  // Slots count from 1 and the array from 0: slot 6, the weapon, is FEquip[5].
  void Wear(size_t Slot, uint16_t Item, uint16_t Value) { FRole->FEquip[Slot - 1] = {Item, Value, 0, 0}; }
  TLentItemRecords FItems{29000};
};

TEST_F(HighLevelSkillElements, GemWords) {
  const struct {
    const char* Name;
    uint8_t Type;
    uint16_t Word;
    std::array<int32_t, 6> Values;  // sun, moon, star attack; sun, moon, star defence
  } cases[] = {
      {"weapon, mode 3, 1 2 3", 3, 0x123C, {5, 5, 5, 0, 0, 0}},
      {"armour, not below 0x7000", 12, 0x7008, {0, 0, 0, 0, 0, 0}},
      {"armour, mode 1, N3 5", 12, 0x5004, {0, 0, 0, 0, 15, 0}},
      {"weapon, mode 0", 3, 0x1230, {0, 0, 0, 0, 0, 0}},
      {"weapon, mode 3, N1 7", 3, 0x007C, {0, 20, 0, 0, 100, 0}},
      {"armour, mode 3, N1 7", 12, 0x007C, {0, 0, 0, 0, 0, 0}},
      {"other type", 20, 0x123C, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new object starts with all sums at 0, so Values is what this one word adds.
    Twix_HighLevelSkill skill;
    skill.ApplyGemWord(c.Type, c.Word, 1);
    EXPECT_EQ((std::array<int32_t, 6>{skill.FSunAttack, skill.FMoonAttack, skill.FStarAttack, skill.FSunDefence,
                                       skill.FMoonDefence, skill.FStarDefence}),
              c.Values);
  }

  ItemRecord& sword = FItems.Define(20001, 11);
  sword.SubKind = 3;
  sword.Effects[0] = {2101, 7};
  sword.Effects[1] = {47, 2};
  Wear(6, 20001, 0x123C);
  FSkill.FElementPills[1] = 1;
  FSkill.FHeadquartersBonus = {2, 0, 0, 0};
  FSkill.SumEquipElementAttrs(0);
  // 5 from the gem word and 7 from the piece's effect 2101. Moon attack has only the word's 5.
  EXPECT_EQ(FSkill.FSunAttack, 12);
  EXPECT_EQ(FSkill.FMoonAttack, 5);
  EXPECT_EQ(FSkill.FEffect47Sum, 2);
  EXPECT_EQ(FSkill.FMoonDefence, 200);
  EXPECT_EQ(FSkill.FSunDefence, 200);
  // Taking the gem off: what it added never leaves a value below 0.
  FSkill.SumEquipElementAttrs(1);
  EXPECT_EQ(FSkill.FSunAttack, 2);
  EXPECT_EQ(FSkill.FMoonAttack, 0);
}

TEST_F(HighLevelSkillElements, IceSums) {
  FItems.Define(20002, 1);
  FItems.Define(21001, 1).Effects[0] = {2502, 30};
  FItems.Define(14094, 1);
  Wear(6, 20002, 0xC0C0);
  FSkill.FHeadquartersBonus = {0, 0, 0, 2};
  FSkill.SumEquipSpecialAttrs();
  EXPECT_EQ(FSkill.FIceAttack, 35);
  EXPECT_EQ(FSkill.FIceDefence, 100 + 100);

  // The slots are added in order. Slot 1 gives the 30, 14094 in slot 2 ends the sum, and the
  // weapon in slot 6 is not reached. The earlier 35 is gone because each call starts from 0.
  Wear(1, 21001, 0);
  Wear(2, 14094, 0);
  FSkill.SumEquipSpecialAttrs();
  EXPECT_EQ(FSkill.FIceAttack, 0) << "the stop piece comes before the weapon slot";
  EXPECT_EQ(FSkill.FIceDefence, 30) << "and before the headquarters";
}

TEST_F(HighLevelSkill, ToolSkills) {
  const struct {
    uint16_t Tool;
    std::vector<std::array<uint8_t, 2>> Slots;  // kind, series
    bool Has;
  } cases[] = {
      {45227, {{7, 2}}, true}, {45227, {{3, 1}}, true}, {45227, {{7, 0}}, false}, {45227, {{8, 1}}, false},
      {45244, {{2, 3}}, true}, {45244, {{2, 1}}, true}, {45244, {{3, 1}}, false},
      {45248, {{1, 1}}, true},  // the other slots are empty
      {45233, {{8, 2}}, true}, {45233, {{7, 2}}, false},
  };
  for (const auto& c : cases) {
    FRole->FPracticeRecords = {};
    size_t i = 0;
    for (const auto& s : c.Slots) Slot(i++, s[0], s[1], 10);
    EXPECT_EQ(Twix_HighLevelSkill::HasSkillForToolItem(c.Tool), c.Has) << c.Tool;
  }
  // With every slot taken by kind 1, tool 45248 finds neither a skill of its own nor an empty
  // slot, which is what let it pass above.
  for (auto& s : FRole->FPracticeRecords) s = {1, 1, 10, 0};
  EXPECT_FALSE(Twix_HighLevelSkill::HasSkillForToolItem(45248)) << "no empty slot";

  // This is the only slot of kind 6. Asking for level 50 passes and 51 fails, so the level itself
  // is included.
  Slot(0, 6, 2, 50);
  EXPECT_TRUE(Twix_HighLevelSkill::HasSkillLevel(20, 6, 50));
  EXPECT_FALSE(Twix_HighLevelSkill::HasSkillLevel(21, 6, 50));
  EXPECT_TRUE(Twix_HighLevelSkill::HasSkillLevel(22, 6, 50));
  EXPECT_FALSE(Twix_HighLevelSkill::HasSkillLevel(20, 6, 51));
}

}  // namespace
