// The server tag before a name: its cut, and the battle name that carries it only while
// the connection plays on the server it was transferred to.
#include <gtest/gtest.h>

#include <string>

#include "net/Commute.h"
#include "world/ServerTag.h"

namespace {

TEST(ServerTag, TheTagIsCutToFiveBytesAndShownOnlyOnTheSecondServer) {
  EXPECT_EQ(CutServerTag("TD1abcdef"), "TD1ab");
  EXPECT_EQ(CutServerTag("S1"), "S1") << "a shorter tag whole";
  EXPECT_EQ(CutServerTag(""), "");

  Twb_Commute* const saved = wb_Commute;
  wb_Commute = nullptr;
  EXPECT_FALSE(ServerTagsShown()) << "no connection, no tags";
  EXPECT_EQ(BattleName("TD1abcdef", "Lee"), "Lee");
  Twb_Commute connection;
  wb_Commute = &connection;
  EXPECT_FALSE(ServerTagsShown());
  connection.FUseSecondSocket = true;
  EXPECT_TRUE(ServerTagsShown());
  EXPECT_EQ(BattleName("TD1abcdef", "Lee"), "TD1ab Lee");
  EXPECT_EQ(BattleName("TD1abcdef", "Lee", 6), "TD1ab ") << "the tagged whole is cut, not the name alone";
  wb_Commute = saved;
}

}  // namespace
