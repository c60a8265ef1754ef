// What the running client reaches of the register of places not built, as a gate. The whole
// client runs on the headless host over the demo game folder against the local game
// server in this process, along the demo's main road: the intro, the login of the
// demo account, the world, a walk and a click on the waiter, then a minute of the
// server's timed messages. It lists every place registered as not built, by area (the
// server messages whose handlers wait for their features, and every other place the
// run reached), closing with "not built: N sites", and fails on any place reached
// that docs/limits.md does not list under "Not built on the demo's roads".
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/login/LoginForm.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "support/NotBuiltGate.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"

namespace {

using NotBuiltRun = TDemoServerClient;

TEST_F(NotBuiltRun, TheDemoMainRoadListsWhatIsNotBuilt) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return StageContext()->FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);

  // A walk to the right, then a click on the waiter.
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  Click(own.GetX() - wb_MapCtrl->FViewX + 96, own.GetY() - wb_MapCtrl->FViewY);
  Frames(60);
  if (wb_NPCManager) {
    if (const Twb_NPC* npc = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(1)))
      Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
  }
  // A minute of the world: the server's timed messages and the scene's ticks.
  Frames(3'000);

  // The server messages' catch-alls are listed as registered (an unknown sub-code
  // lands there); the other places only when the run reached them, and those are the
  // gate.
  std::map<std::string, std::set<std::string>> byArea;
  for (const TDispatch::TNotBuiltEntry& e : ServerDispatch().NotBuiltEntries()) {
    byArea[e.Area].insert(e.What);
    EXPECT_TRUE(NotBuiltAreaIsAFolder(e.Area)) << "the area of " << e.What << " is no folder: " << e.Area;
  }
  std::set<std::string> reached;
  for (const TNotBuiltSite& s : NotBuiltSites()) {
    byArea[s.Area].insert(s.What);
    reached.insert(s.Area + ": " + s.What);
  }
  size_t sites = 0;
  for (const auto& [area, whats] : byArea) {
    std::printf("%s (%zu)\n", area.c_str(), whats.size());
    for (const std::string& what : whats) std::printf("  %s\n", what.c_str());
    sites += whats.size();
  }
  bool found = false;
  const std::set<std::string> allowed = NotBuiltAllowedOnTheRoads(found);
  ASSERT_TRUE(found) << "docs/limits.md";
  for (const std::string& place : reached)
    EXPECT_TRUE(allowed.count(place)) << "reached, not built and not in docs/limits.md: " << place;
  std::printf("not built: %zu sites\n", sites);
}

// A login and a walk by the player's own clicks reach nothing that is not built: the
// world's loaded message, the scene's frames over the world objects and the faint
// checks of the own figure all run built code.
TEST_F(NotBuiltRun, ALoginAndAWalkReachNothingNotBuilt) {
  std::vector<std::string> reached;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& What) { reached.push_back(What); });
  ToLoginWindow();
  Login("demo", "demo1");
  const bool entered = Until([&] { return StageContext()->FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }) &&
                       Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; });
  bool walked = false;
  if (entered) {
    Frames(5);
    const Twb_Man& own = *wb_ManManager->FOwnMan;
    const int32_t startX = own.GetX();
    Click(own.GetX() - wb_MapCtrl->FViewX + 96, own.GetY() - wb_MapCtrl->FViewY);
    walked = Until([&] { return wb_ManManager->FOwnMan->GetX() > startX; }, 200);
    Frames(100);
  }
  SetNotBuiltSink(saved);
  ASSERT_TRUE(entered);
  EXPECT_TRUE(walked);
  EXPECT_EQ(reached, std::vector<std::string>{});
}

}  // namespace
