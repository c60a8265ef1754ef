// The headquarters talks and lists as a player meets them, on the headless host against
// the local game server in this process, driven by pointer events: a walk in the demo
// scene meets the bearded passer-by, whose answer goes to the server and whose fight
// (the second outcome) is asked for with the encounter battle's limits; on the
// headquarters ground the walks west of the arrival bring the schedule, the war guard,
// the bidding list and the peak ranking; the player, who leads the organisation that
// holds the ground's headquarters, books the next attack time through the guard.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ErrorLogCapture.h"
#include "features/orgs/AttackBooking.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "fixtures/DemoGame.h"
#include "fixtures/DemoHeadquarters.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "features/orgs/OrgsState.h"

namespace {

struct HeadquartersRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void AdjustScenario(TScenario& s) override {
    // Without the demo's siege the server names the zones' holders.
    s.Siege.After = 0;
    s.Siege.Headquarters = 0;
  }
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  // A walk to the map point (X, Y), which must be in view.
  void WalkTo(int32_t X, int32_t Y) { ClickMap(X - wb_MapCtrl->FViewX, Y - wb_MapCtrl->FViewY); }
  void ToMap(int32_t X, int32_t Y, int32_t Map) {
    WalkTo(X, Y);
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == Map && wb_SceneCtrl->FAwaitingPlacement == 0; }))
        << "on " << wb_SceneCtrl->FMapNo << " at " << wb_ManManager->FOwnMan->GetX() << ","
        << wb_ManManager->FOwnMan->GetY() << " view " << wb_MapCtrl->FViewX << "," << wb_MapCtrl->FViewY << " modal "
        << (wb_MenuHandler->ModalOwner ? typeid(*wb_MenuHandler->ModalOwner).name() : "none");
    Frames(5);
  }
  void ToScene() {
    ToMap(1400, wb_ManManager->FOwnMan->GetY(), 1305);
  }
  // The dialogue's answer line (1-based).
  void PressLine(int32_t Line) {
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    Click(SessionSlot(&TOrgsState::wb_NpcTalk)->Left + 240, SessionSlot(&TOrgsState::wb_NpcTalk)->Top + 230 + 18 * (Line - 1) + 8);
  }
};

TEST_F(HeadquartersRoad, ThePasserByIsAnsweredAndTheFightAskedFor) {
  EnterWorld();
  ToScene();
  WalkTo(fixtures::DemoEncounterX, fixtures::DemoEncounterY);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_NpcTalk) != nullptr; }));
  TOzm_NpcTalk& talk = *SessionSlot(&TOrgsState::wb_NpcTalk);
  EXPECT_EQ(talk.FKind, 6);
  EXPECT_EQ(talk.FTitle, "有位大胡子路人以不友善的眼神瞟你。");
  EXPECT_EQ(talk.FSpeakerName, "李逍遥") << "the player meets the scene himself";
  EXPECT_TRUE(talk.FTiming);
  EXPECT_FALSE(talk.FNextButton->Visible);

  PressLine(2);
  ASSERT_TRUE(Until([&] { return Logged("the road encounter answered with line 2"); }));
  EXPECT_EQ(talk.FLines, std::vector<std::string>{"跟路人一言不合打起架来。"});
  EXPECT_FALSE(talk.FTiming);
  ASSERT_TRUE(talk.FNextButton->Visible);
  ClickOn(talk.FNextButton);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  ASSERT_TRUE(Until([&] { return Logged("an attack (kind 3, battle map 14015)"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(HeadquartersRoad, TheGuardsAndListsOfTheGroundAndTheLeadersBooking) {
  EnterWorld();
  ToScene();
  // The way onto the ground lies below the view: half way first.
  WalkTo(1400, 1000);
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetY() == 1000; }, 500));
  Frames(5);
  ToMap(1400, 1100, fixtures::kDemoHeadquartersMap);
  const int32_t x = fixtures::kDemoHeadquartersX, y = fixtures::kDemoHeadquartersY;

  // The schedule guard: the player leads his organisation, so the guard asks first.
  WalkTo(x - 192, y);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_NpcTalk) != nullptr; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 1);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FSpeakerName, "总坛看守员");
  PressLine(1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_ViewOrgFightDay) != nullptr; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ViewOrgFightDay)->FTimes[0], "2026/12/20 , 20:00:00");
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ViewOrgFightDay)->FTimes[1], "");
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ViewOrgFightDay)->FTimes[2], "2026/12/21 , 18:00:00");
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TOrgsState::wb_ViewOrgFightDay));
  ClickOn(SessionSlot(&TOrgsState::wb_ViewOrgFightDay)->FClose);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_ViewOrgFightDay) == nullptr; }));

  // The war guard of headquarters 1; the last line lets him be.
  WalkTo(x - 384, y);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_NpcTalk) != nullptr; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 2);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FTitle, "破军城总坛攻防战时间已到，欲加入何方？");
  PressLine(4);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);

  // The bidding list of twelve: the down arrow stops at the second row.
  WalkTo(x - 192, y - 192);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_OrgCompetePrice) != nullptr; }));
  TOzm_OrgCompetePrice& bids = *SessionSlot(&TOrgsState::wb_OrgCompetePrice);
  ASSERT_EQ(bids.FRowCount, 12);
  EXPECT_EQ(bids.FNames[0], "1．天地会");
  for (int i = 0; i < 3; ++i) ClickOn(bids.FDown);
  EXPECT_EQ(bids.FTopRow, 1);
  EXPECT_EQ(bids.FThumb->Top, 305);
  ClickOn(bids.FClose);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_OrgCompetePrice) == nullptr; }));

  // The peak ranking: the first place is the walkers' organisation.
  WalkTo(x - 384, y - 192);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_IntegrationRankOrg) != nullptr; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_IntegrationRankOrg)->FRanking.Entries[0].OrgId, 40u);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_IntegrationRankOrg)->FRanking.Entries[1].OrgId, 0u);
  ClickOn(SessionSlot(&TOrgsState::wb_IntegrationRankOrg)->FClose);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_IntegrationRankOrg) == nullptr; }));

  // His organisation holds headquarters 1: the guard's third line books its time.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition(), 1);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[0].OrgId, wb_Role1->GetOrgId());
  WalkTo(x - 192, y);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_NpcTalk) != nullptr; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 1);
  PressLine(3);
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_SetOrgFightDay) != nullptr; }));
  TOzm_SetOrgFightDay& booking = *SessionSlot(&TOrgsState::wb_SetOrgFightDay);
  EXPECT_EQ(booking.FDate1, "2026/12/21");
  EXPECT_EQ(booking.FOwnBooking, "2026/12/21  20:00～21:30");
  ClickOn(booking.FDrop1);
  ASSERT_TRUE(booking.FPop->Visible);
  // Slot 3 is another headquarters': the press picks nothing.
  Click(402 + 20, 280 + 10 + 36 + 5);
  EXPECT_EQ(booking.FPop->FChoice, -1);
  ClickOn(booking.FDrop1);
  Click(402 + 20, 280 + 10 + 18 + 5);
  EXPECT_EQ(booking.FPop->FChoice, 2);
  ClickOn(booking.FOK);
  ASSERT_TRUE(Until([&] { return Logged("the attack time booked: slot code 2"); }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_SetOrgFightDay), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
