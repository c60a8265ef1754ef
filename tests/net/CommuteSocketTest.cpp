// The connection over the platform's real client socket against the loopback
// test server. Needs the socket implementation (platform/Socket.cpp).
#include <gtest/gtest.h>

#include <string>

#include "net/Commute.h"
#include "support/LoopbackPeer.h"
#include "support/LoopbackSession.h"

namespace {

using P = TLoopbackPeer;

using CommuteSocket = TLoopbackSessionTest;

TEST_F(CommuteSocket, ConnectsReceivesAndReportsThePeer) {
  ConnectAndAccept();
  EXPECT_EQ(c.GetRemoteAddress(), "127.0.0.1");
  // The one-byte first piece cuts the block's two-byte length in half, so the receive path has to
  // keep a partial header between reads.
  peer.SendSplit(P::Block(P::HandshakeLongFrame(88, "hello")) + P::Block(P::ShortFrame(3, "abc")), {1, 4});
  ASSERT_TRUE(PumpUntil([&] { return c.FRecvCodes.size() == 2; }));
  EXPECT_EQ(c.FRecvCodes[0], 88);
  EXPECT_EQ(c.FRecvPayloads[1], "abc");
  EXPECT_FALSE(c.FHandshakePending);
}

TEST_F(CommuteSocket, DisconnectSendsThePendingOutputFirst) {
  ConnectAndAccept();
  std::string body = "bye";
  Twb_Commute::ScrambleBytes(body);
  // A block made by hand: the unscrambled length 3, low byte first, then the scrambled body. The
  // explicit size 2 is needed because the literal contains a zero byte, which would otherwise end
  // it.
  c.FPendingOutput = std::string("\x03\x00", 2) + body;
  c.Disconnect();
  EXPECT_TRUE(c.FPendingOutput.empty());
  EXPECT_FALSE(c.FConnected);  // a local close fires the disconnect event at once
  EXPECT_EQ(c.GetRemoteAddress(), "");
  ASSERT_EQ(peer.Collect(2000), 1u);
  EXPECT_EQ(peer.Blocks()[0], "bye");
}

TEST_F(CommuteSocket, ThePeersCloseClearsTheConnectedFlag) {
  ConnectAndAccept();
  peer.CloseClient();
  // The close arrives as a socket event, so the flag changes only while events are being pumped.
  EXPECT_TRUE(PumpUntil([&] { return !c.FConnected; }));
}

TEST_F(CommuteSocket, AResetIsSuppressedByTheDefaultErrorHandler) {
  ConnectAndAccept();
  peer.ResetClient();
  // The default handler sets the code to 0: no error escapes the event.
  EXPECT_TRUE(PumpUntil([&] { return !c.SocketInUse().Active(); }));
}

TEST_F(CommuteSocket, InstalledHandlersReplaceTheDefaultsOnTheSocketInUse) {
  int connects = 0;
  c.SetConnectHandler([&](TClientSocket&) {
    ++connects;
    // The default connect handler no longer runs, so this one has to set the flag itself.
    c.FConnected = true;
  });
  ConnectAndAccept();
  EXPECT_EQ(connects, 1);
}

TEST_F(CommuteSocket, TheSecondSocketAfterATransfer) {
  ConnectAndAccept();
  P second;
  // Set before the reset and Connect, so that both already work on the second socket. The first
  // peer stays open meanwhile, and the new one has a port of its own.
  c.FUseSecondSocket = true;
  c.ResetForReconnect();
  c.Connect(P::kAddress, second.Port());
  ASSERT_TRUE(second.Accept());
  ASSERT_TRUE(PumpUntil([&] { return c.FConnected; }));
  second.SendBlock(P::HandshakeLongFrame(12, "second"));
  ASSERT_TRUE(PumpUntil([&] { return !c.FRecvCodes.empty(); }));
  EXPECT_EQ(c.FRecvPayloads.back(), "second");
}

}  // namespace
