// The headquarters view: creation, the zone set-up, placing models, the frames of the
// headquarters and of its editor, the joining of walls, the drawing of standing
// objects by war and damage state, the siege effects and the beasts' labels. The walk
// mask and the placement rules are in Fep_KDrawMask.cpp.
#include "scene/Fep_KDraw.h"

#include <algorithm>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "platform/Random.h"
#include "scene/KFep_CachePic.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"
#include "world/BeastRecords.h"
#include "world/DZCells.h"
#include "world/FightState.h"
#include "world/SceneState.h"

TFep_KDraw::TFep_KDraw()
    : TLayoutGrid({"Pic\\Fep_Kbjs.pkb", "pic\\fep_Kbjs.pkb", "pic\\fep_Kcbs.pkb", "fep"}),
      FGrid(static_cast<size_t>(kGrid) * kGrid * 3) {
  LoadModelPacks();
  FCache = std::make_unique<TKFep_CachePic>(*this);
  // The layouts object is handed a view that is still being built; its constructor just keeps the
  // reference and must not call back through it.
  FLayouts = std::make_unique<TFep_KBuildingNPC>(*this);
  FHitList.fill(-1);
  InitCatalogues();
  Twb_MrgFile& common = FCache->Archive(2);  // "pic\KComMrg.Mrg"
  if (const int entry = common.IndexOf("Mark12"); entry >= 0) FMarker.LoadFromMrg(common, entry);
  // A strip the archive lacks stays an empty picture, which draws nothing.
  Twb_MrgFile tenth("pic\\Tenth.mrg");
  for (int32_t n = kFirstStrip; n <= kLastStrip; ++n) {
    Twb_Mem8bit& strip = FStrips[static_cast<size_t>(n)];
    strip.SetKeyFlags(1);
    if (const int entry = tenth.IndexOf(std::to_string(n)); entry >= 0) strip.LoadFromMrg(tenth, entry);
  }
}

TFep_KDraw::~TFep_KDraw() = default;

int32_t TFep_KDraw::PictureWidth(uint16_t Picture) {
  return FCache->SlotPicture(FCache->GetSlot(static_cast<int16_t>(Picture))).Width;
}

// ---- Models ----

void TFep_KDraw::SelectModel(uint16_t Id) {
  FModel.Id = Id;
  ReadModel(Id);
  SetCatalogueEntry(Id);
}

// Kinds 0 to 3 stand on layer 1, kinds 4 and 5 go to the upper layer 2, and higher ones to the
// ground layer 0.
int32_t TFep_KDraw::LayerOfKind(uint8_t Kind) { return Kind <= 3 ? 1 : Kind <= 5 ? 2 : 0; }

// ---- Zone ----

void TFep_KDraw::LoadZone(int32_t Map) {
  TSC_SceneHandle* handle = wb_SceneHandle;
  const auto load = [handle](const std::string& Scene) {
    if (handle) handle->LoadScene(Scene);
  };
  const auto grounds = [&] {
    load("1234");
    FHallRects = {};
    FPlaceRect = {21, 45, 86, 84};
    FWalkRect = {20, 45, 93, 84};
  };
  if (TFep_KBuildingNPC::SiegeBattle()) {
    grounds();
  } else if (Map / 100 == 96) {
    FHallRects = {};
    if (Within(Map, 9601, 9605))
      grounds();
    else if (Within(Map, 9606, 9613))
      load(std::to_string(Map));
  } else if (Map / 100 == 97) {
    load("1235");
    FHallRects = {TCellRect{49, 44, 72, 54}, TCellRect{45, 46, 55, 71}};
    FPlaceRect = {62, 60, 77, 81};
    FWalkRect = {62, 60, 79, 81};
  }
  if (handle) {
    // The size is cut down to whole cells of 96 by 32 pixels: a width of 1000 becomes 960.
    FWidth = handle->FPixelWidth / 96 * 96;
    FHeight = handle->FPixelHeight / 32 * 32;
  }
  FLayouts->ShowZoneLayout();
}

