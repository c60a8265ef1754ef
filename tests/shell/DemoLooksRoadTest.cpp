// The demo's stand-in pictures as a player meets them, the whole client on the headless
// host against the local game server in this process, each window reached by pointer
// and keys: no picture shows its file name (a face without a word given is a plain
// framed face), a button carries the word its window gives it, whole, the gauges'
// frames leave their numbers whole, the mall's salesman leaves the buy buttons' column
// clear, and the notice line is drawn above the windows.
//
// The probes were tried on the faults as found: with the demo writer putting the key
// back on every face without a word (and the table games' name on theirs), every
// FileNameShown check below failed (the panel's "yu010", "yu041", the table's
// "F_Head" and "Btn_Eats", the bag's scroll buttons, the strip's "seaf69"); with the ship strip's
// one-character words ("修", "岸") the whole-word checks failed; with the salesman's old
// full frame at (605, 365) the column check failed; with the ticker drawn before the
// window stack the notice check failed.
//
// WB_SCREENSHOT_DIR=folder writes the frames probed as PNG files, in the readable
// outline fonts, to look at.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AtSea.h"
#include "DrawnTexts.h"
#include "FileNameProbe.h"
#include "FrameText.h"
#include "LabelProbe.h"
#include "ShotClient.h"
#include "features/mall/MallState.h"
#include "features/mall/shop/Tol_store.h"
#include "features/minigames/MinigamesState.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/pets/PetForm.h"
#include "features/pets/PetsState.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/HudState.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "platform/CodePage.h"
#include "shell/DemoServerClient.h"
#include "ui/DragButton.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/kits/Tol_Widgets.h"

namespace {

constexpr uint16_t kWordInk = 0xFFE0;  // the stand-ins' words on their slate faces

// The pictures of the list whose file names the frame shows, one a line; empty when
// none shows.
std::string FileNamesShown(const std::vector<uint16_t>& Frame, const std::vector<TPlacedPicture>& Pictures) {
  std::string out;
  for (const TPlacedPicture& p : Pictures)
    if (FileNameShown(Frame, p))
      out += std::string(p.Key) + " at (" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")\n";
  return out;
}

// The word a button's stand-in carries, whole, as the demo writer paints it on its
// face inside the border.
bool WordOn(const std::vector<uint16_t>& Frame, int X, int Y, int W, int H, const std::string& Word) {
  return ProbeLabel(Frame, X + 1, Y + 1, W - 2, H - 2, Word, kWordInk, 16).Whole();
}

struct DemoLooksRoad : TShotClient {
  void MouseAway() {
    MoveTo(2, 300);
    Frames(3);
  }
};

TEST_F(DemoLooksRoad, ThePanelShowsNoFileNameAndItsGaugeNumbersWhole) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  MouseAway();
  const Twb_ControlForm& panel = *wb_ControlForm;
  const int x0 = panel.Left, y0 = panel.Top;
  std::vector<TPlacedPicture> pictures = {{"yu009", x0, y0 - 108, 800, 108}, {"yu010", x0, y0 - 174, 160, 66}};
  for (int i = 0; i < 4; ++i) pictures.push_back({"yu022", x0 + 8, y0 - 100 + 23 * i, 146, 21});
  static constexpr int kStatusX[7] = {5, 28, 50, 71, 94, 115, 138};
  static constexpr const char* kStatus[7] = {"yu041", "yu042", "yu043", "yu044", "yu045", "yu046", "yu047"};
  for (int i = 0; i < 7; ++i) pictures.push_back({kStatus[i], x0 + kStatusX[i], y0 - 131, 18, 18});
  static constexpr int kGaugeTop[4] = {-97, -74, -51, -28};
  for (int g = 0; g < 4; ++g)
    for (const char* key : {"yu016", "yu017", "yu014", "yu015", "yu048"})
      pictures.push_back({key, x0 + 13, y0 + kGaugeTop[g], 136, 15});
  Shot("panel");
  EXPECT_EQ(FileNamesShown(Frame(), pictures), "");

  // Ctrl held shows the four gauges' numbers over their frames, each whole.
  TDrawnTexts drawn;
  Push(THostEventKind::KeyDown, 0, 0, VK_CONTROL);
  Frames(2);
  drawn.Clear();
  Frames(1);
  Shot("panel-numbers");
  int whole = 0;
  for (const TDrawnText& t : drawn.Texts())
    for (const char* name : {"精 ", "气 ", "神 ", "内力 "})
      if (t.Text.starts_with(name) && t.Text.find('/') != std::string::npos)
        whole += TDrawnTexts::Look(Frame(), t).Shown ? 1 : 0;
  EXPECT_EQ(whole, 4) << "the gauges' numbers shown whole";
  Push(THostEventKind::KeyUp, 0, 0, VK_CONTROL);
  Frames(1);
}

