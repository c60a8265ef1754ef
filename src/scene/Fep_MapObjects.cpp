// The map objects of the current map as far as the NPC table needs them: the loader
// of the objects' archive entries and the NPC records derived from them.
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "engine/Folders.h"
#include "engine/Lzss.h"
#include "engine/MrgFile.h"
#include "engine/util/FileLog.h"
#include "engine/util/LocalMessage.h"
#include "net/PayloadReader.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "scene/Fep_EventPack.h"

namespace {

constexpr size_t kHeaderBytes = 30;
constexpr uint8_t kTypeNpc = 2, kTypeHunter = 3;
constexpr size_t kMaxEntryBytes = 16u << 20;

// The map key of the objects' and events' archives: the map number, four digits at
// least.
std::string MapKey(int32_t map) {
  std::string name = IntToStr(map);
  if (name.size() < 4) name.insert(0, 4 - name.size(), '0');
  return name;
}

}  // namespace

// The unpacked entry name in the first of the archives that holds it; empty when none.
// Broken is the message shown when the entry unpacks short.
std::string ReadMapEntry(const std::string& name, std::initializer_list<const char*> archives, const char* broken) {
  for (const char* file : archives) {
    const std::string path = wb_DataFolder + file;
    if (!FileExists(path)) continue;
    Twb_MrgFile archive(path);
    const int index = archive.IndexOf(name);
    const int size = index >= 0 ? archive.GetSize(index) : -1;
    if (size < 0) continue;
    std::vector<uint8_t> packed(static_cast<size_t>(size));
    if (size > 0 && archive.ReadEntry(index, packed.data()) != size) {
      WriteErrorLog(Format("map entry %s cannot be read from %s", name.c_str(), file));
      return {};
    }
    const uint32_t length = LzssUnpackedSize(packed.data(), packed.size());
    if (length == 0 || length > kMaxEntryBytes) {
      WriteErrorLog(Format("map entry %s of %s refused: it unpacks to %u bytes", name.c_str(), file, length));
      return {};
    }
    std::string data(length, '\0');
    const size_t produced = LzssDecode(packed.size(), packed.data(), reinterpret_cast<uint8_t*>(data.data()), length);
    if (produced != length) ShowLocalMessage(broken);
    return data;
  }
  return {};
}

void TFep_EventPack::LoadMapObjects(int32_t Map) {
  FNpcRecords.clear();
  FObjects.clear();
  FHunterRecords.clear();
  FElementScene = false;
  const std::string key = MapKey(Map);
  const std::string data = ReadMapEntry(key, {"pic\\NpcMrg3.mrg", "pic\\NpcMrg2.mrg"}, "NpC express error");
  if (!data.empty()) ReadMapObjects(data);
  LoadMapEvents(key);
}

const TFep_ObjectInfo* TFep_EventPack::Object(int32_t Slot) const {
  if (Slot < 0 || static_cast<size_t>(Slot) >= FObjects.size()) return nullptr;
  const TFep_ObjectInfo& o = FObjects[static_cast<size_t>(Slot)];
  return o.Present ? &o : nullptr;
}

void TFep_EventPack::ReadMapObjects(std::string_view Data) {
  FNpcRecords.clear();
  FObjects.assign(kObjectSlots, TFep_ObjectInfo{});
  FHunterRecords.clear();
  std::map<uint16_t, TFep_NpcRecord> hunters;
  // By slot: a later record of the same slot replaces the earlier one.
  std::map<uint16_t, TFep_NpcRecord> npcs;
  try {
    TPayloadReader r(Data, 0);
    const std::string header = r.Bytes(kHeaderBytes, "the header");
    const size_t headerLength = std::min<size_t>(static_cast<uint8_t>(header[0]), kHeaderBytes - 1);
    const std::string title = header.substr(1, headerLength);
    const std::string tail = title.size() >= 3 ? title.substr(title.size() - 3) : title;
    FElementScene = !(tail == "Map" || tail == "map");
    const uint32_t count = r.U32("the object count");
    for (uint32_t i = 0; i < count; ++i) {
      TFep_NpcRecord n;
      const uint16_t slot = r.U16("the object slot");
      n.X = r.I32("the object x");
      n.Y = r.I32("the object y");
      n.AttrA = r.U8("attribute A");
      n.Code = r.U16("the NPC number");
      n.Name = r.ShortText(19, "the object name");
      r.U16("the extra number");
      const uint8_t type = r.U8("the object type");
      r.I32("the width");
      r.I32("the height");
      n.AttrB = r.U8("attribute B");
      n.X2 = r.I32("the second x");
      n.Y2 = r.I32("the second y");
      r.U8("the encounter rate");
      r.I32("the extra value");
      for (uint8_t& b : n.BlockA) b = r.U8("block A");
      for (uint8_t& b : n.BlockB) b = r.U8("block B");
      n.Flag = r.U8("the NPC flag") == 1 ? 1 : 0;
      const uint32_t events = r.U32("the event count");
      if (events > r.Left() / 4) r.Fail("the event ids", Format("%u ids do not fit the entry", events));
      std::vector<int32_t> eventIds(events);
      for (int32_t& id : eventIds) id = r.I32("an event id");
      if (type == kTypeHunter) r.Skip(12, "the approach requirements");
      if (slot >= kObjectSlots) {
        WriteErrorLog(Format("map object in slot %u refused: there are %d slots", slot, kObjectSlots));
        continue;
      }
      if (n.X == -1) n.Flag = 0, n.AttrB = 0;
      n.Slot = slot;
      FObjects[slot] = TFep_ObjectInfo{true, type, n.Name, std::move(eventIds)};
      npcs.erase(slot);
      hunters.erase(slot);
      if (type == kTypeNpc) npcs[slot] = std::move(n);
      else if (type == kTypeHunter) hunters[slot] = std::move(n);
    }
  } catch (const TPayloadError& e) {
    WriteErrorLog(std::string("map objects cut short: ") + e.what());
  }
  for (auto& [slot, n] : npcs) {
    if (FNpcRecords.size() >= kNpcRecordLimit) break;
    FNpcRecords.push_back(std::move(n));
  }
  for (auto& [slot, h] : hunters) {
    if (FHunterRecords.size() >= kHunterRecordLimit) break;
    FHunterRecords.push_back(std::move(h));
  }
}
