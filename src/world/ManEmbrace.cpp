// The embrace's circling: a floating character goes round the eight points of its
// ring, a little higher at each point, until the float runs out and it comes down.
#include <cmath>

#include "engine/util/FrameClock.h"
#include "net/requests/SeaRequests.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

constexpr uint8_t kExtraFloatEnded = 11;

}  // namespace

void Twb_Man::NextRingPoint() {
  const uint8_t scene = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  const bool high = scene == 1 || scene == 6;  // element scenes and headquarters float higher
  const int cap = high ? 90 : 70;
  const bool firstLeg = FGoalX == FLegStartX && FGoalY == FLegStartY;
  FRingIndex = static_cast<uint8_t>((FRingIndex + 1) % 8);
  if (FFloatHeight + 2 > cap) {
    FFloatHeight = static_cast<uint8_t>(cap);
    if (firstLeg) FRingSpeed = 100;
  } else {
    FFloatHeight = static_cast<uint8_t>(FFloatHeight + 2);
    const int h = FFloatHeight;
    if (h == (high ? 30 : 20)) FRingSpeed = 205;
    else if (h == (high ? 60 : 40)) FRingSpeed = 160;
    else if (h == cap) FRingSpeed = 100;
  }
  const TRingPoint& p = FRing[FRingIndex];
  FGoalX = p.X;
  FGoalY = p.Y - FFloatHeight;
  FDir = static_cast<uint8_t>(FRingIndex < 4 ? FRingIndex + 4 : FRingIndex - 4);
  FLegStartTime = wb_NowTime;
}

void Twb_Man::EndFloat() {
  // Only the hearts' bit goes; the other marks stay as they are.
  FMarks = static_cast<uint8_t>(FMarks & ~2u);
  Stand();
  const bool own = IsOwnMan(this);
  if (FRingSpeed == 100 && own) {
    // The float ran out by itself: the server ends the embrace for both partners.
    if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, kExtraFloatEnded, std::string());
  } else {
    if (wb_ManManager) wb_ManManager->StopHearts(wb_ManManager->IndexOfId(FId));
    if (own && wb_Role1) {
      if (GetFigure() & 0x80)
        wb_Role1->FSpirit = 0;
      else
        wb_Role1->FEssence = 0;
    }
  }
  if (own && wb_Cursor) wb_Cursor->Reset();
}

void Twb_Man::TickEmbrace(uint32_t Elapsed) {
  const bool onShip = FOnShipId != 0;
  int32_t& x = onShip ? FSeaX : FX;
  int32_t& y = onShip ? FSeaY : FY;
  const int32_t dx = FGoalX - FLegStartX, dy = FGoalY - FLegStartY;
  if (dx == 0 && dy == 0) {
    FLegStartX = x;
    FLegStartY = y;
    NextRingPoint();
    return;
  }
  if (dx < -kLegLimit || dx >= kLegLimit || dy < -kLegLimit || dy >= kLegLimit) {
    x = FGoalX;
    y = FGoalY;
  } else {
    const double D = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const int64_t ve = static_cast<int64_t>(FRingSpeed) * Elapsed;
    int32_t q = static_cast<int32_t>(FLegStartX + static_cast<double>(dx * ve) / (D * 2000));
    int32_t u = static_cast<int32_t>(FLegStartY + static_cast<double>(dy * ve) / (D * 2000));
    if ((q + u) % 2 != 0) q += 1;
    if ((FGoalX >= FLegStartX && q >= FGoalX) || (FGoalX <= FLegStartX && q <= FGoalX)) q = FGoalX;
    if ((FGoalY >= FLegStartY && u >= FGoalY) || (FGoalY <= FLegStartY && u <= FGoalY)) u = FGoalY;
    x = q;
    y = u;
  }
  if (x != FGoalX || y != FGoalY) return;
  if (FLanding) {
    EndFloat();
    return;
  }
  FLegStartX = FGoalX;
  FLegStartY = FGoalY;
  NextRingPoint();
}
