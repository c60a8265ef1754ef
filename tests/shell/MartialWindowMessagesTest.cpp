// The server messages the learning and allotment windows take: a study result (104 and
// 185/30) goes to the open study window, which updates its lists and the role; the cap
// table (50/23) fills the open allotment window from its first entry.
#include <gtest/gtest.h>

#include <string>

#include "OthersFixture.h"
#include "features/martial/StudyWugon.h"
#include "features/martial/qor_DrillWugon.h"
#include "world/Role.h"
#include "features/martial/MartialState.h"

namespace {

using MartialWindowMessages = OthersFixture;

std::string Result(uint16_t art, uint16_t level, uint32_t exp, uint16_t points, uint16_t energy) {
  return OthersFixture::U16(art) + OthersFixture::U16(level) + OthersFixture::U32(exp) + OthersFixture::U16(points) +
         OthersFixture::U16(energy);
}

TEST_F(MartialWindowMessages, StudyResultsGoToTheOpenWindow) {
  wb_Role1->FArts[0] = {0, 10, 5, 1102};
  TOzm_StudyWugon* w = TOzm_StudyWugon::Open(0, 7, "", {{1102, 50}, {1500, 50}});
  ASSERT_NE(w, nullptr);
  Dispatch(104, Result(1102, 11, 20, 90, 80));
  EXPECT_EQ(w->FOwnLevels.back(), 11);
  EXPECT_EQ(wb_Role1->FArts[0].Level, 11);
  EXPECT_EQ(wb_Role1->FEssence, 80);
  Dispatch(185, std::string(1, 30) + Result(1500, 1, 0, 89, 75));
  EXPECT_EQ(w->FOwnCodes.back(), 1500);
  EXPECT_EQ(wb_Role1->FArts[1].ArtNo, 1500);
  EXPECT_EQ(wb_Role1->FLearnPoints, 89);
  EXPECT_TRUE(w->FAnswerReceived);
  w->Close();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_StudyWugon), nullptr);
}

TEST_F(MartialWindowMessages, TheCapTableFillsTheAllotmentWindow) {
  Dispatch(50, std::string(1, 23) + U16(1102) + U16(196) + U32(1'500));  // no window: read and dropped
  wb_Role1->FArts[0] = {0, 195, 1'000, 1102};
  Tqor_DrillWugon* w = Tqor_DrillWugon::Open(3);
  ASSERT_NE(w, nullptr);
  std::string table(1, 23);
  for (uint16_t i = 0; i < 52; ++i) table += U16(static_cast<uint16_t>(2000 + i)) + U16(100) + U32(9);
  Dispatch(50, table + "\x01\x02");
  EXPECT_EQ(w->FCaps[49].Art, 2049) << "50 records are kept, the rest dropped";
  Dispatch(50, std::string(1, 23) + U16(1102) + U16(196) + U32(1'500));
  bool last = false;
  EXPECT_EQ(w->LookupCap(1102, 195, last), 1'500);
  EXPECT_TRUE(last);
  EXPECT_EQ(w->FCaps[1].Art, 2001) << "from entry 0 on; the rest stays";
  w->Close();
}

}  // namespace
