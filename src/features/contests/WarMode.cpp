// The team battle mode's data: the hero files, the map groups and their icon keys, the
// fighter table, the compiled tables, the battle entry and the panel's requests.
#include "features/contests/WarMode.h"

#include <algorithm>

#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "engine/util/Ranges.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

// Reads low byte first: 34 12 is 0x1234. The casts to uint8_t matter because a plain char may be
// signed, and a negative low byte would overwrite the high one. There is no bounds check, so the
// caller must keep At + 1 inside the string.
uint16_t U16At(const std::string& B, size_t At) {
  return static_cast<uint16_t>(static_cast<uint8_t>(B[At]) | static_cast<uint8_t>(B[At + 1]) << 8);
}
int32_t I32At(const std::string& B, size_t At) {
  // The upper half is widened to unsigned before the shift, so a set top bit does not overflow an
  // int.
  return static_cast<int32_t>(U16At(B, At) | uint32_t{U16At(B, At + 2)} << 16);
}
// A length byte and at most Capacity bytes.
std::string CountedAt(const std::string& B, size_t At, size_t Capacity) {
  // A length byte above the field's capacity is cut: 30 in an 18-byte field yields 18 bytes and
  // does not run into the next field.
  const size_t n = std::min<size_t>(static_cast<uint8_t>(B[At]), Capacity);
  return B.substr(At + 1, n);
}

bool IsHero(int h) { return h >= 1 && h <= kHeroCount; }
// Hero 1 starts at offset 0. Call it only after IsHero, since 0 would become a huge offset.
size_t HeroAt(int h) { return static_cast<size_t>(h - 1) * kHeroRecordSize; }

void PutU16(std::string& Out, uint32_t V) {
  Out += static_cast<char>(V & 0xFF);
  Out += static_cast<char>((V >> 8) & 0xFF);
}
void PutU32(std::string& Out, uint32_t V) {
  PutU16(Out, V & 0xFFFF);
  PutU16(Out, V >> 16);
}

constexpr uint8_t kWarRequest = 0xD1, kDropRequest = 0x05, kUseRequest = 0x06, kLearnRequest = 0x0B;

// The skill descriptions of the four groups; the lines beyond the ones the mode names
// are placeholders of the setting's content.
std::string DescriptionLine(int Table, int Index) {
  // The number of lines in each table. An index outside gives an empty text, not a placeholder.
  static constexpr int kSizes[] = {48, 12, 100, 44};
  if (Table < 1 || Table > 4 || Index < 0 || Index >= kSizes[Table - 1]) return {};
  if (Table == 1 && Index == 0) return "范围内友军增加攻击力。";
  if (Table == 2 && Index == 1) return "瞬间移动到指定的地点。";
  return "技能说明" + std::to_string(Table) + "-" + std::to_string(Index + 1);
}

// A failed read leaves Table as it was. Size serves only the log line; the length that decides is
// Table's own, tested in ParseHeroTable.
bool ReadHeroFile(const char* Name, std::string& Table, size_t Size) {
  const std::string path = wb_ProgramFolder + Name;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    EngineLogError(ShownPath(path) + ": cannot be read; the table is kept");
    return false;
  }
  if (!ParseHeroTable(bytes, Table)) {
    EngineLogError(ShownPath(path) + ": " + std::to_string(bytes.size()) + " of " + std::to_string(Size) +
                   " bytes; the table is kept");
    return false;
  }
  return true;
}

}  // namespace

bool HeroSkill(int h, int k, int c, THeroSkillLevel& Out) {
  // On false, Out is left untouched, so the caller must test the result before reading it.
  if (!IsHero(h) || k < 1 || k > 4 || c < 1 || c > 5) return false;
  const std::string& t = HeroTable;
  // The offsets below count from the start of this level's entry. The name's length byte is at 4
  // and its text takes 5 to 22, so the next field begins at 23. Bytes 26 and 32 to 39 are not
  // read.
  const size_t at = HeroAt(h) + HeroSkillOffset(k, c);
  Out.Code = I32At(t, at);
  Out.Name = CountedAt(t, at + 4, 18);
  Out.UseKind = static_cast<uint8_t>(t[at + 23]);
  Out.Cost = U16At(t, at + 24);
  Out.Range = static_cast<uint8_t>(t[at + 27]);
  Out.Cooldown = U16At(t, at + 28);
  Out.RequiredLevel = static_cast<uint8_t>(t[at + 30]);
  Out.FrameKind = static_cast<uint8_t>(t[at + 31]);
  Out.Second = I32At(t, at + 40);
  return true;
}

