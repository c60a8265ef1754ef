// A feature's server handlers as members of its state: each registration reaches its
// own member of the current session's state, under the member's own name (a member
// template's without its argument), with the reader just past the sub-code (at the first
// byte for a whole code); the state comes with its handlers; with no session (outside
// the world) the message reaches nobody.
#include <gtest/gtest.h>

#include <cstdint>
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
  void OnWhole(TSessionContext&, TPayloadReader& r) { Seen.push_back("whole " + std::to_string(r.U8("a byte"))); }
  void OnOther(TSessionContext&, TPayloadReader& r) { Seen.push_back("other " + std::to_string(r.CurrentSubCode())); }
  template <uint8_t Kind>
  void OnKind(TSessionContext&, TPayloadReader&) {
    Seen.push_back("kind " + std::to_string(Kind));
  }
};

struct StateHandlers : ::testing::Test {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  void SetUp() override {
    // No State<TTallyState>() of the module's own: the handlers bring it.
    TStateHandlers<TTallyState> h(Modules);
    h.Sub<&TTallyState::OnFirst>(50, 1);
    h.Subs<&TTallyState::OnSecond>(50, 2, 4);
    // Another code with the same sub-code reaches its own member.
    h.Sub<&TTallyState::OnSecond>(51, 1);
    h.Rest<&TTallyState::OnOther>(51);
    h.Code<&TTallyState::OnWhole>(52);
    h.Sub<&TTallyState::OnKind<7>>(53, 1);
  }
  void TearDown() override { wb_GameSession = nullptr; }
};

TEST_F(StateHandlers, EachRegistrationReachesItsMemberOfTheSessionsState) {
  TGameSession session(Modules);
  wb_GameSession = &session;
  Handlers.Dispatch(Context, 50, std::string("\x01\x07", 2));
  Handlers.Dispatch(Context, 50, std::string("\x03\x08", 2));
  Handlers.Dispatch(Context, 51, std::string("\x01\x09", 2));
  Handlers.Dispatch(Context, 51, std::string("\x05", 1));
  Handlers.Dispatch(Context, 52, std::string("\x06", 1));
  Handlers.Dispatch(Context, 53, std::string("\x01", 1));
  EXPECT_EQ(session.State<TTallyState>()->Seen,
            (std::vector<std::string>{"first 7", "second 8", "second 9", "other 5", "whole 6", "kind 7"}));
}

TEST_F(StateHandlers, EachRegistrationGoesUnderItsMembersOwnName) {
  const struct {
    uint8_t Code;
    std::string Payload;
    const char* Name;
  } cases[] = {
      {50, "\x01", "OnFirst"}, {50, "\x04", "OnSecond"}, {51, "\x01", "OnSecond"},
      {51, "\x09", "OnOther"}, {52, "", "OnWhole"},      {53, "\x01", "OnKind"},
  };
  for (const auto& c : cases) {
    const char* name = Handlers.HandlerName(c.Code, c.Payload);
    ASSERT_NE(name, nullptr) << int(c.Code);
    EXPECT_STREQ(name, c.Name) << int(c.Code);
  }
}

TEST_F(StateHandlers, OutsideTheWorldTheMessageReachesNobody) {
  Handlers.Dispatch(Context, 50, std::string("\x01\x07", 2));
  // A later session's state starts empty.
  TGameSession session(Modules);
  wb_GameSession = &session;
  EXPECT_TRUE(session.State<TTallyState>()->Seen.empty());
}

}  // namespace
