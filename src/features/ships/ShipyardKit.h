#pragma once
// What the shipyard's windows share: the names of the ship classes and the life
// skills, the fixed cost of a new ship of each class, the player's means, the one-line
// notice, the ship request and the name check the client shell lends the windows.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The eight ship classes, 1..8 (7 the ghost ship, 8 the explosive ship); empty
// outside.
std::string ShipClassName(int32_t Class);
// The eleven life skills, 1..11 (2 craftsman, 10 fishing); empty outside.
std::string ShipLifeSkillName(int32_t Skill);

// What a new ship of a class costs and gives: money in units of 10,000, up to three
// materials (item number 0: none), the fishing and craftsman levels it takes, its
// durability and how many it carries.
struct TShipClassRequirement {
  uint32_t Money;
  struct {
    uint16_t Item;
    uint8_t Count;
  } Materials[3];
  uint8_t Fishing, Craftsman, Durability, Passengers;
};
inline constexpr int32_t kBuildableShipClasses = 6;
// Classes 1..6; null outside.
const TShipClassRequirement* ShipClassRequirement(int32_t Class);

// The player's money, his level in a life skill (0 without a role) and whether he
// carries Count of an item.
uint32_t ShipyardMoney();
uint8_t ShipyardSkillLevel(int32_t Skill);
bool ShipyardCarries(uint16_t Item, int32_t Count);
std::string ShipyardItemName(uint16_t Item);

struct TShipItem;
// A ship part's materials are all in the bag, its skill levels all reached; at the
// first shortfall the notice names it (item + "原料不够", skill + "技能不足").
bool ShipPartMaterialsCarried(const TShipItem& Part);
bool ShipPartSkillsReached(const TShipItem& Part);

void ShipyardNotice(const std::string& Text);
// Ship request 9C Sub with its data; nothing without a request builder.
void SendShipyardRequest(uint8_t Sub, const std::string& Data = std::string());
// The shipyard's pending argument (ShipsState), taken by the construction.
void SetShipyardArg(int32_t Arg);

// A name the game accepts: no blank, no reserved or filtered word. The shell lends its
// check; without it only names with a blank are refused (and the gap is reported).
struct TShipyardLink {
  std::function<bool(const std::string&)> ValidName;
};
TShipyardLink SetShipyardLink(TShipyardLink Link);
bool ShipyardNameIsValid(const std::string& Name);

// Little-endian bytes of a 32-bit number.
std::string ShipyardLe32(int32_t Value);
