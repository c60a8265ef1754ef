// What characters wear (23, 24), the own equipment's wear (147) and martial-art list
// (170), the own character's periodic events and the players' link values (138), a
// known player's sect (150), and the sect and organisation tables (67, 68).
#include <memory>
#include <string>
#include <string_view>

#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/ListPops.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/handlers/WeaponRecords.h"
#include "shell/stage/StageContext.h"
#include "text/ChineseType.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"

namespace {

// The character of the id on the map; null when none has it.
Twb_Man* ManOfId(int32_t id) {
  return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr;
}

// The equipped pieces whose arrival shows the list of what is worn.
bool ShowsEquippedList(uint16_t item) {
  return (item >= 11180 && item <= 11184) || (item >= 12181 && item <= 12185) || (item >= 13105 && item <= 13109) ||
         (item >= 14095 && item <= 14099) || (item >= 15119 && item <= 15123) || (item >= 18120 && item <= 18124);
}

// The ancient weapon just put on asks for its burst art: when the first of the forty
// records of its item and value carries the burst attribute (kind 11) without an art
// yet, the list of the arts to choose opens for it.
void ShowEquippedItemList(uint16_t item, uint16_t value) {
  constexpr size_t kItemAt = 6, kKindAt = 9, kArtAt = 23;
  constexpr uint8_t kBurst = 11;
  const auto u16 = [](const uint8_t* p, size_t at) { return static_cast<uint16_t>(p[at] | (p[at + 1] << 8)); };
  for (const TWeaponRecords::TAncient& rec : wb_WeaponRecords.Ancient) {
    const uint8_t* p = rec.data();
    if (WeaponRecordKey(p) == 0 || WeaponRecordKey(p) != value || u16(p, kItemAt) != item) continue;
    if ((p[kKindAt] == kBurst || p[kKindAt + 2] == kBurst) && u16(p, kArtAt) == 0)
      BuildQorListPop(0, 23, std::to_string(value));
    return;
  }
}

constexpr size_t kOrgNameLimit = 20;

void OnEquipmentPutOn(TStageContext&, TPayloadReader& r) {
  const int32_t id = static_cast<int32_t>(r.U32("the character id"));
  Twb_Man* man = ManOfId(id);
  const bool own = IsPlacedOwnMan(man) || (wb_Role1 && static_cast<uint32_t>(id) == wb_Role1->FId);
  while (!r.AtEnd()) {
    const uint8_t slot = r.U8("a slot");
    const uint16_t item = r.U16("an item");
    const uint16_t value = r.U16("a value");
    const uint8_t tag = r.U8("a tag");
    if (slot == 255) {
      // The server refused the equip: the piece marked for it goes back to the bag.
      if (own && wb_Role1) wb_Role1->TakeOffMarkedEquipment(item, value, tag);
      continue;
    }
    if (!own) {
      if (man) man->SetEquipLook(slot, item, value, tag);
      continue;
    }
    if (wb_Role1) {
      if (Twb_Role::IsSectContestItem(item))
        wb_Role1->PutOnSectContestItem(item, value, tag, slot);
      else
        wb_Role1->ConfirmEquip(slot, item, value, tag);
    }
    if (man) man->SetEquipLook(slot, item, value, tag);
    if (ShowsEquippedList(item)) ShowEquippedItemList(item, value);
  }
}

void OnEquipmentTakenOff(TStageContext&, TPayloadReader& r) {
  const int32_t id = static_cast<int32_t>(r.U32("the character id"));
  Twb_Man* man = ManOfId(id);
  const bool own = IsPlacedOwnMan(man) || (wb_Role1 && static_cast<uint32_t>(id) == wb_Role1->FId);
  while (!r.AtEnd()) {
    const uint8_t b = r.U8("a slot or command");
    if (own) {
      if (b < 10) {
        if (wb_Role1) wb_Role1->ConfirmUnequip(b);
        if (man) man->ClearEquipLook(b);
      } else if (wb_Role1) {
        wb_Role1->ApplyServerTakeOff(b);
      }
      continue;
    }
    if (!man) continue;
    if (b == 10)
      man->ClearEquipLooks();
    else if (b < 21)
      man->ClearEquipLook(b);
    else
      man->ClearEquipLook(static_cast<uint8_t>(b - 20));
  }
}

void OnRoleValue147(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t oldWear = r.U8("the old wear");
  const uint8_t newWear = r.U8("the new wear");
  if (wb_Role1) wb_Role1->ApplyEquipmentWear(item, value, newWear, oldWear);
}

void OnRoleValue170(TStageContext&, TPayloadReader& r) {
  if (!wb_Role1) return;
  wb_Role1->FArts.fill(TRoleArtRecord{});
  size_t n = 0;
  while (r.Has(8) && n < wb_Role1->FArts.size()) {
    TRoleArtRecord& art = wb_Role1->FArts[n++];
    art.ArtNo = r.U16("an art id");
    art.Level = r.U16("an art level");
    art.Value3 = r.U32("an art value");
  }
  wb_Role1->FArtCount = static_cast<uint8_t>(n);
}

void OnPlayerRoleLink(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.SubCode("the kind");
  if (kind == 1 && wb_Role1) {
    wb_Role1->AgeCarriedItems();
    // An open bag window shows the worn and the spoiled goods as they are now.
    if (Twb_ItemForm* bag = SessionSlot(&TItemsState::wb_ItemForm)) bag->ReloadBag();
  }
  if (kind == 2 && wb_Role1) wb_Role1->RecoverTick();
  if (kind != 3) return;
  while (!r.AtEnd()) {
    const int32_t id = static_cast<int32_t>(r.U32("a player id"));
    const uint32_t value = r.U32("a link value");
    if (!wb_PlayerManager) continue;
    if (Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id))) p->FLinkValue = value;
  }
}

