#pragma once
// The organisation headquarters view (scene kinds 6 and 7, and the siege battles).
// Created and freed with the game stage's world.
//
// The headquarters twin of the house view: a layout grid (scene/LayoutGrid.h) with its
// own packs ("pic\fep_Kbjs.pkb", "pic\fep_Kcbs.pkb"), its own picture cache over four
// archives (TKFep_CachePic), the module tables of every headquarters
// (TFep_KBuildingNPC), a cell grid that records the wall standing on each cell so that
// walls join their neighbours, the holy beasts' figures and labels, and the damage
// pictures of besieged buildings.
//
// While a headquarters is shown the view is the map view's layout cells (FLayout), and
// the map view's layout passes draw scene kind 6 through DrawMapLayers and
// DrawZoneObject.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/LayoutGrid.h"

class TKFep_CachePic;

class TFep_KDraw : public TLayoutGrid {
 public:
  static constexpr int32_t kHitList = 101;
  static constexpr int32_t kFirstStrip = 7;
  static constexpr int32_t kLastStrip = 39;
  static constexpr uint16_t kRuin = 916;
  // What a wall cell of the cell grid holds: its picture and its module.
  struct TGridCell {
    uint16_t Picture = 0;
    int32_t Module = -1;
  };
  // How a model's pictures are being placed: into a slot, redrawn from a table, into
  // the editing table (the beast figures of 161 and 162 stand differently in each).
  enum class TPlacing : uint8_t { Stored, Shown, Edit };

  // The creation of the view: walk mask all blocked, the ring filled at random, the
  // packs (when the property pack exists), the cache and the module tables, the mark
  // picture and the effect strips.
  TFep_KDraw();
  ~TFep_KDraw() override;
  TFep_KDraw(const TFep_KDraw&) = delete;
  TFep_KDraw& operator=(const TFep_KDraw&) = delete;

  // ---- Models ----
  void SelectModel(uint16_t Id);
  // Kinds 0..3 stand among the figures (layer 1), 4 and 5 are drawn by the editor and
  // the battle only (layer 2), the others are ground (layer 0).
  static int32_t LayerOfKind(uint8_t Kind);

  // ---- Zone ----
  // Sets the view up for a headquarters or siege map: scene, rectangles, extent, then
  // the current slot's layout.
  void LoadZone(int32_t Map);
  // The siege start: the battle map's zone, the layout file's records, the defaults
  // and the mask.
  void LoadSiege(int32_t BattleMap, const std::vector<uint8_t>& Records);

  // ---- Placing ----
  void ShowModule(int32_t Column, int32_t Row, int32_t Index);
  // The current model into the current slot or the editing table, drawn; the index
  // (0 when nothing was added).
  int32_t PlaceStoredModel(int32_t Column, int32_t Row);
  int32_t PlaceEditModel(int32_t Column, int32_t Row);
  // Empties the cell grid and the draw lists and opens the whole walk mask.
  void ClearView();

  // ---- Frames ----
  // Scene kind 6: ground, layer 0; the layer-1 items near the view for the map view.
  void DrawMapLayers(int32_t ViewX, int32_t ViewY, std::vector<int32_t>& Visible);
  // Scene kind 7: every layer, the overlay.
  void DrawEditorFrame(int32_t ViewX, int32_t ViewY);
  // One draw-list picture, walls joined by their neighbours in the cell grid.
  void DrawCellPicture(int32_t ViewX, int32_t ViewY, int32_t Module, int32_t Family, int32_t Shade, uint16_t Picture,
                       int32_t Layer, int32_t Row, int32_t Column, uint8_t State = 0);
  // A standing object (layer-1 item) by its module's war and damage state.
  void DrawZoneObject(int32_t ViewX, int32_t ViewY, int32_t Family, int32_t Shade, int32_t Item);
  // The battle view's layer-2 item, and one module at a cell.
  void DrawBattleUpperObject(int32_t ViewX, int32_t ViewY, int32_t Family, int32_t Shade, int32_t Item);
  void DrawBattleObject(int32_t ViewX, int32_t ViewY, int32_t Family, int32_t Shade, int32_t Column, int32_t Row,
                        int32_t Module);
  // The siege effects over a gas or fire pillar drawn at screen (X, Y).
  void DrawSiegeEffects(uint16_t Picture, int32_t X, uint8_t State, int32_t Y);
  // The hovered building's name (the beast of an altar).
  void DrawZoneBuildingName(const TFep_NPCModule& Building);

