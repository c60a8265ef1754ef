// The description of a vehicle item as a player meets it: the arts account opens the
// bag and rests the mouse on the companion's whistle (63026); the pop-up lists the
// vehicle's wounds, "受创值:" at its top 180 and "属性值:" at 200, and its state,
// "附加状态:" at 220, in yellow (the demo's vehicle is unhurt, so both wounds stand at 0,
// and it is in no state, "无").
#include <gtest/gtest.h>

#include <string>

#include "FrameText.h"
#include "engine/pictures/Rgb565.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "FrameShot.h"
#include "shell/ArtsAccountRoad.h"
#include "shell/DemoServerClient.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"

namespace {

constexpr uint16_t kVehicleWhistle = 63026;

struct VehicleInfoRoad : TArtsAccountRoad {};

TEST_F(VehicleInfoRoad, TheWhistlesDescriptionShowsTheVehiclesWounds) {
  ClickOn(wb_SysButtons[2]);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  const TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
  size_t page = grid.ItemLists.size();
  for (size_t p = 0; p < grid.ItemLists.size() && page == grid.ItemLists.size(); ++p)
    for (const auto& item : grid.ItemLists[p])
      if (item.ItemNo == kVehicleWhistle) page = p;
  ASSERT_LT(page, grid.ItemLists.size()) << "the whistle is in the bag";
  const TOzm_GridImage* cell = BagCell(kVehicleWhistle, page);
  ASSERT_NE(cell, nullptr);
  const TPoint o = cell->ScreenOrigin();
  MoveTo(o.X + cell->Width / 2, o.Y + cell->Height / 2);
  Frames(25);  // past the 400 ms the mouse must rest
  const Twb_ItemInfoForm* info = SessionSlot(&TItemsState::wb_ItemInfoForm);
  ASSERT_TRUE(info && info->Visible);
  ASSERT_EQ(info->ItemNo, kVehicleWhistle);
  EXPECT_EQ(info->DetailLines[4]->Caption, "受创值:    0/0");
  EXPECT_EQ(info->DetailLines[5]->Caption, "属性值:    0");
  EXPECT_EQ(info->DetailLines[6]->Caption, "附加状态:  无");
  Frames(2);
  // Each line in yellow where the pop-up lays it: 30 in, at the tops 180 and 200.
  const std::vector<uint16_t>& frame = host.FrontBuffer();
  const TPoint wound = FindText(frame, {info->Left + 24, info->Top + 174, info->Left + 40, info->Top + 190}, "受创值:", rgb565::kYellow);
  const TPoint value = FindText(frame, {info->Left + 24, info->Top + 194, info->Left + 40, info->Top + 210}, "属性值:", rgb565::kYellow);
  // The whole state line, the state's name too (tried by hand: the caption drawn
  // without the name fails this probe).
  const TPoint state = FindText(frame, {info->Left + 24, info->Top + 214, info->Left + 40, info->Top + 230}, "附加状态:  无", rgb565::kYellow);
  EXPECT_GE(wound.X, 0) << "受创值 at the pop-up's top 180";
  EXPECT_GE(value.X, 0) << "属性值 at the pop-up's top 200";
  EXPECT_GE(state.X, 0) << "附加状态 at the pop-up's top 220";
  EXPECT_EQ(value.Y - wound.Y, 20);
  EXPECT_EQ(state.Y - value.Y, 20);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_VEHICLE_INFO");
}

}  // namespace
