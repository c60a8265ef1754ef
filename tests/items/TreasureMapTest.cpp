// The treasure map reader: the sentence it reads out, nearness at 200 and 201 pixels,
// the worship question, what confirming uses or sends in both modes, one reader at a
// time and map data that names no sea zone.
#include <gtest/gtest.h>

#include <string>

#include "hud/CommandForm.h"
#include "items/Ozm_Treasure.h"
#include "support/FakeKeys.h"
#include "scene/BagItems.h"
#include "world/RequestCapture.h"
#include "support/ModuleSession.h"
#include "items/ItemsState.h"

// Opens the treasure map reader on packed map data and checks its text, its state and what Confirm
// sends. The own figure's map and position decide whether the reader is ready, while the command
// panel supplies the worship flag and the remembered item. Cancel, Confirm and Close all empty the
// session slot, which must be empty before another reader can open.
void RegisterItems(TGameModule& m);

namespace {

// Six bytes, low byte first: map 9806 at (8736, 2304) becomes 4E 26 20 22 00 09. The zero byte is
// kept because the string is built from a list of characters and not from a C string.
std::string MapData(uint16_t map, uint16_t x, uint16_t y) {
  return std::string{static_cast<char>(map), static_cast<char>(map >> 8), static_cast<char>(x),
                     static_cast<char>(x >> 8), static_cast<char>(y), static_cast<char>(y >> 8)};
}

// Map 9806 is read out as zone 6. The trailing space belongs to the sentence, and the question is
// appended after it.
const std::string kWhere = "宝藏深藏于「第6海域」，座标：(8736，2304) ";

class TreasureMap : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    wb_Role1 = &role;
    wb_CommandForm = &FPanel;
  }
  void TearDown() override {
    // The reader is closed before the panel and the role are taken from the globals.
    if (SessionSlot(&TItemsState::wb_Treasure)) SessionSlot(&TItemsState::wb_Treasure)->Close();
    wb_CommandForm = nullptr;
    wb_Role1 = nullptr;
    BagItems::TearDown();
  }
  TRequestCapture requests;
  Twb_CommandForm FPanel;
  // The windows are the game session's, made by the module on demand.
  TModuleSession World{{RegisterItems}};
};

TEST_F(TreasureMap, NearWithin200PixelsEachWayOnTheSameMapOnly) {
  // Each axis is measured by itself: 200 off on both still counts as near, though the straight
  // distance is about 283. At 8937 the X offset is 201, which is too far.
  const struct {
    uint16_t OwnMap;
    int32_t X, Y;
    uint8_t Worship;
    std::string Text;
  } cases[] = {
      {9806, 8736, 2304, 0, kWhere + "，你现在要挖宝吗？"},
      {9806, 8936, 2104, 0, kWhere + "，你现在要挖宝吗？"},
      {9806, 8536, 2504, 0, kWhere + "，你现在要挖宝吗？"},
      {9806, 8937, 2304, 0, kWhere},
      {9806, 8736, 2505, 0, kWhere},
      {9805, 8736, 2304, 0, kWhere},
      {9806, 8736, 2304, 1, kWhere + "，你现在要祭拜澧圣吗？"},
  };
  for (const auto& c : cases) {
    AddOwn(1, c.X, c.Y)->SetMapNo(c.OwnMap);
    FPanel.FWorshipEvent = c.Worship;
    ASSERT_TRUE(OpenTreasureMap(MapData(9806, 8736, 2304), 0));
    EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure)->FText, c.Text) << c.X << "," << c.Y;
    // Ready goes with the question: 1 when one was appended, 0 when the sentence stands alone.
    EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure)->FReady, c.Text != kWhere ? 1 : 0);
    EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure)->FZone, 6);
    SessionSlot(&TItemsState::wb_Treasure)->Cancel();
    EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure), nullptr);
  }
  // Taken once after the loop, so it covers the opening and cancelling of all the cases.
  EXPECT_TRUE(requests.Take().empty());
}

