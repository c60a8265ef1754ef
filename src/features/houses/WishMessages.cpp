/*
 * Runs the two wish windows and the server message that opens the second one. OnWishMessageEdit
 * stores the lantern in FChosen and opens the editor; Send later reads FChosen back, puts it in
 * front of the joined text and closes the window. The read window keeps just a lantern number and
 * looks the wish up in the lantern set while painting.
 */
#include "features/houses/WishMessages.h"

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/OrgWindowParts.h"
#include "net/PayloadReader.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/ServiceRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Memo.h"
#include "ui/WidgetPaint.h"
#include "world/WishLights.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"

Twix_ReadWishMsg::Twix_ReadWishMsg() {
  SetBounds(250, 140, 376, 251);
  Picture = WidgetPaint().PictureNo("Beatify");
}

Twix_ReadWishMsg::~Twix_ReadWishMsg() {
  ForgetSessionWindow(this, &THousesState::wb_ReadWishMsg);
}

void Twix_ReadWishMsg::Open(int32_t Lantern) {
  FLantern = static_cast<uint8_t>(Lantern);
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_ReadWishMsg::Close() {
  ForgetSessionSlot(&THousesState::wb_ReadWishMsg, this);
  ReleaseOrgModal(this);
  // Freed by the stack's queue: the click that closes it is still being handled.
  DismissSessionWindow(this);
}

void Twix_ReadWishMsg::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const Twix_WhishLightHandler* h = WishLanterns();
  // Lantern() indexes without a check, so the range is tested here; without a lantern set or a
  // valid number the picture stands alone.
  if (h && FLantern >= 1 && FLantern <= Twix_WhishLightHandler::kLanterns)
    p.DrawText(0, Left + 55, Top + 40, 1, h->Lantern(FLantern).Text, 20, 270, 0, 65522, 0);
}

void Twix_ReadWishMsg::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HoverIfInside(handler);
}

void Twix_ReadWishMsg::MouseDown(TShiftState, int, int) { Close(); }

void OpenReadWishMsg(int32_t Lantern) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&THousesState::wb_ReadWishMsg).Open(Lantern);
}

// ---- The wish editor ----

Twix_EditWishMsg::Twix_EditWishMsg() {
  SetBounds(214, 209, 353, 217);
  FBack = Picture = OrgPicture("org016");
  IWidgetPaint& p = WidgetPaint();
  FWish1 = p.PictureNo("wish1");
  FWish2 = p.PictureNo("wish2");
  FWish3 = p.PictureNo("wish3");
  FMemo = new TOzm_Memo(this);
  FMemo->SetBounds(49, 57, 252, 100);
  // Both limits are set on the memo; Send does not measure the text again.
  FMemo->WrapWidth = kLineBytes;
  FMemo->SetMaxLength(kTotal);
  FMemo->SetFontColor(0x0841);
  FMemo->SetVisible(true);
  FOk = OrgButton<Twb_Button>(this, "org007", true, 154, 169, 48, 20, [this] { Send(); });
  SetVisible(false);
}

Twix_EditWishMsg::~Twix_EditWishMsg() {
  ForgetSessionWindow(this, &THousesState::wb_EditWishMsg);
}

void Twix_EditWishMsg::Open() {
  ShowOrgWindowModal(this);
  // The focus goes to the memo after the window is up, so typing lands in the text.
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FMemo);
}

std::string Twix_EditWishMsg::Joined() const {
  std::string out;
  // The caret's line is taken from CurrentLine, which holds the typing. With Lines "ab", "cd", the
  // caret on index 1 and CurrentLine "cde", the result is "abcde", with no separator.
  for (size_t i = 0; i < FMemo->Lines.size(); ++i)
    out += static_cast<int32_t>(i) == FMemo->CaretLine ? FMemo->CurrentLine : FMemo->Lines[i];
  return out;
}

void Twix_EditWishMsg::Send() {
  const std::string wish = Joined();
  if (FMemo->Lines.empty() || wish.empty()) {
    AddNotice("你还没许愿啊", 0);
    return;
  }
  const Twix_WhishLightHandler* lanterns = WishLanterns();
  const uint8_t lantern = lanterns ? lanterns->FChosen : 0;
  // The payload is one lantern byte followed by the text: lantern 5 with "ab" makes three bytes.
  // Without a lantern set the byte is 0.
  GameContext().Send(SendServiceCode3E, std::string(1, static_cast<char>(lantern)) + wish);
  Close();
}

void Twix_EditWishMsg::Close() {
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &THousesState::wb_EditWishMsg);
}

void Twix_EditWishMsg::Paint() {
  DrawOrgPicture(FBack, Left, Top);
  // Simplified mode draws one picture where the other mode draws two.
  if (IsSimplifiedChinese(false)) {
    DrawOrgPicture(FWish3, Left + 98, Top + 17);
  } else {
    DrawOrgPicture(FWish1, Left + 18, Top + 18);
    DrawOrgPicture(FWish2, Left + 98, Top + 17);
  }
}

void THousesState::OnWishMessageEdit(TSessionContext& Ctx, TPayloadReader& R) {
  const uint8_t lantern = R.U8("the lantern");
  // A wish for a lantern that does not stand would never hang anywhere.
  if (lantern < 1 || lantern > Twix_WhishLightHandler::kLanterns) {
    WriteErrorLog("OnWishMessageEdit: lantern " + std::to_string(lantern) + " dropped");
    return;
  }
  Twix_WhishLightHandler* lanterns = WishLanterns();
  if (!lanterns || !Ctx.Session()) return;
  // Stored before the editor opens, because Send takes the lantern from here.
  lanterns->FChosen = lantern;
  Ctx.Session()->Open(&THousesState::wb_EditWishMsg).Open();
}
