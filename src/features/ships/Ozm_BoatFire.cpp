/*
 * Plays the cabin's deck fires and the sea rain as timed picture loops. Create loads the pictures
 * through ShipPicture and starts the clocks; each Draw first calls Update, which changes a frame
 * only when its time has passed, and then blends the current one into the map picture. A fire also
 * adds its glow to the light picture. A picture that fails to load stays null and is skipped in
 * drawing.
 */
#include "features/ships/Ozm_BoatFire.h"

#include <algorithm>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatManager.h"

namespace boat_fire {

// An 8-bit picture of the ship manager's first archive with black transparent; null
// when there is no manager or no such entry.
std::unique_ptr<Twb_Mem8bit> ShipPicture(const std::string& Entry) {
  TOzm_BoatManager* boats = wb_BoatManager;
  Twb_MrgFile* archive = boats ? boats->ShipArchive(0) : nullptr;
  if (!archive) return nullptr;
  const int at = archive->IndexOf(Entry);
  auto pic = std::make_unique<Twb_Mem8bit>();
  if (at < 0 || !pic->LoadFromMrg(*archive, at)) return nullptr;
  pic->SetKeyFlags(1);
  pic->SetKeyColor(0);
  return pic;
}

}  // namespace boat_fire

TOzm_BoatFire::TOzm_BoatFire() = default;
TOzm_BoatFire::~TOzm_BoatFire() = default;

void TOzm_BoatFire::Create(uint8_t Type) {
  FType = Type;
  if (Type != 1 && Type != 2) return;
  FFrameWidth = Type == 1 ? 230 : 250;
  FFrameHeight = 210;
  FLastFrame = Type == 1 ? 12 : 16;
  // FirstFrame reads FType, so the type has to be stored before this. Type 1 then loops over
  // frames 4 to 12, type 2 over 8 to 16.
  FFrame = FirstFrame();
  FFrameTime = wb_NowTime;
  FLightTime = wb_NowTime;
  FPicture = boat_fire::ShipPicture(Type == 1 ? "Ammu02" : "Ammu03");
}

void TOzm_BoatFire::Update() {
  if (FFinished) return;
  if (wb_NowTime - FFrameTime > 100) {
    if (++FFrame > FLastFrame) FFrame = FirstFrame();
    FFrameTime = wb_NowTime;
  }
  if (wb_NowTime - FLightTime > 250) {
    FLightFrame = FLightFrame == 0 ? 1 : 0;
    FLightTime = wb_NowTime;
  }
}

void TOzm_BoatFire::Draw(int32_t ViewX, int32_t ViewY) {
  if (FFinished) return;
  Update();
  Twb_PlainPic* map = wb_ScreenPic;
  if (!map || !FPicture) return;
  // The frames lie one below the other in a single picture: frame 5 at a height of 210 covers rows
  // 1050 up to 1260.
  const TRect frame{0, FFrame * FFrameHeight, FFrameWidth, (FFrame + 1) * FFrameHeight};
  map->DrawRectAdditive(FX - ViewX, FY - ViewY, *FPicture, frame, 1);
  DrawLight(ViewX, ViewY);
}

void TOzm_BoatFire::DrawLight(int32_t ViewX, int32_t ViewY) {
  const TOzm_BoatManager* boats = wb_BoatManager;
  Twb_PlainPic* light = wb_LightPic;
  // Alternates pictures 1 and 2, the pair that ships of types 5 and 6 also use for their lights.
  const Twb_PlainPic* glow = boats ? boats->Picture(1 + FLightFrame) : nullptr;
  if (!light || !light->Pixels || !glow || !glow->Pixels) return;
  const int32_t left = FX - ViewX, top = FY - ViewY + 50;
  const int32_t w = std::min(kScreenPicWidth, light->Width), h = std::min(kScreenPicHeight, light->Height);
  // Keeps the part of the glow that falls inside the light buffer; with top at -30 the first 30
  // rows are cut off.
  const TRect src{std::max(0, -left), std::max(0, -top), std::min(glow->Width, w - left), std::min(glow->Height, h - top)};
  if (src.IsEmpty()) return;
  MmxBlitMax(glow->Pixels, light->Pixels, src, left + src.Left, top + src.Top, glow->Pitch, light->Pitch);
  LightPicAreaChanged(left + src.Left, top + src.Top, left + src.Right, top + src.Bottom);
}

TOzm_SeaRain::TOzm_SeaRain() = default;
TOzm_SeaRain::~TOzm_SeaRain() = default;

void TOzm_SeaRain::Create() {
  for (size_t i = 0; i < FFrames.size(); ++i) FFrames[i] = boat_fire::ShipPicture("rain0" + std::to_string(i + 1));
  FFrameTime = wb_NowTime;
}

void TOzm_SeaRain::Update() {
  if (wb_NowTime - FFrameTime <= 60) return;
  // Runs 0 to 4 and back to 0, which keeps the index inside the five slots of FFrames.
  FFrame = FFrame >= kLastFrame ? 0 : FFrame + 1;
  FFrameTime = wb_NowTime;
}

void TOzm_SeaRain::Draw() {
  Update();
  Twb_PlainPic* map = wb_ScreenPic;
  const Twb_Mem8bit* frame = FFrames[FFrame].get();
  if (map && frame) map->DrawAdditive(FX, FY, *frame, 1);
}
