#include "features/minigames/TableGames.h"

#include <string>

#include "features/minigames/B_GoGame.h"
#include "features/minigames/QOR_Mj.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/minigames/Tol_Poker.h"
#include "features/minigames/Wix_ChessMan.h"
#include "scene/SceneCtrl.h"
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

void DrawOf(Twix_ChessMan& g) { DrawChess(g); }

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

// The table as the hall left it in the scene controller: the move time and the coin.
TStoneTable StoneTable(const std::vector<int32_t>& players, int32_t own, uint16_t table) {
  TStoneTable t;
  t.Players = players;
  t.Own = own;
  t.Table = static_cast<uint8_t>(table);
  if (const Twb_SceneCtrl* scene = wb_SceneCtrl) {
    t.MoveTime = scene->FTableMoveMinutes;
    t.Coin = scene->FTableValue3;
  }
  return t;
}

}  // namespace

bool IsTableGame(uint32_t Game) { return Game >= kGoGame && Game <= kGoBangGame; }

bool IsHallTableGame(uint32_t Game) { return IsTableGame(Game) || Game == kChipsTableGame || Game == kCardTableGame; }

std::unique_ptr<ISmallGame> MakeTableGame(uint32_t Game, const std::vector<int32_t>& Players, int32_t Own,
                                          uint16_t Table) {
  switch (Game) {
    case kGoGame: return std::make_unique<TB_GoGame>(StoneTable(Players, Own, Table));
    case kChessGame: return std::make_unique<TBoardGame<Twix_ChessMan>>(wb_ChessMan);
    case kGoBangGame: return std::make_unique<TB_GoBang>(StoneTable(Players, Own, Table));
    case kMahjongGame: {
      auto mj = std::make_unique<TQOR_Mj>(Players, Own, Table);
      wb_MjTable = mj.get();
      return mj;
    }
    case kChipsTableGame: return std::make_unique<TTol_ChessMJ>();
    case kCardTableGame: return std::make_unique<TTol_Poker>();
    default: return nullptr;
  }
}
