// Drawing the tile map each frame: the ground composed into a ring of 48 x 48 tile
// pictures that scrolls with the view (so a frame normally only copies them), the
// coast and mountain layers from their atlases, and the four object lists with their
// cache of component pictures and per-instance animation.
#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "platform/Paths.h"
#include "scene/Fep_Draw.h"
#include "scene/GroundTextures.h"

namespace {

bool IsWaterEdgeCode(int32_t Code) { return Code >= 80 && Code <= 94; }

// C++'s % keeps the dividend's sign; tile columns left of the grid still sample the
// texture from its first period.
int32_t Wrap(int32_t v, int32_t m) { return ((v % m) + m) % m; }

}  // namespace

Twb_PlainPic* TFep_Draw::Target() const {
  Twb_PlainPic* t = wb_ScreenPic;
  return t && t->Pixels ? t : nullptr;
}

// Splits a pixel position into a tile and the offset within it: ViewX 100 gives column 2 and FSubX
// 4. The object, coast and mountain drawing reads these fields, so they must be set before any of
// it runs.
void TFep_Draw::SetView(int32_t ViewX, int32_t ViewY) {
  FViewCol = ViewX / 48;
  FViewRow = ViewY / 48;
  FSubX = ViewX % 48;
  FSubY = ViewY % 48;
}

// Layers go back to front, each painting over the one before: ground, coast, mountains, ground
// objects. Standing objects are only collected here, as indices for DrawStandingObject; lists 2
// and 3 have their own calls.
void TFep_Draw::DrawMap(int32_t ViewX, int32_t ViewY, TFep_ComArray& StandingList) {
  SetView(ViewX, ViewY);
  FHoverWorkKind = -1;
  // The pair -1, -1 means no view has been drawn yet, so the whole ring is reset. The ring starts
  // one tile left of and above the view, which is why the view's first tile is cell (1, 1).
  if (FLastViewCol == -1 && FLastViewRow == -1)
    FRing.ResetAll(FViewCol - 1, FViewRow - 1);
  else if (FViewCol != FLastViewCol || FViewRow != FLastViewRow)
    FRing.Scroll2(FViewCol - 1, FViewRow - 1);

  if (FTimedPhase) {
    const uint32_t now = wb_NowTime;
    // Unsigned subtraction gives the right elapsed time even when the clock value wraps around.
    if (now - FPhaseTime > 1200) {
      FPhase = (FPhase + 1) % 3;
      FPhaseTime = now;
    }
  } else {
    // Counter values 0 to 6 give phase 0, 7 to 13 phase 1 and 14 to 19 phase 2. The counter wraps
    // at 100, a multiple of 20, so the cycle has no jump there.
    FPhase = (FFrameCounter % 20) / 7;
  }

  // The ring's marker is cleared by its resets and scrolls (a map loaded, the view moved
  // by a tile): its cells may then show other pictures without being composed.
  const bool reset = FRing.Marker == 0;
  FRing.Marker = 1;
  // ComposeTiles must stay on the left of the ||: with reset first, a true value would skip the
  // call and leave the new cells uncomposed.
  const bool changed = ComposeTiles() || reset;
  if (Twb_PlainPic* t = Target()) DrawGround(*t, ViewX, ViewY, changed);
  DrawCoast();
  DrawMountains();
  DrawGroundObjects();
  StandingList.clear();
  CollectStandingObjects(StandingList);

  FFrameCounter = (FFrameCounter + 1) % 100;
  if (FFlowMode && FFrameCounter % 6 == 0) {
    // Kept inside one period either way, so a long run never overflows.
    FScrollX = Wrap(FScrollX - FScrollSpeedX, 432);
    FScrollY = Wrap(FScrollY - FScrollSpeedY, 336);
  }
  // Recorded here and not in SetView, because DrawStandingObject also calls SetView without moving
  // the ring. These two fields must describe the view the ring was last scrolled to.
  FLastViewCol = FViewCol;
  FLastViewRow = FViewRow;
}

// ---- The ground ----

int32_t TFep_Draw::TextureSlot(int32_t Code) const {
  // The phase may turn the code into another one before the lookup. An unknown code, or a texture
  // without a slot, falls back to the entry after the last real texture.
  const TGroundTexture* g = FindGroundTexture(PhaseGroundCode(Code, FPhase));
  const int32_t slot = g ? FTextureSlot[static_cast<size_t>(g->Texture)] : -1;
  return slot >= 0 ? slot : FTextureSlot[kTextureCount];
}

