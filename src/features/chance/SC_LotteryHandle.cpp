/*
 * Takes three typed numbers and sends them as one ticket. ConfirmClick passes the field texts to
 * CheckTicket, which fills FNumbers; only its Send answer leads on to the request and to
 * CloseClick. Draw claims the modal hold again in each visible frame in which no other window has
 * it.
 */
#include "features/chance/SC_LotteryHandle.h"

#include <string>

#include "engine/util/GameNotice.h"
#include "features/chance/ChanceRules.h"
#include "features/orgs/OrgWindowParts.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/OtherRequests.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/chance/ChanceState.h"

namespace {

constexpr uint16_t kTicketText = 0xFFE0;
constexpr int32_t kFieldLeft[3] = {33, 78, 122};

}  // namespace

TSC_LotteryHandle::TSC_LotteryHandle() {
  SetBounds(350, 150, 200, 100);
  SetBorderWidth(0);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("flw001");
  for (size_t i = 0; i < FFields.size(); ++i) {
    auto* e = new Twb_Editor(this);
    e->SetBounds(kFieldLeft[i], 32, 30, 20);
    e->CaretPicture = p.PictureNo("crt007");
    e->SetFontColor(kTicketText);
    e->SetAlignment(0);
    e->SetNumeric(0);
    // Two characters still let 32 to 99 be typed, so the upper limit rests on CheckTicket.
    e->SetMaxLength(2);
    e->UpdateLayout();
    e->SetVisible(true);
    // The fields form a ring: 0 leads to 1, 1 to 2 and 2 back to 0. The lambda copies next, since
    // i is gone by the time Tab is pressed.
    const int32_t next = static_cast<int32_t>((i + 1) % FFields.size());
    e->OnTab = [this, next](uint16_t&, TShiftState) { FocusField(next); };
    FFields[i] = e;
  }
  FConfirm = OrgButton<Twb_Button>(this, "flw002", true, 39, 70, 48, 20, [this] { ConfirmClick(); });
  FClose = OrgButton<Twb_Button>(this, "flw003", true, 95, 70, 48, 20, [this] { CloseClick(); });
  FPrompt = new Twb_FixedLabel(this);
  FPrompt->SetBounds(20, 55, 200, 15);
  FPrompt->SetFontColor(kTicketText);
  FPrompt->SetBackColor(0);
  FPrompt->SetCaption(kPrompt);
  FPrompt->SetVisible(true);
}

TSC_LotteryHandle::~TSC_LotteryHandle() {
  ForgetSessionSlot(&TChanceState::wb_LotteryHandle, this);
}

void TSC_LotteryHandle::FocusField(int32_t Index) {
  if (wb_MenuHandler && Index >= 0 && Index < 3) wb_MenuHandler->SetFocus(FFields[static_cast<size_t>(Index)]);
}

void TSC_LotteryHandle::ConfirmClick() {
  const std::array<std::string, 3> typed{FFields[0]->Text, FFields[1]->Text, FFields[2]->Text};
  // The notices follow the check's order: with 299 in money the answer is NoMoney, whatever the
  // fields hold. Both refusals return before CloseClick.
  switch (chance::CheckTicket(OwnMoney(), typed, FNumbers)) {
    case chance::TTicketCheck::NoMoney: AddNotice("钱不够", 0); return;
    case chance::TTicketCheck::OutOfRange: AddNotice("请于每个栏位输入 0 - 31 的数字", 0); return;
    case chance::TTicketCheck::Send: break;
  }
  // Without a request sender nothing goes out, but the window closes all the same.
  if (Twb_MsgSender* rq = GameContext().Requests()) SendLotteryPick(*rq, FNumbers[0], FNumbers[1], FNumbers[2]);
  CloseClick();
}

void TSC_LotteryHandle::CloseClick() {
  // Lets the dismissal run once, even if a button is pressed again before the window is gone.
  // FClosed is not set back, as each opening makes a new window.
  if (FClosed) return;
  FClosed = true;
  DismissSessionWindow(this, &TChanceState::wb_LotteryHandle);
}

void TSC_LotteryHandle::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TSC_LotteryHandle::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Modal while up, but a box another window opened over it keeps its own hold.
  if (handler.ModalOwner == nullptr || handler.ModalOwner == this) handler.SetModal(1, this);
  Paint();
  // The prompt shows twice: once at the top edge, once as the label.
  WidgetPaint().DrawText(0, Left - 2, Top + 5, 1, kPrompt, 15, 200, 0, kTicketText, 0);
  // The children come last so that the fields, buttons and label lie over the background painted
  // above.
  HoverIfInside(handler);
  DrawChildren(handler);
}

void OpenLotteryTicket() {
  // Returning before Open leaves a ticket window that is already up with its typed numbers and
  // focus as they are.
  if (!wb_GameSession || SessionSlot(&TChanceState::wb_LotteryHandle)) return;
  TSC_LotteryHandle& w = wb_GameSession->Open(&TChanceState::wb_LotteryHandle);
  if (wb_MenuHandler) {
    // The form is shown first and the field focused after it, so the field's focus is the one that
    // stands.
    wb_MenuHandler->ShowForm(&w, true);
    wb_MenuHandler->SetFocus(w.FFields[0]);
  }
}
