// The cross-server battle area as a player reaches it, the whole client on the headless
// host against the demo's local game server: the cross-server herald on the meadow
// sends him to the lobby hall (map 15044), where the server turns the connection to
// cross-server mode; the lobby's master opens the battle lobby, a battle is created by
// name, the camp window's clicks and the start ask the server, the start takes him to
// the battle ground (map 15049), whose marshal only asks the server (31 61) and so leads
// back to the hall; the hall's west spot leads back to the meadow. The herald's lookup
// reply brings 200 records and the ranking window's lookup of one player.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "features/contests/CrossBattle.h"
#include "features/contests/Qor_WCGForm.h"
#include "fixtures/DemoCrossLobby.h"
#include "fixtures/DemoGame.h"
#include "net/Commute.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"

namespace {

struct CrossLobbyRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    Login("demo", "demo1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
  static const Twb_NPC* Npc(const std::string& Name) {
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) return n;
    return nullptr;
  }
  void ToLobbyHall() {
    ASSERT_TRUE(ChooseReply("跨服传令使", 3));
    const bool there = Until([] { return wb_SceneCtrl->FMapNo == fixtures::kDemoCrossLobbyMap && wb_SceneCtrl->FAwaitingPlacement == 0; }, 100);
    for (const std::string& l : log) std::printf("LOG %s\n", l.c_str());
    ASSERT_TRUE(there);
    Frames(5);
  }
};

TEST_F(CrossLobbyRoad, TheHeraldLeadsToTheHallWhereTheMasterOpensTheLobby) {
  ASSERT_NO_FATAL_FAILURE(ToLobbyHall());
  EXPECT_TRUE(wb_Commute->FUseSecondSocket);
  Frames(30);
  for (const TSeenRequest& r : server->Seen()) std::printf("SEEN %s\n", r.Name.c_str());
  std::printf("accepted %d stage %d\n", server->Accepted(), Ctrl().FStage);
  const Twb_NPC* master = Npc("跨服战役主持");
  ASSERT_NE(master, nullptr);
  ASSERT_TRUE(ClickNpc(*master));
  ASSERT_TRUE(Until([] { return wb_WCGForm && wb_WCGForm->Visible; }, 20));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
