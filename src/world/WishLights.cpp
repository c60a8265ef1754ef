/*
 * Keeps the wish lanterns of one map, draws them with their wishers' names and handles clicks on
 * them. The set lives in the session state: MakeWishLanterns creates it, its constructor places
 * the lanterns from the point table, and SetWish lights them one by one. Drawing and clicking both
 * depend on the Shown flag that SetWish sets.
 */
#include "world/WishLights.h"

#include <utility>

#include "engine/pictures/ScreenPics.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/requests/ServiceRequests.h"
#include "text/Chinese.h"
#include "world/MapView.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"

namespace {

// Entry n - 1 belongs to lantern n. Lanterns 21 to 36 repeat the X of 1 to 16, 180 pixels lower.
constexpr int16_t kPoints[Twix_WhishLightHandler::kLanterns][2] = {
    {103, 720},   {213, 683},   {323, 637},   {447, 593},  {551, 557},  {655, 522},  {751, 488},  {843, 457},
    {928, 429},   {1022, 401},  {1114, 378},  {1256, 365}, {1326, 395}, {1405, 417}, {1487, 445}, {1582, 476},
    {1902, 636},  {2326, 785},  {2701, 913},  {2799, 945}, {103, 900},  {213, 863},  {323, 817},  {447, 773},
    {551, 737},   {655, 702},   {751, 668},   {843, 637},  {928, 609},  {1022, 581}, {1114, 558}, {1256, 545},
    {1326, 575},  {1405, 597},  {1487, 625},  {1582, 656}};

}  // namespace

Twix_WishLight::Twix_WishLight(int32_t Number, int32_t X, int32_t Y) {
  FX = X;
  FY = Y;
  FNumber = Number;
  FPictureKey = PictureKey(Number);
}

// The ranges follow the point table: 12 and 32 both stand at X 1256, where each row changes its
// picture. Reordering the points means changing these numbers too.
const char* Twix_WishLight::PictureKey(int32_t Number) {
  return (Number >= 12 && Number <= 20) || Number >= 32 ? "glt001" : "glt002";
}

void Twix_WishLight::Draw(int32_t ViewX, int32_t ViewY) { DrawLantern(ViewX, ViewY, Shown); }

void Twix_WishLight::DrawName(int32_t ViewX, int32_t ViewY) const {
  if (!Shown || !wb_Chinese || !wb_ScreenPic) return;
  wb_Chinese->DrawTextToPic(FX - ViewX, FY - ViewY + 60, 1, *wb_ScreenPic, "许愿者：" + Name, 18, 240, 31, 0xFFFF, 0);
}

// A lit lantern can be read even after the own wish; only an unlit one is refused then. Nothing is
// lit here: the click just sends the number, and SetWish does the lighting.
void Twix_WishLight::Click() {
  if (Shown) {
    if (!RaiseGameEvent(TWishReadAsked{FNumber})) NotBuilt("features/houses", "the wish reading window");
    return;
  }
  if (const Twix_WhishLightHandler* set = WishLanterns(); set && set->FOwnWished) {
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

// Numbers start at 1, and one out of range changes nothing. A second wish for the same lantern
// overwrites the first.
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
  if (!view || !TMapLantern::OnLanternMap()) return;
  // The view gets raw pointers while FLanterns keeps ownership, so one held past FreeWishLanterns
  // would dangle.
  for (const auto& l : FLanterns)
    if (l->NearView(ViewX, ViewY)) view->AddDrawOrder(l.get(), 0, l->FX, l->FY);
}

void Twix_WhishLightHandler::DrawNames(int32_t ViewX, int32_t ViewY) const {
  if (!TMapLantern::OnLanternMap()) return;
  for (const auto& l : FLanterns) l->DrawName(ViewX, ViewY);
}

// Null without the session state and also before MakeWishLanterns has run, so callers must check.
Twix_WhishLightHandler* WishLanterns() {
  const TWishLanternsState* state = SessionState<TWishLanternsState>();
  return state ? state->wb_WhishLightHandler.get() : nullptr;
}

// Repeated calls return the existing set with its wishes; a new one is built only on first use or
// after FreeWishLanterns.
Twix_WhishLightHandler* MakeWishLanterns() {
  TWishLanternsState* state = SessionState<TWishLanternsState>();
  if (!state) return nullptr;
  if (!state->wb_WhishLightHandler) state->wb_WhishLightHandler = std::make_unique<Twix_WhishLightHandler>();
  return state->wb_WhishLightHandler.get();
}

void FreeWishLanterns() {
  if (TWishLanternsState* state = SessionState<TWishLanternsState>()) state->wb_WhishLightHandler.reset();
}

