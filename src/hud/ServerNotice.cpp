/*
 * Drops the payload unread and logs only the first call, so repeats cannot flood the log.
 */
#include "hud/ServerNotice.h"

#include "shell/FileLog.h"

void HandleServerNotice(const std::string&) {
  static bool logged = false;
  if (!logged) {
    logged = true;
    WriteLog("server message 93 (HandleServerNotice) is not handled yet; dropped");
  }
}
