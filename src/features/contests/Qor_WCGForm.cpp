#include "features/contests/Qor_WCGForm.h"

#include "ui/MenuHandler.h"

void TQor_WCGForm::Open() {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}