uint8_t HeroKind(int h) { return IsHero(h) ? static_cast<uint8_t>(HeroTable[HeroAt(h) + 1]) : 0; }
// This byte follows the name field directly: the length is at 1442 and the text ends at 1458.
uint8_t HeroAttackKind(int h) { return IsHero(h) ? static_cast<uint8_t>(HeroTable[HeroAt(h) + 1459]) : 0; }
std::string HeroRecordName(int h) { return IsHero(h) ? CountedAt(HeroTable, HeroAt(h) + 1442, 16) : std::string(); }

std::string HeroNote(int h, int k, int c) {
  if (!IsHero(h) || k < 1 || k > 4 || c < 1 || c > 5) return {};
  // Note numbers count from 1, hence the subtraction before scaling to a byte offset.
  return CountedAt(HeroNoteTable, static_cast<size_t>(HeroNoteNumber(h, k, c) - 1) * kHeroNoteSize, 100);
}

bool ParseHeroTable(const std::string& Bytes, std::string& Table) {
  // Table must already have its full size, which sets both the least length and the amount copied.
  // A short file is refused before the first byte is written, so the table is never half replaced;
  // bytes beyond that size are ignored.
  if (Bytes.size() < Table.size()) return false;
  std::copy_n(Bytes.begin(), Table.size(), Table.begin());
  return true;
}

void LoadHeroTables() {
  // Without the hero file the notes are not tried either. A missing file passes without a log
  // line, while one that exists but cannot be used is logged.
  if (!FileExists(wb_ProgramFolder + kHeroFile)) return;
  ReadHeroFile(kHeroFile, HeroTable, kHeroFileSize);
  if (FileExists(wb_ProgramFolder + kHeroNoteFile)) ReadHeroFile(kHeroNoteFile, HeroNoteTable, kHeroNoteFileSize);
}

// The ranges have gaps: 17173 lies between two parts of group 3 and gives 0.
int WarMapGroup(int32_t Map) {
  if (Within(Map, 17001, 17003)) return 1;
  if (Within(Map, 17011, 17090)) return 2;
  if (Within(Map, 17128, 17129) || Within(Map, 17164, 17172) || Within(Map, 17174, 17175) || Within(Map, 17316, 17333))
    return 3;
  if (Within(Map, 17339, 17341)) return 4;
  return 0;
}

// Maps 17004 and 17005 belong to the mode but to no group, so they have neither icon keys nor
// descriptions. Test for the mode here, not by the group.
bool IsWarModeMap(int32_t Map) { return WarMapGroup(Map) != 0 || Within(Map, 17004, 17005); }

std::string SkillIconKey(int32_t Map, int32_t Code) {
  switch (WarMapGroup(Map)) {
    // The number subtracted is one less than the group's first code, so the icons count from 1:
    // code 4079 gives "Dota1".
    case 1: return "Dota" + std::to_string(Code - 4078);
    case 2: return "Dota_" + std::to_string(Code - 4130);
    // Code 4246 would come out as "Dota3_100" but has a key of its own.
    case 3: return Code == 4246 ? std::string("Dota3_00") : "Dota3_" + std::to_string(Code - 4146);
    case 4: return "Dota5_" + std::to_string(Code - 4246);
    default: return {};
  }
}

std::string SkillDescription(int32_t Map, int32_t Code) {
  static constexpr int32_t kFirst[] = {4079, 4131, 4147, 4247};
  const int group = WarMapGroup(Map);
  if (group == 0) return {};
  return DescriptionLine(group, Code - kFirst[group - 1]);
}

int32_t WarBattleMap(int32_t Map) {
  // Both branches come to the map number times 100: 17002 gives 2 * 100 + 1700000 = 1700200, and
  // 17011 gives 1701100.
  if (Within(Map, 17001, 17003)) return (Map - 17000) * 100 + 1700000;
  return Map * 100;
}

