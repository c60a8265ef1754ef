// Job rewards and failures, rest, fees, timed effects and message 190's small
// features as the stage receives them: what the player reads and what changes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OthersFixture.h"
#include "features/contests/ContestsState.h"
#include "features/pets/PetForm.h"
#include "items/Ozm_Form.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/handlers/JobLines.h"
#include "features/gm/GMResultForms.h"
#include "shell/handlers/RewardLines.h"
#include "support/LentItemRecords.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "features/pets/PetsState.h"
#include "shell/ShellState.h"
#include "scene/SceneStayState.h"

namespace {

// SetUp gives each of these ids a record in the lent table; kLetter and kParcel also pick a
// failure text of their own in the job tests.
constexpr uint16_t kLetter = 47162, kParcel = 47163, kAmmunition = 58214, kManuscript = 58190;

// Each test builds a server message from raw little fields, passes it to Dispatch with its code,
// and then reads the shared role, the notices or the statics of the scene. Nothing is reset
// between two dispatches of one test, so later checks often build on values that earlier messages
// left behind.
struct JobRestMessages : OthersFixture {
  std::unique_ptr<TLentItemRecords> records;
  Twb_Role& Role() { return *wb_Role1; }
  void SetUp() override {
    // The base comes first because ClearBag below already works on wb_Role1.
    OthersFixture::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    records->Define(kLetter, 1, 2);  // worn in slot 2
    records->Define(kParcel, 1);
    records->Define(kAmmunition, 1);
    records->Define(kManuscript, 1);
    Role().ClearBag();
  }
  void TearDown() override {
    records.reset();
    // These two flags are static members and outlive the fixture object. The rest test ends with
    // RestActive at 1, which would leak into the next test without this reset.
    Twb_SceneCtrl::RestActive = 0;
    Twb_SceneCtrl::RestFilling = 0;
    OthersFixture::TearDown();
  }
  std::vector<std::string> TakeNotices() {
    // The copy is taken before the form is emptied, so each call returns just the notices since
    // the call before it. A test that expects silence relies on that.
    std::vector<std::string> n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
};

// The reward shows each gain against what the character had, a loss as a negative
// number.
TEST_F(JobRestMessages, TheRewardShowsSignedGainsAndStoresTheNewValues) {
  struct TCase {
    uint32_t Money, Experience, Fame;
    std::vector<std::string> Notices;
  };
  // The start values give the first row its numbers: 150 - 100 = 50, 400 - 500 = -100 and 25 - 20
  // = 5.
  Role().FMoney = 100;
  Role().FJianghuExp = 500;
  Role().FFame = 20;
  // The rows run in order, and each starts from the values the previous one stored. Row two
  // therefore repeats row one and gains nothing, and row three counts from 150, 400 and 25:
  // experience 2147483647 - 400 = 2147483247, the largest value accepted here.
  const TCase cases[] = {
      {150, 400, 25, {"获得金钱50", "获得江湖历练-100", "获得名声5"}},
      {150, 400, 25, {"获得金钱0", "获得江湖历练0", "获得名声0"}},
      {0, 0x7FFFFFFF, 0, {"获得金钱-150", "获得江湖历练2147483247", "获得名声-25"}},
  };
  for (const TCase& c : cases) {
    Dispatch(72, U32(c.Money) + U32(c.Experience) + U32(c.Fame));
    EXPECT_EQ(TakeNotices(), c.Notices);
    EXPECT_EQ(Role().FMoney, c.Money);
    EXPECT_EQ(Role().FJianghuExp, c.Experience);
    EXPECT_EQ(Role().FFame, c.Fame);
  }
  // A value with the top bit set is no amount: nothing changes.
  Dispatch(72, U32(1) + U32(0x80000000u) + U32(1));
  EXPECT_TRUE(TakeNotices().empty());
  // Money is still the 0 of the last row although the message carried a valid 1, so one bad field
  // makes the whole message void and not just its own part.
  EXPECT_EQ(Role().FMoney, 0u);
}

// A failed job takes its item piece by piece (free, bound, taken off, then worn) and
// names the job by the item.
TEST_F(JobRestMessages, AFailedJobTakesItsItemsAndNamesTheJob) {
  struct TCase {
    uint16_t Item;
    std::string Notice;
  };
  for (const TCase& c : {TCase{kLetter, "代送驿站信件失败！"}, TCase{kParcel, "代送镖局包裹失败！"},
                         TCase{47040, "保镖失败！"}, TCase{51501, "保护雇主失败！"}, TCase{47200, ""}}) {
    // The last byte is the number of pieces, zero here, so these rows test the text alone. 47200
    // belongs to no job text and must stay silent.
    Dispatch(107, U16(c.Item) + U16(0) + U8(0) + U8(0));
    EXPECT_EQ(TakeNotices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
  }
  // Three pieces asked, two in the bag: both go, then the worn one.
  Role().AddBagItem(kLetter, 7, 0, 1);
  // This piece differs from the one before it only in the third argument, and the failure has to
  // take both kinds.
  Role().AddBagItem(kLetter, 7, 20, 1);
  Role().AddBagItem(kLetter, 8, 0, 1);  // another value: not this job's
  // Index 1 is worn slot 2, the slot SetUp defined for the letter. Of the three pieces asked, the
  // bag can supply two with value 7, which leaves one to be taken from here.
  Role().FEquip[1] = {kLetter, 7, 1, 0};
  Dispatch(107, U16(kLetter) + U16(7) + U8(1) + U8(3));
  // Three letters went into the bag and two matched the value 7; the one left is the piece with
  // value 8.
  EXPECT_EQ(Role().CountBagItem(kLetter), 1);
  EXPECT_EQ(Role().FEquip[1].Item, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"代送驿站信件失败！"});
}

// Items taken out of the bag by the failure: the pet status window's fodder follows.
TEST_F(JobRestMessages, AFailedJobRefillsThePetWindowsFodder) {
  constexpr uint16_t kFodder = 54001;
  records->Define(kFodder, 20);  // the bag's third section
  Role().AddBagItem(kFodder, 0, 0, 1);
  Role().AddBagItem(kFodder, 0, 0, 1);
  // The window has to be open before the message, since the last check wants its list to shrink
  // from two entries to one without being opened again.
  OpenPetStatusWindow();
  ASSERT_NE(SessionSlot(&TPetsState::wb_PetForm), nullptr);
  ASSERT_EQ(SessionSlot(&TPetsState::wb_PetForm)->FFodder.size(), 2u);
  Dispatch(107, U16(kFodder) + U16(0) + U8(1) + U8(1));
  EXPECT_EQ(Role().CountBagItem(kFodder), 1);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetForm)->FFodder.size(), 1u);
}

