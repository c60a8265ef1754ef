#pragma once
// The local game server: one process, one thread, listening on 127.0.0.1. Step()
// waits (a bounded poll, never a sleep) for a connection or for bytes, then accepts,
// reads, lets each connection's session decode and answer, and writes the answers;
// a test drives it step by step between the client's frames, the command runs it in
// a loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevLog.h"
#include "devserver/Scenario.h"
#include "wire/LoopbackListener.h"

class TDevSession;

class TDevServer {
 public:
  // Milliseconds of a steady clock: the server's timed work (walkers, work steps,
  // shows, periodic messages) runs on it.
  using TClockMs = std::function<uint64_t()>;
  // Port 0 takes an ephemeral port (Port() tells which). A port that cannot be had
  // raises std::runtime_error. Without a clock the system's monotonic clock runs the
  // timed work, as in the server's own process. A process whose frames run on a
  // manual clock (a test) must hand in its own: the server's steps would otherwise
  // come after real seconds, however many frames those are, and the start raises
  // std::logic_error.
  TDevServer(TScenario scenario, int port, TLogSink log, TClockMs clock = nullptr);
  ~TDevServer();
  TDevServer(const TDevServer&) = delete;
  TDevServer& operator=(const TDevServer&) = delete;

  int Port() const { return FListener.Port(); }
  // One pass: waits at most timeoutMs for something to do; true when anything was
  // accepted, read, written or closed.
  bool Step(int timeoutMs);
  size_t Connections() const { return FConnections.size(); }
  // Connections accepted since the start.
  int Accepted() const { return FNextId - 1; }
  // Every request decoded so far, in order of arrival.
  const std::vector<TSeenRequest>& Seen() const { return FSeen; }
  // The scenario as the sessions left it (passwords set, characters made).
  const TScenario& Scenario() const { return FScenario; }
  // Sees every byte the server puts on a connection's wire, in order, with the
  // connection's number (1 for the first accepted): a recording of what a client got.
  using TSentTap = std::function<void(int connection, const std::string& bytes)>;
  void SetSentTap(TSentTap tap) { FSentTap = std::move(tap); }

 private:
  struct TConnection;
  bool Flush(TConnection& c);
  void Log(const std::string& line) {
    if (FLog) FLog(line);
  }

  uint64_t Now() const;

  TScenario FScenario;
  TLogSink FLog;
  TClockMs FClock;
  TSentTap FSentTap;
  TLoopbackListener FListener;
  std::vector<std::unique_ptr<TConnection>> FConnections;
  std::vector<TSeenRequest> FSeen;
  int FNextId = 1;
};
