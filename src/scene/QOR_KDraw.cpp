// The house view: creation, the cells and walk mask, the house set-up and the frames
// of the house and of its editor. The model packs and draw lists are in
// QOR_KDrawPacks.cpp, the picture cache in KQOR_CachePic.cpp.
#include "scene/QOR_KDraw.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "scene/KQOR_CachePic.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneLinks.h"
#include "text/Chinese.h"
#include "world/DZCells.h"

namespace {

using TCell = std::pair<int32_t, int32_t>;  // (column, row)

// The first floors of the 24 series: the built-in pieces blocked unless the style is
// 7, and the stair cells the grades open.
constexpr TCell kLowBlocked[] = {{18, 25}, {18, 26}, {19, 26}, {19, 27}, {20, 27},
                                 {18, 28}, {18, 29}, {19, 29}, {20, 29}};
// The order matters: ApplyFixedCells opens a prefix of this list. Grade 2 opens the first 10
// cells, ending at (12, 21), and grade 1 opens all 12, so a cell inserted in the middle shifts
// where grade 2 stops.
constexpr TCell kLowStairs[] = {{17, 26}, {16, 25}, {15, 25}, {14, 25}, {13, 25}, {13, 24},
                                {14, 24}, {13, 23}, {12, 22}, {12, 21}, {11, 20}, {11, 19}};
constexpr TCell kHighBlocked[] = {{23, 19}, {24, 19}, {24, 20}, {24, 21}, {25, 21},
                                  {26, 19}, {26, 20}, {27, 19}, {27, 20}, {27, 21}};
// Opened as a prefix like the low stairs: 8 cells for grade 2, ending at (20, 14), and all 11 for
// grade 1.
constexpr TCell kHighStairs[] = {{24, 18}, {23, 17}, {23, 16}, {22, 16}, {22, 15}, {22, 14},
                                 {21, 14}, {20, 14}, {19, 13}, {18, 12}, {17, 12}};

// The decoration pictures, in the order they are decoded.
constexpr const char* kDecorationNames[4] = {"210902", "210903", "210906", "210904"};

}  // namespace

// The picture cache must exist before the marker is loaded, because the marker comes out of the
// cache's own archive. The cache and the layouts both receive this object while it is still being
// constructed, so whatever their constructors use of it has to be set up above them.
TQOR_KDraw::TQOR_KDraw() : TLayoutGrid({"Pic\\Qor_Kbjs.pkb", "Pic\\Qor_Kbjs.pkb", "pic\\Qor_Kcbs.pkb", "Qor"}) {
  LoadModelPacks();
  FCache = std::make_unique<TKQOR_CachePic>(*this);
  Twb_MrgFile& archive = FCache->Archive();
  for (Twb_Mem8bit& pic : FDecorations) pic.SetKeyFlags(1);
  if (const int entry = archive.IndexOf("Mark12"); entry >= 0) FMarker.LoadFromMrg(archive, entry);
  FLayouts = std::make_unique<TQOR_KBuildingNPC>(*this);
  Twb_MrgFile scene6("pic\\Scene6.mrg");
  // Decoration i takes the i-th name, so the Index column in DecorationOf depends on this order. A
  // name missing from the archive is skipped without an error.
  for (size_t i = 0; i < FDecorations.size(); ++i)
    if (const int entry = scene6.IndexOf(kDecorationNames[i]); entry >= 0) FDecorations[i].LoadFromMrg(scene6, entry);
}

// Defined here, where the cache and layout classes are complete; the unique_ptr members need the
// complete types to delete them.
TQOR_KDraw::~TQOR_KDraw() = default;

// ---- Walk mask ----

void TQOR_KDraw::BlockPieces(const std::vector<TFootprint>& Pieces) {
  for (const TFootprint& p : Pieces) {
    // Floor coverings leave their cells as they are, so the player can walk over them.
    if (!p.Standing) continue;
    BlockFootprint(p.Column, p.Row, p.Width, p.Depth);
  }
}