TEST_F(JobRestMessages, JobAndLockLinesKeepTheirColumns) {
  EXPECT_EQ(PostJobLine(1000), "报酬 1000 元的工作");
  // One coin more drops the space before the amount, so 1000 and 1001 mark the two sides of the
  // layout change.
  EXPECT_EQ(PostJobLine(1001), "报酬1001 元的工作");
  // The first text is padded to 25 columns, here 3 letters and 22 spaces. The second may hold ten
  // characters; the next line shows an eleventh being replaced by two dots.
  EXPECT_EQ(EscortReceiveLine("Tea", "abcdefghij"), "Tea" + std::string(22, ' ') + "abcdefghij");
  EXPECT_EQ(EscortReceiveLine("Tea", "abcdefghijk"), "Tea" + std::string(22, ' ') + "abcdefghij..");
  // A text that already fills the 25 columns gets no space after it.
  EXPECT_EQ(EscortReceiveLine(std::string(25, 'x'), "a"), std::string(25, 'x') + "a");
  EXPECT_EQ(LockedPlayerLine(501, 10, 30), "501    Local 锁   30");
  // Only the middle column differs from the line above: 10 is shown as a word, while 13 is printed
  // as the number itself.
  EXPECT_EQ(LockedPlayerLine(501, 13, 30), "501    13   30");
  // 47036 and 47037 are neighbours with different texts, so they pin the edge between the parcel
  // and the escort numbers.
  EXPECT_EQ(JobFailedText(47036), "代送镖局包裹失败！");
  EXPECT_EQ(JobFailedText(47037), "保镖失败！");
}

