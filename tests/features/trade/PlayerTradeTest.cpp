// The secure trade's window in a game session of its own: which bag items may be
// offered, offering by dragging a bag slot out and taking back by dragging an own
// place out, the amount prompts, the confirmation that sends the little ghost away,
// and the names shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/pets/B_DevilForm.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "features/trade/SC_PlayerTradeItemForm.h"
#include "hud/CommandFixture.h"
#include "hud/ControlForm.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "support/SettingsAnswers.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/RoleSettings.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

// Plays the server and the mouse against a trade window in a live session. Server messages go in
// through Dispatch as a code and a payload. Clicks, drags and typed amounts come out as client
// messages, which SentHex returns as hex and then forgets, so a bare SentHex() call drops whatever
// was sent so far. State is read back from the role, the last notice and the session's slots. The
// tests share one pattern: fill the bag, Open, act, compare the bytes, then send the server's
// answer and check what moved.
void RegisterTrade(TGameModule& m);
void RegisterPets(TGameModule& m);

namespace {

constexpr int32_t kTradePartner = 6001;

// Member order matters: Modules is built on Handlers, and Options on Modules, so each must be
// declared after the one it uses.
struct PlayerTrade : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  TOptionAnswer Options{Modules, [](int i) -> uint8_t { return i == 67; }};
  TLentItemRecords Records{300};

  void SetUp() override {
    TCommandTest::SetUp();
    // The buttons' pictures, opaque over their strips so that a click lands.
    int no = 400;
    for (const char* key : {"saf001", "saf002", "sil001", "sil001s", "TrainP", "TrainP_s", "Tol_Coin", "Tol_Coins",
                            "frm005", "frm005s"}) {
      // Each picture gets a number of its own, 400 to 409 for the ten names. The same number keys
      // the opaque area on the next line, and it is raised only there.
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 600, 500}};
    }
    RegisterTrade(Modules);
    RegisterPets(Modules);
    // Built from Modules once both features have registered. The global below is a plain pointer
    // to what this fixture owns.
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // The purse all money figures below start from.
    Role.FMoney = 12345;
  }
  void TearDown() override {
    // Cleared before the session is destroyed, so the global does not point at a dead object.
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  void Dispatch(uint8_t code, const std::string& payload) { Handlers.Dispatch(Context, code, payload); }
  // Message 31 names the partner first and the own role second. The slot is dereferenced
  // unchecked, so a window that failed to open crashes here. The reference holds only while the
  // session keeps the form; message 35 empties the slot.
  TSC_PlayerTradeItemForm& Open() {
    Dispatch(31, U32(kTradePartner) + U32(Role.FId));
    Frame();
    return *SessionSlot(&TTradeState::wb_PlayerTradeItemForm);
  }
  // An item of a bag type and a handling class, carried in the bag.
  void Carry(uint16_t item, uint8_t type, uint8_t handling = 0, uint8_t tag = 1) {
    Records.Define(item, type).HandlingClass = handling;
    Role.AddBagItem(item, 7, 0, tag);
  }
  // Carries the own role's id, so it speaks for goods this side offered. Callers pass the item,
  // value and tag of the entry they carried.
  void Echo(uint16_t item, uint16_t value, uint8_t tag) {
    Dispatch(32, U8(1) + U8(1) + U32(Role.FId) + U8(1) + U16(4) + U16(item) + U16(value) + U8(tag) + U8(0));
  }
  // A slot dragged out and let go somewhere else on the screen.
  void DragOut(const Twb_GrBasic* slot) {
    const TPoint o = slot->ScreenOrigin();
    Press(o.X + 10, o.Y + 10);
    Frame();
    // The release point has to lie outside the slot, or nothing was dragged out.
    Release(20, 20);
    Frame();
  }
  // A button ignores a second press while its pressed frame shows (250 ms).
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    Click(o.X + w->Width / 2, o.Y + w->Height / 2);
    // Outlasts the 250 ms, so one button can be clicked twice in a row.
    Advance(300);
  }
  void Answer(const std::string& typed) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(wb_TextInputForm->Visible);
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->PressOK();
    Advance(300);
  }
};

