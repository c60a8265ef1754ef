#pragma once
// What the ship tests share: the command panel's bench (role 5000, its figure, the
// note log, the requests), a stay in the world with the ships' state, a ship manager
// lent to the global, a sea mask whose marked tiles the test chooses, and the frame
// clock at a fixed start.
#include <memory>
#include <set>
#include <utility>

#include "hud/HudState.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/ShipsState.h"
#include "hud/CommandFixture.h"
#include "hud/Ozm_CtrlBoat.h"
#include "world/WalkGrounds.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

void RegisterShips(TGameModule& m);

// The tiles (48 pixels) of the sea mask that are set, and the walk cells (16 pixels)
// that figures cannot walk.
struct TShipSeaMask final : TTileGround {
  bool IsBlocked(int32_t Cx, int32_t Cy) const override { return Walls.count({Cx, Cy}) != 0; }
  bool IsSea(int32_t X, int32_t Y) const override { return Tiles.count({X / 48, Y / 48}) != 0; }
  std::set<std::pair<int32_t, int32_t>> Tiles, Walls;
};

class TShipsTest : public TCommandTest {
 protected:
  static constexpr uint32_t kStart = 1'000'000;
  static constexpr uint32_t kOwnId = 5000;

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterShips(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    Boats = std::make_unique<TOzm_BoatManager>();
    wb_BoatManager = Boats.get();
    wb_TileGround = &Mask;
    wb_NowTime = kStart;
    Scene.FMapNo = 9804;
  }
  void TearDown() override {
    if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
    wb_TileGround = nullptr;
    wb_BoatManager = nullptr;
    Boats.reset();
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  // The player aboard his own ship of the type at (X, Y), put to sea.
  TOzm_Boat& Captain(uint8_t Type, int32_t X, int32_t Y) {
    Boats->FOwnShipId = kOwnId;
    Boats->FPutToSea = true;
    ShipsState()->FAboardShipId = kOwnId;
    TOzm_Boat& b = *Boats->GetBoat(Boats->AddBoat(kOwnId, Type, 100, 100, X, Y, "own"));
    b.FFineX = X;
    b.FFineY = Y;
    return b;
  }
  // A move as the server sends it: the velocity, the point and the target.
  static void Sail(TOzm_Boat& B, int32_t Vx, int32_t Vy, int32_t Tx, int32_t Ty) {
    B.FVelocityX = Vx;
    B.FVelocityY = Vy;
    B.FTargetX = Tx;
    B.FTargetY = Ty;
    B.FLastStepTime = wb_NowTime;
    B.FState = 1;
  }

  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  std::unique_ptr<TOzm_BoatManager> Boats;
  TShipSeaMask Mask;
};
