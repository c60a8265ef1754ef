/*
 * Drives TClientSocket against a loopback listener in the same process and thread. The connect,
 * read and failure events of an open socket come out of PollSockets or the application's loop, so
 * the tests alternate between acting on the peer and polling until a condition holds. Two events
 * come from inside a call instead: a disconnect from Close, and an error from a send that meets a
 * reset. The last test covers host name lookup on its own.
 */
#include "platform/Socket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/HostNull.h"
#include "wire/LoopbackListener.h"

namespace {

// Polls the sockets until done() holds; bounded (about two seconds when idle).
bool PollUntil(const std::function<bool()>& done, int maxPolls = 200) {
  // The condition is tested before each poll, so nothing is polled once it holds, and once more
  // after the last one.
  for (int i = 0; i < maxPolls && !done(); ++i) PollSockets(10);
  return done();
}

// A few polls that should deliver nothing more.
void PollQuietly() {
  for (int i = 0; i < 3; ++i) PollSockets(20);
}

std::string Pattern(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  // Without i / 251 the bytes would repeat every 256, and a lost or doubled block of that size
  // could go unseen. With seed 1, byte 0 is 1 and byte 256 is 2.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed + i / 251) & 0xFF);
  return bytes;
}

// Records every event of one socket; errors are suppressed unless told otherwise.
struct TEventLog {
  std::vector<std::string> Events;
  int LastErrorCode = 0;
  bool SuppressErrors = true;

  // Sets three handlers and leaves OnRead to the test. They capture this log, so it must be alive
  // whenever an event fires.
  void Attach(TClientSocket& socket) {
    socket.OnConnect = [this](TClientSocket&) { Events.push_back("connect"); };
    socket.OnDisconnect = [this](TClientSocket&) { Events.push_back("disconnect"); };
    socket.OnError = [this](TClientSocket&, TErrorEvent kind, int& code) {
      Events.push_back("error " + std::to_string(static_cast<int>(kind)));
      // The code is stored before it may be zeroed. Zero tells the socket that the error is dealt
      // with; any other value left here is raised as ESocketError.
      LastErrorCode = code;
      if (SuppressErrors) code = 0;
    };
  }
};

struct SocketTest : ::testing::Test {
  TLoopbackListener listener;
  TClientSocket client;
  TEventLog log;

  void SetUp() override {
    client.Address = TLoopbackListener::Address;
    client.Port = listener.Port();
    log.Attach(client);
  }

  std::unique_ptr<TLoopbackConnection> Connect() {
    client.Open();
    // These are EXPECT checks because ASSERT can't be used in a function that returns a value;
    // after a failed accept the caller gets a null peer.
    EXPECT_TRUE(PollUntil([&] { return client.Connected(); }));
    auto peer = listener.AcceptWait();
    EXPECT_NE(peer, nullptr);
    return peer;
  }
};

TEST_F(SocketTest, ConnectFiresConnectAndKnowsThePeer) {
  EXPECT_EQ(client.RemoteAddress(), "");
  client.Open();
  EXPECT_TRUE(client.Active());
  // Open only starts the connection: the socket is active at once but connected only after a poll
  // has seen it complete.
  EXPECT_FALSE(client.Connected());
  ASSERT_TRUE(PollUntil([&] { return client.Connected(); }));
  EXPECT_EQ(log.Events, std::vector<std::string>{"connect"});
  EXPECT_EQ(client.RemoteAddress(), "127.0.0.1");
  auto peer = listener.AcceptWait();
  ASSERT_NE(peer, nullptr);
  // Opening an active socket does nothing.
  client.Open();
  PollQuietly();
  EXPECT_EQ(log.Events, std::vector<std::string>{"connect"});
}

TEST_F(SocketTest, FailedConnectIsErrorThreeAndNeverConnects) {
  struct TCase {
    const char* Address;
    int Port;
    int Code;
  };
  // A refused port, an address that can't be used and a port above 65535 must all end the same
  // way, with one error event and no connect. The same socket is opened again for each case, so a
  // failure must leave it ready for another Open.
  const TCase cases[] = {
      {"127.0.0.1", TLoopbackListener::UnusedPort(), ECONNREFUSED},
      {"not.an.address", 80, EINVAL},
      {"127.0.0.1", 70000, EINVAL},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Address) + ":" + std::to_string(c.Port));
    log.Events.clear();
    client.Address = c.Address;
    client.Port = c.Port;
    client.Open();
    EXPECT_TRUE(PollUntil([&] { return !client.Active(); }));
    PollQuietly();
    EXPECT_EQ(log.Events, std::vector<std::string>{"error 3"});
    EXPECT_EQ(log.LastErrorCode, c.Code);
    EXPECT_FALSE(client.Connected());
  }
}

