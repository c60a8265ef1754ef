/*
 * Moves, animates and draws player ships, and turns the player's clicks and the ship's contacts
 * into requests to the server. Tick does the timed work: contacts and flag areas first, then the
 * position in 100 ms steps, the grounding test, and last the hull and light frames that Draw
 * reads. SteerTo only asks for a course; it leaves velocity and target alone. The methods share
 * state through wb_BoatManager and other globals, which may be null.
 */
#include "features/ships/Ozm_Boat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/SeaZoneGates.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/ShipsRequests.h"
#include "text/Chinese.h"
#include "ui/FeatureHelpers.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"
#include "world/session/SessionContext.h"
#include "hud/HudState.h"

namespace ship_boat {

// What a ship's type fixes.
struct TShipKind {
  uint32_t Sprite;
  uint16_t FrameInterval;
  int16_t Width, Height, HotX, HotY;
  int BowGroup;  // 0 small, 1 medium, 2 large
  int LightPair;  // first picture of the pair: 1 A, 3 B, 5 C
};

// Indexed by ship type; entry 0 is a filler that the constructor's range check keeps out of use.
// Types 7 and 8 borrow the sprites of types 2 and 1.
constexpr TShipKind kKinds[9] = {
    {},
    {20601, 400, 214, 114, 110, 55, 0, 5},
    {20602, 400, 214, 114, 110, 55, 0, 5},
    {20603, 500, 220, 224, 110, 120, 1, 3},
    {20604, 500, 220, 224, 110, 120, 1, 3},
    {20605, 600, 270, 224, 135, 130, 2, 1},
    {20606, 600, 270, 224, 135, 130, 2, 1},
    {20602, 400, 214, 114, 110, 55, 0, 5},
    {20601, 500, 214, 114, 110, 55, 0, 5},
};

// Offsets from the ship's anchor, a row per bow group and a column per direction. Y grows
// downward, so direction 0 points up the screen and the numbers run counterclockwise: 2 is left, 4
// down, 6 right.
constexpr TPoint kBow[3][8] = {
    {{0, -34}, {-30, -25}, {-40, 0}, {-30, 25}, {0, 34}, {32, 20}, {40, 0}, {32, -20}},
    {{0, -50}, {-50, -43}, {-50, 0}, {-50, 43}, {0, 50}, {47, 30}, {50, 0}, {47, -30}},
    {{0, -66}, {-50, -48}, {-75, 0}, {-50, 48}, {0, 50}, {64, 35}, {75, 0}, {64, -35}},
};

// The flag areas of the two-sided battle map.
constexpr TPoint kFlagArea1[4] = {{5250, 5340}, {5460, 5460}, {5460, 5710}, {5160, 5550}};
constexpr TPoint kFlagArea2[4] = {{4720, 5730}, {4940, 5850}, {4940, 6110}, {4630, 5940}};

constexpr int32_t kBattleMap = 9857;
constexpr int32_t kSeaWidth = 12800, kSeaHeight = 9600;

using sea_gates::PolygonHolds;

bool MarkHolds(const Twix_SeaZoneMark& Mark, int32_t X, int32_t Y) {
  TPoint p[6];
  std::copy(Mark.FCorners.begin(), Mark.FCorners.end(), p);
  return PolygonHolds(p, X, Y);
}

bool OwnAt(uint32_t Id) { return Id != 0 && static_cast<int32_t>(Id) == OwnRoleId(); }

void SendContact(int32_t X, int32_t Y) {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  std::string data;
  // Each coordinate goes out as two bytes, low byte first: X 5250 is 0x1482 and becomes 82 14.
  // Higher bits are dropped, which loses nothing inside the sea plane.
  for (int32_t v : {X, Y}) {
    data.push_back(static_cast<char>(v & 0xFF));
    data.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  SendServiceCode45(*rq, data);
}

}  // namespace ship_boat


bool IsShipBlocked(int32_t X, int32_t Y) {
  using namespace ship_boat;
  // Tested before the tile map, so a point outside is blocked even with no map loaded. X 12799 is
  // still inside, 12800 is not.
  if (X < 0 || Y < 0 || X >= kSeaWidth || Y >= kSeaHeight) return true;
  // On the sea maps a set bit of the sea mask is where ships run aground.
  return wb_TileGround && wb_TileGround->IsSea(X, Y);
}

TOzm_Boat::TOzm_Boat(uint8_t Type) {
  using namespace ship_boat;
  // Must come before the table lookup: a type such as 9 would read past the last entry.
  if (Type < 1 || Type > 8) throw std::out_of_range("ship type " + std::to_string(Type) + " outside 1..8");
  const TShipKind& k = kKinds[Type];
  FType = Type;
  FSprite = k.Sprite;
  FFrameInterval = k.FrameInterval;
  FPicWidth = k.Width;
  FPicHeight = k.Height;
  FHotX = k.HotX;
  FHotY = k.HotY;
}

TOzm_Boat::~TOzm_Boat() {
  // The manager's FOwnShip is a plain pointer, cleared here lest it go on pointing at a freed
  // ship.
  if (wb_BoatManager && wb_BoatManager->FOwnShip == this) wb_BoatManager->FOwnShip = nullptr;
}

int32_t TOzm_Boat::CabinScene(uint8_t Type) {
  if (Type == 1 || Type == 2 || Type == 7) return 9903;
  if (Type >= 3 && Type <= 6) return 9902;
  return 0;
}

TPoint TOzm_Boat::GetBowPoint() const {
  using namespace ship_boat;
  // The mask keeps the direction within the eight columns. A type-3 ship at (1000, 1000) facing 2
  // uses group 1 and offset (-50, 0), so its bow is at (950, 1000).
  const TPoint o = kBow[kKinds[FType].BowGroup][FDirection & 7];
  return {FX + o.X, FY + o.Y};
}

void TOzm_Boat::SetState(uint8_t State) {
  if (State != FState) FFrame = 0;
  FState = State;
}

void TOzm_Boat::SteerTo(int32_t X, int32_t Y) {
  if (FInBlockhouse) return;
  FPrevTargetX = FTargetX;
  FPrevTargetY = FTargetY;
  SetState(1);
  const int d = DirectionTowards(FX, FY, X, Y);
  const TOzm_BoatManager* boats = wb_BoatManager;
  // FPrevTarget was just copied from FTarget, so this drops a click on the point the ship already
  // sails to. Ships other than the one the player is aboard send nothing.
  if (!boats || boats->FOwnShip != this || (X == FPrevTargetX && Y == FPrevTargetY)) return;
  const int32_t b = CourseBearing(d, FX, FY, X, Y);
  // With a heading of 45, a bearing of 47 is dropped and one of 48 is sent. The new heading is
  // stored at once, so further clicks on that bearing send nothing more.
  if (std::abs(int32_t{FHeading} - b) < 3) return;
  FHeading = static_cast<uint16_t>(b);
  GameContext().Send(SendShipSteer, b, X, Y, d);
  if (TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat)) {
    ctrl->FAnchorFlag = 1;
    ctrl->SetAnchorHint(true);
  }
}

