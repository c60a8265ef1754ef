// The carried goods ageing as a player meets it: the ageing account on the headless host
// against the demo's local game server. Its one raw fish lies on the bag window's fourth
// page three steps from spoiling; the server's ageing steps (138/1, every two seconds)
// wear it down, the third takes it with "生鱼损坏" (once: the steps after it find
// nothing), and the page no longer shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hud/NoteForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "shell/DemoServerClient.h"
#include "ui/Ozm_Grid.h"
#include "world/Role.h"

namespace {

constexpr uint16_t kRawFish = 44051;

struct AgeingRoad : TDemoServerClient {
  int MostSpoiledNotices = 0;
  // The fish as the bag window's fourth page lists it: its wear, or -1 when not there.
  int FishOnThePage() {
    if (!SessionSlot(&TItemsState::wb_ItemForm) || !SessionSlot(&TItemsState::wb_ItemForm)->Visible) ClickOn(wb_SysButtons[2]);
    TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
    ClickOn(grid.TabButtons[3]);
    for (const TOzm_GridItem& item : grid.ItemLists[3])
      if (item.ItemNo == kRawFish && item.State == 1) return item.ItemTag;
    return -1;
  }
  // Frames until done holds, counting on the way the most spoil notices the ticker held
  // at once (each stays there for seconds as it scrolls, longer than a step's two).
  bool Watching(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
      Frames(1);
      const auto n = std::count_if(wb_NoteForm->FMessages.begin(), wb_NoteForm->FMessages.end(),
                                   [](const Twb_NoteForm::TNotice& m) { return m.Text == "生鱼损坏"; });
      MostSpoiledNotices = std::max(MostSpoiledNotices, static_cast<int>(n));
    }
    return done();
  }
};

TEST_F(AgeingRoad, TheFishWearsDownStepByStepAndSpoilsOnce) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("ageing", "ageing1"));
  ASSERT_EQ(wb_Role1->CountBagItem(kRawFish), 1);
  EXPECT_EQ(FishOnThePage(), 3);
  ASSERT_TRUE(Watching([] { return wb_Role1->Bag(4).Entries[0].Wear == 2; }, 400)) << "the first step";
  EXPECT_EQ(FishOnThePage(), 2) << "the page shows the step";
  ASSERT_TRUE(Watching([this] { return MostSpoiledNotices > 0; }, 600)) << "the third step spoils it";
  EXPECT_EQ(wb_Role1->CountBagItem(kRawFish), 0);
  EXPECT_EQ(FishOnThePage(), -1) << "gone from the page";
  // Two steps more: nothing more spoils.
  Watching([] { return false; }, 250);
  EXPECT_EQ(MostSpoiledNotices, 1);
}

}  // namespace
