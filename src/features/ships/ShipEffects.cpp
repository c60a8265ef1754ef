/*
 * Keeps and plays the visible effects of ship battles: shots in flight, impact animations, fires
 * on the own deck, rain and the shaking view. Server reports come in through calls such as Fire,
 * ShowHitFires and ShowLanding, which place entries in fixed slot tables; the Tick methods move
 * them on and free what has finished, and the Draw methods show the rest. Shots and impact fires
 * each have a count and an upper bound past the highest used slot, so the frame loops stay short.
 * Ships are looked up through the ship manager, which also holds the rain and deck fire flags.
 */
#include "features/ships/ShipEffects.h"

#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatManager.h"
#include "platform/Random.h"
#include "ui/FeatureHelpers.h"
#include "world/MapView.h"
#include "world/Role.h"

namespace ship_effects {

// NPC ship ids lie above this.
constexpr uint32_t kNpcIdFloor = 100000000;

// Signed bytes are enough for the muzzle tables; an offset outside -128 to 127 would not fit.
struct TOffset {
  int8_t X, Y;
};
using TMuzzleTable = TOffset[8][8];  // [ship direction][direction to the target]

// Ships of types 3 and 4.
constexpr TMuzzleTable kMuzzleMedium = {
    {{0, -10}, {-20, -10}, {-20, -10}, {-20, -10}, {0, -10}, {20, -10}, {20, -10}, {20, -10}},
    {{-10, -25}, {-25, 10}, {-25, 10}, {-25, 10}, {-25, 10}, {-10, -25}, {-10, -25}, {-10, -25}},
    {{-25, -15}, {-25, -15}, {-25, 0}, {-25, 15}, {-25, 15}, {-25, 15}, {-25, 0}, {-25, -15}},
    {{-15, -10}, {-15, -10}, {-15, -10}, {-15, -10}, {10, 15}, {10, 15}, {10, 15}, {10, 15}},
    {{0, -10}, {-20, -10}, {-20, -10}, {-20, -10}, {0, -10}, {20, -10}, {20, -10}, {20, -10}},
    {{15, -10}, {-10, 15}, {-10, 15}, {-10, 15}, {-10, 15}, {15, -10}, {15, -10}, {15, -10}},
    {{10, -10}, {10, -10}, {10, 0}, {10, 15}, {10, 15}, {10, 15}, {10, 0}, {10, -10}},
    {{0, -20}, {0, -20}, {0, -20}, {0, -20}, {25, 0}, {25, 0}, {25, 0}, {25, 0}},
};

// Ships of types 5 and 6.
constexpr TMuzzleTable kMuzzleLarge = {
    {{0, -10}, {-30, -10}, {-30, -10}, {-30, -10}, {0, -10}, {30, -10}, {30, -10}, {30, -10}},
    {{0, -10}, {-20, 15}, {-20, 15}, {-20, 15}, {0, -10}, {20, -15}, {20, -15}, {20, -15}},
    {{0, -20}, {0, -20}, {0, 0}, {0, 20}, {0, 20}, {0, 20}, {0, 0}, {0, -20}},
    {{0, -10}, {-40, -10}, {-40, -10}, {-40, -10}, {0, -10}, {20, 15}, {20, 15}, {20, 15}},
    {{0, -10}, {-30, -10}, {-30, -10}, {-30, -10}, {0, -10}, {30, -10}, {30, -10}, {30, -10}},
    {{0, -10}, {-20, 15}, {-20, 15}, {-20, 15}, {0, -10}, {20, -15}, {20, -15}, {20, -15}},
    {{0, -20}, {0, -20}, {0, 0}, {0, 20}, {0, 20}, {0, 20}, {0, 0}, {0, -20}},
    {{0, -10}, {-40, -10}, {-40, -10}, {-40, -10}, {0, -10}, {20, 15}, {20, 15}, {20, 15}},
};

// Wider than TOffset because these are positions on the whole cabin scene, up to 1634 across.
struct TDeckPoint {
  int16_t X, Y;
};
// Where the flames burn on the cabin scenes, before their corner offsets.
constexpr TDeckPoint kLargeFlames[18] = {{223, 390},  {380, 330},  {169, 386}, {267, 450},  {313, 630},  {745, 655},
                                         {815, 686},  {825, 630},  {900, 650}, {907, 528},  {946, 466},  {688, 463},
                                         {752, 515},  {1414, 654}, {1235, 574}, {778, 825}, {1634, 750}, {787, 283}};
constexpr TDeckPoint kLargeBlazes[10] = {{840, 530},  {988, 542}, {757, 444}, {385, 614},  {1173, 579},
                                         {1308, 603}, {551, 704}, {985, 855}, {1550, 627}, {1107, 480}};
constexpr TDeckPoint kSmallFlames[14] = {{784, 644}, {822, 667},  {880, 638},  {963, 697},  {1015, 677},
                                         {1055, 720}, {944, 554}, {1005, 558}, {1174, 652}, {1235, 660},
                                         {1350, 709}, {630, 615}, {586, 575},  {885, 372}};
constexpr TDeckPoint kFlameCorner{125, 195};
constexpr TDeckPoint kBlazeCorner{115, 205};

void PlayShipSound(const char* Name) { PlaySoundEffect(Name, true); }

}  // namespace ship_effects

