/*
 * Supplies lists, names and flags along two paths. What the own role, the figure and player tables
 * or the session's managers hold is read directly; the rest is put into an event and sent with
 * Ask, which is also given the name of the part concerned and of what is wanted, and the answer is
 * read from the event it returns. The role and the managers can be absent, so the direct readers
 * test the pointer first and fall back to an empty list, zero or false. Lists are handed out as
 * copies and stay usable when the world's data changes.
 */
#include "items/ListPopAsks.h"

#include <algorithm>
#include <span>

#include "engine/util/NotBuilt.h"
#include "scene/SceneCtrl.h"
#include "world/Editions.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameEvents.h"
#include "items/CommandAsks.h"

namespace list_pop {

namespace {
using command_asks::Ask;

// The used entries of the own character's bag section 1..5; none without a character
// or for another section.
std::span<const TRoleBagEntry> UsedBagEntries(int Section) {
  // The section is tested before Bag is called. The span returned below only borrows the role's
  // entries, so it must be used up before the bag changes or the role goes away.
  if (!wb_Role1 || Section < 1 || Section > 5) return {};
  const TRoleBagSection& bag = wb_Role1->Bag(Section);
  return {bag.Entries.data(), static_cast<size_t>(UsedOf(bag))};
}
}  // namespace

std::string ArtName(uint16_t Art) {
  TFighterArtNameAsked e;
  e.Art = Art;
  return Ask(e, "features/martial", "art name").Name;
}

bool ArtInCategory(uint16_t Art, int Category) {
  TArtCategoriesAsked e;
  e.Art = Art;
  e = Ask(e, "battle", "categories of an art");
  // The codes in the answer count from 1 and Category from 0, so category 0 looks for code 1. An
  // art that was not found belongs to no category.
  return e.Found && std::find(e.Codes.begin(), e.Codes.end(), Category + 1) != e.Codes.end();
}

// Entries with item 0 are left out, so a position in the result is not a position in the bag
// section.
std::vector<TUiBagItem> BagSectionItems(int Section) {
  std::vector<TUiBagItem> items;
  for (const TRoleBagEntry& e : UsedBagEntries(Section))
    if (e.Item != 0) items.push_back({e.Item, e.Value, e.Wear});
  return items;
}

std::vector<std::string> FriendNames() { return Ask(TFriendNamesAsked{}, "shell", "friend names").Names; }

// X and Y are written only when the own figure exists; on false they keep what the caller had in
// them.
bool OwnPosition(int32_t& X, int32_t& Y) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return false;
  X = own->GetX();
  Y = own->GetY();
  return true;
}

std::vector<std::string> OrganisationNames() {
  std::vector<std::string> names;
  // The slot is tested before its Top is read, and an index that yields no organisation is passed
  // over, so the list can be shorter than Top.
  if (!SessionSlot(&TWorldState::wb_OrgManager)) return names;
  for (int32_t i = 0; i < SessionSlot(&TWorldState::wb_OrgManager)->Top; ++i)
    if (const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(i)) names.push_back(org->Name);
  return names;
}

std::vector<std::string> NearbyPlayerNames(const TRect& Area) {
  std::vector<std::string> names;
  if (!wb_ManManager || !wb_PlayerManager) return names;
  // Sized by the manager's own limit; only the first count entries are filled, and the loop below
  // stops there.
  std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
  const uint8_t count = wb_ManManager->CollectNearbyIds(ids);
  for (size_t i = 0; i < count; ++i) {
    const Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(ids[i]));
    // The borders belong to the area: with Left 10 and Right 20, figures at 10 and at 20 are both
    // taken. An id that no longer leads to a figure is skipped.
    if (!man || man->GetX() < Area.Left || man->GetX() > Area.Right || man->GetY() < Area.Top ||
        man->GetY() > Area.Bottom)
      continue;
    // Every figure has its directory record; one whose name has not come yet offers none.
    const Twb_Player* player = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(ids[i]));
    if (player && !player->GetName().empty()) names.push_back(player->GetName());
  }
  return names;
}

uint8_t WorkPermitMode() { return SessionSlot(&TWorldState::wb_HighLevelSkill) ? SessionSlot(&TWorldState::wb_HighLevelSkill)->FPermitMode : 0; }
std::vector<std::string> WorkPermitNames() {
  if (!SessionSlot(&TWorldState::wb_HighLevelSkill)) return {};
  // Takes the whole range, blank names included, if there are such.
  return {SessionSlot(&TWorldState::wb_HighLevelSkill)->FPermitNames.begin(), SessionSlot(&TWorldState::wb_HighLevelSkill)->FPermitNames.end()};
}

std::string MapName(uint16_t Map) { return Twb_SceneCtrl::GetMapName(Map); }

// Equipment place 5 holds the weapon. Its Value counts as an id only while the place has an item,
// so a value left behind in an empty place reads as 0.
uint32_t EquippedWeaponId() { return wb_Role1 && wb_Role1->FEquip[5].Item != 0 ? wb_Role1->FEquip[5].Value : 0; }
uint16_t EquippedWeaponItemNo() { return wb_Role1 ? wb_Role1->FEquip[5].Item : 0; }

bool ResumedByReconnect() { return Ask(TReconnectedAsked{}, "shell", "reconnected flag").Resumed; }

std::vector<TUiWeaponRecord> WeaponAttributeRecords() {
  return Ask(TWeaponListAsked{}, "items", "weapon attribute records").Records;
}
std::vector<TUiWeaponRecord> SecondWeaponRecords() {
  TWeaponListAsked e;
  e.Second = true;
  return Ask(e, "items", "second weapon records").Records;
}

