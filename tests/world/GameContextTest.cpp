// The session context's request verbs and the context the features' windows reach:
// a request goes only while a request builder exists, the role's allowance holds back
// the sixth request of a second, and the windows see the context the session was made
// with, or a plain one outside the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/requests/NpcRequests.h"
#include "RequestCapture.h"
#include "world/Role.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

namespace {

struct TSaved {
  Twb_Role* Role = wb_Role1;
  TGameSession* Session = wb_GameSession;
  uint32_t Now = wb_NowTime;
  Twb_MsgSender* Sender = wb_MsgSender;
  ~TSaved() {
    wb_MsgSender = Sender;
    wb_Role1 = Role;
    wb_GameSession = Session;
    wb_NowTime = Now;
  }
};

TEST(GameContext, SendRunsTheRequestOnlyWhileABuilderExists) {
  TSaved saved;
  TSessionContext c;
  Twb_MsgSender* seen = nullptr;
  int value = 0;
  auto request = [&](Twb_MsgSender& s, int v) {
    seen = &s;
    value = v;
  };
  {
    TRequestCapture capture;
    ASSERT_NE(c.Requests(), nullptr);
    EXPECT_TRUE(c.Send(request, 7));
    EXPECT_EQ(seen, c.Requests());
    EXPECT_EQ(value, 7);
    // A builder of the net library as it is called everywhere: its request is queued.
    EXPECT_TRUE(c.Send(SendNpcTalkCode, 5, 1));
    EXPECT_EQ(capture.Take().size(), 1u);
  }
  seen = nullptr;
  wb_MsgSender = nullptr;
  EXPECT_FALSE(c.Send(request, 8));
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(value, 7);
}

TEST(GameContext, MaySendKeepsTheRolesAllowanceOfFiveASecond) {
  TSaved saved;
  TSessionContext c;
  wb_Role1 = nullptr;
  EXPECT_FALSE(c.MaySend());  // outside the world

  Twb_Role role;
  wb_Role1 = &role;
  wb_NowTime = 50'000;
  struct TCase {
    uint32_t At;
    bool Goes;
  };
  // Five within a second go, the sixth waits for the next second.
  const std::vector<TCase> cases = {{50'000, true}, {50'100, true}, {50'200, true}, {50'300, true},
                                    {50'400, true}, {50'500, false}, {51'001, true}};
  for (const TCase& k : cases) {
    wb_NowTime = k.At;
    EXPECT_EQ(c.MaySend(), k.Goes) << k.At;
  }
}

TEST(GameContext, WindowsReachTheContextTheSessionWasMadeWith) {
  TSaved saved;
  wb_GameSession = nullptr;
  TSessionContext& outside = GameContext();
  EXPECT_EQ(&GameContext(), &outside);  // one plain context outside the world

  TDispatch handlers;
  TGameModule modules{handlers};
  TSessionContext own;
  {
    TGameSession session(modules, &own);
    wb_GameSession = &session;
    EXPECT_EQ(&GameContext(), &own);
    EXPECT_EQ(session.Context(), &own);
  }
  {
    // A session made without a stage: the plain context.
    TGameSession session(modules);
    wb_GameSession = &session;
    EXPECT_EQ(&GameContext(), &outside);
  }
  wb_GameSession = nullptr;
  EXPECT_EQ(&GameContext(), &outside);
}

}  // namespace
