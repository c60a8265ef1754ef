/*
 * Feeds hand-made version records to OsKindOf and compares the kind byte, then expects GetOsKind,
 * called without a record, to give 0 where the tests run.
 */
#include <gtest/gtest.h>

#include "shell/OsProbe.h"

TEST(OsProbe, KindsByVersion) {
  struct Case {
    TOsVersion v;
    // 0 answers 10.0, 6.3 without Workstation, and a false first field.
    uint8_t kind;
  } cases[] = {
      {{true, 5, 0, true}, 4},   {{true, 5, 0, false}, 5}, {{true, 5, 1, false}, 6},
      {{true, 6, 0, true}, 11},  {{true, 6, 0, false}, 12}, {{true, 6, 1, true}, 14},
      {{true, 6, 1, false}, 13}, {{true, 6, 2, true}, 15}, {{true, 6, 2, false}, 16},
      {{true, 6, 3, true}, 17},  {{true, 6, 3, false}, 0}, {{true, 10, 0, true}, 0},
      {{false, 6, 3, true}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OsKindOf(c.v), c.kind) << c.v.Major << "." << c.v.Minor << " ws=" << c.v.Workstation;
  EXPECT_EQ(GetOsKind(), 0);
}
