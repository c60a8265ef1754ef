// The own house's stalls and storage furniture as its owner uses them, the whole
// client on the headless host against the demo's local game server, by pointer and
// keys: the buying stall takes a new order typed in its input window; the cabinet
// stores the bed and refuses the book, hands out the cloth and closes; the bookcase
// offers the book and keeps it; the grant list shows the authorised names; the game
// table opens its chooser of 30 games.
#include <gtest/gtest.h>

#include <string>

#include "features/houses/HouseListForms.h"
#include "features/houses/HousingWindows.h"
#include "features/houses/StallWindows.h"
#include "features/houses/StorageFurniture.h"
#include "features/houses/Wix_homeHandle.h"
#include "hud/NoteForm.h"
#include "items/Ozm_Form.h"
#include "scene/MapCtrl.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "support/SentBytes.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/houses/HousesState.h"
#include "devserver/features/houses/HouseScenario.h"

namespace {

constexpr int kStallsHouseMap = 23001;
constexpr uint16_t kStallsBook = 56500, kStallsBed = 49504;

class HouseStallsRoad : public TDemoServerClient {
 protected:
  void AdjustScenario(TScenario& s) override {
    TDevHouseScenario& h = s.Section<TDevHouseScenario>();
    h.VillageEntryX = 1300;
    h.VillageEntryY = 900;
    h.VillageX = h.HouseLeaveX;
    h.VillageY = h.HouseLeaveY;
  }
  Twb_Man* Own() const { return wb_ManManager->FOwnMan; }
  void ClickMapPoint(int X, int Y) {
    const int sx = X - wb_MapCtrl->FViewX, sy = Y - wb_MapCtrl->FViewY;
    ASSERT_TRUE(sx >= 0 && sx < 800 && sy >= 0 && sy < 600) << X << "," << Y << " is off the screen";
    ClickMap(sx, sy);
  }
  void ArriveOn(int Map) {
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == Map && wb_SceneCtrl->FAwaitingPlacement == 0; }, 600))
        << "on " << wb_SceneCtrl->FMapNo << " instead of " << Map;
    Frames(20);
  }
  void EnterOwnHouse() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("houses", "houses1"));
    ClickMapPoint(1400, Own()->GetY());
    ASSERT_NO_FATAL_FAILURE(ArriveOn(1305));
    ClickMapPoint(1300, 900);
    ASSERT_NO_FATAL_FAILURE(ArriveOn(21000));
    ASSERT_NO_FATAL_FAILURE(DeclineTheVillagesBedAndCloseItsList());
    ASSERT_TRUE(Until([&] { return wb_HomeHandle && wb_HomeHandle->IndexOfPlot(1) >= 0; }, 50));
    const TScenario& s = DemoScenario();
    const TDevHouseScenario& h = s.Section<TDevHouseScenario>();
    ClickMapPoint(h.HouseEntryX, h.HouseEntryY);
    ASSERT_NO_FATAL_FAILURE(ArriveOn(kStallsHouseMap));
    // The neighbour's rent offer comes first; it is declined.
    ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_HomeOfferForm) != nullptr; }, 50));
    ClickOn(SessionSlot(&THousesState::wb_HomeOfferForm)->FDeclineButton);
    Frames(5);
  }
  bool Noticed(const std::string& Text) const {
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  bool NoticedStart(const std::string& Lead) const {
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text.rfind(Lead, 0) == 0) return true;
    return false;
  }
  std::string LastRequest() const { return server->Seen().empty() ? std::string() : server->Seen().back().Message; }
  bool Requested(const std::string& Bytes) const {
    for (const TSeenRequest& r : server->Seen())
      if (r.Message == Bytes) return true;
    return false;
  }
  // Where on the screen the mouse points at the house piece Piece: the screen around
  // its cell is searched as the mouse moves over it.
  bool FindPiece(int32_t Piece, int32_t Column, int32_t Row, int& X, int& Y) {
    TQOR_NPCModule* target = &wb_HouseDraw->Layouts().Module(Piece);
    int32_t mx = 0, my = 0;
    wb_HouseDraw->CellToPixel(Column, Row, mx, my);
    const int cx = mx - wb_MapCtrl->FViewX, cy = my - wb_MapCtrl->FViewY;
    const bool shown = wb_NoteForm && wb_NoteForm->Visible;
    if (shown) wb_NoteForm->SetVisible(false);
    bool found = false;
    for (int dy = 8; dy >= -96 && !found; dy -= 8)
      for (int dx = -64; dx <= 64 && !found; dx += 8) {
        X = cx + dx;
        Y = cy + dy;
        if (X < 0 || X >= 800 || Y < 0 || Y >= 600) continue;
        MoveTo(X, Y);
        Frames(1);
        found = wb_MenuHandler->Hover == target;
      }
    if (shown) wb_NoteForm->SetVisible(true);
    return found;
  }
  void UsePiece(int32_t Piece, int32_t Column, int32_t Row) {
    int x = 0, y = 0;
    ASSERT_TRUE(FindPiece(Piece, Column, Row, x, y)) << "piece " << Piece << " is not under the mouse anywhere";
    ClickMap(x, y);
  }
  // The bag index of Item in the cabinet's shown section; -1 past the 20 cells.
  static int32_t CellOf(uint16_t Item) {
    const QOR_PlayerBoxItemForm& w = *SessionSlot(&THousesState::wb_PlayerBoxItemForm);
    for (int32_t row = 0; row < 4; ++row)
      for (int32_t col = 0; col < 5; ++col)
        if (w.Shown(0, col, row).Item == Item) return row * 5 + col;
    return -1;
  }
  // The cell of Item in the cabinet's shown section, the bag bar's down arrow pressed
  // until it shows; -1 when it never does.
  int32_t ScrollTo(uint16_t Item) {
    QOR_PlayerBoxItemForm& w = *SessionSlot(&THousesState::wb_PlayerBoxItemForm);
    for (int step = 0; step < 110; ++step) {
      if (const int32_t cell = CellOf(Item); cell >= 0) return cell;
      const int32_t before = w.FBagRow[static_cast<size_t>(w.FSection - 1)];
      Click(w.Left + 284 + 13, w.Top + 120 + 166 - 10);
      if (w.FBagRow[static_cast<size_t>(w.FSection - 1)] == before) return -1;
    }
    return -1;
  }
  void ClickCabinetCell(int32_t Side, int32_t Cell) {
    const QOR_PlayerBoxItemForm& w = *SessionSlot(&THousesState::wb_PlayerBoxItemForm);
    const int x0 = Side == 0 ? 79 : 335, y0 = Side == 0 ? 126 : 124;
    Click(w.Left + x0 + 40 * (Cell % 5) + 18, w.Top + y0 + 40 * (Cell / 5) + 18);
  }
};

