/*
 * Serves the loopback connections from a single thread, one Step at a time. A step polls the
 * listener and the sockets, feeds received bytes to the sessions, ticks them, flushes their
 * answers, drops finished connections and only then accepts new ones. The sessions share the
 * server's scenario and its list of seen requests, so what one session changes the next one finds.
 */
#include "devserver/DevServer.h"

#include <poll.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "devserver/DevSession.h"
#include "platform/Clock.h"

namespace {
// Answers a client leaves unread beyond this end its connection.
constexpr size_t kMaxUnsent = 1 << 20;

uint64_t SteadyMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1'000'000u;
}
}  // namespace

// Unsent holds answers the socket has not taken yet. Gone only marks the connection; Step removes
// it after its loop, so the indices stay valid meanwhile.
struct TDevServer::TConnection {
  int Id = 0;
  std::unique_ptr<TLoopbackConnection> Socket;
  std::unique_ptr<TDevSession> Session;
  std::string Unsent;
  bool Gone = false;
};

TDevServer::TDevServer(TScenario scenario, int port, TLogSink log, TClockMs clock)
    : FScenario(std::move(scenario)), FLog(std::move(log)), FClock(std::move(clock)), FListener(0, port) {
  if (!FScenario.ScheduledEvents) DropScheduledEvents(FScenario);
  if (!FClock && dynamic_cast<TRealClock*>(&Clock()) == nullptr)
    throw std::logic_error("the local server needs the clock the frames run on: a manual clock is installed");
  Log("listening on 127.0.0.1:" + std::to_string(FListener.Port()));
  Log(FScenario.ScheduledEvents ? "scheduled events on: fireworks, invitations, pastimes, hall calls and battles come "
                                  "when the player is free"
                                : "scheduled events off: the server answers the player only (--events runs them)");
}

// Defined here because TConnection is incomplete in the header, and destroying the list of
// connections needs the whole type.
TDevServer::~TDevServer() = default;

uint64_t TDevServer::Now() const { return FClock ? FClock() : SteadyMs(); }

bool TDevServer::Flush(TConnection& c) {
  c.Unsent += c.Session->TakeOutput();
  if (c.Unsent.empty()) return false;
  const size_t sent = c.Socket->Send(c.Unsent);
  // The tap gets just the part the socket took; the rest follows when a later flush sends it.
  if (sent > 0 && FSentTap) FSentTap(c.Id, c.Unsent.substr(0, sent));
  c.Unsent.erase(0, sent);
  if (c.Unsent.size() > kMaxUnsent) {
    Log("#" + std::to_string(c.Id) + " closing: the client does not read its answers");
    c.Gone = true;
  }
  return sent > 0;
}

bool TDevServer::Step(int timeoutMs) {
  std::vector<pollfd> fds;
  fds.push_back({FListener.Fd(), POLLIN, 0});
  for (const auto& c : FConnections)
    fds.push_back({c->Socket->Fd(), static_cast<short>(POLLIN | (c->Unsent.empty() ? 0 : POLLOUT)), 0});
  // POLLOUT is asked for only while something is unsent; a writable socket would otherwise end
  // every wait at once.
  const int ready = ::poll(fds.data(), fds.size(), timeoutMs);
  if (ready < 0 && errno != EINTR) Log("poll failed: errno " + std::to_string(errno));
  if (ready <= 0) {
    // Time passes without a word from the clients: the walkers walk on.
    bool ticked = false;
    for (const auto& c : FConnections) {
      if (c->Gone) continue;
      c->Session->Tick(Now());
      ticked |= Flush(*c);
    }
    return ticked;
  }

  bool worked = false;
  // Sessions of earlier connections first: a new one has nothing to read yet.
  for (size_t i = 0; i < FConnections.size(); ++i) {
    TConnection& c = *FConnections[i];
    // Entry 0 is the listener, so connection i has entry i + 1. This holds because no connection
    // is added or removed before the loop ends.
    const short events = fds[i + 1].revents;
    if (events & (POLLIN | POLLHUP | POLLERR)) {
      // Bytes are read and handled before the close is looked at, so a client's last requests
      // still count.
      const std::string bytes = c.Socket->Receive();
      if (!bytes.empty()) {
        worked = true;
        c.Session->Receive(bytes);
      }
      if (c.Socket->PeerClosed()) {
        Log("#" + std::to_string(c.Id) + " the client closed the connection");
        c.Gone = true;
      }
    }
    if (!c.Gone) c.Session->Tick(Now());
    if (!c.Gone) worked |= Flush(c);
    // An ending session keeps its socket until its last answers are written.
    if (!c.Gone && c.Session->Ending() && c.Unsent.empty()) c.Gone = true;
  }
  const size_t before = FConnections.size();
  FConnections.erase(std::remove_if(FConnections.begin(), FConnections.end(),
                                    [](const std::unique_ptr<TConnection>& c) { return c->Gone; }),
                     FConnections.end());
  worked |= FConnections.size() != before;

  if (fds[0].revents & POLLIN) {
    while (auto socket = FListener.Accept()) {
      auto c = std::make_unique<TConnection>();
      c->Id = FNextId++;
      c->Socket = std::move(socket);
      c->Session = std::make_unique<TDevSession>(FScenario, c->Id, FLog, &FSeen);
      Log("#" + std::to_string(c->Id) + " connected");
      FConnections.push_back(std::move(c));
      worked = true;
    }
  }
  return worked;
}
