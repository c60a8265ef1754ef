/*
 * Runs a slot-machine window whose prize cells the server deals. OnBoxSlotOpen stores the cells
 * and shows the window, SpinClick sends a spin request, and OnBoxSlotResult turns the drawn prize
 * into a cell and starts the light towards it. Paint also moves the light, so a spin ends while
 * drawing: the step that finishes it advances FSpins and stops the sound. Cells count from 1, so
 * cell n is read from FCells at n - 1.
 */
#include "features/mall/slots/ZT_Online_Laba.h"

#include <string>

#include "engine/sound/SoundForm.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "features/mall/slots/BoxWindowKit.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "features/mall/MallState.h"

namespace {

constexpr const char* kSlotSpinSound = "labarun";
// The pop-up of an item whose durability it shows: full strength, ten uses.
constexpr int kDurableKind = 2;
constexpr uint16_t kDurableValue = 1000;
constexpr uint8_t kDurableCount = 10;

}  // namespace

TZT_Online_Laba::TZT_Online_Laba() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(310, 150, 313, 264);
  SetBorderWidth(8);
  // Its close button frees it; the button must not hide it afterwards.
  ClosesItself = true;
  FBackground = p.PictureNo("trbox03");
  FFrame = p.PictureNo("trbox05");
  FWaiting = p.PictureNo("trbox06");
  FCollect = p.PictureNo("trbox07");
  FCloseButton = AddCloseButton(this, 293, 0);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FSpinButton = new Twb_Button(this);
  FSpinButton->SetBounds(136, 102, 24, 24);
  SetButtonPicture(*FSpinButton, "trbox04");
  FSpinButton->Visible = true;
  FSpinButton->OnPress = [this](TShiftState, int) { SpinClick(); };
}

// Repeats the call made in Close, so the session's slot is also given up when the window is freed
// another way.
TZT_Online_Laba::~TZT_Online_Laba() {
  ForgetSessionSlot(&TMallState::wb_ZTOnlineLaba, this);
}

void TZT_Online_Laba::OnBoxSlotOpen(const boxes::TBoxSlotPrizes& Cells) {
  FCells = Cells;
  FInfoHook = true;
  SetVisible(true);
  ShowModal();
}

// PrizeCell's 0 means no match, so it is tested before the spin, the light or the sound is
// touched. Paint ends this sound when the light stops, or Close does when the player leaves first.
bool TZT_Online_Laba::OnBoxSlotResult(const boxes::TBoxPrize& Prize) {
  const int cell = boxes::PrizeCell(FCells, Prize);
  if (cell == 0) return false;
  FSpins.Drawn(cell);
  FLight.Start(cell, wb_NowTime);
  PlaySoundEffect(kSlotSpinSound, true);
  return true;
}

void TZT_Online_Laba::ShowModal() { boxes::HoldModal(this); }

// A player may leave while the light still runs. Paint then no longer brings the spin to its end,
// so the sound has to be stopped here. EndWindow comes last because the lines before it still use
// the window.
void TZT_Online_Laba::Close() {
  boxes::SendBoxRequest(boxes::SlotLeaveRequest());
  if (FLight.Running()) StopSoundEffect(kSlotSpinSound);
  ForgetSessionSlot(&TMallState::wb_ZTOnlineLaba, this);
  boxes::EndWindow(this);
}

// FSpins decides whether a press counts; an empty request means there is nothing to send.
void TZT_Online_Laba::SpinClick() {
  const std::string request = FSpins.Press();
  if (!request.empty()) boxes::SendBoxRequest(request);
}

void TZT_Online_Laba::ShowPrizeInfo(int Cell) {
  if (Cell < 1 || Cell > boxes::kSlotCells) return;
  const uint16_t item = FCells[static_cast<size_t>(Cell - 1)].Item;
  const bool durable = GetSpecialItemKind(item) == kDurableKind;
  boxes::ShowCellPrize(Cell, FShownCell, item, durable ? kDurableValue : 0,
                       durable ? kDurableCount : ItemStackByte(item), Top + 200);
}

// The left and top edges belong to the collect area, the right and bottom ones do not. X and Y are
// compared as they come, without Left and Top.
void TZT_Online_Laba::MouseDown(TShiftState, int X, int Y) {
  const TRect& a = boxes::kSlotCollectArea;
  if (FSpins.Collects() && X >= a.Left && X < a.Right && Y >= a.Top && Y < a.Bottom) Close();
}

void TZT_Online_Laba::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  // The light is stepped only while spinning. Once Step returns true, the drawing below already
  // uses the new state in the same frame.
  if (FSpins.State == boxes::TBoxSlotSpins::kSpinning && FLight.Step(wb_NowTime)) {
    FSpins.Stopped();
    StopSoundEffect(kSlotSpinSound);
  }
  for (int m = 1; m <= boxes::kSlotCells; ++m) {
    const TPoint c = boxes::SlotCellCorner(m);
    if (const uint16_t item = FCells[static_cast<size_t>(m - 1)].Item) p.DrawItemIcon(c.X + 2, c.Y + 2, item);
  }
  const TPoint lit = boxes::SlotCellCorner(FLight.Lit());
  p.DrawPicture(FFrame, lit.X - 1, lit.Y - 1, true);
  if (FSpins.State == boxes::TBoxSlotSpins::kShown) {
    p.DrawPictureRect(FCollect, Left + 122, Top + 170, TRect{0, 0, 70, 30}, true);
    if (FSpins.OfferAgain()) boxes::BoxText(2, 419, 235, boxes::kSlotAgain, 18, 250, 0xF800);
  } else {
    p.DrawPicture(FWaiting, Left + 122, Top + 170, true);
  }
  if (FSpins.State == boxes::TBoxSlotSpins::kIdle) boxes::BoxText(2, 482, 258, "←啟動", 18, 250, 0xF800);
  // Win is the winning cell, or 0 for none, so the test also guards the index: Win 5 reads
  // FCells[4].
  if (FSpins.State == boxes::TBoxSlotSpins::kShown && FSpins.Win > 0)
    boxes::BoxText(2, 414, 211, boxes::PrizeLabel(FCells[static_cast<size_t>(FSpins.Win - 1)]), 18, 250, 0xFE04);
}

void TZT_Online_Laba::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  // The modal hold is taken again there, as ShowModal does.
  const int cell = boxes::SlotCellAt(Handler.MouseX, Handler.MouseY);
  // Only a cell above 0 may index FCells; otherwise an empty prize is passed.
  boxes::DrawRingFrame(*this, Handler, cell, cell > 0 ? FCells[static_cast<size_t>(cell - 1)] : boxes::TBoxPrize{},
                       FInfoHook, FShownCell, [this](int c) { ShowPrizeInfo(c); });
}
