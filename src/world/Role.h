#pragma once
// The own character's record: the client's copy of everything the server has said
// about the player's character (attribute values, money, the five bag sections, the
// nine equipment slots, the waist pouch, the item bar, status effects, martial arts
// and skills). One instance, wb_Role1, made with the game stage's world; the server's
// messages write it and every window that shows the player reads it. The name, the
// sect, organisation and party ids and the figure bytes live in the own character's
// player record on the map (Twb_Man) instead.
//
// Bag vocabulary. An item's kind byte picks its section (IsBagSection1Kind ..
// IsBagSection5Kind); each section holds 515 entries, and the five together at most
// 515 occupied entries (FBagCount). Entry states, the low 7 bits of the state byte:
// 0 normal, 1 on a pet errand, 2 back from equipment, 3 picked up and awaiting the
// server, 4 work tool, 5 from the pouch, 16 (a bit) in the shop's sell list, 17 in
// use, 18 equip pending, 19 drop requested, 20 reserved by an item-bar slot,
// 21 offered for auction, 23 offered to the pet shark; bit 7 is the price mark. An
// entry is held while its state is below 16, or 20 or 21.
//
// Equipment slots 1..9: helmet, neck, clothes, cloak, left hand, right hand (the
// weapon), bracers, ring, boots. Status effects 1..27 (0 unused): non-zero is on; 9 is
// the coma that blocks item use.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/RoleSettings.h"

class KTime;
class TPayloadReader;
class Twb_MemSur;
class TRole_SyncInfo;
class Twb_Man;
class Twb_Mem8bit;

// One bag entry; two entries hold the same item when item, value and wear are equal.
struct TRoleBagEntry {
  uint16_t Item = 0;   // 0 free
  uint16_t Value = 0;  // per-piece value word of the server
  uint8_t Wear = 0;    // remaining durability or uses
  uint8_t Filled = 0;  // 1 once written
  uint8_t State = 0;   // entry state, bit 7 the price mark
  uint32_t Price = 0;  // while the price mark is set
};

// One bag section: its entries, the occupied ones among them and the used length
// (positions from Used on are never looked at).
struct TRoleBagSection {
  static constexpr int32_t kEntries = 515;
  std::array<TRoleBagEntry, kEntries> Entries{};
  int32_t Count = 0;
  int32_t Used = 0;
};

// The used length as far as it is safe to walk: never past the entries, whatever a
// record said.
inline int32_t UsedOf(const TRoleBagSection& bag) { return std::clamp(bag.Used, 0, TRoleBagSection::kEntries); }
// A bag section (1..4) and a position inside its entries.
inline bool ValidBagEntry(int section, int32_t pos) {
  return section >= 1 && section <= 4 && pos >= 0 && pos < TRoleBagSection::kEntries;
}

struct TRoleEquipSlot {
  uint16_t Item = 0;  // 0 empty
  uint16_t Value = 0;
  uint8_t Wear = 0;
  uint8_t State = 0;  // 0, or 18 while an equip request is pending
};

// A waist-pouch slot; state 22 while a put-in waits for the server.
struct TRolePouchSlot {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Wear = 0;
  uint8_t State = 0;
  uint8_t Source = 0;  // the bag section the piece came from
};

struct TRoleBasicSkill {
  uint16_t Level = 0;
  uint32_t Exp = 0;
};

// A learned martial art; art number 0 is a free record.
struct TRoleArtRecord {
  uint8_t First = 0;
  uint16_t Level = 0;
  uint32_t Value3 = 0;
  uint16_t ArtNo = 0;
};

struct TRoleLifeSkill {
  uint8_t Level = 0;
  uint32_t Exp = 0;
};

struct TRolePracticeRecord {
  uint8_t Kind = 0;
  uint8_t Skill = 0;
  uint16_t Value16 = 0;
  uint32_t Value32 = 0;
};

struct TRoleChestSlot {
  uint16_t Item = 0;
  uint16_t Count = 0;
};

// A hired mercenary (one of four; the one that is out follows the character).
struct TRoleMercenaryRecord {
  std::string Name;  // at most 10 bytes
  int32_t Kind = 0;
  int32_t Spare = 0;
  uint16_t Level = 0;
  uint16_t Spare2 = 0, Spare3 = 0;
  int32_t Exp = 0;
  int32_t Qi = 0;
  int32_t MaxQi = 0;
  uint8_t Mode = 0;  // the action mode 0..7
  uint8_t InUse = 0;
};

// A companion pet record; the record in use holds a species 52001..52019.
struct TRolePetRecord {
  std::string Name;  // at most 10 bytes
  int32_t Species = 0;
  uint8_t Learning = 0, Stamina = 0, Strength = 0, Speed = 0, Tameness = 0;
  int32_t Growth = 0;
  uint8_t Satiety = 0, Fatigue = 0, Mood = 0, Emotion = 0, Sick = 0, GrowthPoints = 0;
  int32_t FosterTime = 0;
  uint8_t InUse = 0;
  int32_t Money = 0;
  int32_t Exp = 0;
  std::array<int32_t, 6> SkillExp{};  // the six skills' experience
};

// An apprentice; id 0 is a free record.
struct TRoleApprenticeRecord {
  int32_t Id = 0;
  std::string Name;  // at most 16 bytes
};

// One kind of item offered in the portable stall; item number 0 is a free record
// (kept for reuse). The price asked per piece is the price item's count and the money.
// On the wire and in the stall windows it is the 15-byte stall entry.
struct TRoleStallRecord {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Wear = 0;
  uint16_t Count = 0;  // at most 1,000
  uint16_t PriceItem = 0;
  uint16_t PriceItemCount = 0;
  uint32_t PriceMoney = 0;
  // Goods with a price may be sold: any of the three price fields is set.
  bool HasPrice() const { return PriceItem != 0 || PriceItemCount != 0 || PriceMoney != 0; }
};
using StallEntry = TRoleStallRecord;

// Where an attribute code is kept: a field of the record with its width, or one of
// the ids of the own figure's player record; None for a code that addresses nothing.
struct TRoleAttrField {
  enum TWidth : uint8_t { None, U8, U16, I16, I32, U32, SectId, OrgId, PartyId };
  TWidth Width = None;
  void* Field = nullptr;
};

class Twb_Role {
 public:
  static constexpr int32_t kBagLimit = 515;  // occupied entries of all sections
  static constexpr int32_t kStatusCount = 28;
  // The faint counter among the status effects: above a limit a figure is out cold.
  static constexpr size_t kFaintStatus = 9;
  // Fainter than this, the role can neither talk nor give panel commands.
  static constexpr int16_t kFaintLimit = 70;
  static constexpr int32_t kArtCount = 50;
  static constexpr int32_t kEffectTimers = 4;
  // The spacing of equipment changes and pouch moves, in ms of the frame clock.
  static constexpr uint32_t kChangeSpacing = 500;

  // A zeroed record with its four effect timers (started and armed) and its list
  // parser, reset.
  Twb_Role();
  // Frees the effect timers, then the record.
  ~Twb_Role();
  Twb_Role(const Twb_Role&) = delete;
  Twb_Role& operator=(const Twb_Role&) = delete;

  void SetId(uint32_t Id) { FId = Id; }
  // The own character's name; empty while no own character is on the map.
  std::string GetName() const;
  // The ids kept in the own character's player record; 0 (and no change) without it.
  uint16_t GetSectId() const;
  uint16_t GetOrgId() const;
  uint16_t GetPartyId() const;
  void SetSectId(uint16_t Id);
  void SetOrgId(uint16_t Id);
  void SetPartyId(uint16_t Id);

