// The installations of the sea headquarters on the map: their frames, pictures,
// shells and bursts, the blockhouse click, and the table the layout fills.
#include <string>

#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/SeaZoneGates.h"
#include "hud/CommandForm.h"
#include "net/requests/ServiceRequests.h"
#include "world/MainRole.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"

namespace {

// A battery's shell: a flat kind-13 shot at elevation 45, reported where it lands.
constexpr uint8_t kBatteryShellKind = 13, kBatteryShellAngle = 45;
constexpr uint8_t kFlashType = 1;
// The installations near the view that enter the draw list.
constexpr int32_t kDrawMarginX = 300, kDrawMarginTop = 100, kDrawMarginBottom = 400;

// Writes the lowest byte first, so the first two bytes of the result are also the 16-bit form of a
// small value: 0x1234 gives 34 12 00 00.
std::string U32Le(uint32_t V) {
  std::string s(4, '\0');
  for (size_t i = 0; i < 4; ++i) s[i] = static_cast<char>((V >> (8 * i)) & 0xFF);
  return s;
}

}  // namespace

Twix_SeaZoneEqu::Twix_SeaZoneEqu() = default;
Twix_SeaZoneEqu::~Twix_SeaZoneEqu() = default;

void Twix_SeaZoneEqu::Animate() {
  // The frame moves on by one step however long the pause was, so a slow tick slows the animation
  // and skips no picture.
  if (wb_NowTime - FLastFrameTime <= kFramePeriodMs) return;
  FFrame = static_cast<uint8_t>((FFrame + 1) % 8);
  FLastFrameTime = wb_NowTime;
}

void Twix_SeaZoneEqu::TickEffects() {
  // Shots move first and are dropped in the same tick they land, so a landed shot is not drawn
  // again. Finished effects leave their slot empty, and the code that draws them tests for that.
  for (auto& shot : FShots) shot->Tick();
  std::erase_if(FShots, [](const std::unique_ptr<TOzm_Ammunition>& s) { return s->Landed(); });
  for (auto& effect : FEffects)
    if (effect && effect->FFinished) effect.reset();
}

void Twix_SeaZoneEqu::Draw(int32_t ViewX, int32_t ViewY) {
  const bool mine = FSprite >= 41192 && FSprite <= 41194;
  const TOzm_BoatManager* boats = wb_BoatManager;
  // A player whose own ship has FSide 2 does not see the pictures 41192 to 41194. The return also
  // skips the number display.
  if (mine && boats && boats->FOwnShip && boats->FOwnShip->FSide == 2) return;
  if (CurrentSceneKind() != 0) return;
  if (FSprite != 0 && wb_MainRole && wb_ScreenPic)
    wb_MainRole->DrawNpcSprite(FX - ViewX, FY - ViewY, this, FSprite, mine ? 1 : 3, 0, FFrame, *wb_ScreenPic, 0, 0, 1, 0,
                               0, 0);
  if (FNumberDisplay && !FNumberDisplay->FHidden) FNumberDisplay->Draw(ViewX, ViewY);
}

void Twix_SeaZoneEqu::DrawEffects(int32_t ViewX, int32_t ViewY) {
  for (auto& effect : FEffects)
    if (effect) effect->DrawOnMap(ViewX, ViewY);
  for (const auto& shot : FShots) shot->Draw();
}

void Twix_SeaZoneEqu::Click() {
  if (FKind != kBlockhouse) return;
  TOzm_Boat* own = wb_BoatManager ? wb_BoatManager->FOwnShip : nullptr;
  // A click counts only with an own ship that still has durability, is not of type 8, has an FSide
  // below 2 and is not in a blockhouse already.
  if (!own || own->FDurability == 0 || own->FType == 8 || own->FSide >= 2 || own->FInBlockhouse != 0) return;
  const auto number = static_cast<uint16_t>(FNumber);
  // The request body is six bytes: the role id in four, then the blockhouse number in two.
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendServiceCode43(*rq, U32Le(static_cast<uint32_t>(OwnRoleId())) + U32Le(number).substr(0, 2));
  own->FRequestedBlockhouse = number;
}

