#include "battle/BattleMessage.h"

#include "engine/util/NotBuilt.h"
#include "platform/SysUtils.h"

// The battle's messages wait for the battle itself; each code is dropped.
void HandleBattleMessage(uint8_t code, const std::string&) {
  NotBuilt("battle", Format("server message %d (HandleBattleMessage)", code));
}
