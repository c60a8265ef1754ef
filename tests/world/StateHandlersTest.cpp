// A feature's server handlers as members of its state: each sub-code reaches its own
// member of the current session's state, with the reader just past the sub-code; with
// no session (outside the world) the message reaches nobody.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/PayloadReader.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/StateHandlers.h"

namespace {

struct TTallyState : TFeatureState {
  std::vector<std::string> Seen;
  void OnFirst(TSessionContext&, TPayloadReader& r) { Seen.push_back("first " + std::to_string(r.U8("a byte"))); }
  void OnSecond(TSessionContext&, TPayloadReader& r) { Seen.push_back("second " + std::to_string(r.U8("a byte"))); }
};

struct StateHandlers : ::testing::Test {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  void SetUp() override {
    Modules.State<TTallyState>();
    TStateHandlers<TTallyState> h(Modules);
    h.Sub(50, 1, "OnTally", &TTallyState::OnFirst);
    h.Subs(50, 2, 4, "OnTally", &TTallyState::OnSecond);
    // Another code with the same sub-code reaches its own member.
    h.Sub(51, 1, "OnTally", &TTallyState::OnSecond);
  }
  void TearDown() override { wb_GameSession = nullptr; }
};

TEST_F(StateHandlers, EachSubCodeReachesItsMemberOfTheSessionsState) {
  TGameSession session(Modules);
  wb_GameSession = &session;
  Handlers.Dispatch(Context, 50, std::string("\x01\x07", 2));
  Handlers.Dispatch(Context, 50, std::string("\x03\x08", 2));
  Handlers.Dispatch(Context, 51, std::string("\x01\x09", 2));
  EXPECT_EQ(session.State<TTallyState>()->Seen, (std::vector<std::string>{"first 7", "second 8", "second 9"}));
  EXPECT_STREQ(Handlers.HandlerName(50, std::string("\x04", 1)), "OnTally");
}

TEST_F(StateHandlers, OutsideTheWorldTheMessageReachesNobody) {
  Handlers.Dispatch(Context, 50, std::string("\x01\x07", 2));
  // A later session's state starts empty.
  TGameSession session(Modules);
  wb_GameSession = &session;
  EXPECT_TRUE(session.State<TTallyState>()->Seen.empty());
}

}  // namespace
