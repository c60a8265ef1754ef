/*
 * Turns the ids and numbers that battle messages carry into unit records, table entries and field
 * values. An NPC id leads by arithmetic straight to its slot, while a player id has to be looked
 * up among the players. For an arriving NPC, FreeNpcSlotFor checks the entry and yields the slot
 * and definition index, TakeNpcDefinition fills the unit from that index, and StartNpcAi sets up
 * its fighting. Units live in the fight passed in; map characters come from the global
 * wb_ManManager, which may be null.
 */
#include "battle/BattleRoster.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "platform/SysUtils.h"
#include "scene/Fep_objArray.h"
#include "world/Role.h"
#include "world/ServerTag.h"

// Id 103,760,236 leaves 3,760,236 after the modulo, which is slot 37 and NPC number 60,236. A
// result other than -1 is below kUnits and not negative, so callers can index FNpcs with it after
// one sign test.
int32_t NpcSlotOfId(int32_t Id) {
  if (!IsNpcUnitId(Id)) return -1;
  const int32_t slot = (Id % kNpcIdBase) / 100'000;
  return slot < TDZ_Fight::kUnits ? slot : -1;
}

int32_t OwnCharacterId() {
  if (const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) return own->FId;
  return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0;
}

TUnitRef FindUnitByCount(TDZ_Fight& Fight, int32_t Id) {
  if (Fight.FUnitCount == 0) return {};
  if (IsNpcUnitId(Id)) {
    const int32_t slot = NpcSlotOfId(Id);
    if (slot < 0) return {};
    Human& n = Fight.FNpcs[slot];
    // Ids 103,760,236 and 103,738,179 share slot 37, so the id kept in the slot must match too;
    // otherwise a message for one NPC would reach another.
    return n.Used != 0 && n.Id == Id ? TUnitRef{&n, slot, true} : TUnitRef{};
  }
  // The clamp keeps the scan inside FPlayers should the count exceed the array.
  const int32_t count = std::min<int32_t>(Fight.FUnitCount, TDZ_Fight::kUnits);
  for (int32_t i = 0; i < count; ++i) {
    Human& p = Fight.FPlayers[i];
    if (p.Used != 0 && p.Id == Id) return {&p, i, false};
  }
  return {};
}

TUnitRef FindAmongPlayers(TDZ_Fight& Fight, int32_t Id) {
  if (IsNpcUnitId(Id)) return {};
  const int32_t slot = Fight.FindPlayerById(Id);
  return slot < 0 ? TUnitRef{} : TUnitRef{&Fight.FPlayers[slot], slot, false};
}

// Writes statuses 21 to 27 as well, so a call after CopyMapStatuses overwrites what that copied.
void SetStatusesFromBits(Human& Unit, int32_t Bits) {
  for (int32_t k = 1; k <= 27; ++k) Unit.Status[k] = HasStatusBit(k, Bits) ? 1 : 0;
}

void CopyMapStatuses(TDZ_Fight& Fight, int32_t Slot) {
  if (Slot < 0 || Slot >= TDZ_Fight::kUnits) throw std::out_of_range("player slot");
  Human& unit = Fight.FPlayers[Slot];
  const Twb_ManManager* men = wb_ManManager;
  const Twb_Man* man = men ? men->GetByIndex(men->IndexOfId(unit.Id)) : nullptr;
  if (!man) return;
  for (size_t k = 21; k <= 27; ++k) {
    const uint8_t b = man->FStatusShown[k];
    if (b == 0 || b == 1) unit.Status[k] = b;
  }
}

