/*
 * Hands out loopback TCP connections and moves bytes over them without blocking in a read, write
 * or accept. The listener binds in its constructor, and Accept wraps a waiting client's descriptor
 * in a connection object that then owns it. The calls with a timeout try the operation, then poll
 * through WaitFor against a fixed deadline. A descriptor of -1 marks either class as closed, and
 * the calls that use the socket test for it first.
 */
#include "wire/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// The monotonic clock does not jump when the system time is set, so a deadline made from it keeps
// its length.
int64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Waits for events on fd until the deadline; false on time-out.
bool WaitFor(int fd, short events, int64_t deadline) {
  for (;;) {
    // Recomputed each round, so a poll cut short by a signal resumes with the rest of its time.
    // The negative case must leave here, since poll takes a negative time-out as endless; 0 still
    // polls once.
    const int64_t left = deadline - MonotonicMs();
    if (left < 0) return false;
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

}  // namespace

TLoopbackConnection::~TLoopbackConnection() { Close(); }

size_t TLoopbackConnection::Send(const std::string& bytes) {
  if (FFd < 0 || bytes.empty()) return 0;
  // MSG_NOSIGNAL turns a write to a closed peer into an error rather than a SIGPIPE that would end
  // the process. Errors and a full buffer both come out as 0.
  const ssize_t n = ::send(FFd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  return n > 0 ? static_cast<size_t>(n) : 0;
}

size_t TLoopbackConnection::SendAll(const std::string& bytes, int timeoutMs) {
  const int64_t deadline = MonotonicMs() + timeoutMs;
  size_t sent = 0;
  while (FFd >= 0 && sent < bytes.size()) {
    // Continues after a partial send: if 4 of 10 bytes were taken, the next round offers bytes 4
    // to 9.
    sent += Send(bytes.substr(sent));
    if (sent < bytes.size() && !WaitFor(FFd, POLLOUT, deadline)) break;
  }
  return sent;
}

std::string TLoopbackConnection::Receive() {
  std::string text;
  if (FFd < 0) return text;
  char chunk[16384];
  for (;;) {
    const ssize_t n = ::recv(FFd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n > 0) {
      text.append(chunk, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // errno means something only when recv returned -1, so n == 0, the end of the stream, is
    // tested first.
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) FPeerClosed = true;
    break;
  }
  return text;
}

std::string TLoopbackConnection::ReceiveWait(int timeoutMs) {
  if (FFd < 0) return {};
  // The result is not needed: after a time-out Receive simply finds nothing and returns an empty
  // string.
  WaitFor(FFd, POLLIN, MonotonicMs() + timeoutMs);
  return Receive();
}

bool TLoopbackConnection::WaitPeerClosed(int timeoutMs) {
  const int64_t deadline = MonotonicMs() + timeoutMs;
  char chunk[4096];
  // Bytes that arrive before the close are read and dropped, because the end of the stream comes
  // only after them.
  while (FFd >= 0) {
    const ssize_t n = ::recv(FFd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      FPeerClosed = true;
      return true;
    }
    if (n < 0 && !WaitFor(FFd, POLLIN, deadline)) return false;
  }
  return false;
}

void TLoopbackConnection::Close() {
  if (FFd < 0) return;
  // Closing over unread bytes would send a reset instead of the end of stream.
  Receive();
  ::shutdown(FFd, SHUT_WR);
  ::close(FFd);
  // Makes a later Close, Reset or the destructor do nothing, so a descriptor number the system has
  // since reused is not closed by mistake.
  FFd = -1;
}

void TLoopbackConnection::Reset() {
  if (FFd < 0) return;
  linger l{1, 0};
  ::setsockopt(FFd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  ::close(FFd);
  FFd = -1;
}

TLoopbackListener::TLoopbackListener(int receiveBuffer, int port) {
  FFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (FFd < 0) throw std::runtime_error("loopback listener: socket failed");
  // Set before listening: accepted connections inherit it, and the window they
  // announce is chosen during the handshake.
  if (receiveBuffer > 0) ::setsockopt(FFd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  // Checked before the cast to 16 bits, which would turn 70000 into 4464. The destructor does not
  // run when a constructor throws, so each failure from here on closes the socket itself.
  if (port < 0 || port > 65535) {
    Close();
    throw std::runtime_error("loopback listener: no port " + std::to_string(port));
  }
  if (port != 0) {
    // A server restarted at once must not wait for the old connections' time-out.
    const int on = 1;
    ::setsockopt(FFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t length = sizeof address;
  if (::bind(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(FFd, 8) != 0 ||
      ::getsockname(FFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // Taken before Close, whose own system call may overwrite errno.
    const std::string why = std::strerror(errno);
    Close();
    throw std::runtime_error("loopback listener: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + why);
  }
  // Read back from getsockname, because for port 0 the system picked the number during bind.
  FPort = ntohs(address.sin_port);
}

TLoopbackListener::~TLoopbackListener() { Close(); }

std::unique_ptr<TLoopbackConnection> TLoopbackListener::Accept() {
  if (FFd < 0) return nullptr;
  // On Linux an accepted socket does not inherit the listener's non-blocking flag, so it is asked
  // for here.
  const int fd = ::accept4(FFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return nullptr;
  // An answer leaves in the step that wrote it, not when the client's acknowledgement
  // of the one before arrives: the client times its frames by them.
  const int noDelay = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  return std::make_unique<TLoopbackConnection>(fd);
}

std::unique_ptr<TLoopbackConnection> TLoopbackListener::AcceptWait(int timeoutMs) {
  const int64_t deadline = MonotonicMs() + timeoutMs;
  for (;;) {
    // Tried before waiting, so a queued client is returned even with a time-out of 0.
    if (auto connection = Accept()) return connection;
    if (FFd < 0 || !WaitFor(FFd, POLLIN, deadline)) return nullptr;
  }
}

void TLoopbackListener::Close() {
  if (FFd < 0) return;
  ::close(FFd);
  FFd = -1;
}

int TLoopbackListener::UnusedPort() {
  // Port 0 makes the system choose; the number is read before the listener's destructor releases
  // it.
  TLoopbackListener listener;
  return listener.Port();
}
