// The grid both building views share: packs, draw lists, cells, walk mask, frames and
// the placing of one picture on a cell.
#include "scene/LayoutGrid.h"

#include "scene/FreeSpotProbe.h"

#include <algorithm>
#include <utility>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FileLog.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "scene/SC_SceneHandle.h"
#include "world/DZCells.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Zaumem8bit.h"

namespace {

// Reads two bytes, low byte first: 34 12 gives 0x1234. The uint8_t casts stop a byte above 0x7F
// from being sign-extended into the high half. Nothing is checked here, so the caller must know
// that at + 1 lies inside b.
uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t U32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

// Sizes in bytes of the packed entries. The readers use the first five bytes of a picture record
// and the first ten of a model part, but must step by the full size.
constexpr size_t kRecordSize = 9;
constexpr size_t kModelHeader = 33;
constexpr size_t kPartSize = 11;

// Keeps the screen inside the map: with Extent 2000 and Screen 800, an origin of 1250 becomes
// 1200.
void ClampOrigin(int32_t& Origin, int32_t Extent, int32_t Screen) {
  if (Origin < 0) Origin = 0;
  if (Origin >= Extent - Screen) Origin = Extent - Screen;
}

}  // namespace

TPictureSlots::TPictureSlots() {
  // Colour 0 is the building pictures' transparent colour in every keyed draw.
  for (TSlot& s : FSlots) s.Picture.SetKeyFlags(1);
}

int32_t TPictureSlots::Get(int16_t Picture, const std::string& Name, const std::vector<Twb_MrgFile*>& Archives) {
  for (int32_t i = 0; i < kSlots; ++i)
    if (FSlots[static_cast<size_t>(i)].Number == Picture) return i;
  const int32_t slot = FNextSlot;
  TSlot& s = FSlots[static_cast<size_t>(slot)];
  // The number is set before the archives are searched, so a picture that none of them has counts
  // as a hit next time and is not searched for again while the slot keeps it.
  s.Number = Picture;
  for (Twb_MrgFile* archive : Archives) {
    if (const int entry = archive->IndexOf(Name); entry >= 0) {
      s.Picture.LoadFromMrg(*archive, entry);
      break;
    }
  }
  // The cursor moves on a miss and not on a hit, so the slot filled longest ago is replaced next,
  // however recently it was drawn. A reference to a slot's picture is good until that slot's turn
  // comes.
  FNextSlot = (FNextSlot + 1) % kSlots;
  return slot;
}

TLayoutGrid::TLayoutGrid(TPackNames Packs) : FPacks(std::move(Packs)) {
  // Each cell starts out blocked; walkable ground has to be opened through FillWalkMask or
  // SetCellsBlocked.
  FWalkMask.fill(0xFF);
  // The ring's phases are drawn from a generator of their own, started where the
  // program's stands, so that a cosmetic table does not shift the game's sequence.
  TRandom phases(RandSeed());
  // Values run 0..99 and may exceed a picture's frame count, which is why AnimatedPicture reduces
  // them by the remainder.
  for (uint8_t& b : FRing) b = static_cast<uint8_t>(phases.Random(100));
  FMarker.SetKeyFlags(1);
}

TLayoutGrid::~TLayoutGrid() {
  // The pointer is cleared only if it still names this grid, so a layout installed in the meantime
  // stays.
  if (wb_MapView && wb_MapView->FLayout == this) wb_MapView->FLayout = nullptr;
}

// ---- Model packs ----

void TLayoutGrid::LoadModelPacks() {
  // Without this file neither pack is read and the tables keep what they held. Past it the two
  // packs load independently, so one that cannot be read does not hold back the other.
  if (!FileExists(wb_ProgramFolder + FPacks.PresentAs)) return;
  std::string bytes;
  if (ReadWholeFile(wb_ProgramFolder + FPacks.Properties, bytes)) LoadPictureProperties(bytes);
  bytes.clear();
  if (ReadWholeFile(wb_ProgramFolder + FPacks.Definitions, bytes)) LoadModelDefinitions(std::move(bytes));
}

