/*
 * Loads the tables of art names, learning rules and attributes, opens the effect and picture
 * archives, and then answers questions about an art from its id. The number of digits decides the
 * route: 4 digits name a standard art and 6 a move of it (art x 100 + move), 5 and 7 do the same
 * for self-made arts. Standard arts are found through position indices that the loaders rebuild,
 * self-made ones by scanning their raw records. Questions about the player's own level or right to
 * learn also read wb_Role1, and treat a null role as no level and no refusal.
 */
#include "battle/KFManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/tables/ConstTexts.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/RecordFile.h"
#include "engine/tables/ShortString.h"
#include "engine/util/EngineLog.h"
#include "engine/util/LocalMessage.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Streams.h"
#include "world/CommandState.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

TSC_KFManager* wb_KFManager = nullptr;

namespace {

// The number of decimal digits of Id, which tells the kind of art it names; 0 for a
// negative id, which names nothing.
int DecimalLength(int32_t Id) { return Id < 0 ? 0 : static_cast<int>(std::to_string(Id).size()); }

// The standard art a 4-digit id or 6-digit move code names.
std::optional<int32_t> StandardArt(int32_t Id) {
  // A move code loses its last two digits: 133502 gives art 1335. Self-made ids, with 5 or 7
  // digits, give nothing, which keeps them away from the indices of standard arts.
  const int length = DecimalLength(Id);
  if (length == 4) return Id;
  if (length == 6) return Id / 100;
  return std::nullopt;
}

bool IsSpecialArt(int32_t Art) { return Art >= 5500 && Art <= 5529; }

// Reads the u16 record count of a table file and up to that many whole records.
// Nothing when the file cannot be read at all (logged); a count past the file keeps
// the records it does hold (logged).
template <class T>
std::optional<std::vector<T>> ReadCountedTable(const std::string& File, const char* What, size_t Extra = 0) {
  uint8_t head[2] = {};
  try {
    TFileStream file(File, fmOpenRead | fmShareDenyNone);
    file.ReadBuffer(head, 2);
  } catch (const EStreamError& e) {
    EngineLogError(ShownPath(File) + ": " + e.what());
    return std::nullopt;
  }
  // The count is stored low byte first: bytes 2C 01 give 300.
  const uint16_t count = static_cast<uint16_t>(head[0] | head[1] << 8);
  std::vector<T> records(size_t{count} + Extra, T{});
  const TRecordRead r = ReadRecordBlock(File, records.data(), sizeof(T), count, 2);
  // A damaged table must not stop the start: the records it does hold still serve.
  if (r.Records < count)
    EngineLogError(ShownPath(File) + ": announces " + std::to_string(count) + " " + What + " but holds " +
                   std::to_string(r.Records) + "; those are kept");
  // Extra records follow those actually read. With 500 announced, 480 read and Extra 1, the result
  // has 481 entries and the extra one sits at 480, a place first meant for an announced record.
  records.resize(static_cast<size_t>(r.Records) + Extra);
  return records;
}

// Copying the bytes out avoids reading a record in place at an address that may not suit its
// alignment; TSelfMadeRecord has to hold at least sizeof(TKFSelfRec) bytes.
TKFSelfRec SelfRec(const TSC_KFManager::TSelfMadeRecord& Bytes) {
  TKFSelfRec rec;
  std::memcpy(&rec, Bytes.data(), sizeof rec);
  return rec;
}

// ---- Effect stages ----
struct TIdRange {
  // Both ends belong to the range, so a single art is written with Low equal to High.
  int32_t Low, High;
};
template <size_t N>
bool InRanges(const TIdRange (&Ranges)[N], int32_t Art) {
  return std::any_of(std::begin(Ranges), std::end(Ranges),
                     [Art](const TIdRange& r) { return Art >= r.Low && Art <= r.High; });
}

// Three stages by tens: T up to 4, 5 to 7, and 8 upward.
constexpr TIdRange kGroupB[] = {
    {1027, 1029}, {1039, 1040}, {1046, 1046}, {1106, 1112}, {1114, 1123}, {1202, 1204}, {1209, 1211},
    {1521, 1521}, {1601, 1609}, {1701, 1703}, {1801, 1802}, {2509, 2509}, {2601, 2602}, {2604, 2605},
    {2607, 2610}, {2612, 2612}, {2614, 2614}, {2616, 2617}, {2619, 2620}, {3502, 3504}, {3804, 3804},
    {3806, 3811}, {3813, 3820}, {3822, 3826}, {3831, 3831}, {3840, 3840}, {3844, 3857}, {3861, 3861},
    {3866, 3866}, {3870, 3873}, {3875, 3879}, {3881, 3882}, {3884, 3886}, {3889, 3890}, {3893, 3897},
    {3905, 3906}, {3916, 3916}, {3923, 3923}, {3931, 3931}, {3942, 3942}, {3960, 3962}, {3964, 3965},
    {3984, 3989}, {5400, 5400},
};
// Arts staged by GroupCStage, which steps up every two tens until T 9.
constexpr TIdRange kGroupC[] = {
    {1206, 1207}, {1401, 1401}, {1517, 1518}, {1901, 1903}, {1909, 1909}, {2103, 2105}, {2206, 2206},
    {2208, 2208}, {2303, 2307}, {2309, 2309}, {2401, 2402}, {2405, 2405}, {3205, 3205}, {3308, 3308},
    {3800, 3800}, {3868, 3868}, {3874, 3874}, {3898, 3898},
};
// Two stages by the level itself rather than its tens: 49 is still stage 1, 50 is stage 2.
constexpr TIdRange kGroupL[] = {
    {1050, 1050}, {1125, 1125}, {1214, 1214}, {1424, 1424}, {1523, 1523}, {1915, 1915}, {2130, 2130},
    {2225, 2225}, {2311, 2311}, {2514, 2514}, {2623, 2623}, {3207, 3207}, {3314, 3314}, {3613, 3613},
};

// T 1 and 2 give stage 1, 3 and 4 stage 2, 5 and 6 stage 3, 7 and 8 stage 4, and 9 or more stage
// 5.
int32_t GroupCStage(int32_t T) {
  if (T > 8) return 5;
  if (T > 6) return 4;
  if (T > 4) return 3;
  if (T > 2) return 2;
  return 1;
}

// The stage of Art with T tens and level L; AnyFighter adds art 1335 to group L.
int32_t EffectStage(int32_t Art, int32_t T, int32_t L, bool AnyFighter) {
  // The first matching line decides, and an art named nowhere stays at stage 1. For this art and
  // the next three the tens are the stage itself up to a cap, so T 25 gives 18 here.
  if (Art == 1022) return std::min(T, 18);
  if (Art == 1511 || Art == 3703) return std::min(T, 8);
  if (Art == 2308) return std::min(T, 7);
  if (InRanges(kGroupB, Art)) return T > 7 ? 3 : T > 4 ? 2 : 1;
  if (InRanges(kGroupC, Art)) return GroupCStage(T);
  // Follows group C but adds a sixth stage: T 9 gives 5, T 10 gives 6.
  if (Art == 2709) return T > 9 ? 6 : GroupCStage(T);
  if (Art == 2618) return T > 5 ? 2 : 1;
  if (InRanges(kGroupL, Art) || (AnyFighter && Art == 1335)) return L > 49 ? 2 : 1;
  if (Art == 4071) return L > 100 ? 2 : 1;
  return 1;
}

// ---- The learning check ----
// Arts that castrated learners may not learn under sex rule 2.
constexpr TIdRange kBarredToCastrated[] = {
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
    {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
    {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
    {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
    {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3842, 3842}, {3848, 3848},
    {3858, 3858}, {3891, 3891},
};

constexpr size_t kItemNameBytes = 68;

std::string LevelText(int64_t Value) { return std::to_string(Value) + "级"; }

// The refusal of condition Code with value V, empty when the player meets it.
std::string ConditionRefusal(const Twb_Role& R, uint8_t Code, int32_t V) {
  // Comparing in 64 bits keeps a negative V negative even against an unsigned 32-bit field, where
  // it would otherwise turn into a huge number.
  const int64_t v = V;
  struct TAttribute {
    uint8_t Code;
    uint8_t Twb_Role::*Field;
    const char* Text;
  };
  static constexpr TAttribute kAttributes[] = {
      {30, &Twb_Role::FArmStrength, "臂力等级需要"}, {31, &Twb_Role::FCourage, "胆识等级需要"},
      {32, &Twb_Role::FInsight, "悟性等级需要"},     {33, &Twb_Role::FFortune, "福缘等级需要"},
      {34, &Twb_Role::FComposure, "定力等级需要"},   {35, &Twb_Role::FAgility, "机敏等级需要"},
      {36, &Twb_Role::FConstitution, "根骨等级需要"},
  };
  // A value equal to the requirement meets it: with V 50, an attribute of 50 passes and 49 is
  // refused. The same holds for the lower limits in the switch below.
  for (const TAttribute& a : kAttributes)
    if (a.Code == Code) return v > R.*a.Field ? a.Text + LevelText(v) : std::string();
  switch (Code) {
    case 41: return v > R.FValue41 ? "攻击力等级需要" + LevelText(v) : std::string();
    case 42: return v > R.FValue42 ? "防御力等级需要" + LevelText(v) : std::string();
    case 43: return v > int64_t{R.FCombatExp} ? "实战经验需要" + std::to_string(v) : std::string();
    // The one upper limit among these codes: the value may equal V but not exceed it.
    case 55: return v > R.FEvilAura ? "煞气需要" + std::to_string(v) : std::string();
    case 56: return v < R.FPKValue ? "pk值不可高于" + std::to_string(v) : std::string();
    case 61: return v > int64_t{R.FFame} ? "名声需要" + std::to_string(v) : std::string();
    case 68: return v > int64_t{R.FJianghuExp} ? "江湖历练需要" + std::to_string(v) : std::string();
    case 80: return R.FValue80 < v ? "武功顷向不符无法学习" : std::string();
    // A code not handled here, 0 included, asks for nothing and counts as met.
    default: return {};
  }
}

}  // namespace

// wb_DataFolder has to be set before the manager is built, since every path is joined to it here.
TSC_KFManager::TSC_KFManager() {
  LoadArtNames(wb_DataFolder + "dat\\KFName.dat");
  const std::string learn = wb_DataFolder + "dat\\KFLearn.dat";
  // Without this file the rule list stays empty, and CheckLearnRequirements then refuses no art,
  // because it finds no rule for it.
  if (FileExists(learn)) LoadLearnTable(learn);
  else ShowLocalMessage("no KFLearn.dat");
  LoadAttrTable(wb_DataFolder + "dat\\KFAtr.dat");
  NextHandle = 1;
  OpenArchives();
}

// Defined in this source, where MrgFile.h makes Twb_MrgFile a complete type; destroying a
// unique_ptr to it needs that.
TSC_KFManager::~TSC_KFManager() = default;

void TSC_KFManager::OpenArchives() {
  // A game master is told of each missing archive; everyone else plays without its
  // move effects.
  auto open = [](const std::string& File, const std::string& Shown) -> std::unique_ptr<Twb_MrgFile> {
    const std::string path = wb_DataFolder + File;
    if (!FileExists(path)) {
      if (SessionValue(&TWorldState::wb_GMFlag) != 0) ShowLocalMessage("No " + Shown);
      return nullptr;
    }
    return std::make_unique<Twb_MrgFile>(path);
  };
  // The first archive carries no number, so index 0 is KKF.dat and index 1 is KKF2.dat. A missing
  // file leaves a null entry at its own index, and the later ones do not move up.
  for (size_t i = 0; i < EffectArchives.size(); ++i) {
    const std::string name = i == 0 ? "KKF.dat" : "KKF" + std::to_string(i + 1) + ".dat";
    EffectArchives[i] = open("dat\\" + name, name);
  }
  for (size_t i = 0; i < PictureArchives.size(); ++i) {
    const std::string suffix = i == 0 ? ".mrg" : std::to_string(i + 1) + ".mrg";
    PictureArchives[i] = open("pic\\KongFu" + suffix, "Kongfu" + suffix);
  }
}

void TSC_KFManager::LoadArtNames(const std::string& File) {
  // One blank record stands in the table even when the file is missing or unreadable. NameCount
  // leaves it out, so the scans never reach it.
  Names.assign(1, TKFNameRec{});
  NameCount = 0;
  if (FileExists(File))
    if (auto names = ReadCountedTable<TKFNameRec>(File, "art names", 1)) {
      // The last place may be one that was meant for an announced record, so it is blanked
      // explicitly.
      names->back() = TKFNameRec{};
      NameCount = static_cast<uint16_t>(names->size() - 1);
      Names = std::move(*names);
    }
  // Runs after a failed load too: GetArtName subscripts the index without testing its size, and
  // positions from an earlier table must not survive.
  IndexNames();
}

void TSC_KFManager::LoadLearnTable(const std::string& File) {
  Learn.clear();
  LearnCount = 0;
  if (auto learn = ReadCountedTable<TKFLearnRec>(File, "learning rules")) {
    Learn = std::move(*learn);
    LearnCount = static_cast<uint16_t>(Learn.size());
  }
}

void TSC_KFManager::LoadAttrTable(const std::string& File) {
  Atrs.clear();
  AtrCount = 0;
  // Without its attributes no art can be listed or valued: the player is told, and
  // the game goes on without them.
  std::optional<std::vector<TKFAtrRec>> atrs;
  if (FileExists(File)) atrs = ReadCountedTable<TKFAtrRec>(File, "art attributes");
  if (!atrs) {
    ShowLocalMessage("no KFAtr.dat");
  } else {
    Atrs = std::move(*atrs);
    AtrCount = static_cast<uint16_t>(Atrs.size());
  }
  // As with the names, an empty table still needs its index at full length, filled with -1,
  // because FindArtAttrIndex and AttrOf subscript it directly.
  IndexAttrs();
}

// Needed whenever Names, Atrs or their counts change other than through the loaders, since the
// indices store positions in those tables.
void TSC_KFManager::IndexTables() {
  IndexNames();
  IndexAttrs();
}

// The indices keep the first record of each id, as a scan from the start finds it.
void TSC_KFManager::IndexNames() {
  FNameIndex.assign(kArtIds, -1);
  // Walking backward lets the earliest record write last: for one id at positions 7 and 3, 7 is
  // stored first and then replaced by 3. The min keeps a count larger than the table from reading
  // past its end.
  for (int32_t i = std::min<int32_t>(NameCount, static_cast<int32_t>(Names.size())) - 1; i >= 0; --i) {
    const int32_t id = Names[static_cast<size_t>(i)].Id;
    // Ids outside the indexed span are left out; ScanNameIndex can still find them.
    if (id >= kFirstArt && id < kFirstArt + kArtIds) FNameIndex[static_cast<size_t>(id - kFirstArt)] = i;
  }
}

void TSC_KFManager::IndexAttrs() {
  FAttrIndex.assign(kArtIds, -1);
  for (int32_t i = std::min<int32_t>(AtrCount, static_cast<int32_t>(Atrs.size())) - 1; i >= 0; --i) {
    const int32_t id = Atrs[static_cast<size_t>(i)].Id;
    if (id >= kFirstArt && id < kFirstArt + kArtIds) FAttrIndex[static_cast<size_t>(id - kFirstArt)] = i;
  }
}

// Goes through the table itself instead of the index, so it also finds ids outside the indexed
// span. NameCount must not exceed the size of Names, as nothing clamps it here.
int32_t TSC_KFManager::ScanNameIndex(int32_t Art) const {
  for (int32_t i = 0; i < NameCount; ++i)
    if (Names[static_cast<size_t>(i)].Id == Art) return i;
  return -1;
}

int32_t TSC_KFManager::ScanAttrIndex(int32_t Art) const {
  for (int32_t i = 0; i < AtrCount; ++i)
    if (Atrs[static_cast<size_t>(i)].Id == Art) return i;
  return -1;
}

// Slots 1 to kFighterSlots search that fighter's list; every other value, 0 included, searches the
// player's own. Out is written only on a match. Id must already be cut to the art, without move
// digits.
bool TSC_KFManager::FindSelfMade(int32_t Id, int32_t FighterSlot, TKFSelfRec& Out) const {
  const std::vector<TSelfMadeRecord>& list = FighterSlot >= 1 && FighterSlot <= kFighterSlots
                                                 ? FFighterSelfMadeRecords[static_cast<size_t>(FighterSlot)]
                                                 : FSelfMadeRecords;
  for (const TSelfMadeRecord& bytes : list) {
    const TKFSelfRec rec = SelfRec(bytes);
    if (rec.Id == Id) {
      Out = rec;
      return true;
    }
  }
  return false;
}

std::string TSC_KFManager::GetArtName(int32_t Id, int32_t FighterSlot) const {
  const int length = DecimalLength(Id);
  if (length == 4 || length == 6) {
    const int32_t art = length == 6 ? Id / 100 : Id;
    std::string name;
    // A special art's move has a name of its own. A move without one, such as 550016, gives an
    // empty text and does not fall back to the art's name.
    if (length == 6 && IsSpecialArt(art)) {
      GetSpecialArtName(Id, name);
      return name;
    }
    // No range check is made: the digit count limits art to 1000..9999, and the index has to cover
    // that whole span.
    const int32_t i = FNameIndex[static_cast<size_t>(art - kFirstArt)];
    return i < 0 ? std::string() : ShortStr(Names[static_cast<size_t>(i)].Name);
  }
  if (length == 5 || length == 7) {
    TKFSelfRec rec;
    if (FindSelfMade(length == 7 ? Id / 100 : Id, FighterSlot, rec)) return ShortStr(rec.Name);
  }
  return {};
}

// Turns a special move code into its place in SpecialMoveNames, or -1 when it has none. The arts'
// blocks follow one another without gaps from 0 to 137, so a name added to one block shifts the
// base of all later ones. Code 550107 is art offset 1, move 7: 5 + (7 - 1) % 5 = 6.
int32_t TSC_KFManager::SpecialMoveEntry(int32_t Code) {
  if (Code < 0) return -1;
  const int32_t art = Code / 100, m = Code % 100;
  if (!IsSpecialArt(art) || m < 1) return -1;
  const int32_t a = art - 5500;
  // Most arts cycle five names over moves 1..15; a few have three or one.
  auto fives = [m](int32_t base) { return m <= 15 ? base + (m - 1) % 5 : -1; };
  auto threes = [m](int32_t base) { return m <= 9 ? base + (m - 1) % 3 : -1; };
  if (a <= 5) return fives(5 * a);
  // A single name, at entry 30, for moves 1, 6 and 11; the other moves of this art have none.
  if (a == 6) return m == 1 || m == 6 || m == 11 ? 30 : -1;
  if (a == 7) return fives(31);
  if (a == 8) return threes(36);
  if (a <= 17) return fives(39 + 5 * (a - 9));
  if (a == 18) return threes(84);
  if (a == 19) return fives(87);
  if (a == 20) return fives(92);
  // Moves 16 and 17 have names of their own beyond the usual cycle; they must be tested first,
  // because fives answers -1 above 15.
  if (a == 21) return m == 16 ? 102 : m == 17 ? 103 : fives(97);
  if (a == 22) return fives(104);
  // Four names per art over a cycle of five moves: the min makes the fifth share the fourth, so
  // moves 4 and 5 of art 5523 both give 112.
  if (a <= 28) return m <= 15 ? 109 + 4 * (a - 23) + std::min((m - 1) % 5, 3) : -1;
  // Here three moves in a row share a name instead of cycling: moves 1 to 3 give 133, moves 13 to
  // 15 give 137.
  return m <= 15 ? 133 + (m - 1) / 3 : -1;
}

// Name keeps its old content when the move has no entry, so a caller that wants an empty text must
// pass one in.
void TSC_KFManager::GetSpecialArtName(int32_t Code, std::string& Name) {
  const int32_t entry = SpecialMoveEntry(Code);
  if (entry >= 0) Name = SpecialMoveNames[entry];
}

// Compares exactly against the standard names and the player's own self-made arts; the fighters'
// self-made arts are not searched.
bool TSC_KFManager::IsArtNameUsed(const std::string& Name) const {
  for (uint16_t i = 0; i < NameCount; ++i)
    if (ShortStr(Names[i].Name) == Name) return true;
  return std::any_of(FSelfMadeRecords.begin(), FSelfMadeRecords.end(),
                     [&Name](const TSelfMadeRecord& bytes) { return ShortStr(SelfRec(bytes).Name) == Name; });
}

int32_t TSC_KFManager::FindArtAttrIndex(int32_t Id) const {
  const int length = DecimalLength(Id);
  if (length == 4 || length == 6) return FAttrIndex[static_cast<size_t>((length == 6 ? Id / 100 : Id) - kFirstArt)];
  if (length == 5 || length == 7) {
    TKFSelfRec rec;
    if (FindSelfMade(length == 7 ? Id / 100 : Id, 0, rec)) return rec.Kind;
  }
  return -1;
}

// The pointer leads into Atrs and dies when the table is loaded again. Self-made arts get null, as
// do standard arts without a record.
const TKFAtrRec* TSC_KFManager::AttrOf(int32_t Id) const {
  const std::optional<int32_t> art = StandardArt(Id);
  if (!art) return nullptr;
  const int32_t i = FAttrIndex[static_cast<size_t>(*art - kFirstArt)];
  return i < 0 ? nullptr : &Atrs[static_cast<size_t>(i)];
}

double TSC_KFManager::GetArtLevelValue(int32_t Id, int32_t Level) const {
  // A self-made art's kind stands in for the index of its record.
  const int32_t i = FindArtAttrIndex(Id);
  // The upper bound matters for self-made arts, whose kind comes from their own record and not
  // from the index.
  if (i < 0 || i >= AtrCount) return -1.0;
  const TKFAtrRec& r = Atrs[static_cast<size_t>(i)];
  // CoefA x CoefB^Level + CoefC: coefficients 2, 3 and 5 at level 2 give 2 x 9 + 5 = 23.
  return static_cast<double>(r.CoefA) * std::pow(static_cast<double>(r.CoefB), Level) + static_cast<double>(r.CoefC);
}

uint8_t TSC_KFManager::GetArtListFlag(int32_t Id) const {
  // The answer for self-made arts, and equally for any id without 4 or 6 digits; a standard art
  // without a record gives 0 instead.
  if (!StandardArt(Id)) return 7;
  const TKFAtrRec* r = AttrOf(Id);
  return r ? r->ListFlag : 0;
}

uint8_t TSC_KFManager::GetArtClass(int32_t Id) const {
  if (!StandardArt(Id)) return 3;
  const TKFAtrRec* r = AttrOf(Id);
  return r ? r->ArtClass : 0;
}

uint8_t TSC_KFManager::GetArtSubKind(int32_t Id) const {
  const TKFAtrRec* r = AttrOf(Id);
  return r ? r->SubKind : 0;
}

std::array<uint8_t, 3> TSC_KFManager::GetArtGroups(int32_t Id) const {
  const TKFAtrRec* r = AttrOf(Id);
  if (!r) return {};
  return {r->Group[0], r->Group[1], r->Group[2]};
}

// The id is compared as it stands, so a move code must be cut to its art first, as
// AdjustActionKind does. An art not learnt and a missing role both give 0.
int32_t TSC_KFManager::GetOwnArtLevel(int32_t ArtId) {
  if (!wb_Role1) return 0;
  for (const TRoleArtRecord& a : wb_Role1->FArts)
    if (a.ArtNo == ArtId) return a.Level;
  return 0;
}

int32_t TSC_KFManager::GetSelfMadeArtGrade(int32_t Id) const {
  if (Id > 999999) Id /= 100;
  TKFSelfRec rec;
  // The kind is raised by one so that 0 remains free to mean that no such art was found.
  return FindSelfMade(Id, 0, rec) ? rec.Kind + 1 : 0;
}

void TSC_KFManager::GetSelfMadeArtParts(int32_t Id, int32_t FighterSlot, std::string& Picture, std::string& Effect1,
                                        std::string& Effect2, std::string& Effect3, std::string& Rest) const {
  // Rest is emptied on every call, but the other four texts keep their old content when the slot
  // is out of range or the art is not found.
  Rest.clear();
  // Without this test FindSelfMade would take a slot out of range for the player's own list.
  if (FighterSlot < 0 || FighterSlot > kFighterSlots) return;
  TKFSelfRec rec;
  if (!FindSelfMade(Id, FighterSlot, rec)) return;
  auto key = [](uint8_t n) {
    char text[8];
    // A 1 followed by the number padded to three digits: 7 gives "1007" and 255 gives "1255",
    // which fits the buffer with its ending zero.
    std::snprintf(text, sizeof text, "1%.3d", n);
    return std::string(text);
  };
  Picture = key(rec.Picture);
  Effect1 = key(rec.Effect[0]);
  Effect2 = key(rec.Effect[1]);
  Effect3 = key(rec.Effect[2]);
}

int32_t TSC_KFManager::GetOwnArtEffectStage(int32_t ArtId) {
  const int32_t l = std::max(GetOwnArtLevel(ArtId), 1);
  return EffectStage(ArtId, l / 10 + 1, l, false);
}

int32_t TSC_KFManager::GetArtEffectStage(int32_t Id, int32_t Level) {
  if (Id > 9999) Id /= 100;
  // A level below 1 counts as 1, as no level does.
  const int32_t l = std::max(Level, 1);
  // The tens are counted differently from GetOwnArtEffectStage: level 25 gives T 2 here but 3
  // there, so a group C art is at stage 1 here and stage 2 there. Merging the two would shift the
  // stages.
  return EffectStage(Id, std::max(l / 10, 1), l, true);
}

int32_t TSC_KFManager::AdjustActionKind(int32_t MoveCode, int32_t Kind) {
  const int32_t art = MoveCode / 100;
  switch (art) {
    case 1334: case 1337: case 1338: case 1339: case 2129: case 2130: case 2212: case 2727: return 10;
    case 1511: return 5;
    case 2230: case 3937: return 4;
    case 3942: return 1;
    case 5527: case 5528: case 5529: {
      // The bands run from the top down: 200 and more gives 0, 180 to 199 gives 10, 1 to 179 gives
      // 9. The level is the player's own, and an art not learnt keeps Kind.
      const int32_t own = GetOwnArtLevel(art);
      if (own >= 200) return 0;
      if (own >= 180) return 10;
      if (own >= 1) return 9;
      return Kind;
    }
    default: return Kind;
  }
}

// Returns the first refusal in the order of the checks; an empty text means the art may be learnt.
// That is also the answer when learning from a master, without a role, or when no rule names the
// art.
std::string TSC_KFManager::CheckLearnRequirements(int32_t ArtId) const {
  if (wb_CommandState && wb_CommandState->FLearnFromMaster) return {};
  const Twb_Role* role = wb_Role1;
  if (!role) return {};
  const Twb_Role& R = *role;
  const auto rule = std::find_if(Learn.begin(), Learn.end(), [ArtId](const TKFLearnRec& r) { return r.ArtId == ArtId; });
  if (rule == Learn.end()) return {};
  const TKFLearnRec& L = *rule;
  if (L.Sect != 0 && L.Sect != R.GetSectId()) return "门派不符,无法学习";
  switch (L.SexRule) {
    case 0: if (R.FSex != 1) return "性别不符,无法学习"; break;
    case 1: if (R.FSex != 2) return "性别不符,无法学习"; break;
    case 2: if (InRanges(kBarredToCastrated, ArtId) && R.FCastrated == 1) return "自宫者无法学习"; break;
    case 3: if (R.FCastrated != 1) return "自宫者才可学习"; break;
    default: break;
  }
  // Each of the three required arts must be met, not just one; an entry of 0 asks for nothing.
  for (int s = 0; s < 3; ++s) {
    const uint16_t pre = L.PreArt[s], level = L.PreLevel[s];
    if (pre == 0) continue;
    const bool met = std::any_of(R.FArts.begin(), R.FArts.end(),
                                 [&](const TRoleArtRecord& a) { return a.ArtNo == pre && a.Level >= level; });
    if (!met) return GetArtName(pre, 0) + "等级需要" + LevelText(level);
  }
  for (int s = 0; s < 3; ++s) {
    const uint8_t level = L.SkillLevel[s];
    switch (L.SkillCode[s]) {
      case 73: if (R.FSectSkill < level) return "门派技能等级需要" + LevelText(level); break;
      case 170: if (R.FReadingLevel < level) return "读书识字等级需要" + LevelText(level); break;
      case 172: if (R.FTradingLevel < level) return "交易之道等级需要" + LevelText(level); break;
      default: break;
    }
  }
  for (int s = 0; s < 2; ++s) {
    const uint8_t code = L.BasicCode[s];
    // Codes run from 1 while the arrays start at 0; skipping the others here keeps code - 1 within
    // 0..14.
    if (code < 1 || code > 15) continue;
    if (R.FBasicSkills[code - 1u].Level < L.BasicLevel[s])
      return std::string(BasicSkillNames[code - 1]) + "等级需要" + LevelText(L.BasicLevel[s]);
  }
  for (int s = 0; s < 8; ++s) {
    std::string refusal = ConditionRefusal(R, L.CondCode[s], L.CondValue[s]);
    if (!refusal.empty()) return refusal;
  }
  // Holding the excluded skill at any level above 0 is enough for a refusal.
  if (L.ExcludedSkill == 73 && R.FSectSkill > 0) return "不可以有门派技能";
  if (L.ExcludedSkill == 170 && R.FReadingLevel > 0) return "不可以有读书识字技能";
  if (L.ExcludedSkill == 172 && R.FTradingLevel > 0) return "不可以有交易之道技能";
  if (R.FGoodEvil > L.MaxGoodEvil) return "善恶值不可高于" + std::to_string(L.MaxGoodEvil);
  if (R.FGoodEvil < L.MinGoodEvil) return "善恶值不可低于" + std::to_string(L.MinGoodEvil);
  // One item numbered within ItemLow..ItemHigh in bag 3 is enough. Finding it ends the whole check
  // with success, so this must stay the last requirement: a test placed after it would be skipped.
  if (L.ItemLow != 0) {
    for (const TRoleBagEntry& e : R.Bag(3).Entries)
      if (e.Item != 0 && e.Item >= L.ItemLow && e.Item <= L.ItemHigh) return {};
    std::string name;
    // The bounds come before the cast, which would otherwise wrap a larger number onto another
    // item (65537 onto 1). Without a record the refusal simply names no item.
    if (L.ItemLow > 0 && L.ItemLow <= 0xFFFF && GetItemRecordIndex(static_cast<uint16_t>(L.ItemLow)) != 0)
      name = GetItemRecord(static_cast<uint16_t>(L.ItemLow)).NameText();
    return "缺少" + name.substr(0, std::min(name.size(), kItemNameBytes));
  }
  return {};
}

void TSC_KFManager::ClearTrainList() {
  FTrainList = {};
  FTrainCount = 0;
}

// The first entry for the art decides. A result of 0 can mean either no entry or an entry whose
// value is 0.
uint8_t TSC_KFManager::RestrictedValue(uint16_t Art) const {
  for (const TRestrictedArt& r : FRestrictedArts)
    if (r.Art == Art) return r.Value;
  return 0;
}
