// The jigsaw: grids by mode and stage, the shuffle, the drags from the tray and on the
// board, the countdown, the drawing and the grid lines after the copy.
#include "features/minigames/Ozm_Jigsaw.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/MrgFile.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "scene/SceneCtrl.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {

constexpr uint16_t kJigsawText = 0xFFE0;

// Each grid cuts the same 320 by 480 picture: Columns * CellW is 320, Rows * CellH is 480 and
// Count is Columns * Rows. A new grid must keep to this, and to 256 pieces at most, because a
// piece stores its number in one byte.
struct TJigsawGrid {
  int32_t Count, CellW, CellH, Columns, Rows, Seconds;
};

// Mode 0 by stage 1..3, then modes 1..3.
constexpr TJigsawGrid kJigsawGrids[6] = {{50, 64, 48, 5, 10, 300}, {75, 64, 32, 5, 15, 300},
                                         {100, 32, 48, 10, 10, 300}, {32, 80, 60, 4, 8, 180},
                                         {48, 40, 80, 8, 6, 240},   {64, 40, 60, 8, 8, 600}};

// Stage matters in mode 0 only. Modes 1 to 3 land on entries 3 to 5, so mode 2 gives the grid of
// 48 pieces and 240 seconds. Values out of range are clamped to the nearest entry.
const TJigsawGrid& JigsawGrid(uint8_t Mode, uint8_t Stage) {
  if (Mode == 0) return kJigsawGrids[std::clamp<int>(Stage, 1, 3) - 1];
  return kJigsawGrids[2 + std::clamp<int>(Mode, 1, 3)];
}

// The pictures of mode 0, then those of modes 1..3.
constexpr const char* kJigsawNames[24] = {"1Y1", "1Y2", "1Y3", "1Y4", "1Y5", "2Y1", "2Y2", "2Y3",
                                          "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y4", "3Y5", "2Y1",
                                          "2Y2", "2Y3", "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y5"};

}  // namespace

// Swaps the middle letter, so "2Y4" becomes "2S4". A name under three characters gives an empty
// one.
std::string TOzm_Jigsaw::PreviewName(const std::string& Picture) {
  if (Picture.size() < 3) return std::string();
  return std::string{Picture[0], 'S', Picture[2]};
}

// A mode above 3 is played as mode 1. Three pictures are drawn at once, one for each stage; the
// pieces themselves are laid out by Setup, which has to run before play.
TOzm_Jigsaw::TOzm_Jigsaw(uint8_t Mode, uint32_t Game) : FMode(Mode <= 3 ? Mode : 1), FGame(Game) {
  const int first = FMode == 0 ? 0 : 15, count = FMode == 0 ? 15 : 9;
  int last = -1;
  for (int i = 0; i < 3; ++i) {
    // Only the previous pick is ruled out, so the first and third picture may be the same.
    int pick = Random(count);
    while (pick == last) pick = Random(count);
    last = pick;
    FNames[i] = kJigsawNames[first + pick];
    FPreviews[i] = PreviewName(FNames[i]);
  }
  // Modes 1 to 3 start on the last stage, so their first solved picture wins the game.
  FStage = FMode == 0 ? 1 : 3;
  LoadPictures();
  FSeconds = JigsawGrid(FMode, FStage).Seconds;
  FSecondTime = wb_NowTime;
}

void TOzm_Jigsaw::LoadPictures() {
  const size_t stage = static_cast<size_t>(std::clamp<int>(FStage, 1, 3) - 1);
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", FNames[stage], 320, 480, FPicture);
  Twb_MrgFile previews("pic\\OzmGame4.mrg");
  skillgame::LoadSprite(previews, FPreviews[stage], FPreview);
}

// Takes over the grid of the current stage and shuffles the tray. FOrder maps a tray slot to a
// piece number and holds each number once: draws of 7, 7 and 2 give slots 0 and 1 the pieces 7 and
// 2.
void TOzm_Jigsaw::Setup() {
  const TJigsawGrid& g = JigsawGrid(FMode, FStage);
  FCount = g.Count, FCellW = g.CellW, FCellH = g.CellH, FColumns = g.Columns, FRows = g.Rows;
  FOrder.clear();
  std::vector<bool> taken(static_cast<size_t>(FCount), false);
  while (static_cast<int32_t>(FOrder.size()) < FCount) {
    const int32_t p = Random(FCount);
    if (taken[static_cast<size_t>(p)]) continue;
    taken[static_cast<size_t>(p)] = true;
    FOrder.push_back(p);
  }
  BuildPieces();
}

