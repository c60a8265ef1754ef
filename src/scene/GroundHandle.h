#pragma once
// The ground of an element scene: one large JPEG picture from the background archives
// ("Pic\SceneBG.mrg", "Pic\SceneBG2.mrg" .. "Pic\SceneBG14.mrg"), shown through a ring
// of 16 x 11 tiles of 64 x 64 pixels. Only tiles that come into view are decoded; a
// tile stays decoded while the view keeps it in the ring.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Jpeg.h"
#include "engine/util/CacheArray.h"

class Twb_MrgFile;
class Twb_PlainPic;

class TGroundHandle {
 public:
  static constexpr int32_t kTile = 64;
  static constexpr int32_t kRingColumns = 16;
  static constexpr int32_t kRingRows = 11;

  // The tile pictures, the ring at tile (0, 0), the fourteen archives and the decoder.
  TGroundHandle();
  ~TGroundHandle();
  TGroundHandle(const TGroundHandle&) = delete;
  TGroundHandle& operator=(const TGroundHandle&) = delete;

  // Opens the picture named Name from the newest archive that holds it
  // ("Pic\SceneBG14.mrg" first, "Pic\SceneBG.mrg" last) and forgets every decoded
  // tile. When no archive holds it the previous picture stays. A picture that does not
  // open leaves no ground (a log line). True when the picture was opened.
  bool LoadBackground(const std::string& Name);
  // Draws, opaque, the part of the picture that the view at scene pixel (ViewX, ViewY)
  // shows onto Target, decoding the tiles that came into view. The first ten tiles of
  // each axis and the picture's own are drawn, black beyond the picture's pixels;
  // other tiles (left of or above the picture, far beyond it) are not. A picture
  // whose data fails to decode shows its error once in a message box; the tiles it
  // could not give stay black, those decoded before stay.
  void Draw(Twb_PlainPic& Target, int32_t ViewX, int32_t ViewY);

  int32_t FImageW = 0;  // pixels; 0 while no picture is open
  int32_t FImageH = 0;
  int32_t FImageCols = 0;  // tiles, rounded up
  int32_t FImageRows = 0;
  int32_t FTileX = 0;  // the tile under the view origin (division toward zero)
  int32_t FTileY = 0;
  int32_t FDecodedTiles = 0;  // tiles decoded (holding pixels of the picture) since creation
  bool FDecodeFailed = false;  // the current picture failed to decode (its box was shown)

 private:
  struct TTile;
  void SetImageSize(int32_t W, int32_t H);
  // Decodes tile (Tx, Ty) of the picture into Tile.
  void DecodeTile(TTile& Tile, int32_t Tx, int32_t Ty);

  std::array<std::unique_ptr<Twb_MrgFile>, 14> FArchives;  // [0] "SceneBG", [n] "SceneBG<n+1>"
  TIJL_JpgToBmp FDecoder;
  std::vector<std::unique_ptr<TTile>> FTiles;
  Twb_CacheArray FCache;
};
