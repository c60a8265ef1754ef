#include "platform/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/Application.h"

// Outside the anonymous namespace: TClientSocket::TImpl holds one, and a class with
// linkage holding a type private to its file draws -Wsubobject-linkage once the file
// is compiled inside a unity batch.
enum class TSocketState { Idle, Connecting, Connected };

namespace {

// A connection that broke under us (as opposed to a failed call) is the
// "disconnect" kind of error; the caller's own kind covers the rest.
bool ConnectionDropped(int code) {
  switch (code) {
    case ECONNRESET:
    case ECONNABORTED:
    case ENETRESET:
    case EPIPE:
    case ETIMEDOUT:
    case EHOSTUNREACH:
    case ENETUNREACH:
      return true;
    default:
      return false;
  }
}

bool WouldBlock(int code) { return code == EAGAIN || code == EWOULDBLOCK || code == EINTR; }

// One poller for all sockets, registered with the application while any socket
// is active.
class TSocketPoller final : public IEventSource {
 public:
  void Poll(int timeoutMs) override;
  bool Active() const override { return !FSockets.empty(); }
  bool AddWaitHandles(std::vector<TWaitHandle>& handles) const override;

  void Add(TClientSocket::TImpl* socket);
  void Remove(TClientSocket::TImpl* socket);

 private:
  bool Holds(const TClientSocket::TImpl* socket, uint64_t serial) const;

  std::vector<TClientSocket::TImpl*> FSockets;
};

// Never freed: sockets that outlive main (globals) still unregister safely.
TSocketPoller& Poller() {
  static TSocketPoller* poller = new TSocketPoller;
  return *poller;
}

uint64_t NextSerial = 1;

}  // namespace

struct TClientSocket::TImpl {
  explicit TImpl(TClientSocket* owner) : Owner(owner) {}

  TClientSocket* Owner;
  int Fd = -1;
  TSocketState State = TSocketState::Idle;
  uint64_t Serial = 0;    // identifies this opening; a reopened socket is a new one
  int PendingError = 0;   // a connect that failed before it could start
  // Cleared by the destructor, so that code returning from a handler that freed the
  // socket knows not to touch it.
  std::shared_ptr<bool> Alive = std::make_shared<bool>(true);

  void Deactivate() {
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
    const bool wasActive = State != TSocketState::Idle;
    State = TSocketState::Idle;
    Serial = 0;
    PendingError = 0;
    if (wasActive) Poller().Remove(this);
  }

  // Fires a notify event; false when the handler freed the socket.
  bool Fire(std::function<void(TClientSocket&)> TClientSocket::*event) {
    // A copy: freeing the socket inside the handler frees the original too.
    auto handler = Owner->*event;
    if (!handler) return true;
    auto alive = Alive;
    handler(*Owner);
    return *alive;
  }

  // Closes the socket, then reports the error; raises it unless the handler cleared
  // the code. Touches nothing of the socket after the handler ran.
  void Fail(TErrorEvent kind, int code, const char* api) {
    Deactivate();
    auto handler = Owner->OnError;
    if (handler) handler(*Owner, kind, code);
    if (code != 0) {
      throw ESocketError(std::string("socket error: ") + std::strerror(code) + " (" + std::to_string(code) +
                         "), on API '" + api + "'");
    }
  }

  void HandleEvents(short revents) {
    if (State == TSocketState::Connecting) {
      if (PendingError != 0) return Fail(TErrorEvent::eeConnect, PendingError, "connect");
      if (!(revents & (POLLOUT | POLLERR | POLLHUP))) return;
      int code = 0;
      socklen_t length = sizeof code;
      if (::getsockopt(Fd, SOL_SOCKET, SO_ERROR, &code, &length) != 0) code = errno;
      if (code != 0) return Fail(TErrorEvent::eeConnect, code, "connect");
      State = TSocketState::Connected;
      Fire(&TClientSocket::OnConnect);
      return;
    }
    if (State != TSocketState::Connected) return;
    if (!(revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR))) return;
    // A peek tells waiting bytes from the peer's close and from a broken connection;
    // bytes that arrived before a close are read before the disconnect is reported.
    char probe;
    const ssize_t n = ::recv(Fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n > 0) {
      Fire(&TClientSocket::OnRead);
      return;
    }
    if (n == 0) {
      Deactivate();
      Fire(&TClientSocket::OnDisconnect);
      return;
    }
    int code = errno;
    if (WouldBlock(code)) {
      if (!(revents & POLLERR)) return;
      socklen_t length = sizeof code;
      if (::getsockopt(Fd, SOL_SOCKET, SO_ERROR, &code, &length) != 0) code = errno;
      if (code == 0) return;
    }
    Fail(TErrorEvent::eeDisconnect, code, "recv");
  }
};