TEST_F(PlayerTrade, WhatTheBagMayOffer) {
  struct Case {
    const char* What;
    int Section;
    uint16_t Item;
    uint8_t Type, Handling;
    bool HolderFull;
    uint8_t Stall;  // the stall time: 1 frozen
    const char* Refusal;
  };
  // An empty refusal means the item may be offered. Neighbouring rows isolate the cause: 15903 and
  // 15907 share type 5 and handling 4, yet one passes. 58276 and 37148 pass even with handling 4,
  // so what stops them is the filled holder and stall state 1.
  const Case cases[] = {
      {"a plain item", 3, 800, 20, 0, false, 0, ""},
      {"handling 9 is not given", 3, 801, 20, 9, false, 0, "此物品不可交易"},
      {"handling 4", 2, 802, 12, 4, false, 0, "此物品不可交易"},
      {"a listed weapon passes whatever its class", 1, 15903, 5, 4, false, 0, ""},
      {"an unlisted weapon", 1, 15907, 5, 4, false, 0, "此物品不可交易"},
      {"the hundred-patch bag, empty", 3, 58276, 20, 4, false, 0, ""},
      {"the hundred-patch bag, holding items", 3, 58276, 20, 0, true, 0, "请先取出百纳袋所有物品"},
      {"the stall permit", 3, 37148, 20, 4, false, 0, ""},
      {"the stall permit, frozen", 3, 37148, 20, 0, false, 1, "摆摊时间冻结中，无法交易"},
      {"the stall permit, running", 3, 37148, 20, 0, false, 2, ""},
      {"section 4", 4, 803, 34, 12, false, 0, "此物品不可交易"},
  };
  Twb_ControlForm panel;
  // OfferRefusal takes no panel, so the stall state reaches it through this global.
  wb_ControlForm = &panel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Records.Define(c.Item, c.Type).HandlingClass = c.Handling;
    Role.FHolderHasItems = c.HolderFull;
    panel.FStallTimeState = c.Stall;
    EXPECT_EQ(TSC_PlayerTradeItemForm::OfferRefusal(Role, c.Section, c.Item), c.Refusal);
  }
  // The panel is a local of this test, so the global must let go of it before it dies.
  wb_ControlForm = nullptr;
}

TEST_F(PlayerTrade, ABagItemDraggedOutIsOfferedAndLeavesTheBagOnTheEcho) {
  // 258 is 0x0102, which appears low byte first as 02 01 in the messages below; the tag 3 follows
  // the two value bytes.
  Carry(258, 20, 0, 3);  // section 3
  // Carry put in 7; with zero the entry matches the value bytes 00 00 and the echo sent below.
  Role.Bag(3).Entries[0].Value = 0;
  TSC_PlayerTradeItemForm& form = Open();
  form.SelectTab(3);
  Frame();
  SentHex();
  // Dragging from the bag and dragging from an own place send the same item bytes; the fourth byte
  // differs, 01 to offer and 02 to take back.
  DragOut(form.FBagSlots[0]);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"1C 01 03 01 04 00 02 01 00 00 03 01"});
  EXPECT_EQ(Role.CountBagItem(258), 1) << "the item stays until the server echoes it";
  Echo(258, 0, 3);
  EXPECT_EQ(Role.CountBagItem(258), 0);
  Frame();
  DragOut(form.FOwnSlots[0]);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"1C 01 03 02 04 00 02 01 00 00 03 01"});
  // A refused item shows why and sends nothing.
  Carry(801, 20, 9, 1);
  Frame();
  DragOut(form.FBagSlots[0]);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(LastNotice(), "此物品不可交易");
}

