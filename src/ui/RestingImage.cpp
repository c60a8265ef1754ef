/*
 * Times a hover with HoverPending and HoverTime, which InfoDue, polled by the caller, turns into
 * one signal.
 */
#include "ui/RestingImage.h"

#include "engine/util/FrameClock.h"
#include "ui/MenuHandler.h"

void Twb_RestingImage::MouseEnter(int32_t a, int32_t b) {
  Twb_Image::MouseEnter(a, b);
  // A repeated enter must not restart a running wait.
  if (HoverPending) return;
  HoverTime = wb_NowTime;
  HoverPending = 1;
}

void Twb_RestingImage::MouseLeave(int32_t a, int32_t b) {
  Twb_Image::MouseLeave(a, b);
  HoverPending = 0;
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
}

bool Twb_RestingImage::InfoDue() {
  if (!HoverPending || wb_NowTime - HoverTime <= kInfoDelayMs) return false;
  HoverPending = 0;
  return true;
}