const Twb_PlainPic* TFep_Draw::TextureAt(int32_t Slot) const {
  // The default picture is the last; between freeing the textures and loading a map
  // there is none.
  if (FTextures.empty()) return nullptr;
  // Any slot out of range, -1 included, ends at the last picture, so the result is null only when
  // that entry holds none. FTextures keeps ownership.
  const size_t i = Slot >= 0 && static_cast<size_t>(Slot) < FTextures.size() ? static_cast<size_t>(Slot)
                                                                              : FTextures.size() - 1;
  return FTextures[i].get();
}

const Twb_PlainPic* TFep_Draw::TexturePicture(int32_t Code) const { return TextureAt(TextureSlot(Code)); }

TRect TFep_Draw::TextureOffset(int32_t c, int32_t r, int32_t Code) const {
  int32_t x, y;
  // These four codes repeat every 9 by 7 tiles (432 x 336) and move with the scroll; the others
  // repeat every 10 by 8 and stand still. Column 10 with FScrollX 420 gives 48 + 420 = 468,
  // wrapped to 36. The rectangle is not split at the period's end: x can be 431, so the texture
  // must continue up to 479.
  if (Code == 1 || Code == 2 || Code == 3 || Code == 10) {
    x = Wrap(Wrap(c, 9) * 48 + FScrollX, 432);
    y = Wrap(Wrap(r, 7) * 48 + FScrollY, 336);
  } else {
    x = Wrap(c, 10) * 48;
    y = Wrap(r, 8) * 48;
  }
  return TRect{x, y, x + 48, y + 48};
}

void TFep_Draw::DrawGroundTiles(Twb_PlainPic& Target, int32_t ViewX, int32_t ViewY) const {
  for (int32_t i = 1; i <= 13; ++i)
    for (int32_t j = 1; j <= 18; ++j) {
      // Every cell of the 18 x 13 window is copied, whether or not ComposeTiles touched it this
      // frame. The clamp keeps Index inside the three phase pictures.
      const auto* cell = static_cast<const TFep_CahPic*>(FRing.GetCell(j, i).Pic);
      const int32_t p = std::clamp(cell->Index, 0, 2);
      Target.Draw((FViewCol + j - 1) * 48 - ViewX, (FViewRow + i - 1) * 48 - ViewY, cell->Pics[static_cast<size_t>(p)], 0);
    }
}

// Draws the tiles, or copies a saved layer when nothing has moved. The first frame of a view draws
// tiles, the second draws them and saves the result, and from the third on rows are copied until
// the view, the target size or a tile changes.
void TFep_Draw::DrawGround(Twb_PlainPic& Target, int32_t ViewX, int32_t ViewY, bool TilesChanged) {
  const bool again = ViewX == FDrawnViewX && ViewY == FDrawnViewY && !TilesChanged;
  FDrawnViewX = ViewX;
  FDrawnViewY = ViewY;
  const bool sized = FGroundLayer.Width == Target.Width && FGroundLayer.Height == Target.Height;
  // Any difference drops the layer at once. It can come back only through a full redraw followed
  // by the saving steps below.
  if (!again || !sized || !KeepGroundLayer) FGroundKept = false;
  if (FGroundKept && FGroundViewX == ViewX && FGroundViewY == ViewY) {
    // The tiles are plain copies that do not overlap: the layer's rows over the area
    // they cover are what the tiles would write there.
    const size_t bytes = static_cast<size_t>(FGroundArea.Width()) * 2;
    for (int32_t y = FGroundArea.Top; y < FGroundArea.Bottom; ++y)
      std::memcpy(Target.Row(y) + FGroundArea.Left, FGroundLayer.Row(y) + FGroundArea.Left, bytes);
    return;
  }
  DrawGroundTiles(Target, ViewX, ViewY);
  if (!again || !KeepGroundLayer) return;
  // The second frame of a view that stays: the tiles just drawn become the layer. Every
  // cell is a whole 48 x 48 picture, so the tiles cover one rectangle of the target.
  for (int32_t i = 1; i <= 13; ++i)
    for (int32_t j = 1; j <= 18; ++j) {
      const auto* cell = static_cast<const TFep_CahPic*>(FRing.GetCell(j, i).Pic);
      const Twb_PlainPic& pic = cell->Pics[static_cast<size_t>(std::clamp(cell->Index, 0, 2))];
      // A cell without pixels or of another size would leave part of the rectangle unpainted, and
      // the layer would then hold stale target pixels. The tiles are simply drawn again next
      // frame.
      if (!pic.Pixels || pic.Width != 48 || pic.Height != 48) return;
    }
  const int32_t left = FViewCol * 48 - ViewX, top = FViewRow * 48 - ViewY;
  // With the view at 100, 50 the tiles start at -4, -2 and end at 860, 622; on an 800 x 600 target
  // the area becomes 0, 0 to 800, 600. Both row copies depend on this clipping to stay inside the
  // pictures.
  FGroundArea = IntersectRect(TRect{left, top, left + 18 * 48, top + 13 * 48}, TRect{0, 0, Target.Width, Target.Height});
  if (FGroundArea.IsEmpty() || (!sized && !FGroundLayer.SetSize(Target.Width, Target.Height))) return;
  const size_t bytes = static_cast<size_t>(FGroundArea.Width()) * 2;
  for (int32_t y = FGroundArea.Top; y < FGroundArea.Bottom; ++y)
    std::memcpy(FGroundLayer.Row(y) + FGroundArea.Left, Target.Row(y) + FGroundArea.Left, bytes);
  FGroundViewX = ViewX;
  FGroundViewY = ViewY;
  // Set last, so that every early return above leaves the layer unused.
  FGroundKept = true;
}

