/*
 * Runs one shared modal dialog whose mode picks the text it shows and the request its OK button
 * sends. OpenShared fills a session slot with the dialog, saves the control panel's companion
 * switches for mode 1 and hands over to OpenMode; Draw repeats OpenMode on every visible frame. In
 * mode 1 clicks change the control panel's own fields, so those fields are the shared state
 * between Paint, MouseDown and OkClick. OkClick has to build its message before it calls Close,
 * because Close puts the saved switches back.
 */
#include "features/martial/Qor_OkCancelForm.h"

#include "engine/pictures/Rgb565.h"
#include "hud/ControlForm.h"
#include "hud/InfoForm.h"
#include "net/requests/OtherRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

// The cursor of the unique-skill training and the screen slot it is loaded into.
constexpr int32_t kTrainingCursor = 102;

// The count-and-character constructor keeps a zero value as a real one-byte string, which a C
// string would lose. Higher bits are dropped: 258 becomes the byte 2.
std::string Byte(uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); }

Twb_Button* MakeButton(Twb_Form* owner, int32_t left, int32_t top, const char* picture) {
  auto* b = new Twb_Button(owner);
  b->SetBounds(left, top, 48, 20);
  SetButtonPicture(*b, picture);
  b->Visible = true;
  return b;
}

}  // namespace

