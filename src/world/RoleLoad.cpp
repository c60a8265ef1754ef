// The own character's full role data as the server sends it on entering the world:
// the bag list, the equipment, the 879-byte role block and the enter-world tail.
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "world/Man.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "world/ManProcs.h"
#include "world/Role.h"

namespace {

// The two warning letters a sect sends; a third of either means expulsion.
constexpr uint16_t kWarningLetters[2] = {58137, 58119};

// The section (1..5) an item kind goes to; 0 for a kind no section takes.
int SectionOfKind(uint8_t kind) {
  // The tests run from section 1 upward and the first match wins, so the order decides for a kind
  // that more than one of them accepts.
  if (IsBagSection1Kind(kind)) return 1;
  if (IsBagSection2Kind(kind)) return 2;
  if (IsBagSection3Kind(kind)) return 3;
  if (IsBagSection4Kind(kind)) return 4;
  if (IsBagSection5Kind(kind)) return 5;
  return 0;
}

// Good/evil and value 80 travel shifted by 2000; a wire value above 34767 would not
// fit the signed field and is refused.
int16_t Shifted2000(TPayloadReader& r, const char* field) {
  const uint16_t wire = r.U16(field);
  // The limit comes from the signed 16-bit result: 34767 - 2000 = 32767 is the largest value it
  // holds. At the other end a wire value of 0 gives -2000, and 1500 gives -500.
  if (wire > 34767) r.Fail(field, "a shifted value above 34767");
  return static_cast<int16_t>(static_cast<int32_t>(wire) - 2000);
}

}  // namespace

// Returns 0 both for an item without a record and for one whose kind belongs to no section, so
// callers can't tell the two apart. The record index is tested first because index 0 marks an item
// without a record.
int Twb_Role::SectionOfItem(uint16_t Item) {
  if (Item == 0 || GetItemRecordIndex(Item) == 0) return 0;
  return SectionOfKind(GetItemRecord(Item).Kind);
}

// Appends to what the sections already hold and clears nothing itself. Letters may be null;
// otherwise it must point to two counters, which are added to and not reset.
void Twb_Role::LoadBagList(TPayloadReader& R, int32_t* Letters) {
  const uint16_t n = R.U16("the bag count");
  for (uint16_t i = 0; i < n; ++i) {
    const uint16_t item = R.U16("a bag item");
    const uint16_t value = R.U16("a bag value");
    const uint8_t wear = R.U8("a bag wear byte");
    // All three fields are read before any entry is skipped, because the reader has to stand at
    // the start of the next entry whatever happens to this one.
    if (item == 0) continue;
    // Counted ahead of the record and room checks below, so a warning letter counts even when it
    // gets no bag entry.
    if (Letters) {
      if (item == kWarningLetters[0]) ++Letters[0];
      if (item == kWarningLetters[1]) ++Letters[1];
    }
    if (GetItemRecordIndex(item) == 0) {
      WriteErrorLog(Format("bag list: item %d has no record; its entry is skipped", item));
      continue;
    }
    const int section = SectionOfKind(GetItemRecord(item).Kind);
    if (section == 0) continue;
    TRoleBagSection& bag = Bag(section);
    // Two limits apply: the entries of this one section, and FBagCount, which runs over all the
    // sections together.
    if (bag.Used >= TRoleBagSection::kEntries || FBagCount >= kBagLimit) {
      WriteErrorLog(Format("bag list: no room for item %d; its entry is skipped", item));
      continue;
    }
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(bag.Used)];
    // The slot may still hold data of an earlier entry, so it is reset before the fields are
    // filled.
    e = TRoleBagEntry{};
    e.Item = item;
    e.Value = value;
    e.Wear = wear;
    e.Filled = 1;
    ++bag.Used;
    ++bag.Count;
    ++FBagCount;
  }
}

