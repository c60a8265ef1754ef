#include "LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/util/WireBytes.h"
#include "net/Commute.h"
#include "net/NetConstants.h"
#include "support/ByteString.h"
#include "engine/util/FrameClock.h"

using namespace wb_net;

TLoopbackPeer::TLoopbackPeer() {
  FListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (FListener < 0) throw std::runtime_error("loopback peer: socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(FListener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(FListener, 4) != 0 ||
      ::getsockname(FListener, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(FListener);
    throw std::runtime_error("loopback peer: cannot listen on 127.0.0.1");
  }
  FPort = ntohs(addr.sin_port);
}

TLoopbackPeer::~TLoopbackPeer() {
  if (FClient >= 0) ::close(FClient);
  if (FListener >= 0) ::close(FListener);
}

bool TLoopbackPeer::Accept(int timeoutMs) {
  if (FClient >= 0) return true;
  pollfd p{FListener, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) <= 0) return false;
  FClient = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
  FClientClosed = false;
  FInput.clear();
  return FClient >= 0;
}

std::string TLoopbackPeer::Bytes(std::initializer_list<int> bytes) { return ByteString(bytes); }

std::string TLoopbackPeer::ShortFrame(uint8_t code, std::string_view payload) {
  if (payload.size() + kShortHeader > 255) throw std::length_error("short frame payload too long");
  std::string f;
  f.push_back(static_cast<char>(kShortFrameMark0));
  f.push_back(static_cast<char>(kShortFrameMark1));
  f.push_back(static_cast<char>(payload.size() + kShortHeader));
  f.push_back(static_cast<char>(code));
  f.append(payload);
  return f;
}

std::string TLoopbackPeer::LongFrame(uint8_t code, std::string_view payload) {
  if (payload.size() + kLongHeader > 0xFFFF) throw std::length_error("long frame payload too long");
  std::string f;
  f.push_back(static_cast<char>(kLongFrameMark0));
  f.push_back(static_cast<char>(kLongFrameMark1));
  f += WordToBytes(static_cast<uint16_t>(payload.size() + kLongHeader));
  f.push_back(static_cast<char>(code));
  f.append(payload);
  return f;
}

uint16_t TLoopbackPeer::SelectorFor(uint8_t code) {
  for (uint32_t v = 0; v <= 0xFFFF; ++v)
    if (DrawHandshakeCode(static_cast<uint16_t>(v)) == code) return static_cast<uint16_t>(v);
  throw std::logic_error("no selector draws this code");
}

std::string TLoopbackPeer::HandshakeLongFrame(uint8_t code, std::string_view payload) {
  if (payload.size() + kHandshakeLongHeader > 0xFFFF) throw std::length_error("handshake frame payload too long");
  std::string f;
  f.push_back(static_cast<char>(kLongFrameMark0));
  f.push_back(static_cast<char>(kLongFrameMark1));
  f += WordToBytes(static_cast<uint16_t>(payload.size() + kHandshakeLongHeader));
  f += WordToBytes(SelectorFor(code));
  f.append(payload);
  return f;
}

std::string TLoopbackPeer::SeedFrame(std::string_view seed) {
  std::string payload(1, static_cast<char>(kSeedMarker));
  payload.append(seed);
  return ShortFrame(kCodeSeed, payload);
}

std::string TLoopbackPeer::Block(std::string_view frames) {
  if (frames.size() > 0xFFFF) throw std::length_error("block too long");
  std::string body(frames);
  Twb_Commute::ScrambleBytes(body);
  return WordToBytes(static_cast<uint16_t>(body.size())) + body;
}

void TLoopbackPeer::SendBytes(std::string_view bytes) {
  if (FClient < 0) throw std::logic_error("loopback peer: no client");
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(FClient, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("loopback peer: send failed");
    }
    done += static_cast<size_t>(n);
  }
}

void TLoopbackPeer::SendSplit(std::string_view bytes, const std::vector<size_t>& cuts) {
  size_t from = 0;
  for (size_t cut : cuts) {
    if (cut <= from || cut >= bytes.size()) continue;
    SendBytes(bytes.substr(from, cut - from));
    from = cut;
  }
  SendBytes(bytes.substr(from));
}

