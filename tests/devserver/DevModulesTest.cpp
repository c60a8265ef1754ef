// The local server's feature modules: the session makes every registered module's
// state for its connection and finds it by type, a state no module registered is a
// fault of the build, and so is one registered twice; a request's handlers of its
// sub-code come before those of every sub-code.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "devserver/DevFeature.h"
#include "devserver/DevModules.h"
#include "devserver/DevSession.h"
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
