/*
 * Collects four password entries and turns them into a single request. The constructor wires Enter
 * and Tab through the editors, and both the button and Enter in the last editor end in OkClick.
 * OkClick either calls ShowError or locks the form, hands both passwords to the stage controller
 * and sends them. ShowError only records state: Paint draws from it and ends it by time, and Draw
 * then decides what can be reached.
 */
#include "shell/login/DarkCodeForm.h"

#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/StrUtils.h"
#include "net/requests/AccountRequests.h"
#include "shell/login/LoginShared.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr size_t kMinLength = 6;
constexpr size_t kMaxLength = 10;
constexpr int32_t kErrorWidth = 400;
constexpr int32_t kErrorHeight = 110;
// These values index FErrorPictures, so their order must match the order in which the constructor
// fills that array.
enum : int { kNewDiffer, kSecondDiffer, kNewWrong, kSecondWrong };

// Both bounds are inclusive and count bytes: 5 fail, 6 and 10 pass.
bool WellFormed(const std::string& text) {
  return text.size() >= kMinLength && text.size() <= kMaxLength && HasNoBlanks(text);
}
}  // namespace

Twb_DarkCodeForm::Twb_DarkCodeForm() {
  SetBounds(100, 5, 591, 588);
  FBackground = PairedPictureNo("xchgpss", "xchgps");
  // (The second-password range picture's simplified key is spelt so.)
  FErrorPictures = {PairedPictureNo("pserrs", "pserr"), PairedPictureNo("dpserrs", "dpserr"),
                    PairedPictureNo("psscopes", "psscope"), PairedPictureNo("dpsscops", "dpsscope")};
  for (int k = 0; k < 4; ++k) {
    Twb_PasswdEditor* e = new Twb_PasswdEditor(this);
    e->SetBounds(260, 95 + 60 * k, 146, 26);
    SetUpLoginEditor(*e, 2, static_cast<int32_t>(kMaxLength));
    FEdits[k] = e;
  }
  // Enter and Tab walk down the four editors; Tab in the last goes back to the first,
  // Enter there is OK.
  for (int k = 0; k < 3; ++k) FEdits[k]->OnEnter = FEdits[k]->OnTab = [this, k](uint16_t&, TShiftState) {
    // k is captured by value, so editor 0 leads to 1, 1 to 2 and 2 to 3.
    FocusEdit(k + 1);
  };
  FEdits[3]->OnTab = [this](uint16_t&, TShiftState) { FocusEdit1(); };
  FEdits[3]->OnEnter = [this](uint16_t&, TShiftState) { OkClick(); };
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(482, 507, 48, 20);
  FOkButton->Picture = PairedPictureNo("log011s", "log011");
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
}

// The leading :: is needed: without it the name would find this member, which would call itself
// without end.
bool Twb_DarkCodeForm::HasNoBlanks(std::string_view text) { return ::HasNoBlanks(text); }

void Twb_DarkCodeForm::ShowError(int kind) {
  FErrorShown = 1;
  FErrorPicture = FErrorPictures[static_cast<size_t>(kind)];
  FErrorStamp = wb_NowTime;
}

void Twb_DarkCodeForm::OkClick() {
  if (FBusy) return;
  std::array<std::string, 4> p;
  for (size_t k = 0; k < 4; ++k) p[k] = UpperCaseLatin(FEdits[k]->Text);
  // The pairs are compared after upper-casing, so "abcdef" and "ABCDEF" match. Differences are
  // reported before bad form, and once both pairs match, testing p[0] and p[2] covers all four
  // texts.
  if (p[0] != p[1]) return ShowError(kNewDiffer);
  if (p[2] != p[3]) return ShowError(kSecondDiffer);
  if (!WellFormed(p[0])) return ShowError(kNewWrong);
  if (!WellFormed(p[2])) return ShowError(kSecondWrong);
  // Set only after every check has passed, so a refused entry can be corrected and tried again.
  FBusy = 1;
  if (StageContext()) {
    StageContext()->SetNewPassword(p[0]);
    StageContext()->SetSecondPassword(p[2]);
  }
  if (wb_MsgSender) SendSecondPassword(*wb_MsgSender, p[0], p[2]);
}

void Twb_DarkCodeForm::FocusEdit(int index) {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEdits[static_cast<size_t>(index)]);
}
void Twb_DarkCodeForm::FocusEdit1() { FocusEdit(0); }
void Twb_DarkCodeForm::FocusEdit2() { FocusEdit(1); }
void Twb_DarkCodeForm::FocusEdit3() { FocusEdit(2); }
void Twb_DarkCodeForm::FocusEdit4() { FocusEdit(3); }

void Twb_DarkCodeForm::Paint() {
  // The comparison is strict: at 2,000 ms the error picture still stands, at 2,001 it goes.
  if (FErrorShown && wb_NowTime - FErrorStamp > kErrorShowMs) FErrorShown = 0;
  IWidgetPaint& p = WidgetPaint();
  if (FErrorShown)
    p.DrawPicture(FErrorPicture, Left + (Width - kErrorWidth) / 2, Top + (Height - kErrorHeight) / 2, true);
  else
    p.DrawPicture(FBackground, Left, Top, true);
}

void Twb_DarkCodeForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Paint must run first: it may clear FErrorShown, which the choice of picture and the drawing of
  // the children below rely on.
  Paint();
  // Only the opaque part of what is on show is the window's; while an error picture
  // stands, the editors and the button are neither drawn nor reachable.
  const int32_t picture = FErrorShown ? FErrorPicture : FBackground;
  if (picture >= 0 && WidgetPaint().IsOpaqueAt(picture, handler.MouseX - Left, handler.MouseY - Top))
    handler.Hover = this;
  if (FErrorShown) return;
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
}
