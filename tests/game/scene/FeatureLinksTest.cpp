// The links from the world and the scene up to the control panel and the feature
// families: without the client's fill each reports itself and answers as if the part
// above were absent; the client's fill reads and changes the live objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/ships/Ozm_BoatManager.h"
#include "hud/ControlForm.h"
#include "scene/SceneFeatureLink.h"
#include "support/FeatureLinks.h"
#include "support/ModuleSession.h"
#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "platform/HostNull.h"
#include "support/SentBytes.h"
#include "support/FakeKeys.h"
#include "world/FeatureWindowLink.h"
#include "world/NPC.h"
#include "world/PanelLink.h"

void RegisterShips(TGameModule& m);
void RegisterHud(TGameModule& m);

namespace {

TEST(FeatureLinks, WithoutTheClientsFillEachReportsItselfAndCountsAsAbsent) {
  std::vector<std::string> reported;
  const TNotBuiltSink savedSink = SetNotBuiltSink([&](const std::string& what) { reported.push_back(what); });

  EXPECT_FALSE(PanelHighlight());
  EXPECT_FALSE(PanelContestFlag(22));
  EXPECT_FALSE(PanelContestFlag(0));   // outside the stages: no question asked
  EXPECT_FALSE(PanelContestFlag(23));
  ClearPanelContestFlags();
  ShowPanelMapName("village");
  EXPECT_FALSE(BoatManagerExists());
  EXPECT_FALSE(GardenPracticeOpen());
  EXPECT_EQ(MakeHomeHandle(), nullptr);
  OpenListPopWindow(255, 110, "");

  // Without a panel its values read as empty: nothing to report.
  EXPECT_EQ(reported, (std::vector<std::string>{"the boat manager", "the garden practice window",
                                                "the land plots and houses", "the list pop-up"}));
  SetNotBuiltSink(savedSink);
}

TEST(FeatureLinks, TheClientsFillReadsAndChangesTheLiveObjects) {
  TClientFeatureLinks links;
  Twb_ControlForm panel;
  Twb_ControlForm* const savedPanel = wb_ControlForm;
  wb_ControlForm = &panel;
  panel.FHighlight = 1;
  panel.FContestFlags[22] = 1;
  EXPECT_TRUE(PanelHighlight());
  EXPECT_TRUE(PanelContestFlag(22));
  EXPECT_FALSE(PanelContestFlag(21));
  ShowPanelMapName("village");
  EXPECT_EQ(panel.FMapName, "village");
  ClearPanelContestFlags();
  EXPECT_FALSE(PanelContestFlag(22));
  wb_ControlForm = nullptr;
  EXPECT_FALSE(PanelHighlight());
  ShowPanelMapName("town");  // no panel: nowhere to show it
  wb_ControlForm = savedPanel;

  // The land plots are lent to their global exactly as long as the world holds them.
  std::unique_ptr<TWorldPart> plots = MakeHomeHandle();
  ASSERT_NE(plots, nullptr);
  EXPECT_NE(wb_HomeHandle, nullptr);
  plots.reset();
  EXPECT_EQ(wb_HomeHandle, nullptr);

  TModuleSession ships{{RegisterShips}};  // the ships' module answers for the boat manager
  TOzm_BoatManager boat;
  TOzm_BoatManager* const savedBoat = wb_BoatManager;
  wb_BoatManager = nullptr;
  EXPECT_FALSE(BoatManagerExists());
  wb_BoatManager = &boat;
  EXPECT_TRUE(BoatManagerExists());
  wb_BoatManager = savedBoat;
}

// A station NPC selected on the map attacks through the control panel: only the
// other side's stations, with their battle kind, at the NPC's place.
TEST(FeatureLinks, SelectingAStationNpcAttacksWithTheOwnSidesBattleKind) {
  TModuleSession hud{{RegisterHud}};  // the control panel's module answers for its stations
  THostNull host;
  SetHost(&host);
  sender_test::TFakeKeys keys;
  Twb_Commute commute;
  TOwnSender sender;
  sender.SetCheckKeys(&keys);
  sender.SetSerialStep(1);
  wb_Commute = &commute;
  wb_MsgSender = sender.get();
  Twb_ControlForm panel;
  Twb_ControlForm* const savedPanel = wb_ControlForm;
  wb_ControlForm = &panel;
  Twb_NPC npc;
  npc.FCode = 60028;
  npc.FAX = 300;
  npc.FAY = 200;
  const uint32_t savedNow = wb_NowTime;
  wb_NowTime = 100'000;
  panel.FBattleSide = 1;
  npc.DoSelect();
  EXPECT_TRUE(sender_test::TakeQueued(commute).empty());
  panel.FBattleSide = 2;
  wb_NowTime += 1000;
  npc.DoSelect();
  const std::vector<std::string> sent = sender_test::TakeQueued(commute);
  ASSERT_EQ(sent.size(), 1u);
  const std::string& m = sent[0];
  ASSERT_EQ(m.size(), 28u);
  // 30, target 0, 1, 1, 60028 low, 3, high, mark 0, kind 18003, the number, x, y.
  EXPECT_EQ(sender_test::ToHex(m.substr(0, 15)), "30 00 00 00 00 01 01 7C 03 EA 00 53 46 00 00");
  EXPECT_EQ(sender_test::ToHex(m.substr(19, 4)), "2C 01 C8 00");
  wb_NowTime = savedNow;
  wb_ControlForm = savedPanel;
  wb_MsgSender = nullptr;
  wb_Commute = nullptr;
  SetHost(nullptr);
}

}  // namespace
