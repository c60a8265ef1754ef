/*
 * Runs the ring slot machine as a small state machine fed from three sides. Clicks send requests,
 * the static On... handlers take the server's answers and start an animation, and Paint moves that
 * animation on and ends it. A round goes from idle through spinning to the result, and each
 * double-up goes through doubling back to the result. Because the steps happen in Paint, nothing
 * advances while the window is not drawn. FWin, the winning cell counted from 1, stays set after
 * the spin and so blocks a second one.
 */
#include "features/mall/Qor_Laba.h"

#include "engine/sound/SoundForm.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/SlotMachineState.h"
#include "features/martial/Qor_OkCancelForm.h"
#include "net/Commute.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"
#include "features/martial/MartialState.h"

namespace {

// The three areas on the screen: left side, right side, collect.
constexpr TRect kLeftArea{366, 132, 458, 173}, kRightArea{524, 132, 616, 173}, kCollectArea{446, 292, 538, 333};
constexpr uint32_t kFlashStep = 200, kDoubleRun = 3'000;

// Right and bottom edges are outside: for the left area X runs from 366 to 457, the 92 pixels its
// picture covers.
bool InArea(const TRect& r, int X, int Y) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; }

}  // namespace

// Both ends of a range count, so 34361, 34362 and 34363 all give "Lab34110". An empty result tells
// the caller to build the key from the item number.
std::string GetLabPrizePictureKey(uint16_t Item) {
  struct TShared {
    uint16_t First, Last;
    const char* Key;
  };
  static constexpr TShared kShared[] = {
      {28301, 28301, "Lab28282"}, {28307, 28307, "Lab28202"}, {28308, 28308, "Lab28170"},
      {34361, 34363, "Lab34110"}, {34381, 34383, "Lab34130"}, {34401, 34403, "Lab34150"},
      {34421, 34423, "Lab34170"}, {34441, 34443, "Lab34190"}, {34461, 34463, "Lab34210"}};
  for (const TShared& s : kShared)
    if (Item >= s.First && Item <= s.Last) return s.Key;
  return "";
}

TQor_Laba::TQor_Laba() {
  SetBounds(230, 14, 522, 480);
  // Its close button frees it; the button must not hide it afterwards.
  ClosesItself = true;
  SetBorderWidth(8);
  IWidgetPaint& p = WidgetPaint();
  FFormPic = p.PictureNo("LabaForm");
  FFramePic = p.PictureNo("LabaB5");
  FMarkPic = p.PictureNo("LabaB6");
  FCentrePic = p.PictureNo("LabaB8");
  for (size_t i = 0; i < FAreaPics.size(); ++i) FAreaPics[i] = p.PictureNo("LabaB" + std::to_string(i + 1));
  // The layout is copied once, here, and the cell pictures are looked up from that copy. It must
  // therefore be stored before the window is made, and changing FPrizes later would not change the
  // pictures.
  if (const TSlotMachineState* s = SlotMachineState()) FPrizes = s->FSlotPrizes;
  for (size_t i = 0; i < FPrizes.size(); ++i) FCellPictures[i] = p.PictureNo(CellPictureKey(FPrizes[i]));
  FCloseButton = AddCloseButton(this, 490, 5);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FSpinButton = new Twb_Button(this);
  SetButtonPicture(*FSpinButton, "LabaB4");
  FSpinButton->SetBounds(232, 174, 40, 40);
  FSpinButton->OnPress = [this](TShiftState, int) { SpinClick(); };
}

TQor_Laba::~TQor_Laba() {
  ForgetSessionWindow(this, &TMallState::wb_QorLaba);
}

// Cells lie 68 pixels apart, clockwise: 1 to 7 along the top, 8 to 12 down the right, 13 to 18
// back along the bottom, 19 to 22 up the left. Cell 8 is at (662, 100), cell 18 at (254, 372) and
// cell 22 at (254, 100), just below cell 1.
TPoint TQor_Laba::CellCorner(int Cell) {
  if (Cell <= 7) return {254 + 68 * (Cell - 1), 32};
  if (Cell <= 12) return {662, 100 + 68 * (Cell - 8)};
  if (Cell <= 18) return {594 - 68 * (Cell - 13), 372};
  return {254, 304 - 68 * (Cell - 19)};
}

std::string TQor_Laba::CellPictureKey(uint16_t Item) {
  if (Item >= 1 && Item <= 3) return "Lab1";
  if (Item == 4) return "Lab58181";
  const std::string shared = GetLabPrizePictureKey(Item);
  return shared.empty() ? "Lab" + std::to_string(Item) : shared;
}

