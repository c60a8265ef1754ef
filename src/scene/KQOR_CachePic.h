#pragma once
// The building pictures of the house view: the pictures of "pic\HomeObj.mrg" decoded
// on demand into 50 slots replaced in rotation, and the drawing of one picture
// standing on a cell of the view (animation frame, anchoring, per-picture nudge, the
// editor's tints, see-through drawing when the own figure stands behind a piece, and
// the mouse pick of pieces).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "scene/LayoutGrid.h"

class Twb_MrgFile;
class Twb_PlainPic;
class TQOR_KDraw;

class TKQOR_CachePic {
 public:
  static constexpr int32_t kSlots = 50;
  // Opens the archive (kept open for the life of the cache) and empties the slots.
  explicit TKQOR_CachePic(TQOR_KDraw& View);
  ~TKQOR_CachePic();
  TKQOR_CachePic(const TKQOR_CachePic&) = delete;
  TKQOR_CachePic& operator=(const TKQOR_CachePic&) = delete;

  // "t" and the number, left-padded with zeros to five digits (443: "t00443").
  static std::string EntryName(int32_t Picture);
  // The slot holding Picture, decoding it into the next slot in rotation on a miss. An
  // entry the archive lacks leaves that slot's old picture in place.
  int32_t GetSlot(int16_t Picture);
  // Draws Picture standing on cell (Column, Row) of a view whose origin is (ViewX,
  // ViewY). Returns PieceIndex when it was drawn see-through, else -1.
  int32_t DrawAtCell(int32_t ViewX, int32_t ViewY, int32_t PieceIndex, int32_t Family, int32_t Shade,
                     uint16_t Picture, int32_t Layer, int32_t Row, int32_t Column);
  // The fixed nudge of a requested picture number (0, 0 for most).
  static void Nudge(uint16_t Picture, int32_t& DX, int32_t& DY);
  // The colour a tint mode C (10 x Family + Shade) adds; false for a mode that draws
  // nothing.
  static bool TintOf(int32_t Mode, uint16_t& Colour);
  // The editors' and the battle's drawing of a picture in tint mode 10 x Family +
  // Shade (0 plain, 10 chequered, others tinted); false for a mode that draws nothing.
  static bool DrawTintMode(Twb_PlainPic& Screen, int32_t X, int32_t Y, const Twb_Mem8bit& Pic, int32_t Family,
                           int32_t Shade);

  Twb_MrgFile& Archive() { return *FArchive; }
  const Twb_Mem8bit& SlotPicture(int32_t Slot) const { return FSlots.Picture(Slot); }
  int16_t SlotNumber(int32_t Slot) const { return FSlots.Number(Slot); }
  int32_t FSeeThroughPiece = -1;
  bool FSeeThrough = false;

 private:
  TQOR_KDraw& FView;
  std::unique_ptr<Twb_MrgFile> FArchive;
  TPictureSlots FSlots;
};
