// The server tag before a name: its cut, and the battle name that carries it only while
// the connection plays on the server it was transferred to.
#include <gtest/gtest.h>

#include <string>

#include "net/Commute.h"
#include "world/Editions.h"
#include "world/ServerTag.h"

namespace {

// The region flags hold for the whole run; a test sets them as the main form does.
struct TEditionsSet {
  explicit TEditionsSet(TEditions e) : Saved(Editions()) { Editions() = e; }
  ~TEditionsSet() { Editions() = Saved; }
  TEditions Saved;
};

TEST(ServerTag, TheTagIsCutToFiveBytesWithARegionFlagOfTheFirstTwoElseToSix) {
  struct TCase {
    TEditions Flags;
    const char* Tag;
    const char* Cut;
  };
  const TCase cases[] = {
      {{true, true, false, false}, "TD1abcdef", "TD1ab"},  // the main form's start-up
      {{true, false, false, false}, "TD1abcdef", "TD1ab"},
      {{false, true, false, false}, "TD1abcdef", "TD1ab"},
      {{false, false, true, true}, "TD1abcdef", "TD1abc"},  // only the first two count
      {{}, "TD1abcdef", "TD1abc"},
      {{true, true, false, false}, "S1", "S1"},  // a shorter tag whole
      {{}, "", ""},
  };
  for (const TCase& c : cases) {
    const TEditionsSet flags(c.Flags);
    EXPECT_EQ(CutServerTag(c.Tag), c.Cut) << c.Tag << " with flags " << c.Flags.A << c.Flags.B << c.Flags.C << c.Flags.D;
  }
}

TEST(ServerTag, TheTagIsShownOnlyOnTheSecondServer) {
  const TEditionsSet flags({true, true, false, false});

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
