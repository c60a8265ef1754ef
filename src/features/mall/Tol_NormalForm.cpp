#include "features/mall/Tol_NormalForm.h"

#include "engine/util/NotBuilt.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

TTol_NormalForm::TTol_NormalForm(int32_t Mode) : FMode(Mode) {
  ClosesItself = true;
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = WidgetPaint().PictureNo("cls002");
  CloseButton->Enabled = true;
  CloseButton->Visible = true;
  CloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TTol_NormalForm::~TTol_NormalForm() {
  if (wb_TolNormalForm == this) wb_TolNormalForm = nullptr;
}

void TTol_NormalForm::OpenWithText(const std::string& Text) {
  if (FMode != 0) NotBuilt("features/mall", "multi-mode window, mode " + std::to_string(FMode));
  if (!Text.empty()) FText = Text;
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
  } else {
    SetVisible(true);
  }
}

void TTol_NormalForm::Close() {
  if (wb_TolNormalForm == this) wb_TolNormalForm = nullptr;
  DismissForm(this);
}

void TTol_NormalForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ParentOrigin();
  if (Picture >= 0) p.DrawPicture(Picture, o.X + Left, o.Y + Top, true);
  if (!FText.empty())
    p.DrawText(0, o.X + Left + FTextAt.X, o.Y + Top + FTextAt.Y, 1, FText, LineHeight(), WrapWidth(), 0, FTextColor, 0);
}
