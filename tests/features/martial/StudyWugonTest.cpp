// The master-study window: the refusals of a learning step in their order, the
// exchanged basic-skill codes both ways, the repetitions of a point request, quick
// point spending on the frame clock, the results and the close and leave rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/martial/MartialWindowFixture.h"
#include "features/martial/StudyWugon.h"
#include "ui/ScrollButton.h"
#include "features/martial/MartialState.h"

namespace {

// Opens the study window for one fixed teacher, acts on it by mouse presses and entered point
// counts, and compares the notices and the bytes sent with what is expected. Role holds the
// character, Commands the quick-spending state, and the window copies the character's skills into
// its own lists when it opens, so a test sets Role first and changes those lists afterwards.
// Reading the sent requests also empties them, which is why a check for silence can directly
// follow a check of bytes. Time moves by Advance alone, and limits are tested on both sides of a
// millisecond.
constexpr uint32_t kTeacher = 7001;  // 59 1B

class StudyWugon : public TLearningWindowTest {
 protected:
  void SetUp() override {
    TLearningWindowTest::SetUp();
    Role.FLearnPoints = 100;
    Role.FEssence = 100;
    Role.FInsight = 20;  // a step costs 10
    // Level 10 of art 1102 in slot 0; every other slot starts free.
    Role.FArts[0] = {0, 10, 0, 1102};
    Role.FCombatExp = 1'000'000;
  }
  void TearDown() override {
    CloseWindow();
    TLearningWindowTest::TearDown();
  }
  TOzm_StudyWugon* Open(std::vector<TOzm_StudyWugon::TTeachArt> arts, uint8_t mode = 0) {
    W = TOzm_StudyWugon::Open(mode, kTeacher, "师父", arts);
    EXPECT_EQ(SentHeads(3), std::vector<std::string>{"24 05 02"});
    // Steps must lie more than 500 ms apart, so the clock is moved past that gap and the first
    // Learn of a test is not held back by it.
    Advance(501);
    return W;
  }
  void CloseWindow() {
    // Goes through the slot and not W, because a test may have closed the window already and left
    // W dangling.
    if (!SessionSlot(&TMartialState::wb_StudyWugon)) return;
    // An unanswered request would hold the close for 5 s; marking it answered lets the close
    // through at once.
    SessionSlot(&TMartialState::wb_StudyWugon)->FAnswerReceived = true;
    SessionSlot(&TMartialState::wb_StudyWugon)->Close();
    Frame();
    Requests.Sent();
  }
  // A left press on teach row I, then the double click.
  void Learn(int i = 0) {
    W->MouseDown(0, 190, 285 + 21 * i);
    W->LearnSelected();
  }
  void AskPoints(int32_t points, int i = 0) {
    W->RightMouseDown(0, 190, 285 + 21 * i);
    // Stands in for the number box: the right press picks the row, then the count is handed over
    // directly.
    W->OnPointsEntered(true, points);
  }
  TOzm_StudyWugon* W = nullptr;
};

// The own list runs basic skills, reading, then arts, leaving out skills at level 0. Index 2 of
// the basic skills becomes 8001 + 2 = 8003, and reading goes under 55555.
TEST_F(StudyWugon, OpeningListsTheTeacherAndTheOwnSkills) {
  Role.FBasicSkills[2] = {7, 40};
  Role.FReadingLevel = 3;
  Open({{1102, 50}, {1500, 80}});
  ASSERT_NE(SessionSlot(&TMartialState::wb_StudyWugon), nullptr);
  EXPECT_EQ(H->ModalOwner, W);
  EXPECT_EQ(W->FTeachCount, 2);
  EXPECT_EQ(W->FTeachCeilings, (std::vector<int32_t>{50, 80}));
  EXPECT_EQ(W->FOwnCodes, (std::vector<int32_t>{8003, 55555, 1102}));
  EXPECT_EQ(W->FOwnNames[1], "读书识字");
  EXPECT_EQ(W->FOwnLevels, (std::vector<int32_t>{7, 3, 10}));
  EXPECT_EQ(TOzm_StudyWugon::Open(0, 1, "", {}), nullptr) << "one window at a time";
}

TEST_F(StudyWugon, TheRefusalsComeInTheirOrderAndSendNothing) {
  struct TCase {
    const char* Name;
    // Runs after Open, since some cases change the window's own lists, which opening fills.
    std::function<void()> Set;
    int Row;
    const char* Said;
  } cases[] = {
      {"quick spending", [this] { Commands->FFastForget = 1; }, 0,
       "在快速消点状态下 至少要1000点才能消"},
      {"no points", [this] { Role.FLearnPoints = 0; }, 0, "没有学习点数不能学"},
      {"slots full for a new art",
       [this] {
         // Slots 1 to 49 join 1102 in slot 0, so all 50 are taken. Row 1 is pressed because 1500
         // is the art not yet learned.
         for (size_t i = 1; i < 50; ++i) Role.FArts[i] = {0, 1, 0, static_cast<uint16_t>(2000 + i)};
       },
       1, "学习项目已满"},
      {"energy below the step", [this] { Role.FEssence = 9; }, 0, "精不足无法学习"},
      {"energy below 2", [this] { Role.FInsight = 40, Role.FEssence = 1; }, 0, "精不足无法学习"},
      {"at the ceiling", [this] { W->FOwnLevels[1] = 50; }, 0, "学习的技能等级已达极限"},
      {"level 100 wants 333,333", [this] {
         // 100^4 / 300 is 333,333 in whole numbers, so this experience is one short. The ceiling
         // rises to 150 so that it does not refuse first.
         W->FTeachCeilings[0] = 150, W->FOwnLevels[1] = 100, Role.FCombatExp = 333'332;
       }, 0, "实战经验不足"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Role.FArts = {};
    Role.FArts[0] = {0, 10, 0, 1102};
    Role.FLearnPoints = 100, Role.FEssence = 100, Role.FInsight = 20, Role.FCombatExp = 1'000'000;
    Commands->FFastForget = 0;
    // Puts a basic skill at own index 0 and so moves 1102 to index 1, the entry the last two cases
    // change.
    Role.FBasicSkills[2] = {1, 0};
    Open({{1102, 50}, {1500, 80}});
    c.Set();
    Notices.clear();
    Learn(c.Row);
    EXPECT_EQ(Notices, std::vector<std::string>{c.Said});
    EXPECT_TRUE(Requests.Sent().empty());
    CloseWindow();
  }
}

TEST_F(StudyWugon, ACopybookArtAlreadyKnownIsRefusedAndANewOneGoesOutAsA3) {
  Open({{1102, 100}, {1500, 100}}, 2);
  Learn(0);
  EXPECT_EQ(LastSaid(), "已学到该武功");
  EXPECT_TRUE(Requests.Sent().empty());
  Learn(1);
  // 1500 is 0x05DC, sent low byte first; the request names no teacher.
  EXPECT_EQ(SentHeads(8), std::vector<std::string>{"A3 02 DC 05"});
}

TEST_F(StudyWugon, TheExperienceOfLevel100IsItsFourthPowerBy300AndSteps500MsApart) {
  Role.FArts[0].Level = 100;
  Role.FCombatExp = 333'333;
  Open({{1102, 150}});
  Learn();
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{"5E 59 1B 4E 04 01 00"});
  // The missing answer does not stop further steps; the last Learn below goes out without one.
  EXPECT_FALSE(W->FAnswerReceived);
  Advance(500);
  Learn();
  EXPECT_TRUE(Requests.Sent().empty()) << "no more than 500 ms after the last";
  Advance(1);
  Learn();
  EXPECT_EQ(Requests.Sent().size(), 1u);
}

// 250^4 is 3,906,250,000, past the signed 32-bit limit of 2,147,483,647. Wrapped, it would turn
// negative and any experience would pass.
TEST_F(StudyWugon, LevelsPast215KeepTheirFourthPowerIn64Bits) {
  Role.FArts[0].Level = 250;  // 250^4 / 300 = 13,020,833
  Role.FCombatExp = 13'020'832;
  Open({{1102, 300}});
  Learn();
  EXPECT_EQ(LastSaid(), "实战经验不足");
  Role.FCombatExp = 13'020'833;
  Learn();
  EXPECT_EQ(Requests.Sent().size(), 1u);
}

TEST_F(StudyWugon, Codes8014And8015AreExchangedBothWays) {
  Role.FBasicSkills[13] = {5, 7};  // the server's slot 14
  Open({{8014, 100}});
  ASSERT_EQ(W->FOwnCodes.size(), 2u);
  EXPECT_EQ(W->FOwnCodes[0], 8015) << "slot 14 is listed under 8015";
  EXPECT_EQ(W->FOwnLevels[0], 5);
  Learn();
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{"5E 59 1B 4F 1F 01 00"}) << "a listed 8014 goes out as 8015";
  // The fields are code, level, experience, learning points left and energy left.
  EXPECT_TRUE(W->ApplyStudyResult("8014@6@9@50@40@"));
  EXPECT_EQ(W->FOwnLevels[0], 6) << "a received 8014 is the entry listed as 8015";
  EXPECT_EQ(Role.FBasicSkills[13].Level, 6);
  EXPECT_EQ(Role.FBasicSkills[13].Exp, 9u);
  EXPECT_EQ(Role.FLearnPoints, 50);
  EXPECT_EQ(Role.FEssence, 40);
  EXPECT_TRUE(W->FAnswerReceived);
}

