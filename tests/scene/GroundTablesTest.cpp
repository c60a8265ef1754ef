// The tables of what lies on the map: ground items (slots, pending pick-ups and own
// drops settled with the bag, stall goods, the held item taken by someone else) and
// relics (their names, the refusals, the drag onto the own figure).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagItems.h"
#include "world/RequestCapture.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "engine/util/GameNotice.h"
#include "support/HostileBytes.h"
#include "support/FakeKeys.h"
#include "support/TempFolder.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/BodyManager.h"
#include "world/GdItemManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "support/ModuleSession.h"

namespace {

// Drives the ground item table and the relic table directly and checks what a change does to the
// state around them: the role's bag, the cursor, the hovered object and the notices. The fixture
// installs these as globals and takes them out again, so the tests fill the tables and call them.
// A pick-up reserves a bag entry that a refusal, a confirmation or a new full list settles later,
// while an own drop waits on the ground for its answer. Entries keep their index while they exist,
// so tests name them by it. Requests are read back through a TRequestCapture.
class GroundTables : public BagItems {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  // The base runs first because role, the scene and the item definitions come from it. Id 7 makes
  // the role the owner that the drop, stall and relic tests compare against. The placed-object
  // table is not installed here; the one test that needs it does so itself.
  void SetUp() override {
    BagItems::SetUp();
    wb_Role1 = &role;
    role.SetId(7);
    wb_Cursor = &FCursor;
    wb_MenuHandler = &FMenu;
    SessionValue(&TWorldState::wb_BodyManager) = &FBodies;
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    Define(kSalve, kKind1);
    Define(kSword, kKind1);
  }
  // The tables are emptied while the role, cursor and menu are still installed, since removing an
  // entry can reach all three. The saved sink must come back before the fixture dies, because the
  // test's sink captures this.
  void TearDown() override {
    FGround.Clear();
    FBodies.Clear();
    SetNoticeSink(FSavedSink);
    // A failed ASSERT in the full-list test leaves that test early with this pointer still aimed
    // at its local table, so it is cleared here as well.
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
    SessionValue(&TWorldState::wb_BodyManager) = nullptr;
    wb_MenuHandler = nullptr;
    wb_Cursor = nullptr;
    wb_Role1 = nullptr;
    BagItems::TearDown();
  }
  // The bag entry of section 1 at a position: item and state.
  std::pair<uint16_t, uint8_t> Entry(size_t at) {
    const TRoleBagEntry& e = role.Bag(1).Entries[at];
    return {e.Item, e.State};
  }