TEST_F(DemoLooksRoad, TheBagsScrollBarShowsNoFileName) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ClickOn(wb_SysButtons[2]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 30));
  MouseAway();
  Shot("bag");
  const TOzm_ScrollBar& bar = *SessionSlot(&TItemsState::wb_ItemForm)->Grid->ScrollBar;
  std::vector<TPlacedPicture> pictures;
  for (const Twb_GrBasic* w : {static_cast<const Twb_GrBasic*>(bar.UpButton), static_cast<const Twb_GrBasic*>(bar.DownButton),
                               static_cast<const Twb_GrBasic*>(bar.Thumb)}) {
    const TPoint o = w->ScreenOrigin();
    for (const char* key : {"scr001", "scr002", "scr003"}) pictures.push_back({key, o.X, o.Y, w->Width, w->Height});
  }
  EXPECT_EQ(FileNamesShown(Frame(), pictures), "");
}

TEST_F(DemoLooksRoad, TheChipsTablesButtonsCarryTheirWordsAndNoPictureItsFileName) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_NO_FATAL_FAILURE(JoinChipsRound());
  MouseAway();
  Shot("chips-table");
  const TTol_ChessMJ& t = *ChessMJGame();
  std::vector<TPlacedPicture> pictures = {{"F_back2", TTol_ChessMJ::kOriginX + 82, TTol_ChessMJ::kOriginY + 108, 370, 270}};
  static constexpr const char* kPortraits[] = {"man01",   "man02",   "man03",   "man04",   "woman01", "woman02",
                                               "woman03", "woman04", "woman05", "bman01",  "bman02",  "bman03",
                                               "bman04",  "bwoman01", "bwoman02", "bwoman03", "bwoman04", "bwoman05"};
  for (int s = 1; s <= 4; ++s) {
    const TPoint o = TTol_ChessMJ::SeatOrigin(s);
    pictures.push_back({"F_Head", o.X, o.Y, 70, 90});
    const TRect r = t.Seat(s).PortraitRect;
    if (t.Seat(s).Portrait >= 1)
      for (const char* key : kPortraits) pictures.push_back({key, r.Left, r.Top, 65, 64});
  }
  const TPoint wall = TTol_ChessMJ::WallPlace(1);
  for (const char* key : {"F_ChessC", "F_ChessU", "F_ChessL", "F_ChessR"}) pictures.push_back({key, wall.X, wall.Y, 43, 47});
  struct TButton {
    const TB_SGameBtn* Button;
    const char* Key;
    const char* Word;
  };
  const TButton buttons[] = {{t.FEatBtn.get(), "Btn_Eats", "吃"}, {t.FGetBtn.get(), "Btn_Gets", "摸牌"},
                             {t.FLeaveBtn.get(), "Btn_Leaves", "离开"}};
  for (const TButton& b : buttons) {
    pictures.push_back({b.Key, b.Button->X, b.Button->Y, b.Button->Width, b.Button->Height});
    EXPECT_TRUE(ProbeLabel(Frame(), b.Button->X + 2, b.Button->Y + 2, b.Button->Width - 4, b.Button->Height - 4, b.Word,
                           0xFFFF, 16)
                    .Whole())
        << GbkToUtf8(b.Word) << " on its button";
  }
  EXPECT_EQ(FileNamesShown(Frame(), pictures), "");
}

TEST_F(DemoLooksRoad, TheMallsSalesmanLeavesTheBuyButtonsColumnClear) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ClickOn(wb_MoneyButtons[0]);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolStore) && SessionSlot(&TMallState::wb_TolStore)->Visible; }));
  TTol_store& mall = *SessionSlot(&TMallState::wb_TolStore);
  ClickOn(mall.Tabs[1]);
  ASSERT_EQ(mall.FPage, 1);
  MouseAway();
  Shot("mall");
  EXPECT_EQ(FileNamesShown(Frame(), {{"TolF003", mall.Left + 664, mall.Top + 158, 120, 190},
                                     {"TolSman", mall.Left + 605, mall.Top + 365, 170, 160}}),
            "");
  // Between the second column's lower buttons and price lines the mall's face alone
  // shows: no line of the salesman's picture crosses the column.
  const std::vector<uint16_t>& f = Frame();
  const uint16_t face = f[static_cast<size_t>(mall.Top + 370) * 800 + mall.Left + 552];
  int other = 0;
  for (const auto& [top, bottom] : {std::pair{368, 396}, std::pair{442, 470}})
    for (int y = mall.Top + top; y < mall.Top + bottom; ++y)
      for (int x = mall.Left + 549; x < mall.Left + 636; ++x) other += f[static_cast<size_t>(y) * 800 + x] != face ? 1 : 0;
  EXPECT_EQ(other, 0) << "pixels of another picture between the second column's buttons";
}

