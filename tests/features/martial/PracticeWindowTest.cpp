// The practice window: its list (the drill hall's level-200 arts), the refill switch,
// the press gap, the learning-point items, the walk over the required basic skills
// with and without a weapon, the basic-skill and experience bars, the sect arts'
// copy, class checks and level caps, and the repeat of the art practised last.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/KFManager.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/MartialWindowFixture.h"
#include "support/LentItemRecords.h"
#include "world/Player.h"
#include "features/martial/MartialState.h"

namespace {

// Drives the practice window against art tables built by hand and checks what it says and which
// practice requests it sends. These ids pick the path a press takes: the kinds in an art's record
// decide the basic skill it trains, and its class decides which extra demands apply. SetUp fills
// the tables and a role fit to practise, Click presses an art's row, and TakePractices reads the
// outcome from the request queue. A practice request carries the skill's zero-based index, so kind
// 6 appears as 5 in the expectations.
constexpr uint16_t kWeaponArt = 1301;   // kinds (6, 1)
constexpr uint16_t kInnerArt = 1302;    // kinds (1, 6)
constexpr uint16_t kSwordArt = 1303;    // kind 3
constexpr uint16_t kSectArt = 1050;     // class 1, copy of sect 10
constexpr uint16_t kClassTwoArt = 2203; // class 2
constexpr uint16_t kSelfMade = 10001;   // attribute kind 11: basic skill 12

class PracticeWindow : public TLearningWindowTest {
 protected:
  void SetUp() override {
    TLearningWindowTest::SetUp();
    auto atr = [](int32_t id, std::array<uint8_t, 3> groups, uint8_t artClass) {
      TKFAtrRec r{};
      r.Id = id, r.ArtClass = artClass;
      for (size_t i = 0; i < 3; ++i) r.Group[i] = groups[i];
      return r;
    };
    Kf.Atrs = {atr(kWeaponArt, {6, 1, 0}, 0), atr(kInnerArt, {1, 6, 0}, 0), atr(kSwordArt, {3, 0, 0}, 0),
               atr(kSectArt, {6, 0, 0}, 1), atr(kClassTwoArt, {6, 0, 0}, 2)};
    // The count is a field apart from the vector, so it has to be brought in line before the index
    // is built over the records.
    Kf.AtrCount = static_cast<uint16_t>(Kf.Atrs.size());
    Kf.IndexTables();
    TSC_KFManager::TSelfMadeRecord self{};
    // The id is stored low byte first: 10001 is 0x2711, so the bytes are 11 and 27 in hex. The
    // third byte, 11, is the attribute kind that leads to index 11 in FBasicSkills.
    self[0] = kSelfMade & 0xFF, self[1] = kSelfMade >> 8, self[2] = 11;
    Kf.FSelfMadeRecords = {self};
    // The global points into this fixture from here on, so TearDown must put the saved manager
    // back before Kf is destroyed.
    SavedKf = std::exchange(wb_KFManager, &Kf);
    Own->FPlayer = &OwnPlayer;
    // Generous values, so that a test which wants a refusal has to lower the one value it is
    // about.
    Role.FEssence = 100, Role.FLearnPoints = 10, Role.FCombatExp = 100'000'000;
    Role.FBasicSkills[5] = {100, 1};  // inner force
    // The slot of the trained kind must hold an art; with 0 here the press is refused, as the last
    // case of the weapon walk shows.
    Role.FArtSlots[5] = 1511;
    Know({{kWeaponArt, 50}, {kInnerArt, 50}, {kSwordArt, 50}, {kSectArt, 150}, {kClassTwoArt, 90}, {kSelfMade, 30}});
  }
  // The window is closed and a frame run while the player and the art tables are still in place;
  // the pointers to them are dropped after that.
  void TearDown() override {
    if (SessionSlot(&TMartialState::wb_DrillWugon)) SessionSlot(&TMartialState::wb_DrillWugon)->Close();
    Frame();
    Own->FPlayer = nullptr;
    wb_KFManager = SavedKf;
    TLearningWindowTest::TearDown();
  }
  void Know(std::vector<std::pair<uint16_t, uint16_t>> arts) {
    // Earlier arts are wiped first, so the list given is all the role knows. A window that is
    // already open keeps its old rows until OpenWithArts is called.
    Role.FArts = {};
    for (size_t i = 0; i < arts.size(); ++i) Role.FArts[i] = {0, arts[i].second, 0, arts[i].first};
  }
  // Opens the window and clicks the art's row, past the press gap.
  void Click(uint16_t art) {
    if (!SessionSlot(&TMartialState::wb_DrillWugon)) TOzm_DrillWugon::Open(0);
    W = SessionSlot(&TMartialState::wb_DrillWugon);
    const auto& ids = W->FArtIds;
    // The art must be in the window's list: for a missing one the search yields the list's size
    // and the click lands below the last row.
    const int row = static_cast<int>(std::find(ids.begin(), ids.end(), art) - ids.begin());
    // Exactly the gap the window demands after a practice, so consecutive calls do not block one
    // another.
    Advance(5'000);
    // Rows are 21 pixels apart and the click goes 5 pixels into one: row 0 is hit at y 170, row 1
    // at y 191.
    W->MouseDown(0, 290 + 100, 85 + 80 + 21 * row + 5);
  }
  // The practice requests (art, count) sent since the last look; the other requests
  // wait in OtherSent.
  std::vector<std::pair<int32_t, int32_t>> TakePractices() {
    std::vector<std::pair<int32_t, int32_t>> practices;
    for (const std::string& m : Requests.Sent()) {
      // The length test guards the reads up to m[3]. The casts keep bytes above 0x7F from turning
      // negative: art 2203 arrives as 9B 08, and 0x9B + 0x800 gives 2203 again. The fourth byte is
      // what the tests compare with the skill index.
      if (m.size() >= 4 && static_cast<uint8_t>(m[0]) == kPracticeCode)
        practices.emplace_back(static_cast<uint8_t>(m[1]) | static_cast<uint8_t>(m[2]) << 8, static_cast<uint8_t>(m[3]));
      else
        OtherSent.push_back(m);
    }
    return practices;
  }
  static constexpr uint8_t kPracticeCode = 0x63;
  // Grows with each TakePractices call until a test clears it.
  std::vector<std::string> OtherSent;

  TSC_KFManager Kf;
  TSC_KFManager* SavedKf = nullptr;
  Twb_Player OwnPlayer{5000};
  // Set by Click or by the test itself; it is stale once the window has closed.
  TOzm_DrillWugon* W = nullptr;
};

using TPractice = std::vector<std::pair<int32_t, int32_t>>;

// Elsewhere all six known arts are listed. On map 10718 an art needs level 200 and must belong to
// the hall: 1006 fails by one level, and 1301 is left out even at 250.
TEST_F(PracticeWindow, TheDrillHallListsOnlyItsLevel200Arts) {
  TOzm_DrillWugon::Open(0);
  ASSERT_NE(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon)->FCount, 6);
  SessionSlot(&TMartialState::wb_DrillWugon)->Close();
  Frame();
  Own->SetMapNo(10718);
  Know({{1006, 199}, {1007, 200}, {1301, 250}});
  TOzm_DrillWugon::Open(0);
  ASSERT_NE(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon)->FArtIds, std::vector<uint16_t>{1007});
  // The old window has to be gone before the next Open, or the null check below would find this
  // one.
  SessionSlot(&TMartialState::wb_DrillWugon)->Close();
  Frame();
  Know({{1006, 199}});
  TOzm_DrillWugon::Open(0);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
  EXPECT_EQ(LastSaid(), "『修练等级不符』！");
}

