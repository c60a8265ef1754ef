// The cart files: "dat\CartSta.dat", "dat\CartRoot.dat" and "dat\CartPath.dat" of any
// length and content, each taken whole or refused whole; then vehicles of every route
// placed by every position code at stations, route entries and by the timetable on
// the map the input names, and driven for some frames. Every position stays on the
// 16-bit map grid (a division by a zero-length step would leave it anywhere).
//
// Input: map number (u16), day tick (u16), then the three files as parts.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/util/FrameClock.h"
#include "scene/Ozm_CartManager.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneStayState.h"
#include "world/session/Dispatch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

namespace {
bool OnGrid(int32_t v) { return v >= 0 && v <= 65536; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const uint16_t map = in.U16();
  const uint16_t tick = in.U16();
  const std::string stations = in.Part(), routes = in.Part(), paths = in.Part();

  CartTables() = TCartTables{};
  const bool s = LoadCartStations(stations, CartTables());
  const bool r = LoadCartRoutes(routes, CartTables());
  const bool p = LoadCartPaths(paths, CartTables());
  if (s) FUZZ_CHECK(stations.size() >= 4);
  if (!r) FUZZ_CHECK(CartTables().Routes[1].StationCount == 0 && CartTables().Routes[1].StopCount == 0);
  for (int route = 1; route <= 6; ++route)
    for (int leg = 1; leg <= 27; ++leg) FUZZ_CHECK(CartTables().Path(route, leg)->size() <= 49);
  (void)p;

  // The timetable reads the game time of the stay.
  TDispatch handlers;
  TGameModule modules{handlers};
  RegisterSceneStayState(modules);
  auto session = std::make_unique<TGameSession>(modules);
  TGameSession* const saved = wb_GameSession;
  wb_GameSession = session.get();
  auto scene = std::make_unique<Twb_SceneCtrl>();
  scene->FMapNo = map;
  scene->FSceneKind = 0;
  wb_SceneCtrl = scene.get();
  SessionValue(&TSceneStayState::wb_GameTime) = tick / 15;
  wb_NowTime = 1'000'000;
  scene->FClockBase = wb_NowTime;
  auto manager = std::make_unique<TOzm_CartManager>();
  wb_CartManager = manager.get();
  for (int route = 1; route <= 6; ++route) {
    for (int code = 0; code <= 31; ++code) {
      const int32_t slot = manager->AddCart(route * 100 + code);
      FUZZ_CHECK(slot >= 0);
      manager->PlaceByPosition(slot, code);
      if (code % 3 == 0) manager->EnterAlongRoute(slot);
      if (code % 5 == 0) manager->DockCart(slot, code);
    }
    manager->Tick();
    for (int frame = 0; frame < 40; ++frame) {
      wb_NowTime += frame % 7 == 0 ? 2000 : 20;
      manager->Tick();
    }
    for (int32_t i = 0; i < manager->FHighCount; ++i)
      if (const TOzm_Cart* c = manager->CartAt(i)) {
        FUZZ_CHECK(OnGrid(c->FX) && OnGrid(c->FY));
        FUZZ_CHECK(c->FDirection < 8);
      }
    manager->Clear();
  }
  wb_CartManager = nullptr;
  wb_SceneCtrl = nullptr;
  wb_GameSession = saved;
  CartTables() = TCartTables{};
  return 0;
}