// FTray is indexed by piece number, not by slot, so tray lookups go through FOrder. With 5 columns
// of 64 by 48, piece 7 is column 2, row 1 and shows the picture from (128, 48) to (192, 96).
void TOzm_Jigsaw::BuildPieces() {
  FTray.assign(static_cast<size_t>(FCount), TJigsawPiece{});
  FBoard.assign(static_cast<size_t>(FCount), TJigsawPiece{});
  for (int32_t i = 0; i < FCount; ++i) {
    const int32_t c = i % FColumns, r = i / FColumns;
    const TRect cell{c * FCellW, r * FCellH, (c + 1) * FCellW, (r + 1) * FCellH};
    FTray[static_cast<size_t>(i)] =
        TJigsawPiece{static_cast<uint8_t>(i), static_cast<uint8_t>(c), static_cast<uint8_t>(r), true, cell};
    FBoard[static_cast<size_t>(i)].Source = cell;
  }
}

// Solved means that every cell holds the piece of its own number. Present has to be checked too,
// because an emptied record has Index 0 and would otherwise pass for piece 0.
bool TOzm_Jigsaw::IsSolved() const {
  for (int32_t i = 0; i < FCount; ++i) {
    const TJigsawPiece& b = FBoard[static_cast<size_t>(i)];
    if (!b.Present || b.Index != i) return false;
  }
  return true;
}

// Left chooses the grid, kTrayX or kBoardX, as both share their cell size and top. The result is a
// tray slot or a board cell, or -1 outside the grid.
int32_t TOzm_Jigsaw::CellAt(int32_t Left, int32_t X, int32_t Y) const {
  // Only the cells of the current grid: a stage's records never outnumber its pieces.
  for (int32_t i = 0; i < FCount; ++i) {
    const int32_t c = i % FColumns, r = i / FColumns;
    if (TRect{c * FCellW + Left, r * FCellH + kTop, (c + 1) * FCellW + Left, (r + 1) * FCellH + kTop}.Contains(X, Y))
      return i;
  }
  return -1;
}

// Takes off at most one second per call, so a long gap between calls costs one second, not
// several. After the end, FSecondTime is no longer moved and the pause is measured from it.
void TOzm_Jigsaw::Tick(int32_t MouseX, int32_t MouseY) {
  FMouseX = MouseX, FMouseY = MouseY;
  const uint32_t now = wb_NowTime;
  if (FLost) {
    if (now - FSecondTime > kLostPause) FEnded = true;
  } else if (FWon) {
    if (now - FSecondTime > kWonPause) FEnded = true;
  } else if (now - FSecondTime > 1'000) {
    if (--FSeconds <= 0) FLost = true;
    FSecondTime = now;
  }
}

// Only remembers where the drag began. The piece stays in its record until MouseUp, so a drag that
// leads nowhere needs no undoing.
void TOzm_Jigsaw::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0 || FLost) return;
  const int32_t slot = CellAt(kTrayX, X, Y);
  if (slot >= 0 && FTray[static_cast<size_t>(FOrder[static_cast<size_t>(slot)])].Present) {
    FTraySlot = slot;
    return;
  }
  const int32_t cell = CellAt(kBoardX, X, Y);
  if (cell >= 0 && FBoard[static_cast<size_t>(cell)].Present) FBoardCell = cell;
}

void TOzm_Jigsaw::AfterDrop() {
  if (!IsSolved()) return;
  // Only mode 0 gets past this check, since the other modes start on stage 3. The stage goes up
  // first because LoadPictures and Setup both read it.
  if (FStage > 2) {
    FWon = true;
    return;
  }
  ++FStage;
  LoadPictures();
  Setup();
  FSeconds = 300;
}

