#pragma once
// How the battle messages name units, and the roster rules they share: unit ids (an
// NPC id carries its slot and NPC number), the two unit look-ups, the status bits of a
// roster entry, the map statuses a player unit copies, and the hero tables of the
// role battles.
#include <cstdint>

class TDZ_Fight;
struct Human;

// Ids from 100,000,000 on name NPC units.
constexpr int32_t kNpcIdBase = 100'000'000;
inline bool IsNpcUnitId(int32_t Id) { return Id >= kNpcIdBase; }
// The NPC slot an NPC id names: (id mod 100,000,000) div 100,000, 0..249 for the ids
// the server sends (a larger one names no slot: -1).
int32_t NpcSlotOfId(int32_t Id);
inline int32_t NpcNumberOfId(int32_t Id) { return Id % 100'000; }

// NPC numbers and limits the battle messages' unit rules share.
namespace battle_npcs {
constexpr int32_t kGuard = 38179;      // a player's guard, fighting in its owner's place
constexpr int32_t kOwnerLife = 38520;  // takes its owner's life maximum
constexpr int32_t kLastDefinition = 10'000;  // NPC definitions run 0..10,000
constexpr int32_t kNpcIds = 100'000'000;     // the unit ids of NPCs start here
inline bool IsMercenary(int32_t Number) { return Number == 60236 || Number == 60237; }
}  // namespace battle_npcs
// The definition index of an NPC number; a number past the index map or an index past
// the definitions raises std::out_of_range.
uint16_t NpcDefinitionOf(int32_t Number);
// The NPC slot a roster entry of unit Id and map object Object fills, checked whole
// before the slot is touched (std::out_of_range for an id without a slot, a number
// without a definition or an object past the map's); -1 when the slot is in use (a
// roster never refreshes an NPC already in the battle).
int32_t FreeNpcSlotFor(const TDZ_Fight& Fight, int32_t Id, int32_t Object, uint16_t& Definition);
// An NPC unit takes its id, number and definition: used, figures and body.
void TakeNpcDefinition(Human& Unit, int32_t Id, uint16_t Definition);

// The own character's id (the own map character; the role's before it exists).
int32_t OwnCharacterId();

// A unit a message names: its record, its slot in its list and whether it is an NPC.
struct TUnitRef {
  Human* Unit = nullptr;
  int32_t Slot = -1;
  bool Npc = false;
  explicit operator bool() const { return Unit != nullptr; }
};
// The look-up by unit count: an NPC id its own slot when used by that id; a player id
// the first used slot of FPlayers[0 .. FUnitCount - 1] with it; nothing while
// FUnitCount is 0.
TUnitRef FindUnitByCount(TDZ_Fight& Fight, int32_t Id);
// The look-up among players: FPlayers[0 .. FPlayerCount - 1]; NPC ids find nothing.
TUnitRef FindAmongPlayers(TDZ_Fight& Fight, int32_t Id);

// Status[1..27] := whether the status's bit is set in Bits (statuses without a bit
// become 0).
void SetStatusesFromBits(Human& Unit, int32_t Bits);
// Statuses 21..27 of player slot Slot from its map character's status bytes: 0 and 1
// are copied, other values keep the unit's. Nothing when the character is not on the
// map.
void CopyMapStatuses(TDZ_Fight& Fight, int32_t Slot);

// The eminent duel's heroes 1..23 (the staged duel's characters: 1..21 for the two
// sides, 22 and 23 the roles of the duel for a bride) and the team contest's 36 famous
// fighters: what the battles take (move radius, life, power) and what the choice
// windows show (name, figure, special art, type, speed, range). The names are the
// game's content. Another hero number raises std::out_of_range.
struct TEminentHero {
  const char* Name;
  uint16_t Sprite;
  const char* Art;
  uint16_t ArtNumber;
  uint8_t Type;        // 1..6, the role type's name by EminentRoleTypeName
  uint8_t MoveRadius;  // the speed the choice window shows
  int32_t Life;
  int32_t Power;
  uint8_t Range;
};
const TEminentHero& EminentHero(int32_t Hero);
constexpr int32_t kEminentHeroes = 23;
// "攻击型" .. "医疗型" for types 1..6; empty for any other.
const char* EminentRoleTypeName(int32_t Type);

struct TTeamHero {
  const char* Name;
  const char* Art;
  uint16_t Sprite;
  uint8_t MoveRadius;
  int32_t Life;  // 0: the unit keeps its life
};
const TTeamHero& TeamHero(int32_t Hero);
constexpr int32_t kTeamHeroes = 36;
uint8_t TeamHeroRadius(int32_t Hero);

// The team battle's hero life by hero number: 0 for hero 0 and above 36 (the unit
// keeps its life).
int32_t TeamHeroLife(int32_t Hero);
// The NPCs whose speed battle kinds 14 and 24 hold at 1.
bool IsSlowedNpc(uint8_t Kind, int32_t Number);

// Figure, base figure and name (cut to 20 bytes, with its server tag while tags are
// shown) of a player unit from the map character at CharIndex; nothing without that
// character.
void FillFromMapCharacter(Human& Unit, int32_t CharIndex);
// The life maximum of a player unit of life Life: the map character's at CharIndex,
// raised to the life. A character not on the map (Missing) has no maximum of its own,
// and a maximum is never below 1: the life bars and the rest rules divide by it.
int32_t PlayerLifeMax(int32_t CharIndex, bool Missing, int32_t Life);

// An NPC unit that arrived starts its automatic fighting: InitUnitAi for its slot,
// then the slot's block of FAiParamTable copied into its AiParams.
void StartNpcAi(TDZ_Fight& Fight, int32_t Slot);
