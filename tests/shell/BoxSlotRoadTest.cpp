// The treasure-box slot as a player meets it, the whole client on the headless host
// against the demo's local game server, with the box player. The classic key from the
// bag opens the box picture; its end asks the server, which deals the 22 prizes of a
// box slot (the gold key's box fewer, leaving cells empty). Hovering a cell shows its
// item's description; the spin button draws, the light runs to the drawn prize, one
// spin more is offered and drawn, a third press asks nothing, and the collect picture
// leaves the machine. It is long (half a minute under the sanitizers) because each of
// the two lights runs its full 3.4 seconds and then up to 21 slow steps, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/mall/slots/BoxRules.h"
#include "features/mall/slots/Qor_ShowBmp.h"
#include "features/mall/slots/ZT_Online_Laba.h"
#include "fixtures/demo/mall/MallDemo.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "items/ItemInfoReads.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/OKCancelForm.h"
#include "features/mall/MallState.h"

namespace {

boxes::TBoxPrize DemoRecord(int K) {
  const fixtures::TDemoBoxSlotRecord r = fixtures::DemoBoxSlotRecord(K);
  return {r.Tag, r.Item, r.Count};
}

struct BoxSlotRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("boxes", "boxes1"));
  }
  // The box picture of a classic key (the plain one: mode 0; the gold one: mode 2), and
  // the box slot its end brings.
  void OpenBoxSlot(uint16_t Key = fixtures::kDemoClassicKey, const char* Prompt = "确定使用「经典秘钥」开启宝箱吗？",
                   int32_t Mode = 0) {
    ASSERT_NO_FATAL_FAILURE(UseFromBag(Key));
    ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 50));
    EXPECT_EQ(wb_OKCancelForm->Prompt, Prompt);
    ClickOn(wb_OKCancelForm->OKButton);
    ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_ShowBmp) && SessionSlot(&TMallState::wb_ShowBmp)->Visible; }, 30));
    EXPECT_EQ(SessionSlot(&TMallState::wb_ShowBmp)->FMode, Mode);
    ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_ShowBmp) == nullptr; }, 200));
    ASSERT_TRUE(Until([&] { return SentCount(boxes::BoxOpenedRequest(Mode)) == 1; }, 30));
    ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_ZTOnlineLaba) && SessionSlot(&TMallState::wb_ZTOnlineLaba)->Visible; }, 60));
  }
  // Until the light has stopped on the drawn cell (its run is 3.4 s and more).
  bool Shown(int Spins) {
    return Until(
        [&] {
          return SessionSlot(&TMallState::wb_ZTOnlineLaba) && SessionSlot(&TMallState::wb_ZTOnlineLaba)->FSpins.Spins == Spins &&
                 SessionSlot(&TMallState::wb_ZTOnlineLaba)->FSpins.State == boxes::TBoxSlotSpins::kShown;
        },
        700);
  }
};

