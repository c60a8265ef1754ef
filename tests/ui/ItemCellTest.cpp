// An item cell: the icon it holds, and the item's description once the mouse has
// rested on it past the wait, shown once and taken away when the mouse leaves.
#include <gtest/gtest.h>

#include <vector>

#include "UiDriver.h"
#include "ui/ItemCell.h"
#include "ui/UiGame.h"

namespace {

// Drives one item cell with mouse events and a test clock, and reads the outcome from a game
// object that records each request to show or hide a description. The recorder installs itself
// when built and removes itself when destroyed, so each test starts with empty records. Painting
// the cell supplies the item that a later description names.
struct TInfoGame final : IUiGame {
  TInfoGame() { SetUiGame(this); }
  ~TInfoGame() override { SetUiGame(nullptr); }
  void ShowItemInfo(uint16_t Item, uint16_t Value, int32_t Wear, int32_t X, int32_t Y, int32_t) override {
    Shown.push_back({Item, Value, Wear, X, Y});
  }
  void HideItemInfo() override { ++Hidden; }
  struct TShown {
    uint16_t Item, Value;
    int32_t Wear, X, Y;
  };
  std::vector<TShown> Shown;
  int Hidden = 0;
};

// A cell that holds item 500 (value 7, wear 3) while Holds is set.
struct TCell final : Twb_ItemCell {
  using Twb_ItemCell::Twb_ItemCell;
  // Empty is set first and a painted item resets it to 0, so a cell with Holds off stays marked as
  // empty.
  void Paint() override {
    Empty = 1;
    if (Holds) PaintItem(500, 7, 3);
  }
  bool Holds = true;
};

class ItemCellTest : public TUiDriverTest {
 protected:
  TInfoGame Game;
};

TEST_F(ItemCellTest, TheDescriptionShowsOnceAfterTheWaitAndGoesWithTheMouse) {
  Twb_Form* w = Window(100, 50, 300, 300);
  auto* cell = new TCell(w);
  cell->SetBounds(20, 30, 36, 36);
  Frame();
  EXPECT_EQ(cell->Empty, 0);
  EXPECT_EQ(cell->Picture, 500);
  ASSERT_FALSE(Paint.Icons.empty());
  const TPoint o = cell->ScreenOrigin();

  cell->MouseEnter(0, 0);
  // The wait must be exceeded, not just reached: at exactly the delay nothing shows, one step of
  // the clock later it does.
  Advance(Twb_ItemCell::kDescriptionDelay);
  EXPECT_TRUE(Game.Shown.empty()) << "not before the wait is over";
  Advance(1);
  ASSERT_EQ(Game.Shown.size(), 1u);
  EXPECT_EQ(Game.Shown[0].Item, 500);
  EXPECT_EQ(Game.Shown[0].Value, 7);
  EXPECT_EQ(Game.Shown[0].Wear, 3);
  EXPECT_EQ(Game.Shown[0].X, o.X);
  EXPECT_EQ(Game.Shown[0].Y, o.Y);
  Advance(1000);
  EXPECT_EQ(Game.Shown.size(), 1u) << "shown once while the mouse rests";

  cell->MouseLeave(0, 0);
  EXPECT_EQ(Game.Hidden, 1);
}

TEST_F(ItemCellTest, ALeaveBeforeTheWaitOrAnEmptyCellShowsNothingAndHidesNothing) {
  Twb_Form* w = Window(100, 50, 300, 300);
  auto* cell = new TCell(w);
  cell->SetBounds(20, 30, 36, 36);
  cell->MouseEnter(0, 0);
  Advance(100);
  cell->MouseLeave(0, 0);
  Advance(1000);
  // With Holds off there is no item to describe, so even a full wait shows nothing.
  cell->Holds = false;
  cell->MouseEnter(0, 0);
  Advance(1000);
  EXPECT_EQ(cell->Empty, 1);
  cell->MouseLeave(0, 0);
  EXPECT_TRUE(Game.Shown.empty());
  // A hide is sent only to take back a description that was shown; neither visit got that far.
  EXPECT_EQ(Game.Hidden, 0);
}

}  // namespace