// The rest: phase 1 starts the refill, phase 2 ends it even without a start, and a
// phase 2 without the money field keeps the money.
TEST_F(JobRestMessages, RestStartsAndEndsAndAShortEndKeepsTheMoney) {
  Role().FMoney = 900;
  Role().FEssenceMax = 80;
  Role().FEssence = 10;
  Dispatch(95, U8(1) + U8(1));
  EXPECT_EQ(Twb_SceneCtrl::RestActive, 1);
  EXPECT_EQ(Twb_SceneCtrl::RestFilling, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"过夜休息..."});

  struct TCase {
    std::string Payload;
    uint32_t Money;
    uint8_t Resting;
    std::vector<std::string> Notices;
  };
  // The first byte is the phase and the second the result. Result 2 in phase 2 reports a failure
  // and leaves the rest running, yet its money is stored all the same. Phase 3 is ignored together
  // with its money, so 650 carries over from the row before.
  const TCase cases[] = {
      {U8(2) + U8(1), 900, 0, {"结束休息,你感到精神饱满."}},
      {U8(2) + U8(1) + U32(700), 700, 0, {"结束休息,你感到精神饱满."}},
      {U8(2) + U8(2) + U32(650), 650, 1, {"休息失败"}},
      {U8(3) + U8(1) + U32(5), 650, 1, {}},
  };
  for (const TCase& c : cases) {
    // Every row begins at rest, so a 0 afterwards can only come from the message of that row.
    Twb_SceneCtrl::RestActive = 1;
    Dispatch(95, c.Payload);
    EXPECT_EQ(Role().FMoney, c.Money);
    EXPECT_EQ(Twb_SceneCtrl::RestActive, c.Resting);
    EXPECT_EQ(TakeNotices(), c.Notices);
  }
  // Essence began at 10 of 80. It is checked once after all rows, so this shows that the rest
  // filled it but not which message did.
  EXPECT_EQ(Role().FEssence, 80);
}

// Points to a month fee: the month list until 2003-05-31, the question from June on.
TEST_F(JobRestMessages, PointsToMonthFeeAsksFromJune2003) {
  // The clock stands one minute before June, still on the side of the list.
  TManualClock clock(EncodeDateTime(2003, 5, 31, 23, 59));
  SetClock(&clock);
  ASSERT_NE(wb_OzmForm, nullptr);
  Dispatch(157, U8(1));
  EXPECT_EQ(wb_OzmForm->FRows.size(), 2u);
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  wb_OzmForm->CloseList();
  // 60 * 1000 milliseconds move it to 2003-06-01 00:00, the first minute in which the question
  // replaces the list.
  clock.Advance(60 * 1000);
  Dispatch(157, U8(1));
  EXPECT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "点数确定要转成月费吗？");
  wb_OKCancelForm->OK();
  // Accepting the question sends two bytes, 0x7F and 0x02, and nothing else may stand in the list
  // of sent messages.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x7F\x02", 2)});
  // The clock is a local variable of this test, so the global pointer to it is withdrawn before it
  // goes out of scope. Sub-codes 3 and 4 below just switch the month fee flag on and off.
  SetClock(nullptr);
  Dispatch(157, U8(3));
  EXPECT_EQ(Ctrl().FMonthFee, 1);
  Dispatch(157, U8(4));
  EXPECT_EQ(Ctrl().FMonthFee, 0);
}