// Brings the visible cells up to date and reports whether any of them now shows something else.
// DrawGround relies on that answer: a change not reported here would leave an old layer on screen.
bool TFep_Draw::ComposeTiles() {
  bool changed = false;
  for (int32_t r = FViewRow; r <= FViewRow + 12; ++r)
    for (int32_t c = FViewCol; c <= FViewCol + 17; ++c) {
      auto& cell = *static_cast<TFep_CahPic*>(FRing.GetCell(c - FViewCol + 1, r - FViewRow + 1).Pic);
      // Such a tile is not composed: its cell keeps its Index and pictures, and DrawGroundTiles
      // still copies them.
      if (Layer(c, r, 2) != 0) continue;
      const int32_t code = Layer(c, r, 0);
      // Only these three codes use a picture per phase; all others stay on picture 0 and are
      // composed once.
      const int32_t p = code == 80 || code == 90 || code == 98 ? FPhase : 0;
      // A phase change counts as a change even when the picture for that phase is already
      // composed, because the cell now shows a different one.
      changed |= cell.Index != p;
      cell.Index = p;
      // States marks the pictures already composed. Flow mode ignores it, since the scroll offset
      // moves the texture inside the tile.
      if (!FFlowMode && cell.States[p]) continue;
      changed = true;
      Twb_PlainPic& pic = cell.Pics[static_cast<size_t>(p)];
      if (const Twb_PlainPic* src = TexturePicture(code))
        pic.DrawRect(0, 0, *src, TextureOffset(c, r, code), 0);
      else
        std::fill_n(pic.Pixels, 48 * 48, uint16_t{0});
      cell.States[p] = 1;
      // Index must already be set, because the blending draws into the picture it selects. The
      // neighbours are read from the map and not from the ring, so the order of the cells does not
      // matter.
      BlendNeighbours(c, r, cell);
    }
  return changed;
}