// Each step overrides the one before: everything blocked, the floor rectangle opened, the house's
// fixed cells applied, then the pieces. Pieces come last so that one standing on a cell opened
// earlier still blocks it.
void TQOR_KDraw::RebuildWalkMask(const std::vector<TFootprint>& Pieces) {
  FillWalkMask(true);
  SetCellsBlocked(FWalkRect.Left, FWalkRect.Top, FWalkRect.Right, FWalkRect.Bottom, false);
  ApplyFixedCells();
  BlockPieces(Pieces);
}

// The editor's counterpart. Its fixed cells only block, so the exits and stairs that
// ApplyFixedCells opens outside the rectangle stay blocked here.
void TQOR_KDraw::RebuildWalkMaskWorking(const std::vector<TFootprint>& Pieces) {
  FillWalkMask(true);
  SetCellsBlocked(FWalkRect.Left, FWalkRect.Top, FWalkRect.Right, FWalkRect.Bottom, false);
  ApplyFixedCellsWorking();
  BlockPieces(Pieces);
}

// Works from FMapNo, FStyle and FGrade, so LoadHouse has to set all three first. Odd map numbers
// are first floors. Upper floors of the 24 series get no fixed cells.
void TQOR_KDraw::ApplyFixedCells() {
  const int32_t series = FMapNo / 1000, n = FMapNo % 100;
  const bool first = FMapNo % 2 == 1;
  auto open = [this](int32_t c, int32_t r) { SetCellBlocked(c, r, false); };
  if (series == 23 && n <= 36) {
    if (!first) return open(24, 25);
    open(24, 22);
    if (FGrade == 1) open(16, 24);
  } else if (series == 23) {
    if (!first) return open(23, 25);
    // Style 4 has its floor rectangle one row further down, to row 25 instead of 24, so its exit
    // is at row 26 instead of 25. The early return also keeps (22, 17) closed for this style,
    // whatever the grade.
    if (FStyle == 4) return open(21, 26);
    open(21, 25);
    if (FGrade == 1) open(22, 17);
  } else if (series == 24 && first) {
    const bool low = n <= 24;
    if (low) {
      open(28, 23);
      open(28, 24);
    } else {
      open(21, 29);
      open(22, 29);
    }
    // Style 7 keeps only the two exit cells opened above; it has neither the built-in pieces nor
    // the stairs.
    if (FStyle == 7) return;
    for (const TCell& c : low ? std::span<const TCell>(kLowBlocked) : std::span<const TCell>(kHighBlocked))
      SetCellBlocked(c.first, c.second, true);
    const std::span<const TCell> stairs = low ? std::span<const TCell>(kLowStairs) : std::span<const TCell>(kHighStairs);
    // Grades other than 1 and 2 open no stair cell. The fixed numbers 10 and 8 must not exceed the
    // lengths of the low and high stair lists.
    const size_t opened = FGrade == 1 ? stairs.size() : FGrade == 2 ? (low ? 10 : 8) : 0;
    for (size_t i = 0; i < opened; ++i) open(stairs[i].first, stairs[i].second);
  }
}

void TQOR_KDraw::ApplyFixedCellsWorking() {
  const int32_t series = FMapNo / 1000, n = FMapNo % 100;
  const bool first = FMapNo % 2 == 1;
  // Takes both columns first, then both rows, all inclusive, unlike SetCellsBlocked, which takes
  // left, top, right, bottom. So (18, 20, 26, 29) blocks 3 columns by 4 rows, 12 cells.
  auto block = [this](int32_t c0, int32_t c1, int32_t r0, int32_t r1) {
    for (int32_t c = c0; c <= c1; ++c)
      for (int32_t r = r0; r <= r1; ++r) SetCellBlocked(c, r, true);
  };
  if (series == 23 && first && FStyle == 1) {
    if (n <= 36)
      block(17, 18, 24, 25);
    else
      block(22, 23, 18, 19);
  } else if (series == 24 && FStyle == 5) {
    if (n <= 24)
      first ? block(18, 20, 26, 29) : block(19, 19, 27, 29);
    else
      first ? block(24, 27, 19, 21) : block(26, 28, 21, 21);
  }
}

