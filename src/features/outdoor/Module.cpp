// The outdoor module: the barbecue at a campfire, its window opened by the server's
// grill list and kept up to date by the items laid on and taken off (184/26-28); a
// click on a campfire asks whether it is up.
#include <string>

#include "features/outdoor/Ozm_Barbecue.h"
#include "net/PayloadReader.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/outdoor/OutdoorState.h"
#include "world/session/StateHandlers.h"

void TOutdoorState::OnBarbecueMessage(TSessionContext& Session, TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 26: {
      const std::string list = r.Rest();
      if (TOzm_Barbecue* open = SessionSlot(&TOutdoorState::wb_Barbecue)) return open->SetGrillList(list);
      if (TGameSession* session = Session.Session()) session->Open(&TOutdoorState::wb_Barbecue).Open(list);
      return;
    }
    case 27: {
      const uint16_t item = r.U16("the item");
      if (SessionSlot(&TOutdoorState::wb_Barbecue)) SessionSlot(&TOutdoorState::wb_Barbecue)->AddGrillItem(item);
      return;
    }
    case 28: {
      const uint16_t item = r.U16("the item");
      if (SessionSlot(&TOutdoorState::wb_Barbecue)) SessionSlot(&TOutdoorState::wb_Barbecue)->RemoveGrillItem(item);
      return;
    }
    default:
      return;
  }
}

void RegisterOutdoor(TGameModule& m) {
  TStateHandlers<TOutdoorState> h(m);
  h.Subs<&TOutdoorState::OnBarbecueMessage>(184, 26, 28);
  m.Window(&TOutdoorState::wb_Barbecue);
  m.On<TBarbecueAsked>([](TBarbecueAsked& e) { e.Open = SessionSlot(&TOutdoorState::wb_Barbecue) != nullptr; });
}
