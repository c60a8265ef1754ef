// The mini-games module of the local server: the game hall and its tables, the small
// games' reports; the dice tables, the lotteries and the pastimes.
#include "devserver/features/minigames/GameHall.h"
#include "devserver/features/minigames/HallExtras.h"
#include "devserver/features/minigames/Lotteries.h"

void RegisterDevMinigames(TDevModules& m) {
  m.State<TDevGameHall>();
  // The card table's plays come first: they share 98 BE with the rules-screen games'
  // leave, which the small games note; the hall's own requests follow.
  m.Request(0x98, &TDevGameHall::OnCardTableRequest);
  for (uint8_t code : {0x8A, 0x24, 0x6E, 0x98, 0x31, 0x9B}) m.Request(code, &TDevGameHall::OnSmallGameRequest);
  m.Request(0x98, &TDevGameHall::OnHallRequest);
  // The hall's timed steps come before the shows', as they did in the core.
  m.TickBefore("shows", &TDevGameHall::TickGameHall);
  m.TickBefore("shows", &TDevGameHall::TickChipsTable);
  m.TickBefore("shows", &TDevGameHall::TickCardTable);
  m.Busy(&TDevGameHall::HallBusy);
  m.Pending(&TDevGameHall::HallPending);

  m.State<TDevLotteries>();
  for (uint8_t code : {0x7D, 0x7E, 0x87}) m.Request(code, &TDevLotteries::OnDiceRequest);
  m.Request(0xA2, &TDevLotteries::OnLotteryWordsRequest);
  m.Request(0xA2, &TDevLotteries::OnNumberLotteryRequest);
  m.Event(&TDevLotteries::OnDiceDealer);
  m.Event(&TDevLotteries::OnLotteryWordsEvent);
  // The issue on sale is told just before the move's end; the pastimes come before
  // the duel's challenge, the lottery draw before the inner pill's steps.
  m.EntryBefore("movedone", &TDevLotteries::SendLotteryIssue);
  m.TickBefore("duel", &TDevLotteries::TickPastimes);
  m.TickBefore("ticks", &TDevLotteries::TickLotteryDraw);
  m.Busy(&TDevLotteries::PastimeBusy);
  m.Pending(&TDevLotteries::PastimesPending);

  // What every other module left of the hall's messages.
  m.State<TDevHallExtras>();
  m.Fallback(0x98, &TDevHallExtras::OnHallExtras);
}
