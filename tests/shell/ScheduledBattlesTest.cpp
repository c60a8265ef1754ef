// The demo scenario's scheduled battles as the running client meets them, against the
// local game server in this process, brought closer together: the headquarters battle,
// the siege of ground 9606, the ship battle and the guided battle each begin, run to
// their end and hand back the map, and nothing from the login to the last one's end
// reaches the error log (a missing scene, role or archive, a battle map
// beyond the grid).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "scene/SceneCtrl.h"
#include "ErrorLogCapture.h"
#include "shell/DemoServerClient.h"
#include "world/ManManager.h"

namespace {

struct ScheduledBattles : TDemoServerClient {
  // The demo's own order and lengths, each start moved closer to the one before; all
  // after the kite is spent (two minutes in), as in the demo, with its other scheduled
  // events (`--events`), which hold a battle back while the player is busy.
  void AdjustScenario(TScenario& s) override {
    s.ScheduledEvents = true;
    s.Siege.After = 122;
    s.Siege.Headquarters = 150;
    s.Ships.After = 180;
    s.Guided.After = 225;
  }
  // Made after the folder, so the logs land in it.
  TErrorLogCapture logs;
};

TEST_F(ScheduledBattles, EachRunsToItsEndWithNothingInTheErrorLog) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  // The battles in the order they come: kind and battle map of each.
  struct TBattle {
    uint8_t Kind;
    int32_t Map;
  };
  const std::vector<TBattle> expected = {{11, 611100}, {5, 9606}, {8, 990100}, {3, 80200}};
  std::vector<TBattle> seen;
  for (int frame = 0; frame < 13000 && seen.size() < expected.size(); ++frame) {
    Frames(1);
    if (wb_DZ_Fight && wb_SceneCtrl->FSceneKind == 2 &&
        (seen.empty() || seen.back().Kind != wb_DZ_Fight->FBattleKind || seen.back().Map != wb_DZ_Fight->FMapId))
      seen.push_back({wb_DZ_Fight->FBattleKind, wb_DZ_Fight->FMapId});
  }
  ASSERT_EQ(seen.size(), expected.size());
  // Battles held back while the player was busy still come in their order.
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].Kind, expected[i].Kind);
    EXPECT_EQ(seen[i].Map, expected[i].Map);
  }
  // The last one ends with the map change back too.
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 1500));
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
