#pragma once
// The house view (scene kinds 8 and 9). Created and freed with the game stage's
// world.
//
// A house floor is an isometric grid of 300 x 300 cells (96 x 32 diamonds, the
// battle scene's geometry, world/DZCells.h) over a background element scene. Pieces of
// furniture are models: lists of pictures standing on cells at offsets from the
// piece's anchor cell, described by two pack files ("pic\Qor_Kbjs.pkb", the picture
// properties; "pic\Qor_Kcbs.pkb", the model definitions). The view keeps the walk
// mask the figures walk by, three depth-sorted draw lists of placed pictures (layer 0
// floor coverings, layer 1 standing pieces drawn among the figures, layer 2 the
// editor's), the current model and the picture cache.
//
// While a house is shown the view is the map view's layout cells (FLayout), and the
// map view's layout passes draw scene kind 8 through DrawHouse and DrawLayerItem.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "world/MapView.h"

class TKQOR_CachePic;
class TQOR_KBuildingNPC;

class TQOR_KDraw : public TMapView::ILayoutCells {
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
    uint8_t Placement = 0;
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
    int16_t Piece = 0;
  };
  struct TLayer {
    std::array<TDrawItem, kLayerItems> Items{};
    int32_t Count = 0;
  };
  struct TCellRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  };
  // A placed piece as the walk mask sees it: anchor cell, footprint, and whether it
  // stands (floor coverings block nothing).
  struct TFootprint {
    int32_t Column = 0, Row = 0;
    int32_t Width = 0, Depth = 0;
    bool Standing = true;
  };

  // The creation of the view: walk mask all blocked, the ring filled at random, the
  // pack files (when the property file exists), the picture cache, the marker and
  // the decoration pictures.
  TQOR_KDraw();
  ~TQOR_KDraw() override;
  TQOR_KDraw(const TQOR_KDraw&) = delete;
  TQOR_KDraw& operator=(const TQOR_KDraw&) = delete;

  // ---- Model packs ----
  void LoadModelPacks();
  // The two pack readers, also used by tests and the fuzz targets. Counts are cut to
  // the tables' sizes with one log line each.
  void LoadPictureProperties(std::string_view Bytes);
  void LoadModelDefinitions(std::string Bytes);
  // Reads definition Id into the current model; an id without a definition (or no
  // pack loaded) reads an empty model; a definition cut short stops where it ends.
  void ReadModel(uint16_t Id);
  void SelectModel(uint16_t Id);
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
  void SetCellBlocked(int32_t Column, int32_t Row, bool Blocked);
  void RefreshOriginCell();
  // The mask from the floor rectangle, the house's fixed cells of the view (or of the
  // editor, Working) and the standing pieces given.
  void RebuildWalkMask(const std::vector<TFootprint>& Pieces = {});
  void RebuildWalkMaskWorking(const std::vector<TFootprint>& Pieces = {});
  void DrawWalkMask(int32_t ViewX, int32_t ViewY);

  // ---- House set-up ----
  // The style of a house kind (kinds 0 and 21..255 keep Current).
  static uint8_t StyleOfKind(uint8_t Kind, uint8_t Current);
  // Sets the view up for a house map: style and grade, floor rectangle and background
  // scene by series, floor and house number, scene extent, the stored layout.
  void LoadHouse(uint16_t MapNumber);
  // The floor rectangle and background scene of a house map; false for a map of
  // neither series.
  static bool HouseGeometry(uint16_t MapNumber, uint8_t Style, TCellRect& Rect, std::string& Scene);

  // ---- Frames ----
  // Scene kind 8: background, layer 0, the decoration; returns the used layer-1 items
  // for the map view to merge with the figures.
  void DrawHouse(int32_t ViewX, int32_t ViewY, std::vector<int32_t>& Items);
  void DrawLayerItem(int32_t ViewX, int32_t ViewY, int32_t Family, int32_t Shade, int32_t ItemIndex);
  // Scene kind 9.
  void DrawEditor(int32_t ViewX, int32_t ViewY);
  void DrawAllLayers(int32_t ViewX, int32_t ViewY);
  void DrawCursor(int32_t ViewX, int32_t ViewY);
  void EdgeScroll();
  void ScrollView(int32_t Direction);
  int32_t DrawPicture(int32_t ViewX, int32_t ViewY, int32_t PieceIndex, int32_t Family, int32_t Shade,
                      int32_t Picture, int32_t Layer, int32_t Row, int32_t Column);
  void SetMousePos(int32_t X, int32_t Y) {
    FMouseX = X;
    FMouseY = Y;
  }
  // The name label of a piece of a model at its anchor cell, in 0xFFE0; models outside
  // 1..77 have none.
  void DrawName(uint16_t Model, const std::string& KindName, int32_t Column, int32_t Row, int32_t ViewX,
                int32_t ViewY);
  static bool LabelOffset(uint16_t Model, int32_t& DX, int32_t& DY);
  // The decoration of a house map: on first floors of grade 2, by house kind, the
  // picture (index into FDecorations) and its map position; false for none.
  static bool DecorationOf(uint16_t MapNumber, uint8_t Grade, uint8_t Kind, int32_t& Index, int32_t& X, int32_t& Y);

  // What the furnishing of houses fills in: whether the model in hand fits at a cell,
  // the base id of the furniture kind holding a model, and the object a piece's
  // pictures report to the mouse pick (null for a piece that is not clickable).
  std::function<bool(int32_t Column, int32_t Row)> FCanPlaceAt;
  std::function<uint16_t(uint16_t Model)> FKindBaseOf;
  std::function<TObject*(int32_t Piece)> FPieceObject;

  TKQOR_CachePic& Cache() { return *FCache; }
  // The furniture layouts of the houses (scene/QOR_KBuildingNPC.h).
  TQOR_KBuildingNPC& Layouts() { return *FLayouts; }

  // ---- State ----
  uint16_t FMapNo = 0;
  uint8_t FStyle = 0;
  uint8_t FGrade = 0;
  uint8_t FHouseKind = 0;
  TCellRect FPlaceRect;
  TCellRect FWalkRect;
  std::string FSceneName;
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
  // The furnishing flags: a tool is active, the tool is the delete or the move tool,
  // a click is pending, a click was accepted once, the overlay is shown, the model in
  // hand was placeable at the last cursor cell.
  bool FToolActive = false;
  uint8_t FToolMode = 0;  // 0 place, 1 delete, 2 move, 3 carry a piece picked up
  bool FClickPending = false;
  bool FClickedOnce = true;
  bool FShowOverlay = false;
  bool FLastPlaceable = false;
  Twb_Mem8bit FMarker;
  std::array<Twb_Mem8bit, 4> FDecorations;  // "210902", "210903", "210906", "210904"

 private:
  void ApplyFixedCells();
  void ApplyFixedCellsWorking();
  void BlockPieces(const std::vector<TFootprint>& Pieces);
  void DrawBackground(int32_t ViewX, int32_t ViewY);
  void DrawDecoration(int32_t ViewX, int32_t ViewY);
  void FrameStart(int32_t ViewX, int32_t ViewY);

  std::vector<TPicRecord> FRecords = std::vector<TPicRecord>(kMaxRecords);
  int32_t FRecordCount = 0;
  std::vector<uint16_t> FPicIndex = std::vector<uint16_t>(65'536);
  std::string FDefinitions;  // the model definition file, read once
  std::array<uint64_t, kModelIds + 1> FOffsets{};
  int32_t FModelCount = 0;
  std::array<TLayer, 3> FLayers;
  std::unique_ptr<TKQOR_CachePic> FCache;
  std::unique_ptr<TQOR_KBuildingNPC> FLayouts;
};

// Present from the world's creation to its release.
inline TQOR_KDraw* wb_HouseDraw = nullptr;