void TFep_KDraw::LoadSiege(int32_t BattleMap, const std::vector<uint8_t>& Records) {
  LoadZone(BattleMap);
  // The siege records replace what LoadZone has just shown, defaults included, so the defaults are
  // built again after them. Clearing also blanks the walk mask, hence the rebuild once the pieces
  // stand.
  FLayouts->PlaceSiegeRecords(Records);
  FLayouts->BuildDefaultLayout();
  RebuildWalkMask();
  // The siege's pieces may stand where the own figure stood.
  if (wb_SceneCtrl) wb_SceneCtrl->PlaceOwnOnFreeLayoutPoint(*this);
}

// ---- Placing ----

void TFep_KDraw::ClearView() {
  // Grid, draw lists and walk mask describe the same placings and are emptied together. The module
  // tables stay as they are, which lets Redraw fill the view again from them.
  std::fill(FGrid.begin(), FGrid.end(), TGridCell{});
  ClearDrawLists();
  FillWalkMask(false);
}

void TFep_KDraw::SetGridCell(int32_t Column, int32_t Row, int32_t Layer, uint16_t Picture, int32_t Module) {
  if (!Within(Column, 0, kGrid - 1) || !Within(Row, 0, kGrid - 1) || !Within(Layer, 0, 2)) return;
  // Rows run fastest, then columns, then layers; CellAt must use the same formula.
  FGrid[(static_cast<size_t>(Layer) * kGrid + static_cast<size_t>(Column)) * kGrid + static_cast<size_t>(Row)] = {
      Picture, Module};
}

const TFep_KDraw::TGridCell& TFep_KDraw::CellAt(int32_t Column, int32_t Row, int32_t Layer) const {
  // Static, because a reference to it is returned. A neighbour outside the grid reads like a
  // cleared cell, so WallJoins can ask past the edge without a check of its own.
  static const TGridCell kNone;
  if (!Within(Column, 0, kGrid - 1) || !Within(Row, 0, kGrid - 1) || !Within(Layer, 0, 2)) return kNone;
  return FGrid[(static_cast<size_t>(Layer) * kGrid + static_cast<size_t>(Column)) * kGrid + static_cast<size_t>(Row)];
}

void TFep_KDraw::PlacePictures(int32_t Column, int32_t Row, int32_t Index, int32_t Layer, TPlacing How) {
  if (!Within(Column, 0, kGrid - 1) || !Within(Row, 0, kGrid - 1)) return;
  const auto piece = static_cast<int16_t>(Index);
  const uint16_t id = FModel.Id;
  // Model 1 uses pictures 1 to 3 and model 2 pictures 4 to 6; DrawCellPicture and WallJoins tell
  // the two families apart by these ranges.
  if (id == 1 || id == 2) {
    // A wall cell: a picture of its family at random, recorded for the joining.
    const auto picture = static_cast<uint16_t>((id == 1 ? 1 : 4) + Random(3));
    SetGridCell(Column, Row, Layer, picture, Index);
    AddDrawItem(picture, Column, Row, Layer, piece);
    return;
  }
  if (Within(id, 160, 162)) {
    // The beasts of these altars are their figures alone, placed by how they are placed.
    int32_t dc = 0, dr = 1;
    // Column and row shifts by way of placing: 161 moves (1, 1) when stored and (0, 1) otherwise;
    // 162 moves (1, 2) when stored, (0, 2) when shown and (0, 0) in the editor; 160 moves (0, 1)
    // throughout.
    if (id == 161 && How == TPlacing::Stored) dc = 1;
    if (id == 162) {
      dc = How == TPlacing::Stored ? 1 : 0;
      dr = How == TPlacing::Edit ? 0 : 2;
    }
    AddDrawItem(static_cast<uint16_t>(1006 + (id - 160)), Column + dc, Row + dr, 1, piece);
    return;
  }
  for (int32_t i = 0; i < FModel.PartCount; ++i) {
    const TModelPart& p = FModel.Parts[static_cast<size_t>(i)];
    // Each part is checked by itself, so a model at the edge loses just the parts that fall
    // outside. The parts share one piece number, which leads back to the module.
    const int32_t c = Column + p.Column, r = Row + p.Row;
    if (Within(c, 0, kGrid - 1) && Within(r, 0, kGrid - 1)) AddDrawItem(p.Picture, c, r, Layer, piece);
  }
}

void TFep_KDraw::ShowModule(int32_t Column, int32_t Row, int32_t Index) {
  PlacePictures(Column, Row, Index, LayerOfKind(FModel.Placement), TPlacing::Shown);
}

