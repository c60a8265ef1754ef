// Sub-codes that reach handlers of other libraries or that depend on the game's state:
// the placed objects' sub-codes of 184 and 189 are all registered for the world's
// helpers, and code 50's battle notes are dropped outside a battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"

#include "OthersFixture.h"

namespace {

using SubCodeRoutes = OthersFixture;

// Whether the world's helper takes the sub-code (a body it cannot read counts: the
// helper got to its fields).
bool WorldTakes(bool (*Helper)(uint8_t, TPayloadReader&), uint8_t Code, uint8_t Sub) {
  const std::string payload(1, static_cast<char>(Sub));
  TPayloadReader r(payload, Code);
  r.SubCode();
  try {
    return Helper(Sub, r);
  } catch (const TPayloadError&) {
    return true;
  }
}

TEST_F(SubCodeRoutes, EverySubCodeThePlacedObjectsTakeIsRegisteredForThem) {
  struct {
    uint8_t Code;
    bool (*Helper)(uint8_t, TPayloadReader&);
    int Taken;
  } const kCodes[] = {{184, HandlePlacedGameMessage, 14}, {189, HandlePlacedServiceMessage, 5}};
  std::vector<std::string> notBuilt;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { notBuilt.push_back(what); });
  for (const auto& c : kCodes) {
    int taken = 0;
    for (int sub = 0; sub < 256; ++sub) {
      if (!WorldTakes(c.Helper, c.Code, static_cast<uint8_t>(sub))) continue;
      ++taken;
      SCOPED_TRACE(testing::Message() << int(c.Code) << "/" << sub);
      // A sub-code left to the not-built rest of the code would name itself here.
      notBuilt.clear();
      Dispatch(c.Code, std::string(1, static_cast<char>(sub)));
      EXPECT_TRUE(notBuilt.empty()) << notBuilt.front();
    }
    EXPECT_EQ(taken, c.Taken) << int(c.Code);
  }
  SetNotBuiltSink(saved);
  ClearPlacedObjects();
}

TEST_F(SubCodeRoutes, BattleNotesOutsideABattleAreDropped) {
  ASSERT_EQ(wb_DZ_Fight, nullptr);
  ASSERT_NE(wb_Role1, nullptr);
  // 3 to 9 belong to a battle: nothing is read or changed without one.
  for (uint8_t sub = 3; sub <= 9; ++sub) Dispatch(50, U8(sub));
  Dispatch(50, U8(6) + U32(1));
  Dispatch(50, U8(7));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(wb_Role1->FSectBoostActive, 0);
  // 10 is not a battle's: it marks the coming battle's entry at once.
  Dispatch(50, U8(10));
  EXPECT_EQ(wb_Role1->FBattleEntryMark1, 1);
  EXPECT_EQ(wb_Role1->FBattleEntryMark2, 1);
}

}  // namespace
