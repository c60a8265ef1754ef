// The storage pouch window: the room left when storing (99 stored and one more, then
// "数量过多"), which items may be stored, the list it reads from the server, the
// request it sends, and the load and room checks of taking out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "items/Ozm_SuperPiLi.h"
#include "ui/Ozm_Grid.h"
#include "scene/BagItems.h"
#include "world/RequestCapture.h"
#include "support/ModuleSession.h"
#include "items/ItemsState.h"

// Runs the pouch window in both directions, storing from the bag and taking out to it. Open plays
// the server's part: it asks for the contents, checks the request, hands over a packed list and
// returns whatever window the session slot then holds, null when opening was refused. The tests
// pick through the grid or the pick methods, then read the counters, the notices or the request
// sent by Confirm. Closing empties the slot, so a window pointer must not be used afterwards.
void RegisterItems(TGameModule& m);

namespace {

constexpr uint16_t kPlain = 10001, kHeavy = 10002, kUnstorable = 10003;

// Packs one entry into five bytes, low byte first: Entry(10001, 0x0304, 5) gives 11 27 04 03 05.
std::string Entry(uint16_t item, uint16_t value, uint8_t tag) {
  return std::string{static_cast<char>(item), static_cast<char>(item >> 8), static_cast<char>(value),
                     static_cast<char>(value >> 8), static_cast<char>(tag)};
}
// Entries differ in value alone, counting from 0, so 99 of them make 495 bytes.
std::string Entries(int n, uint16_t item = kPlain) {
  std::string out;
  for (int i = 0; i < n; ++i) out += Entry(item, static_cast<uint16_t>(i), 1);
  return out;
}

class StoragePouch : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    wb_Role1 = &role;
    FSaved = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    Define(kPlain, kKind1, 2);
    Define(kHeavy, kKind1, 30);
    Define(kUnstorable, 8);
    for (uint16_t i = 58404; i <= 58406; ++i) Define(i, 4);
    Define(40943, kKind3);
    Define(TOzm_SuperPiLi::kPouchItem, kKind3);
    // The window opens only while this item is in the bag; it also takes up one place in the room
    // counts below.
    Put(3, 0, TOzm_SuperPiLi::kPouchItem, 1);
    role.FArmStrength = 20;  // carries 100
  }
  void TearDown() override {
    // Closed while the role and the sink are still in place. The slot is tested first because a
    // test may have closed the window already.
    if (SessionSlot(&TItemsState::wb_SuperPiLi)) SessionSlot(&TItemsState::wb_SuperPiLi)->Close();
    SetNoticeSink(FSaved);
    wb_Role1 = nullptr;
    BagItems::TearDown();
  }
  // The window as the server's list opens it after the pick of the choice list.
  TOzm_SuperPiLi* Open(int32_t row, const std::string& list) {
    // Row 1 opens the window for storing, row 2 for taking out.
    AskPouchContents(row);
    EXPECT_EQ(requests.Take(), std::vector<std::string>{std::string("\x98\xAF", 2)});
    OpenPouchWindow(list);
    return SessionSlot(&TItemsState::wb_SuperPiLi);
  }
  // A drop onto the right grid: the accept and drop tests, then the item goes in.
  bool Drop(TOzm_SuperPiLi& w, uint16_t item) {
    // The drop test runs only if the accept test passed, and a refusal by either leaves the grid
    // unchanged.
    if (!w.FRight->OnCanAccept(item, 0) || !w.FRight->OnItemIn(item, 1, 1, 0, 0, "")) return false;
    w.FRight->AddItem(1, item, 1, 1, 1);
    return true;
  }
  TRequestCapture requests;
  TNoticeSink FSaved;
  std::vector<std::string> FNotices;
  // The windows are the game session's, made by the module on demand.
  TModuleSession World{{RegisterItems}};
};

TEST_F(StoragePouch, NinetyNineStoredTakeOneMore) {
  TOzm_SuperPiLi* w = Open(1, Entries(99));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FMode, TOzm_SuperPiLi::kStore);
  EXPECT_EQ(w->FSpace, 1);
  EXPECT_TRUE(Drop(*w, kPlain));
  EXPECT_EQ(w->FSpace, 0);
  EXPECT_FALSE(Drop(*w, kPlain));
  // The list is never cleared here, so a single notice means that the first drop was silent and
  // the second was refused.
  EXPECT_EQ(FNotices, std::vector<std::string>{"数量过多"});
  EXPECT_EQ(w->Picked(), 1);
  w->StoreUnpick(kPlain, 1, 1, 0);
  EXPECT_EQ(w->FSpace, 1);
  EXPECT_EQ(w->Picked(), 0);
}

TEST_F(StoragePouch, WhatMayBeStored) {
  const struct {
    uint16_t Item;
    bool Stored;
  } cases[] = {{kPlain, true}, {58404, true}, {58405, true}, {58406, true}, {40943, false}, {kUnstorable, false}};
  TOzm_SuperPiLi* w = Open(1, "");
  ASSERT_NE(w, nullptr);
  for (const auto& c : cases) {
    FNotices.clear();
    EXPECT_EQ(w->StoreAccept(c.Item), c.Stored) << c.Item;
    EXPECT_EQ(FNotices, c.Stored ? std::vector<std::string>{} : std::vector<std::string>{"此物品不可存放"});
  }
}

