// The traveller's road: the whole client on the headless host against the demo's local
// game server, driven by pointer and keys. The login values offer the daily gift
// window by themselves; the flask 31142 frees the character of the drink rule on the
// sect channel; the boost scrolls 37339 and 37340 each hold their slot of the
// advanced-skill record until its ten minutes are over; the ancient sword whose burst
// attribute has no art yet asks for the art once it is put on.
#include <gtest/gtest.h>

#include <string>

#include "features/contests/ContestsState.h"
#include "items/ItemsState.h"
#include "ErrorLogCapture.h"
#include "features/contests/DayLogin.h"
#include "hud/ControlForm.h"
#include "hud/ChannelPop.h"
#include "hud/NoteForm.h"
#include "items/Ozm_Form.h"
#include "shell/DemoServerClient.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "world/Role.h"
#include "hud/HudState.h"

namespace {

struct TravellerRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("traveller", "traveller1"));
  }
  // The daily gift window the entry offers, shown and then closed by its button.
  void CloseDailyGift() {
    ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_DayLogin) && SessionSlot(&TContestsState::wb_DayLogin)->Visible; }, 60));
    const Twb_GrBasic* close = nullptr;
    for (int i = 0; i < SessionSlot(&TContestsState::wb_DayLogin)->Children.Count(); ++i)
      if (auto* b = dynamic_cast<const Twb_CloseButton*>(SessionSlot(&TContestsState::wb_DayLogin)->Children.Get(i))) close = b;
    ASSERT_NE(close, nullptr);
    ClickOn(close);
    ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_DayLogin) == nullptr; }, 30));
  }
  // The bag page (0..4) that holds Item; -1 when none does.
  static int PageOf(uint16_t Item) {
    const TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
    for (size_t page = 0; page < grid.ItemLists.size(); ++page)
      for (const auto& cell : grid.ItemLists[page])
        if (cell.ItemNo == Item) return static_cast<int>(page);
    return -1;
  }
  // Close false leaves the bag window open behind what the use opens.
  void Use(uint16_t Item, bool Close = true) {
    if (!SessionSlot(&TItemsState::wb_ItemForm)->Visible) ClickOn(wb_SysButtons[2]);
    ASSERT_TRUE(Until([] { return SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));
    const int page = PageOf(Item);
    ASSERT_GE(page, 0) << "item " << Item << " in the bag";
    UseFromBag(Item, static_cast<size_t>(page));
    // The bag window closed again by its button, as the player leaves it.
    if (!Close) return;
    if (SessionSlot(&TItemsState::wb_ItemForm)->Visible) ClickOn(SessionSlot(&TItemsState::wb_ItemForm)->CloseButton);
    ASSERT_TRUE(Until([] { return !SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));
  }
  std::string Notices() const {
    std::string all;
    for (const auto& n : wb_NoteForm->FMessages) all += n.Text + "|";
    return all;
  }
  // The item uses (0x0B, item, ...) the server has seen of Item.
  int UsesSeen(uint16_t Item) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen())
      n += r.Message.size() == 16 && r.Message[0] == 0x0B && static_cast<uint8_t>(r.Message[1]) == (Item & 0xFF) &&
           static_cast<uint8_t>(r.Message[2]) == (Item >> 8);
    return n;
  }
  // A line typed into the control panel's chat editor on channel Channel and sent.
  void Say(int32_t Channel, const std::string& Text) {
    // The channel is picked from the panel's channel list.
    if (wb_ControlForm->FChannel != Channel) ClickOn(wb_ControlForm->FChannelListButton);
    if (wb_ControlForm->FChannel != Channel) {
      ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_ChannelPop) && SessionSlot(&THudState::wb_ChannelPop)->Visible; }, 20));
      Click(180, SessionSlot(&THudState::wb_ChannelPop)->RowTop(Channel) + 3);
    }
    ASSERT_EQ(wb_ControlForm->FChannel, Channel);
    ClickOn(wb_ControlForm->FChatEditor);
    Type(Text);
    Key(VK_RETURN);
    // Lines leave the panel at most every two seconds.
    clock.Advance(2'000);
    Frames(2);
  }
  static bool ChatShows(const std::string& Line) {
    for (const std::string& copy : wb_NoteForm->Copies())
      if (copy == Line) return true;
    return false;
  }
};

