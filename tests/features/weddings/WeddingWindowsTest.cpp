// The wedding windows in a game session of their own, driven by the server's 174
// messages and the player's clicks: booking and taking back on the grid, the
// proposal's answers and its time-out on the manual clock, the gift slots and what
// OK sends, the card senders and the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "features/weddings/Invitations.h"
#include "features/weddings/Ozm_AskMarry.h"
#include "features/weddings/Ozm_BookWedding.h"
#include "features/weddings/Ozm_WedGift.h"
#include "features/weddings/WeddingsState.h"
#include "hud/CommandFixture.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "support/LentItemRecords.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "ui/ScrollButton.h"
#include "world/Player.h"
#include "world/RoleSettings.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "support/LeBytes.h"

void RegisterWeddings(TGameModule& m);

// Named, not anonymous: a unity batch may hold this file together with the rules
// test, whose byte helpers have the same names.
namespace wedding_windows_test {

std::string Hex(const std::string& bytes) { return sender_test::ToHex(bytes); }

constexpr uint16_t kGiftA = 20101, kGiftB = 20102, kBanned = 20103;

// One 37-byte grid entry: the cell and a record of the name and up to three gifts.
std::string Entry(uint8_t cell, const std::string& name, std::vector<uint16_t> gifts = {}) {
  std::string record = U32(0) + U8(static_cast<uint8_t>(name.size())) + name;
  record.resize(21, '\0');
  gifts.resize(3, 0);
  for (uint16_t g : gifts) record += U16(g) + U16(0) + U8(0);
  return U8(cell) + record;
}

struct WeddingWindows : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  TLentItemRecords Records{200};
  Twb_Player OwnRecord{5000};
  std::vector<std::string> Friends;
  TEventAnswer<TFriendNamesAsked> FriendAnswer{Modules, [this](TFriendNamesAsked& e) { e.Names = Friends; }};

  void SetUp() override {
    TCommandTest::SetUp();
    for (const char* key : {"Buy002", "Buy003", "mag001", "mag002", "mag008", "mag011", "ash002", "ivt005", "wix001",
                            "add010", "scr005", "scr007", "scr008"})
      Paint.Numbers[key] = 300 + static_cast<int>(Paint.Numbers.size());
    for (const char* key : {"Buy002", "Buy003"}) Paint.Opaque[Paint.Numbers[key]] = {TRect{0, 0, 200, 40}};
    Paint.Opaque[Paint.Numbers["scr005"]] = {TRect{0, 0, 10, 10}};
    RegisterWeddings(Modules);
    Modules.State<TItemsState>();  // the item description pop-up's slot
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    Own->FPlayer = &OwnRecord;
    Own->SetName("阿强");
    for (uint16_t token : {50060, 50521, 50606}) Name(token, 20, "信物");
    Name(kGiftA, 1, "玉佩");
    Name(kGiftB, 20, "香囊");
    Name(kBanned, 4, "刀");
    Requests.Sent();
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    Own->FPlayer = nullptr;
    TCommandTest::TearDown();
  }
  void Name(uint16_t item, uint8_t kind, const std::string& name) {
    ItemRecord& r = Records.Define(item, kind);
    r.Name[0] = static_cast<uint8_t>(name.size());
    for (size_t i = 0; i < name.size(); ++i) r.Name[i + 1] = static_cast<uint8_t>(name[i]);
  }
  void Send174(uint8_t sub, const std::string& rest) { Handlers.Dispatch(Context, 174, U8(sub) + rest); }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : Log.FMessages) out.push_back(m.Text);
    Log.FMessages.clear();
    return out;
  }
  // The centre of a grid cell on the screen.
  void ClickCell(int day, int slot) {
    const TOzm_BookWedding& w = *SessionSlot(&TWeddingsState::wb_BookWedding);
    Click(w.Left + 104 + 72 * day + 10, w.Top + 124 + 42 * slot + 10);
  }
  // The question the shared box was asked last, taken (a box answered stays on the
  // screen a moment longer, so its visibility tells nothing).
  std::string Asked() { return std::exchange(wb_OKCancelForm->Prompt, std::string()); }
  void Answer(bool ok) {
    ASSERT_TRUE(wb_OKCancelForm->Visible);
    ok ? wb_OKCancelForm->OK() : wb_OKCancelForm->Cancel();
  }
};

