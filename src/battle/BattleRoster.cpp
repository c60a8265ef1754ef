#include "battle/BattleRoster.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/NotBuilt.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "platform/SysUtils.h"
#include "scene/Fep_objArray.h"
#include "world/Role.h"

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
    return n.Used != 0 && n.Id == Id ? TUnitRef{&n, slot, true} : TUnitRef{};
  }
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

constexpr std::array<TEminentHero, 23> kEminentHeroes{{
    {4, 30'000, 2'000}, {4, 30'000, 2'000}, {4, 30'000, 2'000}, {4, 30'000, 2'000}, {4, 30'000, 2'000},
    {4, 30'000, 2'000}, {4, 30'000, 2'000}, {5, 30'000, 2'000}, {5, 30'000, 2'000}, {6, 15'000, 2'000},
    {3, 30'000, 2'000}, {3, 30'000, 2'000}, {4, 30'000, 2'000}, {4, 30'000, 2'000}, {4, 30'000, 2'000},
    {4, 30'000, 2'000}, {4, 30'000, 2'000}, {5, 30'000, 2'000}, {4, 30'000, 2'000}, {6, 15'000, 2'000},
    {6, 15'000, 2'000}, {6, 90'000, 1'500}, {6, 90'000, 1'500},
}};

}  // namespace

const TEminentHero& EminentHero(int32_t Hero) {
  if (Hero < 1 || Hero > static_cast<int32_t>(kEminentHeroes.size())) throw std::out_of_range("eminent hero");
  return kEminentHeroes[static_cast<size_t>(Hero - 1)];
}

uint8_t TeamHeroRadius(int32_t Hero) {
  if (Hero < 1 || Hero > 36) throw std::out_of_range("team hero");
  if (Hero <= 12) return 4;
  if (Hero <= 24) return 6;
  if (Hero <= 33) return 8;
  return 2;
}

int32_t TeamHeroLife(int32_t Hero) {
  if (Hero >= 1 && Hero <= 12) return 40'000;
  if (Hero >= 13 && Hero <= 24) return 30'000;
  switch (Hero) {
    case 28: return 12'000;
    case 29: return 15'000;
    case 31: return 18'000;
    case 32: return 21'000;
    case 34: case 35: case 36: return 50'000;
    case 25: case 26: case 27: case 30: case 33: return 20'000;
    default: return 0;
  }
}

bool IsSlowedNpc(uint8_t Kind, int32_t Number) {
  return (Kind == 14 && Number >= 60718 && Number <= 60723) || (Kind == 24 && Number >= 60681 && Number <= 60695);
}

void FillFromMapCharacter(Human& Unit, int32_t CharIndex) {
  const Twb_ManManager* men = wb_ManManager;
  const Twb_Man* man = men ? men->GetByIndex(CharIndex) : nullptr;
  if (!man) return;
  Unit.Figure = man->GetFigure();
  Unit.BaseFigure = man->GetBaseFigure();
  Unit.Name = man->GetName().substr(0, 20);
}

int32_t PlayerLifeMax(int32_t CharIndex, bool Missing, int32_t Life) {
  const Twb_ManManager* men = wb_ManManager;
  const Twb_Man* man = Missing || !men ? nullptr : men->GetByIndex(CharIndex);
  return std::max({man ? man->GetMaxLife() : 0, Life, 1});
}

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
  if (definition > battle_npcs::kLastDefinition)
    throw std::out_of_range(Format("NPC %d: definition index %d", Number, definition));
  return definition;
}

int32_t FreeNpcSlotFor(const TDZ_Fight& Fight, int32_t Id, int32_t Object, uint16_t& Definition) {
  const int32_t slot = NpcSlotOfId(Id);
  if (slot < 0) throw std::out_of_range(Format("NPC unit id %d names no slot", Id));
  if (Fight.FNpcs[slot].Used != 0) return -1;
  const int32_t number = NpcNumberOfId(Id);
  Definition = NpcDefinitionOf(number);
  if (Object < 0 || Object >= TFep_objArray::kSlots)
    throw std::out_of_range(Format("NPC %d: map object %d", number, Object));
  return slot;
}

void TakeNpcDefinition(Human& Unit, int32_t Id, uint16_t Definition) {
  const NpcRecord& def = NpcTable[Definition];
  Unit.Used = 1;
  Unit.Id = Id;
  Unit.CharId = NpcNumberOfId(Id);
  Unit.CharIndex = Definition;
  Unit.Figure = static_cast<int16_t>(def.Word25);
  Unit.BaseFigure = static_cast<int16_t>(def.Word27);
  Unit.Body = def.Byte54;
  Unit.BodyUnit = static_cast<uint8_t>(def.Byte54 % 10);
  Unit.Footprint = static_cast<uint8_t>(def.Byte54 / 10);
}
