#include "features/minigames/B_GoGame.h"

#include "hud/NoteForm.h"

void TB_StoneGame::StartGame(uint8_t First, uint32_t A, uint32_t B) {
  FBoard = {};
  FFirst = First;
  FToMove = First;
  FValues[0] = A;
  FValues[1] = B;
  FClockSeconds[0] = FClockSeconds[1] = 0;
  FClocksRunning = true;
  FEnded = false;
  FMoves = 0;
}

bool TB_StoneGame::PlaceStone(uint8_t Player, uint8_t X, uint8_t Stone, uint8_t Y) {
  if (X >= kSize || Y >= kSize || Player > 1) return false;
  FBoard[Y * kSize + X] = Stone;
  FToMove = static_cast<uint8_t>(1 - Player);
  ++FMoves;
  return true;
}

void TB_StoneGame::SetClock(uint8_t Player, uint16_t Seconds, uint32_t Now) {
  if (Player > 1) return;
  FClockSeconds[Player] = Seconds;
  FClockStart[Player] = Now;
}

void TB_StoneGame::OnRequest(const std::string& Data) { FLastRequest = Data; }

void TB_StoneGame::EndGame(uint32_t Now) {
  FEnded = true;
  FEndTime = Now;
  FClocksRunning = false;
}

void TB_GoGame::RemoveStones(const std::string& Pairs) {
  for (size_t i = 0; i + 1 < Pairs.size(); i += 2) {
    const auto x = static_cast<uint8_t>(Pairs[i]), y = static_cast<uint8_t>(Pairs[i + 1]);
    if (x >= kSize || y >= kSize) return;
    FBoard[y * kSize + x] = 0;
  }
}

void TB_GoGame::OnPass(uint8_t Player, uint8_t OwnPlayer) {
  ++FPasses;
  if (Player >= 1 && Player <= 2) FToMove = static_cast<uint8_t>(2 - Player);
  if (Player != OwnPlayer && wb_NoteForm) wb_NoteForm->AddMessage("对方放弃这一手", 0);
}

void TB_GoGame::MarkPoints(const std::string& Marks) {
  FMarks = {};
  for (size_t i = 0; i < Marks.size() && i < FMarks.size(); ++i) FMarks[i] = static_cast<uint8_t>(Marks[i]);
}

void TB_GoBang::OnWin(uint8_t Winner, uint32_t Now) {
  FWinner = static_cast<int8_t>(Winner);
  FClocksRunning = false;
  FWinShownUntil = Now + 3000;
}
