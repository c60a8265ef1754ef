// A piece refused on a special scene, as a player meets it: the special-scene account walks to
// the spot west of the start, which leads onto the arena 1706 (the first of the
// special scenes 1706-1721), and puts on the sword 比武长剑 from the bag with its right
// button; the special scenes' table holds it, so the note line says
// "特殊场景,不得装备此装备" and the sword stays in the bag.
#include <gtest/gtest.h>

#include "fixtures/DemoTileMap.h"
#include "items/ItemsState.h"
#include "shell/DemoServerClient.h"
#include "ui/Ozm_Grid.h"
#include "world/Role.h"

namespace {

constexpr uint16_t kSpecialSceneSword = 11023;

struct SpecialSceneRoad : TDemoServerClient {
  // The bag's page that holds the item (-1 when none does).
  static int PageOf(uint16_t Item) {
    const TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
    for (size_t p = 0; p < grid.ItemLists.size(); ++p)
      for (const auto& item : grid.ItemLists[p])
        if (item.ItemNo == Item) return static_cast<int>(p);
    return -1;
  }
  static bool Worn(uint16_t Item) {
    for (const auto& e : wb_Role1->FEquip)
      if (e.Item == Item) return true;
    return false;
  }
};

TEST_F(SpecialSceneRoad, TheArenaRefusesTheSwordOfItsTable) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("scene", "scene1"));
  // The spot is in sight west of the start: one click on it.
  const int sx = fixtures::kDemoSpecialSceneSpotX - wb_MapCtrl->FViewX, sy = fixtures::kDemoSpecialSceneSpotY - wb_MapCtrl->FViewY;
  ASSERT_TRUE(sx >= 0 && sx < 800 && sy >= 0 && sy < 420) << sx << "," << sy << " is out of sight";
  ClickMap(sx, sy);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == fixtures::kDemoSpecialSceneMap && wb_SceneCtrl->FAwaitingPlacement == 0; }, 300))
      << "the spot leads onto the arena";
  Frames(10);
  ClickOn(wb_SysButtons[2]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));
  const int page = PageOf(kSpecialSceneSword);
  ASSERT_GE(page, 0) << "the sword is in the bag";
  wb_NoteForm->FMessages.clear();
  UseFromBag(kSpecialSceneSword, static_cast<size_t>(page));
  Frames(20);
  EXPECT_TRUE(Noticed("特殊场景,不得装备此装备"));
  EXPECT_FALSE(Worn(kSpecialSceneSword));
  EXPECT_GE(PageOf(kSpecialSceneSword), 0) << "the sword stays in the bag";
}

}  // namespace