TEST_F(WeddingWindows, BookingATakingBackAndOkSendTheBookedTime) {
  Scene.FHour = 2;
  Send174(1, U32(96 * 40) + Entry(6, "别人", {kGiftA, 0, kGiftB}) + Entry(7, "路人", {kGiftB}));
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_BookWedding), nullptr);
  // The prizes of a booked cell, as its hint names them.
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding)->Cell(1, 1).GiftLine, "玉佩、香囊");
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding)->Cell(1, 2).GiftLine, "香囊");
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TWeddingsState::wb_BookWedding));
  ClickCell(1, 1);  // booked by another player: nothing
  EXPECT_EQ(Asked(), "");
  ClickCell(0, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"预约时间已过"});
  ClickCell(0, 2);
  EXPECT_EQ(Asked(), "预约金2000两，确定要预约吗？");
  Answer(true);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding)->Cell(0, 2).Name, "阿强");
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TWeddingsState::wb_BookWedding));
  ClickCell(3, 0);  // a second booking in the eight days
  EXPECT_EQ(Notices(), std::vector<std::string>{"这八天内不能重复预约"});
  // Taken back at period 4, not at 5.
  Scene.FHour = 5;
  ClickCell(0, 2);
  EXPECT_EQ(Asked(), "");
  Scene.FHour = 4;
  ClickCell(0, 2);
  EXPECT_EQ(Asked(), "确定要取消预约吗？");
  Answer(true);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding)->Cell(0, 2).Name, "");
  // Tomorrow's first slot, booked and sent.
  ClickCell(1, 0);
  Answer(true);
  EXPECT_TRUE(Requests.Sent().empty());
  SessionSlot(&TWeddingsState::wb_BookWedding)->OkClick();
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("\x8A\x02" + U32(96 * 40 + 96))});
}

