// The inlay smith's customer as a player meets him: the whole client on the headless
// host against the demo's local game server, by pointer. The command panel's 镶嵌强化
// offers the stone strengthening: the suit stone at level 2 and the low strengthening
// stone are dragged from the fourth tab into the cells (the middle stone is refused),
// OK is answered with level 3, the window says so and then refuses to go past the top.
// The weapon and armour inlay puts the defence stone into the piece's free hole.
// The inlay smith's replies open the attribute inlay and, through the forge choice,
// the heaven-forged strengthening; his self-study reply lists the arts, a click on
// one chooses it and confirm spends the token and sends the art.
#include <gtest/gtest.h>

#include <string>


#include "ErrorLogCapture.h"
#include "SceneGameRoad.h"
#include "engine/tables/ItemTable.h"
#include "features/mall/Tol_Inlay.h"
#include "features/mall/Tol_LogoutStudy.h"
#include "fixtures/demo/crafting/CraftingDemo.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "items/Ozm_Form.h"
#include "ui/Button.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/kits/Tol_Scroll.h"
#include "world/Role.h"
#include "features/mall/MallState.h"
#include "hud/HudState.h"

namespace {

struct InlayRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("inlay", "inlay1"));
  }
  // The smith's reply Reply, from beside him.
  bool Reply(int Reply) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "镶嵌师傅") npc = n;
    if (!npc) return false;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) return false;
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    return true;
  }
  void ChooseRow(int32_t Row) {
    ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 50));
    const TRect row = wb_OzmForm->RowRect(Row);
    Click((row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2);
  }
  void Drag(const Twb_GrBasic* from, const Twb_GrBasic* to) {
    const TPoint a = from->ScreenOrigin(), b = to->ScreenOrigin();
    Push(THostEventKind::MouseDown, a.X + 18, a.Y + 18);
    Frames(1);
    MoveTo(b.X + 18, b.Y + 18);
    Push(THostEventKind::MouseUp, b.X + 18, b.Y + 18);
    Frames(2);
  }
  bool Noted(const std::string& Text) const {
    for (const Twb_NoteForm::TNotice& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
  int SeenStarting(const std::string& Head) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message.starts_with(Head) ? 1 : 0;
    return n;
  }
  int SeenBytes(const std::string& Message) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == Message ? 1 : 0;
    return n;
  }
};

TEST_F(InlayRoad, TheStoneStrengtheningTakesItsStoneAndRisesToTheTop) {
  ASSERT_NO_FATAL_FAILURE(RunCommand(2035));
  ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolInlay) && SessionSlot(&TMallState::wb_TolInlay)->Visible; }, 30));
  TTol_Inlay& w = *SessionSlot(&TMallState::wb_TolInlay);
  EXPECT_EQ(w.FMode, 4);
  // The fourth tab: the suit stone, then the low and the middle stone.
  ASSERT_EQ(w.FList->Tag, 3);
  const std::vector<TOzm_GridItem>& listed = w.FList->ItemLists[3];
  ASSERT_GE(listed.size(), 3u);
  EXPECT_EQ(listed[0].ItemNo, fixtures::DemoInlaySuitStone);
  Drag(w.FList->Cells[0][0], w.FEquipment->Cells[0][0]);
  ASSERT_EQ(w.EquipmentCell().ItemNo, fixtures::DemoInlaySuitStone);
  EXPECT_EQ(w.FCurrentText, "2级:防加16");
  Drag(w.FList->Cells[2][0], w.FMaterial->Cells[0][0]);
  EXPECT_TRUE(Noted("请放入强化石"));
  EXPECT_EQ(w.MaterialCell().ItemNo, 0);
  Drag(w.FList->Cells[1][0], w.FMaterial->Cells[0][0]);
  ASSERT_EQ(w.MaterialCell().ItemNo, fixtures::DemoInlayStoneLow);
  ClickOn(w.FOkButton);
  ASSERT_TRUE(Until([&] { return w.EquipmentCell().Value == 3; }, 50));
  EXPECT_TRUE(Noted("强化成功"));
  EXPECT_TRUE(Noted("物品升级"));
  EXPECT_EQ(w.MaterialCell().ItemNo, 0);
  EXPECT_EQ(w.FNextText, "已达上限");
  EXPECT_EQ(SeenStarting("\x9F\x38"), 1);
  // At the top nothing more goes out.
  Frames(20);
  ClickOn(w.FOkButton);
  Frames(2);
  EXPECT_TRUE(Noted("已达强化上限"));
  EXPECT_EQ(SeenStarting("\x9F\x38"), 1);
  ClickOn(w.FCancelButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolInlay) == nullptr; }, 10));
  EXPECT_EQ(logs.Text(), "");
}

