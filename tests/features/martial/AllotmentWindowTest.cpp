// The proficiency allotment window: the cap table request, the refusals of a pick,
// the limits the prompt offers near a level cap, the typed number, and the request
// bytes of kind 0 (two-byte points) and the others (four bytes).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/martial/MartialWindowFixture.h"
#include "features/martial/qor_DrillWugon.h"
#include "support/AnswerBoxes.h"
#include "ui/OKCancelForm.h"
#include "world/FightState.h"
#include "features/martial/MartialState.h"

namespace {

// Drives the allotment window the way a player does: open it for a kind, hand it the cap table,
// click a row, answer the number prompt and confirm. The fixture gives the role two arts, and the
// tests follow the window's remaining budget, its allotted rows and the bytes it sends. A pick
// hides the window behind the prompt until a number or a cancel comes back. The fight state here
// does nothing; its mere presence in the global puts the window in battle.
struct TFakeFight final : TFightState {
  void RebuildCommandList() override {}
  bool SetCell(int32_t, int32_t, int32_t) override { return false; }
};

class Allotment : public TLearningWindowTest {
 protected:
  void SetUp() override {
    TLearningWindowTest::SetUp();
    // Level 195 with 1,000 points: one level below the cap of 196 that Open hands over, which the
    // limit test relies on. The second art is far from its cap of 200.
    Role.FArts[0] = {0, 195, 1'000, 1102};
    Role.FArts[1] = {0, 150, 1'000, 1001};
  }
  void TearDown() override {
    if (SessionSlot(&TMartialState::wb_QorDrillWugon)) SessionSlot(&TMartialState::wb_QorDrillWugon)->Close();
    Frame();
    TLearningWindowTest::TearDown();
  }
  Tqor_DrillWugon* Open(uint8_t kind) {
    W = Tqor_DrillWugon::Open(kind);
    // Checks the cap table request and also empties the sent list, so later checks see only what
    // the test itself causes. SetCaps then takes the place of the answer.
    EXPECT_EQ(SentHeads(8), std::vector<std::string>{"31 10"});
    W->SetCaps({{196, 1'500, 1102}, {200, 900'000, 1001}});
    return W;
  }
  // Rows are 21 high and the click lands 5 below a row's top: row 1 is hit at 85 + 80 + 21 + 5 =
  // 191.
  void Pick(int row) { W->MouseDown(0, 230 + 50, 85 + 80 + 21 * row + 5); }
  Tqor_DrillWugon* W = nullptr;
};

TEST_F(Allotment, TheItemsNameTheirKindsAndTheKindSetsTheBudget) {
  EXPECT_EQ(Tqor_DrillWugon::KindOfItem(58495), 0);
  EXPECT_EQ(Tqor_DrillWugon::KindOfItem(63576), 2);
  EXPECT_EQ(Tqor_DrillWugon::KindOfItem(28348), 10);
  EXPECT_EQ(Tqor_DrillWugon::KindOfItem(28289), -1);
  Open(3);
  EXPECT_EQ(W->FRemaining, 50'000);
  EXPECT_EQ(H->ModalOwner, W);
  W->SetKind(11);
  // Kind 11 is ignored, so the window keeps kind 3.
  EXPECT_EQ(W->FKind, 3);
  EXPECT_TRUE(Requests.Sent().empty()) << "a kind above 10 sends nothing";
}

TEST_F(Allotment, APickIsRefusedInItsOrder) {
  struct TCase {
    const char* Said;
    std::function<void()> Set;
    int Row;
  } cases[] = {
      {"战斗中不得执行本指令", [this] { Scene.FSceneKind = 2; }, 0},
      {"昏迷中......", [this] { Role.FStatus[9] = 31; }, 0},
      {"自宫者不能再自修此武功", [this] { Role.FCastrated = 1; }, 1},
      {"已无剩余点数！", [this] { W->FRemaining = 0; }, 0},
      {"该武功等级已达上限..", [this] { W->FCaps = {}; }, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Said);
    // Role and scene outlast a case and are reset here; budget and caps belong to the window and
    // are new with each Open. Set runs after Open because some cases change W.
    Scene.FSceneKind = 0, Role.FStatus[9] = 0, Role.FCastrated = 0;
    Open(3);
    c.Set();
    Notices.clear();
    Pick(c.Row);
    EXPECT_EQ(Notices, std::vector<std::string>{c.Said});
    EXPECT_TRUE(W->Visible) << "no prompt";
    W->Close();
    Frame();
  }
}

TEST_F(Allotment, OneLevelBelowTheCapOffersOnlyTheRoomLeft) {
  struct TCase {
    uint8_t Kind;
    uint16_t Level;
    int32_t Max;
  } cases[] = {{3, 195, 501}, {0, 195, 6}, {3, 150, 50'000}, {9, 195, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Max);
    Role.FArts[0].Level = c.Level;
    Open(c.Kind);
    if (c.Kind == 9) {
      EXPECT_EQ(W->FCount, 0) << "kind 9 lists only its own arts";
    } else {
      W->FCaps[0].LevelCap = c.Level + 1;
      Pick(0);
      EXPECT_EQ(W->FMaxInput, c.Max);
      EXPECT_FALSE(W->Visible) << "hidden behind the prompt";
      W->OnNumberEntered(false, -1);
    }
    W->Close();
    Frame();
  }
}

TEST_F(Allotment, ANumberOutsideTheOfferIsRefusedAndTheRowEmptied) {
  Open(8);  // 6,500 points
  // A budget below the art's room makes the budget the limit of the offer.
  W->FRemaining = 4;
  Pick(1);
  EXPECT_EQ(W->FMaxInput, 4);
  W->OnNumberEntered(true, 5);
  EXPECT_EQ(LastSaid(), "请输入正确数量");
  EXPECT_TRUE(W->Visible);
  EXPECT_EQ(W->FAllot[1].Art, 0);
  Pick(1);
  W->OnNumberEntered(true, 3);
  EXPECT_EQ(W->FAllot[1].Art, 1001);
  EXPECT_EQ(W->FRemaining, 1);
  Pick(1);  // the row's points come back before the prompt
  EXPECT_EQ(W->FRemaining, 4);
  W->OnNumberEntered(false, -1);
  EXPECT_EQ(W->FAllot[1].Points, 0) << "a cancel leaves the row empty";
}

TEST_F(Allotment, KindZeroSendsTwoBytePointsAndOthersFour) {
  Open(0);
  W->OkClick();
  EXPECT_TRUE(Requests.Sent().empty()) << "nothing allotted";
  // The points are typed into the prompt the pick asks.
  Pick(1);
  AnswerNumber(*wb_TextInputForm, 10'000);
  W->OkClick();
  // 1001 is 0x03E9 and 10,000 is 0x2710, both low byte first. The whole budget is used, so no
  // question comes before the sending.
  EXPECT_EQ(SentHeads(16), std::vector<std::string>{"31 0E E9 03 10 27"}) << "the budget is spent: at once";
  EXPECT_EQ(LastSaid(), "使用「武技天书(满)」");
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorDrillWugon), nullptr);
  Frame();
  Open(3);
  Pick(1);
  AnswerNumber(*wb_TextInputForm, 300);
  W->OkClick();
  EXPECT_TRUE(Requests.Sent().empty()) << "points left: the question first";
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要放弃剩余熟练度？");
  wb_OKCancelForm->OK();
  // 300 is 0x012C, now in four bytes. It goes out only after the question about the 49,700 points
  // left is answered.
  EXPECT_EQ(SentHeads(16), std::vector<std::string>{"31 9E E9 03 2C 01 00 00"});
}

TEST_F(Allotment, InBattleTheConfirmationSendsNothingAndCloses) {
  Open(3);
  Pick(1);
  W->OnNumberEntered(true, 50'000);
  TFakeFight fight;
  wb_FightState = &fight;
  W->OkClick();
  // The global must be cleared before fight goes out of scope, as TearDown still runs a frame.
  wb_FightState = nullptr;
  EXPECT_EQ(LastSaid(), "战斗中不能使用");
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorDrillWugon), nullptr);
}

TEST_F(Allotment, TheCastrationBarHolds68Arts) {
  int n = 0;
  // The counter is an int because a uint16_t would wrap to 0 and the loop would not end.
  for (int art = 0; art < 65536; ++art) n += IsCastrationBarredArt(static_cast<uint16_t>(art)) ? 1 : 0;
  EXPECT_EQ(n, 68);
  EXPECT_TRUE(IsCastrationBarredArt(2304));
  EXPECT_FALSE(IsCastrationBarredArt(4022));
}

}  // namespace
