#include "features/minigames/TableGames.h"

#include <string>

#include "features/minigames/B_GoGame.h"
#include "features/minigames/QOR_Mj.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/minigames/Wix_ChessMan.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/ScreenPicDraw.h"

namespace {

constexpr int kTableLineH = 18;

void DrawChess(Twix_ChessMan& g) {
  ScreenDrawPicture(WidgetPaint().PictureNo("chess_board"), g.PointAt(1).X - 4, g.PointAt(1).Y - 4);
  const int piece = WidgetPaint().PictureNo("chess_piece");
  for (uint8_t m = 1; m <= Twix_ChessMan::kPieces; ++m) {
    const Twix_ChessMan::TPiece& pc = g.PieceOf(m);
    if (pc.Captured || pc.Point == 0) continue;
    ScreenDrawPicture(piece, pc.X, pc.Y);
    ScreenDrawText(pc.X + 10, pc.Y + 14, std::to_string(m), kTableLineH, 24, 0, pc.LastMoved ? 0xF800 : 0, 1);
  }
  ScreenDrawText(20, 20, g.FClockText, kTableLineH, 140, 0, 0xFFFF, 1);
}

void DrawStones(TB_StoneGame& g) {
  constexpr int kLeft = 250, kTop = 18, kStep = 21;
  ScreenDrawPicture(WidgetPaint().PictureNo("go_board"), kLeft - 13, kTop - 13);
  const int stones[2] = {WidgetPaint().PictureNo("go_black"), WidgetPaint().PictureNo("go_white")};
  for (uint8_t y = 0; y < TB_StoneGame::kSize; ++y)
    for (uint8_t x = 0; x < TB_StoneGame::kSize; ++x) {
      const uint8_t s = g.Stone(x, y);
      if (s == 1 || s == 2) ScreenDrawPicture(stones[s - 1], kLeft + x * kStep - 12, kTop + y * kStep - 12);
    }
  for (int p = 0; p < 2; ++p)
    ScreenDrawText(20, 20 + p * (kTableLineH + 4), std::to_string(g.FClockSeconds[p]) + "秒", kTableLineH, 140, 0, 0xFFFF, 1);
}

void DrawOf(Twix_ChessMan& g) { DrawChess(g); }
void DrawOf(TB_StoneGame& g) { DrawStones(g); }

// A board game owned by the scene while its small game runs.
template <class T>
class TBoardGame : public ISmallGame {
 public:
  explicit TBoardGame(T*& Global) : FGlobal(Global) { FGlobal = &FGame; }
  ~TBoardGame() override {
    if (FGlobal == &FGame) FGlobal = nullptr;
  }
  void Draw() override { DrawOf(FGame); }

 private:
  T FGame;
  T*& FGlobal;
};

}  // namespace

bool IsTableGame(uint32_t Game) { return Game >= kGoGame && Game <= kGoBangGame; }

bool IsHallTableGame(uint32_t Game) { return IsTableGame(Game) || Game == kChipsTableGame; }

std::unique_ptr<ISmallGame> MakeTableGame(uint32_t Game, const std::vector<int32_t>& Players, int32_t Own,
                                          uint16_t Table) {
  switch (Game) {
    case kGoGame: return std::make_unique<TBoardGame<TB_GoGame>>(wb_GoGame);
    case kChessGame: return std::make_unique<TBoardGame<Twix_ChessMan>>(wb_ChessMan);
    case kGoBangGame: return std::make_unique<TBoardGame<TB_GoBang>>(wb_GoBang);
    case kMahjongGame: {
      auto mj = std::make_unique<TQOR_Mj>(Players, Own, Table);
      wb_MjTable = mj.get();
      return mj;
    }
    case kChipsTableGame: return std::make_unique<TTol_ChessMJ>();
    default: return nullptr;
  }
}
