/*
 * Turns the raw bytes of an archive entry into a battle map's tables. ReadEntry copies the entry
 * out of its archive, and the decoders above it work on bytes alone and open no file. The tables
 * shorten silently when the bytes run out, while the scene, a single record, is refused with a
 * reason.
 */
#include "battle/RolEntries.h"

#include <algorithm>
#include <cstring>

#include "engine/MrgFile.h"
#include "platform/Files.h"

namespace rol {

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// The division drops a trailing part record, so 20 bytes of 8-byte records give 2 and the loops
// built on this stay inside the entry.
size_t WholeRecords(std::span<const uint8_t> Entry, size_t RecordBytes, size_t Most) {
  return std::min(Entry.size() / RecordBytes, Most);
}

}  // namespace

std::vector<TPlacement> ReadPlacements(std::span<const uint8_t> Entry) {
  std::vector<TPlacement> out;
  const size_t n = WholeRecords(Entry, kPlacementBytes, kPlacements);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = Entry.data() + i * kPlacementBytes;
    out.push_back({p[0], p[1], U16(p + 2), p[4]});
    // The ending record is pushed before this test, so callers find it in the result as an element
    // with object 0.
    if (out.back().ObjectId == 0) break;
  }
  return out;
}

std::vector<TTalkLine> ReadTalk(std::span<const uint8_t> Entry) {
  std::vector<TTalkLine> out;
  const size_t n = WholeRecords(Entry, kTalkBytes, kTalkLines);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = Entry.data() + i * kTalkBytes;
    // Going through int16_t turns the bytes FF FF into -1, the mark for no speaker.
    out.push_back({static_cast<int16_t>(U16(p)), static_cast<int32_t>(U32(p + 2))});
  }
  return out;
}

std::vector<TBehaviour> ReadBehaviour(std::span<const uint8_t> Entry) {
  std::vector<TBehaviour> out(WholeRecords(Entry, kBehaviourBytes, kBehaviours));
  for (size_t i = 0; i < out.size(); ++i) std::memcpy(out[i].data(), Entry.data() + i * kBehaviourBytes, kBehaviourBytes);
  return out;
}

bool ReadScene(std::span<const uint8_t> Entry, TSceneRef& Out, std::string& Why) {
  if (Entry.size() < kSceneBytes) {
    Why = "the scene entry holds " + std::to_string(Entry.size()) + " bytes, not 12";
    return false;
  }
  const uint8_t length = Entry[0];
  if (length > kSceneNameMax) {
    Why = "the scene's name claims " + std::to_string(length) + " characters, more than 10";
    return false;
  }
  const uint8_t layer = Entry[11];
  if (layer >= kLayers) {
    Why = "the scene layer " + std::to_string(layer) + " is outside 0..9";
    return false;
  }
  // Out is written after the last check, so a refused entry leaves it untouched.
  Out.Name.assign(reinterpret_cast<const char*>(Entry.data() + 1), length);
  Out.Layer = layer;
  return true;
}

bool ReadEntry(const std::string& Path, const std::string& Name, size_t RecordBytes, size_t MaxBytes,
               std::vector<uint8_t>& Out) {
  Out.clear();
  if (!FileExists(Path)) return false;
  Twb_MrgFile archive(Path);
  const int index = archive.IndexOf(Name);
  if (index < 0) return false;
  const int size = archive.GetSize(index);
  if (size < 0) return false;
  // The cap comes before the rounding: 2,010 bytes capped at 2,000 with 32-byte records give 62 *
  // 32 = 1,984. RecordBytes must not be 0.
  const size_t whole = std::min(static_cast<size_t>(size), MaxBytes) / RecordBytes * RecordBytes;
  Out.resize(whole);
  if (whole == 0) return true;
  const int read = archive.ReadAt(index, Out.data(), static_cast<int>(whole), 0);
  // A failed or short read still returns true, with the whole records that arrived, perhaps none.
  Out.resize(static_cast<size_t>(std::max(read, 0)) / RecordBytes * RecordBytes);
  return true;
}

}  // namespace rol