void TOzm_Boat::OnClick() {
  using namespace ship_boat;
  TOzm_BoatManager* boats = wb_BoatManager;
  if (FType == 8 || !boats) return;
  if (wb_CommandForm && wb_CommandForm->FSeaBattleFlag && CurrentMapNo() == kBattleMap) return;
  if (!boats->FPutToSea || boats->FOwnShip != this) return;
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  // The captain may go down at any time; crew busy at the mast, a gun or repairs get a notice
  // instead.
  if (!boats->IsCaptain() && ctrl && (ctrl->FOnMast || ctrl->FOnGun || ctrl->FOnRepair)) {
    note_form::Notice("你不是待命人员，无法到甲板上");
    return;
  }
  boats->EnterDeck();
}

void TOzm_Boat::Tick() {
  using namespace ship_boat;
  const uint32_t now = wb_NowTime;
  const uint32_t elapsed = now - FLastStepTime;
  const bool own = OwnAt(FId);
  TOzm_BoatManager* boats = wb_BoatManager;
  Twb_Man* figure = OwnMan();
  // The figure's position stands for the ship's, since a moving ship carries it along. The check
  // repeats each frame until a report sets FContactReported.
  if (own && FContactReported == 0 && figure) CheckContact(figure->GetX(), figure->GetY());
  if (own && CurrentMapNo() == kBattleMap && FSide < 2) UpdateFlagAreas();
  if (FState == 1) {
    if (FFineX == FTargetX && FFineY == FTargetY) {
      FState = 0;
      return;
    }
    if (elapsed >= 100) {
      // Single precision and halves to even, as the server's own steps.
      const float fx = static_cast<float>(FFineX) + static_cast<float>(FVelocityX) * 0.1259f;
      const float fy = static_cast<float>(FFineY) + static_cast<float>(FVelocityY) * 0.1259f;
      // At velocity 100 a step adds 12.59, so X goes from 1000 to 1012.59 and rounds to 1013. The
      // next step starts from the rounded value, not from the fraction.
      FFineX = static_cast<int32_t>(std::nearbyint(fx));
      FFineY = static_cast<int32_t>(std::nearbyint(fy));
      // The remainder carries over: one step a frame at most.
      FLastStepTime = now - (elapsed - 100);
      FX = FFineX;
      FY = FFineY;
    }
    if (own && figure) {
      figure->SetX(FX);
      figure->SetY(FY);
    }
    if (FX < 0) {
      FX = 0;
      FState = 0;
    }
    if (FY < 0) {
      FY = 0;
      FState = 0;
    }
    // IsShipBlocked also answers true outside the plane, so a bow past the edge is ruled out
    // first; otherwise a ship near the rim would count as aground.
    const TPoint bow = GetBowPoint();
    if (bow.X >= 0 && bow.Y >= 0 && bow.X < kSeaWidth && bow.Y < kSeaHeight &&
        (IsShipBlocked(bow.X, bow.Y) || IsShipBlocked(FX, FY))) {
      // Aground: the ship keeps its moving look until the server sends a new course.
      FVelocityX = 0;
      FVelocityY = 0;
    }
    if (boats && boats->FOwnShip == this && boats->FRain && !boats->FRainArea.Contains(FX, FY)) boats->StopRain();
  }
  if (FState == 3) return;
  if (FFrameInterval > 0 && now - FLastFrameTime > FFrameInterval) {
    ++FFrame;
    // FFrameCount is a count, so 4 gives frames 0 to 3, while FLightFrameLimit below is itself the
    // last frame, so 1 gives 0 and 1.
    if (FFrame >= FFrameCount) FFrame = 0;
    FLastFrameTime = now;
  }
  if (now - FLastLightTime > 150) {
    ++FLightFrame;
    if (FLightFrame > FLightFrameLimit) FLightFrame = 0;
    FLastLightTime = now;
  }
}

