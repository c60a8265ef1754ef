/*
 * Runs the key box window from deal to prize. An offer fills the cells and resets the round; the
 * button model FButtons turns each press into a TBoxPress, which Apply carries out; the server's
 * draw then starts the light towards the winning cell. Paint moves the light on and tells FButtons
 * when it stops, so a round finishes through drawing. Cell numbers count from 1, with 0 for none,
 * while the arrays count from 0.
 */
#include "features/mall/slots/SHK_Laba.h"

#include "engine/sound/SoundForm.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/slots/BoxState.h"
#include "features/mall/slots/BoxWindowKit.h"
#include "text/ChineseType.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"

namespace {

constexpr const char* kSpinSound = "labarun";
constexpr int32_t kBoxCellSide = 120;

// Without a role the count is 0, so the window can be built and its keys read at any time.
int32_t Carried(uint16_t Item) { return GameContext().Role() ? GameContext().Role()->CountFreeBagItem(Item) : 0; }

}  // namespace

std::string SpecialBoxResult(uint16_t Item, uint8_t Code) {
  return boxes::SpecialResultText(boxes::ItemName(Item), boxes::ItemName(boxes::kSpecialUnitItem), Code);
}

TSHK_Laba::TSHK_Laba() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(0, 0, 720, 600);
  SetBorderWidth(8);
  FBackground = p.PictureNo("m10_001");
  FSpecialBackground = p.PictureNo("m10_017");
  FOverlay = p.PictureNo("m10_002");
  FFrame = p.PictureNo("m10_015");
  const bool simplified = IsSimplifiedChinese(false);
  for (int i = 0; i < 6; ++i) {
    // The six button pictures are numbered 3 to 8, or 9 to 14 with simplified characters. The zero
    // padding below changes at 10: 9 gives m10_009 and 10 gives m10_010.
    const int n = (simplified ? 9 : 3) + i;
    FButtonPictures[static_cast<size_t>(i)] = p.PictureNo((n < 10 ? "m10_00" : "m10_0") + std::to_string(n));
  }
  FCloseButton = AddCloseButton(this, 695, 0);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  ReadKeys(true);
}

TSHK_Laba::~TSHK_Laba() {
  ForgetSessionSlot(&TMallState::wb_SHKLaba, this);
}

void TSHK_Laba::ReadKeys(bool Golden) {
  FButtons.Silver = Carried(boxes::kSilverKey);
  FButtons.Gold = Carried(boxes::kGoldKey);
  // With Golden false the earlier golden key count stays, which is what a finished raise uses.
  if (Golden) FButtons.Golden = Carried(boxes::kGoldenKey);
}

void TSHK_Laba::OnBoxOffer(const boxes::TBoxPrizes& Cells, uint16_t KeyItem, int32_t SpecialEntry) {
  const boxes::TBoxMode mode = boxes::BoxModeOfKey(KeyItem);
  // A change of mode needs a new button model. Only the flags and the draw count are carried over;
  // the rest starts afresh, including the key counts, which is why ReadKeys has to run further
  // down.
  if (mode != FButtons.Mode()) {
    const boxes::TKeyBoxButtons kept = FButtons;
    FButtons = boxes::TKeyBoxButtons(mode);
    FButtons.Flags = kept.Flags;
    FButtons.Draws = kept.Draws;
  }
  // A negative entry leaves the stored one alone.
  if (mode == boxes::TBoxMode::Special && SpecialEntry >= 0) FButtons.SpecialEntry = SpecialEntry;
  FCells = Cells;
  FButtons.Dealt();
  FLight.ClearWin();
  FInfoHook = true;
  ReadKeys(true);
  SetVisible(true);
  ShowModal();
}

bool TSHK_Laba::OnBoxDraw(const boxes::TBoxPrize& Prize) {
  // A prize that matches no cell changes nothing: the light, the buttons and the sound stay as
  // they were, and the caller gets false.
  const int cell = boxes::PrizeCell(FCells, Prize);
  if (cell == 0) return false;
  FButtons.Drawn(cell);
  FLight.Start(cell, wb_NowTime);
  PlaySoundEffect(kSpinSound, true);
  return true;
}

void TSHK_Laba::OnRaiseDone() { ReadKeys(false); }

void TSHK_Laba::ShowModal() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TSHK_Laba::UseSpecialItem() {
  const int32_t entry = FButtons.SpecialEntry;
  if (entry < 0) return;
  // Cleared before the item is used, so that a further call, for example from Close after a button
  // press, cannot use the entry twice.
  FButtons.SpecialEntry = -1;
  if (GameContext().Role()) GameContext().Role()->UseBagItem(3, entry, 0);
}

void TSHK_Laba::Apply(const boxes::TBoxPress& Press) {
  for (const std::string& r : Press.Requests) boxes::SendBoxRequest(r);
  if (Press.UseSpecial) UseSpecialItem();
  if (Press.Notice) AddNotice(Press.Notice, 0);
  // Comes last because Close ends the window. After UseSpecial it finds the entry already taken
  // and so does not use the item again.
  if (Press.Close) Close();
}

void TSHK_Laba::Press(int Button) {
  switch (Button) {
    case 0: return Apply(FButtons.PressA());
    case 1: return Apply(FButtons.PressB());
    case 2: return Apply(FButtons.PressC());
    case 3: return Apply(FButtons.PressD());
    // Only this button needs to know how many key boxes are still carried, and they are counted at
    // the moment of the press.
    case 4: return Apply(FButtons.PressE(Carried(boxes::kKeyBox)));
    case 5: return Apply(FButtons.PressF());
    default: return;
  }
}

