// The map objects of an NPC archive entry: any bytes read into the map's object table
// and its NPC and hunter records. Whatever the entry holds, the records stay within
// their limits, in slot order, each with a slot below 3200; every used slot knows its
// own slot; hit tests, the area scan and the approach test answer for any object.
//
// Input: the entry's bytes.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "common/FuzzTarget.h"
#include "scene/Fep_EventPack.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

namespace {
// The anchor cell's pixel on a tile map: a stored cell may lie far past any map, where
// its pixel does not fit 32 bits; it is held to the range the hit test takes.
int32_t AnchorPixel(int32_t Cell) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{Cell} * 48, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  TFep_EventPack pack;
  pack.ReadMapObjects(std::string_view(reinterpret_cast<const char*>(data), size));
  FUZZ_CHECK(pack.FNpcRecords.size() <= TFep_EventPack::kNpcRecordLimit);
  for (size_t i = 0; i < pack.FNpcRecords.size(); ++i) {
    FUZZ_CHECK(pack.FNpcRecords[i].Slot < 3200);
    if (i > 0) FUZZ_CHECK(pack.FNpcRecords[i - 1].Slot <= pack.FNpcRecords[i].Slot);
  }
  FUZZ_CHECK(pack.FHunterRecords.size() <= TFep_EventPack::kHunterRecordLimit);
  for (size_t i = 0; i < pack.FHunterRecords.size(); ++i) {
    FUZZ_CHECK(pack.FHunterRecords[i].Slot < 3200);
    if (i > 0) FUZZ_CHECK(pack.FHunterRecords[i - 1].Slot < pack.FHunterRecords[i].Slot);
  }
  // The walk ends at the record that fills either table: nothing lies beyond it.
  if (pack.FNpcRecords.size() == TFep_EventPack::kNpcRecordLimit && !pack.FHunterRecords.empty())
    FUZZ_CHECK(pack.FHunterRecords.back().Slot < pack.FNpcRecords.back().Slot);
  if (pack.FHunterRecords.size() == TFep_EventPack::kHunterRecordLimit && !pack.FNpcRecords.empty())
    FUZZ_CHECK(pack.FNpcRecords.back().Slot < pack.FHunterRecords.back().Slot);
  size_t used = 0;
  for (int32_t slot = 0; slot < TFep_EventPack::kObjectSlots; ++slot) {
    const TFep_Object* o = pack.Object(slot);
    if (!o) continue;
    ++used;
    FUZZ_CHECK(o->Slot == slot);
    FUZZ_CHECK(o->Name.size() <= 19);
    FUZZ_CHECK(o->Events.size() * 4 <= size);
    pack.ContainsPoint(slot, AnchorPixel(o->X), AnchorPixel(o->Y));
    pack.HunterMayApproach(slot);
  }
  FUZZ_CHECK(used <= static_cast<size_t>(pack.FObjArray.FCount));
  std::vector<int32_t> slots;
  pack.ScanAreas(100, 100, 100, 100, slots);
  FUZZ_CHECK(slots.size() <= used);
  return 0;
}
