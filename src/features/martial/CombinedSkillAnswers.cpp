// The combined skills' questions to the player: the invitation to become a partner and
// the invitation to make a combined skill together; each answer goes to the server.
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "features/martial/MartialState.h"
#include "hud/CommandForm.h"
#include "net/requests/FightRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/PartyRequests.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "world/OwnRequests.h"
#include "world/session/HandlerKit.h"
#include "world/session/SessionContext.h"

namespace {
// Answer bytes of the questions.
constexpr char kYes = 1, kNo = 2;
}  // namespace

void TMartialState::OnCombinePartnerAnswer(bool Accepted) {
  GameContext().Send(SendPartnerAnswer, 2, FCombineInviter, Accepted ? 1 : 2);
}

void AnswerCombinedSkillInvite(bool Accepted, int64_t Inviter) {
  Twb_MsgSender* rq = GameContext().Requests();
  if (!rq) return;
  if (Accepted) {
    SendAttack(*rq, OwnFigureId(), 0, 1, 1, 0, 9, 1, 3, handlers::kCombinedSkillFight, Random(handlers::kFightRandomBound),
               0, 0);
    if (wb_SceneCtrl) {
      wb_SceneCtrl->FFightPending = 1;
      wb_SceneCtrl->FFightRequestTime = wb_NowTime;
    }
    SendWugonMsg(*rq, 6, IntToBytes(static_cast<uint32_t>(Inviter)) + std::string(1, kYes));
    return;
  }
  SendWugonMsg(*rq, 6, IntToBytes(static_cast<uint32_t>(Inviter)) + std::string(1, kNo));
  SendWugonMsg(*rq, 10, std::string());
  if (wb_CommandForm) wb_CommandForm->FCombinedSkillPartner = 0;
}
