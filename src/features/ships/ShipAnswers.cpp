// The ships' question to the player: a captain's invitation aboard, whose answer goes
// back to the server.
#include <string>

#include "features/ships/ShipsState.h"
#include "engine/util/WireBytes.h"
#include "net/requests/SeaRequests.h"
#include "scene/SceneCtrl.h"
#include "world/session/SessionContext.h"

void AnswerBoatInvite(bool Accepted, int64_t Inviter) {
  Twb_MsgSender* rq = GameContext().Requests();
  if (rq && SendSeaBoatMsg(*rq, 14, IntToBytes(static_cast<uint32_t>(Inviter)) + std::string(1, Accepted ? 1 : 2)) && wb_SceneCtrl)
    wb_SceneCtrl->PopEffect();
}