namespace {

// Name, figure, special art, art number, type, speed (the move radius), life, power
// and attack range.
constexpr std::array<TEminentHero, kEminentHeroes> kEminentHeroTable{{
    {"人物01", 10023, "奇招01", 2316, 1, 4, 30'000, 2'000, 5},
    {"人物02", 10051, "奇招02", 3858, 1, 4, 30'000, 2'000, 5},
    {"人物03", 10534, "奇招03", 3867, 1, 4, 30'000, 2'000, 5},
    {"人物04", 10114, "奇招04", 2206, 1, 4, 30'000, 2'000, 5},
    {"人物05", 10015, "奇招05", 3402, 1, 4, 30'000, 2'000, 5},
    {"人物06", 10390, "奇招06", 3873, 1, 4, 30'000, 2'000, 5},
    {"人物07", 10102, "奇招07", 2708, 1, 4, 30'000, 2'000, 5},
    {"人物08", 10086, "奇招08", 3865, 2, 5, 30'000, 2'000, 5},
    {"人物09", 10532, "奇招09", 3800, 2, 5, 30'000, 2'000, 5},
    {"人物10", 10416, "奇招10", 2107, 5, 6, 15'000, 2'000, 4},
    {"人物11", 10134, "奇招11", 3829, 6, 3, 30'000, 2'000, 5},
    {"人物12", 10254, "奇招12", 3925, 6, 3, 30'000, 2'000, 5},
    {"人物13", 10558, "奇招13", 2808, 1, 4, 30'000, 2'000, 5},
    {"人物14", 10049, "奇招14", 1107, 1, 4, 30'000, 2'000, 6},
    {"人物15", 10178, "奇招15", 3873, 1, 4, 30'000, 2'000, 6},
    {"人物16", 10300, "奇招16", 1703, 1, 4, 30'000, 2'000, 5},
    {"人物17", 10162, "奇招17", 1518, 1, 4, 30'000, 2'000, 5},
    {"人物18", 10271, "奇招18", 1210, 2, 5, 30'000, 2'000, 5},
    {"人物19", 10166, "奇招19", 3869, 1, 4, 30'000, 2'000, 6},
    {"人物20", 10216, "奇招20", 2509, 4, 6, 15'000, 2'000, 4},
    {"人物21", 10217, "奇招21", 3833, 4, 6, 15'000, 2'000, 4},
    {"人物22", 10369, "奇招22", 3858, 1, 6, 90'000, 1'500, 7},
    {"人物23", 10368, "奇招23", 3862, 1, 6, 90'000, 1'500, 7},
}};

// Name, special art, figure, move radius and life.
constexpr std::array<TTeamHero, kTeamHeroes> kTeamHeroTable{{
    {"名侠01", "绝技01", 10178, 4, 40'000},
    {"名侠02", "绝技02", 10369, 4, 40'000},
    {"名侠03", "绝技03", 10534, 4, 40'000},
    {"名侠04", "绝技04", 10177, 4, 40'000},
    {"名侠05", "绝技05", 10071, 4, 40'000},
    {"名侠06", "绝技06", 10101, 4, 40'000},
    {"名侠07", "绝技07", 10328, 4, 40'000},
    {"名侠08", "绝技08", 10515, 4, 40'000},
    {"名侠09", "绝技09", 10114, 4, 40'000},
    {"名侠10", "绝技10", 10330, 4, 40'000},
    {"名侠11", "绝技11", 10366, 4, 40'000},
    {"名侠12", "绝技12", 10021, 4, 40'000},
    {"名侠13", "绝技13", 10390, 6, 30'000},
    {"名侠14", "绝技14", 10533, 6, 30'000},
    {"名侠15", "绝技15", 10102, 6, 30'000},
    {"名侠16", "绝技16", 10009, 6, 30'000},
    {"名侠17", "绝技17", 10086, 6, 30'000},
    {"名侠18", "绝技18", 10532, 6, 30'000},
    {"名侠19", "绝技19", 10233, 6, 30'000},
    {"名侠20", "绝技20", 10506, 6, 30'000},
    {"名侠21", "绝技21", 10241, 6, 30'000},
    {"名侠22", "绝技22", 10066, 6, 30'000},
    {"名侠23", "绝技23", 10398, 6, 30'000},
    {"名侠24", "绝技24", 10066, 6, 30'000},
    {"名侠25", "绝技25", 10140, 8, 20'000},
    {"名侠26", "绝技26", 10416, 8, 20'000},
    {"名侠27", "绝技27", 10240, 8, 20'000},
    {"名侠28", "绝技28", 10216, 8, 12'000},
    {"名侠29", "绝技29", 10217, 8, 15'000},
    {"名侠30", "绝技30", 10171, 8, 20'000},
    {"名侠31", "绝技31", 10359, 8, 18'000},
    {"名侠32", "绝技32", 10155, 8, 21'000},
    {"名侠33", "绝技33", 10411, 8, 20'000},
    {"名侠34", "绝技34", 10134, 2, 50'000},
    {"名侠35", "绝技35", 10157, 2, 50'000},
    {"名侠36", "绝技36", 10358, 2, 50'000},
}};

}  // namespace

const TEminentHero& EminentHero(int32_t Hero) {
  // Heroes count from 1 and the table from 0: hero 23 is entry 22, and hero 0 would index before
  // the start.
  if (Hero < 1 || Hero > kEminentHeroes) throw std::out_of_range("eminent hero");
  return kEminentHeroTable[static_cast<size_t>(Hero - 1)];
}

const char* EminentRoleTypeName(int32_t Type) {
  static constexpr const char* kTypes[] = {"攻击型", "防御型", "暗器攻击型", "暗器含毒型", "暗器范围型", "医疗型"};
  return Type >= 1 && Type <= 6 ? kTypes[Type - 1] : "";
}

const TTeamHero& TeamHero(int32_t Hero) {
  if (Hero < 1 || Hero > kTeamHeroes) throw std::out_of_range("team hero");
  return kTeamHeroTable[static_cast<size_t>(Hero - 1)];
}

uint8_t TeamHeroRadius(int32_t Hero) { return TeamHero(Hero).MoveRadius; }

// Tests the range before calling TeamHero, which would throw for hero 0; TeamHeroRadius has no
// such test and does throw. Hero 28 gives 12,000.
int32_t TeamHeroLife(int32_t Hero) { return Hero >= 1 && Hero <= kTeamHeroes ? TeamHero(Hero).Life : 0; }

// Both range ends count, and the kind must match its own range: 60720 is slowed in kind 14 but not
// in kind 24.
bool IsSlowedNpc(uint8_t Kind, int32_t Number) {
  return (Kind == 14 && Number >= 60718 && Number <= 60723) || (Kind == 24 && Number >= 60681 && Number <= 60695);
}

void FillFromMapCharacter(Human& Unit, int32_t CharIndex) {
  const Twb_ManManager* men = wb_ManManager;
  const Twb_Man* man = men ? men->GetByIndex(CharIndex) : nullptr;
  if (!man) return;
  Unit.Figure = man->GetFigure();
  Unit.BaseFigure = man->GetBaseFigure();
  Unit.Name = BattleName(man->FServerTag, man->GetName());
}

int32_t PlayerLifeMax(int32_t CharIndex, bool Missing, int32_t Life) {
  const Twb_ManManager* men = wb_ManManager;
  const Twb_Man* man = Missing || !men ? nullptr : men->GetByIndex(CharIndex);
  // A map maximum of 800 with a life of 950 gives 950; a missing character with life 0 gives 1.
  return std::max({man ? man->GetMaxLife() : 0, Life, 1});
}

// The copy follows InitUnitAi, so AiParams takes the block as that call leaves it. A slot out of
// range returns quietly here, unlike in CopyMapStatuses, which throws.
void StartNpcAi(TDZ_Fight& Fight, int32_t Slot) {
  if (Slot < 0 || Slot >= TDZ_Fight::kUnits) return;
  Fight.InitUnitAi(Slot);
  const auto& block = Fight.FAiParamTable[Slot];
  std::copy(std::begin(block), std::end(block), std::begin(Fight.FNpcs[Slot].AiParams));
}

uint16_t NpcDefinitionOf(int32_t Number) {
  if (Number < 0 || static_cast<size_t>(Number) >= NpcIndexMap.size())
    throw std::out_of_range(Format("NPC number %d", Number));
  const uint16_t definition = NpcIndexMap[static_cast<size_t>(Number)];
  // The index read from the map is checked too, since TakeNpcDefinition uses it on NpcTable
  // without a test of its own.
  if (definition > battle_npcs::kLastDefinition)
    throw std::out_of_range(Format("NPC %d: definition index %d", Number, definition));
  return definition;
}

int32_t FreeNpcSlotFor(const TDZ_Fight& Fight, int32_t Id, int32_t Object, uint16_t& Definition) {
  const int32_t slot = NpcSlotOfId(Id);
  if (slot < 0) throw std::out_of_range(Format("NPC unit id %d names no slot", Id));
  // A used slot ends the call before the number and object are checked, so -1 says nothing about
  // them and leaves Definition unwritten. Callers may use Definition only with a slot of 0 or
  // more.
  if (Fight.FNpcs[slot].Used != 0) return -1;
  const int32_t number = NpcNumberOfId(Id);
  Definition = NpcDefinitionOf(number);
  if (Object < 0 || Object >= TFep_objArray::kSlots)
    throw std::out_of_range(Format("NPC %d: map object %d", number, Object));
  return slot;
}

// Definition must already have passed NpcDefinitionOf. CharIndex holds the definition index here,
// not a place among the map characters, and fields not set below keep their earlier values.
void TakeNpcDefinition(Human& Unit, int32_t Id, uint16_t Definition) {
  const NpcRecord& def = NpcTable[Definition];
  Unit.Used = 1;
  Unit.Id = Id;
  Unit.CharId = NpcNumberOfId(Id);
  Unit.CharIndex = Definition;
  Unit.Figure = static_cast<int16_t>(def.Word25);
  Unit.BaseFigure = static_cast<int16_t>(def.Word27);
  Unit.Body = def.Byte54;
  // The body byte packs two values in decimal: 32 gives BodyUnit 2 and Footprint 3.
  Unit.BodyUnit = static_cast<uint8_t>(def.Byte54 % 10);
  Unit.Footprint = static_cast<uint8_t>(def.Byte54 / 10);
}