int32_t TFep_KDraw::PlaceStoredModel(int32_t Column, int32_t Row) {
  const int32_t layer = LayerOfKind(FModel.Placement);
  // The record is made first because its index marks the pictures. When the table is full or the
  // map has no slot, nothing is drawn either, so the view and the table stay in step.
  const int32_t index = FLayouts->AddStoredModule(static_cast<int16_t>(FModel.Id), Column, Row, FModel.Depth,
                                                  FModel.Width, layer);
  if (index >= 0) PlacePictures(Column, Row, index, layer, TPlacing::Stored);
  return index;
}

int32_t TFep_KDraw::PlaceEditModel(int32_t Column, int32_t Row) {
  const int32_t layer = LayerOfKind(FModel.Placement);
  const int32_t index =
      FLayouts->AddEditModule(static_cast<int16_t>(FModel.Id), Column, Row, FModel.Depth, FModel.Width, layer);
  if (index >= 0) PlacePictures(Column, Row, index, layer, TPlacing::Edit);
  return index;
}

// ---- Frames ----

void TFep_KDraw::DrawMapLayers(int32_t ViewX, int32_t ViewY, std::vector<int32_t>& Visible) {
  FrameStart(ViewX, ViewY);
  RefreshOriginCell();
  DrawSceneGround(ViewX, ViewY);
  int32_t c = 0, r = 0, x = 0, y = 0;
  ScreenToCell(FMouseX, FMouseY, c, r);
  CellToPixel(c, r, x, y);
  FCursorRect = {x - 48, y - 16, x + 48, y + 16};
  const TLayer& ground = Layer(0);
  for (int32_t i = 0; i < ground.Count; ++i) {
    const TDrawItem& it = ground.Items[static_cast<size_t>(i)];
    DrawCellPicture(ViewX, ViewY, it.Piece, 0, 0, it.Picture, 0, it.Row, it.Column);
  }
  const TLayer& standing = Layer(1);
  for (int32_t i = 0; i < standing.Count; ++i) {
    const TDrawItem& it = standing.Items[static_cast<size_t>(i)];
    CellToPixel(it.Column, it.Row, x, y);
    // Standing objects are just listed here, by their index in layer 1, which is what
    // DrawZoneObject takes as Item; the numbers go stale when the draw lists change. Visible is
    // appended to, not emptied. With ViewX 1000, anchors from x 600 to 2200 count.
    if (Within(x, ViewX - 400, ViewX + 1200) && Within(y, ViewY - 600, ViewY + 1200)) Visible.push_back(i);
  }
}

void TFep_KDraw::DrawEditorFrame(int32_t ViewX, int32_t ViewY) {
  FrameStart(ViewX, ViewY);
  EdgeScroll();
  // This frame still shows the origin it was called with; the scroll shows next frame.
  PixelToCell(ViewX, ViewY, FOriginColumn, FOriginRow);
  DrawSceneGround(ViewX, ViewY);
  // The editor paints whole layers in order, ground, standing, upper, without looking at module
  // states. The cursor and the mask come last so that they lie on top.
  for (int32_t layer = 0; layer < 3; ++layer) {
    const TLayer& l = Layer(layer);
    for (int32_t i = 0; i < l.Count; ++i) {
      const TDrawItem& it = l.Items[static_cast<size_t>(i)];
      DrawCellPicture(ViewX, ViewY, it.Piece, 0, 0, it.Picture, layer, it.Row, it.Column);
    }
  }
  if (FArmed) DrawEditCursor(ViewX, ViewY);
  if (FShowOverlay) DrawWalkMask(ViewX, ViewY);
}

bool TFep_KDraw::WallJoins(int32_t Column, int32_t Row, int32_t Layer, uint16_t Low, uint16_t High) const {
  const TGridCell& cell = CellAt(Column, Row, Layer);
  // The grid holds the picture chosen at placing, not the joined one that is drawn, so the range 1
  // to 3 or 4 to 6 is enough to know the family.
  if (cell.Picture < Low || cell.Picture > High) return false;
  // In the battle a ruined wall no longer holds its neighbours.
  if (CurrentSceneKind() == 2 && Within(cell.Module, 0, TFep_KBuildingNPC::kModules - 1) &&
      FLayouts->Slot(0)[static_cast<size_t>(cell.Module)].State == 2)
    return false;
  return true;
}

