// The headquarters workshop as a player meets it, on the headless host against the
// local game server in this process, driven by pointer and key events: from the
// headquarters ground the spot south of the arrival leads onto the workshop ground
// 9607, whose altar opens the workshop menu. The leader asks for the beast's upgrade;
// the attribute upgrade takes the ground's necklace and stone; the beast window shows
// the beast of headquarters 2 and its feeding button feeds it the holy-beast fruit; the
// weapon window raises the registered sword of the ground with a crystal.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/orgs/HolyBeast.h"
#include "features/orgs/WeapPowerAdd.h"
#include "features/orgs/Workshop.h"
#include "fixtures/DemoHeadquarters.h"
#include "fixtures/DemoWorkshopArt.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/orgs/OrgsState.h"

namespace {

struct WorkshopRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void AdjustScenario(TScenario& s) override {
    s.Siege.After = 0;
    s.Siege.Headquarters = 0;
  }
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  void WalkTo(int32_t X, int32_t Y) { ClickMap(X - wb_MapCtrl->FViewX, Y - wb_MapCtrl->FViewY); }
  void ToMap(int32_t X, int32_t Y, int32_t Map) {
    WalkTo(X, Y);
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == Map && wb_SceneCtrl->FAwaitingPlacement == 0; }))
        << "on " << wb_SceneCtrl->FMapNo << " at " << wb_ManManager->FOwnMan->GetX() << ","
        << wb_ManManager->FOwnMan->GetY();
    Frames(5);
  }
  void ToWorkshop() {
    ToMap(1400, wb_ManManager->FOwnMan->GetY(), 1305);
    WalkTo(1400, 1000);
    ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetY() == 1000; }, 500));
    Frames(5);
    ToMap(1400, 1100, fixtures::kDemoHeadquartersMap);
    ToMap(fixtures::kDemoHeadquartersX, fixtures::kDemoWorkshopPassY, fixtures::kDemoWorkshopMap);
  }
  // The pointer over the altar's picture: the screen around its cell is searched for
  // the place where the altar is what lies under the mouse.
  bool FindAltar(int32_t& X, int32_t& Y) {
    const int32_t column = fixtures::kDemoWorkshopAltarColumn, row = fixtures::kDemoWorkshopAltarRow;
    int32_t px = 0, py = 0;
    wb_KDraw->CellToPixel(column, row, px, py);
    const int32_t cx = px - wb_MapCtrl->FViewX, cy = py - wb_MapCtrl->FViewY;
    for (int32_t dy = -120; dy <= 40; dy += 16)
      for (int32_t dx = -96; dx <= 96; dx += 24) {
        MoveTo(cx + dx, cy + dy);
        const auto* module = dynamic_cast<const TFep_NPCModule*>(wb_MenuHandler->Hover);
        if (module && module->FModel == fixtures::kDemoWorkshopAltarModel) {
          X = cx + dx;
          Y = cy + dy;
          return true;
        }
      }
    return false;
  }
  void OpenMenu(int32_t X, int32_t Y) {
    Click(X, Y);
    ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_ZoneCompoundPop) != nullptr; }, 20));
    Frames(2);
  }
  void PressEntry(int32_t Entry) { Click(320, 246 + 25 * Entry); }
  void Drag(const Twb_GrBasic* From, const Twb_GrBasic* To) {
    const TPoint a = From->ScreenOrigin(), b = To->ScreenOrigin();
    MoveTo(a.X + 18, a.Y + 18);
    Push(THostEventKind::MouseDown, a.X + 18, a.Y + 18);
    Frames(2);
    MoveTo(b.X + 18, b.Y + 18);
    Push(THostEventKind::MouseUp, b.X + 18, b.Y + 18);
    Frames(2);
  }
  static const TOzm_GridImage* Cell(const TOzm_Grid* G, size_t Column = 0) { return G->Cells[Column][0]; }
  static std::vector<uint16_t> Listed(const TOzm_Grid* G, size_t Tab) {
    std::vector<uint16_t> out;
    for (const TOzm_GridItem& s : G->ItemLists[Tab - 1])
      if (s.ItemNo != 0 && s.State == 1) out.push_back(s.ItemNo);
    return out;
  }
};

