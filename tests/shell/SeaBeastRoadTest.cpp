// The sea headquarters' services as a member meets them, the whole client on the
// headless host against the demo's local game server: the spot east of the scene's
// pond leads into the headquarters hall, where the beast lies with its level's figure;
// the guard opens the headquarters menu, whose holy beast shows the beast the server
// reports, its feed button leads to the fodder, a typed quantity feeds it and the
// server notes what it ate; the depot command lists the hall's facilities, and the
// hall's west spot leads back out. The learned-points converter, used from the item
// bar, asks and is cancelled, then used from the bag it asks again and converts once
// confirmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/ships/KRS_InquireDepotForm.h"
#include "fixtures/DemoSeaHall.h"
#include "features/ships/ClrLearnPt.h"
#include "features/ships/KRS_FeedStBeast.h"
#include "hud/NoteForm.h"
#include "items/Ozm_Form.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/ships/ShipsState.h"

namespace {

struct SeaBeastRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("seabeast", "seabeast1"));
  }
  void WalkTo(int32_t X, int32_t Y) { ClickMap(X - wb_MapCtrl->FViewX, Y - wb_MapCtrl->FViewY); }
  static const Twb_NPC* Npc(const std::string& Name) {
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) return n;
    return nullptr;
  }
  // A click where the pointer finds the NPC: the pointer sweeps the view round its
  // place until the NPC is under it.
  static const Twb_NPC* Beast() { return Npc("蛟龙圣兽"); }
  std::string LastNote() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  int32_t Held(uint16_t Item) const { return wb_Role1->CountBagItem(Item); }
};

TEST_F(SeaBeastRoad, TheBeastIsFedWithTheFodderOfTheBag) {
  ASSERT_NO_FATAL_FAILURE(EnterWorld());
  ASSERT_NO_FATAL_FAILURE(EnterSeaHall());
  ASSERT_TRUE(Until([&] { return Logged("the holy beast: level 2, fed 3750"); }));
  ASSERT_NE(Beast(), nullptr);
  ASSERT_TRUE(Until([&] { return Beast()->GetFigure() == 44082; })) << "the figure of level 2";
  // The guard opens the headquarters menu for the organisation that holds the base.
  WalkTo(1000, 720);
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetX() == 1000; }, 600));
  Frames(5);
  const Twb_NPC* guard = Npc("总坛护卫");
  ASSERT_NE(guard, nullptr);
  ASSERT_TRUE(ClickNpc(*guard));
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 50)) << LastNote();
  const TRect row = wb_OzmForm->RowRect(3);
  Click((row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_FeedStBeast) && SessionSlot(&TShipsState::wb_FeedStBeast)->Visible; }));
  TKRS_FeedStBeast& beast = *SessionSlot(&TShipsState::wb_FeedStBeast);
  EXPECT_EQ(beast.FLevel, 2);
  EXPECT_EQ(beast.FBar, 115) << "3,750 of 7,500";
  EXPECT_EQ(beast.Left, 185);
  Frames(3);
  Click(560, 335);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_FeedStBeastForm) && SessionSlot(&TShipsState::wb_FeedStBeastForm)->Visible; }));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_FeedStBeast), nullptr);
  TKRS_FeedStBeastForm& form = *SessionSlot(&TShipsState::wb_FeedStBeastForm);
  Frames(3);
  // The demo's holy-beast food first, then the seaweed.
  const std::vector<TOzm_GridItem>& fodder = form.FGrid->ItemLists[3];
  size_t at = 0;
  while (at < fodder.size() && fodder[at].ItemNo != 59001) ++at;
  ASSERT_LT(at, form.FGrid->Cells.size()) << "the seaweed on the strip's first row";
  const TOzm_GridImage* cell = form.FGrid->Cells[at][0];
  const TPoint o = cell->ScreenOrigin();
  Click(o.X + cell->Width / 2, o.Y + cell->Height / 2);
  ASSERT_TRUE(Until([] { return wb_TextInputForm && wb_TextInputForm->Visible; }));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要喂养「海藻饲料」物品的数量(1..2)");
  Type("2");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Logged("the holy beast fed 2 of item 59001"); }));
  ASSERT_TRUE(Until([&] { return LastNote() == "此次贡献喂养值:20"; }));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_FeedStBeastForm), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SeaBeastRoad, TheDepotIsAskedInTheHallAndTheWestSpotLeadsOut) {
  ASSERT_NO_FATAL_FAILURE(EnterWorld());
  ASSERT_NO_FATAL_FAILURE(EnterSeaHall());
  RunCommand(5025);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_InquireDepotForm) && SessionSlot(&TShipsState::wb_InquireDepotForm)->Visible; }));
  ASSERT_TRUE(Until([&] { return Logged("the sea headquarters' depot"); }));
  Frames(3);
  const TKRS_InquireDepotForm& depot = *SessionSlot(&TShipsState::wb_InquireDepotForm);
  const uint16_t stock[5] = {2, 3, 1, 4, 6};
  int placed = 0;
  for (size_t line = 0; line < 5; ++line) {
    EXPECT_EQ(depot.FRemaining[line], stock[line]) << line;
    EXPECT_EQ(depot.FTotal[line], depot.FPlaced[line] + stock[line]) << line;
    placed += depot.FPlaced[line];
  }
  EXPECT_EQ(placed, 5) << "the layout the hall's entry brought: five facilities besides the mark";
  ClickOn(depot.FClose);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_InquireDepotForm) == nullptr; }));
  WalkTo(500, fixtures::kDemoSeaHallDoorY);
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetX() == 500; }, 600));
  Frames(5);
  WalkTo(fixtures::kDemoSeaHallDoorX, fixtures::kDemoSeaHallDoorY);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }, 600));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SeaBeastRoad, TheConverterAsksAndConvertsOnceConfirmed) {
  ASSERT_NO_FATAL_FAILURE(EnterWorld());
  ASSERT_EQ(Held(TClrLearnPt::kConverter), 1);
  DragToItemBarAndUse(TClrLearnPt::kConverter);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要转换?");
  Frames(5);
  ClickOn(wb_OKCancelForm->CancelButton);
  ASSERT_TRUE(Until([&] { return LastNote() == "取消转换"; }));
  EXPECT_EQ(Held(TClrLearnPt::kConverter), 1) << "a cancel keeps the converter";
  EXPECT_EQ(SessionSlot(&TShipsState::wb_ClrLearnPt), nullptr);
  Frames(20);
  UseFromBag(TClrLearnPt::kConverter);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }));
  Frames(5);
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Logged("the learned points converted"); }));
  EXPECT_EQ(LastNote(), "开始转换");
  EXPECT_EQ(Held(TClrLearnPt::kConverter), 0) << "used up";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