void TFep_KDraw::DrawCellPicture(int32_t ViewX, int32_t ViewY, int32_t Module, int32_t Family, int32_t Shade,
                                 uint16_t Picture, int32_t Layer, int32_t Row, int32_t Column, uint8_t State) {
  const auto draw = [&](uint16_t P, int32_t OriginY) {
    FCache->DrawAtCell(ViewX, OriginY, Module, Family, Shade, P, Layer, Row, Column, State);
  };
  // A wall's top piece stands 160 pixels above its base.
  const int32_t top = ViewY + 160;
  if (Within(Picture, 1, 3)) {
    // This family looks one way along each axis, so a joint is drawn by the cell with the lower
    // column or row. With picture 2, both neighbours give the top 9 alone, the column neighbour
    // gives 2 and 9, the row neighbour gives 5 and 9, and no neighbour gives 7.
    const bool along = WallJoins(Column + 1, Row, Layer, 1, 3), across = WallJoins(Column, Row + 1, Layer, 1, 3);
    if (along && across) {
      draw(static_cast<uint16_t>(Picture + 7), top);
    } else if (along || across) {
      draw(static_cast<uint16_t>(along ? Picture : Picture + 3), ViewY);
      draw(static_cast<uint16_t>(Picture + 7), top);
    } else {
      draw(7, ViewY);
    }
    return;
  }
  if (Within(Picture, 4, 6)) {
    const bool east = WallJoins(Column + 1, Row, Layer, 4, 6), west = WallJoins(Column - 1, Row, Layer, 4, 6);
    const bool south = WallJoins(Column, Row + 1, Layer, 4, 6), north = WallJoins(Column, Row - 1, Layer, 4, 6);
    // A straight run needs both neighbours on one axis and none on the other: picture 5 becomes 12
    // along the columns and 15 along the rows. Ends, corners, crossings and lone cells take 17.
    if (east && west && !south && !north)
      draw(static_cast<uint16_t>(Picture + 7), ViewY);
    else if (south && north && !east && !west)
      draw(static_cast<uint16_t>(Picture + 10), ViewY);
    else
      draw(17, ViewY);
    return;
  }
  draw(Picture, ViewY);
}

bool TFep_KDraw::IsOnScreen(int32_t Column, int32_t Row, int32_t Height, uint8_t Screens, int32_t ViewX,
                            int32_t ViewY) const {
  return TDZCells::IsCellOnScreen(Column, Row, -ViewX, -ViewY, FWidth, FHeight, Height, Screens);
}

bool TFep_KDraw::DamagedPicture(uint16_t Item, uint8_t State, uint16_t Picture, uint16_t& Drawn, int32_t& DX,
                                int32_t& DY) {
  struct TRow {
    uint16_t Item;
    uint8_t State;
    uint16_t Low, High;
    int16_t Add;
  };
  // Add leads from the placed picture to its damaged one. For item 45025, 306 becomes 313 in state
  // 3 and 320 in state 4; a picture already at 313 also ends at 320 in state 4.
  static constexpr TRow kRows[] = {
      {45023, 3, 356, 358, 3},  {45024, 3, 365, 367, 3},  {45025, 3, 305, 311, 7},  {45026, 3, 326, 330, 5},
      {45027, 3, 341, 345, 5},  {45028, 3, 18, 20, 3},    {45028, 3, 33, 35, 3},    {45029, 3, 27, 29, 3},
      {45029, 3, 42, 44, 3},    {45023, 4, 356, 358, 6},  {45023, 4, 359, 361, 3},  {45024, 4, 365, 367, 6},
      {45024, 4, 368, 370, 3},  {45025, 4, 305, 311, 14}, {45025, 4, 312, 318, 7},  {45026, 4, 326, 330, 10},
      {45026, 4, 331, 335, 5},  {45027, 4, 341, 345, 10}, {45027, 4, 346, 350, 5},  {45028, 4, 18, 20, 6},
      {45028, 4, 33, 35, 6},    {45028, 4, 21, 23, 3},    {45028, 4, 36, 38, 3},
  };
  // The shift is cleared before the search, but Drawn is left alone when no row matches, so it may
  // be used only after a true result.
  DX = DY = 0;
  for (const TRow& row : kRows) {
    if (row.Item != Item || row.State != State || Picture < row.Low || Picture > row.High) continue;
    Drawn = static_cast<uint16_t>(Picture + row.Add);
    // The arrow tower's broken middle pieces are drawn from the next picture along.
    if (Item == 45025) {
      // DrawZoneObject subtracts DX and DY from the view origin, so they shift this one picture
      // and leave its cell as it was.
      if (State == 3 && Picture == 309) DX = 48;
      if (State == 4 && Picture == 309) Drawn = 323, DX = 48, DY = 16;
      if (State == 4 && Picture == 310) Drawn = 324, DX = 48;
      if (State == 4 && Picture == 316) Drawn = 323, DX = 48;
    }
    return true;
  }
  return false;
}

