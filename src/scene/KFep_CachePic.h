#pragma once
// The building pictures of the headquarters view: the pictures of four archives
// ("pic\KComMrg3.Mrg", "pic\KComMrg2.Mrg", "pic\KComMrg.Mrg", "pic\KComMrg4.Mrg", looked
// up in that order) decoded on demand into 50 slots replaced in rotation, and the
// drawing of one picture standing on a cell: the battle's substitutions, the holy
// beasts' figures, the headquarters' nudges, the tints of the editor and the battle,
// see-through drawing in front of the own figure and behind a beast, the mouse pick
// of buildings and the siege effects.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "scene/LayoutGrid.h"

class Twb_MrgFile;
class TFep_KDraw;

class TKFep_CachePic {
 public:
  static constexpr int32_t kArchives = 4;
  // Opens the archives (kept open for the life of the cache) and empties the slots.
  explicit TKFep_CachePic(TFep_KDraw& View);
  ~TKFep_CachePic();
  TKFep_CachePic(const TKFep_CachePic&) = delete;
  TKFep_CachePic& operator=(const TKFep_CachePic&) = delete;

  // The slot holding Picture, decoding it from the first archive that has it into the
  // next slot in rotation on a miss; when none has it the slot keeps its old picture.
  int32_t GetSlot(int16_t Picture);
  // Draws Picture standing on cell (Column, Row) for module Module in state State.
  // Returns Module when it was drawn see-through, else -1.
  int32_t DrawAtCell(int32_t ViewX, int32_t ViewY, int32_t Module, int32_t Family, int32_t Shade, uint16_t Picture,
                     int32_t Layer, int32_t Row, int32_t Column, uint8_t State = 0);
  // The picture the battle scene draws for a requested one (304 as 303, 705..708 as
  // 701..704).
  static uint16_t BattlePicture(uint16_t Picture);
  // The headquarters' fixed nudge of a picture (0, 0 for most).
  static void Nudge(uint16_t Picture, int32_t& DX, int32_t& DY);

  Twb_MrgFile& Archive(int32_t Index) { return *FArchives[static_cast<size_t>(Index)]; }
  const Twb_Mem8bit& SlotPicture(int32_t Slot) const { return FSlots.Picture(Slot); }
  int16_t SlotNumber(int32_t Slot) const { return FSlots.Number(Slot); }
  int32_t FSeeThroughPiece = -1;
  bool FSeeThrough = false;
  // The cell of the last beast figure drawn (far away before the first).
  int32_t FBeastColumn = -1000;
  int32_t FBeastRow = -1000;

 private:
  void DrawBeast(int32_t ViewX, int32_t ViewY, int32_t Module, uint16_t Picture, int32_t Row, int32_t Column,
                 uint8_t Kind);
  TFep_KDraw& FView;
  std::array<std::unique_ptr<Twb_MrgFile>, kArchives> FArchives;
  TPictureSlots FSlots;
};