// Lays the edges of higher-priority neighbours over a freshly filled tile. Each neighbour supplies
// its own mask column; the mask row tells from which side it reaches in.
void TFep_Draw::BlendNeighbours(int32_t c, int32_t r, TFep_CahPic& Cell) {
  struct TEntry {
    int32_t Priority = 0, Code = 0, MaskCol = 0, Direction = 0;
  };
  const int32_t own = GroundTexturePriority(Layer(c, r, 0));
  std::array<TEntry, 8> e{};
  int32_t n = 0;
  for (int32_t dr = -1; dr <= 1; ++dr)
    for (int32_t dc = -1; dc <= 1; ++dc) {
      if (dr == 0 && dc == 0) continue;
      const int32_t nc = c + dc, nr = r + dr;
      if (nc >= 0 && nc < FWidth && nr >= 0 && nr < FHeight) {
        const int32_t code = Layer(nc, nr, 0);
        // 7 - n is the direction seen from the neighbour: the left one is number 3 and gets row 4,
        // the number of the right one. n also advances for neighbours that are skipped, otherwise
        // the later rows would shift.
        if (const int32_t priority = GroundTexturePriority(code); priority > 0)
          e[static_cast<size_t>(n)] = {priority, code, Layer(nc, nr, 1), 7 - n};
      }
      ++n;
    }
  // Exchanges in this exact order: entries of equal priority keep a fixed order that
  // decides which edge lies on top.
  for (size_t i = 0; i < e.size(); ++i)
    for (size_t k = i + 1; k < e.size(); ++k)
      if (e[k].Priority < e[i].Priority) std::swap(e[i], e[k]);
  // The highest priority is drawn last and ends on top. The exchanges above are not stable:
  // priorities 5a, 5b, 3 become 3, 5b, 5a, so a library sort could change which of two equal edges
  // wins.
  for (const TEntry& x : e)
    if (x.Priority > own) BlendNeighbour(c, r, x.MaskCol, x.Direction, x.Code, Cell);
}

void TFep_Draw::BlendNeighbour(int32_t c, int32_t r, int32_t MaskCol, int32_t MaskRow, int32_t Code,
                               TFep_CahPic& Cell) {
  // Water edges only run into water.
  if (IsWaterEdgeCode(Code) && !IsWaterEdgeCode(Layer(c, r, 0))) return;
  const Twb_PlainPic* src = TexturePicture(Code);
  if (!src) return;
  // The offset comes from this tile's position, not the neighbour's, so the texture runs on
  // without a seam across the border. FScratch is shared by all blends and is refilled here each
  // time.
  FScratch.DrawRect(0, 0, *src, TextureOffset(c, r, Code), 0);
  // White mask pixels keep the neighbour's ground, black ones become the scratch's
  // key and let the tile's own ground through.
  if (FMaskPic) FScratch.DrawRect(0, 0, *FMaskPic, TRect{MaskCol * 48, MaskRow * 48, MaskCol * 48 + 48, MaskRow * 48 + 48}, 1);
  Cell.Pics[static_cast<size_t>(std::clamp(Cell.Index, 0, 2))].Draw(0, 0, FScratch, 1);
}

// ---- Coast and mountains ----

void TFep_Draw::DrawCoast() {
  Twb_PlainPic* t = Target();
  if (!t || !FCoastPic) return;
  for (int32_t r = std::max(FViewRow - 2, 0); r <= std::min(FViewRow + FCullRows + 3, FHeight); ++r)
    for (int32_t c = std::max(FViewCol - 2, 0); c <= std::min(FViewCol + FCullCols + 3, FWidth); ++c) {
      const int32_t code = Layer(c, r, 4);
      if (code == 0 || code == 46 || code == 92 || code > 89) continue;
      // Codes come in threes: e is the shape and v one of three variants side by side. Code 56
      // gives e 18 and v 1, hence g 3 in the second half of the atlas, rows 1776 to 1920.
      const int32_t e = (code - 1) / 3, v = (code - 1) % 3;
      const int32_t g = e >= 16 ? e - 15 : e;
      const int32_t half = e >= 16 ? 1488 : 0;
      int32_t w = 144, top = 0, bottom = 0, dx = 0;
      switch (g) {
        case 1: top = 0, bottom = 144; break;
        case 2: top = 144, bottom = 288, dx = -48; break;
        case 3: top = 288, bottom = 432; break;
        case 4: top = 432, bottom = 528; break;
        case 5: top = 528, bottom = 672; break;
        case 7: top = 672, bottom = 816; break;
        case 8: top = 816, bottom = 912, dx = -48; break;
        case 10: top = 912, bottom = 1056, dx = -48; break;
        case 11: top = 1056, bottom = 1200, dx = -48; break;
        case 12: w = 96, top = 1200, bottom = 1296; break;
        case 13: w = 96, top = 1296, bottom = 1392; break;
        case 14: w = 96, top = 1392, bottom = 1488; break;
        default: continue;  // groups 0, 6, 9 and 15 have no picture
      }
      // The picture hangs from its tile's top left corner; dx moves it a tile to the left for
      // shapes that extend to that side.
      const int32_t px = (c - FViewCol) * 48 - FSubX, py = (r - FViewRow) * 48 - FSubY;
      t->DrawRect(px + dx, py, *FCoastPic, TRect{v * w, top + half, v * w + w, bottom + half}, 1);
    }
}