using namespace ship_effects;

// Only a reference is kept, so the manager has to outlive this object.
TShipEffects::TShipEffects(TOzm_BoatManager& Boats) : FBoats(Boats) {}
TShipEffects::~TShipEffects() = default;

// An index out of range and an empty slot both give null, so callers need a single test.
TOzm_AmmuFire* TShipEffects::FireAt(int32_t Slot) const {
  return Slot >= 0 && Slot < kSlots ? FFires[static_cast<size_t>(Slot)].get() : nullptr;
}

TOzm_Ammunition* TShipEffects::ShotAt(int32_t Slot) const {
  return Slot >= 0 && Slot < kSlots ? FShots[static_cast<size_t>(Slot)].get() : nullptr;
}

// ---- Impact animations and projectiles ----

int32_t TShipEffects::CreateFire(uint32_t Id, uint8_t Type, int32_t X, int32_t Y, uint32_t ShipId) {
  int32_t slot = 0;
  while (slot < kSlots && FFires[static_cast<size_t>(slot)]) ++slot;
  // A full table gives -1 and no animation; nothing has been counted at that point.
  if (slot == kSlots) return -1;
  ++FFireCount;
  // The bound is one past the highest slot ever filled since it was last lowered: filling slot 4
  // makes it at least 5. A gap filled below it leaves it alone.
  if (slot >= FFireBound) FFireBound = slot + 1;
  auto fire = std::make_unique<TOzm_AmmuFire>();
  fire->Create(Type);
  fire->FId = Id;
  fire->FX = X;
  fire->FY = Y;
  // Ship id 0 means an animation that stays where it is. Ids up to and including 100000000 are
  // looked up among the players' ships, higher ones among the NPC ships. A ship that is not found
  // leaves the animation without one to follow.
  if (ShipId != 0 && ShipId <= kNpcIdFloor) {
    const int32_t at = FBoats.FindBoatIndex(ShipId);
    if (const TOzm_Boat* b = FBoats.GetBoat(at)) {
      fire->FFollowIndex = at;
      // The offset is ship minus picture: a ship at x 500 with the picture at 455 stores 45, so
      // the picture's place can be found again after the ship has moved.
      fire->FOffsetX = b->FX - X;
      fire->FOffsetY = b->FY - Y;
    }
  } else if (ShipId > kNpcIdFloor) {
    const int32_t at = FBoats.FindNpcBoatIndex(ShipId);
    if (const TOzm_NpcBoat* n = FBoats.GetNpcBoat(at)) {
      fire->FFollowIndex = at;
      fire->FFollowsNpcShip = 1;
      fire->FOffsetX = n->FX - X;
      fire->FOffsetY = n->FY - Y;
    }
  }
  FFires[static_cast<size_t>(slot)] = std::move(fire);
  FHasFires = true;
  return slot;
}