  // ---- Rules ----
  // The picture a damaged (3) or badly damaged (4) building of Item draws for its
  // intact picture, with its shift; false: nothing is drawn.
  static bool DamagedPicture(uint16_t Item, uint8_t State, uint16_t Picture, uint16_t& Drawn, int32_t& DX,
                             int32_t& DY);
  // The place of a beast's label (by level, the first column for state 0 or a level
  // outside 1..5), its colour and size by state; false for a state that draws none.
  static bool BeastLabel(int32_t Beast, uint8_t Level, uint8_t State, int32_t& DX, int32_t& DY, uint16_t& Colour,
                         bool& Large);
  // Whether a standing picture is drawn see-through in front of the own figure.
  static bool IsPickablePicture(uint16_t Picture);
  // The screen test of a module: its cell's box within the drawn band.
  bool IsOnScreen(int32_t Column, int32_t Row, int32_t Height, uint8_t Screens, int32_t ViewX, int32_t ViewY) const;

  // ---- Walk mask and placement ----
  void RebuildWalkMask();
  void RebuildEditWalkMask();
  bool CanPlace(int32_t Column, int32_t Row);
  bool Overlaps(int32_t Column, int32_t Row, uint8_t Kind) const;
  void HitTestEdit(int32_t Column, int32_t Row);
  void HitTestBattle(int32_t Column, int32_t Row);
  void DrawWalkMask(int32_t ViewX, int32_t ViewY) { DrawMaskMarkers(ViewX, ViewY, 100); }
  // The highest anchor column an object may have on a map (-1: no limit).
  static int32_t ColumnLimit(int32_t Map);

  // ---- The layout editor ----
  // A catalogue entry: the models base .. base + variants - 1 (see StandsFor), the
  // organisation's stock of it.
  struct TCatalogueEntry {
    const char* Name = "";
    int16_t Base = 0;
    int16_t Variants = 0;
    int16_t Stock = 0;
  };
  // Grounds below 9606 and the sieges build from A, the halls from B, the eight named
  // grounds from C.
  enum TCatalogue : uint8_t { kCatalogueA, kCatalogueB, kCatalogueC };
  static constexpr int32_t kCatalogueSizes[3] = {11, 42, 9};
  // Editor modes: place, remove, pick up, carrying, saving or loading a scheme.
  enum TEditMode : uint8_t { kPlace, kRemove, kPickUp, kCarry, kSaveScheme, kLoadScheme };

