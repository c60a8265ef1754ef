// Message 169's items flying out over the map, the remaining-time notice, the failed
// sign-up and the sub-codes that wait for the contests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "hud/NoteForm.h"
#include "scene/Tol_GushItemMrg.h"
#include "ui/MessageForm.h"
#include "world/GdItemManager.h"
#include "WorldStageFixture.h"

namespace {

using namespace worldstage;
using RewardItems = WorldStage;

// The braces make a two-byte string, 211 and 0. The start point follows, then one entry that ends
// in its target point.
std::string Scatter(uint16_t x, uint16_t y, uint16_t tx, uint16_t ty) {
  return std::string{static_cast<char>(211), 0} + U16(x) + U16(y) + U16(501) + U16(2) + std::string(1, 3) + U16(tx) +
         U16(ty);
}

TEST_F(RewardItems, TheScatteringStartsFlightsThatAMapChangeDrops) {
  ASSERT_NE(SessionSlot(&TWorldState::wb_GdItemManager), nullptr);
  Handle(169, Scatter(1200, 900, 1500, 900));
  ASSERT_NE(wb_GushItemMrg, nullptr);
  EXPECT_EQ(wb_GushItemMrg->SlotCount, 1);
  Handle(169, Scatter(1200, 900, 1200, 600));
  EXPECT_EQ(wb_GushItemMrg->SlotCount, 2);  // the same manager takes the next message
  Handle(8, MapEnter(2000, 640, 480, 6));
  EXPECT_EQ(wb_GushItemMrg, nullptr);
  // Twenty steps of 500 give a flight that outlived the map change time to put its item down; the
  // count of 0 then shows that none did.
  for (int i = 0; i < 20; ++i) TickAt(wb_NowTime + 500);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_GdItemManager)->Count(), 0);
  // A short scattering message changes nothing.
  Handle(169, std::string{static_cast<char>(211), 1, 2});
  // Either outcome passes: no manager, or one without flights. The null test comes first, so the
  // count is never read through a null pointer.
  EXPECT_EQ(wb_GushItemMrg == nullptr || wb_GushItemMrg->SlotCount == 0, true);
}

TEST_F(RewardItems, TheRemainingTimeIsNoticedInDaysHoursMinutesAndSeconds) {
  ASSERT_NE(wb_NoteForm, nullptr);
  // One unit counts 5.1 seconds: 12 x 5.1 = 61.2, shown as 1 minute 1 second. The fraction is
  // dropped, and days and hours of zero are left out.
  Handle(169, std::string(1, static_cast<char>(206)) + U32(12));  // 61.2 seconds
  ASSERT_FALSE(wb_NoteForm->FMessages.empty());
  EXPECT_EQ(wb_NoteForm->FMessages.back().Text, "剩余有效时间 1分1秒");
  Handle(169, std::string(1, static_cast<char>(206)) + U32(0));
  EXPECT_EQ(wb_NoteForm->FMessages.back().Text, "剩余有效时间 无");
}

TEST_F(RewardItems, EachSubCodeReachesItsOwnPlaceAndTheContestsWaitUnderTheirArea) {
  ASSERT_NE(wb_MessageForm, nullptr);
  std::vector<std::string> waiting;
  // The sink writes into a local list, so the saved one must be back before this test returns.
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { waiting.push_back(what); });
  struct TCase {
    uint8_t Sub;
    const char* Waits;  // null: handled here
  };
  const TCase cases[] = {
      {1, nullptr},
      {2, nullptr},
      {7, nullptr},
      {49, nullptr},
      {206, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Sub);
    waiting.clear();
    // Emptied each round, so the failure text seen for sub-code 2 comes from its own message.
    wb_MessageForm->Caption.clear();
    Handle(169, std::string(1, static_cast<char>(c.Sub)) + U32(0));
    if (c.Waits) {
      EXPECT_EQ(waiting, std::vector<std::string>{c.Waits});
    } else {
      EXPECT_TRUE(waiting.empty());
    }
    if (c.Sub == 2) {
      EXPECT_EQ(wb_MessageForm->Caption, "报名失败！");
    }
  }
  SetNotBuiltSink(saved);
  for (const TNotBuiltSite& site : NotBuiltSites()) {
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    if (site.What.rfind("server message 169/", 0) == 0) {
      EXPECT_EQ(site.Area, "features/contests") << site.What;
    }
  }
}

}  // namespace
