#include "features/trade/Fep_Store_Form.h"

#include <stdexcept>

#include "engine/util/NotBuilt.h"
#include "features/martial/StudyWugon.h"
#include "features/trade/Fep_ComChooseForm2.h"
#include "features/trade/Fep_Store.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"

TFep_Store_Form::TFep_Store_Form() {
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("Get003");
  SetBounds(290, 64, 411, 368);
  FCloseButton = new Twb_Button(this);
  FCloseButton->SetBounds(260, 327, 48, 20);
  FCloseButton->Picture = p.PictureNo(IsSimplifiedChinese(false) ? "ivt004s" : "ivt004");
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TFep_Store_Form::~TFep_Store_Form() {
  if (wb_StoreForm == this) wb_StoreForm = nullptr;
  // Freed by another hand than the session's: the session lets go of it.
  if (wb_GameSession) wb_GameSession->Release(this);
}

void TFep_Store_Form::UpdateRows(int32_t Goods) {
  if (Goods < 0) Goods = 0;
  FRows = Goods / 5 + 3 + (Goods % 5 != 0 ? 1 : 0);
}

void TFep_Store_Form::Close() {
  if (wb_StoreForm == this) wb_StoreForm = nullptr;
  // The window stack frees it after this frame: the session lets go of it.
  if (wb_GameSession) wb_GameSession->Release(this);
  DismissForm(this);
}

void TFep_Store_Form::Paint() {
  WidgetPaint().DrawPicture(Picture, Left, Top, true);
  NotBuilt("features/trade", "shop window goods and baskets");
}

void OpenStoreForm() {
  if (wb_StoreForm) return;
  if (!wb_GameSession) throw std::logic_error("the shop window outside the world");
  wb_GameSession->Open(wb_StoreForm);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->AddForm(wb_StoreForm);
  wb_MenuHandler->ShowForm(wb_StoreForm, true);
  wb_MenuHandler->SetFocus(wb_StoreForm);
  wb_MenuHandler->SetModal(1, wb_StoreForm);
}

bool BusyWindowOpen() { return wb_StudyWugon || wb_StoreForm || wb_ComChooseForm2; }
