#include "scene/GroundHandle.h"

#include <algorithm>
#include <span>

#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/EngineLog.h"
#include "engine/util/LocalMessage.h"
#include "platform/Types.h"

struct TGroundHandle::TTile : Twb_CahPic {
  Twb_PlainPic Pic;
};

namespace {
// State of a ring cell whose tile is decoded.
constexpr uint8_t kDecoded = 1;
// The first ten tiles of each axis count as part of the picture whatever its size
// (black where it has no pixels); beyond them only the picture's own tiles do.
constexpr int32_t kAlwaysShownTiles = 10;
bool OnPicture(int32_t Tile, int32_t Count) { return Tile >= 0 && (Tile < kAlwaysShownTiles || Tile < Count); }
}  // namespace

TGroundHandle::TGroundHandle() {
  FCache.SetSize(kRingColumns, kRingRows);
  for (int32_t x = 0; x < kRingColumns; ++x)
    for (int32_t y = 0; y < kRingRows; ++y) {
      auto tile = std::make_unique<TTile>();
      tile->Pic.SetSize(kTile, kTile);
      FCache.SetPic(x, y, tile.get());
      FTiles.push_back(std::move(tile));
    }
  FCache.Reset(0, 0);
  FArchives[0] = std::make_unique<Twb_MrgFile>("Pic\\SceneBG.mrg");
  for (size_t n = 1; n < FArchives.size(); ++n)
    FArchives[n] = std::make_unique<Twb_MrgFile>("Pic\\SceneBG" + std::to_string(n + 1) + ".mrg");
}

TGroundHandle::~TGroundHandle() = default;

bool TGroundHandle::LoadBackground(const std::string& Name) {
  for (size_t n = FArchives.size(); n-- > 0;) {
    Twb_MrgFile& archive = *FArchives[n];
    const int index = archive.IndexOf(Name);
    if (index < 0) continue;
    FDecodeFailed = false;
    if (FDecoder.Open(index, archive)) {
      SetImageSize(FDecoder.Width, FDecoder.Height);
      return true;
    }
    EngineLogError("scene background \"" + Name + "\" of " + archive.FileName() + " does not open");
    SetImageSize(0, 0);
    return false;
  }
  return false;
}

void TGroundHandle::SetImageSize(int32_t W, int32_t H) {
  FImageW = W;
  FImageH = H;
  FImageCols = (W + kTile - 1) / kTile;
  FImageRows = (H + kTile - 1) / kTile;
  FCache.Reset(FTileX, FTileY);
}

void TGroundHandle::DecodeTile(TTile& Tile, int32_t Tx, int32_t Ty) {
  Twb_PlainPic& pic = Tile.Pic;
  std::span<uint16_t> pixels(pic.Pixels, static_cast<size_t>(kTile) * kTile);
  std::fill(pixels.begin(), pixels.end(), uint16_t{0});
  const int32_t left = Tx * kTile, top = Ty * kTile;
  const TRect part{left, top, std::min(left + kTile, FImageW), std::min(top + kTile, FImageH)};
  // A failure is logged by the decoder, which closes: the tile stays black and is not
  // tried again while it stays in view, and the player is told once per picture.
  if (part.IsEmpty()) return;
  if (!FDecoder.DecodeToRGB565(part, pixels, kTile) && !FDecodeFailed) {
    FDecodeFailed = true;
    ShowLocalMessage(FDecoder.LastErrorText());
  }
  ++FDecodedTiles;
}

void TGroundHandle::Draw(Twb_PlainPic& Target, int32_t ViewX, int32_t ViewY) {
  FTileX = ViewX / kTile;
  FTileY = ViewY / kTile;
  if (FCache.OriginX != FTileX || FCache.OriginY != FTileY) FCache.Scroll(FTileX, FTileY);
  if (FImageW <= 0 || FImageH <= 0) return;
  for (int32_t i = 0; i < kRingColumns; ++i) {
    const int32_t tx = FTileX + i, sx = tx * kTile - ViewX;
    if (sx >= Target.Width) break;
    if (!OnPicture(tx, FImageCols)) continue;
    for (int32_t j = 0; j < kRingRows; ++j) {
      const int32_t ty = FTileY + j, sy = ty * kTile - ViewY;
      if (sy >= Target.Height) break;
      if (!OnPicture(ty, FImageRows)) continue;
      const TCacheCell& cell = FCache.GetCell(i, j);
      auto* tile = static_cast<TTile*>(cell.Pic);
      if (cell.State != kDecoded) {
        DecodeTile(*tile, tx, ty);
        FCache.SetState(i, j, kDecoded);
      }
      Target.Draw(sx, sy, tile->Pic, 0);
    }
  }
}