// The cases share one window and differ in weapon, known basic skills and filled art slots. With
// weapon 15902 the (1, 6) art trains kind 1 if that skill is known and falls back to kind 6 if
// not. Kind 12 wants bare hands, yet 15901 is accepted for it.
TEST_F(PracticeWindow, TheWeaponWalkChoosesTheBasicSkill) {
  struct TCase {
    const char* Name;
    uint16_t Art;
    uint16_t Weapon;
    std::function<void()> Set;
    const char* Said;  // or the practice below
    int32_t Kind;
  } cases[] = {
      {"no weapon, (6, 1): the last kind wants one", kWeaponArt, 0, [] {}, "练习武功必须搭配相对应的武器", 0},
      {"no weapon, (1, 6): kind 6", kInnerArt, 0, [] {}, nullptr, 5},
      {"weapon 1, (1, 6) with skill 1: kind 1", kInnerArt, 15902, [this] { Role.FBasicSkills[0] = {100, 0};
                                                                            Role.FArtSlots[0] = 1101; },
       nullptr, 0},
      {"weapon 1, (1, 6) without skill 1: kind 6", kInnerArt, 15902, [] {}, nullptr, 5},
      {"weapon 1, sword art with skill 3: mismatch", kSwordArt, 15902, [this] { Role.FBasicSkills[2] = {10, 0}; },
       "练习武功必须搭配相对应的武器", 0},
      {"weapon 1, sword art without skill 3", kSwordArt, 15902, [] {}, "无符合的基本武功", 0},
      {"self-made kind 12 bare-handed", kSelfMade, 0, [this] { Role.FBasicSkills[11] = {100, 0};
                                                               Role.FArtSlots[11] = 1601; },
       nullptr, 11},
      {"self-made kind 12 with a weapon", kSelfMade, 15902, [this] { Role.FBasicSkills[11] = {100, 0}; },
       "练习武功必须搭配相对应的武器", 0},
      {"self-made kind 12 with 15901", kSelfMade, 15901, [this] { Role.FBasicSkills[11] = {100, 0};
                                                                  Role.FArtSlots[11] = 1601; },
       nullptr, 11},
      {"no art set for the kind", kInnerArt, 0, [this] { Role.FArtSlots[5] = 0; }, "必须先装备该武功才可以练习", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Everything a case may change is reset before its Set runs; otherwise skill 1 from the third
    // case would still be known in the fourth, which needs it absent.
    Role.FBasicSkills = {};
    Role.FBasicSkills[5] = {100, 1};
    Role.FArtSlots = {};
    Role.FArtSlots[5] = 1511;
    Role.FEquip[5].Item = c.Weapon;
    c.Set();
    Notices.clear();
    Click(c.Art);
    if (c.Said) {
      // The whole list is compared, so a second notice would fail the case too.
      EXPECT_EQ(Notices, std::vector<std::string>{c.Said});
      EXPECT_TRUE(TakePractices().empty());
    } else {
      EXPECT_EQ(TakePractices(), (TPractice{{c.Art, c.Kind}}));
      EXPECT_TRUE(W->FPractising);
    }
  }
}

// Both bars are inclusive. At art level 150 the 50 levels above 100 are held against half the
// basic skill: 99 gives 49.5 and fails, 100 gives 50 and passes. At level 196 one point of
// experience decides.
TEST_F(PracticeWindow, TheBasicSkillAndExperienceBarsFollowTheLevel) {
  struct TCase {
    uint16_t Level;
    uint16_t Basic;
    uint32_t Exp;
    const char* Said;
  } cases[] = {
      {150, 99, 1'000'000, "基本武功等级不足"},  // 50 is above 49.5
      {150, 100, 1'000'000, nullptr},
      {196, 1, 192'079, "实战经验不足"},       // 196 skips the skill bar
      {196, 1, 192'080, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Level * 1000 + c.Basic);
    Know({{kInnerArt, c.Level}});
    // From the second case on the window is already open and Click will not reopen it, so its rows
    // are reloaded with the new level here.
    if (SessionSlot(&TMartialState::wb_DrillWugon)) SessionSlot(&TMartialState::wb_DrillWugon)->OpenWithArts();
    Role.FBasicSkills[5] = {c.Basic, 0};
    Role.FCombatExp = c.Exp;
    Notices.clear();
    Click(kInnerArt);
    if (c.Said) {
      EXPECT_EQ(LastSaid(), c.Said);
      EXPECT_TRUE(TakePractices().empty());
    } else {
      EXPECT_EQ(TakePractices(), (TPractice{{kInnerArt, 5}}));
    }
  }
}

// The presses after the first go straight to MouseDown, because Click would advance the clock
// itself. The ignored press at 4,999 ms does not restart the gap: one millisecond later a press
// counts.
TEST_F(PracticeWindow, PressesWithin5SecondsOfAPracticeAreIgnored) {
  Click(kInnerArt);
  ASSERT_EQ(TakePractices().size(), 1u);
  const int32_t y = 85 + 80 + 21 + 5;
  Advance(4'999);
  W->MouseDown(0, 390, y);
  EXPECT_TRUE(TakePractices().empty());
  Advance(1);
  W->MouseDown(0, 390, y);
  EXPECT_EQ(TakePractices().size(), 1u);
}

TEST_F(PracticeWindow, WithoutPointsTheFirstPointItemIsUsed) {
  TLentItemRecords items(29'000);
  for (uint16_t item : {58265, 63524, 58182, 48027}) items.Define(item, 20);
  Role.FLearnPoints = 0;
  Click(kInnerArt);
  EXPECT_EQ(LastSaid(), "学习点数不足");
  EXPECT_TRUE(TakePractices().empty());
  Role.AddBagItem(48027, 0, 0, 1);
  Role.AddBagItem(63524, 0, 0, 1);
  // Drops what is queued so far, and OtherSent is cleared with it, so the request found at the end
  // can only come from the second press.
  Requests.Sent();
  OtherSent.clear();
  Click(kInnerArt);
  EXPECT_EQ(TOzm_DrillWugon::FindBagItem(63524), 1);
  // Must come before the OtherSent check, since this call is what sorts the item's request into
  // it.
  EXPECT_EQ(TakePractices(), (TPractice{{kInnerArt, 5}})) << "the item is used and the practice goes on";
  EXPECT_FALSE(OtherSent.empty()) << "the item's use request";
}

// The role starts with all the sect art asks for except the copy, then a single basic skill is put
// one level short, so each refusal has one cause.
TEST_F(PracticeWindow, SectArtsWantTheirCopyAndRepeatsSkipTheChecks) {
  TLentItemRecords items(29'000);
  items.Define(58184, 20);
  OwnPlayer.FSectId = 10;
  Role.FEssenceMax = 888, Role.FVitalityMax = 8'888, Role.FSpiritMax = 888, Role.FSectSkill = 100;
  for (size_t k : {7, 13, 12}) Role.FBasicSkills[k] = {100, 0};
  Click(kSectArt);
  EXPECT_EQ(LastSaid(), "缺少石壁抄本");
  EXPECT_EQ(W->FLastPractisedCode, 0);
  Role.AddBagItem(58184, 0, 0, 1);
  Role.FBasicSkills[7] = {99, 0};
  Click(kSectArt);
  EXPECT_EQ(LastSaid(), "基本身法等级不足") << "the skill's name";
  EXPECT_TRUE(TakePractices().empty());
  Role.FBasicSkills[7] = {100, 0};
  Click(kSectArt);
  EXPECT_EQ(TakePractices(), (TPractice{{kSectArt, 5}}));
  EXPECT_EQ(W->FLastPractisedCode, kSectArt);
  // Takes away the sect skill after a success. The press still goes through because the art
  // matches FLastPractisedCode.
  Role.FSectSkill = 0;
  Notices.clear();
  Click(kSectArt);
  EXPECT_TRUE(Notices.empty()) << "the repeat skips the checks";
  EXPECT_EQ(TakePractices(), (TPractice{{kSectArt, 5}}));
}

// The caps are inclusive and differ by art: 1050 passes at 200 and fails at 201, 1051 fails at
// 101, and 1052 passes even at 999. The class 2 art then needs 1,500,000 experience and the skills
// at indexes 13 and 12.
TEST_F(PracticeWindow, ClassRequirementsAndLevelCaps) {
  EXPECT_FALSE(TOzm_DrillWugon::CheckLevelCap(1050, 201));
  EXPECT_EQ(LastSaid(), "武功等级过高，无法再练");
  EXPECT_TRUE(TOzm_DrillWugon::CheckLevelCap(1050, 200));
  EXPECT_FALSE(TOzm_DrillWugon::CheckLevelCap(1051, 101));
  EXPECT_TRUE(TOzm_DrillWugon::CheckLevelCap(1052, 999));
  Role.FCombatExp = 1'499'999;
  Role.FBasicSkills[13] = {100, 0};
  Click(kClassTwoArt);
  EXPECT_EQ(LastSaid(), "实战经验不足");
  Role.FCombatExp = 1'500'000;
  Click(kClassTwoArt);
  EXPECT_EQ(LastSaid(), "闪躲踪跃等级不足");
  Role.FBasicSkills[12] = {100, 0};
  Click(kClassTwoArt);
  EXPECT_EQ(TakePractices(), (TPractice{{kClassTwoArt, 5}}));
  TOzm_DrillWugon& w = *W;
  // The fixture answers with 1,499 * 48 = 71,952 online units, which falls short for this code.
  Hours = 1'499;
  EXPECT_FALSE(w.CheckClassRequirements(2, 3972));
  EXPECT_EQ(LastSaid(), "你在线时间还不够喔！");
  EXPECT_EQ(w.FLastPractisedCode, kClassTwoArt) << "that refusal keeps the code";
}

// Each state is undone before the next is set, so a press meets one obstacle at a time. No clock
// advance is needed between them, as a refused press starts no gap.
TEST_F(PracticeWindow, RefusalsBeforeTheRowAndTheRefillSwitch) {
  TOzm_DrillWugon::Open(0);
  W = SessionSlot(&TMartialState::wb_DrillWugon);
  Scene.FSceneKind = 2;
  W->MouseDown(0, 390, 85 + 85);
  EXPECT_EQ(LastSaid(), "战斗中不得执行本指令");
  Scene.FSceneKind = 0;
  Role.FStatus[9] = 31;
  W->MouseDown(0, 390, 85 + 85);
  EXPECT_EQ(LastSaid(), "昏迷中......");
  Role.FStatus[9] = 0;
  Role.FEffectFlags = 1 << 7;
  W->MouseDown(0, 390, 85 + 85);
  EXPECT_EQ(LastSaid(), "[自修效果]使用期间内，无法自修");
  Role.FEffectFlags = 0;
  Role.FCastrated = 1;
  Know({{1001, 10}});
  W->OpenWithArts();
  W->MouseDown(0, 390, 85 + 85);
  EXPECT_EQ(LastSaid(), "自宫者不能再自修此武功");
  // The label names what the next click will do, so it reads "cancel" while refilling is on.
  W->MouseDown(0, 290 + 20, 85 + 30);
  EXPECT_EQ(W->FRefillLabel, "取消补精");
  EXPECT_EQ(Role.FAutoWorkMode, 1);
  EXPECT_EQ(SessionValue(&TMartialState::wb_DrillResume).RefillStarted, 1);
  W->MouseDown(0, 290 + 20, 85 + 30);
  EXPECT_EQ(W->FRefillLabel, "自动补精");
  EXPECT_EQ(Role.FAutoWorkMode, 0);
  EXPECT_TRUE(TakePractices().empty());
}

// The argument of Open is kept in FPracticeWord; the other tests pass 0 for a window opened
// without an item.
TEST_F(PracticeWindow, AnItemOpenedWindowCarriesItsItem) {
  TOzm_DrillWugon::Open(58183);
  ASSERT_NE(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon)->FPracticeWord, 58183);
  EXPECT_NE(H->ModalOwner, SessionSlot(&TMartialState::wb_DrillWugon)) << "modeless";
}

}  // namespace