void TFep_Draw::DrawMountains() {
  if (FFlowMode) {
    DrawFlowMountains();
    return;
  }
  Twb_PlainPic* t = Target();
  if (!t || !FMountainPic) return;
  // No picture reaches more than 240 pixels, five tiles, below the top of its own tile, so four
  // rows above the view are enough.
  for (int32_t r = std::max(FViewRow - 4, 0); r <= std::min(FViewRow + FCullRows + 1, FHeight); ++r)
    for (int32_t c = std::max(FViewCol, 0); c <= std::min(FViewCol + FCullCols + 1, FWidth); ++c) {
      const int32_t code = Layer(c, r, 3);
      if (code == 0 || code >= 46) continue;
      const int32_t g = (code - 1) / 3, v = (code - 1) % 3;
      // The mountain two rows below decides how much of this picture's foot is shown. Code 4 (g 1)
      // takes rows 0 to 240 with nothing below, but only 0 to 144 above another code 4. b == 0 is
      // tested separately because codes 1 to 3 also give bg 0.
      const int32_t b = Layer(c, r + 2, 3);
      const int32_t bg = (b - 1) / 3;  // toward zero: 0 for no mountain below
      int32_t w = 144, top = 0, bottom = 0, dx = -48, dy = 0;
      switch (g) {
        case 1: top = 0, bottom = b == 0 || bg == 5 ? 240 : 144; break;
        case 2: top = 240, bottom = b == 0 || bg == 10 ? 480 : 288, dx = -96; break;
        case 3: w = 96, top = 480, bottom = b != 0 ? 576 : 672, dy = 48; break;
        case 4: top = 672, bottom = bg == 5 ? 864 : 796; break;
        case 5: top = 864, bottom = b == 0 || bg == 5 || bg == 1 ? 1056 : bg == 13 ? 988 : 960, dx = 0; break;
        case 6: w = 96, top = 864, bottom = 912, dy = 48; break;
        case 7: w = 96, top = 1056, bottom = bg == 5 ? 1248 : 1152, dy = 48; break;
        case 8: top = 1248, bottom = bg == 10 ? 1440 : 1382, dx = -96; break;
        case 9: w = 96, top = 1344, bottom = 1392; break;
        case 10: top = 1440, bottom = b == 0 || bg == 10 || bg == 2 ? 1632 : bg == 14 ? 1564 : 1536, dx = -144; break;
        case 11: w = 96, top = 1632, bottom = bg == 10 ? 1824 : 1738, dy = 48; break;
        case 12: w = 96, top = 1824, bottom = 1920; break;
        case 13: w = 96, top = 1920, bottom = 2016; break;
        case 14: w = 96, top = 2016, bottom = 2108; break;
        default: continue;  // codes 1..3
      }
      const int32_t px = (c - FViewCol) * 48 - FSubX, py = (r - FViewRow) * 48 - FSubY;
      t->DrawRect(px + dx, py + dy, *FMountainPic, TRect{v * w, top, v * w + w, bottom}, 1);
    }
}

void TFep_Draw::DrawFlowMountains() {
  Twb_PlainPic* t = Target();
  if (!t || !FMountainPic) return;
  for (int32_t r = std::max(FViewRow - 2, 0); r <= std::min(FViewRow + FCullRows + 3, FHeight); ++r)
    for (int32_t c = std::max(FViewCol - 2, 0); c <= std::min(FViewCol + FCullCols + 3, FWidth); ++c) {
      const int32_t code = Layer(c, r, 3);
      if (code == 0 || code == 46 || code == 92) continue;
      const int32_t g = (code - 1) / 3, x = ((code - 1) % 3) * 48;
      int32_t top = 0, bottom = 0;
      // The atlas is packed without gaps: groups 5, 7, 10 and 11 are two tiles high, the others
      // one. As 6 and 9 are absent, the formula changes along the way. Code 23 gives g 7 and x 48,
      // rows 288 to 384.
      if (g >= 1 && g <= 4) top = (g - 1) * 48, bottom = g * 48;
      else if (g == 5 || g == 7 || g == 10) top = (g - 1) * 48, bottom = (g + 1) * 48;
      else if (g == 8) top = g * 48, bottom = (g + 1) * 48;
      else if (g == 11) top = g * 48, bottom = g * 48 + 96;
      else if (g >= 12 && g <= 15) top = (g + 1) * 48, bottom = g * 48 + 96;
      else continue;  // groups 6 and 9 have no cell of their own in this atlas
      const int32_t px = (c - FViewCol) * 48 - FSubX, py = (r - FViewRow) * 48 - FSubY;
      t->DrawRect(px, py, *FMountainPic, TRect{x, top, x + 48, bottom}, 1);
    }
}