void TSocketPoller::Add(TClientSocket::TImpl* socket) {
  if (std::find(FSockets.begin(), FSockets.end(), socket) == FSockets.end()) FSockets.push_back(socket);
  // The application may have been replaced since the last opening; adding is idempotent.
  if (Application) Application->AddEventSource(this);
}

void TSocketPoller::Remove(TClientSocket::TImpl* socket) {
  FSockets.erase(std::remove(FSockets.begin(), FSockets.end(), socket), FSockets.end());
  if (FSockets.empty() && Application) Application->RemoveEventSource(this);
}

bool TSocketPoller::Holds(const TClientSocket::TImpl* socket, uint64_t serial) const {
  // Only live sockets are listed, so the serial may be read once the pointer is found.
  return std::find(FSockets.begin(), FSockets.end(), socket) != FSockets.end() && socket->Serial == serial;
}

void TSocketPoller::Poll(int timeoutMs) {
  if (FSockets.empty()) return;
  struct TEntry {
    TClientSocket::TImpl* Socket;
    uint64_t Serial;
  };
  std::vector<TEntry> entries;
  std::vector<pollfd> fds;
  bool pending = false;
  for (TClientSocket::TImpl* s : FSockets) {
    entries.push_back({s, s->Serial});
    pollfd p{};
    p.fd = s->Fd;  // -1 while a failed connect waits to be reported: poll skips it
    p.events = s->State == TSocketState::Connecting ? POLLOUT : (POLLIN | POLLRDHUP);
    fds.push_back(p);
    pending = pending || s->PendingError != 0;
  }
  const int timeout = pending ? 0 : std::max(timeoutMs, 0);
  if (::poll(fds.data(), fds.size(), timeout) < 0) {
    for (pollfd& p : fds) p.revents = 0;
  }
  // A handler may open, close or free any socket, this one included: each entry is
  // checked against the live list before it is touched.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!Holds(entries[i].Socket, entries[i].Serial)) continue;
    entries[i].Socket->HandleEvents(fds[i].revents);
  }
}

bool TSocketPoller::AddWaitHandles(std::vector<TWaitHandle>& handles) const {
  bool wait = true;
  for (const TClientSocket::TImpl* s : FSockets) {
    // A connect that failed before it started is reported without waiting.
    if (s->PendingError != 0) wait = false;
    if (s->Fd < 0) continue;
    const bool connecting = s->State == TSocketState::Connecting;
    handles.push_back(TWaitHandle{s->Fd, !connecting, connecting});
  }
  return wait;
}

void PollSockets(int timeoutMs) { Poller().Poll(timeoutMs); }

TClientSocket::TClientSocket() : FImpl(std::make_unique<TImpl>(this)) {}

TClientSocket::~TClientSocket() {
  // Freed without events: the owner deactivates first when it wants a disconnect.
  *FImpl->Alive = false;
  FImpl->Deactivate();
}

