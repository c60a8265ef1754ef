#pragma once
// A test of the client connection against the loopback test server, on the headless
// host and a manual clock, with an application to deliver the socket events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/Commute.h"
#include "platform/Application.h"
#include "support/Headless.h"
#include "support/LoopbackPeer.h"

struct TLoopbackSessionTest : THeadlessTest {
  std::unique_ptr<TApplication> app;
  TLoopbackPeer peer;
  Twb_Commute c;

  void SetUp() override {
    THeadlessTest::SetUp();
    app = std::make_unique<TApplication>();
  }
  void TearDown() override {
    app.reset();
    THeadlessTest::TearDown();
  }
  // Delivers socket events until the condition holds. Loopback traffic is in the
  // kernel by the time the peer's call returns, so this takes a pass or two.
  bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) app->ProcessMessages();
    return done();
  }
  void ConnectAndAccept() {
    c.Connect(TLoopbackPeer::kAddress, peer.Port());
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntil([&] { return c.FConnected; }));
  }
  // Connects, passes the handshake and keys client and server with one seed.
  void ConnectAndKey(const std::string& seed) {
    ASSERT_NO_FATAL_FAILURE(ConnectAndAccept());
    peer.SendBlock(TLoopbackPeer::HandshakeLongFrame(1, "ok"));
    peer.SendSeed(seed);
    ASSERT_TRUE(PumpUntil([&] { return c.FRecvCodes.size() == 2; }));
  }
};