void OnPlayerValue150(TStageContext&, TPayloadReader& r) {
  const int32_t id = static_cast<int32_t>(r.U32("the player id"));
  const uint16_t sect = r.U16("the sect id");
  if (!wb_PlayerManager) return;
  if (Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id))) p->FSectId = sect;
}

void OnFactionInfo(TStageContext&, TPayloadReader& r) {
  const uint16_t n = r.U16("the sect count");
  // Only whole 47-byte records are read; a list that ends early keeps what came.
  if (SessionSlot(&TWorldState::wb_FactionManager)) SessionSlot(&TWorldState::wb_FactionManager)->LoadFactions(n, r.Whole().substr(2));
}

void OnOrgInfo(TStageContext& Stage, TPayloadReader& r) {
  const std::string payload(r.Whole());
  Twb_OrgManager* orgs = SessionSlot(&TWorldState::wb_OrgManager);
  std::string rest = payload;
  while (!rest.empty()) {
    TPayloadReader head(rest, Stage.FDispatchCode);
    const uint16_t id = head.U16("the organisation id");
    rest.erase(0, 2);
    Twb_Organization read;
    if (!read.LoadFromMessage(rest))
      throw TPayloadError(Stage.FDispatchCode, -1, payload.size() - rest.size(), "an organisation record",
                          "ends early");
    if (!orgs) continue;
    Twb_Organization* org = orgs->GetByIndex(orgs->Add(id));
    if (!org) continue;  // a full table skips the record
    if (IsSimplifiedChinese(false)) {
      // The traditional servers' "扛" stands for "百" in these names.
      // Walked by character, so a match never straddles two of them.
      const std::string from = "扛", to = "百";
      for (size_t at = 0; at < read.Name.size();) {
        const size_t width = static_cast<uint8_t>(read.Name[at]) >= 0x81 && at + 1 < read.Name.size() ? 2 : 1;
        if (width == 2 && read.Name.compare(at, 2, from) == 0) read.Name.replace(at, 2, to);
        at += width;
      }
    }
    read.Id = id;
    read.Name = read.Name.substr(0, kOrgNameLimit);
    *org = read;
  }
  if (wb_ManManager) wb_ManManager->RefreshOrgNames();
}

}  // namespace

void RegisterRoleRecordHandlers(TDispatch& d) {
  d.Add(23, "OnEquipmentPutOn", OnEquipmentPutOn);
  d.Add(24, "OnEquipmentTakenOff", OnEquipmentTakenOff);
  d.Add(67, "OnFactionInfo", OnFactionInfo);
  d.Add(68, "OnOrgInfo", OnOrgInfo);
  d.Add(138, "OnPlayerRoleLink", OnPlayerRoleLink);
  d.Add(147, "OnRoleValue147", OnRoleValue147);
  d.Add(150, "OnPlayerValue150", OnPlayerValue150);
  d.Add(170, "OnRoleValue170", OnRoleValue170);
}
