// The demo battle is hosted by the client: right after the battle's start the server
// switches the client's NPC hosting on (235 with 1), so that the client gives the
// demo NPCs their turns. What the hosted units then send, their steps (212), strikes
// (215) and rests (222), is checked and logged with the own unit's commands
// (DevSessionBattleCommands.cpp).
#include <string>

#include "devserver/DevSession.h"

void TDevSession::SendBattleHost() {
  Send(235, std::string(1, '\x01'));
  Log("   the client hosts the battle's NPCs");
}
