#include "battle/BattleMessage.h"

#include <bitset>

#include "platform/SysUtils.h"
#include "engine/util/FileLog.h"

void HandleBattleMessage(uint8_t code, const std::string&) {
  static std::bitset<256> logged;
  if (!logged[code]) {
    logged[code] = true;
    WriteLog(Format("server message %d (HandleBattleMessage) is not handled yet; dropped", code));
  }
}