void TLoopbackPeer::SendSeed(std::string_view seed) {
  SendBlock(SeedFrame(seed));
  FKeys.Build(seed);
}

size_t TLoopbackPeer::Collect(int timeoutMs) {
  if (FClient < 0) return 0;
  pollfd p{FClient, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) > 0) {
    char buf[4096];
    for (;;) {
      const ssize_t n = ::recv(FClient, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) {
        FInput.append(buf, static_cast<size_t>(n));
        continue;
      }
      if (n == 0) FClientClosed = true;
      if (n < 0 && errno == EINTR) continue;
      break;
    }
  }
  const size_t before = FRequests.size();
  const size_t used = DecodeStream(FInput, FKeys, FRequests, &FBlocks);
  FInput.erase(0, used);
  for (size_t i = before; i < FRequests.size(); ++i) FRequests[i].Tick = wb_NowTime;
  return FRequests.size() - before;
}

size_t TLoopbackPeer::DecodeStream(std::string_view wire, const Twb_KeySchedule& keys, std::vector<TRequest>& requests,
                                   std::vector<std::string>* blocks) {
  size_t pos = 0;
  while (wire.size() - pos >= 2) {
    const size_t n = static_cast<uint8_t>(wire[pos]) | (static_cast<uint8_t>(wire[pos + 1]) << 8);
    if (wire.size() - pos < n + 2) break;
    std::string block(wire.substr(pos + 2, n));
    Twb_Commute::UnscrambleBlock(block);
    requests.push_back(Decode(block, keys));
    if (blocks) blocks->push_back(std::move(block));
    pos += n + 2;
  }
  return pos;
}

bool TLoopbackPeer::CollectUntil(size_t n, int timeoutMs) {
  for (int i = 0; i < 1000 && FRequests.size() < n; ++i) {
    if (Collect(timeoutMs) == 0 && FClientClosed) break;
  }
  return FRequests.size() >= n;
}

std::vector<std::string> TLoopbackPeer::Messages() const {
  std::vector<std::string> out;
  for (const TRequest& r : FRequests) out.push_back(r.Message);
  return out;
}

TLoopbackPeer::TRequest TLoopbackPeer::Decode(std::string_view block, const Twb_KeySchedule& keys) {
  TRequest r;
  const int row = keys.PrefixRow();
  const int col = keys.PrefixColumn();
  if (row < 0 || row >= kPrefixRows || col < 0 || col >= kPrefixColumns) {
    r.Error = "prefix row or column out of range";
    return r;
  }
  auto startsWith = [&](const TFramePrefix& p) {
    return block.size() >= p.Length && std::memcmp(block.data(), p.Bytes, p.Length) == 0;
  };
  const TFramePrefix& a = kPrefixA[row][col];
  const TFramePrefix& b = kPrefixB[row][col];
  size_t header = 0;
  size_t total = 0;
  if (startsWith(a) && block.size() >= a.Length + 1u) {
    header = a.Length + 1u;
    total = static_cast<uint8_t>(block[a.Length]);
  } else if (startsWith(b) && block.size() >= b.Length + 2u) {
    header = b.Length + 2u;
    total = static_cast<uint8_t>(block[b.Length]) | (static_cast<uint8_t>(block[b.Length + 1]) << 8);
    r.LongForm = true;
  } else {
    r.Error = "no frame prefix of the current key state";
    return r;
  }
  if (total != block.size()) {
    r.Error = "frame total " + std::to_string(total) + " does not match the block of " + std::to_string(block.size());
    r.LongForm = false;
    return r;
  }
  if (block.size() == header) {
    r.Error = "empty message";
    return r;
  }
  r.Message.assign(block.substr(header));
  r.Message[0] = static_cast<char>(kFirstByteInverse[static_cast<uint8_t>(r.Message[0])]);
  return r;
}

void TLoopbackPeer::CloseClient() {
  if (FClient < 0) return;
  ::close(FClient);
  FClient = -1;
}

void TLoopbackPeer::ResetClient() {
  if (FClient < 0) return;
  linger l{1, 0};  // close with a reset
  ::setsockopt(FClient, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  ::close(FClient);
  FClient = -1;
}
