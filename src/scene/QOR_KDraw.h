#pragma once
// The house view (scene kinds 8 and 9). Created and freed with the game stage's
// world.
//
// A house floor is a layout grid (scene/LayoutGrid.h: 300 x 300 isometric cells over a
// background element scene). Pieces of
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
#include "scene/LayoutGrid.h"

class TKQOR_CachePic;
class TQOR_KBuildingNPC;

class TQOR_KDraw : public TLayoutGrid {
 public:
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

  // ---- Model packs (TLayoutGrid; the house's own corrections below) ----
  void SelectModel(uint16_t Id);

  // ---- Walk mask ----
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
  int32_t DrawPicture(int32_t ViewX, int32_t ViewY, int32_t PieceIndex, int32_t Family, int32_t Shade,
                      int32_t Picture, int32_t Layer, int32_t Row, int32_t Column);
  // The name label of a piece of a model at its anchor cell, in 0xFFE0; models outside
  // 1..77 have none.
  void DrawName(uint16_t Model, const std::string& KindName, int32_t Column, int32_t Row, int32_t ViewX,
                int32_t ViewY);
  static bool LabelOffset(uint16_t Model, int32_t& DX, int32_t& DY);
  // The decoration of a house map: on first floors of grade 2, by house kind, the
  // picture (index into FDecorations) and its map position; false for none.
  static bool DecorationOf(uint16_t MapNumber, uint8_t Grade, uint8_t Kind, int32_t& Index, int32_t& X, int32_t& Y);

  TKQOR_CachePic& Cache() { return *FCache; }
  // The furniture layouts of the houses (scene/QOR_KBuildingNPC.h).
  TQOR_KBuildingNPC& Layouts() { return *FLayouts; }

  // ---- State ----
  uint16_t FMapNo = 0;
  uint8_t FStyle = 0;
  uint8_t FGrade = 0;
  uint8_t FHouseKind = 0;
  std::string FSceneName;
  // The furnishing flags: a tool is active, the tool is the delete or the move tool,
  // a click is pending, a click was accepted once, the overlay is shown, the model in
  // hand was placeable at the last cursor cell.
  bool FToolActive = false;
  uint8_t FToolMode = 0;  // 0 place, 1 delete, 2 move, 3 carry a piece picked up
  bool FClickPending = false;
  bool FClickedOnce = true;
  bool FShowOverlay = false;
  bool FLastPlaceable = false;
  std::array<Twb_Mem8bit, 4> FDecorations;  // "210902", "210903", "210906", "210904"

 protected:
  int32_t PictureWidth(uint16_t Picture) override;
  // These pictures stand on a plinth the stored height does not count, and the two
  // halves of one double piece are stored the wrong way round.
  void CorrectRecord(TPicRecord& Record) override;
  void CorrectPart(TModelPart& Part) override;

 private:
  void ApplyFixedCells();
  void ApplyFixedCellsWorking();
  void BlockPieces(const std::vector<TFootprint>& Pieces);
  void DrawBackground(int32_t ViewX, int32_t ViewY);
  void DrawDecoration(int32_t ViewX, int32_t ViewY);

  std::unique_ptr<TKQOR_CachePic> FCache;
  std::unique_ptr<TQOR_KBuildingNPC> FLayouts;
};

// Present from the world's creation to its release.
inline TQOR_KDraw* wb_HouseDraw = nullptr;
