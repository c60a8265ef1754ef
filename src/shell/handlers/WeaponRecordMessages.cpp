// The weapon records of the activity messages (50): a new attribute weapon (74) or
// ancient weapon (105), the lists of records (75, 106), the held weapon's changed
// values (77, 107), a record removed (83, 108) and the result of setting attributes
// (78). The records are kept as sent (WeaponRecords.h); every change rewrites the
// decoded copy the item-use checks read.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "world/session/ItemEvents.h"
#include "items/ItemUseChecks.h"
#include "items/ListPopAsks.h"
#include "net/PayloadReader.h"
#include "shell/handlers/WeaponRecords.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"

namespace {

uint16_t Get16(const uint8_t* p, size_t At) { return static_cast<uint16_t>(p[At] | (p[At + 1] << 8)); }
uint32_t Get32(const uint8_t* p, size_t At) { return Get16(p, At) | (static_cast<uint32_t>(Get16(p, At + 2)) << 16); }
void Put16(uint8_t* p, size_t At, uint16_t V) {
  p[At] = static_cast<uint8_t>(V);
  p[At + 1] = static_cast<uint8_t>(V >> 8);
}

// Where the fields lie in a record of either table: the ancient record has its item
// number at 6 and every field after it one byte further on. Offsets 13 / 14 (a byte)
// and 18 / 19 (a u16) are the values 77 and 107 change beside the durability; the
// art an attribute of kind 11 names is taken from the record's last u16.
// The category (the named weapon's name index) only the named record has.
struct TLayout {
  size_t Category, Flags, Kinds, Byte, Durability, MaxDurability, Proficiency, Strength, Art;
};
constexpr TLayout kNamedLayout{6, 7, 8, 13, 14, 16, 18, 20, 22};
constexpr TLayout kAncientLayout{0, 8, 9, 14, 15, 17, 19, 21, 23};
constexpr size_t kOwner = 2, kItem = 6;

// The key of the weapon in the right hand, 0 without one.
uint16_t HeldWeaponKey() {
  if (!wb_Role1 || wb_Role1->FEquip[5].Item == 0) return 0;
  return wb_Role1->FEquip[5].Value;
}

// The record from the payload: what it lacks counts as zero bytes, what it has
// beyond is not read.
template <size_t N>
std::array<uint8_t, N> ReadRecord(TPayloadReader& R) {
  std::array<uint8_t, N> rec{};
  const std::string bytes = R.Bytes(std::min(R.Left(), N), "the weapon record");
  std::memcpy(rec.data(), bytes.data(), bytes.size());
  return rec;
}

// Into the first free slot of the range, without looking at keys; false when full.
template <size_t N>
bool StoreInFree(std::span<std::array<uint8_t, N>> Range, const std::array<uint8_t, N>& Rec) {
  for (auto& slot : Range)
    if (WeaponRecordKey(slot.data()) == 0) {
      slot = Rec;
      return true;
    }
  return false;
}

// Over the slot with the record's key, else into the first free one; dropped when the
// range has neither.
template <size_t N>
void Store(std::span<std::array<uint8_t, N>> Range, const std::array<uint8_t, N>& Rec) {
  const uint16_t key = WeaponRecordKey(Rec.data());
  for (auto& slot : Range)
    if (WeaponRecordKey(slot.data()) == key) {
      slot = Rec;
      return;
    }
  if (!StoreInFree(Range, Rec)) WriteErrorLog("weapon records: no free slot for weapon " + std::to_string(key));
}

// The first slot with this key, or nullptr.
template <size_t N>
std::array<uint8_t, N>* FindKey(std::span<std::array<uint8_t, N>> Range, uint16_t Key) {
  for (auto& slot : Range)
    if (WeaponRecordKey(slot.data()) == Key) return &slot;
  return nullptr;
}

// ---- The four named-weapon records and the forty ancient ones, handled alike ----

template <size_t N>
void NewWeapon(TPayloadReader& R, std::span<std::array<uint8_t, N>> Own) {
  const auto rec = ReadRecord<N>(R);
  if (!StoreInFree(Own, rec)) WriteErrorLog("weapon records: a new weapon and no free slot");
  PublishWeaponRecords();
  AddNotice("获得属性武器", 0);
}

template <size_t N>
void RecordList(TPayloadReader& R, std::span<std::array<uint8_t, N>> All) {
  R.U16("a value not used");
  const size_t half = All.size() / 2;
  while (R.Left() >= N) {
    const auto rec = ReadRecord<N>(R);
    const bool own = Get32(rec.data(), kOwner) == OwnRoleFId();
    Store(own ? All.first(half) : All.subspan(half), rec);
  }
  if (!R.AtEnd()) WriteErrorLog("weapon records: a short record at the end ignored");
  PublishWeaponRecords();
}

template <size_t N>
void HeldWeaponChanged(TPayloadReader& R, std::span<std::array<uint8_t, N>> All, const TLayout& L) {
  const uint16_t first = R.U16("the first value");
  const uint16_t second = R.U16("the second value");
  const uint8_t byte = R.U8("the byte");
  // Without a weapon in hand the key is 0, which every free slot would match.
  const uint16_t key = HeldWeaponKey();
  if (key == 0) return;
  auto* rec = FindKey(All, key);
  if (!rec) return;
  Put16(rec->data(), L.Proficiency, first);
  Put16(rec->data(), L.Durability, second);
  (*rec)[L.Byte] = byte;
  PublishWeaponRecords();
}

template <size_t N>
void RecordRemoved(TPayloadReader& R, std::span<std::array<uint8_t, N>> All) {
  const uint16_t key = R.U16("the weapon key");
  if (auto* rec = FindKey(All, key)) *rec = {};
  PublishWeaponRecords();
}

std::span<TWeaponRecords::TNamed> Named() { return wb_WeaponRecords.Named; }
std::span<TWeaponRecords::TAncient> Ancient() { return wb_WeaponRecords.Ancient; }

void OnNewAttributeWeapon(TStageContext&, TPayloadReader& R) { NewWeapon(R, Named().first(2)); }
void OnAttributeWeapons(TStageContext&, TPayloadReader& R) { RecordList(R, Named()); }
void OnAttributeWeaponChanged(TStageContext&, TPayloadReader& R) { HeldWeaponChanged(R, Named(), kNamedLayout); }
void OnAttributeWeaponRemoved(TStageContext&, TPayloadReader& R) { RecordRemoved(R, Named()); }
void OnNewAncientWeapon(TStageContext&, TPayloadReader& R) { NewWeapon(R, Ancient().first(20)); }
void OnAncientWeapons(TStageContext&, TPayloadReader& R) { RecordList(R, Ancient()); }
void OnAncientWeaponChanged(TStageContext&, TPayloadReader& R) { HeldWeaponChanged(R, Ancient(), kAncientLayout); }
void OnAncientWeaponRemoved(TStageContext&, TPayloadReader& R) { RecordRemoved(R, Ancient()); }

void OnAttributeResult(TStageContext&, TPayloadReader& R) {
  static const char* const kResults[] = {"设定成功",     "属性点数已满", "属性种类已满",
                                         "属性点数不足", "属性点数相斥", "合成失败"};
  const uint8_t n = R.U8("the result");
  if (n < 1 || n > 6) return;
  AddNotice(kResults[n - 1], 0);
}

TItemInfoWeapon Info(const uint8_t* p, const TLayout& L, bool Named) {
  TItemInfoWeapon w;
  w.InstanceId = WeaponRecordKey(p);
  w.NameIndex = Named ? p[L.Category] : 0;
  w.Flags = p[L.Flags];
  w.KindA = p[L.Kinds];
  w.ValueA = p[L.Kinds + 1];
  w.KindB = p[L.Kinds + 2];
  w.ValueB = p[L.Kinds + 3];
  w.Durability = Get16(p, L.Durability);
  w.MaxDurability = Get16(p, L.MaxDurability);
  w.BaseStrength = Get16(p, L.Strength);
  w.Art = Get16(p, L.Art);
  w.Proficiency = Get16(p, L.Proficiency);
  w.Points = p[L.Byte];
  return w;
}

TUiWeaponRecord ListRecord(const uint8_t* p, const TLayout& L, bool Named) {
  TUiWeaponRecord w;
  w.Id = WeaponRecordKey(p);
  w.ItemNo = Named ? 0 : Get16(p, kItem);
  w.Category = Named ? p[L.Category] : 0;
  w.Codes = {p[L.Kinds], p[L.Kinds + 2]};
  w.Levels = {p[L.Kinds + 1], p[L.Kinds + 3]};
  return w;
}

// Record Index (from 1) of a table, nullptr outside it.
template <size_t N, size_t M>
const uint8_t* SlotAt(const std::array<std::array<uint8_t, N>, M>& Table, int Index) {
  if (Index < 1 || Index > static_cast<int>(M)) return nullptr;
  return Table[static_cast<size_t>(Index - 1)].data();
}

}  // namespace

