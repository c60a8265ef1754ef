#pragma once
// What the house view and the headquarters view share: an isometric grid of 300 x 300
// cells (96 x 32 diamonds, the battle scene's geometry, world/DZCells.h) over a
// background element scene, the walk mask the figures walk by, the two model packs (a
// picture property pack and a model definition pack), the current model, three
// depth-sorted draw lists of placed pictures, the animation ring, the view origin and
// the mouse, and the placing of one picture on a cell.
//
// Each view reads its own pack files and keeps its own picture cache; the picture
// widths the draw lists sort by come through PictureWidth, and a view corrects what its
// packs store wrongly through CorrectRecord and CorrectPart.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "world/MapView.h"

class TObject;
class Twb_PlainPic;
class Twb_MrgFile;

// The picture caches of the building views: 50 decoded pictures replaced in rotation.
class TPictureSlots {
 public:
  static constexpr int32_t kSlots = 50;
  TPictureSlots();
  // The slot holding Picture; on a miss the next slot in rotation takes the number and
  // the picture of entry Name of the first archive that has it (none: the slot keeps
  // its old picture).
  int32_t Get(int16_t Picture, const std::string& Name, const std::vector<Twb_MrgFile*>& Archives);
  const Twb_Mem8bit& Picture(int32_t Slot) const { return FSlots[static_cast<size_t>(Slot)].Picture; }
  int16_t Number(int32_t Slot) const { return FSlots[static_cast<size_t>(Slot)].Number; }
  int32_t FNextSlot = 0;

 private:
  struct TSlot {
    int16_t Number = 0;  // 0 = empty
    Twb_Mem8bit Picture;
  };
  std::array<TSlot, kSlots> FSlots;
};

class TLayoutGrid : public TMapView::ILayoutCells {
 public:
  static constexpr int32_t kGrid = 300;
  static constexpr size_t kMaskBand = 301;
  static constexpr size_t kMaskBytes = 38 * kMaskBand;
  static constexpr int32_t kModelIds = 1001;
  static constexpr int32_t kMaxRecords = 2001;
  static constexpr int32_t kMaxParts = 51;
  static constexpr int32_t kLayerItems = 2500;
  static constexpr int32_t kRing = 1024;
  // The masks of the model definition header's masked fields (chosen here; the pack
  // writer of tools/fixtures writes with the same).
  static constexpr uint8_t kKindMask = 0x5A;
  static constexpr uint8_t kWidthMask = 0xA3;
  static constexpr uint8_t kDepthMask = 0x3C;
  static constexpr uint32_t kReserved1Mask = 0x0000B7E1;
  static constexpr uint32_t kReserved2Mask = 0x00004D2F;

