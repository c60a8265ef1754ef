// The sects in battle: the opening talk of the sect duels (the two masters' lines and
// the closing line) and of kind 9, and the sect helpers the overlays share.
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/Ranges.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/Role.h"

using battle_npcs::kNpcIds;

namespace {

// The ranges cover exactly the codes that have a row in kSectNames, so a sect added there must be
// let in here too.
bool IsSectCode(int32_t Code) { return Within(Code, 10, 37) || Within(Code, 52, 55); }

// The sects' names; the sects of the world without a fixed name here carry a plain
// placeholder until the world's own names are supplied.
constexpr std::pair<int32_t, const char*> kSectNames[] = {
    {10, "少林派"}, {11, "武当派"}, {12, "峨嵋派"}, {13, "逍遥派"}, {14, "昆仑派"}, {15, "华山派"},
    {16, "衡山派"}, {17, "嵩山派"}, {18, "泰山派"}, {19, "恒山派"}, {20, "崆峒派"}, {21, "桃花岛"},
    {22, "明教"},   {23, "全真教"}, {24, "青城派"}, {25, "古墓派"}, {26, "丐帮"},   {27, "大理段氏"},
    {28, "门派28"}, {29, "门派29"}, {30, "门派30"}, {31, "门派31"}, {32, "血刀门"}, {33, "星宿派"},
    {34, "门派34"}, {35, "门派35"}, {36, "灵鹫宫"}, {37, "门派37"}, {52, "门派52"}, {53, "朝廷"},
    {54, "门派54"}, {55, "江湖武学"}};

const NpcRecord& NpcEntry(int32_t Index) {
  // An index out of range reads a border record instead of memory outside the table: -1 gives
  // entry 0, and anything too large gives the last one.
  return NpcTable[static_cast<size_t>(std::clamp<int32_t>(Index, 0, NpcTableSize - 1))];
}

// Null when there is no man manager, no man for the id, or a man without a player, so callers must
// test the result.
const Twb_Player* PlayerOnMap(int32_t Id) {
  const Twb_ManManager* men = wb_ManManager;
  if (!men) return nullptr;
  const Twb_Man* man = men->GetByIndex(men->IndexOfId(Id));
  return man ? man->FPlayer : nullptr;
}

}  // namespace

// An unknown code gives an empty string, which CombatantSectName takes as the sign to ask the
// player object instead.
std::string TDZ::SectName(int32_t Code) {
  for (const auto& [code, name] : kSectNames)
    if (code == Code) return name;
  return std::string();
}

int32_t TDZ::SectMasterNpc(int32_t Code) {
  switch (Code) {
    case 10: return 10002;
    case 12: return 12002;
    case 23: return 23005;
    case 25: return 25002;
    // The general rule is code times 1000 plus 1, so 11 gives 11001; the cases above are its
    // exceptions. A code that is no sect, such as 38, gives 0.
    default: return IsSectCode(Code) ? Code * 1000 + 1 : 0;
  }
}

int32_t TDZ::DuelLine(int32_t Code, bool SameSect) {
  static constexpr std::pair<int32_t, int32_t> kOther[] = {{10, 42211}, {11, 42212}, {12, 42213}, {15, 42214},
                                                          {19, 42215}, {23, 42216}, {26, 42218}, {32, 42219},
                                                          {33, 42220}, {36, 42221}};
  static constexpr std::pair<int32_t, int32_t> kSame[] = {{10, 42223}, {12, 42225}, {15, 42226}, {19, 42227},
                                                         {23, 42228}, {26, 42230}, {32, 42231}, {33, 42232},
                                                         {36, 42233}};
  // The two tables differ in length (10 and 9 rows), so both become spans to give the conditional
  // one type.
  for (const auto& [code, line] : SameSect ? std::span<const std::pair<int32_t, int32_t>>(kSame)
                                           : std::span<const std::pair<int32_t, int32_t>>(kOther))
    if (code == Code) return line;
  // The ranges start after the codes their table already answers: 10 to 12 are all in kOther,
  // while kSame lacks 11, which therefore gets 42224 here.
  const bool other = SameSect ? Within(Code, 11, 37) : Within(Code, 13, 37);
  return other || Within(Code, 52, 55) ? 42224 : 0;
}

