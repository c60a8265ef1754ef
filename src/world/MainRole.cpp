/*
 * Loads the composer's lookup tables and turns figure codes, item numbers and sprite codes into
 * the names, palettes and archives that drawing needs. The constructor sizes the palette and key
 * tables, fills them and then opens the archives; the lookups read what it left. An equipment part
 * goes from its item number through GetPartKey to a part code and colour variant, and
 * FindPartPalette ties a cached part to its palette record. Part keys and palette names are
 * upper-cased as they are loaded, because the lookups compare them exactly.
 */
#include "world/MainRole.h"

#include <algorithm>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "engine/util/EngineLog.h"
#include "engine/util/LocalMessage.h"
#include "engine/util/Ranges.h"
#include "platform/Bytes.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "world/ColorTables.h"

Tmainrole* wb_MainRole = nullptr;

namespace {

// OpenArchives opens one archive per row in this order, and FigureArchive uses a row's position as
// the index into them.
const std::array<TFigureInfo, 29> kFigures = {{
    {1, "role\\boy01.mrg", "role\\m10000.cp", "role\\b10s.cp", "role\\m1", "M1"},
    {2, "role\\boy02.mrg", "role\\m20000.cp", "role\\b20s.cp", "role\\m2", "M2"},
    {3, "role\\boy03.mrg", "role\\m30000.cp", "role\\b30s.cp", "role\\m3", "M3"},
    {4, "role\\boy04.mrg", "role\\m40000.cp", "role\\b40s.cp", "role\\m4", "M4"},
    {5, "role\\boy05.mrg", "role\\m50000.cp", "role\\b50s.cp", "role\\m5", "M5"},
    {6, "role\\boy06.mrg", "role\\m60000.cp", "role\\b60s.cp", "role\\m6", "M6"},
    {7, "role\\boy07.mrg", "role\\m70000.cp", "role\\b70s.cp", "role\\m7", "M7"},
    {8, "role\\boy08.mrg", "role\\m80000.cp", "role\\b80s.cp", "role\\m8", "M8"},
    {9, "role\\boy09.mrg", "role\\m90000.cp", "role\\b90s.cp", "role\\m9", "M9"},
    {20, "role\\boy10.mrg", "role\\b10000.cp", "role\\b100s.cp", "role\\B1", "B1"},
    {21, "role\\boy11.mrg", "role\\b20000.cp", "role\\b100s.cp", "role\\B2", "B2"},
    {22, "role\\boy12.mrg", "role\\b30000.cp", "role\\b100s.cp", "role\\B3", "B3"},
    {23, "role\\boy13.mrg", "role\\b40000.cp", "role\\b100s.cp", "role\\B4", "B4"},
    {24, "role\\boy14.mrg", "role\\b50000.cp", "role\\b100s.cp", "role\\B5", "B5"},
    {25, "role\\boy15.mrg", "role\\b60000.cp", "role\\b100s.cp", "role\\B6", "B6"},
    {128, "role\\girl.mrg", "role\\g10000.cp", "role\\g10s.cp", "role\\g1", "G1"},
    {129, "role\\girl02.mrg", "role\\g20000.cp", "role\\g20s.cp", "role\\g2", "G2"},
    {130, "role\\girl03.mrg", "role\\g30000.cp", "role\\g30s.cp", "role\\g3", "G3"},
    {131, "role\\girl04.mrg", "role\\g40000.cp", "role\\g40s.cp", "role\\g4", "G4"},
    {132, "role\\girl05.mrg", "role\\g50000.cp", "role\\g50s.cp", "role\\g5", "G5"},
    {133, "role\\girl06.mrg", "role\\g60000.cp", "role\\g60s.cp", "role\\g6", "G6"},
    {134, "role\\girl07.mrg", "role\\g70000.cp", "role\\g70s.cp", "role\\g7", "G7"},
    {135, "role\\girl08.mrg", "role\\g80000.cp", "role\\g80s.cp", "role\\g8", "G8"},
    {146, "role\\girl09.mrg", "role\\f10000.cp", "role\\b100s.cp", "role\\F1", "F1"},
    {147, "role\\girl10.mrg", "role\\f20000.cp", "role\\b100s.cp", "role\\F2", "F2"},
    {148, "role\\girl11.mrg", "role\\f30000.cp", "role\\b100s.cp", "role\\F3", "F3"},
    {149, "role\\girl12.mrg", "role\\f40000.cp", "role\\b100s.cp", "role\\F4", "F4"},
    {150, "role\\girl13.mrg", "role\\f50000.cp", "role\\b100s.cp", "role\\F5", "F5"},
    {151, "role\\girl14.mrg", "role\\f70000.cp", "role\\b100s.cp", "role\\F7", "F7"},
}};

// Order matters: FindSpriteEntry stops at the first archive that has the entry, so a name held by
// two is taken from the earlier one.
const std::array<const char*, 35> kSpriteArchives = {
    "role\\npc11.mrg",  "role\\NPC08.mrg",  "role\\NPC06.mrg", "role\\npc09.mrg", "role\\npc07.mrg",
    "role\\NPC05.mrg",  "role\\NPC04.mrg",  "role\\NPC03.mrg", "role\\NPC02.mrg", "role\\NPC.mrg",
    "role\\npc12.mrg",  "role\\npc10.mrg",  "role\\npc13.mrg", "pic\\npc14.mrg",  "role\\npc15.mrg",
    "role\\npc16.mrg",  "role\\npc17.mrg",  "role\\npc18.mrg", "role\\npc19.mrg", "role\\npc20.mrg",
    "role\\npc21.mrg",  "role\\npc22.mrg",  "role\\npc101.mrg", "role\\npc102.mrg", "role\\npc23.mrg",
    "role\\npc24.mrg",  "role\\npc25.mrg",  "role\\npc26.mrg", "role\\npc27.mrg", "role\\npc28.mrg",
    "role\\npc29.mrg",  "role\\npc30.mrg",  "role\\npc31.mrg", "role\\npc32.mrg", "role\\npc33.mrg",
};

// Read in this order into one table; the first, "boy01" and "boy02" must exist.
const std::array<const char*, 29> kPaletteFiles = {
    "role\\girl.pal",   "role\\girl2.pal",  "role\\girl3.pal",  "role\\girl04.pal", "role\\girl05.pal",
    "role\\girl06.pal", "role\\girl07.pal", "role\\girl08.pal", "role\\boy01.pal",  "role\\boy02.pal",
    "role\\boy03.pal",  "role\\boy04.pal",  "role\\boy05.pal",  "role\\boy06.pal",  "role\\boy07.pal",
    "role\\boy08.pal",  "role\\boy09.pal",  "role\\boy10.pal",  "role\\boy11.pal",  "role\\boy12.pal",
    "role\\boy13.pal",  "role\\boy14.pal",  "role\\boy15.pal",  "role\\girl09.pal", "role\\girl10.pal",
    "role\\girl11.pal", "role\\girl12.pal", "role\\girl13.pal", "role\\girl14.pal",
};

bool IsRequiredPalette(const std::string& name) {
  return name == "role\\girl.pal" || name == "role\\boy01.pal" || name == "role\\boy02.pal";
}

}  // namespace