  // Property of one picture: anchor 0 shifts it half a cell left, 1 not, other values
  // leave it uncentred; 2 or more frames animate it; the base height lifts its depth.
  struct TPicRecord {
    uint16_t Picture = 0;
    uint8_t Anchor = 0;
    uint8_t Frames = 0;
    uint8_t BaseHeight = 0;
  };
  struct TModelPart {
    uint16_t Picture = 0;
    int32_t Column = 0;
    int32_t Row = 0;
  };
  struct TModel {
    uint16_t Id = 0;
    uint16_t KindBase = 0;
    uint8_t Variant = 0;
    uint8_t Placement = 0;  // the model's kind
    uint8_t Width = 0;
    uint8_t Depth = 0;
    uint8_t PartCount = 0;
    std::array<TModelPart, kMaxParts> Parts{};
  };
  struct TDrawItem {
    uint16_t Picture = 0;  // 0 = free
    int32_t Column = 0;
    int32_t Row = 0;
    int32_t XKey = 0;
    int32_t DepthKey = 0;
    int16_t Piece = 0;  // the index of the placed piece or module in its table
  };
  struct TLayer {
    std::array<TDrawItem, kLayerItems> Items{};
    int32_t Count = 0;
  };
  struct TCellRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  };

  // Pack names as the program folder holds them: the property pack as its presence is
  // tested, the property pack as read, the definition pack; Label names them in logs.
  struct TPackNames {
    std::string PresentAs, Properties, Definitions, Label;
  };
  explicit TLayoutGrid(TPackNames Packs);
  ~TLayoutGrid() override;
  TLayoutGrid(const TLayoutGrid&) = delete;
  TLayoutGrid& operator=(const TLayoutGrid&) = delete;

  // ---- Model packs ----
  // Reads both packs when the property pack is present.
  void LoadModelPacks();
  // The two pack readers, also used by tests and the fuzz targets. Counts are cut to
  // the tables' sizes with one log line each.
  void LoadPictureProperties(std::string_view Bytes);
  void LoadModelDefinitions(std::string Bytes);
  // Reads definition Id into the current model; an id without a definition (or no
  // pack loaded) reads an empty model; a definition cut short stops where it ends.
  void ReadModel(uint16_t Id);
  const TPicRecord& RecordOf(uint16_t Picture) const { return FRecords[FPicIndex[Picture]]; }
  int32_t RecordCount() const { return FRecordCount; }
  int32_t ModelCount() const { return FModelCount; }

  // ---- Draw lists ----
  // Adds one picture of a placed piece to a layer at its sorted place (depth key, then
  // x key; equal keys in the order added). A full layer or a layer outside 0..2 takes
  // nothing.
  void AddDrawItem(uint16_t Picture, int32_t Column, int32_t Row, int32_t Layer, int16_t PieceIndex);
  void ClearDrawLists();
  const TLayer& Layer(int32_t Index) const { return FLayers[static_cast<size_t>(Index)]; }

  // ---- Cells (column, row) and the walk mask ----
  void PixelToCell(int32_t X, int32_t Y, int32_t& Column, int32_t& Row) const override;
  void CellToPixel(int32_t Column, int32_t Row, int32_t& X, int32_t& Y) const override;
  bool IsBlockedCell(int32_t Column, int32_t Row) const override;
  void ScreenToCell(int32_t X, int32_t Y, int32_t& Column, int32_t& Row) const;
  void SnapToCell(int32_t& X, int32_t& Y) const;
  bool IsBlockedAtPixel(int32_t X, int32_t Y) const;
  // Moves a blocked cell onto a free one in the element scene's probe order (one cell
  // a step, FreeSpotProbe.h). False, the cell unchanged, when no probe finds one before
  // the rings reach past the grid on every side.
  bool FindFreeCell(int32_t& Column, int32_t& Row) const;
  void SetCellBlocked(int32_t Column, int32_t Row, bool Blocked);
  void RefreshOriginCell();
  // Every cell blocked, or every cell open.
  void FillWalkMask(bool Blocked);
  // Sets a rectangle of cells (both corners included).
  void SetCellsBlocked(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, bool Blocked);
  // The footprint of a piece anchored at (Column, Row): Width columns and Depth rows
  // ending at the anchor.
  void BlockFootprint(int32_t Column, int32_t Row, int32_t Width, int32_t Depth);
  // The overlay: the walk-mask marker of the mark picture on every marked cell within
  // Reach cells of the cell under the origin.
  void DrawMaskMarkers(int32_t ViewX, int32_t ViewY, int32_t Reach);

  // ---- Frames ----
  // Ring cursor 0, frame counter stepped, origin taken.
  void FrameStart(int32_t ViewX, int32_t ViewY);
  // The element scene's ground with its elements listed (and discarded).
  static void DrawSceneGround(int32_t ViewX, int32_t ViewY);
  // The editors' scrolling: by the mouse near the edges, and by the arrow keys (1 up,
  // 2 down, 3 left, 4 right); the origin stays within the scene.
  void EdgeScroll();
  void ScrollView(int32_t Direction);
  void SetMousePos(int32_t X, int32_t Y) {
    FMouseX = X;
    FMouseY = Y;
  }

  // ---- Drawing one picture on a cell ----
  // The picture shown for Picture this frame: animated pictures take the ring entry of
  // their place in the drawing order, stepped on even frames.
  uint16_t AnimatedPicture(uint16_t Picture);
  // The screen's top-left corner of a W x H picture of record Record standing on cell
  // (Column, Row) of a view at (ViewX, ViewY), before the picture's nudge.
  void PlacePicture(const TPicRecord& Record, int32_t W, int32_t H, int32_t ViewX, int32_t ViewY, int32_t Column,
                    int32_t Row, int32_t& X, int32_t& Y) const;
  // The see-through drawing both views share: the piece the own figure was found
  // behind stays chequered while it is drawn, and a standing piece (layer above 0)
  // whose picture box holds the own figure becomes that piece. True when the picture
  // was drawn (chequered and picked); false leaves the drawing to the caller.
  static bool DrawSeeThrough(int32_t& SeePiece, bool& SeeOn, TObject* Owner, int32_t ViewX, int32_t ViewY, int32_t X, int32_t Y,
                             const Twb_Mem8bit& Pic, int32_t Layer, int32_t Piece, int32_t BaseHeight);

  // ---- State ----
  TCellRect FPlaceRect;
  TCellRect FWalkRect;
  int32_t FWidth = 0;  // scene extent W, H in map pixels
  int32_t FHeight = 0;
  int32_t FViewX = 0;
  int32_t FViewY = 0;
  int32_t FOriginColumn = 0;
  int32_t FOriginRow = 0;
  int32_t FMouseX = 0;
  int32_t FMouseY = 0;
  int32_t FFrame = 0;  // 0..99
  int32_t FRingCursor = 0;
  std::array<uint8_t, kRing> FRing{};
  std::array<uint8_t, kMaskBytes> FWalkMask{};
  TModel FModel;
  Twb_Mem8bit FMarker;  // the mark picture: walk-mask marker, remove mark, pick mark

 protected:
  // The width of a picture as the view's cache decodes it.
  virtual int32_t PictureWidth(uint16_t Picture) = 0;
  // A view's corrections of what its packs store.
  virtual void CorrectRecord(TPicRecord&) {}
  virtual void CorrectPart(TModelPart&) {}
  // Whether the overlay marks a cell (blocked ones by default).
  virtual bool MaskMarked(int32_t Column, int32_t Row) const { return IsBlockedCell(Column, Row); }

 private:
  TPackNames FPacks;
  std::vector<TPicRecord> FRecords = std::vector<TPicRecord>(kMaxRecords);
  int32_t FRecordCount = 0;
  std::vector<uint16_t> FPicIndex = std::vector<uint16_t>(65'536);
  std::string FDefinitions;  // the model definition file, read once
  std::array<uint64_t, kModelIds + 1> FOffsets{};
  int32_t FModelCount = 0;
  std::array<TLayer, 3> FLayers;
};
