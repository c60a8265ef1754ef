// Using and dropping from the bag window, and the server's answers: pieces leave the
// bag (11), items are put on the map (13), an own drop is refused (16).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/WireBytes.h"
#include "features/contests/ContestsState.h"
#include "hud/NoteForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "net/KeySchedule.h"
#include "scene/SceneCtrl.h"
#include "StageFixture.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "support/ModuleSession.h"

namespace {

class BagAnswersTest : public StageFixture {
 protected:
  static constexpr uint16_t kBun = 10004;  // a consumable of the third page

  void SetUp() override {
    StageFixture::SetUp();
    // The use request carries a check byte of the session's keys.
    FSavedKeys = wb_KeySchedule;
    BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
    GoTo(1);
    Ctrl().FRoleId = 1001;
    GoTo(3);
    ItemRecord& bun = Lend(1, kBun, 20);
    bun.Weight = 2;
    bun.FullValue = 5;
    ASSERT_TRUE(wb_Role1 && SessionSlot(&TItemsState::wb_ItemForm) && wb_ManManager && wb_ManManager->FOwnMan);
    wb_ManManager->FOwnMan->SetX(400);
    wb_ManManager->FOwnMan->SetY(300);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(wb_Role1->AddBagItem(kBun, 7, 0, 5));
    SessionSlot(&TItemsState::wb_ItemForm)->Open();
    SessionSlot(&TItemsState::wb_ItemForm)->Grid->Tag = 2;  // the third page
    Sent();
  }
  void TearDown() override {
    for (auto it = FLent.rbegin(); it != FLent.rend(); ++it) {
      ItemIndexMap[it->Item] = it->MapValue;
      ItemTable[it->Index] = it->Record;
    }
    wb_KeySchedule = FSavedKeys;
    GoTo(4);
    StageFixture::TearDown();
  }
  const TRoleBagEntry& Entry(int32_t pos) const { return wb_Role1->Bag(3).Entries[static_cast<size_t>(pos)]; }
  // Sends the bag cell's picture to the map, as a release over nothing does.
  void DropOnMap(int32_t cell) { SessionSlot(&TItemsState::wb_ItemForm)->DropFromSlot(SessionSlot(&TItemsState::wb_ItemForm)->Grid->Cells[static_cast<size_t>(cell)][0], nullptr); }
  std::string Item(uint16_t item, uint16_t value, uint8_t tag) {
    return WordToBytes(item) + WordToBytes(value) + std::string(1, static_cast<char>(tag));
  }
  Twb_GroundItem* Lying(uint8_t state) const {
    for (int32_t i = 0; i < SessionSlot(&TWorldState::wb_GdItemManager)->Top(); ++i)
      if (Twb_GroundItem* g = SessionSlot(&TWorldState::wb_GdItemManager)->GetItem(i); g && g->FItem == kBun && g->FState == state) return g;
    return nullptr;
  }

  Twb_KeySchedule FSavedKeys;
  // Record Index of the item table stands for the item for the test.
  ItemRecord& Lend(uint16_t index, uint16_t item, uint8_t kind) {
    FLent.push_back({item, index, ItemIndexMap[item], ItemTable[index]});
    ItemIndexMap[item] = index;
    ItemRecord& r = ItemTable[index];
    r = ItemRecord{};
    r.Number = item;
    r.Kind = kind;
    r.HandlingClass = 1;
    return r;
  }
  struct TLent {
    uint16_t Item, Index, MapValue;
    ItemRecord Record;
  };
  std::vector<TLent> FLent;
};

TEST_F(BagAnswersTest, TheRightButtonUsesAnItemAndTheAnswerTakesItOut) {
  wb_Role1->FStatus[9] = 31;
  SessionSlot(&TItemsState::wb_ItemForm)->UseFromSlot(0);
  EXPECT_TRUE(Sent().empty());
  wb_Role1->FStatus[9] = 30;
  SessionSlot(&TItemsState::wb_ItemForm)->UseFromSlot(0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 7), std::string(1, '\x0B') + Item(kBun, 7, 5) + '\x01');

  Receive(11, Item(kBun, 7, 5) + '\x01');
  TickAt(kStart + 20);
  EXPECT_EQ(wb_Role1->CountBagItem(kBun), 1);
  EXPECT_EQ(wb_Role1->Bag(3).Count, 1);
  // Nothing carried of it: the answer changes nothing.
  Receive(11, Item(kBun, 8, 5) + '\x02');
  TickAt(kStart + 40);
  EXPECT_EQ(wb_Role1->Bag(3).Count, 1);
}

TEST_F(BagAnswersTest, ADropLiesOnTheGroundUntilTheServerSettlesIt) {
  DropOnMap(1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], '\x0D');
  EXPECT_EQ(Entry(1).State, 19);
  Twb_GroundItem* pending = Lying(16);
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(wb_Role1->GetLoad(), 2);  // the drop weighs nothing any more
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->Grid->ItemLists[2][1].State, 3);

  const uint32_t own = static_cast<uint32_t>(wb_ManManager->FOwnMan->FId);
  Receive(13, IntToBytes(own) + Item(kBun, 7, 5) + WordToBytes(pending->FX) + WordToBytes(pending->FY) + IntToBytes(own + 1) +
                  Item(kBun, 9, 5) + WordToBytes(10) + WordToBytes(20));
  TickAt(kStart + 20);
  EXPECT_EQ(Entry(1).Item, 0);
  EXPECT_EQ(Entry(0).Item, kBun);  // another's drop leaves the own bag alone
  EXPECT_EQ(pending->FState, 0);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_GdItemManager)->Count(), 2);
}