void TQOR_KDraw::DrawWalkMask(int32_t ViewX, int32_t ViewY) { DrawMaskMarkers(ViewX, ViewY, 200); }

// ---- House set-up ----

uint8_t TQOR_KDraw::StyleOfKind(uint8_t Kind, uint8_t Current) {
  if ((Kind >= 3 && Kind <= 6) || (Kind >= 9 && Kind <= 11)) return 4;
  if (Kind == 12 || Kind == 13 || Kind == 17 || Kind == 18) return 5;
  if ((Kind >= 14 && Kind <= 16) || Kind == 19 || Kind == 20) return 7;
  if (Kind == 1 || Kind == 2 || Kind == 7 || Kind == 8) return 1;
  // Kinds 1 to 20 are all covered above, so only 0 or a kind above 20 gets here and keeps the
  // style of the house shown before.
  return Current;
}

// Rect and Scene are written only when the result is true. The scene name does not follow the
// map's series: map 23037 with style 1 uses scene 24001, and map 24001 with style 5 uses 23005.
bool TQOR_KDraw::HouseGeometry(uint16_t MapNumber, uint8_t Style, TCellRect& Rect, std::string& Scene) {
  const int32_t series = MapNumber / 1000, n = MapNumber % 100;
  const bool first = MapNumber % 2 == 1;
  if (series == 23 && n <= 36) {
    Rect = {17, 18, 23, 25};
    Scene = !first ? "23002" : Style == 4 ? "23004" : "23001";
  } else if (series == 23) {
    // Here the style changes the rectangle on both floors, while the scene depends on it only on
    // the first.
    Rect = Style == 4 ? TCellRect{17, 19, 24, 25} : TCellRect{16, 18, 23, 24};
    Scene = !first ? "24002" : Style == 4 ? "24004" : "24001";
  } else if (series == 24 && n >= 25) {
    Rect = first ? TCellRect{17, 19, 27, 28} : TCellRect{18, 21, 28, 28};
    Scene = !first ? "24006" : Style == 7 ? "24007" : "24005";
  } else if (series == 24) {
    Rect = first ? TCellRect{18, 19, 27, 29} : TCellRect{19, 19, 26, 29};
    Scene = !first ? "23006" : Style == 7 ? "23007" : "23005";
  } else {
    return false;
  }
  return true;
}

// The style is derived before the geometry, which needs it, and the stored layout is shown last,
// once the map number, grade, rectangles and scene size belong to the new house. For a map without
// house geometry the previous rectangles and scene name stay.
void TQOR_KDraw::LoadHouse(uint16_t MapNumber) {
  uint8_t kind = 0, grade = 0;
  scene_links::HouseOfMap(MapNumber, kind, grade);
  FHouseKind = kind;
  FStyle = StyleOfKind(kind, FStyle);
  FGrade = grade;
  FMapNo = MapNumber;
  TCellRect rect;
  std::string scene;
  TSC_SceneHandle* handle = wb_SceneHandle;
  if (HouseGeometry(MapNumber, FStyle, rect, scene)) {
    FPlaceRect = FWalkRect = rect;
    FSceneName = scene;
    if (handle) handle->LoadScene(scene);
  }
  if (handle) {
    // Read after LoadScene, so that the size is that of the new scene. The division rounds down to
    // whole steps of 96 and 32: a width of 1000 becomes 960.
    FWidth = handle->FPixelWidth / 96 * 96;
    FHeight = handle->FPixelHeight / 32 * 32;
  }
  FLayouts->ShowStoredLayout();
}

// ---- Frames ----

void TQOR_KDraw::DrawBackground(int32_t ViewX, int32_t ViewY) {
  // The first floors of the 24 series sit 20 pixels higher on their scene.
  const bool lower = FMapNo % 2 == 1 && FMapNo / 1000 != 23;
  DrawSceneGround(ViewX, ViewY + (lower ? 35 : 15));
}

