// The slot machines as a player meets them, the whole client on the headless host
// against the demo's local game server, with the slot-machine host's player (two
// tickets of the event machine). The host's first reply opens the prize chooser: the
// player marks one A, three B and five C prizes and confirms (31 3F); the server opens
// the ring machine, whose spin (31 40) stops on the first chosen prize; a bet on the
// left side (31 41 01) is won and the doubled prize collected (31 41 03, 31 42). The
// second reply opens the event machine of the first ticket: its lever uses a ticket,
// the server pays a line prize, and on the next opening a prize shown mixed. The third
// reply opens the old machine on its own ticket, the fourth refuses a player short of
// the lucky machine's money and opens it for the lucky slot player, whose lever is
// paid with the machine's line prize.
// The ring's light and the reels run their full course in 20 ms frames (up to twelve
// and twenty seconds of game time), which makes these tests run long.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "FrameText.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "features/mall/Ozm_Laba.h"
#include "features/mall/Qor_Laba.h"
#include "features/mall/Qor_Laba_Select2.h"
#include "features/martial/Qor_OkCancelForm.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "features/mall/MallState.h"
#include "fixtures/demo/mall/MallDemo.h"
#include "features/martial/MartialState.h"

namespace {

struct SlotMachinesRoad : TDemoServerClient {
  TErrorLogCapture logs;
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink = SetNotBuiltSink([this](const std::string& What) { notBuilt.push_back(What); });
  const char* account = "slots";
  const char* password = "slots1";
  ~SlotMachinesRoad() override { SetNotBuiltSink(savedSink); }
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs(account, password));
  }
  // Beside the host (west of him: the contest host stands east).
  bool Choose(int Reply) { return ChooseReply("拉霸管事", Reply, -96); }
  void ClickRect(const TRect& r) { Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
  // Row R of the chooser's column C.
  void ClickRow(const TQor_Laba_Select2& w, size_t C, int R) {
    const TPrizeColumn& c = w.FColumns[C];
    Click(w.Left + c.RowX + 20, w.Top + c.RowY + 21 * R + 8);
  }
  // The machine of the host's reply Reply (1: the event machine).
  TOzm_Laba& OpenEventMachine(int Reply = 1) {
    EXPECT_TRUE(Choose(Reply));
    EXPECT_TRUE(Until([] { return SessionSlot(&TMallState::wb_OzmLaba) && SessionSlot(&TMallState::wb_OzmLaba)->Visible; }, 100));
    return *SessionSlot(&TMallState::wb_OzmLaba);
  }
};