std::string TQor_Laba::PrizeName(uint16_t Item) {
  static constexpr const char* kPacks[] = {"娱乐币20 两", "娱乐币150 两", "娱乐币300 两", "记忆天书(空)6本"};
  if (Item >= 1 && Item <= 4) return kPacks[Item - 1];
  return GetItemRecord(Item).NameText();
}

std::string TQor_Laba::PrizeLabel() const {
  // FWin counts from 1 and 0 means no win yet, so it is tested before it serves as an index.
  const uint16_t item = FWin ? FPrizes[FWin - 1u] : 0;
  // The label names every coin pack as the smallest one.
  std::string label = item >= 1 && item <= 3 ? PrizeName(1) : PrizeName(item);
  if (item >= 45421 && item <= 45440) label += "5个";
  return label + " X " + std::to_string(FMultiplier);
}

void TQor_Laba::OnOpenResult(uint8_t Result) {
  static constexpr const char* kRefusals[] = {"点数不足", "资格不符", "物品种类不对"};
  // Answers 2 to 4 pick their notice by Result - 2; 1 opens the machine, and other values do
  // nothing.
  if (Result >= 2 && Result <= 4) return AddNotice(kRefusals[Result - 2], 0);
  if (Result != 1 || !wb_GameSession) return;
  TQor_Laba& w = wb_GameSession->Open(&TMallState::wb_QorLaba);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(&w, true);
  w.SetVisible(true);
  w.ShowModal();
}

// The search stops at the lowest matching cell: a prize lying on cells 5 and 17 stops the light at
// 5. An item that is on no cell leaves the state as it was.
void TQor_Laba::OnSpinResult(uint16_t Item) {
  if (Item == 0) return AddNotice("点数不足", 0);
  TQor_Laba* w = SessionSlot(&TMallState::wb_QorLaba);
  if (!w) return;
  for (int cell = 1; cell <= kCells; ++cell)
    if (w->FPrizes[static_cast<size_t>(cell - 1)] == Item) {
      w->FWin = static_cast<uint8_t>(cell);
      w->FState = kSpinning;
      w->FLight.Start(wb_NowTime);
      PlaySoundEffect("labarun", true);
      return;
    }
}

void TQor_Laba::OnDoubleResult(uint8_t Won) {
  TQor_Laba* w = SessionSlot(&TMallState::wb_QorLaba);
  if (!w) return;
  // With no side chosen the flashing could never meet it and the machine would hang.
  if (w->FSide == 0) return WriteLog("TQor_Laba.OnDoubleResult: no side chosen, the double-up is dropped");
  // Only stored here; StepDoubleUp applies it to the multiplier when the flashing ends.
  w->FDoubleWon = Won;
  w->FLight.Start(wb_NowTime);
  w->FState = kDoubling;
}