TEST_F(BoxSlotRoad, TheClassicKeysBoxSlotSpinsTwiceAndIsCollected) {
  ASSERT_NO_FATAL_FAILURE(OpenBoxSlot());
  TZT_Online_Laba& w = *SessionSlot(&TMallState::wb_ZTOnlineLaba);
  EXPECT_TRUE(item_info::SlotMachineOpen());
  // Every record of the deal lies in one cell, in the client's own order.
  std::vector<boxes::TBoxPrize> dealt(w.FCells.begin(), w.FCells.end()), sent;
  for (int k = 0; k < fixtures::DemoBoxSlotRecords; ++k) sent.push_back(DemoRecord(k));
  const auto byValues = [](const boxes::TBoxPrize& a, const boxes::TBoxPrize& b) {
    return std::tie(a.Tag, a.Item, a.Count) < std::tie(b.Tag, b.Item, b.Count);
  };
  std::sort(dealt.begin(), dealt.end(), byValues);
  std::sort(sent.begin(), sent.end(), byValues);
  EXPECT_EQ(dealt, sent);
  // The hovered cell's item is described at the top of the screen.
  const TPoint seventh = boxes::SlotCellCorner(7);
  MoveTo(seventh.X + 18, seventh.Y + 18);
  Frames(2);
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemInfoForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->ItemNo, w.FCells[6].Item);
  EXPECT_EQ(w.FShownCell, 7);
  // The spin: the light stops on the first cell holding all three values of the draw.
  ClickOn(w.FSpinButton);
  EXPECT_EQ(SentCount(boxes::SlotSpinRequest()), 1);
  ASSERT_TRUE(Shown(1));
  EXPECT_EQ(w.FCells[static_cast<size_t>(w.FSpins.Win - 1)], DemoRecord(fixtures::DemoBoxSlotDrawn));
  EXPECT_EQ(boxes::PrizeCell(w.FCells, DemoRecord(fixtures::DemoBoxSlotDrawn)), w.FSpins.Win);
  EXPECT_EQ(w.FLight.Lit(), w.FSpins.Win);
  EXPECT_TRUE(w.FSpins.OfferAgain());
  // One spin more, and no third.
  ClickOn(w.FSpinButton);
  EXPECT_EQ(SentCount(boxes::SlotAgainRequest()), 1);
  ASSERT_TRUE(Shown(2));
  EXPECT_EQ(w.FCells[static_cast<size_t>(w.FSpins.Win - 1)], DemoRecord(fixtures::DemoBoxSlotAgainDrawn));
  ClickOn(w.FSpinButton);
  EXPECT_EQ(SentCount(boxes::SlotAgainRequest()), 1);
  EXPECT_EQ(SentCount(boxes::SlotSpinRequest()), 1);
  // The collect picture leaves.
  const TRect& collect = boxes::kSlotCollectArea;
  Click(collect.Left + 30, collect.Top + 15);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_ZTOnlineLaba) == nullptr; }, 30));
  EXPECT_EQ(SentCount(boxes::SlotLeaveRequest()), 1);
  EXPECT_FALSE(item_info::SlotMachineOpen());
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(BoxSlotRoad, TheClassicGoldKeysBoxEndsWithItsOwnRequestAndDealsABoxSlot) {
  ASSERT_NO_FATAL_FAILURE(OpenBoxSlot(fixtures::kDemoClassicGoldKey, "确定使用「经典金钥」开启宝箱吗？", 2));
  EXPECT_EQ(SentCount(boxes::BoxOpenedRequest(0)), 0);
  // Its deal is short: the cells it leaves empty describe nothing under the pointer,
  // while a dealt cell still does.
  TZT_Online_Laba& w = *SessionSlot(&TMallState::wb_ZTOnlineLaba);
  std::vector<int> empty;
  int dealt = 0;
  for (int cell = 1; cell <= 22; ++cell) {
    if (w.FCells[static_cast<size_t>(cell - 1)] == boxes::TBoxPrize{}) empty.push_back(cell);
    else dealt = cell;
  }
  ASSERT_EQ(empty.size(), static_cast<size_t>(22 - fixtures::DemoBoxSlotGoldRecords));
  for (int cell : empty) {
    SCOPED_TRACE(cell);
    const TPoint c = boxes::SlotCellCorner(cell);
    MoveTo(c.X + 18, c.Y + 18);
    Frames(2);
    EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemInfoForm) == nullptr || !SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
    EXPECT_EQ(w.FShownCell, -1);
  }
  const TPoint d = boxes::SlotCellCorner(dealt);
  MoveTo(d.X + 18, d.Y + 18);
  Frames(2);
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemInfoForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
  EXPECT_EQ(w.FShownCell, dealt);
  ClickOn(SessionSlot(&TMallState::wb_ZTOnlineLaba)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_ZTOnlineLaba) == nullptr; }, 30));
  EXPECT_EQ(SentCount(boxes::SlotLeaveRequest()), 1);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
