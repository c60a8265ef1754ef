// The counters refuse with the first condition missed, in the counter's own order,
// and otherwise open their list or send their request with the weapon's key.
#include "items/WeaponCounters.h"

#include <string>

#include "engine/util/GameNotice.h"
#include "items/ItemUseChecks.h"
#include "items/ListPopAsks.h"
#include "items/ListPops.h"
#include "net/requests/OrgRequests.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "world/Role.h"

namespace {

void Notice(const char* Text) { AddNotice(Text, 0); }

void Send(uint8_t Code, uint16_t Key) {
  if (wb_MsgSender) SendWeaponCounter(*wb_MsgSender, Code, Key);
}

// Raising a weapon takes its materials and one of the own two raising slots.
void RaiseWeapon() {
  if (!OnlineLong()) return Notice("上线时数不足");
  if (Twb_SceneCtrl::OwnIsMerchant()) return Notice("商人不能拥有此武器");
  const auto& keys = AttrWeaponTables().Values;
  if (keys[0] != 0 && keys[1] != 0) return Notice("养成武器数量上限已满");
  if (OwnBagCount(44025) < 2 || OwnBagCount(44015) < 3 || OwnBagCount(44170) < 5) return Notice("所需原料不足");
  BuildQorListPop(0, 5, std::string());
}

// A third of the maximum, or more.
bool AtLeastAThird(int64_t Now, int64_t Max) { return Now * 3 >= Max; }

// The attribute weapons are items 15901..15906; the upgrade names the raised weapon
// (records 1..4) that is the one in hand by its key.
void UpgradeAttributeWeapon(int32_t Service) {
  const Twb_Role* r = wb_Role1;
  const uint16_t held = OwnHeldWeapon();
  if (!r || held < 15901 || held > 15906) return Notice("请先装备属性武器");
  if (Service == 143) {
    if (OwnBagCount(44015) < 1) return Notice("所需原料不足");
    if (OwnMoney() <= 299'999) return Notice("金钱不足");
  } else {
    if (OwnMoney() <= 499'999) return Notice("金钱不足");
    if (!AtLeastAThird(r->FEssence, r->FEssenceMax) || !AtLeastAThird(r->FVitality, r->FVitalityMax) ||
        !AtLeastAThird(r->FSpirit, r->FSpiritMax))
      return Notice("精气神不足");
  }
  const uint16_t key = r->FEquip[5].Value;
  const auto& keys = AttrWeaponTables().Values;
  for (size_t i = 0; i < 4; ++i)
    if (keys[i] != 0 && keys[i] == key) return Send(Service == 143 ? 0x39 : 0x3A, key);
}

// The own ancient weapons are records 1..20: the one in hand by item and key.
void UpgradeAncientWeapon() {
  const Twb_Role* r = wb_Role1;
  const uint16_t held = OwnHeldWeapon();
  if (r && held != 0) {
    const auto& t = AttrWeaponTables().Weapons;
    for (size_t i = 0; i < 20; ++i)
      if (t[i].Item == held && t[i].Value == r->FEquip[5].Value && t[i].Value != 0) return Send(0x75, t[i].Value);
  }
  Notice("请先装备上古武器");
}

// A guardian enshrined in slot 1 or 2 (its deity and its date set) may be asked back.
void RecallGuardian() {
  for (int slot = 1; slot <= 2; ++slot) {
    TUiGuardianSlot g;
    if (list_pop::GuardianSlot(slot, g) && g.Deity != 0 && g.Date > 0) return BuildQorListPop(0, 35, std::string());
  }
  Notice("没有寄祀的守护神");
}

}  // namespace

void RunItemCounter(int32_t Service) {
  switch (Service) {
    case 142: return RaiseWeapon();
    case 143:
    case 144: return UpgradeAttributeWeapon(Service);
    case 183: return UpgradeAncientWeapon();
    case 202: return RecallGuardian();
    default: return;
  }
}
