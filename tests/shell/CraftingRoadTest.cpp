// Crafting as a player starts it, the whole client on the headless host against the
// local game server in this process: the equipment-class chooser (百工箱), dragged
// from the bag onto the item bar and used there, opens the class window, the
// drop-down picks the hats, OK brings the recipe window with the hats the demo's
// recipe file allows, a click on a recipe shows its requirements, and cancel ends the
// visit with the recipe table freed. Then the crafts: a single craft of the cloth hat
// goes to the server and closes the window, and an auto-craft repeats every 2,500 ms
// of work until the materials run out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"
#include "engine/util/FrameClock.h"
#include "features/crafting/CraftingState.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/ShortCutImage.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/ConfirmForm.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

using CraftingRoad = TDemoServerClient;

constexpr uint16_t kClassChooser = 45006;
constexpr uint16_t kClothHat = 25001, kThread = 44166, kLinen = 44167;

class CraftingRoadPlayer : public CraftingRoad {
 protected:
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  // From the item bar to the hats' recipe window, the cloth hat selected.
  TFep_ComChooseForm2* OpenClothHat() {
    DragToItemBarAndUse(kClassChooser);
    if (!Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm1) && SessionSlot(&TCraftingState::wb_ComChooseForm1)->Visible; }, 20)) return nullptr;
    ClickOn(SessionSlot(&TCraftingState::wb_ComChooseForm1)->FOkButton);
    if (!Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm2) && SessionSlot(&TCraftingState::wb_ComChooseForm2)->Visible; }, 20)) return nullptr;
    TFep_ComChooseForm2* recipes = SessionSlot(&TCraftingState::wb_ComChooseForm2);
    const TPoint rows = recipes->FRecipeList->ScreenOrigin();
    Click(rows.X + 14, rows.Y + 10 + 9);
    if (!Until([&] { return recipes->FSelectedItem == kClothHat; }, 10)) return nullptr;
    return recipes;
  }
  // The craft requests the server has seen since From.
  std::vector<std::string> CraftRequests(size_t From) const {
    std::vector<std::string> out;
    for (size_t i = From; i < server->Seen().size(); ++i)
      if (server->Seen()[i].Message.starts_with('\x1B')) out.push_back(server->Seen()[i].Message);
    return out;
  }
  bool Noticed(const std::string& Text) const {
    for (const Twb_NoteForm::TNotice& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
  int32_t Held(uint16_t Item) const { return wb_Role1->CountBagItem(Item); }
};

TEST_F(CraftingRoadPlayer, TheClassChooserLeadsToTheHatsAndTheirRequirements) {
  EnterWorld();
  DragToItemBarAndUse(kClassChooser);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm1) && SessionSlot(&TCraftingState::wb_ComChooseForm1)->Visible; }, 20));
  TFep_ComChooseForm1* classes = SessionSlot(&TCraftingState::wb_ComChooseForm1);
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
  ASSERT_TRUE(Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm2) && SessionSlot(&TCraftingState::wb_ComChooseForm2)->Visible; }, 20));
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
  TFep_ComChooseForm2* recipes = SessionSlot(&TCraftingState::wb_ComChooseForm2);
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
  ASSERT_TRUE(Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm2) == nullptr; }, 20));
  EXPECT_EQ(wb_ComPos, nullptr) << "the visit's end frees the recipe table";
  EXPECT_EQ(wb_Role1->FToolKind, 0);
}