  // ---- The full role data of the server (RoleLoad.cpp) ----
  // The own character's state on entering the world: the bag list, the nine
  // equipment entries, the role block and the tail. The reader stands after the look,
  // which the caller has cut out. A read past the end throws TPayloadError with what
  // was stored before kept.
  void LoadEnterWorldData(TPayloadReader& R);
  // The 879-byte role block: every attribute, skill and art the block carries.
  void LoadRoleBlock(TPayloadReader& R);
  // After the own character's death: the bag list appended to the (emptied) bag, the
  // equipment and its looks cleared, the role block; the look block between them is
  // cut out by the caller.
  void LoadRoleData(TPayloadReader& R);
  // The bag list: a u16 count, then 5-byte entries, each put into the section its
  // item's kind picks. Entries beyond a section's room or the bag's limit, and items
  // without a record, are read and skipped.
  // Letters, when given, counts the two warning letters (58137, 58119) of the list.
  void LoadBagList(TPayloadReader& R, int32_t* Letters = nullptr);
  // The section (1..5) of an item by its kind; 0 for an item without record or
  // without section.
  static int SectionOfItem(uint16_t Item);
  // After a full role load: the figure takes the record's figures, good/evil, PK
  // value, sect token and life-skill title and the status display; with Followers the
  // carried escort cargo, mercenary and pet follow it too.
  void SyncOwnFigure(bool Followers);

  // ---- Single values the server changes (RoleValues.cpp) ----
  // One attribute by its code; a value outside the field's width is refused (false,
  // nothing stored). Codes without a field, and the codes the list may not set (53,
  // 85..129, 190..211), do nothing whatever the value.
  bool SetAttribute(uint16_t Code, int64_t Value);
  // Kind 100 basic skill, 181 martial-art record, 190 life skill; field 3 of kinds 100
  // and 190 and field 5 of kind 181 are probes the client answers at once. An index
  // or value out of range is refused (false).
  bool SetSkillValue(uint8_t Kind, uint8_t Index, uint8_t Field, int64_t Value);
  // Kind 62 status effect (0..27), kind 85 martial-art slot (0..14).
  bool SetStatusOrArtSlot(uint8_t Kind, uint8_t Index, int64_t Value);

  // ---- Attributes by code for conditions and plain stores (RoleAttributes.cpp) ----
  // The codes of the skill pages that the conditions name apart: 120..125 are
  // 110..115, 130..133 are 116..119, 144 and 145 are 120 and 121, 155..162 are
  // 122..129; every other code is itself.
  static uint16_t MapAttributeCode(uint16_t Code);
  // The attribute of the (mapped) code compared with Value by kind: 53 is the carrying
  // capacity, 65, 70 and 75 the ids of the player record. Codes that address nothing
  // (and 230, 231) answer false.
  bool CompareAttribute(uint16_t Code, int Kind, int64_t Value) const;
  // Stores Value under the (mapped) code without side effects (53: the capacity
  // bonus). False, and nothing stored, for a code that addresses nothing or a value
  // outside the field's width.
  bool StoreAttribute(uint16_t Code, int64_t Value);

  // ---- Bag entry operations (RoleBag.cpp) ----
  // None of them sends anything: they keep the copy of the bag in step with what the
  // server said or is about to say. Searches run over the item's own section from
  // position 0 up to the used length and take the first match; a match is item, value
  // and wear equal and the state's low 7 bits equal (the price mark never counts).
  //
  // Stores the item in the first free entry of its section, or appends it. False when
  // the item has no section, 515 items are stored over all sections, the section is
  // written to its end, or an item of special kind 1 while an equip request is pending.
  bool AddBagItem(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Wear);
  // Frees the first matching entry; false when none matches. A freed entry reserved by
  // the item bar (state 20) releases the bar slot of the items the bar binds by entry.
  bool RemoveBagItem(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Wear);
  // Frees up to Count matching entries.
  void RemoveBagItems(uint16_t Item, uint16_t Value, int32_t Count, uint8_t State, uint8_t Wear);
  // Frees up to Count entries of the item number in that state, whatever value and wear.
  void RemoveBagItemsInState(uint16_t Item, uint8_t State, int32_t Count);
  // Frees up to Count entries of the item number, whatever value and state: those of
  // that tag (wear), or of any tag when Tag is negative.
  void RemoveItemEntries(uint16_t Item, int32_t Tag, int32_t Count);
  // The first matching entry goes back to state 0 (its price mark stays).
  bool ClearBagItemState(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Wear);
  // The first entry of sections 1..4 with item, value and wear in state 20.
  bool FindReservedBagEntry(uint16_t Item, uint16_t Value, uint8_t Wear, int32_t& Pos, int32_t& Section) const;
  // Frees the entry (sections 1..4) when it holds an item in state 0.
  void DeleteBagEntry(int Section, int32_t Pos);
  // Marks every entry of the item, value and wear with the store price.
  void SetBagItemPrice(uint16_t Item, uint16_t Value, uint32_t Price, uint8_t Wear);
  // Whether the entry may be dragged: it holds an item in a state below 16 (section 3:
  // not escort cargo). The priced form wants the price mark too (section 3: kind 39 or
  // lower only).
  bool IsBagEntryAvailable(int Section, int32_t Pos) const;
  bool IsPricedBagEntryAvailable(int Section, int32_t Pos) const;
  // Frees every carried item whose table group byte is Group, in the areas of Mask:
  // 1, 2, 4, 8, 32 sections 1..5, 16 the pouch, 64 the equipment, 128 the item bar.
  // Option bit 1: the item's sect must be the player's too.
  void RemoveItemsOfGroup(uint8_t Mask, uint8_t Group, uint8_t Options);
  // Whether escort cargo is carried (section 3 or 5).
  bool IsEscorting() const;
  // Ends a pending pick-up (the entry in state 3): kept, back to state 0; else freed.
  void ResolvePendingPickUp(uint16_t Item, uint16_t Value, bool Kept, uint8_t Wear);
  // Ends a drop request: done, the entry in state 19 (failing that one in state 0) is
  // freed; otherwise the entry in state 19 goes back to state 0.
  void ResolveDropRequest(uint16_t Item, uint16_t Value, bool Done, uint8_t Wear);
  // After a reserved entry was freed: clears the stored item-bar slot that stood for it
  // and the shown slot. A stored slot on another page than the one shown brings its
  // page up and is emptied there (through the item bar's page logic below).
  void ReleaseShortcutFor(uint16_t Item, uint16_t Value, int32_t Pos, uint8_t Wear);

  // ---- Item changes the server reports; using and dropping (RoleItemChanges.cpp) ----
  // N > 0 adds N pieces at the item's full wear, stopping at the first refusal; N < 0
  // takes -N pieces in states 0 and 20 (emptying the bar slot of a reserved one), then
  // in state 21. Takes what there is when fewer are carried.
  void ChangeItemCount(uint16_t Item, int32_t N, uint16_t Value);
  // The wear of a section-3 piece (work tool first, then reserved, then normal) and of
  // the remembered work tool.
  void ChangeItemWear(uint16_t Item, uint16_t Value, uint8_t NewWear, uint8_t OldWear);
  // The wear of the item-bar slot the cursor took its item from, and of its stored copy.
  void ChangeItemBarWear(uint16_t Item, uint16_t Value, uint8_t NewWear, uint8_t OldWear);
  // The value word of the weapon slot, or of the first entry of the item, value, wear.
  void SetItemValue(uint16_t Item, uint16_t OldValue, uint16_t NewValue, uint8_t Wear);
  // One use of the bar slots holding the item with Uses uses left: the last use (or a
  // slot already at 0) empties the slot.
  void ConsumeItemBarUse(uint16_t Item, uint16_t Value, uint8_t Uses);
  // Fills a bound bar slot (0..7) from the section-3 entry it points to and reserves it.
  void BindShortcutItem(uint8_t Slot);
  // Marks the entry of the bag page Kind and sends the use request; refused in a coma.
  void UseBagItem(int Kind, int32_t Pos, int64_t Extra);
  // Marks the entry (sections 1..4) as drop requested, puts it on the ground and sends
  // the drop request; refusals show their notice.
  void DropBagEntry(int Section, int32_t Pos);
  bool AddPickedUpItem(uint16_t Item, uint16_t Value, uint8_t Wear) { return AddBagItem(Item, Value, 3, Wear); }
  bool RemovePickedUpItem(uint16_t Item, uint16_t Value, uint8_t Wear) { return RemoveBagItem(Item, Value, 3, Wear); }
  // At most five requests pass within 1000 ms of the first of them.
  bool CanSendRequest();