TEST_F(JobRestMessages, LightBodySpeedTellsOnlyItsOwnCharacterAboutTheEdges) {
  struct TCase {
    uint8_t Sub, Speed;
    int32_t Id;
    std::vector<std::string> Notices;
  };
  // Speed 20 is the edge: 19 says nothing, 20 announces the end and 21 the start. The last two
  // rows repeat 21 with another sub-code and with a stranger's id, and both must stay silent.
  const TCase cases[] = {{5, 19, kOwn, {}},
                         {5, 20, kOwn, {"轻功效果已结束"}},
                         {5, 21, kOwn, {"你感到身轻如燕..."}},
                         {6, 21, kOwn, {}},
                         {5, 21, 777, {}}};
  for (const TCase& c : cases) {
    Dispatch(153, U8(c.Sub) + U32(static_cast<uint32_t>(c.Id)) + U8(c.Speed));
    EXPECT_EQ(TakeNotices(), c.Notices);
  }
  Dispatch(153, U8(3));
  EXPECT_EQ(SessionValue(&TContestsState::FContestFlag), 1);
}

// The guardian smoke's start and end, the match flag and the sub-codes without a case
// bring the own figure's look bits up to date; 4 to 6 leave them.
TEST_F(JobRestMessages, TheTimedEffectsBringTheOwnFiguresLookBitsUpToDate) {
  Twb_Man* own = wb_ManManager->FOwnMan;
  ASSERT_NE(own, nullptr);
  Dispatch(153, U8(1));
  EXPECT_EQ(own->FStateByte1 & 0x40, 0x40) << "the guardian smoke shows";
  // The status is written directly, past any message, so the figure's bit 0x01 is now out of date.
  // It stays so until a message rebuilds the bits from the role, which is what the next checks
  // tell apart.
  wb_Role1->FStatus[5] = 1;
  Dispatch(153, U8(4));
  EXPECT_EQ(own->FStateByte1 & 0x01, 0) << "4 leaves the bits";
  for (const uint8_t sub : {0, 3, 7, 200}) {
    // Bit 0x01 is cleared again before each sub-code; otherwise the refresh by the first would
    // make the others pass.
    own->FStateByte1 = 0x40;
    Dispatch(153, U8(sub));
    EXPECT_EQ(own->FStateByte1 & 0x01, 0x01) << int(sub);
  }
  Dispatch(153, U8(2));
  EXPECT_EQ(own->FStateByte1 & 0x40, 0) << "the smoke's end";
  wb_Role1->FStatus[5] = 0;
}

// The hunter clock (51) sets the game time as it comes, its quarter starting now, and
// the server's play time; a clock cut short changes neither.
TEST_F(JobRestMessages, TheHunterClockSetsTheGameTimeExactlyAndThePlayTime) {
  ASSERT_NE(wb_SceneCtrl, nullptr);
  SessionValue(&TSceneStayState::wb_GameTime) = 8;
  wb_SceneCtrl->FClockBase = 0;
  wb_NowTime = 123'456;
  Dispatch(51, U32(4'133) + U32(77));
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_GameTime), 4'133) << "not rounded to a whole hour";
  EXPECT_EQ(wb_SceneCtrl->FClockBase, 123'456u);
  EXPECT_EQ(Ctrl().FServerPlayTime, 77u);
  // Seven bytes arrive where eight are needed, so the second number cannot be read and the
  // exception comes out of Dispatch.
  EXPECT_THROW(Dispatch(51, U32(9) + U16(1) + U8(0)), std::out_of_range) << "the message is lost";
  // The first number, 9, was complete and still was not stored: both must be read before either
  // takes effect.
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_GameTime), 4'133);
  EXPECT_EQ(Ctrl().FServerPlayTime, 77u);
}

// Muting: 1 stops the chat, 3 the channels, 2 frees both.
TEST_F(JobRestMessages, MutingFollowsTheServer) {
  // Both flags start out true, so that each mute can be seen to clear its own flag and leave the
  // other alone.
  SessionValue(&TShellState::wb_ChatAllowed1) = SessionValue(&TShellState::wb_ChatAllowed2) = true;
  Dispatch(140, U8(1));
  EXPECT_FALSE(SessionValue(&TShellState::wb_ChatAllowed1));
  EXPECT_TRUE(SessionValue(&TShellState::wb_ChatAllowed2));
  Dispatch(140, U8(3));
  EXPECT_FALSE(SessionValue(&TShellState::wb_ChatAllowed2));
  Dispatch(140, U8(2));
  EXPECT_TRUE(SessionValue(&TShellState::wb_ChatAllowed1));
  EXPECT_TRUE(SessionValue(&TShellState::wb_ChatAllowed2));
  // Both kinds of mute share one text. The extra parentheses keep the macro from splitting the
  // braces at their commas.
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"您已经被禁言了", "您已经被禁言了", "您已经被解言了"}));
}