TEST_F(SocketTest, PeerCloseDeliversPendingBytesThenDisconnect) {
  auto peer = Connect();
  std::string received;
  client.OnRead = [&](TClientSocket& s) { received += s.ReceiveText(); };
  ASSERT_EQ(peer->SendAll("last words"), 10u);
  peer->Close();
  // The socket may turn inactive only after the waiting bytes have been handed to OnRead; closing
  // as soon as the peer's end is noticed would lose them.
  ASSERT_TRUE(PollUntil([&] { return !client.Active(); }));
  EXPECT_EQ(received, "last words");
  EXPECT_EQ(log.Events.back(), "disconnect");
  EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "disconnect"), 1);
  EXPECT_EQ(client.RemoteAddress(), "");
}

TEST_F(SocketTest, PeerResetIsErrorFourAndNoDisconnectFollows) {
  auto peer = Connect();
  peer->Reset();
  ASSERT_TRUE(PollUntil([&] { return !client.Active(); }));
  PollQuietly();
  // A reset ends the connection with the error alone, so cleanup placed only in OnDisconnect would
  // not run.
  EXPECT_EQ(log.Events, (std::vector<std::string>{"connect", "error 4"}));
  EXPECT_EQ(log.LastErrorCode, ECONNRESET);
}

TEST_F(SocketTest, SendOnResetConnectionFiresErrorInsideSend) {
  auto peer = Connect();
  peer->Reset();
  // Without a poll in between, the send itself meets the reset (a first send may
  // still leave before the reset is seen).
  int result = 0;
  // No poll runs after the reset, so the error event checked below can only have come from within
  // SendText.
  for (int i = 0; i < 100 && result != -1; ++i) result = client.SendText("ping");
  EXPECT_EQ(result, -1);
  EXPECT_FALSE(client.Active());
  EXPECT_EQ(log.Events, (std::vector<std::string>{"connect", "error 4"}));
}