TEST_F(WeddingWindows, AHeldBookingOnlyClosesAndKeepsTheGiftWindowAway) {
  Send174(1, U32(96) + Entry(9, "阿强"));
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_BookWedding), nullptr);
  EXPECT_TRUE(SessionSlot(&TWeddingsState::wb_BookWedding)->FHoldsBooking);
  EXPECT_EQ(WeddingsState()->FBookingFlag, 1);
  ClickCell(2, 0);  // the own booking: neither taken back nor another booked
  ClickCell(5, 3);
  EXPECT_EQ(Asked(), "");
  EXPECT_EQ(Notices(), std::vector<std::string>{"这八天内不能重复预约"});
  SessionSlot(&TWeddingsState::wb_BookWedding)->OkClick();
  EXPECT_TRUE(Requests.Sent().empty());
  Role.FMoney = 5000;
  Send174(2, U16(1));
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_WedGift), nullptr);
  EXPECT_EQ(Role.FMoney, 5000u);
  // The view mode takes no clicks and sends nothing.
  Send174(16, U32(96) + Entry(1, "别人"));
  EXPECT_EQ(WeddingsState()->FBookingFlag, 0);
  ClickCell(4, 0);
  EXPECT_EQ(Asked(), "");
  SessionSlot(&TWeddingsState::wb_BookWedding)->OkClick();
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(WeddingWindows, AProposalUnansweredForFiveMinutesRefusesItself) {
  Send174(5, U32(20001));
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_AskMarry), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_AskMarry)->FQuestion, "");  // a proposer not in the directory
  Advance(300'000);
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_AskMarry), nullptr);
  EXPECT_TRUE(Requests.Sent().empty());
  Advance(1);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_AskMarry), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("\x8A\x07" + U32(20001) + "\x02")});
  Frame();
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(WeddingWindows, AcceptingChecksTheSpouseAndTheSect) {
  struct TCase {
    const char* Name;
    int32_t Spouse;
    uint16_t Sect, Token;
    int Tokens;
    std::string Notice;
    std::vector<std::string> Sent;
    bool Warns;
  };
  const std::string accept = Hex("\x8A\x07" + U32(20001) + "\x01");
  const TCase cases[] = {
      {"married", 7, 0, 0, 0, "你已婚", {}, false},
      {"lay sect, no token", 0, 10, 50060, 0, "俗家弟子才能结婚", {}, false},
      {"lay sect, two tokens", 0, 10, 50060, 2, "俗家弟子才能结婚", {}, false},
      {"lay sect, one token", 0, 10, 50060, 1, "", {accept}, false},
      {"sect 19, one token", 0, 19, 50521, 1, "", {accept}, false},
      {"sect 19, none", 0, 19, 50521, 0, "", {}, true},
      {"sect 23, none", 0, 23, 50606, 0, "", {}, true},
      {"no sect", 0, 0, 0, 0, "", {accept}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Role.FSpouseId = c.Spouse;
    OwnRecord.FSectId = c.Sect;
    Role.Bag(3) = TRoleBagSection{};
    for (int i = 0; i < c.Tokens; ++i) Role.Bag(3).Entries[static_cast<size_t>(i)] = TRoleBagEntry{c.Token, 0, 1, 1, 0, 0};
    Role.Bag(3).Used = Role.Bag(3).Count = c.Tokens;
    Send174(5, U32(20001));
    ASSERT_NE(SessionSlot(&TWeddingsState::wb_AskMarry), nullptr);
    SessionSlot(&TWeddingsState::wb_AskMarry)->Accept();
    EXPECT_EQ(Notices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(Asked(), c.Warns ? "贵门派结婚会触发叛派，确定要结婚吗？" : "");
    if (c.Warns) {
      Answer(true);
      EXPECT_EQ(SentHex(), std::vector<std::string>{accept});
    }
    EXPECT_EQ(SessionSlot(&TWeddingsState::wb_AskMarry), nullptr);
    Frame();
  }
  Role.FSpouseId = 0;
  Role.Bag(3) = TRoleBagSection{};
}

// The time-out falls while the sect warning is up: one refusal, the warning goes, and
// its later answer does nothing.
TEST_F(WeddingWindows, ATimeOutUnderTheSectWarningRefusesOnce) {
  OwnRecord.FSectId = 19;
  Send174(5, U32(20001));
  SessionSlot(&TWeddingsState::wb_AskMarry)->Accept();
  ASSERT_EQ(Asked(), "贵门派结婚会触发叛派，确定要结婚吗？");
  Advance(300'001);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_AskMarry), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("\x8A\x07" + U32(20001) + "\x02")});
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  wb_OKCancelForm->OK();
  Frame();
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(WeddingWindows, GiftSlotsRefuseBarredItemsAndOkSendsWhatChanged) {
  // Tab 1: seven items, one of them barred; tab 3 (kind 20) a card and a sachet.
  for (size_t i = 0; i < 6; ++i) Role.Bag(1).Entries[i] = TRoleBagEntry{kGiftA, static_cast<uint16_t>(i), 1, 1, 0, 0};
  Role.Bag(1).Entries[6] = TRoleBagEntry{kBanned, 0, 1, 1, 0, 0};
  Role.Bag(1).Used = 7;
  Role.Bag(3).Entries[0] = TRoleBagEntry{40386, 0, 1, 1, 0, 0};
  Role.Bag(3).Entries[1] = TRoleBagEntry{kGiftB, 0, 1, 1, 0, 0};
  Role.Bag(3).Used = 2;
  Role.FMoney = 5000;
  Send174(2, U16(1));
  EXPECT_EQ(Role.FMoney, 3000u);
  TOzm_WedGift* w = SessionSlot(&TWeddingsState::wb_WedGift);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FMode, 1);
  EXPECT_EQ(w->FLastRow[0], 1);
  EXPECT_EQ(w->FLastRow[3], 0);
  Notices();
  w->PlaceGift(0, 1, 6);
  w->PlaceGift(0, 3, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"此物品不能当奖品", "此物品不能当奖品"}));
  // The mouse resting on an offered cell describes its item after 400 ms, at the cell;
  // off the cell the description goes, and an empty cell describes nothing.
  Twb_ItemInfoForm info;
  SessionState<TItemsState>()->wb_ItemInfoForm = &info;
  MoveTo(w->Left + 70 + 40 * 2 + 5, w->Top + 184 + 5);
  Advance(400);
  EXPECT_NE(H->Popup, &info) << "not before 400 ms";
  Advance(20);
  EXPECT_EQ(H->Popup, &info);
  EXPECT_EQ(info.ItemNo, kGiftA);
  EXPECT_EQ(info.Value, 2) << "the third entry's value";
  MoveTo(w->Left + 70 + 40 * 2 + 5, w->Top + 184 + 40 * 3 + 5);
  EXPECT_EQ(H->Popup, nullptr);
  Advance(500);
  EXPECT_EQ(H->Popup, nullptr);
  SessionState<TItemsState>()->wb_ItemInfoForm = nullptr;
  // A click on an offered cell fills the first empty slot; a click on a slot gives it back.
  Click(w->Left + 70 + 40 * 1 + 5, w->Top + 184 + 5);
  EXPECT_EQ(w->FSlots[0].Item, kGiftA);
  EXPECT_EQ(w->FSlots[0].Value, 1);
  EXPECT_FALSE(w->Offered(1, 1));
  Click(w->Left + 94 + 5, w->Top + 103 + 5);
  EXPECT_EQ(w->FSlots[0].Item, 0);
  EXPECT_TRUE(w->Offered(1, 1));
  w->SelectTab(3);
  w->PlaceGift(1, 3, 1);
  w->OkClick();
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_WedGift), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("\x8A\x03" + std::string(5, '\0') + U16(kGiftB) + U16(0) + U8(1) +
                                                     std::string(5, '\0'))});
  EXPECT_EQ(Notices(), std::vector<std::string>{"收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友"});
  Frame();

  // Mode 2: the earlier gifts come back into their tabs' slots; reordered, nothing goes.
  const std::string before = U16(kGiftB) + U16(0) + U8(1) + U16(kGiftA) + U16(9) + U8(1) + std::string(5, '\0');
  Send174(9, before);
  w = SessionSlot(&TWeddingsState::wb_WedGift);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FSlots[0].Item, kGiftB);
  EXPECT_EQ(w->FSlots[1].Item, kGiftA);
  EXPECT_EQ(w->FEntries[0].size(), 8u);  // the whole section and the earlier gift
  w->TakeBack(0);
  w->TakeBack(1);
  w->PlaceGift(2, 3, 1);
  w->PlaceGift(0, 1, 7);
  w->OkClick();
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_TRUE(Notices().empty());
  Frame();

  // All slots emptied: asked first, then fifteen zero bytes.
  Send174(9, before);
  SessionSlot(&TWeddingsState::wb_WedGift)->TakeBack(0);
  SessionSlot(&TWeddingsState::wb_WedGift)->TakeBack(1);
  SessionSlot(&TWeddingsState::wb_WedGift)->OkClick();
  EXPECT_EQ(Asked(), "确定结婚当天不送任何礼品给来宾？");
  Answer(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("\x8A\x03" + std::string(15, '\0'))});
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_WedGift), nullptr);
}

