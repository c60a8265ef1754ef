/*
 * Lets the player shift points among seven attributes under the rules of a window kind, then sends
 * the result. OpenKind replaces an open window, loads the values and bases and sets the kind and
 * the free points. PlusClick and MinusClick move points between an attribute and entry 8 of
 * FValues, the remaining points, after the range test against the bases. ResetClick goes back to
 * the bases, and ConfirmClick sends once no points remain.
 */
#include "features/martial/SCTransmigration.h"

#include "engine/util/GameNotice.h"
#include "net/requests/MartialRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

// These kinds start with one point to place and refuse the minus buttons.
bool FreePointKind(uint8_t k) { return k == 5 || k == 6 || k == 7 || k == 9; }

Twb_Button* MakeButton(Twb_Form* owner, const char* picture, int32_t left, int32_t top, int32_t w, int32_t h) {
  auto* b = new Twb_Button(owner);
  b->SetBounds(left, top, w, h);
  SetButtonPicture(*b, picture);
  b->Visible = true;
  return b;
}

}  // namespace

TSCTransmigration::TSCTransmigration() {
  SetBounds(250, 50, 411, 368);
  Picture = WidgetPaint().PictureNo("bne001");
  FConfirm = MakeButton(this, "Saf001", 88, 347, 56, 30);
  FConfirm->OnPress = [this](TShiftState, int) { ConfirmClick(); };
  FReset = MakeButton(this, "Saf002", 185, 347, 56, 30);
  FReset->OnPress = [this](TShiftState, int) { ResetClick(); };
  for (int32_t i = 1; i <= 7; ++i) {
    const int32_t y = 68 + 34 * (i - 1);
    Twb_Button* plus = MakeButton(this, "new005", 216, y, 15, 15);
    plus->OnPress = [this, i](TShiftState, int) { PlusClick(i); };
    Twb_Button* minus = MakeButton(this, "new006", 247, y, 15, 15);
    minus->OnPress = [this, i](TShiftState, int) { MinusClick(i); };
    // Plus buttons take indexes 0 to 6 and minus buttons 7 to 13, so attribute 3 has its plus at 2
    // and its minus at 9.
    FButtons[static_cast<size_t>(i - 1)] = plus;
    FButtons[static_cast<size_t>(i + 6)] = minus;
  }
  FClose = MakeButton(this, "cls002", 300, 20, 20, 20);
  FClose->OnPress = [this](TShiftState, int) { CloseClick(); };
  const Twb_Role* r = GameContext().Role();
  // The leading 0 fills the unused entry so that indexes 1 to 7 match the attribute numbers used
  // elsewhere.
  const int32_t attrs[8] = {0,
                            r ? r->FArmStrength : 0,
                            r ? r->FCourage : 0,
                            r ? r->FInsight : 0,
                            r ? r->FFortune : 0,
                            r ? r->FComposure : 0,
                            r ? r->FAgility : 0,
                            r ? r->FConstitution : 0};
  // Entry 8 is the points left, placed one row below the attributes at 68 + 34 * 7 = 306. OpenKind
  // later overwrites these numbers with the server's.
  for (size_t e = 1; e <= 8; ++e) FValues[e] = {e <= 7 ? attrs[e] : 0, 180, 68 + 34 * static_cast<int32_t>(e - 1)};
}

TSCTransmigration::~TSCTransmigration() {
  ForgetSessionSlot(&TMartialState::wb_SCTransmigration, this);
}

void TSCTransmigration::OpenKind(uint8_t Kind, const std::string& Attributes) {
  // Checked before the old window is closed, so a malformed message leaves that window as it is.
  if (Kind < 1 || Kind > 12 || Attributes.size() != 7) return;
  CloseWindow();
  TSCTransmigration* w = OpenSessionWindow(&TMartialState::wb_SCTransmigration);
  if (!w) return;
  w->Open();
  // The cast to an unsigned byte keeps values above 127 from turning negative. Value and base
  // start equal, which makes the opening state the one ResetClick returns to.
  for (int32_t i = 1; i <= 7; ++i)
    w->Value(i) = w->FBases[static_cast<size_t>(i)] = static_cast<uint8_t>(Attributes[static_cast<size_t>(i - 1)]);
  w->FWindowKind = Kind;
  w->PointsLeft() = FreePointKind(Kind) ? 1 : 0;
}

void TSCTransmigration::CloseWindow() {
  if (SessionSlot(&TMartialState::wb_SCTransmigration)) SessionSlot(&TMartialState::wb_SCTransmigration)->CloseClick();
}