TEST_F(TreasureMap, ConfirmSendsTheRememberedItemOrUsesTheRememberedEntry) {
  FPanel.FUseItemNo = 58100;
  FPanel.FUseItemValue = 0x0102;
  FPanel.FUseItemTag = 7;
  // In mode 0 the request is 98 09, then item 58100 as F4 E2, value 0x0102 as 02 01, and the tag
  // 07. At X 9000 the figure is 264 away, so neither mode sends anything.
  const struct {
    uint8_t Mode;
    int32_t X;
    std::vector<std::string> Sent;
  } cases[] = {
      {0, 8736, {std::string("\x98\x09\xF4\xE2\x02\x01\x07", 7)}},
      {0, 9000, {}},
      {1, 9000, {}},
  };
  for (const auto& c : cases) {
    AddOwn(1, c.X, 2304)->SetMapNo(9806);
    ASSERT_TRUE(OpenTreasureMap(MapData(9806, 8736, 2304), c.Mode));
    SessionSlot(&TItemsState::wb_Treasure)->Confirm();
    // The reader closes on Confirm even when it was too far away to send.
    EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure), nullptr);
    EXPECT_EQ(requests.Take(), c.Sent) << int(c.Mode) << " " << c.X;
  }
}

TEST_F(TreasureMap, ModeOneUsesTheBagEntryItWasOpenedFrom) {
  Define(58100, kKind3);
  Put(3, 0, 40001, 1);
  Put(3, 1, 58100, 1);
  sender_test::TFakeKeys keys;
  requests.SetCheckKeys(&keys);
  // In mode 1 this number is a place in bag section 3, not an item number: 1 means the second
  // entry, item 58100.
  FPanel.FUseItemNo = 1;
  AddOwn(1, 8736, 2304)->SetMapNo(9806);
  ASSERT_TRUE(OpenTreasureMap(MapData(9806, 8736, 2304), 1));
  SessionSlot(&TItemsState::wb_Treasure)->Confirm();
  const std::vector<std::string> sent = requests.Take();
  ASSERT_EQ(sent.size(), 1u);
  // The use request names the map item, not the entry before it.
  EXPECT_NE(sent[0].find(std::string("\xF4\xE2", 2)), std::string::npos);
  // 41 9C is item 40001, the entry at place 0; finding it would mean the place was off by one.
  EXPECT_EQ(sent[0].find(std::string("\x41\x9C", 2)), std::string::npos);
}

TEST_F(TreasureMap, OneReaderAtATimeAndOnlyForSeaZones) {
  // Opening needs no nearness: the figure stands at (0, 0) on 9806, yet data for map 9800 opens.
  AddOwn(1, 0, 0)->SetMapNo(9806);
  // 9799 is refused and 9800 opens. Five bytes are refused even though their map number is a good
  // one, and so is empty data.
  const struct {
    std::string Data;
    bool Opens;
  } cases[] = {
      {MapData(9799, 1, 1), false},
      {MapData(9800, 1, 1), true},
      {MapData(9806, 1, 1).substr(0, 5), false},
      {std::string(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenTreasureMap(c.Data, 0), c.Opens) << c.Data.size();
    EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure) != nullptr, c.Opens);
    // A reader left open would make the next case fail to open.
    if (SessionSlot(&TItemsState::wb_Treasure)) SessionSlot(&TItemsState::wb_Treasure)->Close();
  }
  ASSERT_TRUE(OpenTreasureMap(MapData(9806, 8736, 2304), 0));
  TOzm_Treasure* first = SessionSlot(&TItemsState::wb_Treasure);
  EXPECT_FALSE(OpenTreasureMap(MapData(9807, 1, 1), 0));
  // The refused call leaves the first reader as it was: same object, still on zone 6.
  EXPECT_EQ(SessionSlot(&TItemsState::wb_Treasure), first);
  EXPECT_EQ(first->FZone, 6);
}

}  // namespace
