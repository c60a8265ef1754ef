#pragma once
// The element scene: scene kind 1 of the scene controller, and the scenes the battle,
// house, headquarters, carriage and ship views show. One scene is loaded at a time: a
// large background picture, four layers of picture elements (2 the ground, 3 sorted
// with the figures by depth, 4 and 5 over everything), a walk grid of 20-pixel cells
// and up to ten battle areas. The scene records come from the WSG archives
// (SceneRecord.h), the element pictures from the scene picture archives (ElmHandle.h),
// the background from the background archives (GroundHandle.h).
//
// The 800 elements and every archive are made once with the handle; loading a scene
// refills the elements' fields and pictures.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/ElmHandle.h"
#include "scene/GroundHandle.h"
#include "world/LinkedGlobal.h"
#include "world/WalkGrounds.h"

class Twb_MrgFile;
class Twb_PlainPic;
struct TSceneRecord;

// One battle area of a scene: a fight started in the scene is fought on the area
// nearest to the player. Its cells belong to the battle view.
struct TSC_BattleArea {
  static constexpr int32_t kSide = 251;
  using TCell = std::array<uint8_t, 4>;

  TSC_BattleArea() : Cells(static_cast<size_t>(kSide) * kSide) {}
  TCell& Cell(int32_t A, int32_t B) { return Cells[static_cast<size_t>(A) * kSide + static_cast<size_t>(B)]; }
  const TCell& Cell(int32_t A, int32_t B) const {
    return Cells[static_cast<size_t>(A) * kSide + static_cast<size_t>(B)];
  }

  int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // corners in scene pixels
  int32_t N = 0;                           // cells per side, 0..251
  std::vector<TCell> Cells;                // [a][b], 251 x 251
};

// The visible sortable elements of a frame: (index in layer 3, sort key).
struct TPTEntry {
  int32_t Index = 0;
  int32_t SortKey = 0;
};
using TPTarray = std::vector<TPTEntry>;

class TSC_SceneHandle : public TElementGround {
 public:
  static constexpr int32_t kGridSize = 350;
  static constexpr int32_t kPackedRowBytes = 43;
  static constexpr int32_t kLayerSize = 200;
  static constexpr int32_t kAreaCount = 10;
  static constexpr int32_t kCell = 20;  // walk cells are 20 x 20 pixels

  // Shows elements; opens the eleven scene picture archives, the background, the
  // twelve WSG archives; makes the 800 elements. Nothing is loaded.
  TSC_SceneHandle();
  ~TSC_SceneHandle() override;
  TSC_SceneHandle(const TSC_SceneHandle&) = delete;
  TSC_SceneHandle& operator=(const TSC_SceneHandle&) = delete;

  // ---- Loading ----
  // Makes the named scene current. A decimal name is a map number and goes through
  // the alias table; a battle ground name ("g...") swaps "g11314" and "g11311" except
  // in a kind-3 battle on battle maps 5609..5708. Every call applies the event weather
  // of maps 10804..10852 and clears the contest progress flags; a name of fewer than
  // four characters is widened with zeros, and the name of the loaded scene loads
  // nothing more. The record comes from the newest WSG archive that holds it
  // ("dat\WSG99.dat", then "dat\WSG11.dat" down to "dat\WSG.dat"). A name found
  // nowhere leaves the elements reset and the rest of the previous scene in place. A
  // record cut short or over the limits is refused before anything changes, and so is
  // a name that is neither a number nor a battle ground (a log line each). True when
  // the named scene is the loaded one afterwards.
  bool LoadScene(const std::string& Name);
  // The number of the scene record a map shares; numbers without an alias stay.
  static void ResolveSceneAlias(int32_t& Number);
  // Every element slot of layers 2..5 to state 0 with an empty picture; the other
  // fields, the key among them, stay.
  void ResetElements();
  // No areas; the corners of all ten cleared, and every cell inside each area's
  // current N x N square reads 0, 0, 0, 1. N stays until the next load.
  void ResetBattleAreas();

  // ---- Drawing, onto the screen picture, at the view origin (ViewX, ViewY) ----
  // Draws the background and layer 2 and lists the layer-3 elements from 1000 pixels
  // left of and above the origin to 810 right of and 610 below it: Count entries of
  // List (index, row x 20 + 20). Nothing before a scene was loaded; nothing listed
  // while the elements are switched off.
  void GatherVisibleElements(int32_t ViewX, int32_t ViewY, int32_t& Count, TPTarray& List);
  // Keeps the two modes for the element draws and draws element Index of layer 3,
  // unless on a contest track map the track rule holds it back. An index outside
  // 0..199 draws nothing.
  void DrawSceneElement(int32_t ViewX, int32_t ViewY, int32_t Index, uint8_t PartMode, uint8_t BlendMode);
  // Layers 4 and 5 over everything, or layer 5 only while the elements are off.
  void DrawOverlayLayers(int32_t ViewX, int32_t ViewY);
  // Element Index of layer 3 seen from the view: its screen place, its key ("0" when
  // empty) and the layer-3 count. False for an index outside 0..199.
  bool GetElementInfo(int32_t ViewX, int32_t ViewY, int32_t Index, int32_t& DX, int32_t& DY, std::string& Key,
                      int32_t& Count) const;