// The count is the smaller of what points and energy pay for, but at least 1. With insight 30 a
// step costs 5, so energy 23 gives four steps although ten points were asked.
TEST_F(StudyWugon, APointRequestTakesTheStepsTheEnergyAllows) {
  struct TCase {
    uint8_t Insight;
    uint16_t Energy;
    int32_t Points;
    const char* Count;
  } cases[] = {
      {30, 23, 10, "04 00"},  // 23, 18, 13, 8 each pay 5; 3 does not
      {40, 2, 5, "01 00"},    // the cost is 2 at least
      {20, 100, 0, "01 00"},  // one step is always taken
      {0, 100, 3, "03 00"},   // the points run out first
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Count);
    Role.FInsight = c.Insight, Role.FEssence = c.Energy;
    Open({{1102, 50}});
    AskPoints(c.Points);
    const std::vector<std::string> sent = SentHeads(7);
    ASSERT_EQ(sent.size(), 1u) << LastSaid();
    // Each byte prints as two digits and a space, so 15 characters skip the command, teacher and
    // art and leave the count.
    EXPECT_EQ(sent[0].substr(15), c.Count);
    EXPECT_EQ(Role.FEssence, c.Energy) << "the character's energy is not spent here";
    CloseWindow();
  }
}

TEST_F(StudyWugon, APointRequestRefusesMorePointsThanTheCharacterHas) {
  Open({{1102, 50}});
  AskPoints(101);
  EXPECT_EQ(LastSaid(), "学习点数不足");
  EXPECT_TRUE(Requests.Sent().empty());
}