TEST_F(SocketTest, ErrorLeftNonZeroIsRaisedFromThePoll) {
  log.SuppressErrors = false;
  client.Port = TLoopbackListener::UnusedPort();
  client.Open();
  bool raised = false;
  for (int i = 0; i < 200 && client.Active(); ++i) {
    try {
      // The exception leaves PollSockets after the handler has run. It is caught inside the loop
      // so that polling goes on until the socket is inactive.
      PollSockets(10);
    } catch (const ESocketError&) {
      raised = true;
    }
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(log.Events, std::vector<std::string>{"error 3"});
  // Without a handler nothing suppresses it either.
  client.OnError = nullptr;
  client.Open();
  EXPECT_THROW(PollUntil([&] { return !client.Active(); }), ESocketError);
}

TEST_F(SocketTest, ErrorLeftNonZeroIsDroppedByTheApplicationLoop) {
  THostNull host;
  SetHost(&host);
  {
    // The inner block destroys the application before the host is uninstalled.
    TApplication app;
    std::vector<std::string> dropped;
    app.OnException = [&](const std::exception& e) {
      if (dynamic_cast<const ESocketError*>(&e)) dropped.push_back(e.what());
    };
    log.SuppressErrors = false;
    client.Port = TLoopbackListener::UnusedPort();
    client.Open();
    // The exception must end in OnException and not leave ProcessMessages, or this loop would be
    // cut short.
    for (int i = 0; i < 2000 && dropped.empty(); ++i) app.ProcessMessages();
    EXPECT_EQ(dropped.size(), 1u);
    EXPECT_EQ(log.Events, std::vector<std::string>{"error 3"});
    // The loop also delivers an ordinary connect.
    client.Port = listener.Port();
    client.Open();
    for (int i = 0; i < 2000 && !client.Connected(); ++i) app.ProcessMessages();
    EXPECT_TRUE(client.Connected());
    client.Close();
  }
  SetHost(nullptr);
}

TEST(SocketSendTest, WouldBlockSendReturnsMinusOneAndStaysConnected) {
  TLoopbackListener listener(4096);
  TClientSocket client;
  TEventLog log;
  log.Attach(client);
  client.Address = TLoopbackListener::Address;
  client.Port = listener.Port();
  client.Open();
  ASSERT_TRUE(PollUntil([&] { return client.Connected(); }));
  auto peer = listener.AcceptWait();  // and never reads
  ASSERT_NE(peer, nullptr);
  const std::string chunk(64 * 1024, 'x');
  int result = 0;
  // Sends until the buffers are full, with 64 MiB, or 1024 whole chunks, as the upper limit. A
  // send may take part of a chunk, so the returned counts are added up.
  size_t total = 0;
  while (total < (64u << 20) && (result = client.SendText(chunk)) > 0) total += static_cast<size_t>(result);
  // The same -1 also reports a broken connection. What tells them apart is that here the socket
  // stays connected and no error event fires.
  EXPECT_EQ(result, -1);
  EXPECT_GT(total, 0u);
  EXPECT_TRUE(client.Connected());
  PollQuietly();
  EXPECT_EQ(log.Events, std::vector<std::string>{"connect"});
}

TEST_F(SocketTest, LocalCloseFiresDisconnectInsideClose) {
  auto peer = Connect();
  bool insideClose = false;
  bool sawInactive = false;
  client.OnDisconnect = [&](TClientSocket& s) {
    // The flag shows whether the handler runs during Close or in a later poll.
    log.Events.push_back(insideClose ? "disconnect in Close" : "disconnect later");
    // The socket must already be inactive when its handler runs.
    sawInactive = !s.Active();
  };
  insideClose = true;
  client.Close();
  insideClose = false;
  EXPECT_EQ(log.Events, (std::vector<std::string>{"connect", "disconnect in Close"}));
  EXPECT_TRUE(sawInactive);
  EXPECT_TRUE(peer->WaitPeerClosed());
  PollQuietly();
  EXPECT_EQ(log.Events.size(), 2u);
  // Closing a socket that is only connecting, or idle, fires nothing.
  client.Open();
  client.Close();
  // The first Close ends a pending connection, the second meets an idle socket.
  client.Close();
  PollQuietly();
  EXPECT_EQ(log.Events.size(), 2u);
}

TEST_F(SocketTest, BytesArriveIntactBothWaysAcrossPartialReads) {
  auto peer = Connect();
  const std::string up = Pattern(300000, 1), down = Pattern(250000, 7);
  std::string atPeer, atClient;
  int readEvents = 0;
  // A small buffer per event: the rest waits, and the next poll reports it again.
  client.OnRead = [&](TClientSocket& s) {
    ++readEvents;
    char buffer[1000];
    // Reads at most 1000 of the waiting bytes, so 250000 bytes need at least 250 events, which is
    // the bound checked at the end.
    const int n = s.ReceiveBuf(buffer, sizeof buffer);
    if (n > 0) atClient.append(buffer, static_cast<size_t>(n));
  };
  size_t sentUp = 0, sentDown = 0;
  for (int i = 0; i < 2000 && (atPeer.size() < up.size() || atClient.size() < down.size()); ++i) {
    if (sentUp < up.size()) {
      // A full buffer gives -1 here, which leaves sentUp as it is, and the same bytes are offered
      // again in the next round.
      const int n = client.SendBuf(up.data() + sentUp, static_cast<int>(up.size() - sentUp));
      if (n > 0) sentUp += static_cast<size_t>(n);
    }
    // Send may take fewer bytes than offered, so the next piece starts at the count it returned.
    if (sentDown < down.size()) sentDown += peer->Send(down.substr(sentDown, 20000));
    atPeer += peer->Receive();
    PollSockets(1);
  }
  // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings.
  EXPECT_TRUE(atPeer == up) << atPeer.size() << " of " << up.size();
  EXPECT_TRUE(atClient == down) << atClient.size() << " of " << down.size();
  EXPECT_GE(readEvents, 250);
  EXPECT_EQ(log.Events, std::vector<std::string>{"connect"});
}

TEST_F(SocketTest, ReadEventRepeatsWhileBytesWait) {
  auto peer = Connect();
  int readEvents = 0;
  client.OnRead = [&](TClientSocket& s) {
    ++readEvents;
    // Asking for the length takes nothing out, so the three bytes keep waiting.
    EXPECT_EQ(s.ReceiveLength(), 3);
  };
  ASSERT_EQ(peer->SendAll("xyz"), 3u);
  ASSERT_TRUE(PollUntil([&] { return readEvents > 0; }));
  PollSockets(100);
  PollSockets(100);
  // PollUntil stops after the first event and the two polls add one each: 1 + 2 = 3.
  EXPECT_EQ(readEvents, 3);
  std::string received;
  client.OnRead = [&](TClientSocket& s) { received += s.ReceiveText(); };
  PollSockets(100);
  EXPECT_EQ(received, "xyz");
  EXPECT_EQ(client.ReceiveLength(), 0);
}

// Freeing the socket inside its own handler, for every way a handler can be reached.
TEST(SocketFreeTest, FreeingTheSocketInsideItsOwnHandlerIsSafe) {
  enum class TTrigger { PeerClose, LocalClose, PeerReset, PeerData };
  for (TTrigger trigger : {TTrigger::PeerClose, TTrigger::LocalClose, TTrigger::PeerReset, TTrigger::PeerData}) {
    SCOPED_TRACE(static_cast<int>(trigger));
    TLoopbackListener listener;
    auto client = std::make_unique<TClientSocket>();
    // A second socket polled in the same pass must not be disturbed.
    TClientSocket other;
    int otherConnects = 0;
    other.OnConnect = [&](TClientSocket&) { ++otherConnects; };
    int freedIn = 0;
    // Touches its captures after the free: the handler must not die with the socket.
    auto freeIt = [&](TClientSocket&) {
      // This destroys the socket that is still calling the handler, along with the handler it
      // stores.
      client.reset();
      ++freedIn;
    };
    client->OnDisconnect = freeIt;
    client->OnRead = freeIt;
    client->OnError = [&](TClientSocket& s, TErrorEvent, int& code) {
      // The code is zeroed before the free so that no exception is raised; after freeIt the
      // reference s no longer names a live socket.
      code = 0;
      freeIt(s);
    };
    client->Address = other.Address = TLoopbackListener::Address;
    client->Port = other.Port = listener.Port();
    client->Open();
    ASSERT_TRUE(PollUntil([&] { return client->Connected(); }));
    auto peer = listener.AcceptWait();
    ASSERT_NE(peer, nullptr);
    // Opened only now, so that its connect is still pending when the trigger's event arrives.
    other.Open();
    switch (trigger) {
      case TTrigger::PeerClose: peer->Close(); break;
      // Here the free happens inside Close itself, which then has to return without using the
      // destroyed object.
      case TTrigger::LocalClose: client->Close(); break;
      case TTrigger::PeerReset: peer->Reset(); break;
      case TTrigger::PeerData: peer->SendAll("data"); break;
    }
    EXPECT_TRUE(PollUntil([&] { return client == nullptr && otherConnects == 1; }));
    // With PeerData the socket is freed while still connected. If its destructor fired
    // OnDisconnect, freeIt would run again and count 2.
    EXPECT_EQ(freedIn, 1);
    PollQuietly();
    EXPECT_EQ(otherConnects, 1);
  }
}

}  // namespace

// A dotted address is taken as it is, without asking the resolver; "localhost" comes
// from the hosts file through the system's resolver; an empty name resolves to nothing.
TEST(ResolveHostIPv4, DottedAsGivenLocalhostFromTheHostsFileEmptyNot) {
  int asked = 0;
  SetHostResolver([&](const std::string&, std::string&, std::string& why) {
    ++asked;
    why = "not asked for";
    return false;
  });
  std::string dotted, why;
  EXPECT_TRUE(ResolveHostIPv4("127.0.0.1", dotted, why));
  EXPECT_EQ(dotted, "127.0.0.1");
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(ResolveHostIPv4("", dotted, why));
  EXPECT_EQ(asked, 0);
  // Goes back to the system's resolver, which the "localhost" lookup needs.
  SetHostResolver(nullptr);
  ASSERT_TRUE(ResolveHostIPv4("localhost", dotted, why)) << why;
  // Any address in 127.x.x.x will do, as the hosts file decides which one it is.
  EXPECT_EQ(dotted.rfind("127.", 0), 0u) << dotted;
}