TEST_F(WeddingWindows, AGiftIsDraggedToTheSlotUnderTheReleaseAndTheGridScrollsByItsThumb) {
  for (size_t i = 0; i < 7; ++i) Role.Bag(1).Entries[i] = TRoleBagEntry{kGiftA, static_cast<uint16_t>(i), 1, 1, 0, 0};
  Role.Bag(1).Used = 7;
  Role.FMoney = 5000;
  Send174(2, U16(1));
  TOzm_WedGift* w = SessionSlot(&TWeddingsState::wb_WedGift);
  ASSERT_NE(w, nullptr);
  const auto cell = [w](int c, int r) { return TPoint{w->Left + 70 + 40 * c + 18, w->Top + 184 + 40 * r + 18}; };
  const auto slot = [w](int s) { return TPoint{w->Left + std::array{94, 162, 230}[static_cast<size_t>(s)] + 18, w->Top + 103 + 18}; };
  const auto drag = [this](TPoint a, TPoint b) {
    Press(a.X, a.Y);
    MoveTo(b.X, b.Y);
    Release(b.X, b.Y);
    Frame();
  };
  // The pressed icon rides with the mouse until the release.
  Press(cell(2, 0).X, cell(2, 0).Y);
  MoveTo(400, 300);
  Paint.Clear();
  Frame();
  EXPECT_NE(std::find_if(Paint.Icons.begin(), Paint.Icons.end(), [](TPoint p) { return p.X == 382 && p.Y == 282; }),
            Paint.Icons.end());
  Release(slot(2).X, slot(2).Y);
  EXPECT_EQ(w->FSlots[2].Item, kGiftA);
  EXPECT_EQ(w->FSlots[2].Value, 2) << "the chosen third slot, not the first empty one";
  EXPECT_EQ(w->FSlots[0].Item, 0);
  EXPECT_FALSE(w->Offered(1, 2));
  // Onto a filled slot: nothing; released elsewhere: the first empty slot.
  drag(cell(3, 0), slot(2));
  EXPECT_EQ(w->FSlots[2].Value, 2);
  EXPECT_TRUE(w->Offered(1, 3));
  drag(cell(3, 0), TPoint{w->Left + 400, w->Top + 300});
  EXPECT_EQ(w->FSlots[0].Value, 3);
  // An empty cell carries nothing.
  drag(cell(4, 1), slot(1));
  EXPECT_EQ(w->FSlots[1].Item, 0);
  // The thumb dragged to the track's end shows the second row first: its first cell is
  // the sixth entry.
  const TPoint thumb{w->Left + 271 + 13, w->Top + 180 + 28 + 10};
  Press(thumb.X, thumb.Y);
  MoveTo(thumb.X, thumb.Y + 200);
  Release(thumb.X, thumb.Y + 200);
  EXPECT_EQ(w->FScrollRow[0], 1);
  drag(cell(0, 0), slot(1));
  EXPECT_EQ(w->FSlots[1].Value, 5);
  // Each tab keeps its own row: tab 2 starts at the top, tab 1 comes back scrolled.
  w->SelectTab(2);
  EXPECT_EQ(w->FScrollBar->Position, 0);
  w->SelectTab(1);
  EXPECT_EQ(w->FScrollBar->Position, 1);
  // A release on a filled slot gives its item back.
  Click(slot(2).X, slot(2).Y);
  EXPECT_EQ(w->FSlots[2].Item, 0);
  EXPECT_TRUE(w->Offered(1, 2));
  w->CancelClick();
  Frame();
}

