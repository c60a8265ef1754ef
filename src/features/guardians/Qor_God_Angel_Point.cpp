/*
 * Lets the player spread the current guardian's free points over its six effects before anything
 * is sent. The constructor takes the free points from the record once; after that the plus and
 * minus buttons move single points between FFreePoints and FPending, so their sum stays the same.
 * The OK button packs the pending counts into a request, hides the window behind a question and
 * sends the request on a yes.
 */
#include <numeric>

#include "engine/pictures/Rgb565.h"
#include "engine/util/GameNotice.h"
#include "features/guardians/Qor_God_Angel.h"
#include "items/ListPopAsks.h"
#include "net/Commute.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "features/guardians/GuardiansState.h"

namespace {

Twb_AddButton* MakeStepButton(Twb_Form* parent, int32_t left, int32_t top, const char* picture, int32_t tag) {
  auto* b = new Twb_AddButton(parent);
  b->SetBounds(left, top, 11, 11);
  SetButtonPicture(*b, picture);
  b->Tag = tag;
  b->Visible = true;
  b->SetEnabled(true);
  return b;
}

}  // namespace

TQor_God_Angel_Point::TQor_God_Angel_Point() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 60, 298, 354);
  SetBorderWidth(8);
  Picture = p.PictureNo("m9_022");
  FBarPicture = p.PictureNo("Life07");
  FCloseButton = AddCloseButton(this, 260, 5);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(110, 277, 56, 30);
  SetButtonPicture(*FOkButton, "saf001");
  FOkButton->Visible = true;
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  int slot = 0;
  TUiGuardianSlot g;
  // Without a god to show, the free points stay 0 and PlusPoint gives out nothing.
  if (guardian::CurrentGuardian(slot, g)) FFreePoints = g.FreePoints;
  for (size_t i = 1; i <= guardian::kEffects; ++i) {
    const int32_t top = 74 + 24 * static_cast<int32_t>(i);
    const auto tag = static_cast<int32_t>(i);
    FPlusButtons[i - 1] = MakeStepButton(this, 198, top, "lottery2", tag);
    FPlusButtons[i - 1]->OnPress = [this](int32_t effect, int) { PlusPoint(static_cast<size_t>(effect)); };
    FMinusButtons[i - 1] = MakeStepButton(this, 236, top, "lottery3", tag);
    FMinusButtons[i - 1]->OnPress = [this](int32_t effect, int) { MinusPoint(static_cast<size_t>(effect)); };
  }
}

TQor_God_Angel_Point::~TQor_God_Angel_Point() {
  ForgetSessionWindow(this, &TGuardiansState::wb_God_Angel_Point);
}

TQor_God_Angel_Point* TQor_God_Angel_Point::Open() {
  if (!SessionSlot(&TGuardiansState::wb_God_Angel_Point)) {
    if (!wb_GameSession) return nullptr;
    wb_GameSession->Open(&TGuardiansState::wb_God_Angel_Point);
  }
  SessionSlot(&TGuardiansState::wb_God_Angel_Point)->SetVisible(true);
  SessionSlot(&TGuardiansState::wb_God_Angel_Point)->Show();
  return SessionSlot(&TGuardiansState::wb_God_Angel_Point);
}

void TQor_God_Angel_Point::PlusPoint(size_t Effect) {
  if (Effect < 1 || Effect > guardian::kEffects) return;
  int slot = 0;
  TUiGuardianSlot g;
  const int32_t points = guardian::CurrentGuardian(slot, g) ? g.Points[Effect - 1] : 0;
  int32_t& pending = FPending[Effect - 1];
  // Pending points count toward the ceiling: 60 in the record and 9 pending make 69, so the next
  // press is refused. Tested before the free points, so a full effect gives its notice even when
  // none are left.
  if (points + pending >= guardian::kPointCeiling) return AddNotice("已达投点上限..", 0);
  if (FFreePoints <= 0) return;
  ++pending;
  --FFreePoints;
}

void TQor_God_Angel_Point::MinusPoint(size_t Effect) {
  if (Effect < 1 || Effect > guardian::kEffects) return;
  int32_t& pending = FPending[Effect - 1];
  // Points already in the record cannot be taken back here, and a pending count never falls below
  // 0.
  if (pending < 1) return;
  --pending;
  ++FFreePoints;
}

void TQor_God_Angel_Point::OkClick() {
  const int slot = list_pop::SelectedGuardianSlot();
  // Two fixed bytes, the slot, then the six counts in effect order. Slot 1 with 2 points on effect
  // 1 and 1 on effect 4 gives 31 93 01 02 00 00 01 00 00; the string keeps its length, so zero
  // bytes survive.
  std::string request{'\x31', '\x93', static_cast<char>(slot & 0xFF)};
  for (int32_t pending : FPending) request += static_cast<char>(pending & 0xFF);
  if (std::accumulate(FPending.begin(), FPending.end(), 0) <= 0) return Close();
  if (!wb_OKCancelForm) return;
  // While visible, Draw takes the modal place again on each call, so the window has to hide before
  // the question comes up.
  SetVisible(false);
  wb_OKCancelForm->ConfirmText(request, "确定点数分配？",
                               [this](bool ok, const std::string& tag) { OnConfirm(ok, tag); });
}

void TQor_God_Angel_Point::OnConfirm(bool Ok, const std::string& Request) {
  SetVisible(true);
  // After a no, the window is back with its pending counts as they were.
  if (!Ok) return;
  if (wb_Commute) wb_Commute->SendMsg(Request);
  Close();
}

void TQor_God_Angel_Point::Show() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TQor_God_Angel_Point::Close() {
  ForgetSessionSlot(&TGuardiansState::wb_God_Angel_Point, this);
  DismissForm(this);
}

void TQor_God_Angel_Point::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // Widens the picture: its columns 150 to 248, drawn at 200, end at the window's width of 298.
  p.DrawPictureRect(Picture, Left + 200, Top, TRect{150, 0, 248, Height}, true);
  p.DrawPictureRect(FBarPicture, 350, 308, TRect{0, 0, 200, 3}, true);
  int slot = 0;
  TUiGuardianSlot g;
  if (!guardian::CurrentGuardian(slot, g)) return;
  // These texts stand at screen positions that fit the constructor's bounds; they do not follow
  // Left and Top.
  guardian::Line(350, 120, "效果", 0, rgb565::kGreen, guardian::kLarge);
  guardian::Line(488, 120, "配点", 0, rgb565::kGreen, guardian::kLarge);
  for (size_t i = 1; i <= guardian::kEffects; ++i) {
    const int32_t y = 140 + 24 * static_cast<int32_t>(i);
    guardian::Line(350, y, guardian::EffectName(i), rgb565::kWhite, rgb565::kRed);
    guardian::Line(480, y, std::to_string(g.Points[i - 1]), rgb565::kWhite, rgb565::kRed);
    guardian::Line(521, y, std::to_string(FPending[i - 1]), 0, rgb565::kWhite);
  }
  guardian::Line(350, 318, "可分配点数", rgb565::kWhite, rgb565::kRed);
  guardian::Line(520, 318, std::to_string(FFreePoints), guardian::kGold, 0, guardian::kLarge);
}

void TQor_God_Angel_Point::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Show();
  Twb_Form::Draw(handler);
}