  // ---- Counts, load and requirements (RoleCounts.cpp) ----
  // Comparison kinds: 0 at least, 1 below, 2 equal, 3 not equal; any other kind false.
  static bool CompareSigned(int64_t Field, int Kind, int64_t Value);
  static bool CompareUnsigned(uint32_t Field, int Kind, int64_t Value);
  // Arm strength x 5 + constitution x 3, 100 for each of the load items 40331, 40515
  // and 37387 in section 3, the sect-15 skill bonus, 10 for a pet that is out (20 for
  // species 52008) and the stored bonus; a sum above 65535 stays at 65535.
  uint16_t GetMaxLoad() const;
  // The weight of every held entry and every occupied equipment slot; an item without
  // record weighs nothing.
  int32_t GetLoad() const;
  // Occupied equipment slots plus the sections' counts (without section 5).
  int32_t CountItems() const;
  int32_t CountItemsWithoutSection5() const;
  // Held entries (state below 16, 20 or 21) plus occupied equipment slots.
  int32_t CountHeldItems(bool Exclude5) const;
  // Entries of the item number in its section, any state.
  int32_t CountBagItem(uint16_t Item) const;
  // Free pieces: state 0 (section 3: also 4); section-5 items are never free. The
  // other two forms want the value and wear, or the wear alone, equal too.
  int32_t CountFreeBagItem(uint16_t Item) const;
  int32_t CountMatchingFreeBagItem(uint16_t Item, uint16_t Value, uint8_t Wear) const;
  int32_t CountFreeBagItemWithWear(uint16_t Item, uint8_t Wear) const;
  // The wear byte of the first section-5 entry of the item; 0 when none.
  uint8_t GetBagSection5Tag(uint16_t Item) const;
  // The carried pieces (bag entries in the counted states, and worn pieces) compared
  // with Amount by kind; FullWearOnly counts only bag pieces at their full wear.
  bool CheckItemCount(uint16_t Item, int Kind, int32_t Amount) const;
  bool CheckItemCountMatching(uint16_t Item, int Kind, bool FullWearOnly, int32_t Amount) const;
  // The level of a learned martial art, 0 when not learned.
  uint16_t GetSkillLevel(uint16_t Art) const;
  // An art not learned is below every level (kinds 1 and 3 true).
  bool CompareSkillLevel(uint16_t Art, int Kind, int64_t Value) const;
  // Sex, martial-art level and basic-skill requirement of the item's record.
  bool MeetsItemRequirements(uint16_t Item) const;
  // 0 above two thirds of the full wear, 1 above a third, else 2; -1 when not carried
  // (sections 3 and 5) and 2 for an item whose full wear is 0.
  int GetItemWearRating(uint16_t Item) const;
  // The figure code of a pet species; -1 for other numbers.
  static int32_t GetPetFigure(uint16_t Species);
  // Section 3 holds item 40333 in state 0 or 16 and above.
  bool HasActiveItem40333() const;

  // ---- Item queries (RoleItems.cpp) ----
  // The escort cargo, mercenary token and pet item carried (the first entry of its
  // range decides: its number when its wear byte is not 0, else 0); 0 when none.
  uint16_t GetEscortCargo() const;
  uint16_t GetMercenaryToken() const;
  uint16_t GetCarriedPet() const;
  // The sect token on the figure: 1 for item 50060, 2 for 50521 (the first found in
  // section 5), else 0.
  uint8_t GetSectToken() const;
  // The highest life skill at level 10 or more: index x 10 + min(level, 100) div 10;
  // else 0.
  uint8_t GetLifeSkillTitle() const;

  // ---- Equipping and unequipping (RoleEquip.cpp, RoleEquipRules.cpp) ----
  // A change is two-phase: the local swap happens with the request, the slot waits in
  // state 18 and the entry that took the old piece in state 2 until the server's
  // equip-result and take-off messages arrive. Changes and pouch moves are spaced by
  // 500 ms of the frame clock (FEquipTime); faster ones are dropped silently.
  //
  // Puts the entry of section 1 or 2 at Pos into equipment slot Slot (1..9) after the
  // rules; refusals show their notice or nothing.
  void EquipFromBag(int Slot, int Section, int32_t Pos);
  // Takes the slot's piece back into the bag (state 2) after the rules. A piece the bag
  // cannot take stays worn and nothing is sent.
  void UnequipSlot(int Slot);
  // The piece's own slot holds exactly this piece and waits for nothing: it is taken
  // off on the server and dropped here, nothing goes to the bag.
  bool DiscardEquippedItem(uint16_t Item, uint16_t Value, uint8_t Wear);
  // The server's answers. Slots outside 1..9 are logged and ignored.
  void ConfirmEquip(int Slot, uint16_t Item, uint16_t Value, uint8_t Wear);
  void ConfirmUnequip(int Slot);
  // The server refused an equip: the first pending slot holding exactly the piece is
  // emptied and the piece goes back to the bag in state 0.
  void TakeOffMarkedEquipment(uint16_t Item, uint16_t Value, uint8_t Wear);
  // The server dresses the character in a sect-contest piece: the slot takes it (state
  // 0) and its bag entry in state 0 is freed. Item 0 does nothing.
  void PutOnSectContestItem(uint16_t Item, uint16_t Value, uint8_t Wear, int Slot);
  // The server's take-off codes 10..13 and 21..29; other codes do nothing.
  void ApplyServerTakeOff(uint8_t Code);
  // Frees every sect weapon of section 1 (a reserved one lets go of its bar slot).
  void RemoveSectWeapons();
  // Frees every sect-contest piece of sections 2 and 1 and empties the slots wearing one.
  void RemoveSectContestItems();
  // The first entry of sections 1 then 2 whose piece belongs in Slot and whose state is
  // State goes back to state 0.
  void ClearSlotItemState(int Slot, uint8_t State);
  static bool IsSectContestItem(uint16_t Item);
  // The sects that fight sect contests: 10, 15, 19, 23, 32 and 36.
  static bool IsContestSect(uint16_t Sect);
  static bool IsSectWeapon(uint16_t Item);
  static bool IsAttributeWeapon(uint16_t Item);
  static bool IsTournamentBannedItem(uint16_t Item);
  // The player's sect takes part in sect contests and the piece is not a contest piece.
  bool IsBannedInSectContest(uint16_t Item) const;
  // At the start of a sect contest: asks the server to empty the martial-art slots the
  // player's sect may not use there.
  void ClearForeignWugonSlots();
  bool IsWugonAllowedInSectContest(uint16_t Art) const;

  // ---- Item bar (RoleItemBar.cpp) ----
  // The record's eight slots show the page on show of the 50 stored pages; the
  // control panel's page save, load and step keep them in step. A filled slot reserves
  // its bag entry (state 20).
  //
  // The first empty slot takes the entry; a full page steps on (from page 50 to the
  // first page with room). Nothing happens when all 400 places are taken.
  void AddShortcutItem(int Section, int32_t Pos);
  // Fills slot 0..7, releasing its previous occupant.
  void SetShortcutItem(int Slot, int Section, int32_t Pos);
  // Empties slot 0..7 and releases its entry; the bar steps on when the page is empty.
  void ClearShortcutItem(int Slot);
  bool ShortcutItemsEmpty() const;
  void SwapShortcutItems(int A, int B);
  // Clears the first stored slot that stands for the item. The result is its page, or
  // -1 when none matched or when the bar had to switch to that page (the shown slot is
  // then cleared already). This is the page switch a freed reserved entry needs:
  // ReleaseShortcutFor clears the shown slot itself only for a page number.
  int ClearStoredShortcut(uint16_t Item, uint16_t Value, int32_t Pos, uint8_t Wear);
  // The first stored page (1..50) and slot holding no item.
  bool FindFreeShortcutPlace(int& Page, int& Slot) const;
  // Clears up to Count stored slots of the item over all pages.
  void RemoveShortcutsOfItem(uint16_t Item, int32_t Count);
  // Walks the pages from 1, showing each, and clears up to Count slots holding the item
  // (of special kind 1 only FBagSelection's piece), each returning its bag entry from
  // the reserved state. The bar stays on the page of the last slot cleared, or on page
  // 50 when fewer were found.
  void ReleaseItemBarItems(uint16_t Item, int32_t Count);
  // The control panel's page operations on the record and the stored pages: save the
  // shown slots into the page on show, load them from it, and save, step (after 50
  // back to 1) and load. Without stored pages they do nothing.
  void SaveItemBarPage();
  void LoadItemBarPage();
  void NextItemBarPage();
  // Makes Page (1..50) the page on show and loads it; other numbers do nothing.
  void ShowItemBarPage(int Page);
  // The piece the bag window has selected: the bar's removal of a piece of special kind
  // 1 counts only slots holding this one.
  TRoleBagEntry FBagSelection{};