// The wait is points divided by rate in whole seconds: 1,000 / 250 is 4 s, while 1,000 / 2,500
// rounds down to 0.
TEST_F(StudyWugon, QuickSpendingWaitsTheRateAfterTheServersStart) {
  struct TCase {
    int32_t Rate;
    uint32_t Wait;
  } cases[] = {{250, 4'000}, {2'500, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Rate);
    Role.FLearnPoints = 5'000, Role.FEssence = 100, Role.FSpirit = 30, Role.FInnerForce = 40;
    Commands->FFastForget = 1, Commands->FFastForgetStep = c.Rate, Commands->FPillTime = 0;
    Open({{1102, 50}});
    AskPoints(999);
    EXPECT_EQ(LastSaid(), "在快速消点状态下 至少要1000点才能消");
    AskPoints(1'000);
    EXPECT_EQ(SentHeads(2), std::vector<std::string>{"98 AA"});
    EXPECT_EQ(W->FQuickDuration, static_cast<int32_t>(c.Wait));
    // Unlike an ordinary request, a quick one empties energy, spirit and inner force at once,
    // before the points go out.
    EXPECT_EQ(Role.FEssence, 0);
    EXPECT_EQ(Role.FSpirit, 0);
    EXPECT_EQ(Role.FInnerForce, 0);
    Advance(10'000);
    EXPECT_TRUE(Requests.Sent().empty()) << "nothing before the server's start";
    // Plays the server's start. While this time is 0 the request waits, however long that lasts.
    Commands->FPillTime = wb_NowTime;
    if (c.Wait > 0) {
      Advance(c.Wait);
      EXPECT_TRUE(Requests.Sent().empty());
    }
    Advance(1);
    // All 1,000 points (0x03E8) go in a single request, one millisecond after the wait has run
    // out.
    EXPECT_EQ(SentHeads(7), std::vector<std::string>{"5E 59 1B 4E 04 E8 03"});
    EXPECT_EQ(Commands->FPillTime, 0u);
    EXPECT_FALSE(W->FQuickPending);
    CloseWindow();
  }
}

TEST_F(StudyWugon, QuickSpendingEndsAfter480Seconds) {
  Commands->FFastForget = 1;
  Open({{1102, 50}});
  // Set after Open, which itself moves the clock by 501 ms and would otherwise eat into the 480 s.
  Commands->FFastForgetStart = wb_NowTime;
  Advance(480'000);
  EXPECT_EQ(Commands->FFastForget, 1);
  Advance(1);
  EXPECT_EQ(Commands->FFastForget, 0);
  EXPECT_EQ(Commands->FFastForgetStart, 0u);
  EXPECT_EQ(LastSaid(), "你的快速消点状态 已经结束了");
}

// Three points cost 30 energy at insight 20, yet 199 is refused here and 200 accepted. The request
// then leaves once more than 60 s have passed.
TEST_F(StudyWugon, TheRestrictedServerTimesAPointRequestBy60Seconds) {
  Restricted = true;
  Open({{1102, 50}});
  Learn();
  EXPECT_TRUE(Requests.Sent().empty()) << "no double click there";
  Role.FEssence = 199;
  AskPoints(3);
  EXPECT_EQ(LastSaid(), "精不足无法学习");
  Role.FEssence = 200;
  AskPoints(3);
  EXPECT_TRUE(Requests.Sent().empty());
  Advance(60'000);
  EXPECT_TRUE(Requests.Sent().empty());
  Advance(1);
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{"5E 59 1B 4E 04 03 00"});
  EXPECT_EQ(W->FTimedStart, 0u);
}

TEST_F(StudyWugon, ANewArtBecomesTheLastVisibleRowAndTakesTheFirstFreeSlot) {
  for (size_t i = 1; i < 10; ++i) Role.FArts[i] = {0, 1, 0, static_cast<uint16_t>(2000 + i)};
  Role.FArts[3] = {};
  Open({{1500, 80}});
  ASSERT_EQ(W->FOwnCount, 9);
  EXPECT_TRUE(W->ApplyStudyResult("1500@1@2@99@88@"));
  EXPECT_EQ(W->FOwnCount, 10);
  EXPECT_EQ(W->FOwnCodes.back(), 1500);
  // Ten entries with eight rows visible put the top at 10 - 8 = 2, which brings the new art into
  // the last row.
  EXPECT_EQ(W->FOwnTop, 2);
  EXPECT_EQ(W->FOwnRowsShown, 8);
  EXPECT_EQ(Role.FArts[3].ArtNo, 1500) << "the first free slot";
  EXPECT_EQ(Role.FArts[3].Level, 1);
  // A missing field, or a code that does not fit 16 bits, rejects the whole answer and leaves the
  // list as it was.
  EXPECT_FALSE(W->ApplyStudyResult("1500@1@2@99@"));
  EXPECT_FALSE(W->ApplyStudyResult("70000@1@2@99@88@"));
  EXPECT_EQ(W->FOwnCount, 10);
}

TEST_F(StudyWugon, ANewArtWithoutAFreeSlotIsListedButNotStored) {
  for (size_t i = 1; i < 50; ++i) Role.FArts[i] = {0, 1, 0, static_cast<uint16_t>(2000 + i)};
  Open({{1500, 80}});
  // A copy, so that slot 49 can be compared after the answer has been applied.
  const auto before = Role.FArts;
  EXPECT_TRUE(W->ApplyStudyResult("1500@1@2@99@88@"));
  EXPECT_EQ(W->FOwnCodes.back(), 1500);
  EXPECT_EQ(Role.FArts[49].ArtNo, before[49].ArtNo);
  EXPECT_EQ(Role.FLearnPoints, 99) << "points and energy are applied first";
}

TEST_F(StudyWugon, AnUnansweredRequestHoldsTheCloseFor5Seconds) {
  Open({{1102, 50}});
  Learn();
  Requests.Sent();
  W->Close();
  W->Close();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_StudyWugon), W) << "within 5 s of the request";
  // Exactly 5,000 ms is enough here, whereas the gap between steps must be exceeded.
  Advance(5'000);
  W->Close();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_StudyWugon), nullptr);
  EXPECT_EQ(SentHeads(3), std::vector<std::string>{"24 05 01"});
  EXPECT_NE(H->ModalOwner, W);
  Frame();
}

