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
#include "world/FeatureWindowLink.h"
#include "world/PanelLink.h"

namespace {

TEST(FeatureLinks, WithoutTheClientsFillEachReportsItselfAndCountsAsAbsent) {
  const TPanelLink savedPanel = SetPanelLink({});
  const TSceneFeatureLink savedScene = SetSceneFeatureLink({});
  const TFeatureWindowLink savedWindows = SetFeatureWindowLink({});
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

  EXPECT_EQ(reported, (std::vector<std::string>{
                          "the control panel's highlight key", "the control panel's contest flags",
                          "clearing the control panel's contest flags", "the control panel's map name",
                          "the boat manager", "the garden practice window", "the land plots and houses",
                          "the list pop-up"}));
  SetNotBuiltSink(savedSink);
  SetFeatureWindowLink(savedWindows);
  SetSceneFeatureLink(savedScene);
  SetPanelLink(savedPanel);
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

  TOzm_BoatManager boat;
  TOzm_BoatManager* const savedBoat = wb_BoatManager;
  wb_BoatManager = nullptr;
  EXPECT_FALSE(BoatManagerExists());
  wb_BoatManager = &boat;
  EXPECT_TRUE(BoatManagerExists());
  wb_BoatManager = savedBoat;

  // The land plots are lent to their global exactly as long as the world holds them.
  std::unique_ptr<TWorldPart> plots = MakeHomeHandle();
  ASSERT_NE(plots, nullptr);
  EXPECT_NE(wb_HomeHandle, nullptr);
  plots.reset();
  EXPECT_EQ(wb_HomeHandle, nullptr);
}

}  // namespace