void TOzm_Boat::Draw(int32_t ViewX, int32_t ViewY) {
  const int action = FState == 0 || FState == 3 ? 2 : FState == 1 ? 1 : 0;
  if (FInBlockhouse || CurrentSceneKind() != 0) return;
  if (wb_MainRole && wb_ScreenPic) {
    const int mode = FType == 8 || (FType == 7 && FState != 3) ? 10 : 0;
    wb_MainRole->DrawNpcSprite(FX - ViewX, FY - ViewY, this, FSprite, action, FDirection, FFrame, *wb_ScreenPic, mode,
                               0, 1, 0, 0, 0);
  }
  // Without a scene state the period counts as 0, one of the three in which the lights are drawn.
  const uint8_t period = wb_SceneState ? wb_SceneState->FHour : 0;
  if ((period == 11 || period == 0 || period == 1) && FState != 3) DrawLights(ViewX, ViewY);
}

void TOzm_Boat::DrawLights(int32_t ViewX, int32_t ViewY) {
  using namespace ship_boat;
  const TOzm_BoatManager* boats = wb_BoatManager;
  Twb_PlainPic* light = wb_LightPic;
  if (!boats || !light || !light->Pixels) return;
  // The light frame alternates within the pair: types 5 and 6 show pictures 1 and 2, the small
  // ships 5 and 6.
  const Twb_PlainPic* pic = boats->Picture(kKinds[FType].LightPair + FLightFrame);
  if (!pic || !pic->Pixels) return;
  const int32_t left = FX - ViewX - FHotX, top = FY - ViewY - FHotY;
  const int32_t w = std::min(kScreenPicWidth, light->Width), h = std::min(kScreenPicHeight, light->Height);
  // Clips in the picture's own coordinates. With left at -20 the source starts at column 20 and
  // lands on screen column 0; a ship wholly off screen leaves nothing to draw.
  const TRect src{std::max(0, -left), std::max(0, -top), std::min(pic->Width, w - left), std::min(pic->Height, h - top)};
  if (src.IsEmpty()) return;
  MmxBlitMax(pic->Pixels, light->Pixels, src, left + src.Left, top + src.Top, pic->Pitch, light->Pitch);
  LightPicAreaChanged(left + src.Left, top + src.Top, left + src.Right, top + src.Bottom);
}

TPoint TOzm_Boat::NamePlace(int32_t ViewX, int32_t ViewY) const {
  // Centred on 128 pixels at 8 pixels a byte; the division rounds toward zero.
  const int32_t len = static_cast<int32_t>(FName.size());
  // A 6-byte name is 48 pixels wide, leaving (128 - 48) / 2 = 40 before it, so it starts 24 pixels
  // left of the anchor.
  return {(FX - ViewX - 64) + (128 - 8 * len) / 2, FY - ViewY - 20};
}

