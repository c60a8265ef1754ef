// The collection bag on the test's clock: the first opening refills at once, the
// refill rules (room for 20, once a minute, the button once in two seconds) and the
// countdown, one take per two seconds, and the server's lists and taken keys.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "features/trade/BackHandle.h"
#include "features/trade/SC_BankHandle.h"
#include "features/trade/BankBagForm.h"
#include "hud/CommandFixture.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/trade/TradeState.h"

void RegisterTrade(TGameModule& m);

namespace {

constexpr uint16_t kBagPill = 21020;

// Bag belongs to the fixture, and wb_BackHandle is pointed at it for the length of a test, so the
// tests can call its methods and also read its fields directly.
struct CollectionBag : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  TLentItemRecords Records{300};
  TSC_BackHandle Bag;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 500;
    for (const char* key : {"Scr001", "Scr002"}) {
      Paint.Numbers[key] = no;
      // The picture numbers count up with the keys, so Scr001 becomes 500 and Scr002 becomes 501,
      // each opaque over 200 by 200.
      Paint.Opaque[no++] = {TRect{0, 0, 200, 200}};
    }
    // The trade module registers before the session is built from Modules, since the tests reach
    // the windows through TTradeState's session slots.
    RegisterTrade(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    wb_BackHandle = &Bag;
    ItemRecord& pill = Records.Define(kBagPill, 20);
    // The name is length-prefixed: the first byte holds 4 and the letters follow without a
    // terminator.
    pill.Name[0] = 4;
    std::memcpy(pill.Name + 1, "Pill", 4);
  }
  void TearDown() override {
    // Bag dies with the fixture, so the global pointer to it must not outlive the test.
    wb_BackHandle = nullptr;
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  static std::string Record(uint32_t key, uint32_t item, uint32_t count) {
    // Four 32-bit fields make an entry of 16 bytes, and the 16-bit length in front says so.
    const std::string entry = U32(key) + U32(0) + U32(item) + U32(count);
    return U16(static_cast<uint16_t>(entry.size())) + entry;
  }
  // A list of n entries, keys 1..n, counts 10 + key.
  static std::string List(int n) {
    std::string records;
    for (int i = 1; i <= n; ++i) records += Record(static_cast<uint32_t>(i), kBagPill, static_cast<uint32_t>(10 + i));
    // The leading 1 says that a list follows. List(0) is therefore a list with no entries, which
    // empties the bag, unlike a lone 0 byte.
    return U8(1) + U16(static_cast<uint16_t>(n)) + records;
  }
  // Reading also clears the log, so a bare call throws away what earlier steps said.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    Log.FMessages.clear();
    return out;
  }
  std::vector<uint32_t> Keys() const {
    std::vector<uint32_t> out;
    for (int i = 0; i < Bag.FHeld; ++i) out.push_back(Bag.FPlaces[static_cast<size_t>(i)].Key);
    return out;
  }
};

TEST_F(CollectionBag, TheFirstOpeningRefillsAndTheMinuteCountsDown) {
  Bag.Open();
  Frame();
  ASSERT_NE(SessionSlot(&TTradeState::wb_BackFormReciveObj), nullptr);
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_BackFormReciveObj)->Visible);
  // The last byte is the room left: 0x32 is 50, as nothing is held yet.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"C1 01 03 32"});
  EXPECT_TRUE(Notices().empty());
  struct Tick {
    uint32_t After;  // ms since the last step
    const char* Line;
  };
  // The steps add up to 30,200, 59,500, 59,999 and 60,001 ms since the refill. With 29.8 seconds
  // left the line reads 29, so fractions are dropped, yet the last half second still reads 1
  // rather than 0.
  const Tick ticks[] = {{30'200, "刷新时间:29秒"}, {29'300, "刷新时间:1秒"}, {499, "刷新时间:1秒"}, {2, "刷新时间:可刷新"}};
  for (const Tick& t : ticks) {
    Advance(t.After);
    EXPECT_EQ(Bag.RefreshLine(), t.Line);
    EXPECT_FALSE(TextsOf(t.Line).empty()) << "drawn in the window";
  }
  // A later opening shows the list kept and asks nothing.
  Bag.Close();
  // The minute is already over here, so it is the earlier opening, not the countdown, that holds
  // the request back.
  Bag.Open();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有任何物品"});
}

TEST_F(CollectionBag, RefillRules) {
  struct Case {
    const char* What;
    int Held;
    uint32_t SinceRefill;  // 0: never refilled
    std::vector<std::string> Sent;
    std::vector<std::string> Notices;
  };
  // The bag has 50 places. Thirty held leave exactly 20, sent as 0x14; thirty-one leave 19, too
  // few. The last two cases stand on either side of the minute.
  const Case cases[] = {
      {"thirty held", 30, 0, {"C1 01 03 14"}, {}},
      {"thirty-one held", 31, 0, {}, {"背包已有物品,暂时无法刷新"}},
      {"within the minute", 0, 59'999, {}, {"还未到刷新时间"}},
      {"the minute over", 0, 60'000, {"C1 01 03 32"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Bag.OnList(List(c.Held));
    // An empty list gives a notice of its own, which must not count towards the case.
    Notices();
    // The same Bag serves all the cases, so the watch is cleared of any earlier refill first.
    Bag.FRefreshWatch.Clear();
    if (c.SinceRefill != 0) {
      Bag.FRefreshWatch.Reset();
      Clock.Advance(c.SinceRefill);
    }
    Bag.RequestRefresh();
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(Notices(), c.Notices);
  }
  // The button: a second press within two seconds sends nothing.
  Bag.OnList(List(0));
  Bag.FRefreshWatch.Clear();
  Notices();
  Bag.RefreshPressed();
  Clock.Advance(1999);
  // With the minute's wait cleared, the refusal can come only from the button's own two seconds;
  // both rules give the same notice.
  Bag.FRefreshWatch.Clear();
  Bag.RefreshPressed();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"C1 01 03 32"});
  EXPECT_EQ(Notices(), std::vector<std::string>{"还未到刷新时间"});
}

