#pragma once
// A battle picture sheet: one picture cut into equal cells, drawn a cell at a time
// onto the screen picture with a blend kind. The battle scene makes its named sheets
// at every surface set-up (battle/DZ.h) and frees them at every finalisation.
//
// A sheet of source kind 1 takes its picture from the first archive of its search
// list that holds the name; when none does it shows entry 0 of the scene picture
// archive instead (no picture when that is not open either). Any other source kind
// loads the name as a big-map background into the sheet's own ground tiles.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "platform/Types.h"

class Twb_MrgFile;
class Twb_PlainPic;
class TGroundHandle;

class TMyImage {
 public:
  // Archives: the search list, first hit wins (null entries are skipped); Fallback:
  // the archive whose entry 0 stands in for a name found nowhere (may be null).
  TMyImage(const std::string& Name, int SourceKind, std::span<Twb_MrgFile* const> Archives, Twb_MrgFile* Fallback);
  ~TMyImage();
  TMyImage(const TMyImage&) = delete;
  TMyImage& operator=(const TMyImage&) = delete;

  // Selects a cell: its source rectangle is (Column x CellWidth + OriginX, Row x
  // CellHeight + OriginY) and CellWidth x CellHeight large.
  void SetCell(int32_t Row, int32_t Column, int32_t CellHeight, int32_t CellWidth, int32_t OriginY, int32_t OriginX);
  // Draws one cell with its top-left corner at (X, Y) onto the screen picture, by the
  // blend table: 0 keyed copy; 1 and 8 red 10 added; 2 green 50; 3 blue 20; 4 red 10
  // and green 50; 5 red 10 and blue 20; 6 red 3, green 10, blue 10; 7 red 10, green 20,
  // blue 20; 9 red 1, green 36; 11 saturating additive; 10 and above 11 nothing. In
  // battle kind 28 column 9 is never drawn. The key colour is 0, keyed by KeyFlags.
  void DrawCell(int32_t Row, int32_t Column, int32_t BlendKind, uint8_t KeyFlags, int32_t Y, int32_t X,
                int32_t CellHeight, int32_t CellWidth, int32_t OriginY, int32_t OriginX);
  // Keyed alpha blend of one cell at Level 0..65535 (key flags 1).
  void DrawCellAlpha(int32_t Row, int32_t Column, int32_t Level, int32_t Y, int32_t X, int32_t CellHeight,
                     int32_t CellWidth, int32_t OriginY, int32_t OriginX);
  // Saturating additive blend of one cell (key flags 1).
  void DrawCellAdditive(int32_t Row, int32_t Column, int32_t Y, int32_t X, int32_t CellHeight, int32_t CellWidth,
                        int32_t OriginY, int32_t OriginX);

  // The colour a tinting blend kind adds; 0 for the kinds that add none.
  static uint16_t BlendColour(int32_t BlendKind);

  TRect FSource;                          // the cell last selected
  std::unique_ptr<Twb_Mem8bit> FPicture;  // null: nothing to draw
  std::unique_ptr<TGroundHandle> FGround;  // background sheets only
  int32_t FPictureNo = -1;                // the interface cache's number for the name
  uint16_t FAnimCounter = 0;              // free for the sheet's owner
  int32_t FOriginX = 0, FOriginY = 0;
  int32_t FColumn = 0, FRow = 0;
  int32_t FCellWidth = 0, FCellHeight = 0;

 private:
  // The screen picture with pixels and a picture to draw from; null otherwise.
  Twb_PlainPic* Target() const;
};
