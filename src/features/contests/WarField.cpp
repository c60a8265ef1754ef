/*
 * Drops each message unread; a static flag limits the log to one line a run.
 */
#include "features/contests/WarField.h"

#include "shell/FileLog.h"

void HandleWarFieldMessage(const std::string&) {
  static bool logged = false;
  if (!logged) {
    logged = true;
    WriteLog("server message 252 (HandleWarFieldMessage) is not handled yet; dropped");
  }
}
