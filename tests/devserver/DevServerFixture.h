#pragma once
// The local game server in the test's own process, on an ephemeral port, with the
// client's real connection and request builder as its client. Nothing sleeps: the
// server's step is a poll bounded to a few milliseconds, and every wait for an answer
// is a bounded number of steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/Scenario.h"
#include "fixtures/TableBytes.h"
#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "support/OwnSender.h"
#include "platform/Application.h"
#include "support/Headless.h"

// The scenario the demo runs, from the source tree.
inline std::string DemoScenarioPath() {
  const char* root = std::getenv("WB_TEST_SOURCE_DIR");
  return std::string(root ? root : ".") + "/tools/devserver/demo.scenario";
}

inline TScenario DemoScenario() {
  std::vector<std::string> errors;
  TScenario s = ReadScenarioFile(DemoScenarioPath(), errors);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
  return s;
}

// The demo scenario with its scheduled events on (devserver --events): all of them, or,
// for a test of one, none but those the test turns back on, so that no other takeover
// holds theirs back.
inline TScenario DemoScenarioWithEvents(bool all = true) {
  TScenario s = DemoScenario();
  if (!all) DropScheduledEvents(s);
  s.ScheduledEvents = true;
  return s;
}

struct TServerMessage {
  int Code = -1;
  std::string Payload;
};

struct TDevServerTest : THeadlessTest {
  std::unique_ptr<TApplication> app;
  std::unique_ptr<TDevServer> server;
  std::vector<std::string> log;
  Twb_KeySchedule savedKeys;

  void SetUp() override {
    THeadlessTest::SetUp();
    savedKeys = wb_KeySchedule;
    wb_KeySchedule = Twb_KeySchedule();
    app = std::make_unique<TApplication>();
  }
  void TearDown() override {
    server.reset();
    app.reset();
    wb_KeySchedule = savedKeys;
    THeadlessTest::TearDown();
  }
  // The server on the test's manual clock: its timed work comes when the test's time
  // says so, however fast the machine runs the frames.
  void Start(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); },
        [this] { return clock.MonotonicMs(); });
  }
  bool Logged(const std::string& part) const {
    for (const std::string& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  // One client: the connection and the request builder as the stage controller
  // holds them.
  struct TClient {
    Twb_Commute c;
    TOwnSender sender;
  };

  // Steps the server and the client's event delivery and send pump until done holds.
  bool Until(TClient& client, const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      server->Step(5);
      Twb_Commute* saved = wb_Commute;
      wb_Commute = &client.c;
      app->ProcessMessages();
      client.c.PumpSendQueue();
      client.c.FlushSendBuffer();
      wb_Commute = saved;
      wb_NowTime += 200;  // past the send throttle
    }
    return done();
  }
  void Connect(TClient& client) {
    const int before = server->Accepted();
    client.c.Connect("127.0.0.1", server->Port());
    ASSERT_TRUE(Until(client, [&] { return client.c.FConnected && server->Accepted() == before + 1; }));
  }
  // The demo account logs in and asks for the world: the next answer is code 30.
  void RequestDemoWorld(TClient& client);
  // Builds a request with the client's builder on this client's connection.
  void Request(TClient& client, const std::function<void(Twb_MsgSender&)>& build) {
    Twb_Commute* saved = wb_Commute;
    wb_Commute = &client.c;
    build(client.sender);
    wb_Commute = saved;
  }
  // The next server message, as the client's receive path cut it; code -1 when none
  // came. An accepted login answer keys the client as its handler would.
  TServerMessage Answer(TClient& client) {
    TServerMessage m;
    if (!Until(client, [&] { return !client.c.FRecvCodes.empty(); })) return m;
    m.Code = client.c.FRecvCodes.front();
    m.Payload = client.c.FRecvPayloads.front();
    client.c.FRecvCodes.pop_front();
    client.c.FRecvPayloads.pop_front();
    if (m.Code == 1 && m.Payload.size() > 5 && m.Payload[0] != 0) BuildSessionKeySchedule(m.Payload.substr(1, 4));
    return m;
  }
  // The next server message with this code, passing over the others the server sends
  // in between (walkers, notices, effects); code -1 when none came.
  TServerMessage AnswerWith(TClient& client, int code) {
    for (int i = 0; i < 200; ++i) {
      TServerMessage m = Answer(client);
      if (m.Code == code || m.Code == -1) return m;
    }
    return {};
  }
  // Into the world, then through the map's door into the demo scene.
  void EnterDemoScene(TClient& client);
  // Enters the demo world and walks through the estate's gate into the village, map
  // 21000.
  void EnterDemoVillage(TClient& client);
  // The next message with this code whose payload starts with the sub-code.
  TServerMessage AnswerWithSub(TClient& client, int code, uint8_t sub) {
    for (int i = 0; i < 50; ++i) {
      TServerMessage m = AnswerWith(client, code);
      if (m.Code == -1 || (!m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) == sub)) return m;
    }
    return {};
  }
};

// The server on a clock the test sets by hand (now, in milliseconds), and the demo
// account standing in its world.
struct TClockedDevServerTest : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
  void EnterDemoWorld(TClient& client) {
    ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
    ASSERT_EQ(Answer(client).Code, 30);
    ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  }
};
