#include "features/trade/Fep_ComChooseForm2.h"

#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

TFep_ComChooseForm2::TFep_ComChooseForm2() {
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("Get003");
  SetBounds(290, 64, 411, 368);
  FCancelButton = new Twb_Button(this);
  FCancelButton->SetBounds(260, 327, 48, 20);
  FCancelButton->Picture = p.PictureNo(IsSimplifiedChinese(false) ? "ivt004s" : "ivt004");
  FCancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
}

TFep_ComChooseForm2::~TFep_ComChooseForm2() {
  if (wb_ComChooseForm2 == this) wb_ComChooseForm2 = nullptr;
}

void TFep_ComChooseForm2::OpenForSkill(int32_t Code) { FOpeningCode = static_cast<uint16_t>(Code); }

void TFep_ComChooseForm2::Cancel() {
  if (wb_ComChooseForm2 == this) wb_ComChooseForm2 = nullptr;
  DismissForm(this);
}

void TFep_ComChooseForm2::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void OpenComChooseForm2(int32_t Code) {
  if (!wb_ComChooseForm2) {
    wb_ComChooseForm2 = new TFep_ComChooseForm2();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_ComChooseForm2);
  }
  wb_ComChooseForm2->OpenForSkill(Code);
  if (wb_MenuHandler) wb_MenuHandler->ShowLater(wb_ComChooseForm2);
}
