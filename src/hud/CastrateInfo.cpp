/*
 * Shows the castration warning as a modal window and passes an OK on to the password confirmation.
 * OpenCastrateInfo gets the window from the session slot and calls Open; both buttons end in
 * Close, which empties the slot and queues the window for freeing.
 */
#include "hud/CastrateInfo.h"

#include "items/CommandAsks.h"
#include "text/ChineseType.h"
#include "text/GlyphRender.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "hud/HudState.h"

namespace {
// The password window's action kind for castration.
constexpr uint32_t kCastrationConfirm = 4;
}  // namespace

Twix_CastrateInfo::Twix_CastrateInfo() {
  SetBounds(300, 200, 274, 184);
  SetBorderWidth(8);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("cwugon1");
  // The character set is read once, here; since a closed warning is not reused, a change shows at
  // the next opening.
  const bool simplified = IsSimplifiedChinese(false);
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(45, 126, 48, 20);
  SetButtonPicture(*FOkButton, simplified ? "flw002s" : "flw002");
  FOkButton->OnPress = [this](TShiftState, int) { ConfirmClick(); };
  FCancelButton = new Twb_Button(this);
  FCancelButton->SetBounds(151, 126, 48, 20);
  SetButtonPicture(*FCancelButton, simplified ? "flw003s" : "flw003");
  FCancelButton->OnPress = [this](TShiftState, int) { Close(); };
}

Twix_CastrateInfo::~Twix_CastrateInfo() {
  // Covers a window destroyed without Close, so that the session does not keep a dangling pointer.
  ForgetSessionSlot(&THudState::wb_CastrateInfo, this);
}

void Twix_CastrateInfo::Open() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_CastrateInfo::ConfirmClick() {
  // Modality is given up before the password window opens, so the two do not compete for it. Close
  // releases it again because Cancel goes there directly.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, this);
  command_asks::OpenPasswordConfirm(kCastrationConfirm);
  Close();
}

void Twix_CastrateInfo::Close() {
  // The slot is emptied first: this object lives on in the queue for a while, and an opening in
  // that time must not be handed the dying window.
  ForgetSessionSlot(&THudState::wb_CastrateInfo, this);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetModal(0, this);
  // Freed by the stack's queue: the button that asked is still on the call stack.
  wb_MenuHandler->RemoveForm(this);
  wb_MenuHandler->FreeLater(this);
}

void Twix_CastrateInfo::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 65, Top + 60, 1, "请慎重决定执行自宫后的后果及影响。", 20, 136, 0, 0x0841, tsPlain);
}

void Twix_CastrateInfo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void OpenCastrateInfo() {
  if (!wb_MenuHandler) return;
  // The slot type selects the window class; a null result opens nothing.
  if (Twix_CastrateInfo* w = OpenSessionWindow(&THudState::wb_CastrateInfo)) w->Open();
}