void TLayoutGrid::LoadPictureProperties(std::string_view Bytes) {
  // The division drops an incomplete record at the end: 47 bytes give 5 records.
  size_t count = Bytes.size() / kRecordSize;
  if (count > static_cast<size_t>(kMaxRecords)) {
    WriteErrorLog(FPacks.Label + "_Kbjs.pkb: " + std::to_string(count) + " picture records, only " +
                  std::to_string(kMaxRecords) + " read");
    count = kMaxRecords;
  }
  // Both tables are wiped first, so nothing of an earlier pack survives. A picture without a
  // record is left with index 0, the same as the picture of the first record.
  std::fill(FPicIndex.begin(), FPicIndex.end(), uint16_t{0});
  std::fill(FRecords.begin(), FRecords.end(), TPicRecord{});
  for (size_t i = 0; i < count; ++i) {
    const size_t at = i * kRecordSize;
    TPicRecord& r = FRecords[i];
    r.Picture = U16(Bytes, at);
    r.Anchor = static_cast<uint8_t>(Bytes[at + 2]);
    r.Frames = static_cast<uint8_t>(Bytes[at + 3]);
    r.BaseHeight = static_cast<uint8_t>(Bytes[at + 4]);
    CorrectRecord(r);
    // Indexed after CorrectRecord, by the number the record then holds. If two records name the
    // same picture, the later one wins.
    FPicIndex[r.Picture] = static_cast<uint16_t>(i);
  }
  FRecordCount = static_cast<int32_t>(count);
}

// The pack is a 2-byte count, a 4-byte size for each model, then the definitions back to back.
// Sizes are summed into start offsets, and the bytes are kept for ReadModel to cut from. A pack
// shorter than its count leaves no models.
void TLayoutGrid::LoadModelDefinitions(std::string Bytes) {
  FDefinitions = std::move(Bytes);
  FOffsets.fill(0);
  FModelCount = 0;
  if (FDefinitions.size() < 2) return;
  const size_t declared = U16(FDefinitions, 0);
  size_t count = declared;
  if (count > static_cast<size_t>(kModelIds)) {
    WriteErrorLog(FPacks.Label + "_Kcbs.pkb: " + std::to_string(count) + " model definitions, only " +
                  std::to_string(kModelIds) + " read");
    count = kModelIds;
  }
  // A size table cut short keeps the definitions whose sizes are there.
  count = std::min(count, (FDefinitions.size() - 2) / 4);
  // The definitions begin after the whole declared size table, even when fewer models are kept, so
  // this uses declared and not count. Three models of 40, 50 and 60 bytes get offsets 14, 54, 104
  // and 164, the last being the end of the third.
  FOffsets[0] = 2 + 4 * declared;
  for (size_t i = 1; i <= count; ++i) FOffsets[i] = FOffsets[i - 1] + U32(FDefinitions, 2 + 4 * (i - 1));
  FModelCount = static_cast<int32_t>(count);
}

void TLayoutGrid::ReadModel(uint16_t Id) {
  TModel& m = FModel;
  // The counts are zeroed first, so an unknown Id or an empty definition leaves a model without
  // parts. Old entries in Parts are not wiped; PartCount tells how many are valid.
  m.Placement = m.Width = m.Depth = m.PartCount = 0;
  if (Id >= FModelCount) return;
  // The definition ends at its size or at the end of the file, whichever comes first.
  const uint64_t start = FOffsets[Id];
  const uint64_t end = std::min<uint64_t>(FOffsets[Id + 1u], FDefinitions.size());
  if (start >= end) return;
  const std::string_view d(FDefinitions.data() + start, static_cast<size_t>(end - start));
  // Each field is taken only if the definition reaches its byte, so a short one keeps zeros for
  // the rest. These three bytes are stored XORed with their masks.
  if (d.size() >= 1) m.Placement = static_cast<uint8_t>(d[0] ^ kKindMask);
  if (d.size() >= 30) m.Width = static_cast<uint8_t>(d[29] ^ kWidthMask);
  if (d.size() >= 31) m.Depth = static_cast<uint8_t>(d[30] ^ kDepthMask);
  if (d.size() < kModelHeader) return;
  size_t parts = static_cast<uint8_t>(d[32]);
  if (parts > static_cast<size_t>(kMaxParts)) {
    WriteErrorLog(FPacks.Label + "_Kcbs.pkb: model " + std::to_string(Id) + " has " + std::to_string(parts) +
                  " parts, only " + std::to_string(kMaxParts) + " read");
    parts = kMaxParts;
  }
  // Parts that do not fit completely are dropped: 25 bytes after the header hold two parts of 11.
  parts = std::min(parts, (d.size() - kModelHeader) / kPartSize);
  for (size_t i = 0; i < parts; ++i) {
    const size_t at = kModelHeader + i * kPartSize;
    TModelPart& p = m.Parts[i];
    p.Picture = U16(d, at);
    CorrectPart(p);
    p.Column = static_cast<int32_t>(U32(d, at + 2));
    p.Row = static_cast<int32_t>(U32(d, at + 6));
  }
  m.PartCount = static_cast<uint8_t>(parts);
}