  void InitCatalogues();
  static TCatalogue CatalogueOfMap(int32_t Map);
  // The catalogue of the character's map (or of the siege).
  TCatalogue CurrentCatalogue() const;
  std::vector<TCatalogueEntry>& Catalogue(TCatalogue Which) { return FCatalogues[Which]; }
  const std::vector<TCatalogueEntry>& Catalogue(TCatalogue Which) const { return FCatalogues[Which]; }
  // The listed entries of a catalogue (B has room for 42, 34 used).
  static int32_t CatalogueRows(TCatalogue Which);
  static bool StandsFor(const TCatalogueEntry& Entry, int32_t Model);
  // The name of the first entry of a catalogue whose base is Base ("" for none).
  static const char* NameOfBase(TCatalogue Which, int32_t Base);
  // The base of the current catalogue's entry that stands for Model (0 for none).
  int32_t CatalogueBaseOf(int32_t Model) const;
  void SetCatalogueEntry(int32_t Model);
  // Codes 75 and 77 count for 76 and 78; every entry of the three with that base.
  void SetStock(int32_t Code, int32_t Stock);
  bool TakeFromStock(int32_t Base);
  void ReturnToStock(int32_t Base);
  void SelectCatalogueEntry(int32_t Entry);
  void RotateModel();
  void PlaceCurrentModel(int32_t Column, int32_t Row);
  void RemoveAt(int32_t Column, int32_t Row);
  void PickUpAt(int32_t Column, int32_t Row);
  void DrawEditCursor(int32_t ViewX, int32_t ViewY);
  // The mouse of scene kind 7 and the tick's pending click.
  void EditorPress(bool Right);
  void EditorRelease();
  void EditorTick();
  // The undo takes the stock back with the layout.
  void SaveUndo();
  void SwapUndo();
  void ToggleOverlay();
  // Whether an entry of the editing table goes into a layout sent or a scheme saved:
  // not the altars, nor the default banners and buildings of the map.
  static bool IsLayoutObject(int32_t Model, int32_t Column, int32_t Map);
  // What follows 93 05 and the map: model, column and row of each object, low bytes.
  std::string ZoneLayoutBytes() const;
  void SendZoneLayout();
  // The server's opening of the editor: the stock records (code, stock), the editing
  // table from the slot, scene kind 7 from 6.
  void OpenEditor(const std::vector<std::pair<uint8_t, uint16_t>>& Stock);
  // Confirm sends the layout; cancel sends 93 07 and shows the slot again.
  void ConfirmEdit();
  void CancelEdit();
  uint8_t FEditMode = kPlace;

  TFep_KBuildingNPC& Layouts() { return *FLayouts; }
  TKFep_CachePic& Cache() { return *FCache; }
  const TGridCell& CellAt(int32_t Column, int32_t Row, int32_t Layer) const;

  // ---- State ----
  // The last rest choice the building menu sent: 1 after the choice sent with 00,
  // 0 after the one sent with 01.
  uint8_t FRestChoice = 0;
  std::array<TCellRect, 2> FHallRects{};
  // The editor flags (its tools are the layout editor's).
  bool FArmed = false;
  bool FClickPending = false;
  bool FPlaceOnce = false;
  bool FLastCanPlace = false;
  bool FShowOverlay = false;
  uint8_t FCabinetKind = 0;
  TCellRect FCursorRect;
  std::array<int32_t, kHitList> FHitList{};
  int32_t FHitCount = 0;
  std::array<Twb_Mem8bit, kLastStrip + 1> FStrips;
  // The siege effects' frame counters A, B, C and the times they last stepped.
  std::array<int32_t, 3> FEffectFrames{};
  std::array<uint32_t, 3> FEffectTimes{};
  // The frame of the hit flash the battle scene draws last (1..21).
  uint8_t FFlashCounter = 0;
  // The flag byte a siege flag's capture writes (the flag's mark).
  uint8_t FFlagMark = 0;

 protected:
  int32_t PictureWidth(uint16_t Picture) override;
  bool MaskMarked(int32_t Column, int32_t Row) const override;

 private:
  void PlacePictures(int32_t Column, int32_t Row, int32_t Index, int32_t Layer, TPlacing How);
  void SetGridCell(int32_t Column, int32_t Row, int32_t Layer, uint16_t Picture, int32_t Module);
  bool WallJoins(int32_t Column, int32_t Row, int32_t Layer, uint16_t Low, uint16_t High) const;
  void RebuildMask(bool Edit);
  void HitTest(const TFep_KBuildingNPC::TTable& Table, int32_t Column, int32_t Row, bool SkipFixed);
  void StepEffectCounter(int32_t Index, int32_t Last);

  std::array<std::vector<TCatalogueEntry>, 3> FCatalogues;
  std::array<std::vector<int16_t>, 3> FUndoStock;
  std::unique_ptr<TKFep_CachePic> FCache;
  std::unique_ptr<TFep_KBuildingNPC> FLayouts;
  std::vector<TGridCell> FGrid;  // 300 x 300 cells x 3 layers
};

// Present from the world's creation to its release.
inline TFep_KDraw* wb_KDraw = nullptr;

// The command panel's and a refused layout's request for the editor: 93 04 with the
// map inside a headquarters, else a notice.
void RequestZoneLayoutEdit();