TEST_F(CollectionBag, ListsKeepOrEmptyTheBag) {
  Bag.OnList(List(3));
  EXPECT_EQ(Keys(), (std::vector<uint32_t>{1, 2, 3}));
  Bag.OnList(U8(0));
  EXPECT_EQ(Keys(), (std::vector<uint32_t>{1, 2, 3})) << "has-list 0 keeps the entries";
  EXPECT_TRUE(Notices().empty());
  Bag.OnList(U8(1) + U16(0));
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有任何物品"});
  // A short record is zero-filled (its item is 0); records without key or item take no place; more than 50 are dropped;
  // a count past the message's end reads what is there.
  Bag.OnList(U8(1) + U16(3) + U16(4) + U32(9) + Record(0, kBagPill, 1) + Record(8, kBagPill, 2));
  EXPECT_EQ(Keys(), std::vector<uint32_t>{8}) << "records that hold nothing take no place";
  Bag.OnList(List(60));
  EXPECT_EQ(Bag.FHeld, 50);
  Bag.OnList(U8(1) + U16(40) + Record(5, kBagPill, 1));
  EXPECT_EQ(Keys(), std::vector<uint32_t>{5});
}

TEST_F(CollectionBag, TakenKeysLeaveTheBagAndTheRestMovesUp) {
  Bag.Open();
  // Key 7 stands twice, with counts 3 and 5, and one taken message must remove both.
  Bag.OnList(U8(1) + U16(4) + Record(7, kBagPill, 3) + Record(8, kBagPill, 4) + Record(7, kBagPill, 5) +
             Record(9, kBagPill, 6));
  Notices();
  Bag.OnTaken(U32(7) + U8(0));
  EXPECT_EQ(Keys(), (std::vector<uint32_t>{8, 9}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"恭喜您领取了Pill*3"}) << "once, with the first entry's count";
  ASSERT_EQ(SessionSlot(&TTradeState::wb_BackFormReciveObj)->FList->LineCount(), 2);
  // The name is padded to 16 columns before the count.
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BackFormReciveObj)->FList->FLines[1], "Pill            X 6");
  // The last message is one byte, too short for a key. It must not pass for key 8, which is still
  // held.
  for (const std::string& unknown : {U32(7) + U8(0), U32(0) + U8(0), std::string("\x08")}) {
    Bag.OnTaken(unknown);
    EXPECT_EQ(Keys(), (std::vector<uint32_t>{8, 9}));
  }
  EXPECT_TRUE(Notices().empty());
}

TEST_F(CollectionBag, OneTakePerTwoSecondsByClick) {
  Bag.Open();
  Bag.OnList(U8(1) + U16(3) + Record(0x01020304, kBagPill, 3) + Record(0x0A0B0C0D, kBagPill, 4) +
             Record(6, kBagPill, 5));
  // Drops the refill request that the first opening sent.
  SentHex();
  Frame();
  const TBankRowList& list = *SessionSlot(&TTradeState::wb_BackFormReciveObj)->FList;
  const TPoint o = list.ScreenOrigin();
  const auto row = [&](int r) { return TPoint{o.X + 40, o.Y + TBankRowList::kTextY + r * TBankRowList::kCellHeight + 5}; };
  Click(row(1).X, row(1).Y);
  Advance(1999);
  Click(row(0).X, row(0).Y);
  // The key goes low byte first, then the row counted from 1. The click on the first row, 1 ms
  // early, adds nothing.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"C1 01 02 0D 0C 0B 0A 02"});
  Advance(2000);
  Click(row(5).X, row(5).Y);  // below the last line: nothing, and it counts
  Advance(1000);
  Click(row(0).X, row(0).Y);
  EXPECT_TRUE(SentHex().empty());
  // This makes 2,000 ms since the click below the list. The click refused halfway did not start
  // the wait again, or this one would fail too.
  Advance(1000);
  Click(row(0).X, row(0).Y);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"C1 01 02 04 03 02 01 01"});
}

TEST_F(CollectionBag, ABattleStartClosesTheBagAndTheBank) {
  Bag.Open();
  GetBankHandle();
  OpenBankItemForm();
  Frame();
  ASSERT_TRUE(SessionSlot(&TTradeState::wb_BackFormReciveObj)->Visible && SessionSlot(&TTradeState::wb_BankItemForm)->Visible);
  TDZ battle;
  battle.CloseBattleWindows();
  Frame();
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_BackFormReciveObj)->Visible);
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_BankItemForm)->Visible);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle), nullptr);
  // A closed window must not stay the modal owner.
  EXPECT_EQ(H->ModalOwner, nullptr);
}

}  // namespace