TEST_F(CraftingRoadPlayer, ACraftGoesToTheServerAndClosesTheWindowOnceInASecondAndAHalf) {
  EnterWorld();
  TFep_ComChooseForm2* recipes = OpenClothHat();
  ASSERT_NE(recipes, nullptr);
  EXPECT_EQ(recipes->FRequirements->Items,
            (std::vector<std::string>{"1 级", "需要原料: 棉线x3", "          麻布x2", "需要技能: 基本毒术 20"}));
  ASSERT_EQ(Held(kThread), 7);
  ASSERT_EQ(Held(kLinen), 9);
  const int32_t hats = Held(kClothHat);

  size_t before = server->Seen().size();
  ClickOn(recipes->FCraftButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm2) == nullptr; }, 20));
  EXPECT_EQ(wb_ComPos, nullptr) << "a single craft ends the visit";
  // 1B, recipe 1, a serial, its check byte, and no piece.
  std::vector<std::string> sent = CraftRequests(before);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 13u);
  EXPECT_EQ(sent[0].substr(1, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(sent[0].substr(8), std::string(5, '\0'));

  // The server takes the materials and hands over the hat.
  ASSERT_TRUE(Until([&] { return Held(kClothHat) == hats + 1; }, 50));
  EXPECT_EQ(Held(kThread), 4);
  EXPECT_EQ(Held(kLinen), 7);
  EXPECT_TRUE(Noticed("合成成功"));

  // Straight back at the same recipe (the window opened as the class window's OK
  // opens it): the craft button does nothing, silently, until 1,500 ms have passed
  // since the last craft.
  OpenComChooseForm2(25);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm2) && SessionSlot(&TCraftingState::wb_ComChooseForm2)->Visible; }, 20));
  recipes = SessionSlot(&TCraftingState::wb_ComChooseForm2);
  const TPoint rows = recipes->FRecipeList->ScreenOrigin();
  Click(rows.X + 14, rows.Y + 10 + 9);
  ASSERT_TRUE(Until([&] { return recipes->FSelectedItem == kClothHat; }, 10));
  before = server->Seen().size();
  wb_NoteForm->FMessages.clear();
  ClickOn(recipes->FCraftButton);
  ASSERT_LT(wb_NowTime - *CraftingState()->FLastCraftTime, 1'500u);
  Frames(5);
  EXPECT_TRUE(CraftRequests(before).empty());
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), recipes) << "the window stays";
  for (const char* refusal : {"原料不够", "技能不足", "(神不足)脑中一片混乱...", "「超过数量上限」"})
    EXPECT_FALSE(Noticed(refusal)) << "and says nothing";
  Frames(75);
  ClickOn(recipes->FCraftButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm2) == nullptr; }, 20));
  EXPECT_EQ(CraftRequests(before).size(), 1u);
  ASSERT_TRUE(Until([&] { return Held(kClothHat) == hats + 2; }, 50));

  // One portion of thread is left: the next craft is refused and keeps the window.
  Frames(80);
  recipes = OpenClothHat();
  ASSERT_NE(recipes, nullptr);
  before = server->Seen().size();
  ClickOn(recipes->FCraftButton);
  Frames(5);
  EXPECT_TRUE(CraftRequests(before).empty());
  EXPECT_TRUE(Noticed("原料不够"));
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), recipes);
}

TEST_F(CraftingRoadPlayer, AutoCraftRepeatsEveryTwoAndAHalfSecondsUntilTheMaterialsRunOut) {
  EnterWorld();
  TFep_ComChooseForm2* recipes = OpenClothHat();
  ASSERT_NE(recipes, nullptr);
  const int32_t hats = Held(kClothHat);
  const size_t before = server->Seen().size();

  ClickOn(recipes->FAutoCraftButton);
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }, 10));
  // Seven threads make two portions of three, nine linens four of two.
  EXPECT_EQ(wb_OKCancelForm->Prompt, "目前身上有2份原料可以合成「布帽」，你是否要系统自动帮你逐一合成？");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return CraftRequests(before).size() == 1; }, 10));
  // The step started the scene's work timer.
  const uint32_t firstStep = wb_SceneCtrl->FTimedActionStart;
  EXPECT_TRUE(recipes->FAutoCraftOn);
  EXPECT_EQ(wb_Cursor->Kind, 48) << "the work cursor runs";
  ASSERT_TRUE(Until([&] { return Held(kClothHat) == hats + 1; }, 50));

  // The next step comes after 2,500 ms of work, not before.
  ASSERT_TRUE(Until([&] { return CraftRequests(before).size() == 2; }, 200));
  EXPECT_GT(wb_SceneCtrl->FTimedActionStart - firstStep, 2'500u);
  EXPECT_LE(wb_SceneCtrl->FTimedActionStart - firstStep, 2'520u) << "one frame late at most";
  ASSERT_TRUE(Until([&] { return Held(kClothHat) == hats + 2; }, 50));
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), recipes) << "auto-craft keeps the window";

  // The third step finds one thread: refused, auto-craft ends, the window stays.
  wb_NoteForm->FMessages.clear();
  ASSERT_TRUE(Until([&] { return !recipes->FAutoCraftOn; }, 200));
  EXPECT_TRUE(Noticed("原料不够"));
  Frames(150);
  EXPECT_EQ(CraftRequests(before).size(), 2u);
  EXPECT_EQ(Held(kThread), 1);
  EXPECT_EQ(Held(kLinen), 5);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), recipes);
  EXPECT_NE(wb_Cursor->Kind, 48) << "no new work starts";
}

}  // namespace
