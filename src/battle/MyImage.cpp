/*
 * Loads a sheet once and then copies single cells of it to the screen picture. The constructor
 * fills either FPicture from an archive or FGround from a background, and the draw methods use
 * FPicture alone, so a background sheet draws nothing through them. Each draw first stores the
 * cell through SetCell, then asks Target for the current screen picture, and passes FSource on to
 * the blend routine.
 */
#include "battle/MyImage.h"

#include <algorithm>
#include <cstdint>

#include "engine/MrgFile.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "scene/GroundHandle.h"
#include "world/FightState.h"

namespace {
// Decodes entry Entry of Archive into a new picture; null when it does not decode.
std::unique_ptr<Twb_Mem8bit> LoadEntry(Twb_MrgFile& Archive, int Entry) {
  Archive.Seek(Entry, 0);
  auto picture = std::make_unique<Twb_Mem8bit>();
  if (!picture->LoadFromMrg(Archive, Entry)) return nullptr;
  return picture;
}
}  // namespace

TMyImage::TMyImage(const std::string& Name, int SourceKind, std::span<Twb_MrgFile* const> Archives,
                   Twb_MrgFile* Fallback) {
  if (SourceKind == 1) {
    bool found = false;
    for (Twb_MrgFile* archive : Archives) {
      if (!archive) continue;
      const int entry = archive->IndexOf(Name);
      if (entry < 0) continue;
      FPicture = LoadEntry(*archive, entry);
      // Set even when LoadEntry returned null: a name that is present but does not decode leaves
      // the sheet without a picture, and the fallback is not used.
      found = true;
      break;
    }
    if (!found && Fallback && Fallback->Count() > 0) FPicture = LoadEntry(*Fallback, 0);
  } else {
    if (!FGround) FGround = std::make_unique<TGroundHandle>();
    FGround->LoadBackground(Name);
  }
  // Asked for both source kinds; without the cache the number stays -1.
  if (wb_CachePicDB) FPictureNo = wb_CachePicDB->GetPictureNo(Name);
}

// Defined here because the header only forward-declares TGroundHandle, and destroying its
// unique_ptr needs the complete type.
TMyImage::~TMyImage() = default;

void TMyImage::SetCell(int32_t Row, int32_t Column, int32_t CellHeight, int32_t CellWidth, int32_t OriginY,
                       int32_t OriginX) {
  FRow = Row;
  FColumn = Column;
  FCellHeight = CellHeight;
  FCellWidth = CellWidth;
  FOriginY = OriginY;
  FOriginX = OriginX;
  // Worked in 64 bits and held to the 32-bit range, so no geometry can wrap around.
  const auto clamp = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  // Row 1, column 2 of cells 64 high and 48 wide with origin 0 gives left 96, top 64, right 144,
  // bottom 128.
  const int64_t left = int64_t{Column} * CellWidth + OriginX, top = int64_t{Row} * CellHeight + OriginY;
  FSource = Rect(clamp(left), clamp(top), clamp(left + CellWidth), clamp(top + CellHeight));
}

// Colours are packed as red x 2048 + green x 32 + blue, so kind 6 is 3 x 2048 + 10 x 32 + 10 =
// 6474.
uint16_t TMyImage::BlendColour(int32_t BlendKind) {
  switch (BlendKind) {
    case 1:
    case 8: return 20480;
    case 2: return 1600;
    case 3: return 20;
    case 4: return 22080;
    case 5: return 20500;
    case 6: return 6474;
    case 7: return 21140;
    case 9: return 3200;
    default: return 0;
  }
}

Twb_PlainPic* TMyImage::Target() const {
  Twb_PlainPic* target = wb_ScreenPic;
  return target && FPicture ? target : nullptr;
}

// Vertical values come before horizontal ones in the parameters, while the target's calls take X
// before Y. All are plain integers, so a swapped pair still compiles.
void TMyImage::DrawCell(int32_t Row, int32_t Column, int32_t BlendKind, uint8_t KeyFlags, int32_t Y, int32_t X,
                        int32_t CellHeight, int32_t CellWidth, int32_t OriginY, int32_t OriginX) {
  if (Column == 9 && wb_FightState && wb_FightState->FBattleKind == 28) return;
  // Both early returns come before SetCell, so a refused draw leaves FSource on the cell selected
  // earlier. Past this line the tinted branch sees kinds 1 to 9 only.
  if (BlendKind < 0 || BlendKind == 10 || BlendKind > 11) return;
  SetCell(Row, Column, CellHeight, CellWidth, OriginY, OriginX);
  Twb_PlainPic* target = Target();
  if (!target) return;
  // The key settings go onto the picture itself, since the tinted call passes no KeyFlags; the
  // alpha and additive methods do not set them.
  FPicture->SetKeyFlags(KeyFlags);
  FPicture->SetKeyColor(0);
  if (BlendKind == 0)
    target->DrawRect(X, Y, *FPicture, FSource, KeyFlags);
  else if (BlendKind == 11)
    target->DrawRectAdditive(X, Y, *FPicture, FSource, KeyFlags);
  else
    target->DrawRectTinted(X, Y, *FPicture, FSource, BlendColour(BlendKind));
}

void TMyImage::DrawCellAlpha(int32_t Row, int32_t Column, int32_t Level, int32_t Y, int32_t X, int32_t CellHeight,
                             int32_t CellWidth, int32_t OriginY, int32_t OriginX) {
  SetCell(Row, Column, CellHeight, CellWidth, OriginY, OriginX);
  if (Twb_PlainPic* target = Target()) target->DrawRectAlpha(X, Y, *FPicture, Level, FSource, 1);
}

void TMyImage::DrawCellAdditive(int32_t Row, int32_t Column, int32_t Y, int32_t X, int32_t CellHeight,
                                int32_t CellWidth, int32_t OriginY, int32_t OriginX) {
  SetCell(Row, Column, CellHeight, CellWidth, OriginY, OriginX);
  if (Twb_PlainPic* target = Target()) target->DrawRectAdditive(X, Y, *FPicture, FSource, 1);
}