// Reads the fields strictly in wire order. The reader has no field tags to go by, so leaving out,
// adding or swapping a read of another width shifts every value after it. A field that isn't
// wanted still has to be skipped by its size, as the two bytes of carrying capacity are.
void Twb_Role::LoadRoleBlock(TPayloadReader& R) {
  FEssenceMax = R.U16("essence maximum");
  FEssence = R.U16("essence");
  FVitalityMax = static_cast<int32_t>(R.U32("vitality maximum"));
  FVitality = static_cast<int32_t>(R.U32("vitality"));
  FSpiritMax = R.U16("spirit maximum");
  FSpirit = R.U16("spirit");
  FInnerForce = static_cast<int32_t>(R.U32("inner force"));
  FInnerForceMax = static_cast<int32_t>(R.U32("inner force maximum"));
  FArmStrength = R.U8("arm strength");
  FCourage = R.U8("courage");
  FInsight = R.U8("insight");
  FFortune = R.U8("fortune");
  FComposure = R.U8("composure");
  FAgility = R.U8("agility");
  FConstitution = R.U8("constitution");
  FCastrated = R.U8("castration flag");
  FLearnPoints = R.U16("learning points");
  FValue41 = static_cast<int32_t>(R.U32("value 41"));
  FValue42 = static_cast<int32_t>(R.U32("value 42"));
  FCombatExp = R.U32("combat experience");
  FValue44 = static_cast<int32_t>(R.U32("value 44"));
  FValue45 = static_cast<int32_t>(R.U32("value 45"));
  FValue46 = static_cast<int32_t>(R.U32("value 46"));
  FWeaponStrength = static_cast<int32_t>(R.U32("weapon strength"));
  FArmourStrength = static_cast<int32_t>(R.U32("armour strength"));
  FLoad = R.U16("load");
  FValue51 = R.U16("value 51");
  FSatiety = R.U8("satiety");
  R.Skip(2, "carrying capacity");  // the client computes it
  FHydration = R.U8("hydration");
  FEvilAura = static_cast<int32_t>(R.U32("evil aura"));
  FPKValue = R.U8("PK value");
  FValue57 = static_cast<int32_t>(R.U32("value 57"));
  FValue58 = static_cast<int32_t>(R.U32("value 58"));
  FMoney = R.U32("money");
  FFame = R.U32("fame");
  // Only effects 0 to 20 stand here; 21 to 27 come as the last values of the block.
  for (size_t i = 0; i <= 20; ++i) FStatus[i] = static_cast<int16_t>(R.U16("a status effect"));
  for (uint8_t& b : FBirth) b = R.U8("the birth record");
  FSex = R.U8("sex");
  SetSectId(R.U16("sect id"));
  FMasterNpc = static_cast<int32_t>(R.U32("master NPC"));
  FSpouseId = static_cast<int32_t>(R.U32("spouse id"));
  FJianghuExp = R.U32("jianghu experience");
  FGoodEvil = Shifted2000(R, "good/evil");
  SetOrgId(R.U16("organisation id"));
  SetPartyId(R.U16("party id"));
  FSectSkill = R.U8("sect skill");
  FLevel = static_cast<int32_t>(R.U32("level"));
  FValue80 = Shifted2000(R, "value 80");
  FPartnerId = static_cast<int32_t>(R.U32("partner id"));
  FCooperation = R.U8("cooperation");
  FValue83 = static_cast<int32_t>(R.U32("value 83"));
  FTacit = R.U8("tacit understanding");
  for (uint16_t& slot : FArtSlots) slot = R.U16("a martial-art slot");
  for (TRoleBasicSkill& skill : FBasicSkills) {
    skill.Level = R.U16("a basic skill level");
    skill.Exp = R.U32("a basic skill experience");
  }
  FReadingLevel = R.U16("reading level");
  FReadingExp = static_cast<int32_t>(R.U32("reading experience"));
  FTradingLevel = R.U16("trading level");
  FTradingExp = static_cast<int32_t>(R.U32("trading experience"));
  FInnerForceRatio = R.U8("inner-force ratio");
  // More than the 50 records would index past them.
  const uint8_t artCount = R.U8("martial-art record count");
  // Only the stored count is capped. The block always carries every record, so the loops that read
  // them don't depend on this number.
  FArtCount = artCount > kArtCount ? static_cast<uint8_t>(kArtCount) : artCount;
  // One record takes 1 + 2 + 4 + 2 = 9 bytes. The records come in two runs, 16 here and 34 more
  // after the credit balance, and both runs go through this function to keep the layout the same.
  auto readArt = [&R](TRoleArtRecord& art) {
    art.First = R.U8("a martial-art record");
    art.Level = R.U16("a martial-art level");
    art.Value3 = R.U32("a martial-art value");
    art.ArtNo = R.U16("a martial-art number");
  };
  for (size_t i = 0; i < 16; ++i) readArt(FArts[i]);
  for (TRoleLifeSkill& skill : FLifeSkills) {
    skill.Level = R.U8("a life skill level");
    skill.Exp = R.U32("a life skill experience");
  }
  FBaseFigure = R.U8("base figure");
  FFigure = R.U8("figure");
  FOrgRecommends = R.U8("organisation recommendations");
  FValue251 = R.U8("value 251");
  FValue252 = R.U32("value 252");
  FValue253 = R.U32("value 253");
  FValue254 = R.U32("value 254");
  FValue255 = R.U32("value 255");
  FValue247 = R.U32("value 247");
  FValue248 = R.U32("value 248");
  FValue249 = R.U32("value 249");
  FValue238 = R.U8("value 238");
  FValue239 = R.U8("value 239");
  FValue245 = R.U8("value 245");
  FMentorPoints = static_cast<int32_t>(R.U32("good-mentor points"));
  FCredit = static_cast<uint32_t>(R.NonNegative32("credit balance"));
  for (size_t i = 16; i < 50; ++i) readArt(FArts[i]);
  for (size_t i = 21; i <= 27; ++i) FStatus[i] = static_cast<int16_t>(R.U16("a status effect"));
}

