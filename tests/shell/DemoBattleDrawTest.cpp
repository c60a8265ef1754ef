// The demo battle's field as the running client draws it: the combatants stand in the
// draw list, the own character and the demo NPCs in view are drawn as figures, and the
// own unit's timed aura runs out and tells the local server so, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "net/requests/FightRequests.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/ManManager.h"

namespace {

using DemoBattleDraw = TDemoServerClient;

TEST_F(DemoBattleDraw, TheCombatantsAreDrawnAndTheOwnAuraEndsOnce) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  std::set<std::pair<int32_t, int32_t>> drawn;  // (kind, combatant)
  wb_DZ->FFigureTrace = [&](int32_t Kind, int32_t Index, int32_t, int32_t) { drawn.insert({Kind, Index}); };
  SendAttack(*wb_MsgSender, 10001, 20001, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2; }));
  ASSERT_NE(wb_DZ_Fight, nullptr);
  // Four seconds: the own aura's two have run out.
  Frames(200);
  wb_DZ->FFigureTrace = nullptr;
  const TDZ_Fight& f = *wb_DZ_Fight;
  // The two players and three NPCs of the entry; the local server's later arrivals may
  // have joined by now.
  ASSERT_GE(f.FPlayerCount, 2);
  ASSERT_GE(f.FNpcCount, 3);
  ASSERT_NE(f.FDraw, nullptr) << "the frames drew the field";
  EXPECT_EQ(f.FDraw->Live, f.FElementCount + f.FUnitCount);
  // The view follows the own unit on the trial ground; the walker starts far off it.
  EXPECT_TRUE(drawn.count({0, 0})) << "the own unit";
  EXPECT_GE(std::count_if(drawn.begin(), drawn.end(), [](const auto& d) { return d.first == 1; }), 3) << "the NPCs";
  int ended = 0;
  for (const std::string& line : log) ended += line.find("the own unit's aura ended") != std::string::npos;
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(f.FPlayers[0].PlayerObject->FRunning, 0);
  EXPECT_EQ(f.FPlayers[1].PlayerObject->FRunning, 1) << "the walker's aura runs eight seconds";
}

}  // namespace
