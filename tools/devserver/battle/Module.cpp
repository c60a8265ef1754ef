// The battle module of the local server: the demo battle, the scheduled battles and
// the checks of the client's battle commands.
#include "devserver/battle/Battle.h"

void RegisterDevBattle(TDevModules& m) {
  m.State<TDevBattle>();
  // The client's battle commands, end requests, hit lists and tower shots.
  for (uint8_t code : {211, 212, 215, 216, 222, 223, 227, 228, 229, 230, 231, 236, 243, 249})
    m.Request(code, &TDevBattle::OnBattleRequest);
  m.Request(0x30, &TDevBattle::OnAttackRequest);
  m.Request(0x31, &TDevBattle::OnAuraEnded);
  m.Request(0x31, &TDevBattle::OnDuelAnswer);
  // The demo battle, the headquarters battle, the guided and the contest battle come after the
  // hall's maze; the ship battle after the item choices.
  m.TickBefore("battle", &TDevBattle::TickBattle);
  m.TickBefore("battle", &TDevBattle::TickSiege);
  m.TickBefore("battle", &TDevBattle::TickGuidedBattle);
  m.TickBefore("battle", &TDevBattle::TickContestBattle);
  m.TickBefore("duel", &TDevBattle::TickDuel);
  m.TickBefore("ships", &TDevBattle::TickShips);
  m.Busy(&TDevBattle::Busy);
  m.Pending(&TDevBattle::PendingTakeover);
}
