#include "features/houses/WishMessages.h"

#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/WishLights.h"

Twix_ReadWishMsg::Twix_ReadWishMsg() {
  SetBounds(250, 140, 376, 251);
  Picture = WidgetPaint().PictureNo("Beatify");
}

Twix_ReadWishMsg::~Twix_ReadWishMsg() {
  if (wb_ReadWishMsg == this) wb_ReadWishMsg = nullptr;
}

void Twix_ReadWishMsg::Open(int32_t Lantern) {
  FLantern = static_cast<uint8_t>(Lantern);
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_ReadWishMsg::Close() {
  if (wb_ReadWishMsg == this) wb_ReadWishMsg = nullptr;
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetModal(0, this);
  // Freed by the stack's queue: the click that closes it is still being handled.
  wb_MenuHandler->RemoveForm(this);
  wb_MenuHandler->FreeLater(this);
}

void Twix_ReadWishMsg::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const Twix_WhishLightHandler* h = wb_WhishLightHandler;
  if (h && FLantern >= 1 && FLantern <= Twix_WhishLightHandler::kLanterns)
    p.DrawText(0, Left + 55, Top + 40, 1, h->Lantern(FLantern).Text, 20, 270, 0, 65522, 0);
}

void Twix_ReadWishMsg::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
}

void Twix_ReadWishMsg::MouseDown(TShiftState, int, int) { Close(); }

void OpenReadWishMsg(int32_t Lantern) {
  if (!wb_MenuHandler) return;
  if (!wb_ReadWishMsg) {
    wb_ReadWishMsg = new Twix_ReadWishMsg();
    wb_MenuHandler->AddForm(wb_ReadWishMsg);
  }
  wb_ReadWishMsg->Open(Lantern);
}
