// The escort agency and the post office as a player meets them, on the headless host
// against the demo's local game server, driven by pointer and key events: the boss
// takes a bun to consign for its fee and a named receiver, hands over the goods
// waiting, offers escort work whose parcel is later delivered for its pay; the
// postmaster's job window stays beside the map and his letter is paid on delivery.
#include <gtest/gtest.h>

#include <string>

#include "features/trade/EscortHandle.h"
#include "features/trade/EscortWindows.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "items/ItemTransfer.h"
#include "items/Ozm_TextInputForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/trade/EscortState.h"
#include "hud/HudState.h"

namespace {

// Item numbers the tests count in the bag: the bun is there from the start, while the parcel and
// the letter come with a job taken and go again on delivery.
constexpr uint16_t kBun = 10004, kParcel = 47001, kLetter = 47073;

struct EscortRoad : TDemoServerClient {
  // A fatal assertion inside a called function ends only that function, so the wrapper is what
  // stops the setup when entering the world fails; gtest then skips the test body.
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("escort", "escort1"));
  }
  // The name must match exactly and the first match wins; null means the server has placed nobody
  // of that name. The manager keeps ownership of the result.
  const Twb_NPC* Npc(const std::string& name) const {
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == name) return n;
    return nullptr;
  }
  // Walks up to the officer and clicks him: his question opens.
  void Visit(const std::string& name) {
    const Twb_NPC* npc = Npc(name);
    ASSERT_NE(npc, nullptr) << "the server places him";
    Twb_Man& own = *wb_ManManager->FOwnMan;
    // The character is set down 96 pixels to the right of the officer instead of walking there,
    // and the view is centred by hand to bring both into the frame.
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    // Map coordinates less the view give the screen point: an officer at (1000, 800) under a view
    // at (600, 500) is clicked at (400, 270), 30 pixels above his map point. The view is read
    // after the two frames have run.
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
  }
  // Replies count from 0, and the index is not checked against the number offered. A failed wait
  // returns from this helper only, so the calling test runs on.
  void Reply(int32_t index) {
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
    Frames(2);  // the reply rectangles come with the drawing
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(index)];
    Click(r.Left + 4, r.Top + 4);
  }
  // A press and release with keys held.
  void ClickWith(int x, int y, TShiftState shift) {
    MoveTo(x, y);
    // Press and release both carry the key state, so a list sees Ctrl held whichever of the two it
    // acts on. The pushed events need the frames after the loop to be handled.
    for (THostEventKind kind : {THostEventKind::MouseDown, THostEventKind::MouseUp}) {
      THostEvent e;
      e.Kind = kind;
      e.X = x;
      e.Y = y;
      e.Shift = shift;
      host.PushEvent(e);
    }
    Frames(5);
  }
  // The row counts from the top of what the list shows, with no allowance for scrolling. With a
  // line height of 16, row 1 is clicked 10 + 16 + 4 = 30 pixels below the list's top.
  void ClickRow(const TSC_BodyGaurdListBox& box, int32_t row, TShiftState shift = 0) {
    const TPoint o = box.ScreenOrigin();
    ClickWith(o.X + 24, o.Y + 10 + row * box.FLineHeight + 4, shift);
  }
  // Looks for the whole text among the messages still held, so an earlier notice with the same
  // words also satisfies it.
  bool Noticed(const std::string& text) const {
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == text) return true;
    return false;
  }
  // Gives the index within bag section 3, passing over buns that are not available at the moment;
  // -1 when none is left.
  int32_t FirstFreeBun() const {
    const TRoleBagSection& bag = wb_Role1->Bag(3);
    for (int32_t i = 0; i < UsedOf(bag); ++i)
      if (bag.Entries[static_cast<size_t>(i)].Item == kBun && IsBagEntryAvailable(*wb_Role1, 3, i)) return i;
    return -1;
  }
};