TEST_F(BagAnswersTest, ARefusedDropComesBack) {
  DropOnMap(0);
  EXPECT_EQ(Entry(0).State, 19);
  Receive(16, Item(kBun, 7, 5) + WordToBytes(1) + WordToBytes(2));
  TickAt(kStart + 20);
  EXPECT_EQ(Entry(0).State, 0);
  EXPECT_EQ(wb_Role1->Bag(3).Count, 2);
}

TEST_F(BagAnswersTest, TheMapRefusesSomeDrops) {
  wb_Role1->FRidingCart = 5;
  DropOnMap(0);
  wb_Role1->FRidingCart = 0;
  wb_ManManager->FOwnMan->FOnShip = 1;
  DropOnMap(0);
  wb_ManManager->FOwnMan->FOnShip = 0;
  SessionValue(&TContestsState::FContestFlag) = 1;
  DropOnMap(0);
  SessionValue(&TContestsState::FContestFlag) = 0;
  SessionValue(&TContestsState::FCommandsLocked) = 1;
  DropOnMap(0);
  SessionValue(&TContestsState::FCommandsLocked) = 0;
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Entry(0).State, 0);
  // A figure under the mouse is no place to drop it.
  SessionSlot(&TItemsState::wb_ItemForm)->DropFromSlot(SessionSlot(&TItemsState::wb_ItemForm)->Grid->Cells[0][0], wb_ManManager->FOwnMan);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BagAnswersTest, NothingIsDroppedOntoAPlacedObject) {
  ASSERT_NE(SessionSlot(&TWorldState::wb_ItemNpcManager), nullptr);  // the world's table
  // A stall where the own figure stands (400, 300).
  SessionSlot(&TWorldState::wb_ItemNpcManager)->PlaceStall(77, 400, 300, 1, 0, std::string(), nullptr);
  wb_NoteForm->FMessages.clear();
  DropOnMap(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Entry(0).State, 0);
  ASSERT_EQ(wb_NoteForm->FMessages.size(), 1u);
  EXPECT_EQ(wb_NoteForm->FMessages[0].Text, "请留口饭给别人吧");
  // Once the stall is gone the same drop goes out.
  SessionSlot(&TWorldState::wb_ItemNpcManager)->RemoveStall(77);
  DropOnMap(0);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Entry(0).State, 19);
}

TEST_F(BagAnswersTest, ThePouchCarrierDroppedTakesTheBagWindowToItsSecondLayout) {
  Lend(2, 40943, 20);
  ASSERT_TRUE(wb_Role1->AddBagItem(40943, 0, 0, 1));
  SessionSlot(&TItemsState::wb_ItemForm)->ArrangeSlots(1);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->Layout, 1);
  wb_Role1->DropBagEntry(3, 2);
  EXPECT_EQ(Entry(2).State, 19);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->Layout, 2);
}

// A failed auction of the pouch carrier brings it back with the bag window's pocket
// row; a failed auction of anything else leaves the layout as it is.
TEST_F(BagAnswersTest, TheCarrierBackFromAFailedAuctionBringsBackThePocketRow) {
  Lend(2, 40943, 20);
  ASSERT_TRUE(wb_Role1->AddBagItem(40943, 0, 21, 1));
  SessionSlot(&TItemsState::wb_ItemForm)->ArrangeSlots(2);
  const auto failed = [this](uint16_t item, uint8_t tag) {
    Ctrl().DispatchServerMessage(56, std::string{5, 1} + WordToBytes(item) + WordToBytes(0) +
                                         std::string{static_cast<char>(tag), 1} + std::string(4, '\0'));
  };
  failed(kBun, 5);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->Layout, 2);
  failed(40943, 1);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->Layout, 1);
  EXPECT_EQ(Entry(2).State, 0) << "the reserved carrier is released";
}

TEST(BagWindowGround, TheGroundHoldsSoManyItemsPerSceneKind) {
  TModuleSession tables;  // the world the test lends its tables to
  Twb_SceneCtrl scene;
  Twb_GdItemManager ground;
  wb_SceneCtrl = &scene;
  SessionValue(&TWorldState::wb_GdItemManager) = &ground;
  for (int i = 0; i < 699; ++i) ground.AddItem(1, 0, 0, 0, 0);
  scene.FSceneKind = 0;
  EXPECT_FALSE(Twb_ItemForm::CanDropMore(1));
  EXPECT_TRUE(Twb_ItemForm::CanDropMore(0));
  scene.FSceneKind = 1;
  scene.FMapNo = 1201;
  EXPECT_FALSE(Twb_ItemForm::CanDropMore(-619));  // 80 of 80
  EXPECT_TRUE(Twb_ItemForm::CanDropMore(-620));
  scene.FMapNo = 1200;
  EXPECT_FALSE(Twb_ItemForm::CanDropMore(-339));  // 360 of 360
  EXPECT_TRUE(Twb_ItemForm::CanDropMore(-340));
  scene.FSceneKind = 3;
  EXPECT_TRUE(Twb_ItemForm::CanDropMore(5000));
  SessionValue(&TWorldState::wb_GdItemManager) = nullptr;
  wb_SceneCtrl = nullptr;
}

}  // namespace