  // ---- Waist pouch and medicine chest (RolePouch.cpp) ----
  // Pouch moves are two-phase: the slot waits in state 22 and the entry that took a
  // piece in state 5 until the server confirms.
  void TakeFromPouch(int Slot);
  void PutIntoPouch(int Slot, int Section, int32_t Pos);
  // Writes an entry of sections 1..4 in state 5; item 0 frees it (counters fall only
  // when it held an item).
  void SetBagEntry(int Section, uint16_t Item, int32_t Pos, uint8_t Wear, uint16_t Value);
  void SetPouchSlot(uint16_t Item, uint16_t Value, int Slot, uint8_t State, uint8_t Wear);
  void ConfirmPouchSlot(uint16_t Item, uint16_t Value, uint8_t Wear);
  void ConfirmBagEntryFromPouch(uint16_t Item, uint16_t Value, uint8_t Wear);
  bool PouchHasItems() const;
  // The chest counts up to 65 kinds of item; counts stop at 65535.
  int FindChestItem(uint16_t Item) const;
  void AddChestItem(uint16_t Item, uint16_t Count);
  void TakeChestItem(uint16_t Item, uint16_t Count);
  int32_t GetChestItemCount(uint16_t Item) const;
  bool ChestIsEmpty() const;
  void ClearChest();
  // Set by the server's first chest list.
  uint8_t FChestFlag = 0;

  // The enter-world tail after the role block.
  uint8_t FNpcTalkFlag = 0;
  uint32_t FAssistantValue = 0;
  uint32_t FStageValue = 0;
  uint16_t FCardValue = 0;
  uint8_t FCombatExpOverflow = 0;
  uint8_t FGMFlagValue = 0;  // the game-master flag the tail carried

  // Section n (1..5) of the bag.
  TRoleBagSection& Bag(int Section);
  const TRoleBagSection& Bag(int Section) const;
  // The filled entry Index of section Section (1 .. 4, the sections a window offers
  // items from), null for an empty or unused place or another section.
  TRoleBagEntry* FilledEntry(int32_t Section, int32_t Index);

  // Empties the five sections whole, their counters, the item bar and the equipment
  // slots; the waist pouch stays.
  void ClearBag();
  // Clears the price mark of every entry below each section's used length.
  void ClearPriceMarks();
  // Closes the gaps of every section: the occupied entries move down in their order
  // and the used length becomes their number. Item-bar slots bound to a moved entry
  // of sections 1 and 3 (state 20) follow it, in the stored pages and on the bar.
  void CompactBag();
  // Moves the learned martial arts down over free records, keeping their order.
  void CompactArtRecords();
  // Full essence, spirit, vitality and inner force; every status effect but 17 off.
  void RestoreAll();
  // Copies the status effects to the own character's status display.
  void SyncStatusDisplay();
  // A random map point within 10 pixels of the own character; false (and no change)
  // while no own character is on the map.
  bool GetSpotNearSelf(uint16_t& X, uint16_t& Y) const;
  // Adds the amount, clamping at 0 (and at the type's top for the int form; the word
  // form refuses a result above 65535 and leaves the value).
  static void AddClampedInt(int32_t* Value, int32_t Amount);
  static void AddClampedWord(uint16_t* Value, int32_t Amount);
  // Frees the four effect timers.
  void FreeEffectTimers();

  // ---- Martial-art records, books and study (RoleArts.cpp) ----
  // Checks the book's conditions: a refusal is a notice, success sends the read
  // request (and, for the two training books, shows the busy cursor).
  void ReadBook(uint16_t Book, uint16_t Value, uint8_t Wear);
  // The study text "art@level@experience@points@essence@" of the server: stores the
  // progress and, unless Quiet, tells the player. A text that does not hold five
  // decimal numbers within their fields changes nothing (false, logged).
  bool ApplyStudyResult(const std::string& Text, bool Quiet);
  // The five numbers of a study result ("art@level@proficiency@points@essence@"), each
  // within its field (the proficiency 32 bits, the others 16); false otherwise.
  struct TStudyResult {
    uint16_t Art = 0, Level = 0;
    uint32_t Exp = 0;
    uint16_t Points = 0, Essence = 0;
  };
  static bool ParseStudyResult(const std::string& Text, TStudyResult& Out);
  // Sets every record of the art (appending one when none has it and there is room);
  // level and third value both 0 forget the art. A level above 65535 is refused.
  void SetArtRecord(uint16_t Art, uint32_t Level, uint32_t Third);
  // Removes the first record of the art, closing the gap, empties its art slots and
  // takes off what the player may no longer wear.
  void ForgetArt(uint16_t Art);
  // Raises or lowers every record of the art (clamped at 0); a new art is appended.
  void AddArtProgress(uint16_t Art, int32_t DLevel, int32_t DValue);
  // Mode 1: not learned, or learned below Level; 2: learned at Level or above; 3:
  // learned at Level up to 200. Other modes false.
  bool CheckSkillLevel(uint16_t Art, int32_t Level, int Mode) const;
  // Learned arts numbered above 9999 at Level or above.
  int32_t CountArtsAtLevel(int32_t Level) const;
  bool HasArt(uint16_t Art) const;
  // Every level times A / B (experience and third values cleared); the arts of the
  // lost list and those that reach 0 are forgotten and the rest close up. B = 0
  // changes nothing.
  void ScaleSkillLevels(uint8_t A, uint8_t B);
  // The manuscripts lose their force: the art records close up, every manuscript
  // and copying item leaves the bag, and so do the section 1 and 2 entries of
  // handling class 3 whose value word is 1 (RoleManuscripts.cpp).
  void RemoveManuscriptItems();
  static bool IsArtLostOnScaling(uint16_t Art);
  int32_t CountPracticeRecords() const;
  // Deletes the first practice record of kind and skill ("删除成功") and closes the gaps.
  void RemovePracticeRecord(uint8_t Kind, uint8_t Skill);

  // ---- Click-targeted actions, tools and the horse (RoleTools.cpp) ----
  // Healing another character needs art 1906 or 1322 in a slot, spirit and essence;
  // then the next click on a character sends the healing request.
  void BeginHealTargeting();
  void OnHealTargetClick();
  // The marriage confirmation's answer: choice 0 sends the wedding message, choice 1
  // waits for a click on the partner.
  void OnMarriageConfirm(bool Ok, int Choice);
  // FToolKind and FToolItem from a work tool's number; 0 and 0 for any other item.
  void SetToolKind(uint32_t Item);
  // Remembers the work tool and shows cursor 20; the targeting form also arms the
  // click on a work area.
  void BeginWorkTargeting(uint32_t Item, uint16_t Value, uint8_t Wear);
  void SetWorkTool(uint32_t Item, uint16_t Value, uint8_t Wear);
  void BeginCraftTargeting(uint32_t Item, uint16_t Value, uint8_t Wear);
  // The work request for the cursor's work step; a work item beyond 16 bits is
  // refused. Action 3 (the end of work) clears the cursor's work kind and target.
  void SendWorkAction(uint8_t Action);
  // The work item goes back from its targeting state to state 0.
  bool ReleaseWorkItem();
  bool CraftToolFitsWorkbench() const;
  void SyncHorseDisplay();
  bool HorseMustBeStabled(uint16_t Map) const;
  // 5 while a work request is under way.
  uint8_t FWorkBusy = 0;

