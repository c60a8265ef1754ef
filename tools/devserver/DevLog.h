#pragma once
// What the local server tells of its sessions: the log's lines and, for tests, every
// request as it was decoded.
#include <functional>
#include <string>

using TLogSink = std::function<void(const std::string& line)>;

// A request as the server decoded it, for tests.
struct TSeenRequest {
  int Connection = 0;
  std::string Name;
  std::string Message;
};