int32_t TShipEffects::CreateAmmunition(uint32_t Id, uint8_t Kind, uint8_t Angle, int32_t StartX, int32_t StartY,
                                       int32_t TargetX, int32_t TargetY, uint8_t Launcher, bool ReportHit,
                                       bool FromNpcShip) {
  int32_t slot = 0;
  while (slot < kSlots && FShots[static_cast<size_t>(slot)]) ++slot;
  if (slot == kSlots) return -1;
  ++FShotCount;
  if (slot >= FShotBound) FShotBound = slot + 1;
  auto shot = std::make_unique<TOzm_Ammunition>();
  shot->Create(Kind, Angle, StartX, StartY, TargetX, TargetY, Launcher);
  shot->FId = Id;
  // Set after Create, so the shot begins its flight in the arc state.
  shot->FState = TOzm_Ammunition::kArc;
  shot->FReportHit = ReportHit ? 1 : 0;
  shot->FFromNpcShip = FromNpcShip ? 1 : 0;
  FShots[static_cast<size_t>(slot)] = std::move(shot);
  return slot;
}

// Takes the first free slot; when all are in use the fire is left out without a sign to the
// caller.
void TShipEffects::CreateBoatFire(uint32_t Id, uint8_t Type, int32_t X, int32_t Y) {
  for (auto& slot : FDeckFires) {
    if (slot) continue;
    slot = std::make_unique<TOzm_BoatFire>();
    slot->Create(Type);
    slot->FId = Id;
    slot->FX = X;
    slot->FY = Y;
    return;
  }
}

// Slot must lie in the table, as it is not checked here. The bound is left alone because the
// callers are still looping; they lower it afterwards.
void TShipEffects::FreeShot(int32_t Slot) {
  auto& shot = FShots[static_cast<size_t>(Slot)];
  if (!shot) return;
  shot.reset();
  --FShotCount;
}

void TShipEffects::RemoveAmmunition(uint32_t Id) {
  for (int32_t i = 0; i < kSlots; ++i)
    if (const TOzm_Ammunition* s = ShotAt(i); s && s->FId == Id) FreeShot(i);
  while (FShotBound > 0 && !FShots[static_cast<size_t>(FShotBound - 1)]) --FShotBound;
}

void TShipEffects::RecountFires() {
  for (int32_t i = kSlots - 1; i >= 0; --i)
    if (FFires[static_cast<size_t>(i)]) {
      FFireBound = i + 1;
      return;
    }
}

// Deck fires and rain are not touched; they have their own ends in FreeDeckFires and StopRain.
void TShipEffects::ClearShotsAndFires() {
  for (auto& s : FShots) s.reset();
  for (auto& f : FFires) f.reset();
  FShotCount = FShotBound = 0;
  FFireCount = FFireBound = 0;
  FHasFires = false;
}

// ---- What the server reports ----

void TShipEffects::ApplyMuzzleOffset(uint8_t ShipType, uint8_t Direction, uint8_t TargetDirection, int32_t& X,
                                     int32_t& Y) {
  // Ships of types 1 and 2 fire from their centre, and directions outside 0 to 7 would leave the
  // table. A type 5 ship with direction 0 and target direction 2 gets (-30, -10), which turns
  // (400, 300) into (370, 290).
  if (ShipType < 3 || ShipType > 6 || Direction > 7 || TargetDirection > 7) return;
  const TMuzzleTable& table = ShipType <= 4 ? kMuzzleMedium : kMuzzleLarge;
  const TOffset o = table[Direction][TargetDirection];
  X += o.X;
  Y += o.Y;
}

void TShipEffects::Fire(uint32_t ShooterId, int32_t TargetX, int32_t TargetY, uint32_t ShotId, uint8_t Kind,
                        uint8_t Angle, uint8_t Launcher, bool ReportHit) {
  int32_t x = 0, y = 0;
  uint8_t type = 0, facing = 0;
  bool npc = false;
  if (ShooterId <= kNpcIdFloor) {
    const TOzm_Boat* b = FBoats.GetBoat(FBoats.FindBoatIndex(ShooterId));
    if (!b) return;
    x = b->FX;
    y = b->FY;
    type = b->FType;
    facing = b->FDirection;
  } else {
    const TOzm_NpcBoat* n = FBoats.GetNpcBoat(FBoats.FindNpcBoatIndex(ShooterId));
    if (!n) return;
    x = n->FX;
    y = n->FY;
    type = n->FKind;
    facing = n->FFacing;
    npc = true;
    // The client that steers an NPC ship reports where its shots come down.
    if (OwnRoleId() != 0 && n->FControllerId == static_cast<uint32_t>(OwnRoleId())) ReportHit = true;
  }
  // The direction is taken from the ship's centre, before the muzzle offset moves x and y. The
  // shot and the flash then both start from the moved point.
  const uint8_t toward = static_cast<uint8_t>(DirectionTowards(x, y, TargetX, TargetY));
  ApplyMuzzleOffset(type, facing, toward, x, y);
  CreateAmmunition(ShotId, Kind, Angle, x, y, TargetX, TargetY, Launcher, ReportHit, npc);
  // The flash carries ship id 0 and so stays where the shot was fired, even as the ship sails on.
  CreateFire(ShotId, 1, x - 32, y - 40, 0);
}

