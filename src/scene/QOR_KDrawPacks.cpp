// The house view's model packs (picture properties and model definitions), the
// current model and the three depth-sorted draw lists.
#include <algorithm>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "platform/Files.h"
#include "scene/KQOR_CachePic.h"
#include "scene/QOR_KDraw.h"

namespace {

uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t U32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

constexpr size_t kRecordSize = 9;
constexpr size_t kModelHeader = 33;
constexpr size_t kPartSize = 11;

}  // namespace

void TQOR_KDraw::LoadModelPacks() {
  std::string bytes;
  if (ReadWholeFile(wb_ProgramFolder + "Pic\\Qor_Kbjs.pkb", bytes)) LoadPictureProperties(bytes);
  bytes.clear();
  if (ReadWholeFile(wb_ProgramFolder + "pic\\Qor_Kcbs.pkb", bytes)) LoadModelDefinitions(std::move(bytes));
}

void TQOR_KDraw::LoadPictureProperties(std::string_view Bytes) {
  size_t count = Bytes.size() / kRecordSize;
  if (count > static_cast<size_t>(kMaxRecords)) {
    WriteErrorLog("Qor_Kbjs.pkb: " + std::to_string(count) + " picture records, only " +
                  std::to_string(kMaxRecords) + " read");
    count = kMaxRecords;
  }
  std::fill(FPicIndex.begin(), FPicIndex.end(), uint16_t{0});
  std::fill(FRecords.begin(), FRecords.end(), TPicRecord{});
  for (size_t i = 0; i < count; ++i) {
    const size_t at = i * kRecordSize;
    TPicRecord& r = FRecords[i];
    r.Picture = U16(Bytes, at);
    r.Anchor = static_cast<uint8_t>(Bytes[at + 2]);
    r.Frames = static_cast<uint8_t>(Bytes[at + 3]);
    r.BaseHeight = static_cast<uint8_t>(Bytes[at + 4]);
    // These pictures stand on a plinth the stored height does not count.
    switch (r.Picture) {
      case 113: case 114: case 201: case 207: case 212: case 213: case 219:
        r.BaseHeight = static_cast<uint8_t>(r.BaseHeight + 16);
        break;
      default: break;
    }
    FPicIndex[r.Picture] = static_cast<uint16_t>(i);
  }
  FRecordCount = static_cast<int32_t>(count);
}

void TQOR_KDraw::LoadModelDefinitions(std::string Bytes) {
  FDefinitions = std::move(Bytes);
  FOffsets.fill(0);
  FModelCount = 0;
  if (FDefinitions.size() < 2) return;
  const size_t declared = U16(FDefinitions, 0);
  size_t count = declared;
  if (count > static_cast<size_t>(kModelIds)) {
    WriteErrorLog("Qor_Kcbs.pkb: " + std::to_string(count) + " model definitions, only " +
                  std::to_string(kModelIds) + " read");
    count = kModelIds;
  }
  // A size table cut short keeps the definitions whose sizes are there.
  count = std::min(count, (FDefinitions.size() - 2) / 4);
  FOffsets[0] = 2 + 4 * declared;
  for (size_t i = 1; i <= count; ++i) FOffsets[i] = FOffsets[i - 1] + U32(FDefinitions, 2 + 4 * (i - 1));
  FModelCount = static_cast<int32_t>(count);
}

void TQOR_KDraw::ReadModel(uint16_t Id) {
  TModel& m = FModel;
  m.Placement = m.Width = m.Depth = m.PartCount = 0;
  if (Id >= FModelCount) return;
  // The definition ends at its size or at the end of the file, whichever comes first.
  const uint64_t start = FOffsets[Id];
  const uint64_t end = std::min<uint64_t>(FOffsets[Id + 1u], FDefinitions.size());
  if (start >= end) return;
  const std::string_view d(FDefinitions.data() + start, static_cast<size_t>(end - start));
  if (d.size() >= 1) m.Placement = static_cast<uint8_t>(d[0] ^ kKindMask);
  if (d.size() >= 30) m.Width = static_cast<uint8_t>(d[29] ^ kWidthMask);
  if (d.size() >= 31) m.Depth = static_cast<uint8_t>(d[30] ^ kDepthMask);
  if (d.size() < kModelHeader) return;
  size_t parts = static_cast<uint8_t>(d[32]);
  if (parts > static_cast<size_t>(kMaxParts)) {
    WriteErrorLog("Qor_Kcbs.pkb: model " + std::to_string(Id) + " has " + std::to_string(parts) + " parts, only " +
                  std::to_string(kMaxParts) + " read");
    parts = kMaxParts;
  }
  parts = std::min(parts, (d.size() - kModelHeader) / kPartSize);
  for (size_t i = 0; i < parts; ++i) {
    const size_t at = kModelHeader + i * kPartSize;
    TModelPart& p = m.Parts[i];
    p.Picture = U16(d, at);
    // The two halves of one double piece are stored the wrong way round.
    if (p.Picture == 443)
      p.Picture = 444;
    else if (p.Picture == 444)
      p.Picture = 443;
    p.Column = static_cast<int32_t>(U32(d, at + 2));
    p.Row = static_cast<int32_t>(U32(d, at + 6));
  }
  m.PartCount = static_cast<uint8_t>(parts);
}

void TQOR_KDraw::SelectModel(uint16_t Id) {
  FModel.Id = Id;
  if (FKindBaseOf) {
    FModel.KindBase = FKindBaseOf(Id);
  } else {
    NotBuilt("scene", "the furniture kinds of models");
    FModel.KindBase = 0;
  }
  ReadModel(Id);
}

void TQOR_KDraw::ClearDrawLists() {
  for (TLayer& l : FLayers) {
    std::fill(l.Items.begin(), l.Items.begin() + l.Count, TDrawItem{});
    l.Count = 0;
  }
}

void TQOR_KDraw::AddDrawItem(uint16_t Picture, int32_t Column, int32_t Row, int32_t Layer, int16_t PieceIndex) {
  // Picture 0 marks a free item: there is nothing to add.
  if (Layer < 0 || Layer > 2 || Picture == 0) return;
  TLayer& l = FLayers[static_cast<size_t>(Layer)];
  if (l.Count >= kLayerItems) return;
  const int32_t slot = FCache->GetSlot(static_cast<int16_t>(Picture));
  const int32_t w = FCache->SlotPicture(slot).Width;
  const int32_t v = w > 96 ? w / 2 : 0;
  TDrawItem item;
  item.Picture = Picture;
  item.Column = Column;
  item.Row = Row;
  item.Piece = PieceIndex;
  int32_t x = 0, y = 0;
  CellToPixel(Column, Row, x, y);
  const TPicRecord& r = RecordOf(Picture);
  item.XKey = r.Anchor == 0 ? x - v : r.Anchor == 1 ? x + 48 - v : 0;
  item.DepthKey = y - r.BaseHeight;
  // The list stays sorted by depth, then x; an item goes after every item with the
  // same keys, so equal pieces keep the order they were added in.
  const auto begin = l.Items.begin(), end = l.Items.begin() + l.Count;
  const auto at = std::upper_bound(begin, end, item, [](const TDrawItem& a, const TDrawItem& b) {
    return a.DepthKey != b.DepthKey ? a.DepthKey < b.DepthKey : a.XKey < b.XKey;
  });
  std::move_backward(at, end, end + 1);
  *at = item;
  ++l.Count;
}