TEST_F(SlotMachinesRoad, ThePrizesAreChosenTheRingSpinsAndADoubleUpIsCollected) {
  ASSERT_TRUE(Choose(0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_QorLabaSelect2) && SessionSlot(&TMallState::wb_QorLabaSelect2)->Visible; }, 100));
  TQor_Laba_Select2& chooser = *SessionSlot(&TMallState::wb_QorLabaSelect2);
  ClickRow(chooser, 0, 0);
  for (int r = 0; r < 3; ++r) ClickRow(chooser, 1, r);
  for (int r = 0; r < 5; ++r) ClickRow(chooser, 2, r);
  ClickRow(chooser, 2, 5);
  EXPECT_TRUE(Noticed("C:组选项上限已满"));
  // The confirm button's picture is a strip of frames across its top.
  Click(chooser.FConfirmButton->ScreenOrigin().X + 10, chooser.FConfirmButton->ScreenOrigin().Y + 10);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_QorLaba) && SessionSlot(&TMallState::wb_QorLaba)->Visible; }, 100)) << "the server opens the machine";
  EXPECT_EQ(SentCount(std::string("\x31\x3F", 2) + WordToBytes(34130) + WordToBytes(34350) + WordToBytes(34310) +
                      WordToBytes(34330) + WordToBytes(58181) + WordToBytes(28170) + WordToBytes(28205) +
                      WordToBytes(28168) + WordToBytes(58383)),
            1);
  TQor_Laba& ring = *SessionSlot(&TMallState::wb_QorLaba);
  std::map<uint16_t, int> cells;
  for (uint16_t item : ring.FPrizes) ++cells[item];
  EXPECT_EQ(cells[34130], 1);
  EXPECT_EQ(cells[34350], 2);
  EXPECT_EQ(cells[58383], 3);

  ClickOn(ring.FSpinButton);
  ASSERT_TRUE(Until([&] { return ring.FState == TQor_Laba::kSpinning; }, 50));
  ASSERT_TRUE(Until([&] { return ring.FState == TQor_Laba::kResult; }, 800)) << "the light stops";
  EXPECT_EQ(ring.FPrizes[ring.FLit - 1u], 34130);
  ClickOn(ring.FSpinButton);
  EXPECT_EQ(SentCount("\x31\x40"), 1) << "one spin an opening";

  ClickRect(TRect{366, 132, 458, 173});
  ASSERT_TRUE(Until([] { return SessionSlot(&TMartialState::wb_QorOkCancelForm) != nullptr; }, 20));
  ClickOn(SessionSlot(&TMartialState::wb_QorOkCancelForm)->FOkButton);
  ASSERT_TRUE(Until([&] { return ring.FState == TQor_Laba::kDoubling; }, 50));
  ASSERT_TRUE(Until([&] { return ring.FState == TQor_Laba::kResult; }, 300));
  EXPECT_TRUE(Noticed("赌倍成功"));
  EXPECT_EQ(ring.FMultiplier, 2u);
  EXPECT_EQ(SentCount("\x31\x41\x01"), 1);
  ClickRect(TRect{446, 292, 538, 333});
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_QorLaba) == nullptr; }, 20));
  EXPECT_EQ(SentCount(std::string("\x31\x41\x03", 3)), 1);
  EXPECT_EQ(SentCount("\x31\x42"), 1);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SlotMachinesRoad, TheEventMachinePaysALineThenAMixedPrize) {
  for (uint16_t prize : {fixtures::DemoSlotLinePrize, fixtures::DemoSlotMixedPrize}) {
    SCOPED_TRACE(prize);
    TOzm_Laba& machine = OpenEventMachine();
    ASSERT_EQ(machine.FVariant, 1);
    EXPECT_EQ(machine.FTitle, "欢喜拉霸");
    ClickRect(machine.LeverRect());
    ASSERT_TRUE(Until([&] { return machine.FSpinning; }, 100)) << "the ticket's use is answered";
    ASSERT_TRUE(Until([&] { return machine.FAnnounced; }, 2'000));
    const std::string won = "获得" + KnownItemName(prize);
    EXPECT_TRUE(Noticed(won));
    std::set<uint16_t> shown;
    for (const TLabaReel& reel : machine.FReels) shown.insert(machine.FCells[reel.Cell()].Item);
    if (prize == fixtures::DemoSlotLinePrize) EXPECT_EQ(shown, std::set<uint16_t>{prize});
    else EXPECT_EQ(shown.size(), 3u);
    if (prize == fixtures::DemoSlotMixedPrize) break;
    ClickOn(machine.FCloseButton);
    ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_OzmLaba) == nullptr; }, 20));
  }
  ASSERT_TRUE(Until([] { return wb_Role1->CountBagItem(fixtures::DemoSlotTicket) == 0; }, 50)) << "both tickets used";
  EXPECT_EQ(logs.Text(), "");
}

