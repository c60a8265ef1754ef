/*
 * Turns an overlay key into a slot number and holds the picture strip, cut into frames, behind
 * that slot. GetOverlay looks among the loaded strips first and loads from the archive on a miss.
 * The records must be read before that, since they set the size of the slot table.
 */
#include "world/FlashPicManager.h"

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/tables/CountedFile.h"

void TFlashPicManager::LoadFromFile() { LoadFromFile(wb_DataFolder + "dat\\SingleFlashPic.dat"); }

void TFlashPicManager::LoadFromFile(const std::string& path) {
  std::vector<TFlashPicRecord> records;
  if (!ReadCountedFile(path, records)) return;
  FRecords = std::move(records);
  // Emptied first, as resize alone would keep strips of the old records; earlier slot numbers and
  // Strip pointers end here.
  FSlots.clear();
  FSlots.resize(FRecords.size());
}

const TFlashPicRecord* TFlashPicManager::FindRecord(int32_t Key) const {
  for (const TFlashPicRecord& r : FRecords)
    if (r.Key == Key) return &r;
  return nullptr;
}

int32_t TFlashPicManager::FindLoaded(int32_t Key) const {
  for (size_t i = 0; i < FSlots.size(); ++i)
    if (FSlots[i] && FSlots[i]->FRecord.Key == Key) return static_cast<int32_t>(i);
  return -1;
}

int32_t TFlashPicManager::GetOverlay(int32_t Key) {
  const int32_t loaded = FindLoaded(Key);
  if (loaded >= 0) return loaded;
  const TFlashPicRecord* r = FindRecord(Key);
  return r && r->Kind == 1 ? LoadStrip(Key) : -1;
}

int32_t TFlashPicManager::LoadStrip(int32_t Key) {
  const TFlashPicRecord* r = FindRecord(Key);
  // The record count is the highest key: with 40 records key 40 goes to slot 39, and key 41 is
  // refused even if a record bears it.
  if (!r || Key < 1 || static_cast<size_t>(Key) > FSlots.size()) return -1;
  const auto slot = static_cast<size_t>(Key - 1);
  auto strip = std::make_unique<TSingleFlashPicMem>();
  strip->FRecord = *r;
  {
    Twb_MrgFile archive(r->FileNameText());
    const int entry = archive.IndexOf(r->EntryNameText());
    if (entry >= 0) strip->FPicture.LoadFromMrg(archive, entry);
  }
  Twb_Mem8bit& pic = strip->FPicture;
  if (!pic.Pixels || pic.OffsetY == 0) return -1;
  strip->FFrameW = r->FrameSizeSource == 0 ? pic.OffsetX : r->FrameWidth;
  strip->FFrameH = r->FrameSizeSource == 0 ? pic.OffsetY : r->FrameHeight;
  // A frame of no size would divide by zero, one larger than the picture draws
  // nothing that belongs to it.
  if (strip->FFrameW <= 0 || strip->FFrameH <= 0) return -1;
  // A picture 640 by 80 with 80 by 80 frames has 8 columns; one 80 by 640 has 1 and counts 8 rows
  // instead.
  const int32_t columns = pic.Width / strip->FFrameW;
  if (columns >= 2) {
    strip->FFrameCount = columns;
    strip->FStripKind = 1;
  } else {
    strip->FFrameCount = pic.Height / strip->FFrameH;
    strip->FStripKind = 2;
  }
  // A frame wider than the picture gives 0 columns, yet the row count may still be 1 or more, so
  // the width needs its own test.
  if (strip->FFrameCount < 1 || strip->FFrameW > pic.Width) return -1;
  pic.SetKeyFlags(1);
  FSlots[slot] = std::move(strip);
  return static_cast<int32_t>(slot);
}

const TSingleFlashPicMem* TFlashPicManager::Strip(int32_t Slot) const {
  return Slot >= 0 && static_cast<size_t>(Slot) < FSlots.size() ? FSlots[static_cast<size_t>(Slot)].get() : nullptr;
}
