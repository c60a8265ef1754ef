// The local server's feature modules: the session makes every registered module's
// state for its connection and finds it by type, a state no module registered is a
// fault of the build, and so is one registered twice; a request's handlers of its
// sub-code come before those of every sub-code, the fallbacks after them all; a
// family's scenario sections are its own.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DevServerFixture.h"
#include "devserver/DevFeature.h"
#include "devserver/DevModules.h"
#include "devserver/DevSession.h"
#include "devserver/features/houses/HouseScenario.h"
#include "devserver/features/houses/Houses.h"

namespace {

struct TUnregisteredState final : TDevFeature {
  using TDevFeature::TDevFeature;
  bool Any(const std::string&) { return false; }
  bool One(const std::string&) { return false; }
};

}  // namespace

TEST(DevModules, EachConnectionHasItsOwnStateOfEachModule) {
  TScenario scenario = DemoScenario();
  TDevSession first(scenario, 1, nullptr), second(scenario, 2, nullptr);
  TDevHouses& a = first.Feature<TDevHouses>();
  EXPECT_EQ(&a, &first.Feature<TDevHouses>());
  EXPECT_NE(&a, &second.Feature<TDevHouses>());
  EXPECT_EQ(a.EstateProbesAnswered(), 0);
}

TEST(DevModules, AStateNoModuleRegisteredIsAFault) {
  TScenario scenario = DemoScenario();
  TDevSession session(scenario, 1, nullptr);
  EXPECT_THROW(session.Feature<TUnregisteredState>(), std::logic_error);
}

TEST(DevModules, AStateRegisteredTwiceIsAFault) {
  TDevModules modules;
  modules.State<TUnregisteredState>();
  EXPECT_THROW(modules.State<TUnregisteredState>(), std::logic_error);
}

TEST(DevModules, TheHandlersOfASubCodeComeFirst) {
  TDevModules modules;
  modules.Request(0x9F, &TUnregisteredState::Any);
  modules.Request(0x9F, 0x09, &TUnregisteredState::One);
  modules.Request(0x9F, &TUnregisteredState::Any);
  modules.Request(0x9F, 0x0A, &TUnregisteredState::One);
  std::vector<int> subs;
  for (const TDevModules::TRequestEntry* e : modules.RequestsOf(0x9F)) subs.push_back(e->Sub);
  EXPECT_EQ(subs, (std::vector<int>{0x09, 0x0A, -1, -1}));
  EXPECT_TRUE(modules.RequestsOf(0x9E).empty());
}

// The fallbacks stand where the core answered: after every module's handlers of the
// code, whenever they were registered, in the same two groups.
TEST(DevModules, TheFallbacksComeAfterEveryModulesHandlers) {
  TDevModules modules;
  modules.Fallback(0x98, &TUnregisteredState::Any);
  modules.Request(0x98, &TUnregisteredState::Any);
  modules.Fallback(0x98, 0x0E, &TUnregisteredState::One);
  modules.Request(0x98, 0x01, &TUnregisteredState::One);
  modules.Request(0x98, &TUnregisteredState::Any);
  std::vector<std::pair<int, bool>> order;
  for (const TDevModules::TRequestEntry* e : modules.RequestsOf(0x98)) order.emplace_back(e->Sub, e->Fallback);
  EXPECT_EQ(order, (std::vector<std::pair<int, bool>>{{0x01, false}, {-1, false}, {-1, false}, {0x0E, true}, {-1, true}}));
}

TEST(DevModules, AScenarioSectionOwnedTwiceIsAFault) {
  TDevModules modules;
  modules.Scenario<TDevHouseScenario>({"estate"});
  EXPECT_THROW(modules.Scenario<TDevHouseScenario>({"estate"}), std::logic_error);
}

// A family's sections are read by its own type, and a copy of the scenario has its
// own copy of them (a test's change to its copy leaves the demo's as it was).
TEST(DevModules, AFamilysSectionIsItsOwnAndCopiedWithTheScenario) {
  std::vector<std::string> errors;
  const TScenario read = ReadScenario("[estate]\nvillage = 21001\nx = 40\n[house]\nmap = 23001\nfurnish_x = 7\n"
                                      "[estate]\ndoor_y = 9\nvillage = 3\n",
                                      errors);
  ASSERT_EQ(errors.size(), 1u) << "the village out of its range";
  EXPECT_NE(errors[0].find("line 9"), std::string::npos) << errors[0];
  const TDevHouseScenario& h = read.Section<TDevHouseScenario>();
  EXPECT_EQ(h.Village, 21001);
  EXPECT_EQ(h.VillageX, 40);
  EXPECT_EQ(h.VillageDoorY, 9);
  EXPECT_EQ(h.House, 23001);
  EXPECT_EQ(h.FurnishX, 7);

  TScenario copy = read;
  copy.Section<TDevHouseScenario>().VillageX = 99;
  EXPECT_EQ(read.Section<TDevHouseScenario>().VillageX, 40);
  EXPECT_EQ(copy.Section<TDevHouseScenario>().VillageX, 99);
  // A scenario without the family's sections gives the family's defaults.
  EXPECT_EQ(TScenario().Section<TDevHouseScenario>().Village, 0);
}
