// The map objects of the current map: the loader of the objects' archive entries, the
// object table, and the NPC and hunter records derived from them.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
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
// This limit of 16 MiB is checked against the length the packed data announces, before a buffer of
// that length is allocated.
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
  // Order decides which copy wins. An archive that is absent or lacks the name passes the search
  // on, but once an entry is found, a failed read or a refused length ends it with an empty
  // result, without trying the later archives.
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
    // The buffer starts zeroed, so when fewer bytes are produced the message is shown and the
    // caller still gets the full length, with zeros in the part not written.
    std::string data(length, '\0');
    const size_t produced = LzssDecode(packed.size(), packed.data(), reinterpret_cast<uint8_t*>(data.data()), length);
    if (produced != length) ShowLocalMessage(broken);
    return data;
  }
  return {};
}

// Everything kept for the old map is emptied before the archives are read, so a map without an
// entry ends up with no objects and FElementScene false.
void TFep_EventPack::LoadMapObjects(int32_t Map) {
  // An answer still awaited belongs to the map being left.
  FStaleAnswer = FWaitingResult != 0;
  FEventList.clear();
  FEventPos = -1;
  FSpentObjects.clear();
  FObjArray.ClearAll();
  FNpcRecords.clear();
  FHunterRecords.clear();
  FElementScene = false;
  const std::string key = MapKey(Map);
  const std::string data = ReadMapEntry(key, {"pic\\NpcMrg3.mrg", "pic\\NpcMrg2.mrg"}, "NpC express error");
  if (!data.empty()) ReadMapObjects(data);
  LoadMapEvents(key);
}

// Number -1 is what frees a slot. The slots are reset in place and the vector keeps its size, so a
// pointer from Used stays valid but then shows a freed object.
void TFep_objArray::ClearAll() {
  for (TFep_Object& o : FSlots) {
    o.Number = -1;
    o.Name.clear();
    o.X = o.Y = 0;
    o.AttrA = 0;
    o.Type = 0;
    o.Slot = 0;
    o.Events.clear();
    o.RequirementA = o.RequirementB = TFep_Requirement{};
  }
  FCount = 0;
}

int32_t TFep_objArray::FindFreeSlot() const {
  for (size_t i = 0; i < FSlots.size(); ++i)
    if (!FSlots[i].Used()) return static_cast<int32_t>(i);
  return -1;
}

const TFep_Object* TFep_objArray::Used(int32_t Slot) const {
  if (Slot < 0 || Slot >= kSlots) return nullptr;
  const TFep_Object& o = FSlots[static_cast<size_t>(Slot)];
  return o.Used() ? &o : nullptr;
}

// The products are 64-bit so large cells cannot overflow. With 32-pixel cells, X 2 and Width 64,
// an event area takes PX 64 to 127, while another type takes 33 to 95. Event areas are decided
// before Hidden is looked at, so they still react to a hidden character.
bool TFep_Object::Contains(int32_t PX, int32_t PY, int32_t CellSize, bool Hidden) const {
  if (X == -1) return false;
  const int64_t dx = int64_t{PX} - int64_t{X} * CellSize, dy = int64_t{PY} - int64_t{Y} * CellSize;
  if (Type == kEventArea) return dx >= 0 && dx < Width && dy >= 0 && dy < Height;
  if (Hidden) return false;
  return std::llabs(dx) < Width / 2 && std::llabs(dy) < Height / 2;
}

