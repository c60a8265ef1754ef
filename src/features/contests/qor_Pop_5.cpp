#include "features/contests/qor_Pop_5.h"

#include "ui/MenuHandler.h"

void Tqor_Pop_5::OpenPage(int32_t page, int32_t sub) {
  FPage = page;
  FSub = sub;
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}