// ---- Draw lists ----

void TLayoutGrid::ClearDrawLists() {
  for (TLayer& l : FLayers) {
    std::fill(l.Items.begin(), l.Items.begin() + l.Count, TDrawItem{});
    l.Count = 0;
  }
}

// Inserts the item at its sorted place, so the list is ready to draw without a sort afterwards. A
// full layer drops the item silently.
void TLayoutGrid::AddDrawItem(uint16_t Picture, int32_t Column, int32_t Row, int32_t Layer, int16_t PieceIndex) {
  // Picture 0 marks a free item: there is nothing to add.
  if (Layer < 0 || Layer > 2 || Picture == 0) return;
  TLayer& l = FLayers[static_cast<size_t>(Layer)];
  if (l.Count >= kLayerItems) return;
  const int32_t w = PictureWidth(Picture);
  const int32_t v = w > 96 ? w / 2 : 0;
  TDrawItem item;
  item.Picture = Picture;
  item.Column = Column;
  item.Row = Row;
  item.Piece = PieceIndex;
  int32_t x = 0, y = 0;
  CellToPixel(Column, Row, x, y);
  const TPicRecord& r = RecordOf(Picture);
  // For anchors 0 and 1 this is the left edge PlacePicture will compute, before the view is taken
  // off, plus 48; the shared 48 does not affect the order.
  item.XKey = r.Anchor == 0 ? x - v : r.Anchor == 1 ? x + 48 - v : 0;
  // The smaller key comes first: y 400 with base height 30 gives 370 and goes before y 380 with
  // base height 0.
  item.DepthKey = y - r.BaseHeight;
  // The list stays sorted by depth, then x; an item goes after every item with the
  // same keys, so equal pieces keep the order they were added in.
  const auto begin = l.Items.begin(), end = l.Items.begin() + l.Count;
  const auto at = std::upper_bound(begin, end, item, [](const TDrawItem& a, const TDrawItem& b) {
    return a.DepthKey != b.DepthKey ? a.DepthKey < b.DepthKey : a.XKey < b.XKey;
  });
  // The ranges overlap, so the tail is moved from its last item backwards. The count check above
  // guarantees the free place at end.
  std::move_backward(at, end, end + 1);
  *at = item;
  ++l.Count;
}

// ---- Cells ----

void TLayoutGrid::PixelToCell(int32_t X, int32_t Y, int32_t& Column, int32_t& Row) const {
  TDZCells::PixelToCell(Column, Row, X, Y, 0, 0, FWidth, FHeight);
}

void TLayoutGrid::CellToPixel(int32_t Column, int32_t Row, int32_t& X, int32_t& Y) const {
  TDZCells::CellToPixel(X, Y, Column, Row, 0, 0, FWidth, FHeight);
}

void TLayoutGrid::ScreenToCell(int32_t X, int32_t Y, int32_t& Column, int32_t& Row) const {
  PixelToCell(X + FViewX, Y + FViewY, Column, Row);
}

// Goes to the cell and back, which replaces the point by the one CellToPixel gives for its cell.
void TLayoutGrid::SnapToCell(int32_t& X, int32_t& Y) const {
  int32_t c = 0, r = 0;
  PixelToCell(X, Y, c, r);
  CellToPixel(c, r, X, Y);
}

// Cells outside the grid count as blocked. The mask is stored in bands of eight columns with one
// byte per row, the leftmost column in the highest bit: column 10, row 5 is bit 0x20 of byte
// kMaskBand + 5.
bool TLayoutGrid::IsBlockedCell(int32_t Column, int32_t Row) const {
  if (Column < 0 || Column >= kGrid || Row < 0 || Row >= kGrid) return true;
  return (FWalkMask[static_cast<size_t>(Column / 8) * kMaskBand + static_cast<size_t>(Row)] &
          (0x80 >> (Column % 8))) != 0;
}

bool TLayoutGrid::IsBlockedAtPixel(int32_t X, int32_t Y) const {
  int32_t c = 0, r = 0;
  PixelToCell(X, Y, c, r);
  return IsBlockedCell(c, r);
}