void TFep_EventPack::ReadMapObjects(std::string_view Data) {
  FObjArray.ClearAll();
  try {
    TPayloadReader r(Data, 0);
    const std::string header = r.Bytes(kHeaderBytes, "the header");
    // The first header byte is the title's length; capping it at 29 keeps the title within the 30
    // bytes read.
    const size_t headerLength = std::min<size_t>(static_cast<uint8_t>(header[0]), kHeaderBytes - 1);
    const std::string title = header.substr(1, headerLength);
    const std::string tail = title.size() >= 3 ? title.substr(title.size() - 3) : title;
    // A title ending in neither "Map" nor "map" marks an element scene; one shorter than three
    // characters is compared whole and so counts as one too.
    FElementScene = !(tail == "Map" || tail == "map");
    const uint32_t count = r.U32("the object count");
    for (uint32_t i = 0; i < count; ++i) {
      TFep_Object o;
      const uint16_t slot = r.U16("the object slot");
      o.X = r.I32("the object x");
      o.Y = r.I32("the object y");
      o.AttrA = r.U8("attribute A");
      o.Number = r.U16("the NPC number");
      o.Name = r.ShortText(19, "the object name");
      o.Extra = r.U16("the extra number");
      o.Type = r.U8("the object type");
      o.Width = r.I32("the width");
      o.Height = r.I32("the height");
      o.AttrB = r.U8("attribute B");
      o.X2 = r.I32("the second x");
      o.Y2 = r.I32("the second y");
      o.Rate = r.U8("the encounter rate");
      o.ExtraValue = r.I32("the extra value");
      for (uint8_t& b : o.BlockA) b = r.U8("block A");
      for (uint8_t& b : o.BlockB) b = r.U8("block B");
      o.Flag = r.U8("the NPC flag") == 1 ? 1 : 0;
      const uint32_t events = r.U32("the event count");
      // An id takes 4 bytes, so with 10 bytes left a count of 3 is rejected before the vector is
      // resized to it.
      if (events > r.Left() / 4) r.Fail("the event ids", Format("%u ids do not fit the entry", events));
      o.Events.resize(events);
      for (int32_t& id : o.Events) id = r.I32("an event id");
      // Only hunter records carry these two 6-byte requirements. Reading them for another type, or
      // skipping them here, would shift every following record.
      if (o.Type == TFep_Object::kHunter)
        for (TFep_Requirement* q : {&o.RequirementA, &o.RequirementB}) {
          q->Code = r.U8("an approach requirement");
          q->Comparison = r.U8("an approach requirement");
          q->Value = r.I32("an approach requirement");
        }
      // Counts records read, not slots filled: a refused slot and a repeated one are both
      // included.
      ++FObjArray.FCount;
      // The slot is judged only after the whole record is consumed, so the reader already stands
      // at the next record when this one is dropped.
      if (slot >= kObjectSlots) {
        WriteErrorLog(Format("map object in slot %u refused: there are %d slots", slot, kObjectSlots));
        continue;
      }
      o.Slot = slot;
      // A later record for the same slot replaces the earlier one.
      FObjArray.Slot(slot) = std::move(o);
    }
  } catch (const TPayloadError& e) {
    // Objects stored before the failure stay, and the tables below are built from them.
    WriteErrorLog(std::string("map objects cut short: ") + e.what());
  }
  BuildNpcTables();
}

namespace {

// The dialogue of an NPC's first event: an event that is off, without conditions and
// with one effect, a dialogue, gives its first nine lines (negative ones 0).
void CopyIdleLines(const TFep_EventPack& Pack, const TFep_Object& O, std::array<int32_t, 10>& Ids) {
  if (O.Events.empty()) return;
  const int32_t first = O.Events.front();
  // Event ids are indexes into FEvents and come from the archive, so they are range-checked first.
  if (first < 0 || static_cast<size_t>(first) >= Pack.FEvents.size()) return;
  const TFep_Event& ev = Pack.FEvents[static_cast<size_t>(first)];
  if (ev.On || !ev.Conditions.empty() || ev.Effects.size() != 1) return;
  const TFep_Effect* e = Pack.Effect(ev.Effects.front());
  if (!e || e->FKind != 1) return;
  for (size_t i = 0; i < 9 && i < e->FLines.size(); ++i) Ids[i] = std::max(e->FLines[i], 0);
}

}  // namespace

TFep_NpcRecord TFep_EventPack::NpcRecordOf(const TFep_Object& O) const {
  TFep_NpcRecord n;
  n.Slot = static_cast<uint16_t>(O.Slot);
  n.Code = static_cast<uint16_t>(O.Number);
  n.Name = O.Name;
  n.X = O.X;
  n.Y = O.Y;
  n.AttrA = O.AttrA;
  n.Flag = O.Flag;
  n.BlockA = O.BlockA;
  n.BlockB = O.BlockB;
  // A hunter's record ends here, leaving AttrB, the second position and the text ids at their
  // defaults.
  if (O.Type == TFep_Object::kHunter) return n;
  const bool placed = O.X != -1;
  n.Flag = placed ? O.Flag : 0;
  n.AttrB = placed ? O.AttrB : 0;
  n.X2 = O.X2;
  n.Y2 = O.Y2;
  CopyIdleLines(*this, O, n.TextIds);
  return n;
}

void TFep_EventPack::BuildNpcTables() {
  FNpcRecords.clear();
  FHunterRecords.clear();
  for (int32_t slot = 0; slot < kObjectSlots; ++slot) {
    const TFep_Object* o = FObjArray.Used(slot);
    if (!o || (o->Type != TFep_Object::kNpc && o->Type != TFep_Object::kHunter)) continue;
    TFep_NpcRecord n = NpcRecordOf(*o);
    // The table index is used whatever the object's own Slot field says.
    n.Slot = static_cast<uint16_t>(slot);
    if (o->Type == TFep_Object::kHunter) {
      FHunterRecords.push_back(std::move(n));
      // Reaching either limit ends the walk for both lists, so higher slots are not looked at.
      if (FHunterRecords.size() >= kHunterRecordLimit) return;
      continue;
    }
    FNpcRecords.push_back(std::move(n));
    if (FNpcRecords.size() >= kNpcRecordLimit) return;
  }
}
