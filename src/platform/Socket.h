#pragma once
// The client socket: a non-blocking TCP connection whose connect, read, disconnect
// and error events arrive on the main thread, between frames, from the application's
// event loop.
//
// Error kinds (TErrorEvent): 0 general, 1 send, 2 receive, 3 connect, 4 disconnect,
// 5 accept. The error handler receives the system error code by reference; when it
// leaves the code non-zero, the error is raised as an ESocketError from the event
// (the application's dispatcher drops it); setting it to 0 suppresses the error.
// After an error the socket is inactive; no disconnect event follows it.
// A refused connect is error 3; the peer's orderly close is a disconnect event; a
// reset is error 4. Close() on a connected socket fires the disconnect event at once.
// An error found inside SendBuf or ReceiveBuf fires the error event inside that call
// and, unless suppressed, raises from it.
//
// Read events are level-triggered: while unread bytes wait, every poll fires the read
// event again. A handler may free its own socket.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

enum class TErrorEvent : int { eeGeneral = 0, eeSend = 1, eeReceive = 2, eeConnect = 3, eeDisconnect = 4, eeAccept = 5 };

class ESocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TClientSocket {
 public:
  TClientSocket();
  ~TClientSocket();
  TClientSocket(const TClientSocket&) = delete;
  TClientSocket& operator=(const TClientSocket&) = delete;

  std::string Address;  // dotted IPv4 address
  int Port = 0;

  // Starts a non-blocking connect to Address:Port; the outcome arrives later as the
  // connect event or error 3. Opening an active socket does nothing.
  void Open();
  // Closes the socket; fires the disconnect event at once when it was connected.
  void Close();
  bool Active() const;     // opening, connecting or connected
  bool Connected() const;

  // Sends what the system takes without blocking: the count sent, or -1 when nothing
  // could be sent (it would block, or an error; an error also fires error 1, or 4 for
  // a reset). 0 while not connected.
  int SendBuf(const void* data, int count);
  int SendText(const std::string& bytes) { return SendBuf(bytes.data(), static_cast<int>(bytes.size())); }
  // Bytes ready to read, and reading them (inside the read event). ReceiveBuf returns
  // the count read, 0 when nothing waits, or -1 after an error (which fires error 2,
  // or 4 for a reset). ReceiveText returns everything that waits.
  int ReceiveLength() const;
  int ReceiveBuf(void* buffer, int count);
  std::string ReceiveText();

  // The peer's dotted address while connected, else empty.
  std::string RemoteAddress() const;

  std::function<void(TClientSocket&)> OnConnect;
  std::function<void(TClientSocket&)> OnDisconnect;
  std::function<void(TClientSocket&)> OnRead;
  std::function<void(TClientSocket&, TErrorEvent, int& errorCode)> OnError;

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
};

// Delivers the events of every active socket, waiting at most timeoutMs for one to
// arrive. The application's loop calls this between frames through its event source;
// tests without an application call it directly. An error that its handler left
// unsuppressed leaves here as ESocketError (the socket has already been closed).
void PollSockets(int timeoutMs);

// The dotted IPv4 address of Host: Host itself when it is one, else the first IPv4
// address the system's resolver gives for the name (the hosts file, then DNS). False,
// with the reason in Why, when it gives none. The client's sockets connect to dotted
// addresses only, so a name is resolved once, where it is given.
bool ResolveHostIPv4(const std::string& Host, std::string& Dotted, std::string& Why);
// Tests stand a resolver of their own in for the system's; null restores it.
using THostResolver = std::function<bool(const std::string& Host, std::string& Dotted, std::string& Why)>;
void SetHostResolver(THostResolver Resolver);
