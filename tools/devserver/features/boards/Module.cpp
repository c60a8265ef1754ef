// The boards module of the local server.
#include "devserver/features/boards/Boards.h"

void RegisterDevBoards(TDevModules& m) {
  m.State<TDevBoards>();
  m.Request(0x56, &TDevBoards::OnRankingQuery);
  m.Request(0x91, &TDevBoards::OnFigureChange);
}
