// The item description pop-up as a player meets it, the whole client on the headless
// host against the local game server in this process: the bag window opened by its
// button, the mouse resting on the firearm of its first page, and the pop-up with the
// rounds loaded and the shots left over the bag, each line found by its pixels where the
// pop-up lays it out (WB_SCREENSHOT=item-info.png writes the frame out to look at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FrameShot.h"
#include "FrameText.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/ItemInfoForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

struct ItemInfoRoad : TDemoServerClient {
  // The entry's firework and notices run as they do for a player.
  void AdjustScenario(TScenario& s) override { s.ScheduledEvents = true; }
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
  }
  void MaybeSaveFrame() const { MaybeSaveFrameOf(host.FrontBuffer()); }
};

TEST_F(ItemInfoRoad, RestingOnABagSlotDescribesItsItem) {
  // A role kept from an earlier start in this process must not answer the wait below.
  if (wb_Role1) wb_Role1->FPracticeRecords = {};
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  // The entry ends with the advanced skills' table; the ticker's notices of the entry
  // are dropped then, so that the frame does not depend on the frame each arrived in.
  ASSERT_TRUE(Until([&] { return wb_Role1 && wb_Role1->FPracticeRecords[0].Kind != 0; }));
  ASSERT_NE(wb_NoteForm, nullptr);
  wb_NoteForm->FMessages.clear();
  Frames(5);
  ASSERT_NE(wb_SysButtons[2], nullptr);
  ClickOn(wb_SysButtons[2]);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
  ASSERT_EQ(grid.Tag, 0);
  // The first page: the hat, the wisdom pill, the firearm, the deed, the suit stone.
  ASSERT_GE(grid.ItemLists[0].size(), 5u);
  ASSERT_EQ(grid.ItemLists[0][2].ItemNo, 14901);
  const TOzm_GridImage* gun = grid.Cells[2][0];
  const TPoint o = gun->ScreenOrigin();
  // The firearm's own icon carries its name in white across its lower half.
  const std::vector<uint16_t>& frame = host.FrontBuffer();
  const auto lit = [&](int Left, int Top, int Width, int Height) {
    int n = 0;
    for (int y = Top; y < Top + Height; ++y)
      for (int x = Left; x < Left + Width; ++x) {
        const uint16_t p = frame[static_cast<size_t>(y) * 800 + x];
        n += p >> 11 >= 20 && (p >> 5 & 0x3F) >= 40 && (p & 0x1F) >= 20;
      }
    return n;
  };
  EXPECT_GE(lit(o.X, o.Y + 16, 36, 20), 10);
  EXPECT_EQ(lit(o.X, o.Y, 36, 14), 0);
  MoveTo(o.X + 18, o.Y + 18);
  Frames(25);  // past the 400 ms the mouse must rest
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemInfoForm), nullptr);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->ItemNo, 14901);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->NameLine->Caption, "火枪");
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->EffectLine2->Caption, "已装填:5发");
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->EffectLine3->Caption, "还能发射32次");
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->StateLine->Caption, "状况：极佳");
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->ConditionLine2->Caption, "使用条件 基本暗器 5 级");
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->WarningLine1->Caption, "无法使用此道具");
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->Left, std::clamp(o.X - 158, 20, 464));
  // The pop-up's large picture of the firearm carries its name in its lower third.
  const int picX = SessionSlot(&TItemsState::wb_ItemInfoForm)->Left + 28, picY = SessionSlot(&TItemsState::wb_ItemInfoForm)->Top + 28;
  EXPECT_GE(lit(picX, picY + 80, 120, 36), 20);
  EXPECT_EQ(lit(picX, picY, 120, 70), 0);
  MaybeSaveFrame();
  // What the pop-up says, each line at its place in the pop-up and in its colour: the
  // name centred over the picture, the firearm's two lines and the condition on the
  // right-hand column from its top (140, 18 apart, the weight between them), the use
  // condition and the warning under the taller column (its end + 6, 18 apart).
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->Top, std::clamp(o.Y - 144, 20, 292));
  // The lines stand inside the pop-up's 8-pixel frame.
  const int popLeft = SessionSlot(&TItemsState::wb_ItemInfoForm)->Left + 8, popTop = SessionSlot(&TItemsState::wb_ItemInfoForm)->Top + 8;
  const auto centred = [](int Width, std::string_view Text) { return (Width - 8 * static_cast<int>(Text.size())) / 2; };
  struct TLine {
    std::string_view Text;
    int X, Y;
    std::vector<uint16_t> Colours;  // a flashing line shows either
  };
  const TLine lines[] = {
      {"火枪", centred(160, "火枪"), 148, {0xFFFF}},
      {"已装填:5发", 170, 140, {0xFFE0}},
      {"还能发射32次", 170, 158, {0xFFE0}},
      {"状况：极佳", 170, 194, {0x07FF}},
      {"使用条件 基本暗器 5 级", 12, 218, {0x07E0}},
      {"无法使用此道具", 12 + centred(276, "无法使用此道具"), 236, {0xF800, 0x07E0}},
  };
  for (const TLine& line : lines) {
    bool shown = false;
    for (uint16_t colour : line.Colours)
      shown = shown || ProbeText(frame, popLeft + line.X, popTop + line.Y, line.Text, colour).Shown();
    EXPECT_TRUE(shown) << line.Text;
  }

  // The deed beside it names its plot, the suit stone shows its level; leaving the
  // slots closes the pop-up.
  const TOzm_GridImage* deed = grid.Cells[3][0];
  MoveTo(deed->ScreenOrigin().X + 18, deed->ScreenOrigin().Y + 18);
  Frames(25);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->EffectLine2->Caption, "雁阳村3号");
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->EffectLine3->Caption, "村庄大房子");
  const TOzm_GridImage* stone = grid.Cells[4][0];
  MoveTo(stone->ScreenOrigin().X + 18, stone->ScreenOrigin().Y + 18);
  Frames(25);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->ItemNo, 61811);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->AttrLines[0]->Caption, "等级:★★☆");
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->AttrLines[1]->Caption, "效果:攻加10");
  MoveTo(5, 5);
  Frames(2);
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
}

}  // namespace
