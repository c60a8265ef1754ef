/*
 * Collects a legal name and an ID number, checks them and sends a valid adult's registration.
 * Submit hands each failure to Refuse, whose message either resets the window or ends the game
 * once it is answered. OpenRealNameForm reuses a window that is still up; CloseRealNameForm passes
 * it on for later freeing, while FreeRealNameForm deletes it at once. The owning pointer and the
 * global one must be kept in step by these three functions.
 */
#include "features/mall/topup/RealNameForm.h"

#include <memory>

#include "engine/util/StrUtils.h"
#include "features/mall/topup/RealNameRules.h"
#include "features/mall/topup/TopUpKit.h"
#include "net/requests/AccountRequests.h"
#include "platform/Clock.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"
#include "world/session/SessionContext.h"

namespace {

constexpr uint16_t kRealNameTextColor = 2113;
constexpr int32_t kRealNameLine = 18;
constexpr size_t kMinNameBytes = 4;  // two Chinese characters
constexpr size_t kIdBytes = 18;
const char* const kMalformed = "您所提供的认证资讯不规范";
const char* const kMinor =
    "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。";

// Drops the time of day, since the age check compares whole days.
TCalendarDay RealNameToday() {
  const TDateTimeParts d = DecodeDateTime(Now());
  return {d.Year, d.Month, d.Day};
}

}  // namespace

Twb_MonthCardForm3::Twb_MonthCardForm3() : Twb_DialogForm(242, 188, 254, 240, "add002") {
  NameEditor = new Twb_Editor(this);
  SetUpTopUpEditor(*NameEditor, 28, 80, 152, "cwugon26", 18);
  IdEditor = new Twb_PasswdEditor(this);
  SetUpTopUpEditor(*IdEditor, 28, 134, 152, "cwugon26", 18);
  // Enter and Tab lead from the name to the number, and Tab there leads back, so Tab moves between
  // the two editors.
  NameEditor->OnEnter = NameEditor->OnTab = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(IdEditor);
  };
  IdEditor->OnTab = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(NameEditor);
  };
  SubmitButton = PlaceButton(new Twb_ModalButton(this), 148, 186, "m9_002");
  SubmitButton->OnPress = [this](TShiftState, int) { Submit(); };
  ResetButton = PlaceButton(new Twb_Button(this), 35, 186, "m9_001");
  ResetButton->OnPress = [this](TShiftState, int) { Reset(); };
}

void Twb_MonthCardForm3::Reset() {
  NameEditor->Clear();
  IdEditor->Clear();
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  // The editor takes the focus after the form, so typing starts in the name.
  wb_MenuHandler->SetFocus(NameEditor);
  wb_MenuHandler->SetModal(1, this);
}

// Frees nothing: the hiding is queued, and CloseRealNameForm sees to the object's end.
void Twb_MonthCardForm3::Close() {
  NameEditor->Clear();
  IdEditor->Clear();
  if (!wb_MenuHandler) return;
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

// The callbacks run after this call has returned, when the window may be gone, so neither captures
// it. The first keeps its own copy of the Login pointer; the second finds the window again through
// the global and does nothing when that is null.
void Twb_MonthCardForm3::Refuse(const std::string& text, bool endsGame) {
  NameEditor->Clear();
  IdEditor->Clear();
  if (!wb_MessageForm) return;
  if (endsGame) {
    wb_MessageForm->ShowMessageThen(text, [login = Login] {
      if (login) login->ExitGame();
    });
  } else {
    wb_MessageForm->ShowMessageThen(text, [] {
      if (wb_MonthCardForm3) wb_MonthCardForm3->Reset();
    });
  }
}

void Twb_MonthCardForm3::Submit() {
  const std::string name = UpperCaseLatin(NameEditor->Text);
  const std::string id = UpperCaseLatin(IdEditor->Text);
  // Lengths count bytes, not characters.
  if (name.size() < kMinNameBytes || id.size() != kIdBytes) return Refuse(kMalformed, false);
  const int result = CheckIdNumber(id, RealNameToday());
  // Code 8, a valid number of a minor, must be picked out before the general test, which treats
  // the other non-zero codes as malformed.
  if (result == 8) return Refuse(kMinor, true);
  if (result != 0) return Refuse(kMalformed, false);
  // The window stays as it is until the server answers.
  GameContext().Send(SendRealNameRegistration, name, id);
}

void Twb_MonthCardForm3::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  p.DrawPictureRect(Background, 480, Top, TRect{180, 0, 260, 240}, true);
  p.DrawText(2, Left + 20, Top + 18, 1, "网络游戏防沉迷登记系统", kRealNameLine, 280, 0, kRealNameTextColor, 0);
  p.DrawText(0, Left + 60, Top + 46, 1, "请认真填写以下资料", kRealNameLine, 180, 0, kRealNameTextColor, 0);
  p.DrawText(0, Left + 14, Top + 70, 1, "真实姓名:", kRealNameLine, 192, 0, kRealNameTextColor, 0);
  p.DrawText(0, Left + 14, Top + 124, 1, "身份证号:", kRealNameLine, 192, 0, kRealNameTextColor, 0);
}

namespace {
// The window's owner from its making until the server takes the registration (when it
// hands itself to the window stack's free queue) or the login stage frees it; lent to
// the global meanwhile.
std::unique_ptr<Twb_MonthCardForm3> gRealNameForm;
}  // namespace

void OpenRealNameForm(TSessionContext* Login) {
  if (!wb_MonthCardForm3) {
    gRealNameForm = std::make_unique<Twb_MonthCardForm3>();
    wb_MonthCardForm3 = gRealNameForm.get();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_MonthCardForm3);
  }
  // Set for a reused window too, because Refuse ends the game through this pointer.
  wb_MonthCardForm3->Login = Login;
  wb_MonthCardForm3->Reset();
}

void CloseRealNameForm() {
  Twb_MonthCardForm3* f = wb_MonthCardForm3;
  if (!f) return;
  f->Close();
  // The next reason 7 makes the window anew.
  wb_MonthCardForm3 = nullptr;
  // Gives up ownership without deleting. Otherwise gRealNameForm would still own a window that
  // DismissForm has taken over, and it would be freed twice.
  if (gRealNameForm.get() == f) (void)gRealNameForm.release();
  DismissForm(f);
}

// The global is cleared first, so it does not point to a deleted window.
void FreeRealNameForm() {
  wb_MonthCardForm3 = nullptr;
  gRealNameForm.reset();
}