// Only first floors of grade 2 have a decoration; otherwise the outputs are left untouched. Kind
// 8, for example, matches the second row and gets picture 2 at (64, 198).
bool TQOR_KDraw::DecorationOf(uint16_t MapNumber, uint8_t Grade, uint8_t Kind, int32_t& Index, int32_t& X,
                              int32_t& Y) {
  if (MapNumber % 2 != 1 || Grade != 2) return false;
  struct TRow {
    uint8_t Low, High;
    int32_t Index, X, Y;
  };
  static constexpr TRow kRows[] = {{1, 2, 0, 685, 210}, {7, 8, 2, 64, 198}, {12, 13, 3, 847, 61}, {17, 18, 1, 180, 47}};
  for (const TRow& row : kRows) {
    if (Kind < row.Low || Kind > row.High) continue;
    Index = row.Index;
    X = row.X;
    Y = row.Y;
    return true;
  }
  return false;
}

void TQOR_KDraw::DrawDecoration(int32_t ViewX, int32_t ViewY) {
  int32_t index = 0, x = 0, y = 0;
  if (!wb_ScreenPic || !DecorationOf(FMapNo, FGrade, FHouseKind, index, x, y)) return;
  const Twb_Mem8bit& pic = FDecorations[static_cast<size_t>(index)];
  if (pic.Width > 0) wb_ScreenPic->Draw(x - ViewX, y - ViewY, pic, 1);
}

// Floor coverings are drawn at once, but standing pieces are only appended to Items as indices
// into layer 1, for the caller to draw through DrawLayerItem. Items is not cleared here.
void TQOR_KDraw::DrawHouse(int32_t ViewX, int32_t ViewY, std::vector<int32_t>& Items) {
  FrameStart(ViewX, ViewY);
  RefreshOriginCell();
  DrawBackground(ViewX, ViewY);
  const TLayer& floor = Layer(0);
  for (int32_t i = 0; i < floor.Count; ++i) {
    const TDrawItem& it = floor.Items[static_cast<size_t>(i)];
    if (it.Picture) DrawPicture(ViewX, ViewY, it.Piece, 0, 0, it.Picture, 0, it.Row, it.Column);
  }
  const TLayer& standing = Layer(1);
  for (int32_t i = 0; i < standing.Count; ++i)
    if (standing.Items[static_cast<size_t>(i)].Picture) Items.push_back(i);
  DrawDecoration(ViewX, ViewY);
}

void TQOR_KDraw::DrawLayerItem(int32_t ViewX, int32_t ViewY, int32_t Family, int32_t Shade, int32_t ItemIndex) {
  // Indices outside the current list are ignored, which covers one collected before the layer
  // became shorter.
  if (ItemIndex < 0 || ItemIndex >= Layer(1).Count) return;
  const TDrawItem& it = Layer(1).Items[static_cast<size_t>(ItemIndex)];
  DrawPicture(ViewX, ViewY, it.Piece, Family, Shade, it.Picture, 1, it.Row, it.Column);
}

int32_t TQOR_KDraw::DrawPicture(int32_t ViewX, int32_t ViewY, int32_t PieceIndex, int32_t Family, int32_t Shade,
                                int32_t Picture, int32_t Layer, int32_t Row, int32_t Column) {
  // Without this check the cast below would wrap, and 65536 would be drawn as picture 0.
  if (Picture < 0 || Picture > 0xFFFF) return -1;
  return FCache->DrawAtCell(ViewX, ViewY, PieceIndex, Family, Shade, static_cast<uint16_t>(Picture), Layer, Row,
                            Column);
}

// Layers go from 0 to 2, so later ones cover earlier ones. Unlike DrawHouse, it draws standing
// pieces directly and passes piece index 0 for all of them.
void TQOR_KDraw::DrawAllLayers(int32_t ViewX, int32_t ViewY) {
  for (int32_t layer = 0; layer < 3; ++layer) {
    const TLayer& l = Layer(layer);
    for (int32_t i = 0; i < l.Count; ++i) {
      const TDrawItem& it = l.Items[static_cast<size_t>(i)];
      if (it.Picture) DrawPicture(ViewX, ViewY, 0, 0, 0, it.Picture, layer, it.Row, it.Column);
    }
  }
}