TEST_F(PlayerTrade, TwelvePlacesAndGameMastersOfferNothing) {
  // Thirteen entries of one item, apart only in their tags. Twelve echoes fill the table and leave
  // one entry over.
  for (uint8_t tag = 1; tag <= 13; ++tag) Carry(800, 20, 0, tag);
  TSC_PlayerTradeItemForm& form = Open();
  for (uint8_t tag = 1; tag <= 12; ++tag) Echo(800, 7, tag);
  ASSERT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FOwnCount, 12);
  SentHex();
  form.OfferBagEntry(3, 12);
  EXPECT_TRUE(SentHex().empty()) << "a thirteenth item";
  // Takes the place limit out of the way, so that the id 355 can be tested; TraderName shows that
  // id as GM355.
  SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FOwnCount = 0;
  Role.FId = 355;
  form.OfferBagEntry(3, 12);
  form.MoneyClick();
  form.CoinsClick();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_FALSE(wb_TextInputForm->Visible);
}

TEST_F(PlayerTrade, TheMoneyPromptCountsWhatTheTableHoldsAndTakesNothingBack) {
  TSC_PlayerTradeItemForm& form = Open();
  ClickOn(form.FMoney);
  EXPECT_EQ(wb_TextInputForm->Prompt, "     请输入金额     " + std::string(6, ' ') + "0~12345两");
  Answer("500");
  // 500 is 0x1F4, sent as four bytes, low byte first.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"1C 01 04 F4 01 00 00"});
  EXPECT_EQ(Role.FMoney, 12345u) << "the purse moves on the acknowledgement";
  Dispatch(33, U32(Role.FId) + U32(500));
  // The message carries the total on the table, not an addition, so only the difference leaves the
  // purse: 500 the first time, 0 the second.
  Dispatch(33, U32(Role.FId) + U32(500));  // the same amount again takes nothing more
  EXPECT_EQ(Role.FMoney, 11845u);
  ClickOn(form.FMoney);
  // Still 12345, since the range is purse plus table: 11845 + 500. That makes 12346 one too many.
  EXPECT_EQ(wb_TextInputForm->Prompt, "     请输入金额     " + std::string(6, ' ') + "0~12345两");
  Answer("12346");
  EXPECT_TRUE(SentHex().empty()) << "more than purse and table hold";
  EXPECT_EQ(Role.FMoney, 11845u);
  ClickOn(form.FMoney);
  wb_TextInputForm->Cancel();
  Advance(300);
  // Cancelling the prompt still sends a message, with a sum of zero.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"1C 01 04 00 00 00 00"});
  // Cancelled: the acknowledged sum comes back, not a figure typed.
  Dispatch(35, U8(0) + U32(kTradePartner));
  // 11845 + 500 acknowledged. The form is gone from its slot after this, so the reference must not
  // be used again.
  EXPECT_EQ(Role.FMoney, 12345u);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeItemForm), nullptr);
}

TEST_F(PlayerTrade, PointsAndCoinsAskWithinWhatIsCarried) {
  Role.FTrainingPoints = 30;
  Role.FPlayCoins = 90;
  TSC_PlayerTradeItemForm& form = Open();
  struct Case {
    TSC_TradeMoneyButton* TSC_PlayerTradeItemForm::*Button;
    const char* Prompt;
    const char* Typed;
    std::vector<std::string> Sent;
    // The limit itself is accepted and one more is refused with a notice. Points travel under 06
    // and coins under 05, where money used 04.
    const char* Notice;
  } const cases[] = {
      {&TSC_PlayerTradeItemForm::FPoints, "     请输入点数     " "       0~30点", "31", {}, "你没这么多点数喔!"},
      {&TSC_PlayerTradeItemForm::FPoints, "     请输入点数     " "       0~30点", "30", {"1C 01 06 1E 00 00 00"}, ""},
      {&TSC_PlayerTradeItemForm::FCoins, "     请输入金额     " "       0~90两", "91", {}, "你没这么多娱乐币喔!"},
      {&TSC_PlayerTradeItemForm::FCoins, "     请输入金额     " "       0~90两", "9", {"1C 01 05 09 00 00 00"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    // Without this, an accepted amount would still find the previous row's refusal as the last
    // notice.
    Log.FMessages.clear();
    ClickOn(form.*c.Button);
    EXPECT_EQ(wb_TextInputForm->Prompt, c.Prompt);
    Answer(c.Typed);
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(LastNotice(), c.Notice);
  }
  // The id decides the side: the partner's id fills the partner's figure, the own id the own one.
  SetTradePoints(kTradePartner, 12);
  SetTradeCoins(static_cast<int32_t>(Role.FId), 9);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerPoints, 12);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FOwnCoins, 9u);
}

