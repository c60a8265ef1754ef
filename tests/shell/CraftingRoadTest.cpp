// Crafting as a player starts it, the whole client on the headless host against the
// local game server in this process: the equipment-class chooser (百工箱) on the item
// bar opens the class window, the drop-down picks the hats, OK brings the recipe
// window with the hats the demo's recipe file allows, a click on a recipe shows its
// requirements, and cancel ends the visit with the recipe table freed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "hud/ControlForm.h"
#include "hud/ShortCutImage.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

using CraftingRoad = TDemoServerClient;

constexpr uint16_t kClassChooser = 45006;

class CraftingRoadPlayer : public CraftingRoad {
 protected:
  void EnterWorld() {
    ToLoginWindow();
    Login("demo", "demo1");
    ASSERT_TRUE(Until([&] { return StageContext()->FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  }
  void UseFromItemBar(uint16_t Item) {
    const TRoleBagSection& bag = wb_Role1->Bag(3);
    int32_t pos = -1;
    for (int32_t i = 0; i < bag.Used; ++i)
      if (bag.Entries[static_cast<size_t>(i)].Item == Item) pos = i;
    ASSERT_GE(pos, 0) << "the demo bag holds item " << Item;
    wb_Role1->AddShortcutItem(3, pos);
    int slot = -1;
    for (int i = 0; i < 8; ++i)
      if (wb_Role1->FItemBar[static_cast<size_t>(i)].Item == Item) slot = i;
    ASSERT_GE(slot, 0);
    Frames(2);
    const Twb_ShortCutImage* image = wb_ControlForm->FItemSlots[static_cast<size_t>(slot)];
    ASSERT_TRUE(image && image->Visible);
    const TPoint o = image->ScreenOrigin();
    RightClick(o.X + image->Width / 2, o.Y + image->Height / 2, 0);
  }
};

TEST_F(CraftingRoadPlayer, TheClassChooserLeadsToTheHatsAndTheirRequirements) {
  EnterWorld();
  UseFromItemBar(kClassChooser);
  ASSERT_TRUE(Until([&] { return wb_ComChooseForm1 && wb_ComChooseForm1->Visible; }, 20));
  TFep_ComChooseForm1* classes = wb_ComChooseForm1;
  EXPECT_EQ(classes->FRows, (std::vector<std::string>{"帽", "衣", "披风", "护腕", "鞋"}));
  ASSERT_NE(wb_ComPos, nullptr) << "the visit reads the recipe file";

  // The drop-down: its second row (衣) and back to the first (帽).
  ClickOn(classes->FListButton);
  ASSERT_TRUE(classes->FListOpen);
  const TPoint list = classes->FClassList->ScreenOrigin();
  Click(list.X + 24, list.Y + 10 + 18 + 9);
  EXPECT_EQ(classes->FClass, 27);
  EXPECT_FALSE(classes->FListOpen);
  ClickOn(classes->FListButton);
  Click(list.X + 24, list.Y + 10 + 9);
  EXPECT_EQ(classes->FClass, 25);
  EXPECT_EQ(classes->FClassName, "帽");

  ClickOn(classes->FOkButton);
  ASSERT_TRUE(Until([&] { return wb_ComChooseForm2 && wb_ComChooseForm2->Visible; }, 20));
  EXPECT_EQ(wb_ComChooseForm1, nullptr);
  TFep_ComChooseForm2* recipes = wb_ComChooseForm2;
  EXPECT_EQ(recipes->FOpeningCode, 25);
  // The advanced hat (25003) waits for a skill the demo character lacks.
  EXPECT_EQ(recipes->FRecipeList->Items, (std::vector<std::string>{"布帽", "皮帽"}));
  EXPECT_EQ(recipes->FWorkCursorFile, "cursor\\cur04_02.ani");

  const TPoint rows = recipes->FRecipeList->ScreenOrigin();
  Click(rows.X + 14, rows.Y + 10 + 18 + 9);
  ASSERT_TRUE(Until([&] { return recipes->FSelectedItem == 25002; }, 10));
  EXPECT_EQ(recipes->FSelectedRecipe, 2);
  EXPECT_EQ(recipes->FRequirements->Items,
            (std::vector<std::string>{"3 级", "需要原料: 松木x4", "需要技能: 裁缝 5", "          恒山医术 2"}));
  EXPECT_TRUE(recipes->FRequirements->Visible);

  ClickOn(recipes->FCancelButton);
  ASSERT_TRUE(Until([&] { return wb_ComChooseForm2 == nullptr; }, 20));
  EXPECT_EQ(wb_ComPos, nullptr) << "the visit's end frees the recipe table";
  EXPECT_EQ(wb_Role1->FToolKind, 0);
}

}  // namespace
