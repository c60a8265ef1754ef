#pragma once
// The team battle mode of battle kind 19: up to fourteen fighters, each playing one of
// 51 heroes. Its data: the two hero files read at a battle's start, the fighter table
// the server fills (message 252), the tables compiled in, the mode's map groups and the
// battle entry it builds for itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// ---- The hero files ----
inline constexpr int kHeroCount = 51;
inline constexpr size_t kHeroRecordSize = 1473;
inline constexpr size_t kHeroFileSize = kHeroCount * kHeroRecordSize;  // 75,123
inline constexpr size_t kHeroNoteSize = 101;
inline constexpr int kHeroNoteCount = 1020;
inline constexpr size_t kHeroNoteFileSize = kHeroNoteCount * kHeroNoteSize;  // 103,020
inline constexpr const char* kHeroFile = "dat\\Dota.dat";
inline constexpr const char* kHeroNoteFile = "dat\\Dota_Note.DAT";

// The files' bytes as read, zero before the first read.
inline std::string HeroTable(kHeroFileSize, '\0');
inline std::string HeroNoteTable(kHeroNoteFileSize, '\0');

// One level of a hero's skill.
struct THeroSkillLevel {
  int32_t Code = 0;
  std::string Name;
  uint8_t UseKind = 0;  // 1 passive, 2 an area skill aimed at a cell
  uint16_t Cost = 0;    // inner power
  uint8_t Range = 0;
  uint16_t Cooldown = 0;  // seconds
  uint8_t RequiredLevel = 0;
  uint8_t FrameKind = 0;
  int32_t Second = 0;  // the action's second value
};

// Where skill k (1..4) at level c (1..5) lies inside a hero's record.
constexpr size_t HeroSkillOffset(int k, int c) { return 2 + 360 * static_cast<size_t>(k - 1) + 72 * static_cast<size_t>(c - 1); }
// The number (1..1020) of the note of hero h, skill k, level c.
constexpr int HeroNoteNumber(int h, int k, int c) { return (h - 1) * 20 + (k - 1) * 5 + c; }

// Hero h (1..51), skill k (1..4), level c (1..5); false (Out untouched) out of range.
bool HeroSkill(int h, int k, int c, THeroSkillLevel& Out);
// The record's kind 1..3, display name and attack kind; 0 or empty out of range.
uint8_t HeroKind(int h);
uint8_t HeroAttackKind(int h);
std::string HeroRecordName(int h);
// The note of hero h, skill k, level c; empty out of range.
std::string HeroNote(int h, int k, int c);

// Takes a file's bytes into its table: fewer bytes than the table's size leave the
// table whole (false); bytes past it are not read.
bool ParseHeroTable(const std::string& Bytes, std::string& Table);
// Reads both files under the program folder. A missing hero file skips both; a missing
// note file leaves the notes; a short file leaves its table whole and is logged.
void LoadHeroTables();

// ---- The mode's maps ----
// The icon group of a map: 1 the base maps 17001..17003, 2 the maps 17011..17090, 3 the
// room and arena maps, 4 the maps 17339..17341; 0 none.
int WarMapGroup(int32_t Map);
// The maps whose entry opens the panel.
bool IsWarModeMap(int32_t Map);
// The icon picture key of a skill code on a map ("" when the map has no group).
std::string SkillIconKey(int32_t Map, int32_t Code);
// The description line of a skill code on a map ("" when none).
std::string SkillDescription(int32_t Map, int32_t Code);
// The battle map of a map: 17001..17003 become 1700100..1700300, others map * 100.
int32_t WarBattleMap(int32_t Map);

// ---- The fighter table ----
struct TWarFieldSlot {
  std::array<uint8_t, 48> A{};  // hero state
  std::array<uint8_t, 16> B{};  // life, maximum life, inner power, maximum inner power
  std::array<uint8_t, 8> C{};   // cell column, cell row
  std::array<uint8_t, 72> D{};  // twelve statuses
  std::array<uint8_t, 18> E{};  // six items
  int32_t Id = 0;               // 0: a free slot