  // ---- Work targeting and automatic work (RoleAutoWork.cpp) ----
  // A tool, seed or craft tool used from bag section Section (3 or 4) at Pos waits
  // for its click on the map; false for any other item.
  bool ChooseWorkItem(int Section, int32_t Pos);
  // The click on the map while a work tool or seed is chosen: the work request for
  // the point, which arms automatic work for a tool; refusals release the item.
  void OnWorkTargetClick();
  // The click while a craft tool is chosen: the craft window of the workbench.
  void OnCraftTargetClick();
  // The cursor's cancel: the chosen item goes back to state 0.
  bool CancelWorkTargeting();
  bool CancelCraftTargeting();
  // One step of automatic work: kind 1 the next sowing, kind 2 the next tool use.
  // True when a step was started.
  bool StartAutoWork(int Kind);
  // Repeats automatic work while its items last (Keep) or ends it.
  void ContinueAutoWork(bool Keep);
  void RepeatWorkAtSavedPoint();
  // Bag section 3 or 4 holds the item: the first entry's value and wear (a section-4
  // entry is marked chosen, state 17).
  bool FindWorkItem(uint16_t Item, uint16_t& Value, uint8_t& Wear);
  // The value and wear of the tool, work or craft section entry holding Item; false
  // when none does. Unlike FindWorkItem it marks nothing.
  bool GetToolWorkValues(uint16_t Item, uint16_t& Value, uint8_t& Wear) const;
  // 1 farming, 2 fishing, 3 mining, 4 wood cutting; 0 for an item that is no tool.
  static uint8_t AutoWorkModeOfTool(uint32_t Item);
  // The saved work point, the seed sown and the tool of automatic work, the zone
  // kind and plot that were under the cursor, and the phase (2 while it runs).
  uint16_t FWorkPointX = 0, FWorkPointY = 0;
  uint16_t FSeedItem = 0;
  uint16_t FAutoWorkTool = 0;
  uint8_t FAutoWorkZoneKind = 0;
  int32_t FAutoWorkPlot = 0;
  uint8_t FAutoWorkPhase = 0;

  // ---- Periodic recovery (RoleRecovery.cpp) ----
  // One step of the server's recovery rhythm: the needs fall, the pools rise toward
  // their maxima unless a harmful status forbids it, and harmful statuses drain
  // vitality.
  void RecoverTick();
  // The needs exemptions: the first holds hydration at 100, the second satiety too.
  uint8_t FNeedFlag1 = 0;
  uint8_t FNeedFlag2 = 0;

  // ---- Scalars, in the record's order ----
  uint16_t FMaxLoadBonus = 0;  // code 53 stored
  uint32_t FEquipTime = 0;
  uint32_t FPointsUseTime = 0;
  uint8_t FWorkToolWear = 0;
  uint8_t FCraftToolWear = 0;
  uint8_t FAgility = 0;       // 35
  uint8_t FArmStrength = 0;   // 30
  uint8_t FCourage = 0;       // 31
  uint8_t FInsight = 0;       // 32
  uint8_t FFortune = 0;       // 33
  uint8_t FComposure = 0;     // 34
  uint8_t FConstitution = 0;  // 36
  uint8_t FCastrated = 0;     // 37
  // The internal art chosen in the martial-art window for internal-power use (0 none).
  uint16_t FChosenInnerArt = 0;
  // A book boy is hired (set at once by the hire command; the server may change it).
  uint8_t FBookBoy = 0;
  // A lifelong member of an NPC sect (the sect elders' manuals ask it).
  uint8_t FLifelongSectMember = 0;
  uint8_t FSatiety = 0;       // 52
  uint8_t FHydration = 0;     // 54
  uint8_t FPKValue = 0;       // 56
  uint8_t FSex = 0;           // 64: 1 male, 2 female
  uint8_t FSectSkill = 0;     // 73
  uint32_t FPlayCoins = 0;
  uint8_t FCooperation = 0;     // 82
  uint8_t FTacit = 0;           // 84
  uint8_t FInnerForceRatio = 0; // 175
  uint8_t FArtCount = 0;        // 180: learned arts in use, 0..50
  uint8_t FBaseFigure = 0;      // 230
  uint8_t FFigure = 0;          // 231
  uint8_t FOrgRecommends = 0;   // 250
  uint8_t FValue251 = 0;
  uint8_t FValue238 = 0;
  uint8_t FValue239 = 0;
  uint8_t FValue245 = 0;
  uint8_t FAutoWorkMode = 0;
  uint8_t FLastAddedSection = 0;
  uint8_t FEssenceSkip = 0;
  uint8_t FToolKind = 0;
  uint16_t FWorkToolValue = 0;
  uint16_t FCraftToolValue = 0;
  uint16_t FEssence = 0;      // 22
  uint16_t FSpiritMax = 0;    // 25
  uint16_t FSpirit = 0;       // 26
  uint16_t FEssenceMax = 0;   // 21
  uint16_t FLearnPoints = 0;  // 40
  int32_t FWeaponStrength = 0;  // 47
  int32_t FArmourStrength = 0;  // 48
  uint16_t FLoad = 0;      // 50
  uint16_t FValue51 = 0;
  uint16_t FReadingLevel = 0;  // 170
  uint16_t FTradingLevel = 0;  // 172
  uint16_t FRidingCart = 0;    // the scheduled cart or ferry ridden (route x 100 + run), 0 none
  uint8_t FGateFlag = 0;       // the gate maps' flag: their gate NPCs report only while it is 0
  uint16_t FToolItem = 0;
  uint8_t FSectMergeVote = 0;  // set while a vote on merging the own sect is open
  uint8_t FSectByte = 0;     // the own player-founded sect's byte, as the server sets it
  uint8_t FHolderHasItems = 0;  // the storage pouch (58276) holds items, as the server last said
  uint32_t FCombatExp = 0;   // 43, the part below 2,000,000,000
  uint32_t FMoney = 0;       // 60
  // The word-lottery ticket value the server keeps for the character.
  uint32_t FWordLotteryValue = 0;
  uint32_t FFame = 0;        // 61
  uint32_t FJianghuExp = 0;  // 68
  uint32_t FValue252 = 0, FValue253 = 0, FValue254 = 0, FValue255 = 0;
  uint32_t FValue247 = 0, FValue248 = 0, FValue249 = 0;
  uint32_t FSendWindowStart = 0;
  int16_t FGoodEvil = 0;  // 69
  int16_t FValue80 = 0;
  uint32_t FId = 0;  // the own character's id
  uint32_t FWorkTool = 0;
  uint32_t FCraftTool = 0;
  // The tool a resource-work cursor (kind 63) waits to use: item, value, tag.
  uint16_t FPendingToolItem = 0;
  uint16_t FPendingToolValue = 0;
  uint8_t FPendingToolTag = 0;
  int32_t FValue41 = 0;
  int32_t FVitalityMax = 0;    // 23
  int32_t FVitality = 0;       // 24
  int32_t FInnerForce = 0;     // 27
  int32_t FInnerForceMax = 0;  // 28
  int32_t FValue42 = 0, FValue44 = 0, FValue45 = 0, FValue46 = 0;
  int32_t FEvilAura = 0;  // 55
  int32_t FValue57 = 0, FValue58 = 0;
  int32_t FMasterNpc = 0;  // 66
  int32_t FSpouseId = 0;   // 67
  int32_t FLevel = 0;      // 74
  int32_t FPartnerId = 0;  // 81
  int32_t FValue83 = 0;
  int32_t FReadingExp = 0;   // 171
  int32_t FTradingExp = 0;   // 173
  int32_t FMentorPoints = 0; // 246
  uint32_t FCredit = 0;
  int32_t FSendCount = 0;
  uint8_t FGuardianSmoke = 0;
  // The birth record as the server sent it: a u32, the birth month and day, two more
  // bytes. The session check bytes mix single bytes of it in.
  std::array<uint8_t, 8> FBirth{};
  // The horse: kind (0 none, else the horse kind + 1), name (at most 10 bytes), a u32
  // and two u16 values.
  uint8_t FHorseKind = 0;
  std::string FHorseName;
  uint32_t FHorseValue = 0;
  uint16_t FHorseValue2 = 0, FHorseValue3 = 0;
  // The horse-rest value the stable's messages read.
  uint32_t FHorseRest = 0;
  uint8_t FTailByte = 0;
  double FTailTime = 0;
  uint8_t FAutoMode = 0;
  // The sect skill's timed boost of the own battle unit, and the unit's action value
  // it overrides.
  std::unique_ptr<KTime> FSectBoostTimer;  // made with the record
  uint8_t FSectBoostActive = 0;
  int32_t FSavedAction = 0;
  uint8_t FBattleEntryMark1 = 0, FBattleEntryMark2 = 0;
  uint8_t FAuraValue = 0;  // not 0 while the own character carries the aura
  // The two hammer marks: set when a hammer item is used, cleared by the server while
  // its effect ends.
  std::array<uint8_t, 2> FHammerMarks{};
  // The seven capped effect counters of the online-time items, as the server counts.
  std::array<int32_t, 7> FEffectCounters{};
  uint8_t FEventFlag = 0;