TEST_F(WeddingWindows, ACardGoesToTheNameAsTypedButNeverToTheOwnName) {
  OpenInvitationSender();
  TOzm_SendInvitation* w = SessionSlot(&TWeddingsState::wb_SendInvitation);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(H->ModalOwner, w);
  w->FEditor->SetText("   ");
  w->SendOne();
  EXPECT_EQ(Notices(), std::vector<std::string>{"姓名不能空白"});
  w->FEditor->SetText("阿强");
  w->SendOne();
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_SendInvitation), w);
  EXPECT_TRUE(Requests.Sent().empty());
  w->FEditor->SetText("阿强 ");
  w->SendOne();
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_SendInvitation), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("\x8A\x04\x05" "阿强 ")});
  Frame();
}

TEST_F(WeddingWindows, TheFriendLinkSendsOneNameMoreThanTheCardsCarried) {
  for (int i = 0; i < 10; ++i) Friends.push_back("f" + std::to_string(i));
  for (size_t i = 0; i < 3; ++i) Role.Bag(3).Entries[i] = TRoleBagEntry{40386, 0, 1, 1, 0, 0};
  Role.Bag(3).Used = 3;
  OpenInvitationSender();
  TOzm_SendInvitation* w = SessionSlot(&TWeddingsState::wb_SendInvitation);
  ASSERT_NE(w, nullptr);
  w->PickFriend(4);
  EXPECT_EQ(w->FEditor->Text, "f4");
  Click(w->Left + 50, w->Top + 75);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_SendInvitation), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("\x8A\x04\x02" "f0" "\x02" "f1" "\x02" "f2" "\x02" "f3")});
  Frame();
}

