#pragma once
// The jigsaw (small games 24, 33, 34, 35 and 50): a 320 x 480 picture cut into a grid
// of pieces shuffled in a tray on the right; the player drags pieces with the left
// button onto the empty board on the left, and swaps pieces on the board, until every
// piece lies in its own cell. Game 24 plays three pictures with growing piece counts,
// the others one; game 50, started by its item, uses the item up when won. The grid
// lines are drawn on the screen surface after the copy. Times are the frame clock's.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

struct TJigsawPiece {
  uint8_t Index = 0;  // the piece's home cell
  uint8_t Column = 0, Row = 0;
  bool Present = false;
  TRect Source{};  // the home cell in the picture
};

class TOzm_Jigsaw : public ISmallGame {
 public:
  static constexpr int32_t kBoardX = 34, kTrayX = 354, kTop = 4, kPreviewX = 674, kPreviewY = 272;
  static constexpr uint32_t kLostPause = 3'000, kWonPause = 4'000;
  static constexpr uint16_t kJigsawItem = 58464;
  static constexpr uint16_t kBoardLine = 0x0400;  // green (0, 128, 0)
  static constexpr uint16_t kTrayLine = 0xF800;   // red (255, 0, 0)

  // Mode 0: three stages (game 24); modes 1..3 one picture (games 33..35, and 50).
  TOzm_Jigsaw(uint8_t Mode, uint32_t Game);

  void Setup();
  void LoadPictures();
  void BuildPieces();
  bool IsSolved() const;
  void Tick(int32_t MouseX, int32_t MouseY) override;  // Run
  void Draw() override;                                // Paint; also ends the game
  void DrawOnSurface(TDirectDrawSurface& Surface) override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  // The cell of the current grid under a point of the board (or the tray) at Left; -1
  // for none.
  int32_t CellAt(int32_t Left, int32_t X, int32_t Y) const;
  // The preview entry of a picture name: its first character, "S" and its third.
  static std::string PreviewName(const std::string& Picture);
  int32_t PieceCount() const { return FCount; }

  uint8_t FMode = 0;
  uint32_t FGame = 0;
  Twb_PlainPic FPicture;
  Twb_Mem8bit FPreview;
  int32_t FCount = 0;
  std::vector<int32_t> FOrder;  // tray slot s shows piece FOrder[s]
  uint8_t FStage = 1;
  int32_t FCellW = 0, FCellH = 0, FColumns = 0, FRows = 0;
  std::vector<TJigsawPiece> FTray, FBoard;
  std::string FNames[3], FPreviews[3];
  int32_t FTraySlot = -1, FBoardCell = -1;
  int32_t FSeconds = 0;
  bool FLost = false, FEnded = false, FWon = false;
  uint32_t FSecondTime = 0;
  int32_t FMouseX = 0, FMouseY = 0;

 private:
  void AfterDrop();
  // Uses up the jigsaw item of bag section 3 (game 50 won).
  static void UseJigsawItem();
};