TEST_F(DemoLooksRoad, TheNoticeLineShowsAWholeNoticeOverTheWindowsBelowIt) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(Until([&] { return wb_ManManager->FOwnMan->FPet && wb_Role1->GetPetKind() != 0; }));
  Frames(20);
  // The pet's status by the command panel: the pet is sad, and the notice says so while
  // its window stands over the notice line's place.
  ClickOn(wb_SysButtons[3]);
  ASSERT_TRUE(Until([&] { return wb_CommandForm->Visible; }, 30));
  const Twb_CommandButton* pet = nullptr;
  for (int tab = 1; tab <= Twb_CommandForm::kTabs && !pet; ++tab) {
    ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
    for (const auto& column : wb_CommandForm->FButtons)
      for (const Twb_CommandButton* b : column)
        if (b && b->FCode == 2017) pet = b;
  }
  ASSERT_NE(pet, nullptr);
  ClickOn(pet);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetForm) && SessionSlot(&TPetsState::wb_PetForm)->Visible; }, 100));
  const std::string notice = "Q宝心情不好，无法用心帮你做事";
  const int y = wb_NoteForm->Top + 10;
  // It scrolls in from the line's right end and out at its left: whole while its head
  // stands at the left end, over the pet window.
  const Tcs_PetForm& window = *SessionSlot(&TPetsState::wb_PetForm);
  ASSERT_LT(window.Left, 20 + 8 * static_cast<int>(notice.size()));
  bool whole = false;
  for (int frame = 0; frame < 1500 && !whole; ++frame) {
    Frames(1);
    for (int x = 20; x <= 28 && !whole; ++x) whole = ProbeText(Frame(), x, y, notice, 0xFFFF).Shown();
  }
  Shot("notice-over-the-pet-window");
  EXPECT_TRUE(whole) << "the notice whole on its line";
  EXPECT_TRUE(window.Visible);
}

struct DemoShipLooksRoad : TAtSeaClient {};

TEST_F(DemoShipLooksRoad, TheShipStripsButtonsCarryWholeWordsAndNoFileName) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));
  ASSERT_NO_FATAL_FAILURE(TakeShipOut());
  ASSERT_NO_FATAL_FAILURE(PutOutAt(kPoolX, kPoolY));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_CtrlBoat) && SessionSlot(&THudState::wb_CtrlBoat)->FShownFood == 200; }));
  ASSERT_NO_FATAL_FAILURE(SetSail());
  TOzm_CtrlBoat& ship = *SessionSlot(&THudState::wb_CtrlBoat);
  ASSERT_TRUE(Until([&] { return ship.Visible; }));
  MoveTo(2, 300);
  Frames(3);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SHIP_SHOT");
  const std::vector<uint16_t>& f = host.FrontBuffer();
  const int x0 = ship.Left, y0 = ship.Top;
  // The command buttons carry their hints whole; the repair and landing ones too.
  struct TWord {
    int X, Y, Size;
    const char* Word;
  };
  const TWord words[] = {{137, 78, 36, "肉搏"}, {539, 78, 36, "援助"}, {579, 78, 36, "分配"},
                         {182, 36, 25, "修复"}, {212, 36, 25, "登岸"}};
  for (const TWord& w : words)
    EXPECT_TRUE(WordOn(f, x0 + w.X, y0 + w.Y, w.Size, w.Size, w.Word)) << GbkToUtf8(w.Word);
  const std::vector<TPlacedPicture> pictures = {
      {"seaf37", x0, y0, 800, 158},          {"seaf73", x0 + 182, y0 + 36, 25, 25}, {"seaf70", x0 + 212, y0 + 36, 25, 25},
      {"seaf69", x0 + 504, y0 + 35, 18, 18}, {"seaf77", x0 + 556, y0 + 36, 22, 23}, {"seaf77", x0 + 586, y0 + 36, 22, 23},
      {"seaf50", x0 + 309, y0 + 88, 19, 19}, {"seaf51", x0 + 463, y0 + 89, 19, 19}, {"seaf52", x0 + 284, y0 + 109, 19, 19},
      {"seaf54", x0 + 489, y0 + 112, 19, 19}};
  EXPECT_EQ(FileNamesShown(f, pictures), "");
}

}  // namespace
