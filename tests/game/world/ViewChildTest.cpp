// The visit window: which children are shown, their texts, the arrows, the figure's
// walk, the take-back list's text and lists that do not fit.
#include <gtest/gtest.h>

#include "ChildWindows.h"
#include "fixtures/ChildRecordWriter.h"
#include "net/PayloadReader.h"
#include "platform/Clock.h"
#include "ui/Button.h"
#include "features/children/ChildrenState.h"

namespace {

struct TKid {
  uint16_t Number = 1;
  uint8_t Sex = 1, Stage = 1, TakeBack = 0, Father = 8, Mother = 8;
  std::string Name = "kid";
};

std::string Record(const TKid& k) {
  TVisitChildSpec s;
  s.Number = k.Number;
  s.Sex = k.Sex;
  s.Stage = k.Stage;
  s.TakeBack = k.TakeBack;
  s.Name = k.Name;
  s.FatherIntimacy = k.Father;
  s.MotherIntimacy = k.Mother;
  return WriteVisitChildRecord(s);
}

std::string List(const std::vector<TKid>& kids) {
  std::string p(1, static_cast<char>(kids.size()));
  for (const TKid& k : kids) p += Record(k);
  return p;
}

std::string Times(uint16_t number, double father, double mother) {
  return std::string(1, '\x01') + WriteVisitTimeRecord(TVisitTimeSpec{number, father, mother});
}

class ViewChild : public ChildWindows {
 protected:
  TOzm_ViewChild* Open(uint8_t mode, const std::string& payload) {
    ChildrenState()->wb_NurseryChoice = mode;
    TOzm_ViewChild::OnChildList(payload);
    return SessionSlot(&TChildrenState::wb_ViewChild);
  }
};

TEST_F(ViewChild, RecordsAreSixtyThreeBytes) { EXPECT_EQ(Record(TKid{}).size(), TViewChildRecord::kSize); }

TEST_F(ViewChild, FullyLovedAdultsAreNotVisitedAndOtherAdultsShowAsStageFour) {
  TKid loved{1, 1, 5, 0, 16, 16, "loved"}, adult{2, 2, 5, 0, 16, 15, "adult"}, small{3, 1, 2, 0, 0, 8, "small"};
  TOzm_ViewChild* w = Open(1, List({loved, adult, small}));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Children.size(), 2u);
  EXPECT_EQ(w->Children[0].Name, "adult");
  EXPECT_EQ(w->Children[0].Stage, 4);
  EXPECT_EQ(w->Figure, 10596);
  EXPECT_EQ(w->SexText, "女");
  EXPECT_EQ(w->GuardianText, "mum");
  EXPECT_EQ(w->FatherIntimacyText, "100 %");
  EXPECT_EQ(w->MotherIntimacyText, "93 %");
  EXPECT_FALSE(w->PrevButton->Visible);
  EXPECT_TRUE(w->NextButton->Visible);
  EXPECT_EQ(FMenu.ModalOwner, w);
}

TEST_F(ViewChild, ListsWithNobodyToShowCloseWithTheirNotice) {
  struct TCase {
    uint8_t Mode;
    std::vector<TKid> Kids;
    const char* Notice;
  };
  const TCase cases[] = {
      {1, {}, "目前没有未成年小孩可以探视"},
      {2, {}, "目前没有成年小孩可以领回"},
      {1, {TKid{1, 1, 5, 0, 16, 16}}, "目前没有未成年小孩可以探视"},
      {2, {TKid{1, 1, 3, 0, 0, 0}}, "目前没有成年小孩可以领回"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Open(c.Mode, List(c.Kids)), nullptr);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.Notice});
    FMenu.ProcessQueues();
  }
}

TEST_F(ViewChild, AListThatDoesNotFitClosesTheWindow) {
  std::string p = List({TKid{}, TKid{}});
  p.resize(p.size() - 1);
  EXPECT_EQ(Open(1, p), nullptr);
  EXPECT_EQ(Open(1, ""), nullptr);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ViewChild, IntimacyIsAWholePercentage) {
  struct TCase {
    uint8_t Value;
    const char* Text;
  };
  for (const TCase& c : {TCase{8, "50 %"}, TCase{15, "93 %"}, TCase{16, "100 %"}, TCase{0, "0 %"}, TCase{1, "6 %"}})
    EXPECT_EQ(TOzm_ViewChild::IntimacyText(c.Value), c.Text);
}

