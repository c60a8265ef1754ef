/*
 * Looks up the names and costs of ship classes and life skills and compares a part's needs with
 * the player's levels and bag. Callers count from 1 and the tables from 0, so a lookup tests the
 * range before it subtracts one. The two part checks use the level and item lookups and report the
 * first shortfall through ShipyardNotice. The pending argument lives in the session's ship state,
 * while the name check lives in a link that outlasts sessions.
 */
#include "features/ships/ShipyardKit.h"

#include <exception>
#include <utility>

#include "engine/util/NotBuilt.h"
#include "features/ships/ShipTables.h"
#include "features/ships/ShipsState.h"
#include "hud/NoteForm.h"
#include "items/ListPopKit.h"
#include "net/requests/SeaRequests.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace shipyard_kit {

constexpr const char* kClassNames[8] = {"小艇", "快艇", "虎级战船", "龙级战船", "楼船", "铁甲大战船", "幽灵快艇", "爆炸船"};
constexpr const char* kSkillNames[11] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                         "打铁", "铸剑", "农夫", "捕鱼", "厨师"};

// The row is the class less one: class 3 reads row 2 and needs 20 of item 44153, 10 of 44152, 20
// of 44019, fishing 40 and craftsman 10.
constexpr TShipClassRequirement kRequirements[kBuildableShipClasses] = {
    {5, {{44155, 10}, {0, 0}, {0, 0}}, 20, 0, 20, 1},
    {8, {{44154, 20}, {0, 0}, {0, 0}}, 30, 0, 25, 2},
    {15, {{44153, 20}, {44152, 10}, {44019, 20}}, 40, 10, 30, 4},
    {20, {{44153, 30}, {44152, 20}, {44018, 20}}, 50, 20, 40, 5},
    {50, {{44151, 30}, {44169, 10}, {44017, 30}}, 60, 30, 50, 7},
    {80, {{44151, 40}, {44169, 20}, {44016, 30}}, 70, 40, 60, 7},
};

// Built at the first call, so the link can be set during start-up whatever the order of static
// initialisation.
TShipyardLink& LinkRef() {
  static TShipyardLink link;
  return link;
}

}  // namespace shipyard_kit

std::string ShipClassName(int32_t Class) {
  return Class >= 1 && Class <= 8 ? shipyard_kit::kClassNames[Class - 1] : std::string();
}

std::string ShipLifeSkillName(int32_t Skill) {
  return Skill >= 1 && Skill <= 11 ? shipyard_kit::kSkillNames[Skill - 1] : std::string();
}

const TShipClassRequirement* ShipClassRequirement(int32_t Class) {
  return Class >= 1 && Class <= kBuildableShipClasses ? &shipyard_kit::kRequirements[Class - 1] : nullptr;
}

uint32_t ShipyardMoney() { return OwnMoney(); }

uint8_t ShipyardSkillLevel(int32_t Skill) {
  const Twb_Role* role = GameContext().Role();
  if (!role || Skill < 1 || Skill > 11) return 0;
  return role->FLifeSkills[static_cast<size_t>(Skill - 1)].Level;
}

bool ShipyardCarries(uint16_t Item, int32_t Count) {
  const Twb_Role* role = GameContext().Role();
  return role && role->CheckItemCount(Item, 0, Count);
}

// A lookup that throws gives an empty name, so the material notice still appears, just without the
// item.
std::string ShipyardItemName(uint16_t Item) {
  try {
    return listpop::ItemName(Item);
  } catch (const std::exception&) {
    return std::string();
  }
}

bool ShipPartMaterialsCarried(const TShipItem& Part) {
  for (const TShipMaterial& m : Part.Materials) {
    if (m.ItemNo == 0 || ShipyardCarries(m.ItemNo, m.Count)) continue;
    ShipyardNotice(ShipyardItemName(m.ItemNo) + "原料不够");
    return false;
  }
  return true;
}

bool ShipPartSkillsReached(const TShipItem& Part) {
  for (const TShipSkillNeed& need : Part.Skills) {
    // Skill 0 marks an unused entry; a level equal to the need is enough.
    if (need.Skill == 0 || ShipyardSkillLevel(need.Skill) >= need.Level) continue;
    ShipyardNotice(ShipLifeSkillName(need.Skill) + "技能不足");
    return false;
  }
  return true;
}

void ShipyardNotice(const std::string& Text) { note_form::Notice(Text, 0); }

void SendShipyardRequest(uint8_t Sub, const std::string& Data) {
  GameContext().Send(SendSeaBoatMsg, Sub, Data);
}

// Outside the world there is no state to hold the argument and it is dropped.
void SetShipyardArg(int32_t Arg) {
  if (TShipsState* state = ShipsState()) state->FShipyardArg = Arg;
}

// Returns the link that was in place, so a caller can put it back later.
TShipyardLink SetShipyardLink(TShipyardLink Link) { return std::exchange(shipyard_kit::LinkRef(), std::move(Link)); }

bool ShipyardNameIsValid(const std::string& Name) {
  if (shipyard_kit::LinkRef().ValidName) return shipyard_kit::LinkRef().ValidName(Name);
  NotBuilt("shell", "the shipyard's name check");
  return Name.find(' ') == std::string::npos;
}

// The unsigned copy keeps the shifts free of sign bits: 44155 is 0xAC7B and gives 7B AC 00 00, and
// -1 gives four FF bytes.
std::string ShipyardLe32(int32_t Value) {
  std::string s;
  const auto v = static_cast<uint32_t>(Value);
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