void TSHK_Laba::Close() {
  TBoxState* s = BoxState();
  if (FButtons.Mode() == boxes::TBoxMode::Special) {
    // FBoxKeyItem is left standing here, unlike in the other two branches, because the result of
    // the item is still to come and the key tells which kind of box it belongs to.
    if (FButtons.SpecialEntry >= 0) {
      // The special item is used all the same; its result comes as a notice.
      UseSpecialItem();
    } else {
      if (!FResultText.empty()) AddNotice(FResultText, 0);
      if (s) s->FBoxKeyItem = 0;
    }
  } else {
    boxes::SendBoxRequest(boxes::BoxFinishRequest());
    if (s) s->FBoxKeyItem = 0;
  }
  // The sound is otherwise stopped in Paint when the light comes to rest, and a window closed in
  // mid-run no longer gets there.
  if (FLight.Running()) StopSoundEffect(kSpinSound);
  ForgetSessionSlot(&TMallState::wb_SHKLaba, this);
  boxes::EndWindow(this);
}

void TSHK_Laba::MouseDown(TShiftState, int X, int Y) {
  const auto places = boxes::BoxButtonPlaces(FButtons.Mode());
  // The places depend on the mode, and buttons that it does not show are skipped, so a click on
  // their spot does nothing.
  for (int i = 0; i < 6; ++i) {
    const boxes::TBoxButtonPlace& b = places[static_cast<size_t>(i)];
    if (b.Shown && X >= b.X && X < b.X + boxes::kBoxButtonW && Y >= b.Y && Y < b.Y + boxes::kBoxButtonH)
      return Press(i);
  }
}

void TSHK_Laba::ShowPrizeInfo(int Cell) {
  if (Cell < 1 || Cell > boxes::kBoxCells) return;
  const uint16_t item = FCells[static_cast<size_t>(Cell - 1)].Item;
  // The item table's stack size as the count, value 0.
  boxes::ShowCellPrize(Cell, FShownCell, item, 0, ItemStackByte(item), Top + 200);
}

void TSHK_Laba::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const boxes::TBoxMode mode = FButtons.Mode();
  p.DrawPicture(mode == boxes::TBoxMode::Special ? FSpecialBackground : FBackground, Left, Top, true);
  // Step is true when the run ends. It comes before the drawing so that the cells, buttons and
  // prize text below already show the stopped state in this frame.
  if (FLight.Step(wb_NowTime)) {
    FButtons.Stopped();
    StopSoundEffect(kSpinSound);
  }
  for (int m = 1; m <= boxes::kBoxCells; ++m) {
    const TPoint c = boxes::BoxCellCorner(m);
    p.DrawItemPicture(c.X, c.Y, FCells[static_cast<size_t>(m - 1)].Item);
    // One-pixel strips cut from the frame picture separate the cells: a vertical one for cells 1
    // to 6 and 10 to 15, a horizontal one for 7 to 10 and from 15 on. Cells 10 and 15 get both.
    if (m <= 6 || (m >= 10 && m <= 15)) p.DrawPictureRect(FFrame, c.X, c.Y, TRect{2, 0, 3, kBoxCellSide}, true);
    if ((m >= 7 && m <= 10) || m >= 15) p.DrawPictureRect(FFrame, c.X, c.Y, TRect{0, 2, kBoxCellSide, 3}, true);
  }
  p.DrawPicture(FOverlay, Left, Top, true);
  const TPoint lit = boxes::BoxCellCorner(FLight.Lit());
  p.DrawPicture(FFrame, lit.X, lit.Y, true);
  const auto places = boxes::BoxButtonPlaces(mode);
  for (size_t i = 0; i < places.size(); ++i) {
    if (!places[i].Shown) continue;
    // Each button picture holds two states side by side, and a set flag selects the right half.
    const int half = FButtons.Flags[i] ? boxes::kBoxButtonW : 0;
    p.DrawPictureRect(FButtonPictures[i], places[i].X, places[i].Y,
                      TRect{half, 0, half + boxes::kBoxButtonW, boxes::kBoxButtonH}, true);
  }
  if (mode == boxes::TBoxMode::Normal) {
    boxes::BoxText(2, 180, 435, "银钥:" + std::to_string(FButtons.Silver), 18, 250, 0xFFFF);
    boxes::BoxText(2, 440, 435, "金钥:" + std::to_string(FButtons.Gold), 18, 250, 0xFFE0);
  } else if (mode == boxes::TBoxMode::Golden) {
    boxes::BoxText(2, 300, 435, "黄金钥匙:" + std::to_string(FButtons.Golden), 18, 250, 0xFFE0);
  }
  // The middle repeats the item of the lit cell, so it changes as the light runs. Lit has to be at
  // least 1 here, as 0 would index before the array.
  p.DrawItemPicture(298, 182, FCells[static_cast<size_t>(FLight.Lit() - 1)].Item);
  // Win is a cell number, and the check above 0 keeps the index within the array when nothing has
  // been won.
  if (FButtons.State == 2 && FButtons.Win > 0)
    boxes::BoxText(2, 278, 140, boxes::PrizeLabel(FCells[static_cast<size_t>(FButtons.Win - 1)]), 18, 250, 0xF800);
}

void TSHK_Laba::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  const int cell = boxes::BoxCellAt(Handler.MouseX, Handler.MouseY);
  // With no cell under the pointer an empty prize is passed, as cell 0 has no entry in FCells.
  boxes::DrawRingFrame(*this, Handler, cell, cell > 0 ? FCells[static_cast<size_t>(cell - 1)] : boxes::TBoxPrize{},
                       FInfoHook, FShownCell, [this](int c) { ShowPrizeInfo(c); });
}
