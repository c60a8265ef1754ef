#include "shell/login/NewRoleForm.h"

#include "engine/util/BackBuffer.h"
#include "world/MainRole.h"

void Twb_NewRoleForm::Paint() {
  TDirectDrawSurface* back = GameBackBuffer();
  if (!wb_MainRole || !back) return;
  const uint16_t looks[3] = {0, 0, 0};
  wb_MainRole->DrawRoleInWindow(580, 310, nullptr, FFigure, FAnimState, FAnimFrame, 4, looks, *back, TRect{}, 0,
                                false);
}
