#include "features/mall/Qor_Laba.h"

#include "engine/util/GameNotice.h"
#include "features/martial/Qor_OkCancelForm.h"

void TQor_Laba::DoubleUp(uint8_t Choice) {
  if (Choice != 1 && Choice != 2) return AddNotice("请压选大或小", 0);
  Tqor_OkCancelForm::OpenShared(2, Choice);
}