TEST_F(WeddingWindows, ResultsScrollOnlyPastTwelveNames) {
  struct TCase {
    int Names, LastFirstRow;
  };
  for (const TCase c : {TCase{12, 0}, TCase{15, 3}}) {
    std::string list;
    for (int i = 0; i < c.Names; ++i) list += U8(2) + "n" + std::to_string(i % 10);
    Send174(4, U8(1) + list);
    TOzm_RcvInvit* w = SessionSlot(&TWeddingsState::wb_RcvInvit);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ShownRows(), 12);
    for (int i = 0; i < 5; ++i) w->ScrollBy(1);
    EXPECT_EQ(w->FFirstRow, c.LastFirstRow);
    w->ScrollBy(-10);
    EXPECT_EQ(w->FFirstRow, 0);
    // The thumb dragged down the track to its end shows the last rows; released, it
    // stands where the first row puts it.
    const TPoint thumb = w->FThumb->ScreenOrigin();
    Press(thumb.X + 5, thumb.Y + 5);
    MoveTo(thumb.X + 5, thumb.Y + 400);
    Release(thumb.X + 5, thumb.Y + 400);
    EXPECT_EQ(w->FFirstRow, c.LastFirstRow);
    EXPECT_EQ(w->FThumb->Top, c.LastFirstRow > 0 ? 300 : 78);
    w->ScrollBy(-1);
    EXPECT_EQ(w->FThumb->Top, c.LastFirstRow > 0 ? 78 + 222 * 2 / 3 : 78);
    w->Close();
    Frame();
  }
}

TEST_F(WeddingWindows, TheCardShowsItsSlotOrTellsTheWeddingIsOver) {
  Send174(10, U32(0));
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_ReadInvit), nullptr);
  EXPECT_EQ(Notices(), std::vector<std::string>{"婚礼已经结束"});
  Frame();
  // A short card: the rest counts as zero.
  Send174(10, U32(3 * 2880 + 96 * 4 + 30) + U8(4) + "Host");
  TOzm_ReadInvit* w = SessionSlot(&TWeddingsState::wb_ReadInvit);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FMonth, "4");
  EXPECT_EQ(w->FDay, "5");
  EXPECT_EQ(w->FFirstPeriod, "卯");
  EXPECT_EQ(w->FLastPeriod, "巳");
  EXPECT_EQ(w->FNameOffset, 48);
  Click(w->Left + 5, w->Top + 5);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_ReadInvit), nullptr);
}

TEST_F(WeddingWindows, EveryWindowIsFreedOnceAtLeave) {
  Send174(1, U32(96));
  Send174(5, U32(20001));
  Send174(9, "");
  Send174(4, U8(1) + U8(1) + "a");
  Send174(10, U32(5) + U8(1) + "h");
  OpenInvitationSender();
  EXPECT_EQ(Session->WindowCount(), 6u);
  wb_GameSession = nullptr;
  Session.reset();
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_AskMarry), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_WedGift), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_RcvInvit), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_ReadInvit), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_SendInvitation), nullptr);
  Frame();
}

}  // namespace wedding_windows_test
