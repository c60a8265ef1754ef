// A wedding as a player goes through it, the whole client on the headless host against
// the local game server in this process: the matchmaker's grid with the walkers'
// bookings, a slot booked and paid, a lottery prize chosen, the proposal that follows
// accepted, the card it brings read, and a card sent to a name typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "features/weddings/Invitations.h"
#include "features/weddings/Ozm_AskMarry.h"
#include "features/weddings/Ozm_BookWedding.h"
#include "features/weddings/Ozm_WedGift.h"
#include "hud/CommandForm.h"
#include "hud/SysButton.h"
#include "ui/TabButton.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/weddings/WeddingsState.h"

namespace {

using WeddingRoad = TDemoServerClient;

constexpr int kMatchmakerX = 960, kMatchmakerY = 1060;
constexpr uint16_t kBun = 10004;

TEST_F(WeddingRoad, BookingAPrizeTheProposalAndTheCards) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));

  // The matchmaker's spot: the grid opens with the two walkers' bookings.
  ClickMap(kMatchmakerX - wb_MapCtrl->FViewX, kMatchmakerY - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWeddingsState::wb_BookWedding) != nullptr; }, 600));
  TOzm_BookWedding* grid = SessionSlot(&TWeddingsState::wb_BookWedding);
  EXPECT_EQ(grid->Cell(1, 1).Name, "店小二");
  EXPECT_EQ(grid->Cell(3, 3).Name, "铁匠");
  EXPECT_FALSE(grid->FHoldsBooking);

  // Today's third slot, confirmed, then OK: the booking goes out and the gift window
  // follows its success with the fee paid.
  const uint32_t moneyBefore = wb_Role1->FMoney;
  Click(grid->Left + 104 + 10, grid->Top + 124 + 42 * 2 + 10);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "预约金2000两，确定要预约吗？");
  ClickOn(wb_OKCancelForm->OKButton);
  EXPECT_EQ(grid->Cell(0, 2).Name, wb_Role1->GetName());
  ClickOn(grid->FOkButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWeddingsState::wb_WedGift) != nullptr; }));
  EXPECT_EQ(Seen("SendWeddingBooking"), 1);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding), nullptr);
  EXPECT_EQ(wb_Role1->FMoney, moneyBefore >= 2000 ? moneyBefore - 2000 : 0);

  // The bun of the third tab, dragged onto the second slot, becomes the prize; OK sets it.
  TOzm_WedGift* gifts = SessionSlot(&TWeddingsState::wb_WedGift);
  Click(gifts->Left + 168 + 10, gifts->Top + 160 + 10);
  ASSERT_EQ(gifts->FTab, 3);
  const auto& tab = gifts->FEntries[2];
  const auto bun = std::find_if(tab.begin(), tab.end(), [](const TWedGiftEntry& e) { return e.Item == kBun; });
  ASSERT_NE(bun, tab.end());
  const int index = static_cast<int>(bun - tab.begin());
  ASSERT_LT(index, 20);
  const int x0 = gifts->Left + 70 + 40 * (index % 5) + 10, y0 = gifts->Top + 184 + 40 * (index / 5) + 10;
  const int x1 = gifts->Left + 162 + 18, y1 = gifts->Top + 103 + 18;
  MoveTo(x0, y0);
  Push(THostEventKind::MouseDown, x0, y0);
  Frames(1);
  for (int step = 1; step <= 4; ++step) MoveTo(x0 + (x1 - x0) * step / 4, y0 + (y1 - y0) * step / 4);
  Push(THostEventKind::MouseUp, x1, y1);
  ASSERT_TRUE(Until([&] { return gifts->FSlots[1].Item == kBun; }, 30));
  EXPECT_EQ(gifts->FSlots[0].Item, 0);
  ClickOn(gifts->FOkButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWeddingsState::wb_AskMarry) != nullptr; }));
  EXPECT_EQ(Seen("SendWeddingGifts (set)"), 1);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_WedGift), nullptr);

  // The second walker proposes; accepted, his card arrives.
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_AskMarry)->FQuestion, wb_Role1->GetName() + "，你愿意和铁匠白头偕老，不离不弃，携手共渡一辈子吗？");
  ClickOn(SessionSlot(&TWeddingsState::wb_AskMarry)->FAcceptButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWeddingsState::wb_ReadInvit) != nullptr; }));
  EXPECT_EQ(Seen("SendMarriageAnswer"), 1);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_ReadInvit)->FRecord.Host, "铁匠");
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_ReadInvit)->FFirstPeriod, "酉");
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_ReadInvit)->FLastPeriod, "亥");
  ClickOn(SessionSlot(&TWeddingsState::wb_ReadInvit));
  Frames(2);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_ReadInvit), nullptr);

  // The card command: the command panel's last tab, its tenth button (8014); a name
  // typed and Enter.
  ClickOn(wb_SysButtons[3]);
  ASSERT_NE(wb_CommandForm, nullptr);
  ClickOn(wb_CommandForm->FTabButtons[6]);
  ClickOn(wb_CommandForm->FButtons[1][1]);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWeddingsState::wb_SendInvitation) != nullptr; }));
  Type("店小二");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWeddingsState::wb_RcvInvit) != nullptr; }));
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_SendInvitation), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_RcvInvit)->FNames, std::vector<std::string>{"店小二"});
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_RcvInvit)->FResults, std::vector<std::string>{"成功"});
  ClickOn(SessionSlot(&TWeddingsState::wb_RcvInvit)->FCloseButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_RcvInvit), nullptr);
}

}  // namespace
