#include "shell/stage/NotHandled.h"

#include <bitset>
#include <set>

#include "platform/SysUtils.h"
#include "engine/util/FileLog.h"

void LogNotHandled(uint8_t code, const char* handler) {
  static std::bitset<256> logged;
  if (logged[code]) return;
  logged[code] = true;
  WriteLog(Format("server message %d (%s) is not handled yet; dropped", code, handler));
}

void LogNotBuilt(const std::string& what) {
  static std::set<std::string> logged;
  if (!logged.insert(what).second) return;
  WriteLog(what + " is not built yet; nothing happens");
}
