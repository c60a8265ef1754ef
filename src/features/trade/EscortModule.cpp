// The escort agency and the post office: their windows and the controllers the
// session keeps (EscortState.h); the server's lists reach them from the job message
// handlers, the map events through the scene's feature link.
#include "features/trade/EscortState.h"
#include "features/trade/EscortWindows.h"
#include "world/session/GameModule.h"

void RegisterTradeEscort(TGameModule& m) {
  m.Window(&TEscortState::wb_BodyGaurdItemForm);
  m.Window(&TEscortState::wb_BodyGaurdReciveObjForm);
  m.Window(&TEscortState::wb_BodyGaurdListCanSendForm);
  m.Window(&TEscortState::wb_PostOfficeWorkForm);
  m.State<TEscortState>();
}