// Draw calls this on every drawn frame, so the machine takes the hold back once another window has
// let go of it.
void TQor_Laba::ShowModal() {
  if (!wb_MenuHandler) return;
  // Another window's hold (the double-up's question) is left alone.
  if (wb_MenuHandler->ModalOwner && wb_MenuHandler->ModalOwner != this) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TQor_Laba::Close() {
  CommuteSend("\x31\x42");
  ForgetSessionSlot(&TMallState::wb_QorLaba, this);
  // Freed by the stack's queue: the click that closes it is still running.
  FreeFormLater(this);
}

void TQor_Laba::SpinClick() {
  if (FState == kIdle && FWin == 0) CommuteSend("\x31\x40");
}

// The state stays kResult while the player is asked; only the server's answer, in OnDoubleResult,
// starts the flashing.
void TQor_Laba::DoubleUp(uint8_t Choice) {
  if (Choice != 1 && Choice != 2) return AddNotice("请压选大或小", 0);
  Tqor_OkCancelForm::OpenShared(2, Choice);
}

void TQor_Laba::MouseDown(TShiftState, int X, int Y) {
  // Ignoring clicks in the other states also keeps FSide fixed during the flashing, which has to
  // end on that side.
  if (FState != kResult) return;
  // A side chosen is the player's bet: the confirmation sends it.
  if (InArea(kLeftArea, X, Y)) {
    FSide = 1;
    DoubleUp(FSide);
  } else if (InArea(kRightArea, X, Y)) {
    FSide = 2;
    DoubleUp(FSide);
  }
  // After a lost double-up the multiplier is 0 and there is nothing to collect. The collect
  // request goes out before the leave request that Close sends.
  if (InArea(kCollectArea, X, Y) && FMultiplier > 0) {
    CommuteSend(std::string("\x31\x41\x03", 3));
    Close();
  }
}

void TQor_Laba::StepDoubleUp(uint32_t Now) {
  if (Now - FLight.FStep > kFlashStep) {
    FFlash = FFlash == 1 ? 2 : 1;
    FLight.FStep = Now;
  }
  // The signed difference keeps the test right when the clock wraps: a start at 0xFFFFFF00 gives
  // an end of 2744, and at 2745 the difference is 1. Past that time the flashing still goes on
  // until it rests on the chosen side, won or lost.
  if (static_cast<int32_t>(Now - (FLight.FStart + kDoubleRun)) <= 0 || FFlash != FSide) return;
  if (FDoubleWon == 1) {
    FMultiplier *= 2;
    PlaySoundEffect("E016", true);
    AddNotice("赌倍成功", 0);
  } else {
    FMultiplier = 0;
    PlaySoundEffect("N_N_N_NO", true);
    AddNotice("赌倍失败", 0);
  }
  // Clears the bet, so the next double-up needs a new side before OnDoubleResult accepts an
  // answer.
  FDoubleWon = 0;
  FSide = 0;
  FFlash = 1;
  FState = kResult;
}

void TQor_Laba::Paint() {
  IWidgetPaint& p = WidgetPaint();
  // The form and centre pictures follow the window's corner, while cells, areas and texts use
  // fixed screen positions. Moving the window would pull them apart.
  p.DrawPicture(FFormPic, Left, Top, false);
  // Step runs only while spinning; when it reports the end of the run, the looping sound has to be
  // stopped here.
  if (FState == kSpinning && FLight.Step(wb_NowTime, FLit, FWin, kCells)) {
    FState = kResult;
    StopSoundEffect("labarun");
  }
  if (FState == kDoubling) StepDoubleUp(wb_NowTime);
  for (int cell = 1; cell <= kCells; ++cell) {
    const TPoint c = CellCorner(cell);
    p.DrawPicture(FCellPictures[static_cast<size_t>(cell - 1)], c.X + 2, c.Y + 2, true);
  }
  const TPoint lit = CellCorner(FLit);
  p.DrawPicture(FFramePic, lit.X - 2, lit.Y - 2, true);
  // The areas' halves: 0 the first (waiting), 1 the second (lit), -1 not drawn.
  auto half = [this](uint8_t side) {
    // With the left side chosen in the result state, half(1) gives 0 and half(2) gives 1. Before a
    // result both sides give 0.
    if (FState <= kSpinning) return 0;
    if (FSide == 0) return FState == kDoubling ? -1 : 1;
    return FSide == side ? 0 : 1;
  };
  auto area = [&p](int pic, const TRect& r, int h) {
    // The two halves lie side by side in one picture: h = 1 takes x from 92 to 184.
    if (h >= 0) p.DrawPictureRect(pic, r.Left, r.Top, TRect{92 * h, 0, 92 * h + 92, 41}, true);
  };
  area(FAreaPics[2], kLeftArea, half(1));
  area(FAreaPics[1], kRightArea, half(2));
  // While doubling, the mark over the flashing side takes the place of the collect area.
  if (FState == kDoubling) p.DrawPicture(FMarkPic, FFlash == 1 ? 362 : 520, 128, true);
  else area(FAreaPics[0], kCollectArea, FState <= kSpinning ? 0 : 1);
  if (FState == kIdle) p.DrawText(2, 515, 205, 1, "←啟動", 18, 250, 0, 0xF800, 0);
  if (FState >= kResult && FWin) p.DrawText(2, 447, 336, 1, PrizeLabel(), 18, 250, 0, 0xFE04, 0);
  p.DrawPicture(FCentrePic, Left + 98, Top + 90, true);
}

void TQor_Laba::Draw(Twb_MenuHandler& handler) {
  // Hidden while the shared dialog asks to confirm its double-up.
  FShown = SessionSlot(&TMartialState::wb_QorOkCancelForm) && SessionSlot(&TMartialState::wb_QorOkCancelForm)->FMode == 2 ? 0 : 1;
  // A hidden machine skips Paint and ShowModal, so its animation waits and it does not claim the
  // modal hold.
  if (!Visible || FShown == 0) return;
  Paint();
  ShowModal();
  IWidgetPaint& p = WidgetPaint();
  for (int cell = 1; cell <= kCells; ++cell) {
    const TPoint c = CellCorner(cell);
    // The hover box is 60 pixels wide in a 68 pixel step, so the mouse is over one cell at most.
    if (handler.MouseX < c.X || handler.MouseX >= c.X + 60 || handler.MouseY < c.Y || handler.MouseY >= c.Y + 60)
      continue;
    // The text width allows 12 pixels for each byte of the name, not for each character.
    const std::string hint = PrizeName(FPrizes[static_cast<size_t>(cell - 1)]);
    p.DrawText(0, c.X, c.Y + 40, 1, hint, 16, 12 * static_cast<int>(hint.size()), 0, 0xFFFF, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}