void TFep_KDraw::DrawZoneObject(int32_t ViewX, int32_t ViewY, int32_t Family, int32_t Shade, int32_t Item) {
  const TLayer& standing = Layer(1);
  if (Item < 0 || Item >= standing.Count) return;
  const TDrawItem& it = standing.Items[static_cast<size_t>(Item)];
  const int32_t k = it.Piece;
  const auto ruin = [&] { DrawCellPicture(ViewX, ViewY, 0, 0, 0, kRuin, 1, it.Row, it.Column); };
  const auto intact = [&] { DrawCellPicture(ViewX, ViewY, k, Family, Shade, it.Picture, 1, it.Row, it.Column); };
  int32_t battleMap = 0;
  if (TFep_KBuildingNPC::SiegeBattle(&battleMap)) {
    // The besieged ground's own slot decides, whatever map the character stands on.
    const int32_t slot = battleMap % 100 * 2;
    // A battle map ending in 14 gives slot 28, one past the last, and nothing is drawn. The module
    // index is checked as well before either is used on the tables.
    if (slot >= TFep_KBuildingNPC::kSlots || !Within(k, 0, TFep_KBuildingNPC::kModules - 1)) return;
    const uint8_t s = FLayouts->Slot(slot)[static_cast<size_t>(k)].State;
    if (s == 0) intact();
    else if (s == 1 || s == 2) ruin();
    return;
  }
  const TFep_Module* m = FLayouts->CurrentModule(k);
  if (!m) return;
  const uint8_t screens = Within(TFep_KBuildingNPC::CharacterMap(), 9606, 9613) ? 2 : 1;
  if (!IsOnScreen(it.Column, it.Row, m->Height, screens, ViewX, ViewY)) return;
  switch (m->State) {
    case 0: return intact();
    case 1:
    case 2: return ruin();
    case 3:
    case 4: {
      uint16_t drawn = 0;
      int32_t dx = 0, dy = 0;
      // A part without a row in the damage table is not drawn while the building is damaged: in
      // state 3, item 45025 shows its pictures 305 to 311 in changed form and drops 312 to 318.
      if (DamagedPicture(m->Item, m->State, it.Picture, drawn, dx, dy))
        DrawCellPicture(ViewX - dx, ViewY - dy, k, Family, Shade, drawn, 1, it.Row, it.Column, m->State);
      return;
    }
    default: return;
  }
}

void TFep_KDraw::DrawBattleUpperObject(int32_t ViewX, int32_t ViewY, int32_t Family, int32_t Shade, int32_t Item) {
  const TLayer& upper = Layer(2);
  if (Item < 0 || Item >= upper.Count) return;
  const TDrawItem& it = upper.Items[static_cast<size_t>(Item)];
  int32_t battleMap = 0;
  const int32_t slot = TFep_KBuildingNPC::SiegeBattle(&battleMap) ? battleMap % 100 * 2 : TFep_KBuildingNPC::CurrentSlot();
  if (!Within(slot, 0, TFep_KBuildingNPC::kSlots - 1) || !Within(it.Piece, 0, TFep_KBuildingNPC::kModules - 1)) return;
  const TFep_Module& m = FLayouts->Slot(slot)[static_cast<size_t>(it.Piece)];
  // A state other than 0 removes the upper parts, damage as well as ruin.
  if (!IsOnScreen(it.Column, it.Row, m.Height, 1, ViewX, ViewY) || m.State != 0) return;
  DrawCellPicture(ViewX, ViewY, it.Piece, Family, Shade, it.Picture, 1, it.Row, it.Column);
}