// The pointer leads into the static table and stays valid. FigureArchive needs this very row, not
// a copy, because it works out the index from the address.
const TFigureInfo* Tmainrole::FindFigure(int Figure) {
  for (const TFigureInfo& f : kFigures)
    if (f.Code == Figure) return &f;
  return nullptr;
}

Tmainrole::Tmainrole() {
  wb_ColorTables.Build();
  FWork.SetCapacity(kWorkSize, kWorkSize);
  // Both tables get their full size before the readers run, since those write by index. 65536 key
  // pairs cover every uint16_t item number, so GetPartKey needs no range check.
  FPalettes.resize(kPaletteRecords);
  FPartKeys.resize(65536);
  ReadPalettes();
  BuildPartKeys();
  OpenArchives();
}

Tmainrole::~Tmainrole() = default;

// ---- Palettes ----

void Tmainrole::ReadPalettes() {
  FPaletteCount = 0;
  for (TPartPalette& p : FPalettes) p.Name.clear();
  std::vector<uint8_t> bytes;
  for (const char* file : kPaletteFiles) {
    const std::string path = wb_DataFolder + file;
    const bool required = IsRequiredPalette(file);
    // A missing optional file is skipped silently; a missing required one goes on to the open,
    // whose error is rethrown below.
    if (!required && !FileExists(path)) continue;
    int64_t records = 0;
    try {
      TFileStream stream(path, fmOpenRead | fmShareDenyNone);
      const int64_t whole = stream.Size() / kPaletteRecordSize;
      // Takes no more than the room left: with 550 of 561 records filled, a file of 20 gives 11
      // and the other 9 are logged. Bytes after the last whole record are ignored.
      records = std::min<int64_t>(whole, kPaletteRecords - FPaletteCount);
      if (records < whole)
        EngineLogError(Format("palette table full: %lld records of %s left out",
                              static_cast<long long>(whole - records), file));
      bytes.resize(static_cast<size_t>(records * kPaletteRecordSize));
      // The whole batch is read before any record is stored, so a failed read adds nothing to the
      // table.
      stream.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    } catch (const EStreamError& e) {
      // Without the three base palettes no player figure can be coloured.
      if (required) throw;
      EngineLogError(std::string("palette file ") + path + ": " + e.what());
      continue;
    }
    for (int64_t r = 0; r < records; ++r) {
      const uint8_t* rec = bytes.data() + r * kPaletteRecordSize;
      TPartPalette& p = FPalettes[FPaletteCount++];
      uint8_t name[7];
      std::copy(rec, rec + 7, name);
      p.Name = ShortStr(name);
      // The colours follow the 7 name bytes, 512 bytes a variant: variant 5 starts at 7 + 5 * 512
      // = 2567 and ends at 3079, the record's size.
      for (int v = 0; v < 6; ++v)
        for (int c = 0; c < 256; ++c) p.Variants[v][c] = LoadU16(rec + 7 + v * 512 + c * 2);
    }
  }
  for (TPartPalette& p : FPalettes) p.Name = UpperCase(p.Name);
}