TEST_F(JobRestMessages, GunLoadingReadsTheRoundsFromTheGunsValue) {
  Role().AddBagItem(kAmmunition, 0, 0, 200);
  // The gun's value holds both numbers, each in units of 4: 0x14 / 4 = 5 rounds left in the low
  // byte and 0x1C / 4 = 7 loaded in the high byte. In the same way 0x0004 below gives 1 and 0.
  Dispatch(190, U8(9) + U16(60001) + U16(0x1C14) + U8(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"装弹成功 目前剩余弹发5 已装过弹发7"});
  EXPECT_EQ(Role().CountBagItem(kAmmunition), 0);
  Dispatch(190, U8(10) + U16(60001) + U16(0x0004) + U8(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"取弹成功 目前剩余弹发1 已装过弹发0"});
  EXPECT_EQ(Role().CountBagItem(kAmmunition), 1);
}

TEST_F(JobRestMessages, TheFinderKeepsWhereThePlayerIs) {
  // The finder's message carries just the id, so the name in the notice has to come from this
  // entry.
  Known(501, "Lin");
  struct TCase {
    uint16_t Map;
    int32_t X, Y;
    std::string Notice;
  };
  // Both rows are sent the position 300, 400. For map 9801 it is replaced by -2000 on both axes,
  // while the map number is kept as it came.
  const TCase cases[] = {
      {9801, -2000, -2000, "你已成功找到Lin行踪  但此人正在海外 位置将不会显示于地图"},
      {1000, 300, 400, "你已成功找到Lin行踪  位置将显示于地图(用绿点表示)"},
  };
  for (const TCase& c : cases) {
    Dispatch(190, U8(17) + U32(501) + U16(c.Map) + U32(300) + U32(400));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.Notice});
    EXPECT_EQ(wb_SceneCtrl->FFinderMap, c.Map);
    EXPECT_EQ(wb_SceneCtrl->FFinderX, c.X);
    EXPECT_EQ(wb_SceneCtrl->FFinderY, c.Y);
  }
  Dispatch(190, U8(17) + U32(0) + U16(1000) + U32(1) + U32(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"搜寻不到此人的下落"});
  // Id 0 means nobody was found. The position 1, 1 in that message is not taken over, and the 300
  // of the last success remains.
  EXPECT_EQ(wb_SceneCtrl->FFinderX, 300);
}

TEST_F(JobRestMessages, ManuscriptsWithoutArtsOnlyTellAndTheirEndTakesThemAway) {
  Dispatch(190, U8(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"未记录武功无法开启抄本"});
  Role().AddBagItem(kManuscript, 0, 0, 1);
  Role().AddBagItem(kManuscript, 0, 0, 1);
  // The letter is there as a control: the end of the manuscripts must take both of them and
  // nothing else.
  Role().AddBagItem(kLetter, 1, 0, 1);
  Dispatch(190, U8(2));
  EXPECT_EQ(Role().CountBagItem(kManuscript), 0);
  EXPECT_EQ(Role().CountBagItem(kLetter), 1);
}

