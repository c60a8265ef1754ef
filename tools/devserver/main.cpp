// devserver [--port N | --ephemeral] [--scenario FILE] [--events | --quiet] [--log FILE]: the
// local game server for running the client on one machine. It listens on 127.0.0.1
// (port 7000 by default; --ephemeral takes a free port), logs every request in hex with
// its name and answers the login stage from the scenario file. --events runs the
// scenario's scheduled takeovers of the screen (fireworks, invitations, pastimes,
// battles...); without it, or with --quiet, the server only answers the player. Ends on
// SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/Scenario.h"

#ifndef WB_DEVSERVER_SCENARIO
#define WB_DEVSERVER_SCENARIO "demo.scenario"
#endif

namespace {

volatile sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

int Usage(const std::string& why) {
  std::fprintf(stderr, "devserver: %s\nusage: devserver [--port N | --ephemeral] [--scenario FILE] [--events | --quiet] [--log FILE]\n",
               why.c_str());
  return 2;
}

bool ParsePort(const std::string& text, int& port) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  port = std::stoi(text);
  return port >= 1 && port <= 65535;
}

std::string Stamp() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm t{};
  localtime_r(&ts.tv_sec, &t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03ld ", t.tm_hour, t.tm_min, t.tm_sec, ts.tv_nsec / 1000000);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 7000;
  std::string scenarioPath = WB_DEVSERVER_SCENARIO;
  std::string logPath;
  // Unset: as the scenario file says (quiet by default).
  int events = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--port") {
      if (!hasValue || !ParsePort(argv[++i], port)) return Usage("--port takes a port number from 1 to 65535");
    } else if (a == "--ephemeral") {
      port = 0;
    } else if (a == "--scenario") {
      if (!hasValue) return Usage("--scenario takes a file");
      scenarioPath = argv[++i];
    } else if (a == "--events") {
      events = 1;
    } else if (a == "--quiet") {
      events = 0;
    } else if (a == "--log") {
      if (!hasValue) return Usage("--log takes a file");
      logPath = argv[++i];
    } else {
      return Usage("unknown argument " + a);
    }
  }

  std::vector<std::string> errors;
  TScenario scenario = ReadScenarioFile(scenarioPath, errors);
  if (!errors.empty()) {
    for (const std::string& e : errors) std::fprintf(stderr, "devserver: %s: %s\n", scenarioPath.c_str(), e.c_str());
    return 1;
  }
  if (events >= 0) scenario.ScheduledEvents = events == 1;

  std::ofstream logFile;
  if (!logPath.empty()) {
    logFile.open(logPath, std::ios::app);
    if (!logFile) return Usage("cannot write " + logPath);
  }
  auto log = [&](const std::string& line) {
    const std::string stamped = Stamp() + line;
    if (logFile.is_open()) {
      logFile << stamped << '\n';
      logFile.flush();
    } else {
      std::printf("%s\n", stamped.c_str());
      std::fflush(stdout);
    }
  };

  struct sigaction sa {};
  sa.sa_handler = OnSignal;  // no SA_RESTART: the poll returns at once
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);

  try {
    TDevServer server(std::move(scenario), port, log);
    // The port on stdout also when the log goes to a file, so a script that asked
    // for an ephemeral one can read it.
    if (logFile.is_open()) {
      std::printf("devserver: listening on 127.0.0.1:%d\n", server.Port());
      std::fflush(stdout);
    }
    while (!gStop) server.Step(200);
    log("stopped");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: %s\n", e.what());
    return 1;
  }
  return 0;
}
