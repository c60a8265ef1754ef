// Dragging a ground item onto the own figure, the weight check of the pick-up, and
// the disguised items of map 6461.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagItems.h"
#include "engine/util/GameNotice.h"
#include "ui/Cursor.h"
#include "world/GdItemManager.h"
#include "world/GroundItemPickUp.h"
#include "world/Man.h"

namespace {

class GroundPickUp : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    FSavedRole = wb_Role1;
    wb_Role1 = &role;
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    FOwn = AddOwn(1, 50, 50);
    FOther = Add(2, 60, 60);
    Define(640, kKind3, 10);
    item.FItem = 640;
    item.FValue = 1;
  }
  void TearDown() override {
    SetNoticeSink(FSavedSink);
    wb_Role1 = FSavedRole;
    BagItems::TearDown();
  }
  Twb_GroundItem item;
  Twb_Role* FSavedRole = nullptr;
  TNoticeSink FSavedSink;
  std::vector<std::string> FNotices;
  Twb_Man* FOwn = nullptr;
  Twb_Man* FOther = nullptr;
};

TEST_F(GroundPickUp, OnlyTheOwnFigureTakesItAndOnlyWithinTheCapacity) {
  role.FArmStrength = 1;  // capacity 5: the item's 10 are too heavy
  EXPECT_FALSE(GroundItemDropOnTarget(item, nullptr));
  EXPECT_FALSE(GroundItemDropOnTarget(item, FOther));
  EXPECT_TRUE(FNotices.empty());
  EXPECT_FALSE(GroundItemDropOnTarget(item, FOwn));
  EXPECT_EQ(FNotices, std::vector<std::string>{"负重不足"});
  role.FArmStrength = 2;  // capacity 10: exactly enough
  EXPECT_TRUE(GroundItemDropOnTarget(item, FOwn));
  EXPECT_EQ(FNotices.size(), 1u);
  EXPECT_EQ(role.FLoad, 0);
  // Being picked up: no longer drawn, and in the bag until the server answers.
  EXPECT_EQ(item.FState, 1);
  EXPECT_EQ(role.Bag(3).Entries[0].State, 3);
  EXPECT_FALSE(GroundItemDropOnTarget(item, FOwn));
  EXPECT_EQ(role.FLoad, 10);  // the load is stored on the way
}

TEST_F(GroundPickUp, ADragEndsWhereverTheMouseIsReleased) {
  Twb_Cursor* saved = wb_Cursor;
  Twb_Cursor cursor;
  wb_Cursor = &cursor;
  item.FState = 1;  // being picked up: a press does nothing
  GroundItemMouseDown(item);
  EXPECT_EQ(item.FHeld, 0);
  item.FState = 0;
  GroundItemMouseDown(item);
  EXPECT_EQ(item.FHeld, 1);
  EXPECT_EQ(cursor.HeldObject, &item);
  GroundItemMouseUp(item, FOther);
  EXPECT_EQ(item.FHeld, 0);
  EXPECT_EQ(cursor.Holding, 0);
  EXPECT_EQ(cursor.HeldObject, nullptr);
  wb_Cursor = saved;
}

TEST(GroundItemLooks, Map6461DisguisesElementScenes) {
  struct Case {
    uint16_t map;
    int scene;
    uint16_t picture;
    bool label;
  };
  const Case cases[] = {{6461, 1, 40941, false}, {6461, 6, 40941, false}, {6461, 8, 40941, false},
                        {6461, 0, 640, true},    {6460, 1, 640, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(GroundItemPicture(640, c.map, c.scene), c.picture) << c.map << " " << c.scene;
    EXPECT_EQ(GroundItemShowsLabel(c.map, c.scene, true), c.label) << c.map << " " << c.scene;
  }
  EXPECT_FALSE(GroundItemShowsLabel(6460, 1, false));
}

}  // namespace