// The order matters: the bag is emptied and refilled first, then each worn item is taken out of it
// again, and the figure is synchronised last because its looks and followers are derived from the
// bag and the role block.
void Twb_Role::LoadEnterWorldData(TPayloadReader& R) {
  ClearBag();
  int32_t letters[2] = {0, 0};
  LoadBagList(R, letters);
  // The two letter kinds are reported separately, so two of one and one of the other give two
  // notices and not a total of three.
  for (int32_t count : letters)
    if (count != 0) AddNotice("目前身上有" + IntToStr(count) + "封警告函，超过三封就被开除，慎思...");
  for (size_t i = 0; i < FEquip.size(); ++i) {
    TRoleEquipSlot& slot = FEquip[i];
    slot = TRoleEquipSlot{};
    slot.Item = R.U16("an equipment item");
    slot.Value = R.U16("an equipment value");
    slot.Wear = R.U8("an equipment wear byte");
    if (slot.Item == 0) continue;
    // The server lists what is worn in the bag as well.
    RemoveBagItem(slot.Item, slot.Value, 0, slot.Wear);
    // The figure numbers its equipment places from 1, so FEquip[0] becomes place 1. Without an own
    // figure the slot is still filled and only the look is left out.
    if (Twb_Man* own = OwnMan()) own->SetEquipLook(static_cast<uint8_t>(i + 1), slot.Item, slot.Value, slot.Wear);
  }
  CompactBag();
  LoadRoleBlock(R);
  FNpcTalkFlag = R.U8("the dialogue flag");
  FGMFlagValue = R.U8("the game-master flag");
  FTailByte = R.U8("the tail byte");
  FTailTime = R.F64("the tail time");
  FAssistantValue = R.U32("the assistant value");
  FStageValue = R.U32("the stage value");
  FCardValue = R.U16("the card value");
  // GetCombatExperience adds 2,000,000,000 for each unit of this byte to the FCombatExp read in
  // the role block.
  FCombatExpOverflow = R.U8("the combat-experience overflow");
  SyncOwnFigure(true);
  if (this == wb_Role1) RecomputeEquipSums();
}

// A shorter form than LoadEnterWorldData: it carries no equipment and no tail, counts no warning
// letters, and leaves the followers alone. The equipment slots and the figure's looks are emptied.
void Twb_Role::LoadRoleData(TPayloadReader& R) {
  LoadBagList(R);
  Twb_Man* own = OwnMan();
  for (size_t i = 0; i < FEquip.size(); ++i) {
    FEquip[i] = TRoleEquipSlot{};
    if (own) own->SetEquipLook(static_cast<uint8_t>(i + 1), 0, 0, 0);
  }
  LoadRoleBlock(R);
  SyncOwnFigure(false);
}

// Copies role values to the own figure and does nothing when there is none. The bag, the life
// skills and the role block must be loaded before the call. Followers also attaches the cart, the
// mercenary and the pet.
void Twb_Role::SyncOwnFigure(bool Followers) {
  Twb_Man* own = OwnMan();
  if (!own) return;
  own->SetBaseFigure(FBaseFigure);
  own->SetFigure(FFigure);
  own->FMorality = FGoodEvil;
  own->FCrimeMarks = FPKValue;
  own->FSectWeaponFlag = GetSectToken();
  // The title packs the index of the highest life skill and its level in tens: index 3 at level 45
  // gives 3 * 10 + 4 = 34. It is 0 while that level is below 10.
  own->FLifeSkill = GetLifeSkillTitle();
  SyncStatusDisplay();
  if (!Followers) return;
  if (const uint16_t cargo = GetEscortCargo(); cargo != 0) own->SetCart(cargo);
  // Both are needed: a token with a non-zero wear byte in the bag, and a mercenary record that is
  // out. GetMercenaryKind returns 0 when none is out.
  if (GetMercenaryToken() != 0 && GetMercenaryKind() != 0)
    own->SetNamedCart(static_cast<uint16_t>(GetMercenaryKind()), GetMercenaryName());
  // The pet follows only when a pet item is carried: without one, an unset pet kind of
  // 0 would equal the carried 0 and give every character a pet of species 0.
  if (const uint16_t pet = GetCarriedPet(); pet != 0 && pet == GetPetKind()) own->SetPet(pet, std::string());
}