void TFep_KDraw::DrawBattleObject(int32_t ViewX, int32_t ViewY, int32_t Family, int32_t Shade, int32_t Column,
                                  int32_t Row, int32_t Module) {
  const TLayer& upper = Layer(2);
  uint16_t picture = 0;
  // The search goes on to the end, so the last picture of the module wins. It is drawn at the
  // caller's Column and Row, which need not be those of the item.
  for (int32_t i = 0; i < upper.Count; ++i)
    if (upper.Items[static_cast<size_t>(i)].Piece == Module) picture = upper.Items[static_cast<size_t>(i)].Picture;
  if (picture != 0) DrawCellPicture(ViewX, ViewY, Module, Family, Shade, picture, 1, Row, Column);
}

// ---- Siege effects ----

void TFep_KDraw::StepEffectCounter(int32_t Index, int32_t Last) {
  const auto i = static_cast<size_t>(Index);
  // However often this is called, a counter moves once and then waits for more than 80 units of
  // wb_NowTime; a long pause still yields a single step. With Last 16 it runs from 0 to 16 and
  // starts over, 17 frames.
  if (wb_NowTime - FEffectTimes[i] <= 80) return;
  FEffectFrames[i] = FEffectFrames[i] >= Last ? 0 : FEffectFrames[i] + 1;
  FEffectTimes[i] = wb_NowTime;
}

void TFep_KDraw::DrawSiegeEffects(uint16_t Picture, int32_t X, uint8_t State, int32_t Y) {
  if (!wb_FightState || wb_FightState->FBattleKind != 5) return;
  switch (Picture) {
    // These are the pictures that have effects below. Counters 0 and 1 can move only when one of
    // them is drawn, counter 2 on any call during such a battle.
    case 356: case 357: case 360: case 363: case 365: case 366: case 369: case 372:
      StepEffectCounter(0, 53);
      StepEffectCounter(1, 16);
      break;
    default: break;
  }
  StepEffectCounter(2, 53);
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!screen) return;
  const int32_t b = FEffectFrames[1], c = FEffectFrames[2];
  struct TAt {
    int16_t X, Y;
  };
  const auto pair = [&](int32_t Left, int32_t Right, int32_t SourceX, int32_t W, int32_t HL, int32_t HR,
                        std::initializer_list<TAt> LeftAt, std::initializer_list<TAt> RightAt) {
    // One frame, the window W wide from SourceX, is drawn at each listed place, the left strip
    // first; the places are offsets from X and Y.
    for (const TAt& a : LeftAt)
      screen->DrawRectAdditive(X + a.X, Y + a.Y, FStrips[static_cast<size_t>(Left)], TRect{SourceX, 0, SourceX + W, HL},
                               1);
    for (const TAt& a : RightAt)
      screen->DrawRectAdditive(X + a.X, Y + a.Y, FStrips[static_cast<size_t>(Right)],
                               TRect{SourceX, 0, SourceX + W, HR}, 1);
  };
  // The fire strips run in three parts over counter C.
  const int32_t part = c <= 13 ? 0 : c <= 33 ? 1 : 2;
  // The parts hold 14, 20 and 20 frames: C at 13 is frame 13 of part 0, at 20 frame 6 of part 1,
  // at 53 frame 19 of part 2.
  const int32_t frame = c - (part == 0 ? 0 : part == 1 ? 14 : 34);
  switch (Picture) {
    case 356: {
      const int32_t sx = 7 + 192 * b;
      // In state 4 one pair of the four remains, the one with the greatest Y.
      if (State == 4)
        pair(39, 36, sx, 192, 130, 130, {{-127, 201}}, {{127, 201}});
      else
        pair(39, 36, sx, 192, 130, 130, {{-116, 6}, {-118, 66}, {-122, 132}, {-127, 201}},
             {{116, 6}, {118, 66}, {122, 132}, {127, 201}});
      return;
    }
    case 357:
    case 360:
      pair(38, 37, 231 * b, 231, 143, 143, {{-201, 101}, {-203, 161}, {-207, 227}, {-212, 295}},
           {{71, 96}, {73, 156}, {77, 222}, {82, 291}});
      return;
    case 363: pair(38, 37, 231 * b, 231, 143, 143, {{-212, 295}}, {{82, 291}}); return;
    case 365: {
      const int32_t left = part == 2 ? 32 : 30, right = 33 + part;
      if (State == 4)
        pair(left, right, 147 * frame, 147, 92, 92, {{-66, 239}}, {{102, 237}});
      else
        pair(left, right, 147 * frame, 147, 92, 92, {{-66, 147}, {-66, 193}, {-66, 239}},
             {{102, 145}, {102, 191}, {102, 237}});
      return;
    }
    case 366:
    case 369:
      // Each part has its own pair of strips. C at 40 means part 2, frame 6: strips 26 and 29,
      // with the window starting at 185 x 6 = 1110.
      if (State <= 3)
        pair(24 + part, 27 + part, 185 * frame, 185, 151, 143, {{-154, 177}, {-154, 223}, {-154, 269}},
             {{62, 175}, {62, 221}, {62, 267}});
      return;
    case 372: pair(24 + part, 27 + part, 185 * frame, 185, 151, 143, {{-154, 269}}, {{62, 267}}); return;
    default: return;
  }
}

