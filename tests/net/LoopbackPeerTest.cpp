// The test server against a plain POSIX client whose reads feed the client's
// receive path.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "engine/util/WireBytes.h"
#include "net/Commute.h"
#include "net/NetConstants.h"
#include "support/LoopbackPeer.h"

namespace {

using P = TLoopbackPeer;

// Owns one blocking socket and closes it on destruction. A failed connect does not throw; it shows
// only in Connected().
class TRawClient {
 public:
  explicit TRawClient(int port) {
    FFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FConnected = ::connect(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~TRawClient() { ::close(FFd); }
  bool Connected() const { return FConnected; }
  // Reads until want bytes have come (each read at most chunk bytes), waiting at
  // most 2 s for each; hands every read to the sink.
  template <class F>
  size_t ReadInto(size_t want, size_t chunk, F sink) {
    // A timeout, a close or an error ends the loop early, so a result below want means bytes are
    // missing. The view given to the sink points into buf and is overwritten by the next read.
    size_t got = 0;
    std::string buf(chunk, '\0');
    while (got < want) {
      pollfd p{FFd, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) break;
      const ssize_t n = ::recv(FFd, buf.data(), chunk, 0);
      if (n <= 0) break;
      sink(std::string_view(buf.data(), static_cast<size_t>(n)));
      got += static_cast<size_t>(n);
    }
    return got;
  }
  // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising SIGPIPE,
  // which would end the test program.
  void Write(const std::string& s) { ASSERT_EQ(::send(FFd, s.data(), s.size(), MSG_NOSIGNAL), static_cast<ssize_t>(s.size())); }
  // True once the peer has closed (a read returns 0 or fails).
  bool PeerGone() {
    pollfd p{FFd, POLLIN, 0};
    // A close makes the socket readable, so a timeout means the peer is still there. If data is
    // waiting instead, one byte of it is consumed and the answer is false.
    if (::poll(&p, 1, 2000) <= 0) return false;
    char c;
    return ::recv(FFd, &c, 1, 0) <= 0;
  }

 private:
  int FFd = -1;
  bool FConnected = false;
};

TEST(LoopbackPeer, ServesFramesTheClientCuts) {
  P peer;
  ASSERT_GT(peer.Port(), 0);
  // The system completes the connection from the listen queue, so connecting before Accept works
  // in a single thread.
  TRawClient client(peer.Port());
  ASSERT_TRUE(client.Connected());
  ASSERT_TRUE(peer.Accept());

  const std::string seed("\x01\x02\x03\x04", 4);
  // 700 bytes do not fit the one-byte total of a short frame, so this one has to be long.
  const std::string stream = P::Block(P::HandshakeLongFrame(99, "hi")) + P::Block(P::LongFrame(20, std::string(700, 'w')));
  peer.SendSplit(stream, {1, 5, 300});
  peer.SendSeed(seed);
  peer.SendBytes(P::Block(P::ShortFrame(21, "end")));
  // Has to match what is sent exactly: too large a total would make ReadInto wait for its timeout
  // and return less.
  const size_t total = stream.size() + P::Block(P::SeedFrame(seed)).size() + P::Block(P::ShortFrame(21, "end")).size();

  Twb_Commute c;
  EXPECT_EQ(client.ReadInto(total, 7, [&](std::string_view bytes) { c.ReceiveBytes(bytes); }), total);
  ASSERT_EQ(c.FRecvCodes.size(), 4u);
  EXPECT_EQ(c.FRecvCodes[0], 99);
  EXPECT_EQ(c.FRecvPayloads[0], "hi");
  EXPECT_EQ(c.FRecvPayloads[1], std::string(700, 'w'));
  // The seed frame re-keys the client and is also queued as a message, which makes four in all.
  EXPECT_EQ(c.FRecvCodes[2], 153);
  EXPECT_EQ(c.FRecvPayloads[3], "end");
  // Client and server hold the same key state.
  EXPECT_EQ(wb_KeySchedule.PrefixColumn(), peer.Keys().PrefixColumn());
  EXPECT_EQ(wb_KeySchedule.Accumulators().Real48A, peer.Keys().Accumulators().Real48A);
}

TEST(LoopbackPeer, RecordsTheClientsBlocksUnscrambled) {
  P peer;
  TRawClient client(peer.Port());
  ASSERT_TRUE(peer.Accept());
  std::string one = "first request", two = "second";
  std::string wire;
  // Taken by value because ScrambleBytes works in place, and the plain texts are needed for the
  // comparison at the end.
  for (std::string body : {one, two}) {
    Twb_Commute::ScrambleBytes(body);
    wire += WordToBytes(static_cast<uint16_t>(body.size())) + body;
  }
  // Three bytes are the whole length field and one byte of the body, so no block is complete yet.
  client.Write(wire.substr(0, 3));
  EXPECT_EQ(peer.Collect(2000), 0u);  // a block cut short waits
  client.Write(wire.substr(3));
  size_t got = 0;
  // Collect returns the blocks it has just completed, and TCP may deliver them in pieces, so the
  // counts are added up over several calls.
  for (int i = 0; i < 100 && got < 2; ++i) got += peer.Collect(2000);
  ASSERT_EQ(peer.Blocks().size(), 2u);
  EXPECT_EQ(peer.Blocks()[0], one);
  EXPECT_EQ(peer.Blocks()[1], two);
}

TEST(LoopbackPeer, ClosesInOrder) {
  P peer;
  TRawClient client(peer.Port());
  ASSERT_TRUE(peer.Accept());
  peer.CloseClient();
  EXPECT_FALSE(peer.HasClient());
  EXPECT_TRUE(client.PeerGone());
}

}  // namespace