// The host's old machine takes its own ticket and pays the line the server draws; the
// same reply without the ticket opens nothing, and the lucky machine refuses a player
// short of its money.
TEST_F(SlotMachinesRoad, TheOldMachineTakesItsTicketAndTheLuckyOneWantsMoney) {
  ASSERT_EQ(wb_Role1->CountBagItem(fixtures::DemoSlotOldTicket), 1);
  ASSERT_TRUE(Choose(2));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_OzmLaba) && SessionSlot(&TMallState::wb_OzmLaba)->Visible; }, 100));
  TOzm_Laba& machine = *SessionSlot(&TMallState::wb_OzmLaba);
  EXPECT_EQ(machine.FVariant, 8);
  EXPECT_EQ(machine.FTitle, "怀旧拉霸送");
  ClickRect(machine.LeverRect());
  ASSERT_TRUE(Until([&] { return machine.FSpinning; }, 100)) << "the ticket's use is answered";
  ASSERT_TRUE(Until([&] { return machine.FAnnounced; }, 2'000));
  EXPECT_TRUE(Noticed("获得怀旧礼包"));
  for (const TLabaReel& reel : machine.FReels) EXPECT_EQ(machine.FCells[reel.Cell()].Item, fixtures::DemoSlotOldLinePrize);
  ASSERT_TRUE(Until([] { return wb_Role1->CountBagItem(fixtures::DemoSlotOldTicket) == 0; }, 50)) << "the ticket used";
  ClickOn(machine.FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_OzmLaba) == nullptr; }, 20));

  ASSERT_TRUE(Choose(2));
  EXPECT_TRUE(Until([] { return Noticed("身上无拉霸卷"); }, 20));
  EXPECT_EQ(SessionSlot(&TMallState::wb_OzmLaba), nullptr);
  ASSERT_TRUE(Choose(3));
  EXPECT_TRUE(Until([] { return Noticed("金钱不足"); }, 20));
  EXPECT_EQ(SessionSlot(&TMallState::wb_OzmLaba), nullptr);
  EXPECT_EQ(logs.Text(), "");
  EXPECT_EQ(notBuilt, std::vector<std::string>{});
}

struct LuckySlotRoad : SlotMachinesRoad {
  LuckySlotRoad() {
    account = "lucky";
    password = "lucky1";
  }
};

// The lucky machine wants no ticket: a player with the money opens it, pulls the lever
// once and reads his prize on the machine, under the reels and among the prize cells.
TEST_F(LuckySlotRoad, TheLuckyMachinePaysAPlayerWithTheMoney) {
  const uint16_t prize = fixtures::DemoSlotLuckyLinePrize;
  ASSERT_EQ(wb_Role1->FMoney, fixtures::DemoSlotLuckyMoney);
  const int held = wb_Role1->CountBagItem(prize);
  TOzm_Laba& machine = OpenEventMachine(3);
  EXPECT_EQ(machine.FVariant, 9);
  EXPECT_EQ(machine.FTitle, "一路发拉霸");
  ClickRect(machine.LeverRect());
  ASSERT_TRUE(Until([&] { return machine.FSpinning; }, 100)) << "the start is answered";
  EXPECT_EQ(SentCount("\x31\xB7"), 1);
  ASSERT_TRUE(Until([&] { return machine.FAnnounced; }, 2'000));
  const std::string won = "获得" + KnownItemName(prize);
  EXPECT_EQ(won, "获得聚宝盆");
  EXPECT_TRUE(Noticed(won));
  for (const TLabaReel& reel : machine.FReels) EXPECT_EQ(machine.FCells[reel.Cell()].Item, prize);
  Frames(2);
  const std::vector<uint16_t>& frame = host.FrontBuffer();
  // The result under the reels, centred in the window.
  EXPECT_TRUE(ProbeText(frame, machine.Left + (622 - 8 * static_cast<int>(won.size())) / 2, machine.Top + 236, won, 0xffe0)
                  .Shown());
  // The prize is the last of the nine cells (column 2, row 2), its name in white.
  EXPECT_EQ(machine.FCells[8].Item, prize);
  EXPECT_TRUE(ProbeText(frame, machine.Left + 75 + 400, machine.Top + 288 + 112, KnownItemName(prize), 0xffff).Shown());
  EXPECT_EQ(wb_Role1->CountBagItem(prize), held + 1);
  EXPECT_EQ(wb_Role1->FMoney, fixtures::DemoSlotLuckyMoney) << "the machine takes no money";
  ClickRect(machine.LeverRect());
  EXPECT_EQ(SentCount("\x31\xB7"), 1) << "one start an opening";
  ClickOn(machine.FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_OzmLaba) == nullptr; }, 20));
  EXPECT_EQ(logs.Text(), "");
  EXPECT_EQ(notBuilt, std::vector<std::string>{});
}

}  // namespace