uint16_t WeaponRecordKey(const uint8_t* Record) { return Get16(Record, 0); }

bool NamedWeaponInfo(int Index, TItemInfoWeapon& Out) {
  const uint8_t* p = SlotAt(wb_WeaponRecords.Named, Index);
  if (!p || WeaponRecordKey(p) == 0) return false;
  Out = Info(p, kNamedLayout, true);
  return true;
}

bool AncientWeaponInfo(int Index, TItemInfoWeapon& Out) {
  const uint8_t* p = SlotAt(wb_WeaponRecords.Ancient, Index);
  if (!p || WeaponRecordKey(p) == 0) return false;
  Out = Info(p, kAncientLayout, false);
  return true;
}

TUiWeaponRecord NamedWeaponListRecord(int Index) {
  const uint8_t* p = SlotAt(wb_WeaponRecords.Named, Index);
  return p ? ListRecord(p, kNamedLayout, true) : TUiWeaponRecord{};
}

TUiWeaponRecord AncientWeaponListRecord(int Index) {
  const uint8_t* p = SlotAt(wb_WeaponRecords.Ancient, Index);
  return p ? ListRecord(p, kAncientLayout, false) : TUiWeaponRecord{};
}

void PublishWeaponRecords() {
  TAttrWeaponTables& t = AttrWeaponTables();
  t = {};
  for (size_t k = 0; k < TWeaponRecords::kAncient; ++k) {
    const uint8_t* p = wb_WeaponRecords.Ancient[k].data();
    const size_t a = kAncientLayout.Kinds;
    t.Weapons[k] = {Get16(p, kItem), WeaponRecordKey(p), p[a], p[a + 1], p[a + 2], p[a + 3]};
  }
  for (size_t k = 0; k < TWeaponRecords::kNamed; ++k) t.Values[k] = WeaponRecordKey(wb_WeaponRecords.Named[k].data());
}

void ClearWeaponRecords() {
  wb_WeaponRecords = {};
  PublishWeaponRecords();
}

void RegisterWeaponRecordHandlers(TDispatch& d) {
  d.AddSub(50, 74, "OnNewAttributeWeapon", OnNewAttributeWeapon);
  d.AddSub(50, 75, "OnAttributeWeapons", OnAttributeWeapons);
  d.AddSub(50, 77, "OnAttributeWeaponChanged", OnAttributeWeaponChanged);
  d.AddSub(50, 78, "OnAttributeResult", OnAttributeResult);
  d.AddSub(50, 83, "OnAttributeWeaponRemoved", OnAttributeWeaponRemoved);
  d.AddSub(50, 105, "OnNewAncientWeapon", OnNewAncientWeapon);
  d.AddSub(50, 106, "OnAncientWeapons", OnAncientWeapons);
  d.AddSub(50, 107, "OnAncientWeaponChanged", OnAncientWeaponChanged);
  d.AddSub(50, 108, "OnAncientWeaponRemoved", OnAncientWeaponRemoved);
}