TEST_F(StudyWugon, WalkingAwayClosesAtTheNextFrameRegardless) {
  Open({{1102, 50}});
  Learn();
  Requests.Sent();
  // Moves the character away while a request is unanswered; this close does not wait the 5 s.
  Own->PlaceAt(420, 300, 0);
  Frame();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_StudyWugon), nullptr);
  EXPECT_EQ(SentHeads(3), std::vector<std::string>{"24 05 01"});
  Frame();
}

TEST_F(StudyWugon, TheOwnThumbFollowsTheTop) {
  for (size_t i = 1; i < 20; ++i) Role.FArts[i] = {0, 1, 0, static_cast<uint16_t>(2000 + i)};
  Open({{1102, 50}});
  ASSERT_EQ(W->FOwnCount, 20);
  W->FOwnThumb->SetPos(242);
  W->OwnThumbMoved();
  EXPECT_EQ(W->FOwnTop, 6) << "(242 - 177) x 12 div 130";
  // Twenty arts less eight rows give a highest top of 12, so ten steps down from 6 stop there.
  for (int i = 0; i < 10; ++i) W->OwnDown();
  EXPECT_EQ(W->FOwnTop, 12);
  EXPECT_EQ(W->FOwnThumb->Top, TOzm_StudyWugon::kThumbBottom);
  EXPECT_EQ(W->FOwnRowsShown, 8);
}

}  // namespace