void TSCTransmigration::Open() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Base 25 gives a range of 10, so 15 to 35; base 26 gives 5, so 21 to 31. The tests look at the
// value after the step, so both ends can be reached.
bool TSCTransmigration::IsWithinRebirthRange(int32_t Value, int32_t Base, bool Decrease) {
  // A fifth of the base above 25, two fifths up to it (truncated).
  const int32_t r = Base <= 25 ? Base * 2 / 5 : Base / 5;
  if (!Decrease) return Value + 1 <= Base + r;
  // An attribute opened at 15 or less never goes down; others as far as the range.
  return Base > 15 && Value - 1 >= Base - r;
}

bool TSCTransmigration::CanChange(int32_t I, bool Decrease) const {
  return IsWithinRebirthRange(FValues[static_cast<size_t>(I)].Value, FBases[static_cast<size_t>(I)], Decrease);
}

void TSCTransmigration::PlusClick(int32_t I) {
  if (I < 1 || I > 7) return;
  int32_t& v = Value(I);
  int32_t& left = PointsLeft();
  if (FWindowKind == 7 && v >= 90) return;
  if (FWindowKind != 11 && !CanChange(I, false)) return;
  if (left < 1 || v >= 100) return;
  // Kind 3 opens with no point, so a minus must come first: it sets the points to 1, this plus
  // spends it and hides the plus and minus buttons. Reset brings them back.
  if (FWindowKind == 3) {
    if (v >= 60 || left != 1) return;
    ++v;
    left = 0;
    ShowButtons(false);
    return;
  }
  // Tests the value before the step: 29 may still become 30, and 30 is refused.
  if (FWindowKind == 11 && (v < 15 || v > 29)) return;
  ++v;
  --left;
}

void TSCTransmigration::MinusClick(int32_t I) {
  if (I < 1 || I > 7) return;
  int32_t& v = Value(I);
  int32_t& left = PointsLeft();
  if (FWindowKind != 11 && !CanChange(I, true)) return;
  // Comes after the range test, so the notice appears where the attribute could otherwise have
  // gone down; outside the range the click does nothing.
  if (FreePointKind(FWindowKind)) return AddNotice("无法使用", 0);
  if (FWindowKind == 3) {
    if (v <= 15 || left != 0) return;
    --v;
    left = 1;
    return;
  }
  if (FWindowKind == 11 && (v < 16 || v > 30)) return;
  // Stops some moves the range would allow: base 16 has a range of 6, reaching down to 10, but
  // these kinds end at 15.
  if ((FWindowKind == 4 || FWindowKind == 8 || FWindowKind == 10) && v <= 15) return;
  --v;
  ++left;
}

void TSCTransmigration::ResetClick() {
  for (int32_t i = 1; i <= 7; ++i) Value(i) = FBases[static_cast<size_t>(i)];
  // Kind 10 opens without a point, so its reset gives none either.
  PointsLeft() = FreePointKind(FWindowKind) ? 1 : 0;
  if (FWindowKind == 3) ShowButtons(true);
}

void TSCTransmigration::ConfirmClick() {
  // Nothing is sent while points remain. A successful send leaves the window open, and CloseWindow
  // takes it away later.
  if (PointsLeft() > 0) {
    if (wb_MessageForm) wb_MessageForm->ShowMessage("属性点未分配完毕");
    return;
  }
  std::array<int32_t, 7> values{};
  // Shifts from the 1-based attribute numbers to the 0-based array the request takes.
  for (int32_t i = 1; i <= 7; ++i) values[static_cast<size_t>(i - 1)] = Value(i);
  GameContext().Send(SendTransmigration, FWindowKind, values);
}

void TSCTransmigration::CloseClick() {
  // The slot is given up first, so nothing finds this window through it while it is being hidden
  // and dismissed.
  ForgetSessionSlot(&TMartialState::wb_SCTransmigration, this);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(this, false);
  DismissForm(this);
}

void TSCTransmigration::ShowButtons(bool Show) {
  for (Twb_Button* b : FButtons) b->SetVisible(Show);
}

void TSCTransmigration::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TSCTransmigration::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Draws the base part, then the numbers, then the children, which puts the buttons on top of the
  // text.
  Twb_GrBasic::Draw(handler);
  for (size_t e = 1; e <= 8; ++e)
    WidgetPaint().DrawText(0, Left + FValues[e].X - 5, Top + FValues[e].Y, 1, IntToStr(FValues[e].Value), 20, 150, 0,
                           0x0841, 0);
  DrawChildren(handler);
}