  uint8_t Level() const { return A[0]; }
  uint8_t Hero() const { return A[1]; }
  uint8_t Side() const { return A[2]; }
  uint8_t Speed() const { return A[3]; }
  uint8_t SkillLevel(int k) const { return k >= 1 && k <= 4 ? A[static_cast<size_t>(41 + k)] : 0; }
  uint8_t AllAttributes() const { return A[46]; }
  uint8_t Points() const { return A[47]; }
  uint16_t AU16(size_t At) const { return static_cast<uint16_t>(A[At] | A[At + 1] << 8); }
  int16_t AI16(size_t At) const { return static_cast<int16_t>(AU16(At)); }
  int32_t AI32(size_t At) const { return static_cast<int32_t>(AU16(At) | uint32_t{AU16(At + 2)} << 16); }
  void SetA16(size_t At, uint16_t V) {
    A[At] = static_cast<uint8_t>(V);
    A[At + 1] = static_cast<uint8_t>(V >> 8);
  }
  void SetA32(size_t At, int32_t V) {
    SetA16(At, static_cast<uint16_t>(V));
    SetA16(At + 2, static_cast<uint16_t>(static_cast<uint32_t>(V) >> 16));
  }
  int32_t Gold() const { return AI32(38); }
  int32_t Vital(int i) const;  // 0 life, 1 maximum life, 2 inner power, 3 maximum
  void SetVital(int i, int32_t V);
  uint16_t Column() const { return static_cast<uint16_t>(C[0] | C[1] << 8); }
  uint16_t Row() const { return static_cast<uint16_t>(C[2] | C[3] << 8); }
  uint16_t Item(int k) const;  // k 1..6
  uint8_t ItemCount(int k) const;
  void SetItem(int k, uint16_t Number, uint8_t Count);
};

inline constexpr int kWarFieldSlots = 14;
inline std::array<TWarFieldSlot, kWarFieldSlots> WarFieldSlots{};
// The slot 1..14 of a fighter id, 0 when none (or the id is 0).
int WarFieldSlotOf(int32_t Id);
// The fighter of a slot 1..14, or null.
TWarFieldSlot* WarFieldFighter(int Slot);

// ---- Tables compiled in ----
// Entry 0 is the random hero; heroes 1..51 follow.
extern const std::array<std::string, kHeroCount + 1> HeroNameTable;
extern const std::array<int32_t, kHeroCount + 1> HeroMapNpcTable;
extern const std::array<int32_t, kHeroCount + 1> HeroFigureTable;
// The hero's display name, empty outside 0..51.
std::string HeroDisplayName(int h);

// ---- Battle entry ----
// The battle entry the mode hands the stage as if the server had sent it (message
// 209): 24 bytes for battle kind 19 on the given battle map.
std::string WarFieldEntryPayload(int32_t BattleMap);

// ---- Requests of the panel ----
std::string WarLearnRequest(uint8_t Skill);  // D1 0B k; 5 the all-attribute point
std::string WarUseItemRequest(uint8_t Index, uint16_t Item, int32_t OwnId);
std::string WarDropItemRequest(uint8_t Index, uint16_t Item, uint16_t Column, uint16_t Row);

// ---- Panel arithmetic ----
// The width of a 185-pixel bar for Value of Maximum, clamped to 0..185.
int32_t WarBarWidth(int64_t Value, int64_t Maximum);
// The teammate marker's place on the base mini-map of a map; false on other maps.
bool WarTeammateMarker(int32_t Map, int32_t Column, int32_t Row, int32_t& X, int32_t& Y);

// ---- The panel's life ----
// Creates the panel (once), registers it and hides the control panel in its favour.
void ShowWarFieldPanel();
// Off the mode's maps: the fighter table is cleared and the panel freed.
void FreeWarFieldPanel();