TEST_F(EscortRoad, ABunIsConsignedAndTheWaitingGoodsAreReceived) {
  const int buns = wb_Role1->CountBagItem(kBun);
  Visit("镖局老板");
  Reply(0);  // 托镖
  ASSERT_TRUE(Until([] { return SessionSlot(&TEscortState::wb_BodyGaurdItemForm) && SessionSlot(&TEscortState::wb_BodyGaurdItemForm)->Visible; }));
  TSC_BodyGaurdItemForm& form = *SessionSlot(&TEscortState::wb_BodyGaurdItemForm);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &form);
  EXPECT_EQ(wb_CommandForm->FBagAccess, 0) << "the bag hot key is off meanwhile";
  ClickOn(form.FTabs[2]);
  // The tab array counts from 0 and FTab from 1; tab 3 goes with bag section 3, the one
  // FirstFreeBun searches.
  ASSERT_EQ(form.FTab, 3);
  const int32_t bun = FirstFreeBun();
  ASSERT_GE(bun, 0);
  // The bag shows five entries to a row: entry 7 lies in row 7 / 5 = 1, at column 7 % 5 = 2.
  form.FScroll->FirstRow = bun / 5;  // the bun's row at the top
  Frames(2);
  // The slots run down the columns, four to each, so the top slot of column 2 is 2 * 4 = 8. This
  // holds only because the bun's row was scrolled to the top first.
  ClickOn(form.FSlots[static_cast<size_t>((bun % 5) * 4)]);
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
  // Choosing the item closes the window, so the reference form must not be used from here on.
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdItemForm), nullptr);
  EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->FCaption, "镖局老板");
  EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->Page(0), "总共要100元请问您愿意托镖吗?");
  Reply(0);  // 是
  ASSERT_TRUE(Until([] { return wb_OzmTextInputForm != nullptr; }));
  EXPECT_EQ(wb_OzmTextInputForm->Prompt, "请输入对方姓名");
  Type("Ann");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Seen("SendEscortItems") == 1; }));
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kBun) == buns - 1; })) << "the server's success takes it";
  EXPECT_TRUE(Noticed("托镖成功"));
  // The finished deal leaves no handle behind and gives the bag hot key back.
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);
  EXPECT_EQ(wb_CommandForm->FBagAccess, 1);

  Visit("镖局老板");
  Reply(1);  // 领取镖物
  ASSERT_TRUE(Until([] { return SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm) && SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm)->Visible; }));
  EXPECT_EQ(Seen("SendEscortReceive"), 1);
  TSC_BodyGaurdReciveObjForm& receive = *SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm);
  ASSERT_EQ(receive.FList->RowCount(), 2);
  // A name too long for its column is cut and ends in two dots.
  EXPECT_EQ(receive.FList->FRows[1], "虎头帽" + std::string(19, ' ') + "慕容西门吹..");
  ClickOn(receive.FReceive);
  EXPECT_EQ(Seen("SendEscortText"), 0) << "nothing marked sends nothing";
  ClickRow(*receive.FList, 0);
  // Ctrl adds the second row to the marks and keeps the first; one request then fetches both.
  ClickRow(*receive.FList, 1, ssCtrl);
  EXPECT_EQ(receive.FList->FSelection.MarkedRows(), (std::vector<int32_t>{0, 1}));
  ClickOn(receive.FReceive);
  ASSERT_TRUE(Until([&] { return Seen("SendEscortText") == 1; }));
  EXPECT_TRUE(Logged("2 goods received from the agency"));
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm), nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
}

TEST_F(EscortRoad, EscortAndPostJobsAreTakenAndPaidOnDelivery) {
  // Later sums are measured from this amount: 1000 for the parcel, then 300 for the letter.
  const uint32_t money = wb_Role1->FMoney;
  Visit("镖局老板");
  Reply(2);  // 打工
  // The boss's first question has at least five replies, so a count of four shows that the list of
  // work has replaced it.
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FReplyCount == 4; }));
  EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->FReplies[0], "镖局包裹");
  Reply(0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TEscortState::wb_BodyGaurdListCanSendForm) && SessionSlot(&TEscortState::wb_BodyGaurdListCanSendForm)->Visible; }));
  EXPECT_EQ(Seen("SendEscortCommand"), 1);
  TSC_BodyGaurdListCanSendForm& jobs = *SessionSlot(&TEscortState::wb_BodyGaurdListCanSendForm);
  EXPECT_EQ(jobs.FList->FRows, (std::vector<std::string>{"报酬 500 元的工作", "报酬 1000 元的工作", "报酬2000 元的工作"}));
  ClickRow(*jobs.FList, 1);
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kParcel) == 1; })) << "the work item comes";
  EXPECT_EQ(Seen("SendJobTake"), 1);
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdListCanSendForm), nullptr);
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);

  // Carrying it, no more work; delivered, it is paid.
  Visit("镖局老板");
  Reply(2);
  ASSERT_TRUE(Until([&] { return Noticed("您的身上已经有打工物品"); }));
  Visit("镖局老板");
  Reply(4);  // 交镖
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kParcel) == 0; }));
  EXPECT_EQ(Seen("SendEscortTake"), 1);
  // The pay is waited for separately, as it need not arrive in the same frame as the parcel's
  // removal.
  ASSERT_TRUE(Until([&] { return wb_Role1->FMoney == money + 1000; })) << money << " now " << wb_Role1->FMoney;

  // The valuable escort asks more of the character than the demo's has: fame 100 and
  // more (the delivery's pay brought 2).
  ASSERT_GE(wb_Role1->GetCombatExperience(), 100000u);
  // With the experience already ample, the refusal below can be put down to fame alone: 2 against
  // the 100 asked.
  ASSERT_EQ(wb_Role1->FFame, 2u);
  Visit("镖局老板");
  Reply(3);
  ASSERT_TRUE(Until([&] { return Noticed("名声不足100,无法运送贵重镖"); }));
  // A few more frames give an offer time to open before its absence is checked.
  Frames(5);
  EXPECT_FALSE(SessionSlot(&THudState::wb_TalkForm)->Visible) << "no valuable work offered";

  Visit("邮局掌柜");
  Reply(0);  // 打工
  ASSERT_TRUE(Until([] { return SessionSlot(&TEscortState::wb_PostOfficeWorkForm) && SessionSlot(&TEscortState::wb_PostOfficeWorkForm)->Visible; }));
  EXPECT_EQ(Seen("SendEventCode3B"), 1);
  TSC_PostOfficeWorkForm& post = *SessionSlot(&TEscortState::wb_PostOfficeWorkForm);
  EXPECT_NE(wb_MenuHandler->ModalOwner, &post) << "the post office's window is not modal";
  ASSERT_EQ(post.FList->RowCount(), 3);
  ClickRow(*post.FList, 0);
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kLetter) == 1; }));
  EXPECT_EQ(SessionSlot(&TEscortState::wb_PostOfficeWorkForm), nullptr);
  Visit("邮局掌柜");
  Reply(1);  // 交件
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kLetter) == 0; }));
  EXPECT_EQ(Seen("SendPostWork"), 1);
  // Both wages together: 1000 + 300.
  ASSERT_TRUE(Until([&] { return wb_Role1->FMoney == money + 1300; }));
}

}  // namespace