int32_t TWarFieldSlot::Vital(int i) const {
  if (i < 0 || i > 3) return 0;
  const size_t at = static_cast<size_t>(i) * 4;
  // Four bytes a value, low byte first, so value 2 lies in bytes 8 to 11. The top byte is made
  // unsigned before its shift, which would otherwise overflow for 0x80 and above.
  return static_cast<int32_t>(B[at] | B[at + 1] << 8 | B[at + 2] << 16 | uint32_t{B[at + 3]} << 24);
}

void TWarFieldSlot::SetVital(int i, int32_t V) {
  if (i < 0 || i > 3) return;
  // Going through unsigned lets negative values survive the round trip: -1 is stored as four FF
  // bytes and read back as -1.
  for (size_t b = 0; b < 4; ++b) B[static_cast<size_t>(i) * 4 + b] = static_cast<uint8_t>(static_cast<uint32_t>(V) >> (8 * b));
}

uint16_t TWarFieldSlot::Item(int k) const {
  if (k < 1 || k > 6) return 0;
  // An item takes three bytes, the number low byte first and then the count, so item 3 lies in
  // bytes 6 to 8.
  const size_t at = static_cast<size_t>(k - 1) * 3;
  return static_cast<uint16_t>(E[at] | E[at + 1] << 8);
}

uint8_t TWarFieldSlot::ItemCount(int k) const { return k >= 1 && k <= 6 ? E[static_cast<size_t>(k - 1) * 3 + 2] : 0; }

void TWarFieldSlot::SetItem(int k, uint16_t Number, uint8_t Count) {
  if (k < 1 || k > 6) return;
  const size_t at = static_cast<size_t>(k - 1) * 3;
  E[at] = static_cast<uint8_t>(Number);
  E[at + 1] = static_cast<uint8_t>(Number >> 8);
  // Item number 0 means an empty place, so its count is forced to 0 whatever was passed.
  E[at + 2] = Number == 0 ? 0 : Count;
}

int WarFieldSlotOf(int32_t Id) {
  // Without this test, 0 would match the first slot whose Id is 0.
  if (Id == 0) return 0;
  for (int s = 0; s < kWarFieldSlots; ++s)
    if (WarFieldSlots[static_cast<size_t>(s)].Id == Id) return s + 1;
  return 0;
}

// Takes the result of WarFieldSlotOf as it is: slots count from 1, and 0 for "not found" becomes a
// null pointer. The pointer leads into the shared table, so writes through it are seen everywhere.
TWarFieldSlot* WarFieldFighter(int Slot) {
  return Slot >= 1 && Slot <= kWarFieldSlots ? &WarFieldSlots[static_cast<size_t>(Slot - 1)] : nullptr;
}

namespace {

std::array<std::string, kHeroCount + 1> MakeHeroNames() {
  std::array<std::string, kHeroCount + 1> names;
  names[0] = "随机英雄";
  // The setting's names are its content; the placeholders repeat where the mode's
  // heroes 13, 15 and 41..51 repeat earlier ones.
  static constexpr int kRepeats[][2] = {{13, 4}, {15, 6}, {41, 16}, {42, 3}, {43, 21}, {44, 22}, {45, 23},
                                        {46, 25}, {47, 36}, {48, 37}, {49, 38}, {50, 39}, {51, 40}};
  // The plain names must all be in place before the repeats are copied. No source in the list is
  // itself a repeat, so the order of the pairs does not matter: hero 13 becomes "英雄4".
  for (int h = 1; h <= kHeroCount; ++h) names[static_cast<size_t>(h)] = "英雄" + std::to_string(h);
  for (const auto& r : kRepeats) names[static_cast<size_t>(r[0])] = names[static_cast<size_t>(r[1])];
  return names;
}

}  // namespace

// Filled by a function at program start, so initialisers of globals in other source files must not
// rely on it.
const std::array<std::string, kHeroCount + 1> HeroNameTable = MakeHeroNames();

// Indexed by hero number like the names, with 0 in the place of the random hero. Some heroes share
// an entry: 4 and 13 both have 60252.
const std::array<int32_t, kHeroCount + 1> HeroMapNpcTable = {
    0,     60257, 60255, 60254, 60252, 60251, 60253, 60256, 60261, 60258, 60259, 60260, 20262, 60252,
    60251, 60253, 60797, 60798, 60799, 60800, 60801, 60802, 60803, 60804, 60805, 60806, 60807, 60808,
    60809, 60810, 60811, 60812, 60813, 60814, 60815, 60816, 60817, 60818, 60819, 60820, 60821, 60797,
    60799, 60802, 60803, 60804, 60806, 60817, 60818, 60819, 60820, 60821};