TEST_F(ViewChild, LastVisitsComeFromTheRecordOfTheChildShown) {
  TKid a{11}, b{12};
  TOzm_ViewChild* w = Open(1, List({a, b}));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FatherVisitText, "");  // no record yet
  TOzm_ViewChild::OnVisitTimes(Times(11, 0.0, EncodeDateTime(2008, 3, 7, 9, 5)));
  EXPECT_EQ(w->FatherVisitText, "没有探视过");
  EXPECT_EQ(w->MotherVisitText, "2008/3/7,09:05");
  // The second child has no record; times for it reach it while it is shown.
  w->Next();
  EXPECT_EQ(w->MotherVisitText, "");
  TOzm_ViewChild::OnVisitTimes(Times(12, EncodeDateTime(2010, 12, 31, 23, 59), 0.5));
  EXPECT_EQ(w->FatherVisitText, "2010/12/31,23:59");
  EXPECT_EQ(w->MotherVisitText, "没有探视过");
  // A short message changes nothing.
  TOzm_ViewChild::OnVisitTimes(std::string("\x02", 1));
  EXPECT_EQ(w->FatherVisitText, "2010/12/31,23:59");
}

TEST_F(ViewChild, TheArrowsStopAtTheEnds) {
  TOzm_ViewChild* w = Open(1, List({TKid{1, 1, 1}, TKid{2, 2, 2}}));
  ASSERT_NE(w, nullptr);
  w->Next();
  w->Next();  // past the last: stays there
  EXPECT_EQ(w->Current, 1);
  EXPECT_EQ(w->Figure, 10594);
  EXPECT_FALSE(w->NextButton->Visible);
  EXPECT_TRUE(w->PrevButton->Visible);
  w->Previous();
  EXPECT_EQ(w->Current, 0);
  EXPECT_FALSE(w->PrevButton->Visible);
  w->Close();
  FMenu.ProcessQueues();
  w = Open(1, List({TKid{}}));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->PrevButton->Visible);
  EXPECT_FALSE(w->NextButton->Visible);
}

TEST_F(ViewChild, TheWalkingFigureEndsExactlyOnItsTargetWithoutPassingIt) {
  TOzm_ViewChild* w = Open(1, List({TKid{}}));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->X, 120);
  EXPECT_EQ(w->Y, 260);
  w->Mode = TOzm_ViewChild::kWalking;
  w->StartX = 120, w->StartY = 260, w->TargetX = 181, w->TargetY = 175;
  w->WalkStart = wb_NowTime;
  bool arrived = false;
  for (int i = 0; i < 200 && !arrived; ++i) {
    wb_NowTime += 20;
    w->Tick();
    EXPECT_LE(w->X, 181);
    EXPECT_GE(w->Y, 175);
    EXPECT_GE(w->X, 120);
    arrived = w->X == 181 && w->Y == 175;
  }
  EXPECT_TRUE(arrived);
  // 104.6 pixels at 50 a second.
  EXPECT_NEAR(static_cast<double>(wb_NowTime - w->WalkStart), 2092.0, 40.0);
}

TEST_F(ViewChild, TheInfantSpinsThenWalksItsWaypoints) {
  TOzm_ViewChild* w = Open(1, List({TKid{}}));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Mode, TOzm_ViewChild::kSpinning);
  for (int i = 0; i < 400 && w->Mode == TOzm_ViewChild::kSpinning; ++i) {
    wb_NowTime += 100;
    w->Tick();
  }
  EXPECT_EQ(w->Mode, TOzm_ViewChild::kWalking);
  EXPECT_EQ(w->Turns, w->TurnGoal);
  EXPECT_EQ(w->Visits, 1);
  bool waypoint = false;
  for (const auto& p : w->Waypoints) waypoint = waypoint || (p.first == w->TargetX && p.second == w->TargetY);
  EXPECT_TRUE(waypoint);
}

TEST_F(ViewChild, TakingBackListsTheAdultsAndCloses) {
  std::vector<TViewChildRecord> list(3);
  list[0].Number = 12, list[0].Stage = 5, list[0].TakeBack = 1, list[0].Name = "A";
  list[1].Number = 14, list[1].Stage = 3, list[1].Name = "C";
  list[2].Number = 13, list[2].Stage = 5, list[2].TakeBack = 0, list[2].Name = "B";
  EXPECT_EQ(TOzm_ViewChild::TakeBackText(list), "@#@1@#@12@#@A@#@0@#@13@#@B");
  EXPECT_EQ(Open(2, List({TKid{12, 1, 5, 1, 0, 0, "A"}, TKid{14, 1, 3}})), nullptr);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ViewChild, AClickOnTheFigureShowsItsBubble) {
  TOzm_ViewChild* w = Open(1, List({TKid{}}));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Bubble);
  w->MouseDown({}, w->Left + w->X - 60, w->Top + w->Y - 50);
  EXPECT_FALSE(w->Bubble);
  w->MouseDown({}, w->Left + w->X - 10, w->Top + w->Y - 50);
  EXPECT_TRUE(w->Bubble);
  EXPECT_EQ(w->BubbleText, "Ma..Ma..");
}

}  // namespace