// ---- Object lists ----

bool TFep_Draw::ObjectVisible(const TFep_MapObject& o) const {
  // Only the anchor tile is tested, with a margin of four tiles for pictures that reach into the
  // view from outside.
  return o.Row >= FViewRow - 4 && o.Row <= FViewRow + FCullRows + 4 && o.Col >= FViewCol - 4 &&
         o.Col <= FViewCol + FCullCols + 4;
}

// The caller must have checked that ComponentSlot is not negative, since the result is used as an
// index here. Returns the outcome of the hover test.
bool TFep_Draw::DrawObject(const TFep_MapObject& o, int32_t Slot) {
  TFep_Com& com = FComs[static_cast<size_t>(ComponentSlot(o.Com))];
  // Computed in 64 bits, so that extreme columns or rows cannot overflow before the range test
  // below.
  const int64_t x = (int64_t{o.Col} - FViewCol) * 48 - com.HotX - FSubX;
  const int64_t y = (int64_t{o.Row} - FViewRow) * 48 - com.HotY - FSubY;
  // An entry far off the map (a damaged list) is nowhere near the screen.
  constexpr int64_t kFar = int64_t{1} << 20;
  if (x < -kFar || x > kFar || y < -kFar || y > kFar) return false;
  return com.Draw(*this, static_cast<int32_t>(x), static_cast<int32_t>(y), Slot);
}

void TFep_Draw::DrawGroundObjects() {
  int32_t slot = 0;
  for (int32_t i = 0; i < FObjectCount[0]; ++i) {
    const TFep_MapObject& o = FObjects[0][static_cast<size_t>(i)];
    if (!ObjectVisible(o) || ComponentSlot(o.Com) < 0) continue;
    FCurrentEntry = i + 1;
    // Slots are handed out only to objects actually drawn, so an object's animation slot depends
    // on how many visible ones precede it. A later hit replaces an earlier one, which makes the
    // topmost object win. The entry is stored counting from 1.
    if (DrawObject(o, slot++)) FHoverEntry = i + 1;
  }
}

void TFep_Draw::DrawObjectList(int32_t List) {
  int32_t slot = 0;
  for (int32_t i = 0; i < FObjectCount[static_cast<size_t>(List)]; ++i) {
    const TFep_MapObject& o = FObjects[static_cast<size_t>(List)][static_cast<size_t>(i)];
    if (ObjectVisible(o) && ComponentSlot(o.Com) >= 0) DrawObject(o, slot++);
  }
}

void TFep_Draw::DrawOverObjects() { DrawObjectList(2); }

void TFep_Draw::DrawTopObjects() { DrawObjectList(3); }

void TFep_Draw::CollectStandingObjects(TFep_ComArray& List) const {
  for (int32_t i = 0; i < FObjectCount[1]; ++i) {
    const TFep_MapObject& o = FObjects[1][static_cast<size_t>(i)];
    // The margins are wider than in ObjectVisible. The component is not checked here;
    // DrawStandingObject does that.
    if (o.Row >= FViewRow - 5 && o.Row <= FViewRow + FCullRows + 12 && o.Col >= FViewCol - 10 &&
        o.Col <= FViewCol + FCullCols + 10)
      List.push_back(i);
  }
}

void TFep_Draw::DrawStandingObject(int32_t ViewX, int32_t ViewY, int32_t Entry, int32_t Slot) {
  SetView(ViewX, ViewY);
  if (Entry < 0 || Entry >= FObjectCount[1]) return;
  const TFep_MapObject& o = FObjects[1][static_cast<size_t>(Entry)];
  if (ComponentSlot(o.Com) >= 0) DrawObject(o, Slot);
}

// ---- Components ----