void TClientSocket::Open() {
  TImpl& s = *FImpl;
  if (s.State != TSocketState::Idle) return;
  s.State = TSocketState::Connecting;
  s.Serial = NextSerial++;
  Poller().Add(&s);
  // Every failure from here on arrives as the connect error from the loop, the same
  // way a refused connect does.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  if (Port < 0 || Port > 65535 || ::inet_pton(AF_INET, Address.c_str(), &address.sin_addr) != 1) {
    s.PendingError = EINVAL;
    return;
  }
  address.sin_port = htons(static_cast<uint16_t>(Port));
  s.Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s.Fd < 0) {
    s.PendingError = errno != 0 ? errno : EMFILE;
    return;
  }
  // A request leaves in the frame that queued it: without this the system holds a
  // small write back while the one before is unacknowledged, and the server's delayed
  // acknowledgement makes that tens of milliseconds. The send queue and its throttle
  // already bound how often the client writes.
  const int noDelay = 1;
  ::setsockopt(s.Fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  if (::connect(s.Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
    s.PendingError = errno != 0 ? errno : ECONNREFUSED;
    ::close(s.Fd);
    s.Fd = -1;
  }
}

void TClientSocket::Close() {
  TImpl& s = *FImpl;
  const bool wasConnected = s.State == TSocketState::Connected;
  s.Deactivate();
  if (wasConnected) s.Fire(&TClientSocket::OnDisconnect);
}

bool TClientSocket::Active() const { return FImpl->State != TSocketState::Idle; }

bool TClientSocket::Connected() const { return FImpl->State == TSocketState::Connected; }

int TClientSocket::SendBuf(const void* data, int count) {
  TImpl& s = *FImpl;
  if (s.State != TSocketState::Connected || data == nullptr || count <= 0) return 0;
  for (;;) {
    const ssize_t n = ::send(s.Fd, data, static_cast<size_t>(count), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) return static_cast<int>(n);
    const int code = errno;
    if (code == EINTR) continue;
    if (code == EAGAIN || code == EWOULDBLOCK) return -1;
    s.Fail(ConnectionDropped(code) ? TErrorEvent::eeDisconnect : TErrorEvent::eeSend, code, "send");
    return -1;
  }
}

int TClientSocket::ReceiveLength() const {
  const TImpl& s = *FImpl;
  if (s.State != TSocketState::Connected) return 0;
  int waiting = 0;
  if (::ioctl(s.Fd, FIONREAD, &waiting) != 0) return 0;
  return std::max(waiting, 0);
}

int TClientSocket::ReceiveBuf(void* buffer, int count) {
  TImpl& s = *FImpl;
  if (s.State != TSocketState::Connected || buffer == nullptr || count <= 0) return 0;
  for (;;) {
    const ssize_t n = ::recv(s.Fd, buffer, static_cast<size_t>(count), MSG_DONTWAIT);
    // 0 is the peer's close: the loop reports it as the disconnect event.
    if (n >= 0) return static_cast<int>(n);
    const int code = errno;
    if (code == EINTR) continue;
    if (code == EAGAIN || code == EWOULDBLOCK) return 0;
    s.Fail(ConnectionDropped(code) ? TErrorEvent::eeDisconnect : TErrorEvent::eeReceive, code, "recv");
    return -1;
  }
}

std::string TClientSocket::ReceiveText() {
  std::string text;
  char chunk[16384];
  for (;;) {
    const int n = ReceiveBuf(chunk, sizeof chunk);
    if (n <= 0) break;
    text.append(chunk, static_cast<size_t>(n));
    if (n < static_cast<int>(sizeof chunk)) break;
  }
  return text;
}

std::string TClientSocket::RemoteAddress() const {
  const TImpl& s = *FImpl;
  if (s.State != TSocketState::Connected) return {};
  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  if (::getpeername(s.Fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sin_family != AF_INET) return {};
  char text[INET_ADDRSTRLEN] = {};
  if (!::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text)) return {};
  return text;
}

namespace {
THostResolver gHostResolver;

bool SystemResolve(const std::string& Host, std::string& Dotted, std::string& Why) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int rc = ::getaddrinfo(Host.c_str(), nullptr, &hints, &found);
  if (rc != 0 || !found) {
    Why = rc != 0 ? ::gai_strerror(rc) : "no address";
    return false;
  }
  char text[INET_ADDRSTRLEN] = {};
  const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  const bool ok = ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr;
  ::freeaddrinfo(found);
  if (!ok) {
    Why = "no printable address";
    return false;
  }
  Dotted = text;
  return true;
}
}  // namespace

bool ResolveHostIPv4(const std::string& Host, std::string& Dotted, std::string& Why) {
  in_addr numeric{};
  if (::inet_pton(AF_INET, Host.c_str(), &numeric) == 1) {
    Dotted = Host;
    return true;
  }
  if (Host.empty()) {
    Why = "no host name";
    return false;
  }
  return gHostResolver ? gHostResolver(Host, Dotted, Why) : SystemResolve(Host, Dotted, Why);
}

void SetHostResolver(THostResolver Resolver) { gHostResolver = std::move(Resolver); }