void TShipEffects::ShowHitFires(uint32_t ShotId, uint8_t ShipType, uint8_t HitKind, uint32_t TargetId, int32_t X,
                                int32_t Y) {
  const bool medium = ShipType == 3 || ShipType == 4, large = ShipType == 5 || ShipType == 6;
  // Hit kind 1 gives animation 10 on every ship; hit kind 0 gives 2, 3 or 9 by size. Medium and
  // large ships add 7 or 8 whatever the hit kind, so a type 4 ship hit with kind 0 shows 3 and 7,
  // a type 1 ship only 2. All follow the target.
  if (ShipType >= 1 && ShipType <= 6) {
    if (HitKind == 1) CreateFire(ShotId, 10, X - 45, Y - 65, TargetId);
    else if (HitKind == 0 && large) CreateFire(ShotId, 9, X - 55, Y - 140, TargetId);
    else if (HitKind == 0) CreateFire(ShotId, medium ? 3 : 2, X - 105, Y - 185, TargetId);
  }
  if (medium) CreateFire(ShotId, 7, X - 135, Y - 170, TargetId);
  if (large) CreateFire(ShotId, 8, X - 155, Y - 170, TargetId);
  // Only the sound depends on the view; the animations are created for distant hits too.
  if (FBoats.IsNearView(X, Y)) {
    if (HitKind == 0) PlayShipSound("Ammu01");
    else if (HitKind == 1) PlayShipSound("Ammu08");
  }
}

void TShipEffects::ShowLanding(uint32_t ShotId, int32_t X, int32_t Y) {
  if (!FBoats.IsNearView(X, Y)) return;
  // A place closed to ships gets the same burst and sound as a hit on a small ship; open water
  // gets animation 4 and its own sound.
  if (IsShipBlocked(X, Y)) {
    CreateFire(ShotId, 2, X - 105, Y - 185, 0);
    PlayShipSound("Ammu01");
  } else {
    CreateFire(ShotId, 4, X - 25, Y - 80, 0);
    PlayShipSound("Ammu02");
  }
}

void TShipEffects::StartShake() {
  // A call during a running shake repeats the sound but does not lengthen it, since the step
  // counter goes on.
  FShaking = true;
  PlayShipSound("Ammu01");
}

// ---- The burning own ship and the rain ----

void TShipEffects::StartDeckFires(uint8_t ShipKind) {
  if (ShipKind >= 3 && ShipKind <= 6) {
    // The points mark where the fire burns, while a picture is placed by its corner: the first
    // flame (223, 390) is drawn from (98, 195). A large ship takes 28 slots, a small one 14.
    for (const TDeckPoint& p : kLargeFlames) CreateBoatFire(kDeckFireId, 1, p.X - kFlameCorner.X, p.Y - kFlameCorner.Y);
    for (const TDeckPoint& p : kLargeBlazes) CreateBoatFire(kDeckFireId, 2, p.X - kBlazeCorner.X, p.Y - kBlazeCorner.Y);
  } else if (ShipKind == 1 || ShipKind == 2) {
    for (const TDeckPoint& p : kSmallFlames) CreateBoatFire(kDeckFireId, 1, p.X - kFlameCorner.X, p.Y - kFlameCorner.Y);
  }
  // Set for every kind, so that a ship without fires is not asked again.
  FBoats.FDeckFiresCreated = true;
}

void TShipEffects::FreeDeckFires() {
  for (auto& f : FDeckFires) f.reset();
}

void TShipEffects::StartRain(int32_t OwnX, int32_t OwnY) {
  // The rain covers a square reaching 1000 to each side of the given point. It is fixed at the
  // start and does not move with the ship.
  FBoats.FRainArea = TRect{OwnX - 1000, OwnY - 1000, OwnX + 1000, OwnY + 1000};
  FBoats.FRain = true;
  CreateRain();
}