// ---- Beast labels ----

bool TFep_KDraw::BeastLabel(int32_t Beast, uint8_t Level, uint8_t State, int32_t& DX, int32_t& DY, uint16_t& Colour,
                            bool& Large) {
  // The first index is the row from kRowOfBeast, the second the level; column 0 serves state 0 and
  // a level outside 1 to 5.
  static constexpr int16_t kOffsets[5][6][2] = {
      {{-47, -121}, {-60, -160}, {-47, -180}, {-47, -200}, {-47, -220}, {-47, -360}},
      {{-48, -241}, {-47, -286}, {-47, -341}, {-70, -331}, {-47, -331}, {-47, -331}},
      {{-9, -177}, {-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}},
      {{-42, -244}, {-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}},
      {{-37, -192}, {-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}},
  };
  // Beasts in model order 93, 94, 95, 96, 97, 160, 161, 162 share five rows.
  static constexpr int32_t kRowOfBeast[8] = {0, 1, 2, 3, 4, 3, 2, 4};
  if (!Within(Beast, 0, 7) || State > 3) return false;
  // Beast 5 (model 160) at level 3 in state 1 reads row 3, column 3, giving (-67, -321) with
  // colour 0xF800 in large text.
  const int32_t column = State == 0 || Level < 1 || Level > 5 ? 0 : Level;
  const auto& at = kOffsets[kRowOfBeast[Beast]][column];
  DX = at[0];
  DY = at[1];
  static constexpr uint16_t kColours[4] = {0xFFE0, 0xF800, 0xFFFF, 0x001F};
  Colour = kColours[State];
  Large = State != 0;
  return true;
}

void TFep_KDraw::DrawZoneBuildingName(const TFep_NPCModule& Building) {
  const int32_t beast = BeastOfModel(Building.FModel);
  // A negative number means a building without a beast, which gets no label.
  if (beast < 0) return;
  const TBeastRecord& record = wb_BeastRecords[static_cast<size_t>(beast)];
  int32_t dx = 0, dy = 0;
  uint16_t colour = 0;
  bool large = false;
  TDirectDrawSurface* back = GameBackBuffer();
  if (!BeastLabel(beast, record.Level, record.State, dx, dy, colour, large) || !back || !wb_Chinese) return;
  // FBeastX and FBeastY belong to the last beast figure drawn, so the figure has to be drawn
  // before its label.
  const int32_t x = FLayouts->FBeastX + dx, y = FLayouts->FBeastY + dy;
  const char* name = kBeastNames[static_cast<size_t>(beast)];
  if (large)
    wb_Chinese->DrawLargeText(x, y, 1, *back, name, 16, 200, 0, colour, 0);
  else
    wb_Chinese->DrawText(x, y, 1, *back, name, 16, 200, 0, colour, 0);
}

// Both ends of each range are excluded from picking. 305 to 373 takes in the intact and damaged
// pictures that DamagedPicture handles for items 45023 to 45027, such as 306 and its damaged form
// 320.
bool TFep_KDraw::IsPickablePicture(uint16_t Picture) {
  return !Within(Picture, 18, 32) && !Within(Picture, 305, 373) && !Within(Picture, 920, 956);
}
