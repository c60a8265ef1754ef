// The game master's module: the command window (F9), the lock list (156; 154/4 comes
// through the dice table's handler), the attribute view and the special-function
// chooser, and the state the commands keep for a stay in the world.
#include "features/gm/GMForm.h"
#include "features/gm/GMResultForms.h"
#include "features/gm/GMState.h"
#include "net/PayloadReader.h"
#include "world/session/GameModule.h"
#include "world/session/StateHandlers.h"

void TGMState::OnLockedPlayerList(TSessionContext&, TPayloadReader& r) { ShowLockList(ReadLockedPlayers(r)); }

void RegisterGM(TGameModule& m) {
  TStateHandlers<TGMState> h(m);
  h.Code<&TGMState::OnLockedPlayerList>(156);
  m.Window(&TGMState::wb_GMForm);
  m.Window(&TGMState::wb_LockForm);
  m.Window(&TGMState::wb_ShowAtrForm);
  m.Window(&TGMState::wb_SelForm);
  m.State<TGMState>();
}