TEST_F(PlayerTrade, ConfirmingWithoutTheGhostItemSendsTheGhostAway) {
  TSC_PlayerTradeItemForm& form = Open();
  SentHex();
  ClickOn(form.FConfirm);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"1C 01 02 01"}) << "no pet data: the ghost stays";
  // Gives the pet form data to act on; from here a confirmation without the ghost item also sends
  // 97 29.
  TB_DevilForm::EnsureOpen()->SetHunger(20);
  ClickOn(form.FConfirm);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"1C 01 02 01", "97 29"}));
  EXPECT_EQ(LastNotice(), "小鬼离开了");
  Records.Define(TB_DevilForm::kGhostItem, 35);
  // With the item carried, the same click sends the confirmation alone.
  Role.AddBagItem(TB_DevilForm::kGhostItem, 1, 0, 1);
  ClickOn(form.FConfirm);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"1C 01 02 01"});
  ClickOn(form.FUnconfirm);
  ClickOn(form.FCloseButton);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"1C 01 02 02", "1C 01 02 00"}));
  EXPECT_NE(SessionSlot(&TTradeState::wb_PlayerTradeItemForm), nullptr) << "the close button only asks";
}

TEST_F(PlayerTrade, TheAmountButtonsHintInAYellowBox) {
  TSC_PlayerTradeItemForm& form = Open();
  const TPoint o = form.FMoney->ScreenOrigin();
  MoveTo(o.X + 5, o.Y + 5);
  Frame();
  Advance(500);
  // Drops the earlier frames' painting, so the box must come from the frame drawn after the wait.
  Paint.Clear();
  Frame();
  const std::string hint = "请按钮输入交易金额";
  // Eight pixels for each byte of the text plus 4, by 19 high. At two bytes a character, nine
  // characters give 8 * 18 + 4 = 148.
  const TRect box{o.X, o.Y, o.X + 8 * static_cast<int>(hint.size()) + 4, o.Y + 19};
  EXPECT_NE(std::find(Paint.Fills.begin(), Paint.Fills.end(), box), Paint.Fills.end());
  EXPECT_FALSE(TextsOf(hint).empty());
}

TEST_F(PlayerTrade, NamesShowTheirMarks) {
  // A1 40 becomes A1 B7 only where A1 begins a character. In B0 A1 40 it is the second byte of
  // one, so the name has to be walked from its start. A lone A1 at the end empties the whole name,
  // while a lone B0 stays.
  const struct {
    std::string In, Out;
  } cases[] = {{"Wu", "Wu"},
               {"\xA1\x40Wu", "\xA1\xB7Wu"},
               {"\xB0\xA1\x40", "\xB0\xA1\x40"},  // 40 after a full character is a letter
               {"Wu\xA1", ""},
               {"Wu\xB0", "Wu\xB0"}};
  for (const auto& c : cases) EXPECT_EQ(TSC_PlayerTradeItemForm::FilterName(c.In), c.Out) << c.In;
  EXPECT_EQ(TSC_PlayerTradeHandle::TraderName(355), "GM355");
  // A range this long gets no leading spaces, where 0~12345 had six and 0~30 seven.
  EXPECT_EQ(TSC_PlayerTradeItemForm::AmountPrompt("", 12345678901234567ull, "两").substr(0, 2), "0~");
}

}  // namespace