void TQOR_KDraw::DrawEditor(int32_t ViewX, int32_t ViewY) {
  FrameStart(ViewX, ViewY);
  EdgeScroll();
  // This frame still shows the origin it was called with; the scroll shows next frame.
  PixelToCell(ViewX, ViewY, FOriginColumn, FOriginRow);
  DrawBackground(ViewX, ViewY);
  DrawAllLayers(ViewX, ViewY);
  if (FToolActive) DrawCursor(ViewX, ViewY);
  if (FShowOverlay) DrawWalkMask(ViewX, ViewY);
}

void TQOR_KDraw::DrawCursor(int32_t ViewX, int32_t ViewY) {
  int32_t c = 0, r = 0;
  ScreenToCell(FMouseX, FMouseY, c, r);
  if (FToolMode == 1 || FToolMode == 2) {
    if (!wb_ScreenPic) return;
    int32_t x = 0, y = 0;
    CellToPixel(c, r, x, y);
    const TRect marker = FToolMode == 1 ? TRect{0, 66, 96, 99} : TRect{0, 99, 96, 132};
    // The marker is 96 by 33 pixels, so the offsets of 48 and 16 centre it on the cell's point.
    wb_ScreenPic->DrawRect(x - ViewX - 48, y - ViewY - 16, FMarker, marker, 1);
    return;
  }
  if (FModel.Id == 0) return;
  // Tested again each time the model in hand is drawn, so the tint follows the mouse. With tool
  // mode 1 or 2, or no model, FLastPlaceable keeps its last value.
  FLastPlaceable = FLayouts->CanPlaceAt(c, r);
  for (int32_t i = 0; i < FModel.PartCount; ++i) {
    const TModelPart& p = FModel.Parts[static_cast<size_t>(i)];
    // Part positions are relative to the anchor cell under the mouse: with the mouse at (20, 22),
    // a part at column 1, row 0 is drawn at (21, 22).
    FCache->DrawAtCell(ViewX, ViewY, 0, 0, FLastPlaceable ? 0 : 1, p.Picture, 2, r + p.Row, c + p.Column);
  }
}

// ---- Name label ----

bool TQOR_KDraw::LabelOffset(uint16_t Model, int32_t& DX, int32_t& DY) {
  if (Model < 1 || Model > 77) return false;
  struct TRow {
    uint16_t Low, High;
    int16_t DX, DY;
  };
  // The listed models; the rest take a common placeholder of the same kind.
  static constexpr TRow kRows[] = {{1, 1, 80, 100},   {3, 3, 80, 100},    {2, 2, 0, 100},   {4, 4, 0, 100},
                                   {9, 9, 70, 110},   {11, 11, 70, 110},  {10, 10, -10, 110}, {12, 12, -10, 110},
                                   {14, 14, -30, 130}, {16, 16, -30, 130}, {21, 24, 20, 110}, {33, 33, 70, 150},
                                   {35, 35, 70, 150}, {69, 74, 0, 100},   {75, 75, 32, 100}, {76, 76, 30, 110},
                                   {77, 77, 24, 58}};
  DX = 40;
  DY = 100;
  // The loop runs on after a match, which is harmless only while the ranges do not overlap; with
  // an overlap the last row would win.
  for (const TRow& row : kRows) {
    if (Model < row.Low || Model > row.High) continue;
    DX = row.DX;
    DY = row.DY;
  }
  return true;
}

void TQOR_KDraw::DrawName(uint16_t Model, const std::string& KindName, int32_t Column, int32_t Row, int32_t ViewX,
                          int32_t ViewY) {
  int32_t dx = 0, dy = 0;
  TDirectDrawSurface* back = GameBackBuffer();
  if (!LabelOffset(Model, dx, dy) || !back || !wb_Chinese) return;
  int32_t x = 0, y = 0;
  CellToPixel(Column, Row, x, y);
  // The offsets are subtracted, so a positive one moves the label left or up. The -10 of model 10
  // puts it 10 pixels to the right of the cell's point.
  wb_Chinese->DrawText(x - dx - ViewX, y - dy - ViewY, 1, *back, KindName, 16, 200, 0, 0xFFE0, 0);
}