  // ---- Bag, equipment, pouch and item bar ----
  TRoleBagSection FBag1, FBag2, FBag3, FBag4;
  std::array<TRoleEquipSlot, 9> FEquip{};  // slot n at index n - 1
  std::array<TRolePouchSlot, 7> FPouch{};
  std::array<TRoleItemBarSlot, 8> FItemBar{};
  TRoleBagSection FBag5;
  int32_t FBagCount = 0;

  // ---- Status effects, martial arts and skills ----
  std::array<int16_t, kStatusCount> FStatus{};
  std::array<uint16_t, 15> FArtSlots{};
  std::array<TRoleBasicSkill, 15> FBasicSkills{};
  std::array<TRoleArtRecord, kArtCount> FArts{};
  std::array<TRoleLifeSkill, 11> FLifeSkills{};
  std::array<TRolePracticeRecord, 16> FPracticeRecords{};
  // The third-tier skills, in the order of the life skills.
  std::array<TRoleLifeSkill, 11> FThirdTierSkills{};
  // The advanced-skill entries 0..10 the crafting tools ask for: learned (not 0), and
  // for entry 9 the fishing grade.
  struct TSkillEntry {
    uint8_t Learned = 0;
    uint8_t FishingGrade = 0;
  };
  std::array<TSkillEntry, 11> FSkillEntries{};

  // ---- What the character sheets show besides the role block ----
  std::array<uint8_t, 6> FResistances{};  // resistances 1..5 (index 0 unused)
  uint16_t FResistPoints = 0;             // resistance points not yet placed
  // 1 once the third rebirth (三转) is done, 1 once the meridians are opened (舒精活脉):
  // the estate messages' marks of the own character (188/96, 188/63) set them, and they
  // are the privileges that let items 31701..31705 and 31706..31708 be used.
  uint8_t FThirdRebirth = 0;
  uint8_t FMeridiansOpen = 0;
  uint8_t FLifelongDisciple = 0;
  uint8_t FFaceLook = 0;  // above 127: look value - 127
  int32_t FSectSkillExp = 0;
  int32_t FMasterPlayerId = 0;
  std::string FMasterPlayerName;
  std::string FSpouseName;
  std::string FPartnerName;
  uint8_t FMarried = 0;       // the own married flag
  uint8_t FPartnerFlag = 0;   // the second partner name's flag
  int32_t FOfficialRank = 0;  // 1..10, 0 none
  int32_t FKnowledgePoints = 0;
  // Date-time values (days since 1899-12-30); 0 none.
  double FPregnancyStart = 0;
  double FPregnancyPossible = 0;
  // The merchant's training points and trade skills.
  uint16_t FTrainingPoints = 0;
  uint16_t FBusinessLevel = 0;
  int32_t FBusinessExp = 0;
  uint8_t FAlchemyLevel = 0;
  int32_t FAlchemyExp = 0;

  // ---- Flags the item rules read ----
  // 1 while the quiz challenge runs on its maps; no item is used there then.
  uint8_t FQuizFlag = 0;
  // 1 while the merchant's item 58641 (or 58593) is in use.
  uint8_t FMerchantItemInUse = 0;
  std::array<TRoleChestSlot, 65> FChest{};

  // The pill timers: the first timer, "煞气不减丹", the training pill, the inner-force
  // training pill; and the automatic use of the two training pills in the caves.
  std::array<std::unique_ptr<KTime>, kEffectTimers> FEffectTimers;
  uint8_t FAutoTrainPill = 0;
  uint8_t FAutoInnerPill = 0;
  // The firearm in hand: the rounds carried (bits 2..7 of the low byte) and the shots
  // loaded; and the level of each of the 33 stances (58603..58635).
  uint16_t FGunState = 0;
  uint8_t FGunLoaded = 0;
  std::array<uint16_t, 33> FStanceLevels{};
  // Set by a training pill eaten in battle (the pill's scene flags), by item 31142
  // (which spares the drink cost), and the flag item 28343 needs.
  uint8_t FTrainPillScene = 0;
  uint8_t FInnerPillScene = 0;
  uint8_t FItem31142Flag = 0;
  uint8_t FItem28343Flag = 0;
  // The hunting order (item 48036) waiting for the hunted player's name.
  struct TPendingItem {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
  };
  TPendingItem FHuntItem;
  std::unique_ptr<TRole_SyncInfo> FSyncInfo;

  // The race course: the route (1..4), the next checkpoint (1..75) and whether the
  // finish still counts. The contest messages start a race; the walk report
  // advances it.
  uint8_t FRaceRoute = 0;
  uint8_t FRaceCheckpoint = 0;
  uint8_t FRaceFinishOpen = 0;

  // ---- Walking ----
  // The martial art in the leap-skill slot and its level; they decide how far a leap
  // may go.
  uint16_t FLeapArt = 0;
  uint16_t FLeapLevel = 0;
  // Pixels the own character has walked.
  double FWalkedDistance = 0;

  // The account's game points: what the point mall spends, shown on request and set
  // by the server after a purchase.
  uint32_t FRemainingPoints = 0;

  // The effect-state flag word the server sets; the timed effects test it bit by bit.
  int32_t FEffectFlags = 0;

  // The daily login as the server tells it at entry: its word (high byte 0 while the
  // day's gift waits) and value, and whether the gift window has been offered.
  uint16_t FDailyLoginWord = 0;
  uint32_t FDailyLoginValue = 0;
  uint8_t FDailyGiftShown = 0;
  // The kill values of the event that counts them: the own total and five ranked
  // slots by player name and by school (rank n in slot n - 1).
  struct TKillName {
    std::string Name;
    uint16_t Count = 0;
  };
  struct TKillSchool {
    uint8_t School = 0;
    uint16_t Count = 0;
  };
  uint16_t FPlayerKillValue = 0;
  std::array<TKillName, 5> FKillNames{};
  std::array<TKillSchool, 5> FKillSchools{};

  // A remembered place (1..10) picked for the next teleport; 0 when none.
  uint8_t FTeleportPlace = 0;
  // ---- Random encounters (read by the map's encounter areas) ----
  // 0 until a roll of an encounter area fails; then an area needs less walking.
  uint8_t FEncounterRecheck = 0;
  // The pixels walked since the last encounter check that passed its distance gate.
  float FEncounterDistance = 0;
  uint8_t FEncounterLowRate = 0;  // the server's low-rate flag
  uint8_t FEncounterMode = 0;     // 0..3
  // The first bag item of the encounter ranges (47037-47072, 47085-47090,
  // 47115-47138, 47147-47161) whose state is switched on, else 0.
  uint16_t GetActiveEncounterItem() const;
  // The state words 1..20 that the event conditions test (entry 0 unused).
  std::array<uint16_t, 21> FStateWords{};
  // The number of special martial arts learned (at most 50).
  uint8_t FSpecialArtCount = 0;
  // 1 while the money is locked: the bank does not open.
  uint8_t FMoneyLock = 0;
  // The service records, value and hired servant that message 189 keeps.
  struct TServiceRecord {
    uint8_t Kind = 0;
    uint32_t Value = 0;
  };
  std::array<TServiceRecord, 11> FServiceRecords{};
  uint32_t FServiceValue = 0;
  struct TServantRecord {
    uint8_t Kind = 0;
    uint8_t Value = 0;
    uint32_t Value32 = 0;
  };
  TServantRecord FServant{};
  uint16_t FWorkArea = 0;  // the resource area the character may work in
  // The item number of the tool in the hand (0: none).
  uint16_t FHeldTool = 0;