TEST_F(TravellerRoad, TheLoginValuesOfferTheDailyGift) {
  // Nothing but the server's login values after the gift's value opened the window,
  // which holds the screen until its close button.
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_DayLogin) && SessionSlot(&TContestsState::wb_DayLogin)->Visible; }, 60));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TContestsState::wb_DayLogin));
  ASSERT_NO_FATAL_FAILURE(CloseDailyGift());
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TravellerRoad, TheFlaskFreesTheSectChannelOfTheDrinkRule) {
  ASSERT_NO_FATAL_FAILURE(CloseDailyGift());
  ASSERT_EQ(wb_Role1->FHydration, 100);
  // The ordinary rule: a line to the sect costs two of water.
  ASSERT_NO_FATAL_FAILURE(Say(3, "first"));
  ASSERT_TRUE(Until([&] { return ChatShows("<门>云游子: first"); }, 30));
  EXPECT_EQ(wb_Role1->FHydration, 98);
  // The flask fills the water again and frees the character of the rule.
  ASSERT_NO_FATAL_FAILURE(Use(31142));
  ASSERT_TRUE(Until([&] { return UsesSeen(31142) == 1; }, 30));
  EXPECT_EQ(wb_Role1->FHydration, 100);
  ASSERT_NO_FATAL_FAILURE(Say(3, "second"));
  ASSERT_TRUE(Until([&] { return ChatShows("<门>云游子: second"); }, 30));
  EXPECT_EQ(wb_Role1->FHydration, 100) << "exempt: the line costs no water";
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TravellerRoad, EachBoostScrollHoldsItsSlotForTenMinutes) {
  ASSERT_NO_FATAL_FAILURE(CloseDailyGift());
  ASSERT_NO_FATAL_FAILURE(Use(37339));
  ASSERT_TRUE(Until([&] { return UsesSeen(37339) == 1; }, 30));
  // The second of the same scroll is refused while the first one's boost runs; the
  // other scroll holds a slot of its own.
  ASSERT_NO_FATAL_FAILURE(Use(37339));
  ASSERT_TRUE(Until([] { return Noticed("无极武卷使用中..."); }, 30));
  EXPECT_EQ(UsesSeen(37339), 1);
  ASSERT_NO_FATAL_FAILURE(Use(37340));
  ASSERT_TRUE(Until([&] { return UsesSeen(37340) == 1; }, 30));
  // Ten minutes later the slot is free again and the second scroll is used.
  for (int second = 0; second < 600; ++second) {
    clock.Advance(1'000);
    Frames(1);
  }
  ASSERT_NO_FATAL_FAILURE(Use(37339));
  ASSERT_TRUE(Until([&] { return UsesSeen(37339) == 2; }, 30)) << Notices();
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TravellerRoad, TheAncientSwordPutOnAsksForItsBurstArt) {
  ASSERT_NO_FATAL_FAILURE(CloseDailyGift());
  // A right click on the sword in the bag puts it on; the server's answer brings the
  // list of the arts to pair with its burst attribute.
  ASSERT_NO_FATAL_FAILURE(Use(11183, false));
  ASSERT_TRUE(Until([] { return wb_Role1->FEquip[5].Item == 11183 && wb_Role1->FEquip[5].State == 0; }, 60))
      << Notices();
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->FShown; }, 30));
  EXPECT_EQ(wb_OzmForm->FTitle, "请设定『爆』搭配的武功");
  EXPECT_EQ(wb_OzmForm->FContext, 77) << "the list serves the sword of value 77";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