// The weapon and armour inlay: the piece and the defence stone from the fourth tab into
// the cells, OK sends both; the server takes them, marks the piece's second hole taken
// and gives the piece back, and the window has closed.
TEST_F(InlayRoad, TheWeaponAndArmourInlayPutsTheStoneIntoThePiecesFreeHole) {
  ASSERT_NO_FATAL_FAILURE(RunCommand(2035));
  ASSERT_NO_FATAL_FAILURE(ChooseRow(1));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolInlay) && SessionSlot(&TMallState::wb_TolInlay)->Visible; }, 30));
  TTol_Inlay& w = *SessionSlot(&TMallState::wb_TolInlay);
  EXPECT_EQ(w.FMode, 3);
  ASSERT_EQ(w.FList->Tag, 3);
  const std::vector<TOzm_GridItem>& listed = w.FList->ItemLists[3];
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(listed[0].ItemNo, fixtures::DemoInlaySuitStone);
  EXPECT_EQ(listed[1].ItemNo, fixtures::DemoInlayPiece);
  // The stone is no piece of the item extras: the equipment cell leaves it.
  Drag(w.FList->Cells[0][0], w.FEquipment->Cells[0][0]);
  EXPECT_EQ(w.EquipmentCell().ItemNo, 0);
  Drag(w.FList->Cells[1][0], w.FEquipment->Cells[0][0]);
  ASSERT_EQ(w.EquipmentCell().ItemNo, fixtures::DemoInlayPiece);
  Drag(w.FList->Cells[0][0], w.FMaterial->Cells[0][0]);
  ASSERT_EQ(w.MaterialCell().ItemNo, fixtures::DemoInlaySuitStone);
  ClickOn(w.FOkButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolInlay) == nullptr; }, 10));
  EXPECT_EQ(SeenBytes(std::string("\x9F\x37\x87\xF1\x04\x00\x01\x74\xF1\x02\x00\x01", 12)), 1);
  ASSERT_TRUE(Until([this] { return Noted("武防镶嵌成功"); }, 50));
  EXPECT_EQ(wb_Role1->CountBagItem(fixtures::DemoInlaySuitStone), 0) << "the stone went into the piece";
  EXPECT_EQ(wb_Role1->CountBagItem(fixtures::DemoInlayPiece), 1) << "the piece came back";
  const int entry = FindEquipStoneEntry(fixtures::DemoInlayPieceValue);
  ASSERT_GT(entry, 0);
  EXPECT_NE(EquipStoneTable[static_cast<size_t>(entry)].Hole2, 0) << "its second hole holds the stone";
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(InlayRoad, TheSmithOpensTheAttributeInlayAndTheForgeChoicesStrengthening) {
  ASSERT_TRUE(Reply(0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolInlay) && SessionSlot(&TMallState::wb_TolInlay)->Visible; }, 50));
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolInlay)->FMode, 1);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolInlay)->Left, 277);
  ClickOn(SessionSlot(&TMallState::wb_TolInlay)->FOkButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolInlay) == nullptr; }, 10));
  ASSERT_TRUE(Until([&] { return SeenBytes(std::string("\x9F\x34", 2) + std::string(7, '\0')) == 1; }, 30));
  ASSERT_TRUE(Reply(1));
  ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolInlay) && SessionSlot(&TMallState::wb_TolInlay)->Visible; }, 50));
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolInlay)->FMode, 2);
  ClickOn(SessionSlot(&TMallState::wb_TolInlay)->FCancelButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolInlay) == nullptr; }, 10));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(InlayRoad, TheSelfStudyChoosesAnArtAndSpendsTheToken) {
  ASSERT_TRUE(Reply(2));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolLogoutStudy) && SessionSlot(&TMallState::wb_TolLogoutStudy)->Visible; }, 50));
  TTol_LogoutStudy& w = *SessionSlot(&TMallState::wb_TolLogoutStudy);
  // The partner art is not listed; the sword art is.
  int32_t sword = -1;
  for (size_t i = 0; i < w.FArts.size(); ++i) {
    EXPECT_NE(w.FArts[i].Art, 2501);
    if (w.FArts[i].Art == 1201) sword = static_cast<int32_t>(i);
  }
  ASSERT_GE(sword, 0);
  EXPECT_EQ(w.FArts[static_cast<size_t>(sword)].Name, "青锋剑法");
  // Scrolled down to it when it is past the nine rows.
  while (w.IndexOfRow(0) >= 0 && sword - w.IndexOfRow(0) >= TTol_LogoutStudy::kRows) {
    ClickOn(w.FScroll->DownButton);
    Frames(2);
  }
  const int32_t row = sword - w.IndexOfRow(0);
  // The sword art of another sect: said so, and chosen all the same (the charm spares
  // the basic-art rules).
  Click(w.Left + 30, w.Top + 67 + 20 * row + 5);
  Frames(2);
  EXPECT_EQ(w.FSelected, sword);
  EXPECT_TRUE(Noted("非自身门派武功"));
  ClickOn(w.FConfirmButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_TolLogoutStudy) == nullptr; }, 10));
  ASSERT_TRUE(Until([&] { return SeenBytes(std::string("\x31\xA8\xB1\x04", 4)) == 1; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