TEST_F(HouseStallsRoad, TheOwnerOrdersAtTheBuyingStallAndUsesTheCabinetAndTheBookcase) {
  ASSERT_NO_FATAL_FAILURE(EnterOwnHouse());

  // The buying stall from the attributes window: one order is there, a new one is typed.
  ASSERT_NO_FATAL_FAILURE(RunCommand(2022));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_HomeAttForm) != nullptr && SessionSlot(&THousesState::wb_HomeAttForm)->Visible; }, 30));
  ClickOn(SessionSlot(&THousesState::wb_HomeAttForm)->FButtons[6]);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_RegraterForm) != nullptr && SessionSlot(&THousesState::wb_RegraterForm)->Visible; }, 50));
  Twix_RegraterForm& stall = *SessionSlot(&THousesState::wb_RegraterForm);
  ASSERT_GE(stall.FItemList.size(), 2u);
  EXPECT_EQ(stall.FRowCount, 1);
  const uint16_t ordered = stall.FItemList[0].Item;
  Click(stall.Left + 150, stall.Top + 87 + 6);
  ASSERT_NE(SessionSlot(&THousesState::wb_OrderInputForm), nullptr);
  Type("5");
  Key(VK_RETURN);
  Type("100");
  Key(VK_RETURN);
  const std::string order = std::string("\x9E\x11\x02", 3) + std::string{char(ordered & 0xFF), char(ordered >> 8)} +
                            std::string("\x05\x00\x64\x00\x00\x00", 6);
  ASSERT_TRUE(Until([&] { return Requested(order); }, 50)) << sender_test::ToHex(LastRequest());
  ASSERT_TRUE(Until([&] { return stall.FRowCount == 2; }, 50));
  EXPECT_EQ(stall.FItemList[0].OrderedFlag, 1);
  EXPECT_EQ(wb_Role1->FMoney, 3'000'000u - 100);
  Click(stall.Left + 463 + 8, stall.Top + 36 + 8);
  ASSERT_TRUE(Until([&] { return LastRequest() == std::string("\x9E\x1D", 2); }, 30));
  EXPECT_EQ(SessionSlot(&THousesState::wb_RegraterForm), nullptr);

  // The grant list: the authorised names and the organisation.
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeAttForm), nullptr);
  ClickOn(SessionSlot(&THousesState::wb_HomeAttForm)->FButtons[2]);
  Frames(3);
  ASSERT_NE(SessionSlot(&THousesState::wb_PickUpForm), nullptr);
  const Twix_PickUpForm& menu = *SessionSlot(&THousesState::wb_PickUpForm);
  Click(menu.Left + 40, menu.Top + 42 + 25 * 2 + 8);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_PermitListForm) != nullptr && SessionSlot(&THousesState::wb_PermitListForm)->Visible; }, 50));
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm)->Count(), 2);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm)->OrgLine(), "~你已经授权给你的组织~");
  Click(SessionSlot(&THousesState::wb_PermitListForm)->Left + 223 + 8, SessionSlot(&THousesState::wb_PermitListForm)->Top + 5 + 8);
  Frames(3);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm), nullptr);
  if (SessionSlot(&THousesState::wb_HomeAttForm)) SessionSlot(&THousesState::wb_HomeAttForm)->Close();
  Frames(3);

  // The cabinet (the house's first piece): the book is refused, the bed stored.
  ASSERT_NO_FATAL_FAILURE(UsePiece(0, 18, 19));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_PlayerBoxItemForm) != nullptr && wb_HomeHandle->FBoxHandle &&
                                 wb_HomeHandle->FBoxHandle->FItemCount == 3; }, 50));
  EXPECT_TRUE(Requested(std::string("\x9D\x05\x01", 3)));
  EXPECT_TRUE(Requested(std::string("\x9D\x06\x01", 3)));
  QOR_PlayerBoxItemForm& cabinet = *SessionSlot(&THousesState::wb_PlayerBoxItemForm);
  ClickOn(cabinet.FTabs[2]);
  const int32_t bed = ScrollTo(kStallsBed);
  ASSERT_GE(bed, 0);
  ClickCabinetCell(0, bed);
  ASSERT_TRUE(Until([&] { return LastRequest().substr(0, 5) == std::string("\x9D\x07\x01\x60\xC1", 5); }, 30))
      << sender_test::ToHex(LastRequest());
  EXPECT_EQ(wb_HomeHandle->FBoxHandle->Slot(3, 0).Item, kStallsBed);
  const int32_t book = ScrollTo(kStallsBook);
  ASSERT_GE(book, 0);
  ClickCabinetCell(0, book);
  EXPECT_TRUE(Noticed("秘笈手札只能存放于书柜"));
  EXPECT_EQ(wb_HomeHandle->FBoxHandle->FItemCount, 4);
  // The cloth out: its slot empties at once, the count drops with the server's word.
  ClickCabinetCell(1, 0);
  ASSERT_TRUE(Until([&] { return LastRequest() == std::string("\x9D\x08\x01\x11\x27\x00\x00\x01", 8); }, 30))
      << sender_test::ToHex(LastRequest());
  EXPECT_EQ(wb_HomeHandle->FBoxHandle->Slot(0, 0).Item, 0);
  ASSERT_TRUE(Until([&] { return wb_HomeHandle->FBoxHandle->FItemCount == 3; }, 30));
  EXPECT_TRUE(NoticedStart("您已经成功提出"));
  Click(cabinet.Left + 570 + 8, cabinet.Top + 30 + 8);
  ASSERT_TRUE(Until([&] { return LastRequest() == std::string("\x9D\x0E\x01", 3); }, 30));
  EXPECT_EQ(SessionSlot(&THousesState::wb_PlayerBoxItemForm), nullptr);
  EXPECT_EQ(wb_HomeHandle->FBoxHandle, nullptr);

  // The bookcase (the fifth piece) offers the book carried, and keeps it.
  ASSERT_NO_FATAL_FAILURE(UsePiece(4, 18, 21));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_PlayerBookItemForm) != nullptr && wb_HomeHandle->FBookHandle; }, 50));
  QOR_PlayerBookItemForm& bookcase = *SessionSlot(&THousesState::wb_PlayerBookItemForm);
  int32_t place = -1;
  for (int32_t k = 0; k < 6 && place < 0; ++k)
    if (bookcase.Shown(0, k % 2, k / 2).Item == kStallsBook) place = k;
  ASSERT_GE(place, 0) << "the book is not among the books carried";
  Click(bookcase.Left + 94 + 40 * (place % 2) + 18, bookcase.Top + 100 + 40 * (place / 2) + 18);
  ASSERT_TRUE(Until([&] { return LastRequest().substr(0, 5) == std::string("\x9D\x07\x05\xB4\xDC", 5); }, 30))
      << sender_test::ToHex(LastRequest());
  EXPECT_EQ(bookcase.Shown(0, place % 2, place / 2).Item, 0);
  EXPECT_EQ(bookcase.Shown(1, 0, 0).Item, kStallsBook);
  Click(bookcase.Left + 476 + 8, bookcase.Top + 30 + 8);
  ASSERT_TRUE(Until([&] { return LastRequest() == std::string("\x9D\x0E\x05", 3); }, 30));

  // The game table (the sixth piece): its holder gets the chooser of 30 games.
  ASSERT_NO_FATAL_FAILURE(UsePiece(5, 18, 24));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_GameBoardForm) != nullptr && SessionSlot(&THousesState::wb_GameBoardForm)->Visible; }, 30));
  EXPECT_EQ(SessionSlot(&THousesState::wb_GameBoardForm)->Count(), 30);
  EXPECT_EQ(wb_HomeHandle->FGameBoardOpen, 1);
}

}  // namespace