void TFep_Draw::TrimPictureCache() {
  const auto bytes = [](const TPicCacheSlot& s) { return int64_t{s.Pic->Width} * s.Pic->Height * 2; };
  int64_t size = 0;
  for (const TPicCacheSlot& s : FPicCache)
    if (s.Com != -1) size += bytes(s);
  // Starts just after the cursor, at the slot that is next to be reused, and never reaches the
  // cursor's own. The picture just loaded therefore survives even if it exceeds the budget alone.
  for (int32_t k = 1; k < kPicCacheSize && size > FPictureBudget; ++k) {
    TPicCacheSlot& s = FPicCache[static_cast<size_t>((FPicCursor + k) % kPicCacheSize)];
    if (s.Com == -1) continue;
    size -= bytes(s);
    // An emptied slot gets a new empty picture instead of null, because Pic is dereferenced
    // without a test.
    s.Pic = std::make_unique<Twb_Mem8bit>();
    s.Pic->SetKeyFlags(1);
    s.Com = -1;
  }
}

bool TFep_Com::Draw(TFep_Draw& Map, int32_t X, int32_t Y, int32_t Slot) {
  Map.FHoverCom = -1;
  DrawnByWork = 0;
  // A slot no table record defined has no picture.
  if (Number < 0) return false;
  // Any other negative count is a damaged record: it stays still.
  if (FrameCount > 0) Animate(Map, Slot);
  // DrawnByWork, cleared above, is tested after this call: when set, the component's own picture
  // is not drawn, but it is still loaded and used for the hover test.
  if (Number >= 3544 && Number <= 3571) DrawWorkState(Map, X, Y);
  Twb_PlainPic* target = Map.Target();
  // Free slots hold -1 and cannot match, as negative numbers have already returned.
  for (const TFep_Draw::TPicCacheSlot& s : Map.FPicCache)
    if (s.Com == Number) {
      if (!DrawnByWork && target) target->DrawRect(X, Y, *s.Pic, Source, 1);
      return HoverTest(Map, X, Y, s.Pic.get());
    }
  // On a miss the slot at the cursor is overwritten, whatever it held, so the cache is replaced in
  // turn and not by last use.
  TFep_Draw::TPicCacheSlot& s = Map.FPicCache[static_cast<size_t>(Map.FPicCursor)];
  s.Com = Number;
  s.Pic = std::make_unique<Twb_Mem8bit>();
  s.Pic->SetKeyFlags(1);
  int entry = -1;
  if (Twb_MrgFile* archive = TFep_Draw::FindEntry(Map.FComArchives, Name, entry))
    s.Pic->LoadFromMrg(*archive, entry);
  else
    // The slot keeps the number with an empty picture, so the search is not repeated
    // every frame.
    EngineLogError("component " + std::to_string(Number) + " picture \"" + Name + "\" is in no component archive");
  if (!DrawnByWork && target) target->DrawRect(X, Y, *s.Pic, Source, 1);
  const Twb_Mem8bit* picture = s.Pic.get();
  // Must run before the cursor moves on: trimming spares only the cursor's slot, and picture still
  // points into it.
  Map.TrimPictureCache();
  Map.FPicCursor = (Map.FPicCursor + 1) % TFep_Draw::kPicCacheSize;
  return HoverTest(Map, X, Y, picture);
}

void TFep_Com::Animate(TFep_Draw& Map, int32_t Slot) {
  if (FrameCount <= 0) return;
  // The table has two halves: entries 0 to 1023 hold the current frame of each slot, the next 1024
  // its speed. Higher slot numbers wrap around and share an entry.
  const size_t s = static_cast<size_t>(((Slot % 1024) + 1024) % 1024);
  int32_t speed = Map.FAnimTable[1024 + s] + SpeedAdjust;
  if (speed <= 0) speed = 2;
  // Speed is the number of map frames per step: with 8 the picture advances at counters 7, 15, 23
  // and so on. The sum never exceeds 100, so a speed above that stands still.
  if ((Map.FFrameCounter + 1) % speed == 0)
    Map.FAnimTable[s] = static_cast<uint8_t>((Map.FAnimTable[s] + 1) % FrameCount);
  // Reduced again because the slot may last have served a component with more frames: a stored 7
  // becomes frame 3 of 4.
  const int32_t f = Map.FAnimTable[s] % FrameCount;
  // Frames lie below one another, so frame 3 at height 64 is rows 192 to 256. Source belongs to
  // the component and not to the instance, so it has to be set before every draw.
  Source = TRect{Source.Left, f * Height, Source.Left + Width, (f + 1) * Height};
}