  // ---- The mercenary and the pet that are out (RolePets.cpp) ----
  // Getters read the record that is out (0 or empty when none is); setters write it
  // and do nothing when none is out. The pet setters mirror the value into the own
  // figure's pet.
  std::array<TRoleMercenaryRecord, 4> FMercenaries{};
  uint8_t FMercenaryOut = 0;  // 1..4, 0 none
  // The pets; the one that is out (1..5, 0 none) adds to the carrying capacity.
  std::array<TRolePetRecord, 5> FPets{};
  uint8_t FPetOut = 0;  // 1..5, 0 none
  // The attack value shown on the own horse's label.
  uint8_t FAttackByte = 0;
  int32_t GetMercenaryKind() const;
  std::string GetMercenaryName() const;
  uint16_t GetMercenaryLevel() const;
  int32_t GetMercenaryExp() const;
  int32_t GetMercenaryQi() const;
  int32_t GetMercenaryMaxQi() const;
  uint8_t GetMercenaryMode() const;
  int32_t GetPetKind() const;
  std::string GetPetName() const;
  uint8_t GetPetTameness() const;
  uint8_t GetPetSatiety() const;
  uint8_t GetPetFatigue() const;
  uint8_t GetPetMood() const;
  uint8_t GetPetEmotion() const;
  uint8_t GetPetSick() const;
  void SetPetTameness(uint8_t Value);
  void SetPetSatiety(uint8_t Value);
  void SetPetFatigue(uint8_t Value);
  void SetPetMood(uint8_t Value);
  void SetPetEmotion(uint8_t Value);
  // ---- Mercenary, pet, apprentice and skill tables (RoleTables.cpp) ----
  // The mercenary setters mirror the value into the own character's player record
  // when it is bound.
  void SetMercenaryLevel(uint16_t Value);
  void SetMercenaryExp(int32_t Value);
  void SetMercenaryQi(int32_t Value);
  void SetMercenaryMaxQi(int32_t Value);
  void SetMercenaryLoyalty(uint8_t Value);
  bool AllMercenarySlotsUsed() const;
  // Records behind number (1..4) move down whole; the last record is freed. The out
  // index is the caller's.
  void RemoveMercenary(int Number);
  int32_t GetPetMoney() const;
  int32_t GetPetGrowth() const;
  uint8_t GetPetLearning() const;
  uint8_t GetPetStrength() const;
  uint8_t GetPetStamina() const;
  uint8_t GetPetSpeed() const;
  uint8_t GetPetGrowthPoints() const;
  int32_t GetPetExp() const;
  // Skill 1..6 of the pet that is out; 0 for other numbers.
  int32_t GetPetSkillExp(int Skill) const;
  // The work-skill code of the out pet's species (50051..50061), 0 for others.
  int32_t GetPetWorkSkill() const;
  void SetPetMoney(int32_t Value);
  void SetPetKind(int32_t Value);
  void SetPetName(const std::string& Value);
  void SetPetGrowth(int32_t Value);
  void SetPetLearning(uint8_t Value);
  void SetPetStrength(uint8_t Value);
  void SetPetStamina(uint8_t Value);
  void SetPetSpeed(uint8_t Value);
  void SetPetGrowthPoints(uint8_t Value);
  void SetPetExp(int32_t Value);
  void SetPetSkillExp(int Skill, int32_t Value);
  // Number 0 is the pet that is out. Only the condition fields move down; money,
  // growth points, foster time and skill experience stay until the next pet list.
  void RemovePet(int Number);
  // Mood 0..24 angry (3), 25..49 sad (4), 50..75 normal (0), 76..100 happy (2); above
  // 100 the emotion stays. Number 1..5.
  void SetPetEmotionFromMood(int Number, uint8_t Mood);
  // Flag 0 clears, 1 sets, other values leave it.
  void SetPetSickFlag(int Number, uint8_t Flag);
  static int32_t PetLevelFromExp(uint32_t Exp);
  // 0..100 in twenty bands of five levels, band c costing c per level; 100 from
  // 1,050 on.
  static int32_t PetSkillLevelFromExp(uint32_t Exp);
  // The growth aura of the pet that is out around (X, Y) of Target: a ring of
  // sparks that widens and changes colour with the growth (above 9,999, 39,999, 79,999
  // and 99,999); nothing below, nor without a pet out.
  void DrawPetGrowthAura(Twb_MemSur& Target, int32_t X, int32_t Y) const;
  static int PetGrowthAuraLevel(int32_t Growth);
  // (strength + stamina) div 6 of the out pet, 20 more with the backpack flag.
  int32_t GetPetLoadCapacity(bool Backpack) const;
  // The name of a work-skill code; Text is left as it was for other codes.
  static void GetPetSkillName(int32_t Code, std::string& Text);
  static int32_t WorkSkillOfSpecies(int32_t Species);
  bool HasPet() const;
  bool AllPetSlotsUsed() const;
  int32_t CountPets() const;
  int32_t CountPetsOfKind(int32_t Species) const;
  // Attribute 1..11, comparison 1..4 (at least, below, equal, not equal); false with
  // no pet out.
  bool TestPetAttribute(int Attribute, int Comparison, int64_t Value) const;
  uint16_t CountApprentices() const;
  uint16_t GetPracticeSetting(uint8_t Kind, uint8_t Skill) const;
  // The record index 0..15, or 255.
  uint8_t FindPracticeSetting(uint8_t Kind, uint8_t Skill) const;
  bool HasSpecialWugong() const;
  void SetWugongProgress(uint16_t ArtNo, uint16_t Level, uint32_t Value);
  int32_t SumLifeSkillLevels() const;
  uint16_t SumTechniquePoints() const;
  // More than six of the seven pieces of set 1 or 2 worn.
  bool WearsFullSet(int Set) const;
  // Overflow counter x 2,000,000,000 + the 32-bit value read as unsigned.
  uint64_t GetCombatExperience() const;
  void SetMaxLoadBonus(uint16_t Value) { StoreAttribute(53, Value); }
  // ---- Item-use refusals, teleport choices and dialog answers (RoleUseChecks.cpp) ----
  // Each refusal is a one-line notice (colour 0) and a false answer.
  // The two wedding rings (23045, 23046): town maps only, not on a cart or ship, and in
  // a party only its leader outside battle.
  bool CanUseRingHere() const;
  // The travel items (48022, 58117, 58118 and the like).
  bool CanUseTravelItem() const;
  static bool CanRememberPlace(uint16_t Map);
  // The destination number 1..75 of an exactly equal place name; 0 when none.
  static uint8_t FindTeleportPlace(const std::string& Name);
  // The place-name prompt's answers (items 58117 and 48022): the destination is kept
  // and the teleport asked for (34, 1) or (34, 3).
  void OnTeleportPlaceChosen1(bool Ok, const std::string& Name);
  void OnTeleportPlaceChosen3(bool Ok, const std::string& Name);
  // Tag 1: remember this place; tag 2: go to the remembered place. Cancel drops the
  // pending teleport.
  void OnRememberPlaceAnswer(bool Ok, int32_t Tag);
  // Answers of the ring offer, the summons and the card exchange.
  void OnRingOfferAnswer(bool Ok, int32_t AskerId);
  static void OnSummonAnswer(bool Ok, int32_t CallerId);
  static void OnCardExchangeAnswer(bool Ok, int32_t PlayerId);
  uint8_t FTeleportPending = 0;
  // The destination (1-75) typed for the teleport items; the teleport effect's end
  // sends it. Apart from the remembered place above, which the request builder reads.
  uint8_t FTeleportDestination = 0;
  // Set once the own teleport effect asked to be moved, so that it asks only once.
  uint8_t FTeleportSent = 0;

  // ---- Map markers and the line-up (RoleAspect.cpp) ----
  // The marker stands on the race course's checkpoint that `FRaceRoute` and
  // `FRaceCheckpoint` name, the one the walk report tests next.
  uint8_t FMarkerFlag = 0;
  uint8_t FLineupFlag = 0;
  std::array<uint8_t, 2> FMarkerFrames{};
  uint32_t FMarkerTime = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, 13> FAspectPics;
  std::array<int32_t, 7> FLineup{};  // sprite values, above 100,000,000 drawn
  uint8_t FLineupOffset = 0;
  // The marker pictures "Aspect_0".."Aspect_12" of "pic\Aspect.mrg", each loaded once;
  // resets the frames and puts the race back at its first checkpoint.
  void LoadAspectPictures();
  void DrawAspectMarker(int32_t ViewX, int32_t ViewY);
  void DrawLineup(int32_t ViewX, int32_t ViewY);
  // Set once the player accepted a card exchange.
  static inline uint8_t FCardExchange = 0;