// Tries the cell itself, then the probe's offsets ring by ring, and takes the first free one.
// Column and Row change only when such a cell is found.
bool TLayoutGrid::FindFreeCell(int32_t& Column, int32_t& Row) const {
  const int32_t c0 = Column, r0 = Row;
  if (!IsBlockedCell(c0, r0)) return true;
  // Once ring k reaches past the grid on every side, no later probe lands on it.
  const auto past = [c0, r0](int32_t k) {
    const int32_t d = 2 * k + 1;
    return c0 - d < 0 && c0 + d >= kGrid && r0 - d < 0 && r0 + d >= kGrid;
  };
  TFreeSpotProbe probe;
  for (int32_t k = 0;; ++k) {
    for (int32_t i = 0; i < TFreeSpotProbe::kPerRing; ++i) {
      probe.Next();
      if (!IsBlockedCell(c0 + probe.Dx(), r0 + probe.Dy())) {
        Column = c0 + probe.Dx();
        Row = r0 + probe.Dy();
        return true;
      }
    }
    // Tested after a complete ring, this ends the search even when the whole grid is blocked.
    if (past(k)) return false;
  }
}

void TLayoutGrid::SetCellBlocked(int32_t Column, int32_t Row, bool Blocked) {
  // The storage holds columns up to 303 and row 300; nothing beyond is written.
  if (Column < 0 || Column >= 304 || Row < 0 || Row >= static_cast<int32_t>(kMaskBand)) return;
  uint8_t& b = FWalkMask[static_cast<size_t>(Column / 8) * kMaskBand + static_cast<size_t>(Row)];
  const auto bit = static_cast<uint8_t>(0x80 >> (Column % 8));
  b = Blocked ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

void TLayoutGrid::RefreshOriginCell() { PixelToCell(FViewX, FViewY, FOriginColumn, FOriginRow); }

void TLayoutGrid::FillWalkMask(bool Blocked) { FWalkMask.fill(Blocked ? 0xFF : 0x00); }

// Both corners are included, and a Right below Left or a Bottom below Top changes nothing. The
// rectangle may stick out of the grid, as SetCellBlocked skips what it cannot store.
void TLayoutGrid::SetCellsBlocked(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, bool Blocked) {
  for (int32_t c = Left; c <= Right; ++c)
    for (int32_t r = Top; r <= Bottom; ++r) SetCellBlocked(c, r, Blocked);
}

// (Column, Row) is the footprint's last cell, not its first: (20, 30) with Width 3 and Depth 2
// blocks columns 18..20 and rows 29..30.
void TLayoutGrid::BlockFootprint(int32_t Column, int32_t Row, int32_t Width, int32_t Depth) {
  SetCellsBlocked(Column - Width + 1, Row - Depth + 1, Column, Row, true);
}

void TLayoutGrid::DrawMaskMarkers(int32_t ViewX, int32_t ViewY, int32_t Reach) {
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!screen) return;
  const TRect marker{0, 33, 96, 66};
  // The range is centred on the origin cell as RefreshOriginCell last stored it, so that has to
  // follow a change of view before the markers are drawn.
  for (int32_t c = FOriginColumn - Reach; c <= FOriginColumn + Reach; ++c) {
    for (int32_t r = FOriginRow - Reach; r <= FOriginRow + Reach; ++r) {
      if (!MaskMarked(c, r)) continue;
      int32_t x = 0, y = 0;
      CellToPixel(c, r, x, y);
      x -= ViewX + 48;
      y -= ViewY + 16;
      // Markers wholly off the screen would be clipped away anyway.
      if (x <= -96 || y <= -33 || x >= TMapView::kScreenWidth || y >= TMapView::kScreenHeight) continue;
      screen->DrawRect(x, y, FMarker, marker, 1);
    }
  }
}

// ---- Frames ----

void TLayoutGrid::FrameStart(int32_t ViewX, int32_t ViewY) {
  // With the cursor back at 0, animated pictures drawn in the same order as last frame meet the
  // same ring entries and so continue their own phases.
  FRingCursor = 0;
  FFrame = (FFrame + 1) % 100;
  FViewX = ViewX;
  FViewY = ViewY;
}

void TLayoutGrid::DrawSceneGround(int32_t ViewX, int32_t ViewY) {
  TSC_SceneHandle* scene = wb_SceneHandle;
  if (!scene) return;
  int32_t count = 0;
  TPTarray discarded;
  scene->GatherVisibleElements(ViewX, ViewY, count, discarded);
}