Tqor_OkCancelForm::Tqor_OkCancelForm() {
  SetBorderWidth(8);
  LoadFrame2();
  SetBounds(300, 200, 254, 240);
  Picture = WidgetPaint().PictureNo("ash002");
  FOkButton = MakeButton(this, 50, 80, "flw002");
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancelButton = MakeButton(this, 142, 80, "flw003");
  FCancelButton->OnPress = [this](TShiftState, int) { Close(); };
  FCloseButton = AddCloseButton(this, 214, 8);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

// Gives up the slot that OpenShared tests, so a later opener does not find a dialog that is gone.
Tqor_OkCancelForm::~Tqor_OkCancelForm() { ForgetSessionSlot(&TMartialState::wb_QorOkCancelForm, this); }

void Tqor_OkCancelForm::OpenShared(uint8_t Mode, uint32_t Value) {
  // A second opener would change the mode under the first one's feet (mode 1 would
  // never give its switches back, mode 2 never show the machine again).
  if (SessionSlot(&TMartialState::wb_QorOkCancelForm) || Mode > 2 || !wb_GameSession) return;
  Tqor_OkCancelForm* d = &wb_GameSession->Open(&TMartialState::wb_QorOkCancelForm);
  // Saved before the dialog is shown, since from then on MouseDown overwrites the panel's fields
  // directly.
  if (Mode == 1 && wb_ControlForm) {
    d->FSavedReinforce = wb_ControlForm->FCompanionReinforce;
    d->FSavedActive = wb_ControlForm->FCompanionActive;
  }
  d->SetVisible(true);
  d->OpenMode(Mode, Value);
}

void Tqor_OkCancelForm::OpenMode(uint8_t Mode, uint32_t Value) {
  FMode = Mode;
  FValue = Value;
  // Mode and value are stored even without a menu handler, so Paint and OkClick still know what
  // they serve.
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Tqor_OkCancelForm::OkClick() {
  Twb_MsgSender* s = GameContext().Requests();
  switch (FMode) {
    case 0:
      if (s) SendRawMsg(*s, "\x31\x1E" + Byte(FValue));
      // The file is loaded into the slot first; SetKind then switches the cursor to that slot.
      Twb_Cursor::LoadCursorFile(kTrainingCursor, "cursor\\cur29_02.ani");
      if (wb_Cursor) {
        wb_Cursor->SetKind(kTrainingCursor);
        wb_Cursor->SetActionMode(1);
      }
      UiGame().StampActionTimer();
      UiGame().SetActionTimerRunning(true);
      break;
    case 1:
      // Reads the switches as the clicks left them. After Close they hold the saved values again
      // and the player's choice would be lost.
      if (s && wb_ControlForm)
        SendRawMsg(*s, "\x9B\x3F" + Byte(wb_ControlForm->FCompanionReinforce) + Byte(wb_ControlForm->FCompanionActive));
      break;
    case 2:
      if (s) SendRawMsg(*s, "\x31\x41" + Byte(FValue));
      break;
    default: break;
  }
  Close();
}

void Tqor_OkCancelForm::Close() {
  // Runs after OK as well as after Cancel, so an accepted choice lives on in the sent message and
  // not in these two fields.
  if (FMode == 1 && wb_ControlForm) {
    wb_ControlForm->FCompanionReinforce = FSavedReinforce;
    wb_ControlForm->FCompanionActive = FSavedActive;
  }
  DismissSessionWindow(this, &TMartialState::wb_QorOkCancelForm);
}

std::string Tqor_OkCancelForm::SkillQuestion(uint32_t Skill) {
  return std::string("确定增加「") + infosheet::UniqueSkillName(static_cast<int32_t>(Skill)) + "」" + "属性" + "的点数" +
         "？";
}

std::string Tqor_OkCancelForm::CompanionLine(int32_t Line) {
  const Twb_ControlForm* p = wb_ControlForm;
  if (Line == 0) return p && p->FCompanionReinforce ? "战斗中(增援)" : "战斗中(不增援)";
  return p && p->FCompanionActive ? "行动状态(主动)" : "行动状态(被动)";
}

int32_t Tqor_OkCancelForm::CompanionLineAt(int32_t X, int32_t Y) const {
  if (X < Left + 26 || X > Left + 194) return -1;
  if (Y >= Top + 25 && Y <= Top + 41) return 0;
  if (Y >= Top + 45 && Y <= Top + 61) return 1;
  return -1;
}

void Tqor_OkCancelForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  // The dialog shows the picture's top 50 rows and its bottom 80, the buttons between.
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, Width, Height - 190}, true);
  // The visible dialog is 130 rows high, 50 plus 80, although the form's own Height stays 240.
  p.DrawPictureRect(Picture, Left, Top + 50, TRect{0, Height - 80, Width, Height}, true);
  switch (FMode) {
    case 0: p.DrawText(0, Left + 26, Top + 25, 1, SkillQuestion(FValue), 20, 200, 0, rgb565::kDarkGrey, 0); break;
    case 1: {
      // The line under the mouse in blue on green.
      const int32_t hover = wb_MenuHandler ? CompanionLineAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY) : -1;
      for (int32_t line = 0; line < 2; ++line)
        p.DrawText(0, Left + 26, Top + 25 + 20 * line, 1, CompanionLine(line), 20, 200, line == hover ? rgb565::kGreen : 0,
                   line == hover ? rgb565::kBlue : rgb565::kDarkGrey, 0);
      break;
    }
    case 2:
      p.DrawText(0, Left + 26, Top + 25, 1, "赌大小输了将没收奖励！是否愿意「赌大小」？", 20, 200, 0, rgb565::kDarkGrey, 0);
      break;
    default: break;
  }
}

void Tqor_OkCancelForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Passing the stored mode and value back changes neither; the call is there to claim focus and
  // modality again.
  OpenMode(FMode, FValue);
  FOkButton->SetVisible(true);
  FCancelButton->SetVisible(true);
  Twb_Form::Draw(handler);
}

// Uses the menu handler's mouse position, the same source as the hover test in Paint, so a click
// switches the line that is highlighted.
void Tqor_OkCancelForm::MouseDown(TShiftState, int, int) {
  if (FMode != 1 || !wb_MenuHandler || !wb_ControlForm) return;
  const int32_t line = CompanionLineAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
  if (line == 0) wb_ControlForm->FCompanionReinforce = wb_ControlForm->FCompanionReinforce ? 0 : 1;
  if (line == 1) wb_ControlForm->FCompanionActive = wb_ControlForm->FCompanionActive ? 0 : 1;
}
