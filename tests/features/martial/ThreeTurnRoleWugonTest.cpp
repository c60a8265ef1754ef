// The automatic practice choice of a character reborn three times: which own arts
// each column lists, the cap refusal, picking and clearing, the request and the
// command panel's record, the preselection, and the practice window that follows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/util/FrameClock.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/MartialWindowFixture.h"
#include "features/martial/Qor_ThreeTurnRoleWugon.h"
#include "features/martial/MartialState.h"

namespace {

class ThreeTurnPractice : public TLearningWindowTest {
 protected:
  void TearDown() override {
    if (SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon)) SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon)->Close();
    if (SessionSlot(&TMartialState::wb_DrillWugon)) SessionSlot(&TMartialState::wb_DrillWugon)->Close();
    Frame();
    TLearningWindowTest::TearDown();
  }
  void Know(std::vector<std::pair<uint16_t, uint16_t>> arts) {
    Role.FArts = {};
    for (size_t i = 0; i < arts.size(); ++i) Role.FArts[i] = {0, arts[i].second, 0, arts[i].first};
    Role.FArtCount = static_cast<uint8_t>(arts.size());
  }
  TQor_ThreeTurnRoleWugon* OpenWindow() {
    W = TQor_ThreeTurnRoleWugon::Open();
    return W;
  }
  // A click on row Row of column Column (0..2).
  void ClickRow(size_t Column, int Row) {
    static constexpr int kColumnX[] = {20, 208, 396};
    W->MouseDown(0, W->Left + kColumnX[Column] + 10, W->Top + 70 + 20 * Row + 5);
  }
  TQor_ThreeTurnRoleWugon* W = nullptr;
};

TEST_F(ThreeTurnPractice, EachColumnListsItsArtsFromTheirLeastLevel) {
  Know({{5500, 341}, {5501, 342}, {5509, 349}, {5503, 350}, {4023, 137}, {4029, 138}, {3827, 270}, {1001, 500}});
  OpenWindow();
  EXPECT_EQ(W->FArts[0], (std::vector<uint16_t>{5501, 5503}));
  EXPECT_EQ(W->FLevels[0], (std::vector<uint16_t>{342, 350}));
  EXPECT_EQ(W->FArts[1], (std::vector<uint16_t>{4029}));
  EXPECT_EQ(W->FArts[2], (std::vector<uint16_t>{3827}));
}

TEST_F(ThreeTurnPractice, TheCastratedMissTheBarredInnerArts) {
  Know({{2202, 200}, {4023, 200}, {4028, 200}, {4029, 200}, {4030, 200}, {4031, 200}, {3843, 200}});
  Role.FCastrated = 1;
  OpenWindow();
  EXPECT_EQ(W->FArts[1], (std::vector<uint16_t>{4029, 4030, 3843}));
  W->Close();
  Frame();
  Role.FCastrated = 0;
  OpenWindow();
  EXPECT_EQ(W->FArts[1].size(), 7u);
}

TEST_F(ThreeTurnPractice, AnArtAtItsCapIsShownRedAndRefused) {
  Know({{4023, 249}, {4024, 250}});
  OpenWindow();
  ClickRow(1, 1);
  EXPECT_EQ(LastSaid(), "该武功等级已达上限..");
  EXPECT_EQ(W->FSelections[1], TQor_ThreeTurnRoleWugon::kNone);
  ClickRow(1, 0);
  EXPECT_EQ(W->FSelections[1], 0);
  // The capped level is drawn red, the other blue.
  Paint.Texts.clear();
  Frame();
  EXPECT_EQ(TextsOf("250").at(0).Color, 0xF800);
  EXPECT_EQ(TextsOf("249").at(0).Color, 0x001F);
}

TEST_F(ThreeTurnPractice, OkSendsTheChoiceAndKeepsItInThePanel) {
  Know({{5501, 400}, {5522, 360}, {4029, 138}, {3827, 270}});
  OpenWindow();
  ClickRow(0, 1);  // 5522
  ClickRow(1, 0);  // 4029
  ClickRow(2, 0);  // 3827
  ClickRow(2, 0);  // a second click clears it
  EXPECT_EQ(W->FSelections[2], TQor_ThreeTurnRoleWugon::kNone);
  Requests.Sent();
  Advance(40);
  W->OkClick();
  EXPECT_EQ(SentHeads(16), std::vector<std::string>{"31 5B 92 15 BD 0F 00 00"});
  EXPECT_EQ(Commands->FAutoPracticeArts, (std::array<uint16_t, 3>{5522, 4029, 0}));
  EXPECT_EQ(Commands->FAutoPracticeStart, wb_NowTime);
  // Closing goes on to the practice window.
  EXPECT_EQ(SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon), nullptr);
  ASSERT_NE(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
  // There the two chosen arts' names are drawn once more in red.
  Paint.Texts.clear();
  Frame();
  int red = 0;
  for (const auto& t : Paint.Texts) red += t.X == SessionSlot(&TMartialState::wb_DrillWugon)->Left + 10 && t.Color == 0xF800 ? 1 : 0;
  EXPECT_EQ(red, 2);
  SessionSlot(&TMartialState::wb_DrillWugon)->Close();
  Frame();
  // The stored choice is preselected while the arts still qualify.
  OpenWindow();
  EXPECT_EQ(W->FSelections[0], 1);
  EXPECT_EQ(W->FSelections[1], 0);
  EXPECT_EQ(W->FSelections[2], TQor_ThreeTurnRoleWugon::kNone);
}

TEST_F(ThreeTurnPractice, NoChoiceSendsZerosAndStopsThePractice) {
  Know({{5501, 400}});
  Commands->FAutoPracticeStart = 1234;
  OpenWindow();
  Requests.Sent();
  W->OkClick();
  EXPECT_EQ(SentHeads(16), std::vector<std::string>{"31 5B 00 00 00 00 00 00"});
  EXPECT_EQ(Commands->FAutoPracticeStart, 0u);
  EXPECT_NE(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
}

TEST_F(ThreeTurnPractice, TheCloseButtonSendsNothingAndOpensThePractice) {
  Know({{5501, 400}});
  OpenWindow();
  ClickRow(0, 0);
  Requests.Sent();
  W->Close();
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(Commands->FAutoPracticeArts, (std::array<uint16_t, 3>{}));
  EXPECT_NE(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
}

}  // namespace

namespace {

// The panel's practice command: the choice first after the third rebirth, the
// practice window at once before it.
TEST_F(ThreeTurnPractice, ThePracticeCommandAsksTheRebornForTheirChoice) {
  Know({{5501, 400}});
  Role.FThirdRebirth = 1;
  Twb_CommandForm::RunMartialCommand(3001);
  EXPECT_NE(SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
  SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon)->Close();
  SessionSlot(&TMartialState::wb_DrillWugon)->Close();
  Frame();
  Role.FThirdRebirth = 0;
  Twb_CommandForm::RunMartialCommand(3001);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon), nullptr);
  EXPECT_NE(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
}

}  // namespace
