// The daily login gift, the card-set collection and the bonus form as a player meets
// them: the whole client on the headless host against the demo's local game server.
// The command panel opens the gift window, whose gift is claimed and granted; a card
// used from the bag opens the collection, where a carried card is put into its set and
// marked collected; the prize coupon from the bag asks for its prize.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/contests/CardCollection.h"
#include "features/contests/CardSystem.h"
#include "features/contests/DayLogin.h"
#include "features/contests/OzmBonus.h"
#include "hud/NoteForm.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"

namespace {

struct GiftWindowsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  int Sent(const std::string& bytes) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == bytes ? 1 : 0;
    return n;
  }
  bool Noticed(const std::string& text) const {
    for (const auto& line : wb_NoteForm->FMessages)
      if (line.Text == text) return true;
    return false;
  }
};

TEST_F(GiftWindowsRoad, TheDailyGiftIsClaimedFromItsWindow) {
  // The demo's day 1 was claimed long ago: no window came up by itself.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), nullptr);
  RunCommand(8030);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_DayLogin) && SessionSlot(&TContestsState::wb_DayLogin)->Visible; }, 30));
  TDay_Login* w = SessionSlot(&TContestsState::wb_DayLogin);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, w);
  Click(w->Left + TDay_Login::kClaimRect.Left + 20, w->Top + TDay_Login::kClaimRect.Top + 10);
  ASSERT_TRUE(Until([&] { return Sent(std::string("\xC1\x04\x02", 3)) == 1; }, 30));
  ASSERT_TRUE(Until([&] { return Noticed("领取每日奖励成功"); }, 30));
  EXPECT_EQ(wb_Role1->FDailyLoginWord, 0x0101);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), w) << "the answer leaves the window as it is";
  const Twb_GrBasic* close = nullptr;
  for (int i = 0; i < w->Children.Count(); ++i)
    if (auto* b = dynamic_cast<const Twb_CloseButton*>(w->Children.Get(i))) close = b;
  ASSERT_NE(close, nullptr);
  ClickOn(close);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_DayLogin) == nullptr; }, 30));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(GiftWindowsRoad, ACarriedCardGoesIntoTheSelectedSet) {
  // Using a card from the bag opens the collection.
  UseFromBag(16101);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_CardSystem) && SessionSlot(&TContestsState::wb_CardSystem)->Visible; }, 30));
  TCard_System& w = *SessionSlot(&TContestsState::wb_CardSystem);
  ASSERT_EQ(w.Sets().size(), 2u);
  Frames(2);
  // The demo character carries cards 16101, 16102 and two of 16104.
  const TCard_ItemImage* card = nullptr;
  for (const TCard_ItemImage* s : w.BagOrder())
    if (s->Visible && s->FItem == 16102) card = s;
  ASSERT_NE(card, nullptr);
  const TPoint o = card->ScreenOrigin();
  MoveTo(o.X + 10, o.Y + 10);
  Push(THostEventKind::MouseDown, o.X + 10, o.Y + 10);
  Push(THostEventKind::MouseUp, o.X + 10, o.Y + 10);
  Push(THostEventKind::DblClick, o.X + 10, o.Y + 10);
  Push(THostEventKind::MouseUp, o.X + 10, o.Y + 10);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }, 30));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([] { return !wb_OKCancelForm->Visible; }, 30));
  ASSERT_TRUE(Until([&] { return Sent(std::string("\x0C\x05\x01\x00\x02", 5)) == 1; }, 30));
  ASSERT_TRUE(Until([] { return CardCollection()->IsCardCollected(2); }, 30));
  EXPECT_EQ(cards::SetRowText(*CardCollection(), w.Sets()[0], 0), Format("%-24s%d/%d", "江湖初识", 1, 3));
  // The first set is not complete: its reward is refused without a request. The claim
  // button stands at (554, 445) in the window.
  const Twb_GrBasic* claim = ChildAt(w, 554, 445);
  ASSERT_NE(claim, nullptr);
  ClickOnPicture(claim);
  ASSERT_TRUE(Until([&] { return Noticed("套卡尚未搜集完成"); }, 30));
  EXPECT_EQ(Sent(std::string("\x0C\x04\x01\x00", 4)), 0);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(GiftWindowsRoad, ThePrizeCouponAsksForItsPrize) {
  UseFromBag(58006);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Bonus) && SessionSlot(&TContestsState::wb_Bonus)->Visible; }, 30));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->Mode(), 5);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->Rows().size(), 4u);
  Click(SessionSlot(&TContestsState::wb_Bonus)->Left + 60, SessionSlot(&TContestsState::wb_Bonus)->Top + 80 + 40 * 3 + 5);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }, 30));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Bonus) == nullptr; }, 30));
  // The first coupon's list goes out with hall sub-code 100 and the row number.
  EXPECT_TRUE(Until([&] { return Sent(std::string("\x98\x64\x04", 3)) == 1; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
