#pragma once
// A small loopback TCP server side, shared by the socket tests, the tests' game-server
// peer and the local game server: single-threaded and non-blocking; every wait is a
// bounded poll, never a sleep.
#include <cstddef>
#include <memory>
#include <string>

// One accepted connection, seen from the peer's side.
class TLoopbackConnection {
 public:
  explicit TLoopbackConnection(int fd) : FFd(fd) {}
  ~TLoopbackConnection();
  TLoopbackConnection(const TLoopbackConnection&) = delete;
  TLoopbackConnection& operator=(const TLoopbackConnection&) = delete;

  // Sends what the system takes now; the count sent (0 when it would block).
  size_t Send(const std::string& bytes);
  // Sends everything, waiting up to timeoutMs for room; the count sent.
  size_t SendAll(const std::string& bytes, int timeoutMs = 2000);
  // What has arrived, without waiting. Notes the client's close (PeerClosed).
  std::string Receive();
  // Waits up to timeoutMs for bytes (or the client's close), then returns what is there.
  std::string ReceiveWait(int timeoutMs = 2000);
  // True once the client closed its side (reads give end of stream), waiting up to timeoutMs.
  bool WaitPeerClosed(int timeoutMs = 2000);
  // Orderly close (FIN); bytes still unread are read away first.
  void Close();
  // Abortive close: linger 0, then close, so the client gets a reset (RST).
  void Reset();
  bool IsOpen() const { return FFd >= 0; }
  // True once a read met the end of the client's stream (or a hard error).
  bool PeerClosed() const { return FPeerClosed; }
  // The socket, for a poll over several connections; -1 once closed.
  int Fd() const { return FFd; }

 private:
  int FFd;
  bool FPeerClosed = false;
};

class TLoopbackListener {
 public:
  // A receiveBuffer above 0 gives the accepted connections a small receive buffer, so
  // that a peer that does not read fills the client's send path after little data.
  // Port 0 takes an ephemeral port (see Port); another port is taken as given, and a
  // port in use raises std::runtime_error.
  explicit TLoopbackListener(int receiveBuffer = 0, int port = 0);
  ~TLoopbackListener();
  TLoopbackListener(const TLoopbackListener&) = delete;
  TLoopbackListener& operator=(const TLoopbackListener&) = delete;

  static constexpr const char* Address = "127.0.0.1";
  int Port() const { return FPort; }
  // A connection that is waiting, or null.
  std::unique_ptr<TLoopbackConnection> Accept();
  // Waits up to timeoutMs for a connection.
  std::unique_ptr<TLoopbackConnection> AcceptWait(int timeoutMs = 2000);
  void Close();
  // The listening socket, for a poll; -1 once closed.
  int Fd() const { return FFd; }

  // A loopback port that nobody listens on (bound, then released).
  static int UnusedPort();

 private:
  int FFd = -1;
  int FPort = 0;
};