TEST_F(StoragePouch, TheListKeepsWholeEntriesAndTheRoomNeverGoesBelowNone) {
  // Three entries and two stray bytes are 17 bytes: three entries are kept, the rest is dropped,
  // and 100 - 3 leaves 97. With 103 entries all are kept, but the room stops at 0 instead of -3.
  const struct {
    std::string List;
    size_t Stored;
    int32_t Space;
  } cases[] = {{"", 0, 100}, {Entries(3) + "\x01\x02", 3, 97}, {Entries(100), 100, 0}, {Entries(103), 103, 0}};
  for (const auto& c : cases) {
    TOzm_SuperPiLi* w = Open(1, c.List);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FStored.size(), c.Stored);
    EXPECT_EQ(w->FSpace, c.Space) << c.List.size();
    w->Close();
  }
  TOzm_SuperPiLi* w = Open(1, Entries(1));
  // Stored as fixed-width digits: item 10001, value 00000, tag 001.
  EXPECT_EQ(w->FStored[0], "1000100000001");
}

TEST_F(StoragePouch, ConfirmSendsThePicksOrNothing) {
  TOzm_SuperPiLi* w = Open(1, "");
  w->Confirm();
  EXPECT_TRUE(requests.Take().empty());
  // Confirming with no picks sends nothing but still closes the window, so w has to be fetched
  // again.
  EXPECT_EQ(SessionSlot(&TItemsState::wb_SuperPiLi), nullptr);
  w = Open(1, "");
  w->FRight->AddItem(1, kPlain, 0x0304, 5, 1);
  w->FRight->AddItem(1, 58404, 7, 1, 1);
  w->Confirm();
  // The picks follow the two-byte head as five-byte entries, in the order they were added to the
  // right grid.
  EXPECT_EQ(requests.Take(), std::vector<std::string>{std::string("\x98\xAD", 2) + Entry(kPlain, 0x0304, 5) +
                                                      Entry(58404, 7, 1)});
  w = Open(2, Entries(2));
  ASSERT_NE(w, nullptr);
  w->TakePick(kPlain, 0, 1, 0);
  w->Confirm();
  EXPECT_EQ(requests.Take(), std::vector<std::string>{std::string("\x98\xAE", 2) + Entry(kPlain, 0, 1)});
  // One of the two stored entries was taken, so the holder is not empty.
  EXPECT_EQ(role.FHolderHasItems, 1);
}

TEST_F(StoragePouch, TakingOutWithinTheLoadAndTheRoom) {
  TOzm_SuperPiLi* w = Open(2, Entry(kHeavy, 1, 1) + Entry(kHeavy, 2, 1) + Entry(kHeavy, 3, 1) + Entry(kHeavy, 4, 1));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->LeftCount(), 4);
  for (uint16_t v = 1; v <= 4; ++v) w->TakePick(kHeavy, v, 1, static_cast<uint16_t>(v - 1));
  // 100 carried: three of 30 fit, the fourth does not.
  EXPECT_EQ(w->Picked(), 3);
  EXPECT_EQ(FNotices, std::vector<std::string>{"身上负重已满"});
  w->TakeUnpick(kHeavy, 1, 1, 0);
  EXPECT_EQ(w->Picked(), 2);
  // An unpicked entry goes back to the left side: 4 - 2 picked leaves 2.
  EXPECT_EQ(w->LeftCount(), 2);
  EXPECT_EQ(w->PickedWeight(), 60);
  // Two picks weigh 60, and a third brings 90, still within 100.
  EXPECT_TRUE(w->TakeAccept(kHeavy));
  w->ReturnAll();
  EXPECT_EQ(w->Picked(), 0);
  EXPECT_EQ(w->LeftCount(), 4);
}

TEST_F(StoragePouch, TakeOutRefusedWhenTheBagIsFullOrOverloaded) {
  // The limit is 300 places, pouch item included: 298 + 1 leaves one free, 299 + 1 leaves none. In
  // the last case the strength of 0 makes the load the reason.
  const struct {
    int Held;  // besides the pouch item
    int32_t Arm;
    const char* Notice;
  } cases[] = {{298, 1000, nullptr}, {299, 1000, "空间不足"}, {1, 0, "身上负重已满"}};
  for (const auto& c : cases) {
    // Empties section 1 alone; the pouch item stays in section 3.
    role.Bag(1) = TRoleBagSection{};
    for (int i = 0; i < c.Held; ++i) Put(1, static_cast<size_t>(i), kPlain, 1);
    role.FArmStrength = c.Arm;
    // The bag was filled directly, so the load is worked out again before the window checks it.
    role.FLoad = static_cast<uint16_t>(role.GetLoad());
    // Cleared before opening, because a refusal gives its notice at that moment.
    FNotices.clear();
    TOzm_SuperPiLi* w = Open(2, Entries(2));
    EXPECT_EQ(w != nullptr, c.Notice == nullptr) << c.Held;
    if (c.Notice) {
      EXPECT_EQ(FNotices, std::vector<std::string>{c.Notice});
    }
    if (w) {
      // 299 held with one picked: the next pick has no room.
      w->TakePick(kPlain, 0, 1, 0);
      w->TakePick(kPlain, 1, 1, 1);
      EXPECT_EQ(w->Picked(), 1);
      EXPECT_EQ(FNotices, std::vector<std::string>{"空间不足"});
      w->Close();
    }
  }
}

TEST_F(StoragePouch, NoWindowWithoutThePouchItem) {
  role.Bag(3) = TRoleBagSection{};
  // Open still expects the contents request, so the refusal comes when the list arrives, not when
  // it is asked for.
  EXPECT_EQ(Open(1, ""), nullptr);
}

}  // namespace
