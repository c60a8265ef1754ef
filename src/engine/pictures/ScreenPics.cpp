#include "engine/pictures/ScreenPics.h"

#include <memory>

Twb_PlainPic* wb_ScreenPic = nullptr;
Twb_PlainPic* wb_LightPic = nullptr;

namespace {
std::unique_ptr<Twb_PlainPic> gScreenPic;
std::unique_ptr<Twb_PlainPic> gLightPic;
}  // namespace

void CreateScreenPictures() {
  gScreenPic = std::make_unique<Twb_PlainPic>();
  gScreenPic->SetSize(kScreenPicWidth, kScreenPicHeight);
  gLightPic = std::make_unique<Twb_PlainPic>();
  gLightPic->SetSize(kScreenPicWidth, kScreenPicHeight);
  wb_ScreenPic = gScreenPic.get();
  wb_LightPic = gLightPic.get();
}

void FreeScreenPictures() {
  wb_ScreenPic = nullptr;
  wb_LightPic = nullptr;
  gScreenPic.reset();
  gLightPic.reset();
}