// The first record of the name wins. An unknown name gives 0, which is also the first record's
// index, so such a part takes that record's colours. A slot outside the cache is ignored.
void Tmainrole::FindPartPalette(int Slot, const std::string& Name) {
  if (Slot < 0 || Slot >= kPartSlots) return;
  const std::string upper = UpperCase(Name);
  int found = 0;
  for (int i = 0; i < FPaletteCount; ++i)
    if (FPalettes[i].Name == upper) {
      found = i;
      break;
    }
  FPartCache.Slots[Slot].PaletteIndex = found;
}

// ---- Part keys ----

void Tmainrole::BuildPartKeys() {
  // Keys and memo are emptied together, before the file test, because the memo holds colours
  // worked out from the old keys.
  std::fill(FPartKeys.begin(), FPartKeys.end(), TPartKeyPair{});
  std::fill(FPartMemo.begin(), FPartMemo.end(), TPartMemo{});
  const std::string path = wb_DataFolder + "dat\\item3.dat";
  // The file is only tested for; the keys themselves come from ItemTable.
  if (!FileExists(path)) {
    ShowLocalMessage(path + " not found!");
    return;
  }
  // The loop includes row ItemCount itself, so the cap is the table's last index, not its size.
  const int last = std::min<int>(ItemCount, ItemTableSize - 1);
  for (int i = 0; i <= last; ++i) {
    const ItemRecord& r = ItemTable[i];
    if (r.Number == 0) continue;
    TPartKeyPair& e = FPartKeys[r.Number];
    SetShortStr(e.Female, UpperCase(ShortStr(r.FemalePartKey)));
    SetShortStr(e.Male, UpperCase(ShortStr(r.MalePartKey)));
  }
  // Written after the loop, so that no item row numbered 65535 can replace the default look.
  SetShortStr(FPartKeys[kDefaultLook].Female, UpperCase("ma0101"));
  SetShortStr(FPartKeys[kDefaultLook].Male, UpperCase("ma0101"));
}

// Expects an upper-case key: MB0305 becomes MA0100 and WC0205 becomes WC0100, while wc0205 comes
// back unchanged.
std::string DefaultPartKey(const std::string& Key) {
  const std::string family = Key.substr(0, 2);
  if (family == "MA" || family == "MB" || family == "MC") return "MA0100";
  if (family == "PA" || family == "PB" || family == "PC" || family == "PD") return "PA0100";
  if (family.size() == 2 && family[0] == 'W' && family[1] >= 'A' && family[1] <= 'F') return family + "0100";
  return Key;
}