void TOzm_Boat::DrawName(int32_t ViewX, int32_t ViewY) {
  TDirectDrawSurface* back = GameBackBuffer();
  if (!back || !wb_Chinese) return;
  const TPoint at = NamePlace(ViewX, ViewY);
  wb_Chinese->DrawText(at.X, at.Y, 1, *back, FName, 15, 200, 0, NameColour(), 0);
}

int32_t TOzm_Boat::FlagAreaAt(int32_t X, int32_t Y) {
  using namespace ship_boat;
  if (PolygonHolds(kFlagArea1, X, Y)) return 1;
  if (PolygonHolds(kFlagArea2, X, Y)) return 2;
  return 0;
}

void TOzm_Boat::UpdateFlagAreas() {
  TOzm_BoatManager* boats = wb_BoatManager;
  if (!boats) return;
  bool taken[2] = {false, false};
  // The flags are rebuilt on each call, so an area is free again once no ship lies in it. Ships of
  // any side count.
  for (int32_t s = 0; s < boats->FShipBound && !(taken[0] && taken[1]); ++s) {
    const TOzm_Boat* b = boats->GetBoat(s);
    if (!b) continue;
    const int32_t area = FlagAreaAt(b->FX, b->FY);
    if (area > 0) taken[area - 1] = true;
  }
  if (!wb_CommandForm || !wb_CommandForm->FSeaZoneLoaded) return;
  for (int32_t i = 0; i < boats->FInstallationCount; ++i) {
    Twix_SeaZoneEqu* equ = boats->FInstallations[static_cast<size_t>(i)].get();
    if (!equ) continue;
    for (int area = 1; area <= 2; ++area) {
      if (equ->FX != TOzm_BoatManager::kFortRegionX[area - 1]) continue;
      // A taken area's gate shows its other picture of the pair.
      const bool on = taken[area - 1];
      // 41195 and 41196 are one pair, 41197 and 41198 the other, so the damage shown survives the
      // switch. The broken gate's 41199 belongs to neither and stays.
      if (on && equ->FSprite == 41195) equ->FSprite = 41196;
      else if (on && equ->FSprite == 41197) equ->FSprite = 41198;
      else if (!on && equ->FSprite == 41196) equ->FSprite = 41195;
      else if (!on && equ->FSprite == 41198) equ->FSprite = 41197;
    }
  }
}

void TOzm_Boat::CheckContact(int32_t X, int32_t Y) {
  using namespace ship_boat;
  TOzm_BoatManager* boats = wb_BoatManager;
  if (FType != 8 || !boats) return;
  const TRect box{X - 60, Y - 40, X + 60, Y + 50};
  // The first contact found ends the search, so the order below is a priority: mark, gates, player
  // ships, NPC ships.
  const auto report = [&](int32_t RX, int32_t RY) {
    SendContact(RX, RY);
    if (boats->FOwnShip) boats->FOwnShip->FContactReported = 1;
  };
  if (boats->FMark && FSide == 2 && MarkHolds(*boats->FMark, X, Y)) return report(X, Y);
  if (FSide == 2) {
    for (int32_t i = 0; i < boats->FInstallationCount; ++i) {
      const Twix_SeaZoneEqu* equ = boats->FInstallations[static_cast<size_t>(i)].get();
      // A gate worn down to 0 no longer counts as touched, and one with region 0 matches neither
      // stretch of water.
      if (!equ || equ->FKind != Twix_SeaZoneEqu::kFort || equ->FDurability == 0) continue;
      const bool holds = (equ->FFortRegion == 1 && PolygonHolds(sea_gates::kGateWater[0], X, Y)) ||
                         (equ->FFortRegion == 2 && PolygonHolds(sea_gates::kGateWater[1], X, Y));
      if (holds) return report(X, Y);
    }
  }
  // In the sea battle, ships of the same side are passed over; elsewhere any other ship in the box
  // counts.
  const bool sidesOnly = CurrentMapNo() == kBattleMap && wb_CommandForm && wb_CommandForm->FSeaBattleFlag;
  for (int32_t s = 0; s < boats->FShipBound; ++s) {
    const TOzm_Boat* b = boats->GetBoat(s);
    if (!b || b == boats->FOwnShip || !box.Contains(b->FX, b->FY)) continue;
    if (sidesOnly && b->FSide == FSide) continue;
    return report(FX, FY);
  }
  for (int32_t s = 0; s < boats->FNpcBound; ++s) {
    const TOzm_NpcBoat* n = boats->GetNpcBoat(s);
    if (n && box.Contains(n->FX, n->FY)) return report(n->FX, n->FY);
  }
}