void TShipEffects::CreateRain() {
  for (int32_t j = 0; j < 3; ++j)
    for (int32_t k = 0; k < 5; ++k) {
      auto tile = std::make_unique<TOzm_SeaRain>();
      tile->Create();
      tile->FX = 300 * j;
      tile->FY = 100 * k;
      // Three columns of five tiles, stored column by column: j 2 and k 4 is tile 14 at (600,
      // 400). A second call replaces the old tiles.
      FRainTiles[static_cast<size_t>(j * 5 + k)] = std::move(tile);
    }
}

void TShipEffects::StopRain() {
  for (auto& tile : FRainTiles) tile.reset();
  FBoats.FRain = false;
}

// ---- The frame ----

void TShipEffects::TickShots() {
  // All shots move first and the landed ones go in a second pass, so a shot is freed in the frame
  // it comes down and is not drawn again. The bound drops only after both loops have used it.
  for (int32_t i = 0; i < FShotBound; ++i)
    if (TOzm_Ammunition* s = ShotAt(i)) s->Tick();
  // Every shot that came down goes, whatever its kind: a kept one would only fill the
  // table in a long battle.
  for (int32_t i = 0; i < FShotBound; ++i)
    if (const TOzm_Ammunition* s = ShotAt(i); s && s->Landed()) FreeShot(i);
  while (FShotBound > 0 && !FShots[static_cast<size_t>(FShotBound - 1)]) --FShotBound;
}

void TShipEffects::TickEffects() {
  if (FHasFires)
    for (int32_t i = 0; i < FFireBound; ++i)
      if (auto& f = FFires[static_cast<size_t>(i)]; f && f->FFinished) {
        // The slot becomes free at once, but FHasFires stays set until DrawFires finds no
        // animation left.
        f.reset();
        --FFireCount;
      }
  if (FShaking && wb_NowTime - FShakeTime > kShakeStepMs) {
    if (TMapView* view = wb_MapView) {
      view->FViewX += Random(100) - 50;
      view->FViewY += Random(100) - 50;
    }
    FShakeTime = wb_NowTime;
    // Counted even without a map view, so the shake ends in any case.
    if (++FShakeCounter >= kShakeSteps) {
      FShakeCounter = 0;
      FShaking = false;
    }
  }
  if (FBoats.FRain)
    for (auto& tile : FRainTiles)
      if (tile) tile->Update();
}

void TShipEffects::DrawShots() {
  for (int32_t i = 0; i < FShotBound; ++i)
    if (const TOzm_Ammunition* s = ShotAt(i)) s->Draw();
}

void TShipEffects::DrawFires(int32_t ViewX, int32_t ViewY) {
  bool any = false;
  for (int32_t i = 0; i < FFireBound; ++i)
    if (TOzm_AmmuFire* f = FireAt(i)) {
      any = true;
      f->DrawOnMap(ViewX, ViewY);
    }
  // With nothing left, ticking and drawing are skipped until CreateFire sets the flag again.
  if (!any) FHasFires = false;
}

void TShipEffects::DrawDeckFires(int32_t ViewX, int32_t ViewY) {
  if (!FBoats.FBurning) return;
  for (auto& f : FDeckFires)
    if (f) {
      // Deck fires advance while being drawn, so they stand still whenever this is not called or
      // the ship is not burning.
      f->Update();
      f->Draw(ViewX, ViewY);
    }
}

void TShipEffects::DrawEffects(int32_t ViewX, int32_t ViewY) {
  if (FHasFires) DrawFires(ViewX, ViewY);
  if (FBoats.FRain)
    for (auto& tile : FRainTiles)
      if (tile) tile->Draw();
  for (int32_t i = 0; i < FBoats.FInstallationCount; ++i)
    if (Twix_SeaZoneEqu* equ = FBoats.FInstallations[static_cast<size_t>(i)].get()) equ->DrawEffects(ViewX, ViewY);
  // Drawn last, so the hit number lies over the animations, the rain and the installations'
  // effects.
  if (TKRS_HitNumJump& number = FBoats.FMark->FNumberDisplay; !number.FHidden) number.Draw(ViewX, ViewY);
}
