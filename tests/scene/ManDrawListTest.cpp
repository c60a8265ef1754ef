// The characters' entry into the map view's draw list: the visible characters of the
// own map near the view, by their foot line.
#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"

namespace {

class ManDrawListTest : public WorldFixture {
 protected:
  // Returns the ids in drawing order. The count is reset first, so that entries of an earlier call
  // do not mix with this one.
  std::vector<int32_t> Listed(int32_t viewX, int32_t viewY) {
    FMap->FDrawCount = 0;
    FMans->AddVisibleToDrawList(viewX, viewY);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < FMap->FDrawCount; ++i)
      ids.push_back(static_cast<const Twb_Man*>(FMap->FDrawEntries[i].Object)->FId);
    return ids;
  }
};

// The view starts at 1000, 2000 and the screen measures 800 by 600. There is no border at the top,
// so the character at 1999 is missing from every list.
TEST_F(ManDrawListTest, TheTileMapTakesA45PixelBorderOtherScenesA60PixelOne) {
  AddOwn(1, 1400, 2300);
  Add(2, 1000 - 50, 2100);       // 50 left of the view
  Add(3, 1000 + 800 + 44, 2100);  // 44 right of the screen
  Add(4, 1500, 2000 + 600 + 29);  // 29 below it
  Add(5, 1500, 2000 + 600 + 59);
  Add(6, 1500, 1999);  // above the view
  FScene->FSceneKind = 0;
  // Sorted by y: 2100, 2300, 2629. Character 2 is 50 pixels out and character 5 is 59, both too
  // far for the tile map.
  EXPECT_EQ(Listed(1000, 2000), (std::vector<int32_t>{3, 1, 4}));
  for (uint8_t kind : {1, 6, 8}) {
    FScene->FSceneKind = kind;
    EXPECT_EQ(Listed(1000, 2000), (std::vector<int32_t>{2, 3, 1, 4, 5})) << int{kind};
  }
}

TEST_F(ManDrawListTest, OnlyVisibleCharactersOfTheOwnMapAndNoPassengersOfOtherShips) {
  Twb_Man* own = AddOwn(1, 400, 300);
  own->SetMapNo(1305);
  Add(2, 410, 310)->SetMapNo(1306);
  Twb_Man* hidden = Add(3, 420, 320);
  hidden->SetMapNo(1305);
  hidden->SetVisible(0);
  Twb_Man* passenger = Add(4, 430, 330);
  passenger->SetMapNo(1305);
  // On the ship of character 9, who is not the own character, hence left out. Character 9 carries
  // its own id as ship id and stays.
  passenger->FOnShip = 1;
  passenger->FOnShipId = 9;
  Twb_Man* owner = Add(9, 440, 340);
  owner->SetMapNo(1305);
  owner->FOnShip = 1;
  owner->FOnShipId = 9;
  EXPECT_EQ(Listed(0, 0), (std::vector<int32_t>{1, 9}));
}

TEST_F(ManDrawListTest, AnEmbracingCoupleSortsByItsRing) {
  AddOwn(1, 100, 300);
  Twb_Man* low = Add(2, 200, 300);
  low->FMarks = 2;
  low->FRingDrawn = 1;
  low->FFloatHeight = 5;
  // All three stand at y 300, so the shift alone orders them: low sorts 30 higher at 270, high
  // sorts 40 lower at 340, and the own character falls between.
  Twb_Man* high = Add(3, 300, 300);
  high->FMarks = 2 | 1;
  high->FFloatHeight = 40;
  FMans->AddVisibleToDrawList(0, 0);
  ASSERT_EQ(FMap->FDrawCount, 3);
  EXPECT_EQ(FMap->FDrawEntries[0].Object, low);
  EXPECT_EQ(FMap->FDrawEntries[0].SortY, 270);
  EXPECT_EQ(FMap->FDrawEntries[2].Object, high);
  EXPECT_EQ(FMap->FDrawEntries[2].SortY, 340);
  EXPECT_EQ(FMap->FDrawEntries[2].SortX, 300);
}

}  // namespace