  static constexpr uint16_t kSalve = 640, kSword = 641;
  Twb_GdItemManager FGround;
  Twb_BodyManager FBodies;
  Twb_Cursor FCursor;
  // Hover plays two parts: a removed item must vanish from it, and the end of a drag reads it as
  // the target the relic is released on.
  Twb_MenuHandler FMenu;
  std::vector<std::string> FNotices;
  TNoticeSink FSavedSink;
};

// Top is one past the highest used slot and Count is the number of used ones. Four items give 4
// and 4; emptying slot 1 gives 4 and 3; with slot 1 refilled and slots 2 and 3 emptied, both are
// 2.
TEST_F(GroundTables, RemovalsLowerTheTopOnlyPastTrailingEmptySlots) {
  for (uint16_t i = 0; i < 4; ++i) ASSERT_EQ(FGround.AddItem(kSalve, i, 10, 10, 0), i);
  FGround.RemoveAt(1);  // a middle slot: the top stays
  EXPECT_EQ(FGround.Top(), 4);
  EXPECT_EQ(FGround.Count(), 3);
  EXPECT_EQ(FGround.AddItem(kSword, 9, 1, 1, 0), 1);  // the hole is filled first
  FGround.RemoveAt(2);
  FGround.RemoveAt(3);  // the highest: the top falls past the empty slot 2
  EXPECT_EQ(FGround.Top(), 2);
  EXPECT_EQ(FGround.Count(), 2);
  // The indices are one below the range, an empty slot right at the top, the last slot of the
  // table and one past its end. None of them may change the count.
  for (int32_t bad : {-1, 2, 9'999, 10'000}) FGround.RemoveAt(bad);
  EXPECT_EQ(FGround.Count(), 2);
}

// Entries have no identity beyond their values, so a lookup compares item, value, state, slot and
// position, and the lowest index wins among equals. The second copy must stay where it is.
TEST_F(GroundTables, OfTwoIdenticalEntriesTheFirstIsMatchedAndRemovedFirst) {
  FGround.AddItem(kSalve, 2, 30, 40, 5);
  FGround.AddItem(kSalve, 2, 30, 40, 5);
  EXPECT_EQ(FGround.FindMatching(kSalve, 2, 0, 5, 30, 40), 0);
  EXPECT_EQ(FGround.FindMatching(kSalve, 2, 1, 5, 30, 40), -1);  // the state counts too
  EXPECT_TRUE(FGround.RemoveTaken(kSalve, 2, 5, 30, 40));
  EXPECT_EQ(FGround.GetItem(0), nullptr);
  EXPECT_NE(FGround.GetItem(1), nullptr);
  EXPECT_FALSE(FGround.RemoveAny(kSalve, 2, 5, 31, 40));  // nothing there: nothing changes
  EXPECT_EQ(FGround.Count(), 1);
}

// The cursor and the menu hold plain pointers to the entry, so removing it must clear both, or
// they would point at an item that is gone. The notice belongs to the held item alone.
TEST_F(GroundTables, AHeldItemTakenBySomeoneElseEmptiesTheCursor) {
  const int32_t i = FGround.AddItem(kSalve, 0, 100, 100, 1);
  Twb_GroundItem* g = FGround.GetItem(i);
  FCursor.SetHolding(1);
  FCursor.HeldObject = g;
  FMenu.Hover = g;
  FGround.AddItem(kSword, 0, 50, 50, 1);
  EXPECT_TRUE(FGround.RemoveTaken(kSword, 0, 1, 50, 50));  // another item: nothing said
  EXPECT_TRUE(FNotices.empty());
  EXPECT_TRUE(FGround.RemoveTaken(kSalve, 0, 1, 100, 100));
  EXPECT_EQ(FNotices, std::vector<std::string>{"物品已被别人捡走"});
  EXPECT_EQ(FCursor.HeldObject, nullptr);
  EXPECT_EQ(FCursor.Holding, 0);
  EXPECT_EQ(FMenu.Hover, nullptr);
}

// ReplaceAll clears the way for a new list. Pending pick-ups and own drops have to be settled with
// the bag first, or their bag entries would stay in states 3 and 19 with nothing on the ground to
// resolve them.
TEST_F(GroundTables, AFullListKeepsStallGoodsOnlyWhileTheirPicturesAreLoaded) {
  // A pending pick-up (its bag reservation in state 3), an own drop (its bag entry in
  // state 19), a lying item and stall goods.
  Twb_GroundItem* picked = FGround.GetItem(FGround.AddItem(kSalve, 3, 10, 10, 4));
  FGround.MarkPickPending(*picked);
  EXPECT_EQ(Entry(0), std::make_pair(kSalve, uint8_t{3}));
  Put(1, 1, kSword, 6, 19);
  // Owner -1 marks this as an own drop rather than stall goods, which carry their keeper's id, as
  // the 900 below does.
  FGround.AddPlaced(kSword, 3, 0, -1, 6, 20, 20);
  FGround.AddItem(kSword, 3, 30, 30, 0);
  FGround.AddPlaced(kSalve, 0, 21, 900, 200, 40, 40);

  TOzm_ItemNpcManager placed;
  placed.FStallPicturesLoaded = 1;
  SessionValue(&TWorldState::wb_ItemNpcManager) = &placed;
  FGround.ReplaceAll();
  EXPECT_EQ(FGround.Count(), 1);
  // The survivor is not moved down: the goods stay at index 3, so Top remains 4 although a single
  // entry is left.
  EXPECT_EQ(FGround.Top(), 4);
  ASSERT_NE(FGround.GetItem(3), nullptr);
  EXPECT_EQ(FGround.GetItem(3)->FOwner, 900);
  // The reservation is gone and the own drop is back in the bag.
  EXPECT_EQ(Entry(0).first, 0);
  EXPECT_EQ(Entry(1), std::make_pair(kSword, uint8_t{0}));

  // The same goods go once the flag is 0, and with nothing left Top falls to 0.
  placed.FStallPicturesLoaded = 0;
  FGround.ReplaceAll();
  EXPECT_EQ(FGround.Count(), 0);
  EXPECT_EQ(FGround.Top(), 0);
  SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
  FGround.AddPlaced(kSalve, 0, 21, 900, 200, 40, 40);
  FGround.ReplaceAll();  // no placed-object table: stall goods go too
  EXPECT_EQ(FGround.Count(), 0);
}

TEST_F(GroundTables, PickUpsAndOwnDropsAreSettled) {
  Twb_GroundItem* g = FGround.GetItem(FGround.AddItem(kSalve, 3, 10, 10, 4));
  FGround.MarkPickPending(*g);
  FGround.MarkPickPending(*g);  // already pending: no second reservation
  EXPECT_EQ(role.Bag(1).Count, 1);
  // A refusal sets the entry back to state 0 and leaves it in its slot, so g still points at it
  // and can be marked again. A confirmation removes it, which is why a second confirmation with
  // the same values finds nothing.
  EXPECT_TRUE(FGround.RefusePickUp(kSalve, 3, 4, 10, 10));
  EXPECT_EQ(g->FState, 0);
  FGround.MarkPickPending(*g);
  EXPECT_TRUE(FGround.ConfirmPickUp(kSalve, 3, 4, 10, 10));
  EXPECT_EQ(FGround.Count(), 0);
  EXPECT_FALSE(FGround.ConfirmPickUp(kSalve, 3, 4, 10, 10));

  // The own drop is confirmed by the drop reaching the ground; someone else's drop
  // with the same values is an entry of its own.
  FGround.AddPlaced(kSword, 1, 0, -1, 2, 50, 60);
  EXPECT_EQ(FGround.GetItem(0)->FState, Twb_GroundItem::kOwnDrop);
  // The first argument is who dropped it. Id 8 is not the role, so the item gets a new entry at
  // index 1. Id 7 is the role, so the waiting own drop at index 0 is matched, returned and set to
  // state 0 instead of being added twice.
  EXPECT_EQ(FGround.AddDropped(8, kSword, 2, 50, 60, 1), 1);
  EXPECT_EQ(FGround.AddDropped(7, kSword, 2, 50, 60, 1), 0);
  EXPECT_EQ(FGround.GetItem(0)->FState, 0);
  // A refused drop empties its slot like any removal.
  FGround.AddPlaced(kSword, 1, 0, -1, 2, 70, 70);
  EXPECT_TRUE(FGround.RemoveOwnDrop(kSword, 1, 2));
  // The two confirmed drops keep indices 0 and 1. The refused one sat at index 2, so Top falls
  // back from 3 to 2.
  EXPECT_EQ(FGround.Count(), 2);
  EXPECT_EQ(FGround.Top(), 2);
  EXPECT_EQ(FGround.GetItem(2), nullptr);
}

// Stall slot s is placed with the number 20 + s, so slots 1 to 3 become 21 to 23. Keeper 900 holds
// indices 0 to 2 and keeper 901 index 3.
TEST_F(GroundTables, StallGoodsGoByKeeperOrOneByOne) {
  for (int slot = 1; slot <= 3; ++slot) FGround.AddPlaced(kSalve, 0, static_cast<uint8_t>(20 + slot), 900, 200, 1, 1);
  FGround.AddPlaced(kSalve, 0, 21, 901, 200, 1, 1);
  FGround.RemoveStallGoods(900, 2);
  EXPECT_EQ(FGround.IndexOfStallSlot(900, 2), -1);
  EXPECT_EQ(FGround.IndexOfStallSlot(900, 3), 2);
  FGround.RemoveStallGoods(900, 300);  // no such stall slot
  // A slot of -1 stands for all goods of the keeper: the entries left from slots 1 and 3 go, and
  // the one of keeper 901 stays.
  FGround.RemoveStallGoods(900, -1);
  EXPECT_EQ(FGround.Count(), 1);
  EXPECT_EQ(FGround.Top(), 4);
  EXPECT_EQ(FGround.GetItem(3)->FOwner, 901);
  TRequestCapture capture;
  FGround.OpenStall(7, 1);  // the own stall: nothing asked
  FGround.OpenStall(901, 1);
  // Keeper 901 is 0x385, sent as 85 03 00 00 with the low byte first, then stall slot 1. The
  // length 7 is given because the text contains zero bytes, which would otherwise end it early.
  EXPECT_EQ(capture.Take(), std::vector<std::string>{std::string("\xA0\x2F\x85\x03\x00\x00\x01", 7)});
}

TEST_F(GroundTables, AFullTableAddsNothingAndLogs) {
  CreateTestLogs();
  // Only text written after this point is searched, so an earlier message in the same log cannot
  // satisfy the checks.
  const size_t mark = Slurp(wb_ErrorLog->FileName()).size();
  for (int32_t i = 0; i < Twb_GdItemManager::kSlots; ++i) ASSERT_EQ(FGround.AddItem(kSalve, 0, 1, 1, 0), i);
  EXPECT_EQ(FGround.AddItem(kSword, 0, 1, 1, 0), -1);
  EXPECT_EQ(FGround.AddPlaced(kSword, 0, 0, -1, 0, 1, 1), -1);
  EXPECT_EQ(FGround.Count(), Twb_GdItemManager::kSlots);
  for (int32_t i = 0; i < Twb_BodyManager::kSlots; ++i) ASSERT_EQ(FBodies.AddRelic(0, 1, 1, 1, 1), i);
  EXPECT_EQ(FBodies.AddRelic(0, 1, 1, 1, 1), -1);
  // The log has to be read before FreeLogs, since its file name is asked of wb_ErrorLog.
  const std::string errors = Slurp(wb_ErrorLog->FileName()).substr(mark);
  FreeLogs();
  EXPECT_NE(errors.find("the table holds 10000"), std::string::npos);
  EXPECT_NE(errors.find("the table holds 2800"), std::string::npos);
}

TEST_F(GroundTables, OnlyDrawnEntriesNearTheViewEnterTheList) {
  FScene->FSceneKind = 0;
  FGround.AddItem(kSalve, 0, 100, 100, 0);
  FGround.MarkPickPending(*FGround.GetItem(FGround.AddItem(kSalve, 0, 110, 100, 0)));
  FGround.AddItem(kSalve, 0, 814, 100, 0);   // 14 beyond the right edge: in
  FGround.AddItem(kSalve, 0, 815, 100, 0);   // one more: out
  FGround.AddItem(kSalve, 0, 100, 1000, 0);  // far below
  FGround.CollectDrawOrders(0, 0);
  // The entries at x 100 and 814 are listed. The one at 110 is near enough but pending, so it is
  // not drawn.
  EXPECT_EQ(FMap->FDrawCount, 2);
  FMap->FDrawCount = 0;
  FScene->FSceneKind = 1;  // element scenes: 18 pixels of margin
  FGround.CollectDrawOrders(0, 0);
  // With the wider margin the entry at 815 comes in too, being 15 pixels beyond the edge at 800.
  // The pending and the far one stay out.
  EXPECT_EQ(FMap->FDrawCount, 3);
  FMap->FDrawCount = 0;
  FScene->FSceneKind = 3;
  FGround.CollectDrawOrders(0, 0);
  EXPECT_EQ(FMap->FDrawCount, 0);
}

// The plain scan is the reference: it returns the lowest slot whose fields all agree, and
// FindMatching must give the same answer after every step. The drawn values allow just 144
// different keys, so duplicates and hits are frequent.
TEST_F(GroundTables, TheIndexFindsWhatAScanOfTheSlotsFinds) {
  // Few distinct values, so that identical entries and reused slots are common.
  THostileBytes rng(105);
  const auto scan = [&](uint16_t item, uint16_t value, uint8_t state, uint8_t slot, uint16_t x, uint16_t y) {
    for (int32_t i = 0; i < FGround.Top(); ++i)
      if (const Twb_GroundItem* g = FGround.GetItem(i); g && g->FItem == item && g->FValue == value &&
                                                        g->FState == state && g->FSlot == slot && g->FX == x && g->FY == y)
        return i;
    return -1;
  };
  for (int step = 0; step < 3000; ++step) {
    const uint16_t item = static_cast<uint16_t>(rng.Below(3)), value = static_cast<uint16_t>(rng.Below(2));
    const uint8_t slot = static_cast<uint8_t>(rng.Below(2)), state = rng.OneIn(3) ? 1 : 0;
    const uint16_t x = static_cast<uint16_t>(rng.Below(3)), y = static_cast<uint16_t>(rng.Below(2));
    switch (rng.Below(5)) {
      case 0:
      case 1: FGround.AddItem(item, value, x, y, slot); break;
      case 2: FGround.RemoveAny(item, value, slot, x, y); break;
      case 3:
        // Marking changes the state of an entry that is already in the table. The state is part of
        // the key, so the lookup must follow the change or it would still find the entry under
        // state 0.
        if (Twb_GroundItem* g = FGround.GetItem(static_cast<int32_t>(rng.Below(40)))) FGround.MarkPickPending(*g);
        break;
      default: FGround.RemoveAt(static_cast<int32_t>(rng.Below(40))); break;
    }
    ASSERT_EQ(FGround.FindMatching(item, value, state, slot, x, y), scan(item, value, state, slot, x, y)) << step;
  }
  FGround.ReplaceAll();
  // The key is one the loop could have added, so a lookup that kept old entries after ReplaceAll
  // would show up here.
  EXPECT_EQ(FGround.FindMatching(0, 0, 0, 0, 0, 0), -1);
}

// ---- Relics ----

TEST_F(GroundTables, ARelicIsNamedAfterItsOwner) {
  const int32_t p = FPlayers->AddPlayer(300);
  ASSERT_GE(p, 0);
  FPlayers->GetByIndex(p)->SetName("张三");
  struct Case {
    int32_t Owner;
    const char* Name;
  };
  // The three cases are an owner found in the player table, an id with no player behind it, and
  // owner 0, which means no owner at all.
  for (const Case& c : {Case{300, "张三的遗物"}, Case{301, "某人的遗物"}, Case{0, "无名遗物"}}) {
    Twb_Body* relic = FBodies.GetByIndex(FBodies.AddRelic(c.Owner, 40937, 1, 5, 5));
    ASSERT_NE(relic, nullptr);
    EXPECT_EQ(relic->FName, c.Name) << c.Owner;
  }
}

// The reason depends on the owner. Relic 1 belongs to id 7, the role, so weight is blamed; relic 3
// belongs to 12, so the role has no right to it. Value 5 matches no relic and adds no notice.
TEST_F(GroundTables, ARefusedRelicSaysWhyOnlyWhenItIsThere) {
  Twb_Body* own = FBodies.GetByIndex(FBodies.AddRelic(7, 40937, 1, 5, 5));
  FBodies.AddRelic(12, 40937, 3, 9, 9);
  own->FState = Twb_Body::kPickPending;
  EXPECT_TRUE(FBodies.RefusePickUp(40937, 1));
  EXPECT_EQ(own->FState, Twb_Body::kLying);
  EXPECT_TRUE(FBodies.RefusePickUp(40937, 3));  // lying already: still told
  EXPECT_FALSE(FBodies.RefusePickUp(40937, 5));
  EXPECT_EQ(FNotices, (std::vector<std::string>{"负重不足无法捡取", "你无权捡取此遗物"}));
}

// Of two equal relics the lying one at index 1 is taken before the pending one at index 0,
// although its index is higher. The second call falls back to the pending one, and a third finds
// nothing.
TEST_F(GroundTables, ARelicGoesLyingFirstAndEmptiesTheCursorThatHoldsIt) {
  FBodies.AddRelic(1, 40937, 1, 5, 5);
  FBodies.AddRelic(1, 40937, 1, 5, 5);
  FBodies.AddRelic(2, 40937, 1, 8, 8);
  FBodies.GetByIndex(0)->FState = Twb_Body::kPickPending;
  EXPECT_TRUE(FBodies.RemoveTaken(40937, 1, 5, 5));
  EXPECT_NE(FBodies.GetByIndex(0), nullptr);  // the lying one went
  EXPECT_EQ(FBodies.GetByIndex(1), nullptr);
  EXPECT_EQ(FBodies.Top(), 3);
  EXPECT_TRUE(FBodies.RemoveTaken(40937, 1, 5, 5));
  EXPECT_FALSE(FBodies.RemoveTaken(40937, 1, 5, 5));
  Twb_Body* held = FBodies.GetByIndex(2);
  held->BeginDrag();
  EXPECT_EQ(FCursor.HeldObject, held);
  FBodies.RemoveAt(2);
  EXPECT_EQ(FNotices, std::vector<std::string>{"物品已被别人捡走"});
  EXPECT_EQ(FCursor.HeldObject, nullptr);
  // While index 2 was in use Top stayed at 3; removing it lets Top fall past the two empty slots
  // below.
  EXPECT_EQ(FBodies.Top(), 0);
  EXPECT_EQ(FBodies.Count(), 0);
}

TEST_F(GroundTables, ARelicDroppedAnywhereButOnTheOwnFigureSendsNothing) {
  Twb_Man* own = AddOwn(7, 50, 50);
  Twb_Man* other = Add(8, 60, 60);
  Twb_Body* relic = FBodies.GetByIndex(FBodies.AddRelic(8, 40937, 1, 300, 200));
  TRequestCapture capture;
  sender_test::TFakeKeys keys;
  capture.SetCheckKeys(&keys);
  // The targets are nothing, another figure and the relic itself. Each drag must end with the
  // cursor empty and the relic lying, so that the next round can pick it up again.
  for (TObject* target : {static_cast<TObject*>(nullptr), static_cast<TObject*>(other), static_cast<TObject*>(relic)}) {
    relic->BeginDrag();
    EXPECT_EQ(relic->FOnCursor, 1);
    FMenu.Hover = target;
    relic->EndDrag();
    EXPECT_EQ(relic->FOnCursor, 0);
    EXPECT_EQ(FCursor.Holding, 0);
  }
  EXPECT_TRUE(capture.Take().empty());
  EXPECT_EQ(relic->FState, Twb_Body::kLying);
  relic->BeginDrag();
  FMenu.Hover = own;
  relic->EndDrag();
  // 0F: x, y, slot byte 0, item, value, then the check byte.
  const std::vector<std::string> sent = capture.Take();
  ASSERT_EQ(sent.size(), 1u);
  // 300 is 2C 01, 200 is C8 00, item 40937 is E9 9F and value 1 is 01 00, low bytes first. The
  // check byte after these ten is left out of the comparison.
  EXPECT_EQ(sent[0].substr(0, 10), std::string("\x0F\x2C\x01\xC8\x00\x00\xE9\x9F\x01\x00", 10));
  EXPECT_EQ(relic->FState, Twb_Body::kPickPending);
  relic->BeginDrag();  // pending: it cannot be taken again
  EXPECT_EQ(relic->FOnCursor, 0);
}

}  // namespace
