// The headquarters item window as a player meets it, on the headless host against the
// local game server in this process, driven by pointer and key events: on the
// headquarters ground the spot north-east of the arrival brings the stock, which opens
// the donation window; a pine log clicked goes on a slot and counts 60 wood, the
// charcoal dust is refused; OK a second later donates it (the server takes the piece
// and sends the stock again); a right click donates the two logs left although three
// are asked for. The pairing bowl on the item bar opens the pairing window.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ErrorLogCapture.h"
#include "features/orgs/Ozm_ItemForm.h"
#include "fixtures/DemoHeadquarters.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/ShortCutImage.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/orgs/OrgsState.h"

namespace {

struct HeadquartersItemRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void AdjustScenario(TScenario& s) override {
    s.Siege.After = 0;
    s.Siege.Headquarters = 0;
  }
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  void WalkTo(int32_t X, int32_t Y) { ClickMap(X - wb_MapCtrl->FViewX, Y - wb_MapCtrl->FViewY); }
  void ToHeadquarters() {
    WalkTo(1400, wb_ManManager->FOwnMan->GetY());
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
    WalkTo(1400, 1000);
    ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetY() == 1000; }, 500));
    Frames(5);
    WalkTo(1400, 1100);
    ASSERT_TRUE(Until([] {
      return wb_SceneCtrl->FMapNo == fixtures::kDemoHeadquartersMap && wb_SceneCtrl->FAwaitingPlacement == 0;
    }));
    Frames(5);
  }
  int LogCount(const std::string& part) const {
    int n = 0;
    for (const std::string& l : log) n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  // The list slot that shows the first free entry of the item, the list scrolled to it
  // by the scroll bar's arrow.
  TOzm_ItemImage* SlotOf(uint16_t Item) {
    TOzm_ItemForm& f = *SessionSlot(&TOrgsState::wb_OzmItemForm);
    const auto& list = f.FLists[static_cast<size_t>(f.FCurrentTab - 1)];
    int32_t index = -1;
    for (size_t i = 0; i < list.size() && index < 0; ++i)
      if (list[i].Item == Item && list[i].Status == TOzm_ItemForm::kFree) index = static_cast<int32_t>(i);
    if (index < 0) return nullptr;
    const int32_t row = index / TOzm_ItemForm::kColumns;
    const TPoint down = f.FScrollBar->ScreenOrigin();
    for (int guard = 0; guard < 200 && f.FScrollRow[static_cast<size_t>(f.FCurrentTab - 1)] + 3 < row; ++guard)
      Click(down.X + 13, down.Y + f.FScrollBar->Height - 10);
    const int32_t top = f.FScrollRow[static_cast<size_t>(f.FCurrentTab - 1)];
    if (row < top || row > top + 3) return nullptr;
    return f.FListSlots[static_cast<size_t>((row - top) * TOzm_ItemForm::kColumns + index % TOzm_ItemForm::kColumns)];
  }
};

TEST_F(HeadquartersItemRoad, MaterialsAreDonatedBySlotsAndByAmount) {
  EnterWorld();
  ToHeadquarters();
  const int32_t x = fixtures::kDemoHeadquartersX, y = fixtures::kDemoHeadquartersY;
  WalkTo(x + 192, y - 192);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_OzmItemForm) != nullptr; })) << wb_ManManager->FOwnMan->GetX() << ","
                                                               << wb_ManManager->FOwnMan->GetY();
  TOzm_ItemForm& f = *SessionSlot(&TOrgsState::wb_OzmItemForm);
  EXPECT_EQ(f.FMode, 1);
  EXPECT_EQ(f.FStock, (std::array<int64_t, 4>{1200, 300, 80, 40}));
  Frames(3);

  // A pine log on the first slot: 60 wood; the charcoal dust is refused.
  TOzm_ItemImage* log = SlotOf(44151);
  ASSERT_NE(log, nullptr);
  ClickOn(log);
  EXPECT_EQ(f.FPlaceSlots[0]->FItem, 44151);
  EXPECT_EQ(f.FTotals[0], 60);
  TOzm_ItemImage* dust = SlotOf(44165);
  ASSERT_NE(dust, nullptr);
  ClickOn(dust);
  EXPECT_EQ(LastNotice(), "此物品不能捐");
  EXPECT_FALSE(f.FPlaceSlots[1]->FFilled);

  // OK once the second since the opening has passed: the server takes the log and
  // sends the stock again, which the open window only takes as figures.
  Frames(50);
  ClickOn(f.FOkButton);
  ASSERT_TRUE(Until([&] { return Logged("donated by slots: 44151"); }));
  ASSERT_TRUE(Until([&] { return LogCount("the headquarters stock: wood 1200") == 2; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OzmItemForm), &f);
  EXPECT_FALSE(f.FPlaceSlots[0]->FFilled);
  EXPECT_EQ(f.FTotals[0], 60);

  // Three asked for by right click, two left to give.
  TOzm_ItemImage* more = SlotOf(44151);
  ASSERT_NE(more, nullptr);
  const TPoint o = more->ScreenOrigin();
  RightClick(o.X + 18, o.Y + 18);
  ASSERT_TRUE(Until([] { return wb_TextInputForm && wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要捐「松木」的数量");
  Type("3");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Logged("donated 2 pieces of item 44151"); }));
  EXPECT_EQ(f.FTotals[0], 180);

  ClickOn(f.FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_OzmItemForm) == nullptr; }));
  EXPECT_EQ(logs.Text(), "") << "every picture of the window is in the demo";
}

TEST_F(HeadquartersItemRoad, ThePairingBowlOnTheItemBarOpensThePairingWindow) {
  EnterWorld();
  const TRoleBagSection& bag = wb_Role1->Bag(3);
  int32_t pos = -1;
  for (int32_t i = 0; i < bag.Used; ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == 45016) pos = i;
  ASSERT_GE(pos, 0);
  wb_Role1->AddShortcutItem(3, pos);
  int slot = -1;
  for (int i = 0; i < 8; ++i)
    if (wb_Role1->FItemBar[static_cast<size_t>(i)].Item == 45016) slot = i;
  ASSERT_GE(slot, 0);
  Frames(2);
  const Twb_ShortCutImage* image = wb_ControlForm->FItemSlots[static_cast<size_t>(slot)];
  ASSERT_NE(image, nullptr);
  const TPoint o = image->ScreenOrigin();
  RightClick(o.X + image->Width / 2, o.Y + image->Height / 2, 0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_OzmItemForm) != nullptr; }, 20));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OzmItemForm)->FMode, 2);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OzmItemForm)->FCurrentTab, 1);
  Frames(3);
  ClickOn(SessionSlot(&TOrgsState::wb_OzmItemForm)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_OzmItemForm) == nullptr; }));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