void TOzm_Jigsaw::MouseUp(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0 || FLost) return;
  const int32_t cell = CellAt(kBoardX, X, Y);
  if (FTraySlot >= 0) {
    const int32_t slot = FTraySlot;
    // The drag ends whatever the drop hits. Off the board or on a filled cell, the piece simply
    // shows in its tray slot again.
    FTraySlot = -1;
    if (cell >= 0 && !FBoard[static_cast<size_t>(cell)].Present) {
      TJigsawPiece& piece = FTray[static_cast<size_t>(FOrder[static_cast<size_t>(slot)])];
      FBoard[static_cast<size_t>(cell)] = piece;
      piece.Index = piece.Column = piece.Row = 0;
      piece.Present = false;
      // Has to come last: a solved stage runs Setup, which refills FTray and leaves the piece
      // reference above invalid.
      AfterDrop();
    }
  } else if (FBoardCell >= 0) {
    const int32_t from = FBoardCell;
    FBoardCell = -1;
    if (cell >= 0) {
      // Works for an empty target as well: the piece moves there and its old cell becomes empty.
      // Each record carries its own Source, so the right part of the picture goes with it.
      std::swap(FBoard[static_cast<size_t>(cell)], FBoard[static_cast<size_t>(from)]);
      AfterDrop();
    }
  }
}

void TOzm_Jigsaw::UseJigsawItem() {
  if (!GameContext().Role()) return;
  const TRoleBagSection& bag = GameContext().Role()->FBag3;
  // Uses the first matching entry and stops, so one win costs one item at most.
  for (int32_t pos = 0; pos < UsedOf(bag); ++pos)
    if (bag.Entries[static_cast<size_t>(pos)].Item == kJigsawItem) {
      GameContext().Role()->UseBagItem(3, pos, 0);
      return;
    }
}

// The dragged piece is left out of both grids and drawn late, centred on the mouse, so that it
// lies above the other pieces. Once FEnded is set, the same call also stores the result and ends
// the game.
void TOzm_Jigsaw::Draw() {
  const TJigsawPiece* held = nullptr;
  for (int32_t s = 0; s < FCount; ++s) {
    const TJigsawPiece& p = FTray[static_cast<size_t>(FOrder[static_cast<size_t>(s)])];
    if (!p.Present) continue;
    if (s == FTraySlot) {
      held = &p;
      continue;
    }
    // The slot gives the place and the piece gives the picture part: piece 7 in slot 0 appears in
    // the tray's top left corner with its own Source.
    skillgame::DrawPart(FPicture, (s % FColumns) * FCellW + kTrayX, (s / FColumns) * FCellH + kTop, p.Source, false);
  }
  for (int32_t j = 0; j < FCount; ++j) {
    const TJigsawPiece& p = FBoard[static_cast<size_t>(j)];
    if (!p.Present) continue;
    if (j == FBoardCell) {
      held = &p;
      continue;
    }
    skillgame::DrawPart(FPicture, (j % FColumns) * FCellW + kBoardX, (j / FColumns) * FCellH + kTop, p.Source, false);
  }
  skillgame::DrawWhole(FPreview, kPreviewX, kPreviewY, true);
  if (held) skillgame::DrawPart(FPicture, FMouseX - FCellW / 2, FMouseY - FCellH / 2, held->Source, false);
  if (FLost) skillgame::DrawLargeText(684, 29, "Loser!", 30, 200, kJigsawText);
  else if (FWon) skillgame::DrawLargeText(684, 29, "Winner!", 30, 200, kJigsawText);
  else skillgame::DrawLargeText(694, 9, std::to_string(FSeconds), 30, 200, kJigsawText);
  if (!FEnded) return;
  if (FWon) {
    if (FGame == 50) UseJigsawItem();
    wb_SmallGameResult = 1;
  } else {
    wb_SmallGameResult = 0;
  }
  if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}

void TOzm_Jigsaw::DrawOnSurface(TDirectDrawSurface& Surface) {
  const auto line = [&](uint16_t Colour, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
    Surface.PenColor = Colour;
    Surface.MoveTo(X0, Y0);
    Surface.LineTo(X1, Y1);
  };
  // Both loops include the upper bound to draw the closing edge: 10 rows take 11 lines.
  for (int32_t a = 0; a <= FRows; ++a) {
    const int32_t y = a * FCellH + kTop;
    line(kBoardLine, kBoardX, y, kTrayX, y);
    line(kTrayLine, kTrayX, y, kPreviewX, y);
  }
  for (int32_t b = 0; b <= FColumns; ++b) {
    line(kBoardLine, b * FCellW + kBoardX, kTop, b * FCellW + kBoardX, 484);
    line(kTrayLine, b * FCellW + kTrayX, kTop, b * FCellW + kTrayX, 484);
  }
}