void Twix_SeaZoneEqu::FireFrom(int32_t StartX, int32_t StartY, int32_t TargetX, int32_t TargetY) {
  if (FKind != kCannon) return;
  auto shot = std::make_unique<TOzm_Ammunition>();
  shot->Create(kBatteryShellKind, kBatteryShellAngle, StartX, StartY, TargetX, TargetY, TOzm_Ammunition::kFlatShot);
  shot->FId = 1;
  shot->FState = TOzm_Ammunition::kFlat;
  shot->FReportHit = 1;
  FShots.push_back(std::move(shot));
  // The target is kept in 16 bits, enough for a sea map of 12800 by 9600.
  FShotP = static_cast<uint16_t>(TargetX);
  FShotQ = static_cast<uint16_t>(TargetY);
  // The flash uses slot 0, so a new shot replaces the flash of the one before.
  AttachEffect(kFlashType, 0, StartX - 15, StartY - 10);
  PlaySoundEffect("Ammu09", true);
}

void Twix_SeaZoneEqu::AttachEffect(uint8_t Type, uint8_t Slot, int32_t X, int32_t Y) {
  if (Slot > 1) return;
  auto effect = std::make_unique<TOzm_AmmuFire>();
  effect->Create(Type);
  effect->FX = X;
  effect->FY = Y;
  // FNumber counts from 1, and the owner is stored as the 0-based index of the manager's table.
  effect->FOwner = FNumber - 1;
  FEffects[Slot] = std::move(effect);
}

// ---- The manager's table ----

Twix_SeaZoneEqu* TOzm_BoatManager::Installation(uint16_t Number) const {
  // Number 0 has to be refused before the subtraction, which would wrap to a huge index.
  if (Number < 1 || Number > kInstallationSlots) return nullptr;
  return FInstallations[Number - 1u].get();
}

void TOzm_BoatManager::TickInstallations() {
  for (int32_t i = 0; i < FInstallationCount; ++i)
    if (Twix_SeaZoneEqu* equ = FInstallations[static_cast<size_t>(i)].get()) {
      equ->Animate();
      equ->TickEffects();
    }
}

void TOzm_BoatManager::AddInstallationsToDrawOrder(int32_t ViewX, int32_t ViewY) {
  TMapView* view = wb_MapView;
  if (!view) return;
  // For a view at (1000, 1000) this spans 700 to 2100 across and 900 to 2000 down. The margin is
  // widest below, since a tall picture anchored under the view can still reach up into it.
  const TRect near{ViewX - kDrawMarginX, ViewY - kDrawMarginTop, ViewX + 800 + kDrawMarginX,
                   ViewY + 600 + kDrawMarginBottom};
  for (int32_t i = 0; i < FInstallationCount; ++i)
    if (Twix_SeaZoneEqu* equ = FInstallations[static_cast<size_t>(i)].get(); equ && near.Contains(equ->FX, equ->FY))
      view->AddDrawOrder(equ, 0, equ->FX, equ->FY);
}

void ReadKeptSeaZoneLayout() {
  // The loaded flag is set only after the table took the layout; on failure it stays as it was.
  if (!wb_BoatManager || !wb_BoatManager->LoadInstallations(SeaZoneLayout())) return;
  if (wb_CommandForm) wb_CommandForm->FSeaZoneLoaded = true;
}

void TOzm_BoatManager::PaintFortZone(uint8_t Region, uint8_t Mask) {
  if (Region < 1 || Region > FFortZoneSide.size()) return;
  // Regions count from 1 and the array from 0, while ApplyGateMask receives the region unshifted.
  FFortZoneSide[Region - 1] = Mask;
  sea_gates::ApplyGateMask(Region, Mask);
}