  // ---- Walk grid, free spots and battle areas ----
  // Blocked outside the scene's rows and columns, else when the cell is 1. Callers
  // pass (y div 20, x div 20). Before a scene is loaded every cell is blocked.
  bool IsBlocked(int32_t Row, int32_t Col) const override {
    if (Row < 0 || Row > static_cast<int32_t>(FRows) - 1 || Col < 0 || Col > static_cast<int32_t>(FCols) - 1)
      return true;
    return FWalkGrid[static_cast<size_t>(Row)][static_cast<size_t>(Col)] == 1;
  }
  // Moves a pixel point onto a free cell: a point off the scene starts from 200 on
  // that axis; a blocked one probes outward ring by ring. The search ends once a ring
  // reaches past the grid on every side, so no later probe can land on it: then the
  // point keeps its start and the answer is false.
  bool FindFreeSpot(int32_t& X, int32_t& Y) const;
  // For a statue NPC's figure (41378..41390), marks its footprint below its cell as
  // blocked; cells off the grid are skipped. Other figures change nothing.
  void BlockNpcFootprint(uint16_t Kind, uint16_t X, uint16_t Y) override;
  // The index of the battle area whose top-left corner is nearest (|dx| + |dy|) to
  // (X, Y); a tie goes to the larger index; 0 without areas.
  int32_t NearestBattleArea(int32_t X, int32_t Y) const;
  // (X, Y) lies 0..Range right of and below the anchor; never while the anchor is
  // (0, 0), which means none.
  static bool IsInAnchorSquare(uint8_t Range, int32_t X, int32_t Y, int32_t AnchorX, int32_t AnchorY);

  // ---- Server-driven states and contest track pieces ----
  // Applies entries 0..Last of a village's state list to layer-3 elements 0..Last: a
  // picture value (21002..2200806) shows that picture (moving the fixed slots the
  // list names), 2 shows the element's own picture again, anything else hides it.
  // Entries past the list's end or past element 199 are not applied; entries past the
  // list's end read as 0 where the fixed slots look.
  void SetElementStates(const std::vector<int32_t>& Values, int32_t Last);
  // On the contest track maps, moves layer-3 element Index (whose key reads Key) to
  // its lane and depth row when Key is a piece of the map's track, and answers whether
  // the piece's stage has been reached (drawn). Anywhere else, or for a key that is
  // no piece of the map's track: true, nothing changed.
  bool PlaceTrackPiece(int32_t Index, int32_t Key);

  // Element Index (0..199) of layer 2..5.
  TElmHandle& Element(int32_t Layer, int32_t Index) {
    return *FElements[static_cast<size_t>(Layer - 2)][static_cast<size_t>(Index)];
  }
  const TElmHandle& Element(int32_t Layer, int32_t Index) const {
    return *FElements[static_cast<size_t>(Layer - 2)][static_cast<size_t>(Index)];
  }
  int32_t LayerCount(int32_t Layer) const { return FLayerCount[static_cast<size_t>(Layer - 2)]; }

  // ---- The model ----
  std::unique_ptr<TGroundHandle> FGround;
  std::string FBackgroundName;  // at most 50 bytes
  uint16_t FRows = 0;           // walk grid size in cells
  uint16_t FCols = 0;
  std::array<std::array<uint8_t, kGridSize>, kGridSize> FWalkGrid{};  // [row][column], 1 blocked
  std::array<std::array<uint8_t, kPackedRowBytes>, kGridSize> FPackedGrid{};  // as stored
  uint8_t FLoaded = 0;     // 1 once any scene has loaded; never cleared
  std::string FSceneName;  // the loaded scene's widened name
  std::array<std::unique_ptr<Twb_MrgFile>, 12> FArchives;  // "dat\WSG.dat", "dat\WSG2.dat" .. "dat\WSG11.dat", "dat\WSG99.dat"
  uint8_t FShowElements = 1;  // 0: layers 3 and 4 are not drawn
  uint8_t FPartMode = 0;      // the modes the element draws read
  uint8_t FBlendMode = 0;
  int32_t FAreaCount = 0;
  std::array<TSC_BattleArea, kAreaCount> FAreas;
  uint16_t FPixelWidth = 0;
  uint16_t FPixelHeight = 0;
  std::array<std::array<std::unique_ptr<TElmHandle>, kLayerSize>, 4> FElements;  // layers 2..5
  std::array<uint16_t, 4> FLayerCount{};

 private:
  void ApplyRecord(const TSceneRecord& Record);
  void AdjustByBackground();
  // The screen picture the map is drawn on (null before the unit set-up), and the own
  // character's map, which some element draws depend on.
  static Twb_PlainPic* Target();
  static uint16_t OwnMapNo();
  void DrawLayer(Twb_PlainPic& To, int32_t Layer, int32_t ViewX, int32_t ViewY);

  std::vector<uint8_t> FRecordBytes;  // the last records read, kept for the next
  // "pic\Scene<n>.mrg" at index n (2..12), lent to wb_SceneArchives while this lives.
  std::array<std::unique_ptr<Twb_MrgFile>, 13> FSceneArchives;
};

// Present from the world's creation to its release.
inline TLinkedGlobal<TSC_SceneHandle, TElementGround, &wb_ElementGround> wb_SceneHandle;