// Same indexing as above. Heroes that share a name share the figure as well, such as 3 and 42 with
// 10690.
const std::array<int32_t, kHeroCount + 1> HeroFigureTable = {
    0,     10684, 10680, 10690, 10692, 10694, 10695, 10687, 10505, 10693, 10691, 10682, 10688, 10692,
    10694, 10695, 10724, 10732, 10690, 10738, 10726, 10725, 10744, 10741, 10746, 10745, 10739, 10751,
    10731, 10742, 10753, 10752, 10736, 10743, 10740, 10735, 10754, 10734, 10747, 10723, 10749, 10724,
    10690, 10725, 10744, 10741, 10745, 10754, 10734, 10747, 10723, 10749};

// Accepts 0, which gives the random hero's name, whereas HeroRecordName returns an empty string
// for it.
std::string HeroDisplayName(int h) { return h >= 0 && h <= kHeroCount ? HeroNameTable[static_cast<size_t>(h)] : std::string(); }

// Builds 24 bytes, with the battle map at offset 12, low byte first. The order of the calls is the
// layout.
std::string WarFieldEntryPayload(int32_t BattleMap) {
  std::string p;
  PutU16(p, 0);
  PutU32(p, 0);
  // Listed as single characters because a string made from a plain literal would end at its first
  // zero byte.
  p += std::string{'\x00', '\x01', '\x01', '\x13', '\x00', '\x01'};
  PutU32(p, static_cast<uint32_t>(BattleMap));
  PutU32(p, 0);
  PutU16(p, 0);
  PutU16(p, 0);
  return p;
}

std::string WarLearnRequest(uint8_t Skill) {
  return std::string{static_cast<char>(kWarRequest), static_cast<char>(kLearnRequest), static_cast<char>(Skill)};
}

// Nine bytes: three of header, two for the item and four for the id.
std::string WarUseItemRequest(uint8_t Index, uint16_t Item, int32_t OwnId) {
  std::string p{static_cast<char>(kWarRequest), static_cast<char>(kUseRequest), static_cast<char>(Index)};
  PutU16(p, Item);
  PutU32(p, static_cast<uint32_t>(OwnId));
  return p;
}

// Also nine bytes, so the second byte, 05 here and 06 for use, is what tells the two requests
// apart.
std::string WarDropItemRequest(uint8_t Index, uint16_t Item, uint16_t Column, uint16_t Row) {
  std::string p{static_cast<char>(kWarRequest), static_cast<char>(kDropRequest), static_cast<char>(Index)};
  PutU16(p, Item);
  PutU16(p, Column);
  PutU16(p, Row);
  return p;
}

int32_t WarBarWidth(int64_t Value, int64_t Maximum) {
  if (Maximum <= 0) return 0;
  // Multiplies before dividing, in 64 bits, to keep the fraction: 50 of 200 gives 9250 / 200 = 46
  // pixels. Values above the maximum or below zero are held to the bar's ends.
  return static_cast<int32_t>(std::clamp<int64_t>(185 * Value / Maximum, 0, 185));
}

// On false, X and Y keep what they held, so the caller must test the result.
bool WarTeammateMarker(int32_t Map, int32_t Column, int32_t Row, int32_t& X, int32_t& Y) {
  // C++ division rounds toward zero, as the panel's placing does.
  switch (Map) {
    case 17001:
      // The axes are swapped: the row sets X and the column sets Y. Row 50 and column 40 give 420
      // / 40 + 719 = 729 and 840 / 68 + 119 = 131.
      X = (Row * 60 - 2580) / 40 + 719;
      Y = (Column * 40 - 760) / 68 + 119;
      return true;
    case 17002:
      X = (Row * 60 - 2820) / 39 + 729;
      Y = (Column * 50 - 800) / 81 + 69;
      return true;
    case 17003:
      X = (Row * 60 - 2820) / 32 + 729;
      Y = (Column * 50 - 800) / 86 + 19;
      return true;
    default: return false;
  }
}
