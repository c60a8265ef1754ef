#include "world/WishLights.h"

#include <algorithm>
#include <utility>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/requests/ServiceRequests.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/SceneState.h"

namespace {

constexpr int16_t kPoints[Twix_WhishLightHandler::kLanterns][2] = {
    {103, 720},   {213, 683},   {323, 637},   {447, 593},  {551, 557},  {655, 522},  {751, 488},  {843, 457},
    {928, 429},   {1022, 401},  {1114, 378},  {1256, 365}, {1326, 395}, {1405, 417}, {1487, 445}, {1582, 476},
    {1902, 636},  {2326, 785},  {2701, 913},  {2799, 945}, {103, 900},  {213, 863},  {323, 817},  {447, 773},
    {551, 737},   {655, 702},   {751, 668},   {843, 637},  {928, 609},  {1022, 581}, {1114, 558}, {1256, 545},
    {1326, 575},  {1405, 597},  {1487, 625},  {1582, 656}};

bool OnLanternMap() { return wb_SceneState && wb_SceneState->FMapNo == Twix_WishLight::kMap; }

std::function<void(int32_t)>& Reader() {
  static std::function<void(int32_t)> reader;
  return reader;
}

}  // namespace

Twix_WishLight::Twix_WishLight(int32_t Number, int32_t X, int32_t Y) : FX(X), FY(Y), FNumber(Number) {}

const char* Twix_WishLight::PictureKey(int32_t Number) {
  return (Number >= 12 && Number <= 20) || Number >= 32 ? "glt001" : "glt002";
}

void Twix_WishLight::Draw(int32_t ViewX, int32_t ViewY) {
  if (!OnLanternMap()) return;
  if (wb_NowTime - FStepTime > kStepMs) {
    FStepTime = wb_NowTime;
    FFrame = (FFrame + 1) % kFrames;
    FBlink ^= 1;
  }
  Twb_CachePicDB* pics = wb_CachePicDB;
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!pics || !screen) return;
  if (FPicture < 0) FPicture = pics->GetPictureNo(PictureKey(FNumber));
  const int32_t sx = FX - ViewX, sy = FY - ViewY;
  if (FPicture >= 0)
    pics->DrawToPlainPicRect(FPicture, *screen, sx, sy, TRect{0, kHeight * FFrame, kWidth, kHeight * FFrame + kHeight},
                             true);
  // The glow shows only to a character standing on the lanterns' map.
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (Shown && own && own->GetMapNo() == wb_SceneState->FMapNo)
    if (const Twb_PlainPic* mask = wb_LightMasks[1][FBlink & 1]) BlendGlow(*screen, *mask, sx + 45, sy + 90);
  Twb_MenuHandler* router = wb_MenuHandler;
  if (!router || FPicture < 0) return;
  const int32_t mx = router->MouseX - sx, my = router->MouseY - sy;
  if (mx >= 0 && my >= 0 && mx < kWidth && my < kHeight && pics->IsOpaqueAt(FPicture, mx, my)) router->Hover = this;
}

void Twix_WishLight::DrawName(int32_t ViewX, int32_t ViewY) const {
  if (!Shown || !wb_Chinese || !wb_ScreenPic) return;
  wb_Chinese->DrawTextToPic(FX - ViewX, FY - ViewY + 60, 1, *wb_ScreenPic, "许愿者：" + Name, 18, 240, 31, 0xFFFF, 0);
}

void Twix_WishLight::Click() {
  if (Shown) {
    if (Reader()) return Reader()(FNumber);
    NotBuilt("features/houses", "the wish reader link");
    return;
  }
  if (wb_WhishLightHandler && wb_WhishLightHandler->FOwnWished) {
    AddNotice("你今天许过愿了", 0);
    return;
  }
  if (wb_MsgSender) SendServiceCode3F(*wb_MsgSender, std::string(1, static_cast<char>(FNumber)));
}

Twix_WhishLightHandler::Twix_WhishLightHandler() {
  for (int n = 1; n <= kLanterns; ++n) {
    const auto& p = kPoints[n - 1];
    FLanterns[static_cast<size_t>(n - 1)] = std::make_unique<Twix_WishLight>(n, p[0], p[1]);
  }
}

bool Twix_WhishLightHandler::SetWish(int Lantern, const std::string& Name, const std::string& Text) {
  if (Lantern < 1 || Lantern > kLanterns) return false;
  Twix_WishLight& l = *FLanterns[static_cast<size_t>(Lantern - 1)];
  l.Name = Name;
  l.Text = Text;
  l.Shown = true;
  return true;
}

void Twix_WhishLightHandler::CollectVisible(int32_t ViewX, int32_t ViewY) {
  TMapView* view = wb_MapView;
  if (!view || !OnLanternMap()) return;
  for (const auto& l : FLanterns)
    if (l->FX >= ViewX - Twix_WishLight::kWidth && l->FX <= ViewX + 895 && l->FY >= ViewY - Twix_WishLight::kHeight &&
        l->FY <= ViewY + 744)
      view->AddDrawOrder(l.get(), 0, l->FX, l->FY);
}

void Twix_WhishLightHandler::DrawNames(int32_t ViewX, int32_t ViewY) const {
  if (!OnLanternMap()) return;
  for (const auto& l : FLanterns) l->DrawName(ViewX, ViewY);
}

Twix_WhishLightHandler& MakeWishLanterns() {
  if (!wb_WhishLightHandler) wb_WhishLightHandler = new Twix_WhishLightHandler();
  return *wb_WhishLightHandler;
}

void FreeWishLanterns() { delete std::exchange(wb_WhishLightHandler, nullptr); }

void BlendGlow(Twb_PlainPic& Target, const Twb_MemSur& Mask, int32_t CentreX, int32_t CentreY) {
  if (!Target.Pixels || !Mask.Pixels) return;
  const int32_t left = CentreX - Mask.Width / 2, top = CentreY - Mask.Height / 2;
  const int32_t right = std::min({left + Mask.Width, Target.Width, 800});
  const int32_t bottom = std::min({top + Mask.Height, Target.Height, 600});
  const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
  if (x0 >= right || y0 >= bottom) return;
  const TRect src{x0 - left, y0 - top, right - left, bottom - top};
  MmxBlitGlow(Mask.Pixels, Target.Pixels, src, x0, y0, Mask.Pitch, Target.Pitch);
}

void SetWishReader(std::function<void(int32_t Lantern)> Reader_) { Reader() = std::move(Reader_); }