  // ---- Ageing, equipment wear and escort failures (RoleItemAge.cpp) ----
  // One ageing step of the server: perishables and cargo lose one point of their
  // wear byte (200 never ages, 0 is left alone); at 1 the entry goes with its notice.
  void AgeCarriedItems();
  // A spoiling of N points: entries at or below N go ("腐坏"), the bag is compacted
  // and the horse's value falls.
  void RotItems(uint32_t N);
  // The server's new wear of a worn piece (or of one just taken off); 0 broke it.
  void ApplyEquipmentWear(uint16_t Item, uint16_t Value, uint8_t NewWear, uint8_t OldWear);

  // ---- Automatic use from the item bar, reserved counts, bag sort (RoleAutoUse.cpp) ----
  // Empties slot 0..7 of the bar on show (nothing else; 8 and above do nothing).
  void ClearItemBarSlot(int Slot);
  // Empties the stored slot of page 1..50, remembers the page it was filled on, and
  // releases its bag entry: through the bar when the page is on show, else directly.
  void ClearItemBarPageSlot(int Page, int Slot);
  // Whether the essence is low for the maximum: below 80 up to 600, below 300 up to
  // 1,200, else below 600.
  bool ShouldAutoUseEssence(uint16_t Essence) const;
  // The essence and spirit items stored on the bar's pages are used page by page
  // until the next one would overfill (the first one goes even so); equal pieces go in
  // one request with their count. True when a request was sent.
  bool AutoUseEssenceItems();
  bool AutoUseSpiritItems();
  // The training pill (28203) and the inner-force training pill (28204) on the bar are
  // used and their timer runs 7,200 s; none on any page ends their automatic use.
  void AutoUseTrainingPill();
  void AutoUseInnerForcePill();
  // Entries of the item's section (1..4) reserved by the bar (state 20); the second
  // form wants value and wear equal too.
  uint16_t CountReservedBagItem(uint16_t Item) const;
  uint16_t CountReservedBagEntry(uint16_t Item, uint16_t Value, uint8_t Wear) const;
  // The bag window's sort: sections 1..4 in ascending item order, the free entries
  // last. The bar's slots and the portable bank's position follow their entries.
  void SortBagSections();
  // Kind 1: section 3, 2: section 4, 3: section 3 then 4; the first entry of the item
  // is used. False when none is found or for another kind.
  bool UseFirstBagItem(int Kind, uint16_t Item);
  // The page byte of the last cleared stored slot.
  uint8_t FLastClearedBarPage = 0;

  // ---- The portable stall's list (RoleStall.cpp) ----
  static constexpr int32_t kStallSlots = 50;
  static constexpr uint16_t kStallPieceLimit = 1000;
  std::array<TRoleStallRecord, kStallSlots> FStallItems{};
  // The slot 0..49 of the item and value, or -1.
  int32_t FindStallRecord(uint16_t Item, uint16_t Value) const;
  // The first free slot, or -1.
  int32_t FindFreeStallSlot() const;
  int32_t CountStallItems() const;
  // Records asking any price (item, item count or money).
  int32_t CountPricedStallItems() const;
  // Adds the pieces to the record of the same item and value (at most 1,000: "再也放不下这样
  // 物品"), or the record to a free slot ("随身摊内的物品种类已达上限" when there is none).
  void AddStallItem(const TRoleStallRecord& Record);
  // Takes Count pieces (all when Count is not smaller); a record left empty is freed.
  // Refresh is what the stocking window is told (goods given back or sold).
  void RemoveStallItem(uint16_t Item, uint16_t Value, bool Refresh, uint16_t Count);
  // The price fields of the given record go to the record of its item and value
  // ("随身摊内无此样物品" when there is none).
  void SetStallItemPrice(const TRoleStallRecord& Record);

  std::array<TRoleApprenticeRecord, 100> FApprentices{};
  std::array<uint8_t, 5> FTechniquePoints{};
  // Set once a hired owl has marked somebody or flown off.
  uint8_t FOwlFlag = 0;
  // The own portable stall's talk lines (each at most 20 bytes), how many the server
  // listed last, and the two stall values the older stall family reports.
  static constexpr size_t kStallTalkLines = 5;
  static constexpr size_t kStallTalkLimit = 20;
  std::array<std::string, kStallTalkLines> FStallTalk{};
  uint8_t FStallTalkCount = 0;
  uint16_t FStallValue16 = 0;
  uint32_t FStallValue32 = 0;

  // ---- Training values and the battle entry ----
  // The values of the role-value message that have no other reader yet, and the
  // optional value of the inner-force message (below 32,768).
  uint32_t FRoleValue99a = 0;
  uint16_t FRoleValue99b = 0;
  uint8_t FRoleValue99c = 0;
  uint16_t FInnerValue = 0;
  // Set for the battles that count as fights of the own side; the lock keeps it.
  uint8_t FBattleFlag = 0;
  uint8_t FBattleFlagLock = 0;
  // The battle record and its counter, cleared at every battle entry.
  std::array<uint8_t, 296> FBattleRecord{};
  int32_t FBattleCount = 0;
  // The word the battle compares with 10,000 when it ends (with the token 58494
  // carried, the server is told).
  uint16_t FBattleExitWord = 0;
  // The sect skill holds the own battle speed: 1 while it runs, and the speed the
  // server gave meanwhile.
  uint8_t FSectSkillHold = 0;
  int32_t FHeldSpeed = 0;
  // A combined-skill invitation waits.
  uint8_t FCombinedInvite = 0;
  // The memory point (1..10) the light-step art travels to.
  uint8_t FTravelSlot = 0;
  // The kill tallies of the contest battles of kinds 13, 15 and 26, and the bomb grid
  // of battle kind 15: 151 x 151 cells {bomb code, power-up code} by row, then column
  // (empty until the contest places bombs).
  std::array<uint16_t, 3> FKillTallies{};
  std::vector<std::array<uint8_t, 2>> FBombGrid;

  // Takes the tool item into the hand again, as before an item command.
  void RetakeTool(uint16_t item) { FHeldTool = item; }

 private:
  Twb_Man* OwnMan() const;
  // The field of a code as the record keeps it (no mapping); None for a code without.
  TRoleAttrField AttributeField(uint16_t Code);
  // Stores the value when it fits the field's width.
  bool StoreInField(const TRoleAttrField& Field, int64_t Value);
  // Empties shown slot Index as the item bar does.
  void EmptyShownShortcut(size_t Index);
};

// The equipment slot (1..9) of the item's record, 0 for a piece that is not worn; -1
// for a number without record.
int GetItemEquipSlot(uint16_t Item);

// The own role during the game stage; null outside it. Owned by the scene controller.
inline Twb_Role* wb_Role1 = nullptr;

// The own role's id, 0 outside the game.
inline int32_t OwnRoleId() { return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0; }
// The same, unsigned as the record holds it.
inline uint32_t OwnRoleFId() { return wb_Role1 ? wb_Role1->FId : 0; }
// Whether id is the own role's.
inline bool IsOwnRoleId(int32_t id) { return wb_Role1 && static_cast<int32_t>(wb_Role1->FId) == id; }
// The weapon in the own role's hand (equipment slot 5), 0 for none.
inline uint16_t OwnHeldWeapon() { return wb_Role1 ? wb_Role1->FEquip[5].Item : 0; }
// The advanced skills' element and special sums of what the own role wears, as the bag
// window shows them (nothing without the advanced-skill record).
void RecomputeEquipSums();
// Sets the own role's money as the server tells it.
inline void SetOwnMoney(uint32_t Money) {
  if (wb_Role1) wb_Role1->FMoney = Money;
}
// The own role's money and its count of an item in the bag, 0 outside the game.
inline uint32_t OwnMoney() { return wb_Role1 ? wb_Role1->FMoney : 0; }
inline int32_t OwnBagCount(uint16_t item) { return wb_Role1 ? wb_Role1->CountBagItem(item) : 0; }