// Free entries are kept as 0, unlike in BagSectionItems, so an index in the result is also the
// index of the role's art entry.
std::vector<uint16_t> LearnedArts() {
  std::vector<uint16_t> arts;
  if (wb_Role1)
    for (const TRoleArtRecord& a : wb_Role1->FArts) arts.push_back(a.ArtNo);
  return arts;
}

int32_t CountFreeBagItem(uint16_t Item) { return wb_Role1 ? wb_Role1->CountFreeBagItem(Item) : 0; }

std::string CurrentServerName() { return Ask(TServerNameAsked{}, "shell", "server name").Name; }

// Out is written only when the slot was found; on false the caller's record stays as it was.
bool GuardianSlot(int Slot, TUiGuardianSlot& Out) {
  TGuardianSlotAsked e;
  e.Slot = Slot;
  e = Ask(e, "world", "guardian slot");
  if (e.Found) Out = e.Record;
  return e.Found;
}
int SelectedGuardianSlot() { return Ask(TSelectedGuardianSlotAsked{}, "world", "selected guardian slot").Slot; }
void SelectGuardianSlot(int Slot) { Ask(TGuardianSlotSelected{Slot}, "world", "selected guardian slot set"); }

TUiLifeSkills LifeSkills() {
  TUiLifeSkills skills;
  if (wb_Role1)
    for (size_t i = 0; i < skills.First.size(); ++i) skills.First[i] = wb_Role1->FLifeSkills[i].Level;
  return skills;
}

// Leans on GetByIndex answering null when IndexOfName finds nobody; Id is then left untouched.
bool KnownPlayerByName(const std::string& Name, int32_t& Id) {
  const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(Name)) : nullptr;
  if (!p) return false;
  Id = p->FId;
  return true;
}
// On false neither string is changed. On true RankTitle comes back empty, which clears what the
// caller passed in.
bool KnownPlayerById(int32_t Id, std::string& Name, std::string& RankTitle) {
  const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(Id)) : nullptr;
  if (!p) return false;
  Name = p->GetName();
  RankTitle.clear();  // the directory keeps no sect rank titles yet
  return true;
}

// The sect's leader and the holder of its fourth office take from the store.
bool ManagesSectStore() {
  if (!wb_Role1 || !SessionSlot(&TWorldState::wb_FactionManager)) return false;
  // Sect 0 is ruled out first in the test below, so the faction manager is not asked about it.
  const uint16_t sect = wb_Role1->GetSectId();
  const auto own = static_cast<int32_t>(wb_Role1->FId);
  return sect != 0 && (SessionSlot(&TWorldState::wb_FactionManager)->IsLeader(sect, own) || SessionSlot(&TWorldState::wb_FactionManager)->IsOfficer(sect, own, 4));
}

// Copies each chest slot, empty ones too, so the index in the list matches the slot.
std::vector<TUiItemCount> MedicineBox() {
  std::vector<TUiItemCount> box;
  if (wb_Role1)
    for (const TRoleChestSlot& c : wb_Role1->FChest) box.push_back({c.Item, c.Count});
  return box;
}

int32_t ChildCarriedLoad() { return SessionSlot(&TWorldState::wb_ChildManager) ? SessionSlot(&TWorldState::wb_ChildManager)->GetBagWeight() : 0; }
int32_t ChildCarriedItems() { return SessionSlot(&TWorldState::wb_ChildManager) ? SessionSlot(&TWorldState::wb_ChildManager)->CountItems() : 0; }

bool AnyEditionFlag() { return Editions().Any(); }

std::string ShipEquipName(uint8_t Code) {
  TShipEquipNameAsked e;
  e.Code = Code;
  return Ask(e, "features/ships", "ship equipment name").Name;
}

int PendingNameInputMode() { return Ask(TPendingNameInputAsked{}, "hud", "pending name input mode").Mode; }
void SetPendingNameInputMode(int Mode) { Ask(TPendingNameInputSet{Mode}, "hud", "pending name input mode set"); }
void NameInputAnswered(int Mode, bool Ok, const std::string& Text) {
  TNameInputAnswered e;
  e.Mode = Mode;
  e.Ok = Ok;
  e.Text = Text;
  Ask(e, "hud", "name input callback");
}

bool ShipStillOffered(int32_t Kind, const std::string& Name) {
  TShipStillOfferedAsked e;
  e.Kind = Kind;
  e.Name = Name;
  return Ask(e, "features/ships", "shipyard selected ship").Offered;
}
void BoughtShipNamed(bool Ok, const std::string& Text) {
  TBoughtShipNamed e;
  e.Ok = Ok;
  e.Text = Text;
  Ask(e, "features/ships", "shipyard naming handler");
}
void ReturnToShipyard() { Ask(TShipyardReturnAsked{}, "features/ships", "shipyard modal lock"); }

std::vector<std::string> DeathNotices(int Kind) {
  TDeathNoticesAsked e;
  e.Kind = Kind;
  return Ask(e, "shell", "death notices").Lines;
}

void OpenConfessionLetter(const std::string& Title) {
  TConfessionLetterAsked e;
  e.Title = Title;
  Ask(e, "features/trade", "the confession letter, without the game's list pop-up link");
}

void HandleActivityMessage(const std::string& Payload) {
  TLocalActivityMessage e;
  e.Payload = Payload;
  Ask(e, "features/minigames", "local activity message");
}

// As with GuardianSlot, the record is copied out only when the answer says it was found.
bool GuardianDeity(int Slot, TUiDeity& Out) {
  TGuardianDeityAsked e;
  e.Slot = Slot;
  e = Ask(e, "features/contests", "guardian deity slots");
  if (e.Found) Out = e.Deity;
  return e.Found;
}

}  // namespace list_pop