TEST_F(JobRestMessages, SkillDeletionEmptiesArtsAndResetsLifeSkills) {
  Role().SetArtRecord(300, 5, 0);
  Role().SetArtRecord(301, 6, 0);
  Role().FLifeSkills[4] = {9, 1234};
  Dispatch(122, U8(2) + U16(300));
  EXPECT_FALSE(Role().HasArt(300));
  EXPECT_TRUE(Role().HasArt(301));
  // After the sub-code come pairs of a skill index and its new level: skill 4 gets level 2, then
  // index 11 follows.
  Dispatch(122, U8(3) + U16(4) + U8(2) + U16(11) + U8(7));
  // The level becomes the one sent, not 0, while the experience of 1234 is lost.
  EXPECT_EQ(Role().FLifeSkills[4].Level, 2);
  EXPECT_EQ(Role().FLifeSkills[4].Exp, 0u);
  // Entry 11 is past the table: the message ends there, without the closing notice.
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"删除成功"});
}

// Every message cut anywhere loses only itself: the stage goes on.
TEST_F(JobRestMessages, EveryMessageCutShortIsDroppedAlone) {
  // Each payload is a complete message. Code 51 is not among them, because a short one throws out
  // of Dispatch, as the hunter clock test expects, and a throw would end this test.
  const std::vector<std::pair<uint8_t, std::string>> messages = {
      {71, U16(kLetter) + U16(0) + U8(1)},
      {72, U32(1) + U32(2) + U32(3)},
      {73, U8(2) + "ab" + U16(kLetter) + U16(0) + U8(0)},
      {74, U32(501) + U16(1) + U8(0) + U16(0) + U32(10)},
      {75, U16(kLetter) + U16(0) + U8(1)},
      {76, U16(kLetter) + U16(0) + U8(1) + U32(10)},
      {77, U8(1) + U32(1000)},
      {95, U8(2) + U8(1) + U32(5)},
      {105, U16(kLetter) + U16(0) + U8(1) + U8(1)},
      {106, U16(1) + U16(1) + U8(0) + U8(2)},
      {107, U16(kLetter) + U16(0) + U8(1) + U8(1)},
      {108, U8(1) + U16(kLetter) + U8(1)},
      {116, U8(2)},
      {122, U8(3) + U16(1) + U8(1)},
      {126, U32(kOwn)},
      {127, U8(1) + U16(1) + U16(1) + U16(kLetter) + U16(0) + U8(1)},
      {140, U8(5) + U16(1) + U8(1)},
      {141, U32(1)},
      {145, U32(1) + U32(2)},
      {151, U8(1) + U32(5)},
      {153, U8(5) + U32(kOwn) + U8(20)},
      {156, U32(1) + U8(1) + U16(1)},
      {157, U8(6) + U8(1) + U16(1)},
      {57, U8(1) + U8(1) + "a" + std::string(8, '\0')},
      {190, U8(9) + U16(1) + U16(4) + U8(1)},
      {190, U8(17) + U32(501) + U16(9801) + U32(1) + U32(1)},
      {190, U8(20) + U8(1)},
      {190, U8(50) + U16(kLetter) + U16(0) + U8(1)},
      {190, U8(51) + U16(kLetter) + U16(0) + U8(1)},
  };
  for (const auto& [code, payload] : messages)
    for (size_t n = 0; n < payload.size(); ++n) {
      // Code 190 occurs with several sub-codes, so a failure there is told apart by the cut
      // position and the row order, not by the code.
      SCOPED_TRACE(std::to_string(code) + " cut at " + std::to_string(n));
      Dispatch(code, payload.substr(0, n));
      // A whole message follows each cut one. Its notice must be the newest, which fails if
      // leftover bytes or a broken state from the cut message get in its way.
      Dispatch(141, U32(7) + "x");
      EXPECT_EQ(Notices().back(), "7 IP: x");
    }
  EXPECT_EQ(Ctrl().FStage, 3);
}

}  // namespace
