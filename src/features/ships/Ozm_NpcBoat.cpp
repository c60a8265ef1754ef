#include "features/ships/Ozm_NpcBoat.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_Boat.h"
#include "world/MainRole.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace ship_npc {

struct TNpcKind {
  uint32_t Sprite;
  uint16_t FrameInterval;
  int BowGroup;
};

constexpr TNpcKind kNpcKinds[7] = {
    {}, {20601, 400, 0}, {20602, 400, 0}, {20603, 500, 1}, {20604, 500, 1}, {20605, 600, 2}, {20606, 600, 2},
};

constexpr TPoint kNpcBow[3][8] = {
    {{0, -34}, {-30, -25}, {-40, 0}, {-30, 25}, {0, 34}, {32, 20}, {40, 0}, {32, -20}},
    {{0, -50}, {-50, -43}, {-50, 0}, {-50, 43}, {0, 50}, {47, 30}, {50, 0}, {47, -30}},
    {{0, -66}, {-50, -48}, {-75, 0}, {-50, 48}, {0, 50}, {64, 35}, {75, 0}, {64, -35}},
};

// A sunk NPC ship stays this long before the manager removes it.
constexpr uint32_t kSunkStayMs = 4000;

}  // namespace ship_npc


TOzm_NpcBoat::TOzm_NpcBoat(uint8_t Kind) {
  using namespace ship_npc;
  if (Kind < 1 || Kind > 6) throw std::out_of_range("NPC ship kind " + std::to_string(Kind) + " outside 1..6");
  FKind = Kind;
  FSprite = kNpcKinds[Kind].Sprite;
  FFrameInterval = kNpcKinds[Kind].FrameInterval;
}

TPoint TOzm_NpcBoat::GetBowPoint() const {
  using namespace ship_npc;
  const TPoint o = kNpcBow[kNpcKinds[FKind].BowGroup][FFacing & 7];
  return {FX + o.X, FY + o.Y};
}

void TOzm_NpcBoat::SetState(uint8_t State) {
  if (State != FState) FFrame = 0;
  FState = State;
}

void TOzm_NpcBoat::Tick() {
  using namespace ship_npc;
  const uint32_t now = wb_NowTime;
  if (FState == 3) {
    if (now - FSinkTime >= kSunkStayMs) FRemoveMe = 1;
    return;
  }
  if (FState == 1) {
    if (now - FStepTime >= 100) {
      FX = static_cast<int32_t>(std::nearbyint(static_cast<float>(FX) + static_cast<float>(FVelocityX) * 0.1259f));
      FY = static_cast<int32_t>(std::nearbyint(static_cast<float>(FY) + static_cast<float>(FVelocityY) * 0.1259f));
      FStepTime += 100;
    }
    if (FX < 0) {
      FX = 0;
      FState = 0;
    }
    if (FY < 0) {
      FY = 0;
      FState = 0;
    }
    const TPoint bow = GetBowPoint();
    const bool onSea = bow.X >= 0 && bow.Y >= 0 && bow.X < 12800 && bow.Y < 9600;
    if (onSea && (IsShipBlocked(bow.X, bow.Y) || IsShipBlocked(FX, FY))) {
      FVelocityX = 0;
      FVelocityY = 0;
    }
  }
  if (FFrameInterval > 0 && now - FFrameTime > FFrameInterval) {
    ++FFrame;
    if (FFrame >= FFrameCount) FFrame = 0;
    FFrameTime = now;
  }
  // The client of the ship this one is after decides its course and fires its guns.
  if (FControllerId != 0 && static_cast<int32_t>(FControllerId) == OwnRoleId())
    NotBuilt("features/ships", "the NPC ship's course and gunnery of the controlling client");
  if (now - FSailTime > 150) {
    ++FSailFrame;
    if (FSailFrame > 1) FSailFrame = 0;
    FSailTime = now;
  }
}

void TOzm_NpcBoat::Draw(int32_t ViewX, int32_t ViewY) {
  if (CurrentSceneKind() != 0 || !wb_MainRole || !wb_ScreenPic) return;
  const int action = FState == 1 ? 1 : 2;
  wb_MainRole->DrawNpcSprite(FX - ViewX, FY - ViewY, this, FSprite, action, FFacing, FFrame, *wb_ScreenPic, 0, 0, 1, 0,
                             0, 0);
}