TEST_F(WorkshopRoad, TheAltarsMenuUpgradesFeedsAndRaises) {
  EnterWorld();
  ToWorkshop();
  int32_t x = 0, y = 0;
  EXPECT_EQ(wb_ManManager->FOwnMan->GetX(), fixtures::kDemoWorkshopX);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetY(), fixtures::kDemoWorkshopY);
  ASSERT_TRUE(FindAltar(x, y)) << "view " << wb_MapCtrl->FViewX << "," << wb_MapCtrl->FViewY;

  // The leader's upgrade request; the menu stays until its close button.
  OpenMenu(x, y);
  PressEntry(2);
  ASSERT_TRUE(Until([&] { return Logged("the beast's upgrade asked for"); }));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
  ClickOn(SessionSlot(&TOrgsState::wb_ZoneCompoundPop)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_ZoneCompoundPop) == nullptr; }, 20));

  // The attribute upgrade: only the ground's necklace and stone are offered.
  OpenMenu(x, y);
  PressEntry(1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_ZoneCompound) != nullptr; }, 20));
  Tqor_ZoneCompound& up = *SessionSlot(&TOrgsState::wb_ZoneCompound);
  EXPECT_EQ(Listed(up.FItemList, 2), std::vector<uint16_t>{24035});
  EXPECT_EQ(Listed(up.FItemList, 4), std::vector<uint16_t>{44038});
  Drag(Cell(up.FItemList), Cell(up.FNecklaceSlot));
  EXPECT_EQ(up.FNecklace.Item, 24035);
  ClickOn(up.FItemList->TabButtons[3]);
  Drag(Cell(up.FItemList), Cell(up.FStoneSlot));
  EXPECT_EQ(up.FStone.Item, 44038);
  ClickOn(up.FConfirmButton);
  ASSERT_TRUE(Until([&] { return Logged("the attribute upgrade of necklace 24035 with stone 44038"); }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompound), nullptr);

  // The beast of headquarters 2, then its feeding.
  OpenMenu(x, y);
  PressEntry(3);
  ASSERT_TRUE(Until([&] { return Logged("the beast's query"); }));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NewHoly), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->HqNumber, 2);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->Level, 2);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->Experience, 900);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->Sprite, static_cast<int32_t>(fixtures::kDemoWorkshopBeastSprite));
  Frames(15);
  Click(440, 415);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_HolyGrowItem) != nullptr && SessionSlot(&TOrgsState::wb_NewHoly) == nullptr; }, 20));
  Frames(2);
  Tqor_HolyGrowItem& grow = *SessionSlot(&TOrgsState::wb_HolyGrowItem);
  EXPECT_EQ(Listed(grow.FGrid, 4), (std::vector<uint16_t>{44250, 44250}));
  const TPoint cell = Cell(grow.FGrid)->ScreenOrigin();
  RightClick(cell.X + 18, cell.Y + 18);
  ASSERT_TRUE(Until([] { return wb_TextInputForm && wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要喂养「圣兽灵果」物品的数量(1..2)");
  Type("2");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Logged("the beast fed 2 of item 44250"); }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_HolyGrowItem), nullptr);

  // The weapon window: the ground's sword (the other one is upgraded on 9606) and the
  // crystal.
  OpenMenu(x, y);
  PressEntry(4);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_WeapPowerAdd) != nullptr; }, 20));
  Tqor_WeapPowerAdd& weapons = *SessionSlot(&TOrgsState::wb_WeapPowerAdd);
  EXPECT_EQ(Listed(weapons.FStrip, 1), std::vector<uint16_t>{11180});
  EXPECT_EQ(Listed(weapons.FStrip, 4), std::vector<uint16_t>{44076});
  Drag(Cell(weapons.FStrip), Cell(weapons.FWeaponSlot));
  EXPECT_EQ(weapons.FWeapon.Item, 11180);
  ClickOn(weapons.FStrip->TabButtons[3]);
  Drag(Cell(weapons.FStrip), Cell(weapons.FCrystalSlot));
  EXPECT_EQ(weapons.FCrystal.Item, 44076);
  ClickOn(weapons.FConfirmButton);
  ASSERT_TRUE(Until([&] { return Logged("the ancient weapon of value 501 raised with crystal 44076"); }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_WeapPowerAdd), nullptr);
  EXPECT_EQ(logs.Text(), "") << "every picture of the workshop is in the demo";
}

}  // namespace