// Figure 1 with the male key MA0103 gets code MA01 and colour 3; figure 5 with the same key is
// first reduced to MA0100, so its colour is 0.
void Tmainrole::GetPartKey(uint16_t ItemNumber, int Figure, std::string& PartCode, int& Colour) const {
  const TPartKeyPair& e = FPartKeys[ItemNumber];
  const bool male = Within(Figure, 1, 9) || Within(Figure, 20, 25);
  std::string key = ShortStr(male ? e.Male : e.Female);
  if (Figure == 5 || Figure == 131 || Within(Figure, 20, 25) || Within(Figure, 146, 151))
    key = DefaultPartKey(key);
  // Comes after the family default, so a key borrowed from the other sex keeps its own number and
  // variant.
  if (key.empty()) key = ShortStr(male ? e.Female : e.Male);
  PartCode = key.substr(0, 4);
  // A key without two digits in the variant places names no variant.
  const auto digit = [&](size_t i) { return i < key.size() && key[i] >= '0' && key[i] <= '9'; };
  Colour = digit(4) && digit(5) ? (key[4] - '0') * 10 + (key[5] - '0') : -1;
}

std::string FormatSpriteCode(uint32_t Code) {
  std::string s = std::to_string(Code);
  // The test also keeps the unsigned 4 - size from wrapping for longer codes such as 10598.
  if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

// The direction only gates the call: all eight give the same order. A caller that may pass another
// direction must fill Order beforehand.
void GetPartOrder(int Figure, int Direction, int Order[4]) {
  if (Direction < 0 || Direction > 7) return;
  const bool lookTwoFirst = Within(Figure, 3, 9) || Within(Figure, 128, 135);
  Order[0] = 0;
  Order[1] = lookTwoFirst ? 2 : 1;
  Order[2] = lookTwoFirst ? 1 : 2;
  Order[3] = 3;
}

// Figure 13 becomes kMale[2], 10602, and 140 becomes kFemale[2], 10608. The results lie outside
// the tested codes, so a second call changes nothing.
void Tmainrole::GetFigureSprite(int& Figure) {
  static constexpr int kMale[8] = {10598, 10599, 10602, 10603, 10604, 10605, 10606, 10607};
  static constexpr int kFemale[8] = {10600, 10601, 10608, 10609, 10610, 10611, 10612, 10613};
  if (Within(Figure, 11, 18)) Figure = kMale[Figure - 11];
  else if (Within(Figure, 138, 145)) Figure = kFemale[Figure - 138];
  else if (Figure == 250) Figure = 10571;
}

// ---- Archives ----

void Tmainrole::OpenArchives() {
  for (const TFigureInfo& f : kFigures) FFigureArchives.push_back(std::make_unique<Twb_MrgFile>(f.Archive));
  FRidingArchive = std::make_unique<Twb_MrgFile>("role\\Horse.mrg");
  for (const char* name : kSpriteArchives) FSpriteArchives.push_back(std::make_unique<Twb_MrgFile>(name));
}

Twb_MrgFile* Tmainrole::FigureArchive(const TFigureInfo& info, int Action) const {
  // Riding pictures of the first figures live in one archive of their own.
  if ((Action == 8 || Action == 9) && (Within(info.Code, 1, 5) || Within(info.Code, 128, 131)))
    return FRidingArchive.get();
  const size_t i = static_cast<size_t>(&info - kFigures.data());
  return i < FFigureArchives.size() ? FFigureArchives[i].get() : nullptr;
}

// Code 7 with action 2 gives role\0007s.cp. An action outside 1-6 returns without a name; an entry
// that no archive holds keeps its name but has a null archive and index -1.
Tmainrole::TEntryRef Tmainrole::FindSpriteEntry(uint32_t Code, int Action) const {
  static const char* const kSuffix[7] = {"", "w", "s", "a", "", "w-s", "s-s"};
  TEntryRef e;
  if (Action < 1 || Action > 6) return e;
  e.Name = "role\\" + FormatSpriteCode(Code) + kSuffix[Action] + ".cp";
  for (const auto& a : FSpriteArchives) {
    const int index = a->IndexOf(e.Name);
    if (index >= 0) {
      e.Archive = a.get();
      e.Index = index;
      break;
    }
  }
  return e;
}
