#include "features/martial/MartialLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/MartialState.h"
#include "net/requests/MartialRequests.h"
#include "scene/SceneLinks.h"
#include "ui/MenuHandler.h"
#include "world/session/GameEvents.h"
#include "world/session/SessionContext.h"
#include "world/session/SessionSlots.h"

bool MartialRestrictedServer() {
  TRestrictedServerAsked ask;
  if (RaiseGameEvent(ask)) return ask.Restricted;
  NotBuilt("shell", "the restricted-server flag");
  return false;
}

bool MartialOnlineHoursSwitch() {
  TOnlineHoursSwitchAsked ask;
  if (RaiseGameEvent(ask)) return ask.On;
  NotBuilt("shell", "the online-hours switch");
  return false;
}

int32_t MartialOnlineHours() {
  return static_cast<int32_t>(uint64_t{scene_links::OnlineUnits()} * 75 / 3600);
}

void MartialSendPractice(int32_t Art, int32_t Kind) {
  Twb_MsgSender* rq = GameContext().Requests();
  if (!rq) return;
  const TOzm_DrillWugon* window = SessionSlot(&TMartialState::wb_DrillWugon);
  const uint8_t quit = window ? window->FQuitAfterPractice : 0;
  const uint16_t word = window ? window->FPracticeWord : 0;
  // A quit-after-practice session ends with the disconnection the request makes.
  if (quit == 1 && !RaiseGameEvent(TQuitAfterPracticeSent{})) NotBuilt("shell", "the leave after the practice");
  if (!SendDrillWugon(*rq, Art, Kind, quit, word) || word == 0) return;
  // The practice window asked for this from its own handler: it leaves the stack now
  // and is freed by the next frame's queues, not under its own feet.
  TOzm_DrillWugon* done = std::exchange(SessionSlotRef(&TMartialState::wb_DrillWugon), nullptr);
  if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(done);
    wb_MenuHandler->FreeLater(done);
  } else {
    delete done;
  }
}