// NpcIndex counts only for ids from kNpcIds up. The own sect comes from the role, any other
// player's from the man on the map, and 0 means none was found.
int32_t TDZ::CombatantSect(int32_t Id, int32_t NpcIndex) {
  if (Id >= kNpcIds) return NpcEntry(NpcIndex).Byte82;
  if (Id == TDZ_Fight::OwnCharacterId()) return wb_Role1 ? wb_Role1->GetSectId() : 0;
  const Twb_Player* p = PlayerOnMap(Id);
  return p ? p->FSectId : 0;
}

std::string TDZ::CombatantSectName(int32_t Id, int32_t NpcIndex) {
  if (Id >= kNpcIds) return SectName(NpcEntry(NpcIndex).Byte82);
  if (std::string name = SectName(CombatantSect(Id, NpcIndex)); !name.empty()) return name;
  const bool own = Id == TDZ_Fight::OwnCharacterId();
  const Twb_ManManager* men = wb_ManManager;
  const Twb_Player* p = own ? (men && men->FOwnMan ? men->FOwnMan->FPlayer : nullptr) : PlayerOnMap(Id);
  return p ? p->GetSectName() : std::string();
}

int32_t TDZ::SectMasterOf(int32_t Id, int32_t NpcIndex) { return SectMasterNpc(CombatantSect(Id, NpcIndex)); }

int32_t TDZ::DuelLineOf(int32_t Id, int32_t NpcIndex, bool SameSect) {
  return DuelLine(CombatantSect(Id, NpcIndex), SameSect);
}

void TDZ::BuildOpeningTalk() {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  if (f->FBattleKind == 9) {
    f->FTalkTable[0] = {-1, 50475};
    f->FTalkTable[1] = {38520, 50476};
    return;
  }
  if (f->FBattleKind != 6) return;
  // The merge comes before the count and both scans, which read the combined list FUnits.
  f->MergeUnitLists();
  const int32_t ownId = TDZ_Fight::OwnCharacterId();
  const uint8_t ownSide = f->FPlayers[0].Side;
  const int32_t n = f->UnitScanCount();
  const auto isOpponent = [&](const Human& u) {
    return u.Used != 0 && u.Id != 0 && u.Id != ownId && u.Side != ownSide;
  };
  for (int32_t i = 0; i < n; ++i)
    if (isOpponent(f->FUnits[i])) {
      // The index is capped before it is narrowed to a byte; uncapped, 300 would wrap to 44.
      // Without an opponent the field keeps its old value.
      f->FOpponentUnit = static_cast<uint8_t>(std::min(i, 255));
      break;
    }
  int32_t foeId = 0, foeIndex = 0, foeSect = 0, ownSect = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Human& u = f->FUnits[i];
    if (isOpponent(u)) {
      foeId = u.Id;
      foeIndex = u.CharIndex;
      // This loop has no break: with several opponents the last one supplies the talk, while
      // FOpponentUnit holds the first.
      foeSect = CombatantSect(u.Id, u.CharIndex);
    } else if (u.Id == ownId && ownId != 0) {
      ownSect = CombatantSect(u.Id, u.CharIndex);
    }
  }
  const bool same = foeSect == ownSect;
  size_t line = 0;
  // Foe 11 against own 10 gives {11001, 42212}, {10002, 42211} and {-1, 42222}. A side without a
  // sect is skipped and the later lines move up.
  if (foeSect != 0)
    f->FTalkTable[line++] = {SectMasterOf(foeId, foeIndex), DuelLineOf(foeId, foeIndex, same)};
  if (ownSect != 0)
    f->FTalkTable[line++] = {SectMasterOf(ownId, 0), DuelLineOf(ownId, 0, same)};
  f->FTalkTable[line++] = {-1, same ? 42234 : 42222};
  f->FTalkTable[line] = {0, 0};
}