// Moves one step of 96 by 32 pixels while the mouse is near an edge of the 800 by 512 view. The
// axes are independent: at (797, 3) the view goes right and up together.
void TLayoutGrid::EdgeScroll() {
  if (FMouseX <= 5) FViewX -= 96;
  if (FMouseX > 794) FViewX += 96;
  if (FMouseY <= 5) FViewY -= 32;
  if (FMouseY > 506) FViewY += 32;
  ClampOrigin(FViewX, FWidth, 800);
  ClampOrigin(FViewY, FHeight, 512);
}

void TLayoutGrid::ScrollView(int32_t Direction) {
  switch (Direction) {
    case 1: FViewY -= 32; break;
    case 2: FViewY += 32; break;
    case 3: FViewX -= 96; break;
    case 4: FViewX += 96; break;
    // An unknown direction moves nothing, but the origin is still clamped.
    default: break;
  }
  ClampOrigin(FViewX, FWidth, 800);
  ClampOrigin(FViewY, FHeight, 512);
}

// ---- One picture on a cell ----

uint16_t TLayoutGrid::AnimatedPicture(uint16_t Picture) {
  const TPicRecord& r = RecordOf(Picture);
  // A still picture returns before taking a ring entry, so it does not shift the phases of the
  // animated ones.
  if (r.Frames < 2) return Picture;
  uint8_t& phase = FRing[static_cast<size_t>(FRingCursor)];
  // Phases advance on even frames, half as fast as the frame counter. After kRing animated
  // pictures the cursor wraps, and later ones share and advance the same entries.
  if (FFrame % 2 == 0) phase = static_cast<uint8_t>((phase + 1) % r.Frames);
  FRingCursor = (FRingCursor + 1) % kRing;
  // The remainder is needed again on odd frames, when the entry may still hold a starting value or
  // another picture's phase: 57 with 4 frames shows Picture + 1.
  return static_cast<uint16_t>(Picture + phase % r.Frames);
}

void TLayoutGrid::PlacePicture(const TPicRecord& Record, int32_t W, int32_t H, int32_t ViewX, int32_t ViewY,
                               int32_t Column, int32_t Row, int32_t& X, int32_t& Y) const {
  CellToPixel(Column, Row, X, Y);
  X -= ViewX;
  // The picture's bottom edge stands 16 pixels below the cell's point: at y 400 with ViewY 0, a
  // height of 120 starts at 296 and ends at 416.
  Y = Y - ViewY - H + 16;
  // Pictures wider than 96 are shifted by half their width: at 160, anchor 0 moves 128 to the left
  // and anchor 1 moves 80. Up to 96 the shifts are 48 and 0, and other anchors do not shift.
  const int32_t v = W > 96 ? W / 2 : 0;
  if (Record.Anchor == 0)
    X -= v + 48;
  else if (Record.Anchor == 1)
    X -= v;
}

// Returns false without drawing when the piece hides nobody, and the caller then draws it
// normally. On true the picture is done, and SeePiece and SeeOn are set for the piece's next
// pictures.
bool TLayoutGrid::DrawSeeThrough(int32_t& SeePiece, bool& SeeOn, TObject* Owner, int32_t ViewX, int32_t ViewY, int32_t X,
                                 int32_t Y, const Twb_Mem8bit& Pic, int32_t Layer, int32_t Piece, int32_t BaseHeight) {
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!screen) return false;
  // Once one picture of a piece is see-through, its others follow without a test of their own,
  // whatever their layer.
  if (Piece == SeePiece && SeeOn) {
    screen->DrawDitherPick(Owner, wb_PickX, wb_PickY, X, Y, Pic);
    return true;
  }
  // A standing piece the own figure is behind is drawn chequered, so the figure shows.
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || Layer <= 0) return false;
  const int32_t px = own->GetX() - ViewX, py = own->GetY() - ViewY;
  // The own figure's point must lie within the picture, less its lowest BaseHeight + 10 rows: with
  // Y 100, height 200 and base height 40, py may be 100..250. Lower down the figure counts as in
  // front.
  if (px < X || px > X + Pic.Width || py < Y || py > Y + Pic.Height - BaseHeight - 10) return false;
  screen->DrawDitherPick(Owner, wb_PickX, wb_PickY, X, Y, Pic);
  SeePiece = Piece;
  SeeOn = true;
  return true;
}
