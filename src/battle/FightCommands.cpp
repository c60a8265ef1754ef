// The battle's command table: the names and availability of the 34 commands by the
// battle's kind and map, the arts each command lists, and the command buttons'
// positions, kept per character in a small file of 8-byte records.
#include <algorithm>
#include <array>
#include <string>

#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/Ranges.h"
#include "items/ListPopAsks.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleBagLink.h"

namespace {

// A record is two 32-bit wire integers, the button's X and then its Y; the full table of 35 rows
// makes a file of 280 bytes.
constexpr int32_t kRecordBytes = 8;
// The listed arts stand in Entries[1] to Entries[16]; entry 0 is not part of the list.
constexpr int32_t kEntriesMax = 16;

// Names of commands 1..34 (0, 26 and 29 have none).
constexpr std::array<const char*, TDZ_Fight::kCommands> kNames = {
    "",           "移动(W)",   "一般攻击(A)", "特殊攻击(S)", "暗器(T)",     "毒术(P)",       "医疗(M)",
    "防御(G)",    "闪躲",      "养精蓄锐(R)", "逃跑(E)",     "自动",        "装备",          "武功",
    "系统",       "属性",      "阵法(D)",     "内功(I)",     "轻功(J)",     "封穴(H)",       "驯服",
    "佣兵",       "提升攻击力", "提升防御力", "回复气,内力", "提升闪避率", "",              "绝学(F)",
    "『 人斩数 』", "",         "跌(Z)",       "留(X)",       "召(C)",       "酬(V)",         "和平(L)"};

// The siege kind's own names of commands 2, 3 and 4.
constexpr std::array<const char*, 3> kSiegeNames = {"撞击城墙(A)", "放置炸弹(S)", "引爆(T)"};

// The signature arts of the hero rosters of kinds 11 (36 rows) and 13 (23 rows), by
// the own unit's Class (the kind-13 heroes' life and power are the own unit's set-up's).
constexpr std::array<int32_t, 36> kKind11Arts = {3858, 3858, 3867, 3869, 3607, 2709, 3808, 3810, 2206, 3402, 3828, 3894,
                                                 3873, 2202, 2708, 1050, 3865, 3800, 3880, 3802, 3806, 3860, 3927, 3105,
                                                 3926, 2107, 3306, 2509, 3833, 2613, 3930, 3827, 3957, 3829, 3925, 3928};
// Both rosters are indexed by Class - 1, so class 1 reads the first number. RebuildCommandList
// checks the class against 36 or 23 before it indexes, and these bounds must follow any change of
// the array sizes.
constexpr std::array<int32_t, 23> kKind13Arts = {2316, 3858, 3867, 2206, 3402, 3873, 2708, 3865, 3800, 2107, 3829, 3925,
                                                 2808, 1107, 3873, 1703, 1518, 1210, 3869, 2509, 3833, 3858, 3862};

// The button files lie in the program's data folder.
std::string ButtonFile(const std::string& Name) { return wb_DataFolder + Name; }
std::string OwnButtonFile(int32_t Id) { return ButtonFile("prlfile\\Btn" + IntToStr(Id) + ".prl"); }

// 15905 is left out of the list because it goes with slot 3, the slot of kind 15: the kind-15
// tests must let it through while they turn the other five away.
bool IsSpecialWeapon(uint16_t W) { return W == 15901 || W == 15902 || W == 15903 || W == 15904 || W == 15906; }

// Whether a unique art (5500..5529) is listed under command 27 with weapon W of kind K.
bool UniqueArtFits(int32_t Art, int32_t K, uint16_t W) {
  // Either the kind or the one named weapon is enough: art 5501 fits each weapon of kind 12, and
  // also 15904 whatever its kind. The kind-15 arts are the exception, where the kind must match
  // and the weapon must not be one of the special five.
  switch (Art) {
    case 5500: case 5502: case 5504: case 5508: case 5511: case 5513: case 5515: case 5518: case 5523: case 5524:
    case 5525: case 5527: case 5529:
      return K == 0 || W == 15901;
    case 5501: case 5503: case 5505: case 5512: case 5514: case 5516: case 5526:
      return K == 12 || W == 15904;
    case 5507: case 5517:
      return K == 11 || W == 15902;
    case 5509: case 5519: case 5528:
      return K == 15 && !IsSpecialWeapon(W);
    case 5510: case 5520: case 5521:
      return K == 13 || W == 15906;
    case 5522:
      return K == 14 || W == 15903;
    default:
      return false;
  }
}

// The command an equipped-art slot lists its art under; 0 for slots 12 and 13.
int32_t SlotCommand(int32_t Slot) {
  // Slots 0 to 4 and 11 share command 3, so their arts merge into one list in slot order, as far
  // as SlotTaken lets them through.
  switch (Slot) {
    case 0: case 1: case 2: case 3: case 4: case 11: return 3;
    case 5: return 17;
    case 6: return 19;
    case 7: return 18;
    case 8: return 5;
    case 9: return 6;
    case 10: return 16;
    case 14: return 4;
    default: return 0;
  }
}

// Whether slot Slot's art is taken with weapon W of kind K (Unique: it went to 27).
bool SlotTaken(int32_t Slot, int32_t K, uint16_t W, bool Unique) {
  // Indexed by slot: the one weapon that opens the slot whatever its kind. A 0 means the slot has
  // none, and the test for 0 below keeps a held weapon number of 0 from matching such a slot.
  static constexpr std::array<uint16_t, 12> kOwnWeapon = {15902, 15903, 15904, 15905, 15906, 0,
                                                          0,     0,     0,     0,     0,     15901};
  // UniqueArtFits has already matched the weapon for such an art, so the slot's own weapon rule no
  // longer counts.
  if (Unique) return true;
  if (Slot < 12 && kOwnWeapon[static_cast<size_t>(Slot)] != 0 && W == kOwnWeapon[static_cast<size_t>(Slot)]) return true;
  switch (Slot) {
    case 0: return K == 11;
    case 1: return K == 14;
    case 2: return K == 12;
    case 3: return K == 15 && !IsSpecialWeapon(W);
    case 4: return K == 13;
    case 5: case 7: case 8: case 9: case 10: case 14: return true;
    case 6: case 11: return K == 0 || W == 15901;
    default: return false;
  }
}

}  // namespace

// The id both names the button file and enters the keys of the NPC cell copies in KeyNpcCell.
// Without an own man it comes from the role, and without either it is 0.
int32_t TDZ_Fight::OwnCharacterId() {
  if (const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) return own->FId;
  return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0;
}

// Sets names and availability for rows 1 and up, first by the general rules and then by the battle
// kind, whose rules overrule the general ones. Row 0 is no command: its ButtonX carries the
// character id of the button layout. The art lists are not touched here but in RebuildCommandList.
void TDZ_Fight::InitCommandTable() {
  const uint16_t mapNo = SceneCtrlMapNo();
  const Human& own = FPlayers[0];
  const bool roleBarred = own.KindRole == 1 || own.KindRole == 2;
  for (int32_t n = 1; n < kCommands; ++n) {
    TableStructure& c = FCommands[n];
    c.Enabled = 1;
    c.ButtonAnimated = 0;
    c.Name = std::string(kNames[static_cast<size_t>(n)]);
    // These commands start switched off and no battle kind below switches them on again; command
    // 10 in kind 13 is the single one that a kind turns back on.
    if (n == 8 || n == 11 || n == 21 || Within(n, 22, 26)) c.Enabled = 0;
    if (n == 4 && FBattleKind == 10 && (Within(mapNo, 1706, 1715) || mapNo == 1717 || mapNo == 1718)) c.Enabled = 0;
    if (n == 27) c.Enabled = CanUseUniqueArt() ? 1 : 0;
    if (n == 28 || n == 29) c.Enabled = IsKillCountMap() ? 1 : 0;
    // Commands 30 to 33 are the calls 1 to 4, so command 32 asks for call 3.
    if (Within(n, 30, 33)) c.Enabled = CanUseCallCommand(n - 29) ? 1 : 0;
    if (n == 34 && FBattleKind != 26) c.Enabled = 0;

    // Runs once for each command and tests only the current n, so the list names the commands to
    // switch off and the order of its numbers has no effect.
    const auto clear = [&](std::initializer_list<int32_t> ns) {
      if (std::find(ns.begin(), ns.end(), n) != ns.end()) c.Enabled = 0;
    };
    // The foot soldiers' list of the hero kinds: 5, 7, 8, 10..13, 15..21, 27.
    const auto heroes = [&] {
      if (n == 5 || n == 7 || n == 8 || Within(n, 10, 13) || Within(n, 15, 21) || n == 27) c.Enabled = 0;
    };
    switch (FBattleKind) {
      case 5:
        if (roleBarred && (n == 2 || Within(n, 4, 9) || Within(n, 11, 13) || Within(n, 15, 21) || n == 27)) c.Enabled = 0;
        break;
      case 6:
        if (mapNo == 64) clear({1, 4, 5, 18, 19});
        break;
      case 11:
        heroes();
        break;
      case 12:
        if (mapNo == 2807) clear({4, 5, 6, 9, 10});
        break;
      case 13:
        // The shared list must run first: it switches command 10 off, and the map test after it
        // switches 10 on again outside the maps 9601 to 9605.
        heroes();
        if (!Within(FMapId, 9601, 9605)) {
          if (n == 10) c.Enabled = 1;
          if (n == 4 || n == 6 || Within(n, 22, 26) || n == 28) c.Enabled = 0;
        }
        break;
      case 14:
        if (FMapId == 211400) {
          // During a contest every command waits; otherwise the contest's own ones.
          if (RoleBagInContest() || Within(n, 2, 13) || Within(n, 15, 21) || n == 27) c.Enabled = 0;
        }
        break;
      case 15:
        if (Within(n, 5, 9) || Within(n, 11, 13) || Within(n, 15, 21) || n == 27) c.Enabled = 0;
        if (Within(n, 2, 4)) c.Name = std::string(kSiegeNames[static_cast<size_t>(n - 2)]);
        break;
      case 25:
        clear({4, 5, 6});
        break;
      case 32:
        if (mapNo == 2807) clear({4, 5, 18, 19});
        break;
      default:
        break;
    }
  }
  // The positions are loaded after the loop because they cover the whole table at once. On a
  // character's first battle this also writes the character's own file.
  LoadCommandButtons();
}

// Looks through all arts of the role, not the equipped slots or the held weapon. Command 27 can
// therefore be enabled while its list, which RebuildCommandList fills from the slots, stays empty.
bool TDZ_Fight::CanUseUniqueArt() const {
  const Human& own = FPlayers[0];
  if (own.KindRole == 1 || own.KindRole == 2 || !wb_Role1) return false;
  return std::any_of(wb_Role1->FArts.begin(), wb_Role1->FArts.end(),
                     [](const TRoleArtRecord& a) { return Within(a.ArtNo, 5500, 5529); });
}

bool TDZ_Fight::IsKillCountMap() const {
  const uint16_t map = SceneCtrlMapNo();
  return map == 1750 || map == 1751;
}

// A call is open when the held weapon has a record that carries the number N in one of its two
// codes. With codes 1 and 3, calls 1 and 3 open, which are commands 30 and 32. A busy effect of
// the same number closes the call until it ends.
bool TDZ_Fight::CanUseCallCommand(int32_t N) const {
  if (N < 1 || N > 4 || !wb_Role1) return false;
  if (FBattleKind == 5 && (FPlayers[0].KindRole == 1 || FPlayers[0].KindRole == 2)) return false;
  const uint16_t w = OwnHeldWeapon();
  // The record is matched by this value of the equipped item, not by the item number w; w only
  // decides which of the two record lists is searched.
  const uint32_t serial = wb_Role1->FEquip[5].Value;
  if (FEffectBusy[N - 1] != 0) return false;
  // Looks at no more than the first Count records, and a shorter or empty list simply ends the
  // search without a match.
  const auto opens = [&](const std::vector<TUiWeaponRecord>& records, size_t Count) {
    for (size_t i = 0; i < records.size() && i < Count; ++i)
      if (records[i].Id == serial && (records[i].Codes[0] == N || records[i].Codes[1] == N)) return true;
    return false;
  };
  if (Within(w, 15901, 15906)) return opens(list_pop::WeaponAttributeRecords(), 2);
  if (Within(w, 11180, 11184) || Within(w, 12181, 12185) || Within(w, 13105, 13109) || Within(w, 14095, 14099) ||
      Within(w, 15119, 15123) || Within(w, 18120, 18124))
    return opens(list_pop::SecondWeaponRecords(), 20);
  return false;
}

int32_t TDZ_Fight::WeaponKindOf(uint16_t Item) {
  // These five items count as kind 0 without asking the item table. Kind 0 opens slots 6 and 11 in
  // SlotTaken.
  if (Within(Item, 101, 105)) return 0;
  return WeaponClassOfItem(Item);
}

bool TDZ_Fight::IsArtBarred(int32_t Art, uint16_t Sect) const {
  if (FBattleKind != 10) return false;
  // The group is the art number without its last two digits: art 2613 is of group 26.
  const int32_t g = Art / 100;
  const auto in = [g](std::initializer_list<int32_t> groups) {
    return std::find(groups.begin(), groups.end(), g) != groups.end();
  };
  // Each list leaves out the sect's own group, so in kind 10 a member of sect 12 keeps the arts
  // 1200 to 1299. Sect 19 is stricter: it keeps group 19 alone, which bars the unique arts of
  // group 55 as well.
  switch (Sect) {
    case 12: return in({10, 11, 15, 19, 23, 25, 26, 32, 33, 36});
    case 15: return in({10, 11, 12, 19, 23, 25, 26, 32, 33, 36});
    case 19: return g != 19;
    case 26: return in({10, 11, 12, 15, 19, 23, 25, 32, 33, 36});
    case 32: return in({10, 11, 12, 15, 19, 23, 25, 26, 33, 36});
    default: return false;
  }
}

// Empties the lists and fills them again from the role's 15 art slots, judged by the weapon held
// now. The lists hold no trace of an earlier weapon, so a change of weapon or slots shows only
// after another run.
void TDZ_Fight::RebuildCommandList() {
  for (int32_t n = 1; n < kCommands; ++n) FCommands[n].EntryCount = 0;
  const Twb_Role* role = wb_Role1;
  if (role) {
    const uint16_t w = OwnHeldWeapon();
    const int32_t k = WeaponKindOf(w);
    const uint16_t sect = role->GetSectId();
    for (int32_t s = 0; s < 15; ++s) {
      const uint16_t art = role->FArtSlots[static_cast<size_t>(s)];
      int32_t c = SlotCommand(s);
      if (art == 0 || c == 0) continue;
      // A unique art moves to command 27 only when the weapon fits. Otherwise it stays with its
      // slot: art 5501 in slot 11 with a kind-0 weapon does not fit, but slot 11 takes kind 0, so
      // it is listed under command 3.
      const bool unique = Within(art, 5500, 5529) && UniqueArtFits(art, k, w);
      if (unique) c = 27;
      if (!SlotTaken(s, k, w, unique)) continue;
      TableStructure& t = FCommands[c];
      // The count is capped before it serves as a length, so the search below stays within the 16
      // entries. The same art in two slots is listed once.
      const int32_t used = std::min<int32_t>(t.EntryCount, kEntriesMax);
      const bool listed = std::any_of(t.Entries + 1, t.Entries + 1 + used,
                                      [art](const WugonRd& e) { return e.ArtId == art; });
      // The list holds 16 arts; a 17th is dropped.
      if (!listed && !IsArtBarred(art, sect) && used < kEntriesMax) {
        WugonRd& e = t.Entries[used + 1];
        e.ArtId = art;
        e.Level = role->GetSkillLevel(art);
        t.EntryCount = static_cast<uint8_t>(used + 1);
      }
      // This command's count is a fixed number and not the number of arts listed. Slot 5 is the
      // only slot that leads to 17, so no later slot appends behind that count.
      if (c == 17) t.EntryCount = OwnCharacterId() == 1069 ? 9 : 7;
    }
  }
  FCommands[21].EntryCount = 10;
  FCommandsRebuilt = 1;
  if ((FBattleKind == 11 || FBattleKind == 13) && FStage != 6) {
    const int32_t cls = FPlayers[0].Class;
    const bool kind11 = FBattleKind == 11;
    // A class outside the roster is logged and the lists stay as the slots made them; without this
    // test cls - 1 would index outside the array.
    if (cls < 1 || cls > (kind11 ? 36 : 23)) {
      WriteErrorLog(Format("battle kind %d: hero class %d has no roster row", FBattleKind, cls));
    } else {
      const int32_t art = kind11 ? kKind11Arts[static_cast<size_t>(cls - 1)] : kKind13Arts[static_cast<size_t>(cls - 1)];
      for (int32_t n = 1; n < kCommands; ++n) {
        WugonRd& e = FCommands[n].Entries[std::min<int32_t>(FCommands[n].EntryCount, kEntriesMax)];
        e.ArtId = art;
        e.Level = 100;
      }
    }
  }
  // The repeats come last, so that the command they run finds the lists of this rebuild.
  if (FReselectAttack != 0) ReselectAttack();
  if (FReselectUnique != 0) ReselectUnique();
}

namespace {

// Puts the command state back to nothing chosen, then picks Command and runs it, as the shared
// work of both repeats. The item fields are cleared first, so no item of an earlier choice is
// still set when the command runs.
void Reselect(TDZ_Fight& F, uint8_t Command) {
  Human& own = F.FPlayers[0];
  own.ItemId = 0;
  own.ItemKind = 0;
  own.ItemIndex = 0;
  own.ItemValue = 0;
  own.ItemTag = 0;
  own.ItemCount = 0;
  F.FPendingItemId = 0;
  F.FCmdState.Selection[0] = 0;
  F.FCmdState.Level = 0;
  // The area is marked while selection and level are still 0; the new command goes in only
  // afterwards, with level 1.
  F.MarkActionArea(3, 0);
  F.FCmdState.Level = 1;
  F.FCmdState.Selection[0] = Command;
  F.FCmdState.HoverCommand = Command;
  F.RunSelectedCommand(false);
}

}  // namespace

void TDZ_Fight::ReselectAttack() {
  Reselect(*this, 3);
  FReselectAttack = 0;
}

void TDZ_Fight::ReselectUnique() {
  Reselect(*this, 27);
  FReselectUnique = 0;
}

namespace {

enum class TReadEnd { Whole, Fault };

// Reads the records of a button file into the table from record 0 on; with OwnId
// not 0 the reading stops after a record 0 that names another character. A partial
// record or one past index 34 is a fault that ends the reading.
TReadEnd ReadButtonRecords(TDZ_Fight& F, const std::string& Data, int32_t OwnId, bool IdTest) {
  // The division drops a partial record at the end, and the last line reports it: 284 bytes give
  // 35 records stored and then a fault for the 4 bytes left over. Positions read before a fault
  // stay in the table.
  const size_t records = Data.size() / kRecordBytes;
  for (size_t n = 0; n < records; ++n) {
    if (n >= static_cast<size_t>(TDZ_Fight::kCommands)) return TReadEnd::Fault;
    TableStructure& c = F.FCommands[n];
    c.ButtonX = ReadWireI32(std::string_view(Data).substr(n * kRecordBytes));
    c.ButtonY = ReadWireI32(std::string_view(Data).substr(n * kRecordBytes + 4));
    // The check hangs on IdTest, not on the value of OwnId. By now the foreign id is already in
    // row 0, and LoadCommandButtons uses it to see that the layout was not taken.
    if (n == 0 && IdTest && c.ButtonX != OwnId) return TReadEnd::Whole;
  }
  return Data.size() % kRecordBytes == 0 ? TReadEnd::Whole : TReadEnd::Fault;
}

bool XOfAll(const TDZ_Fight& F, int32_t X) {
  // The same X for all four of these buttons marks a layout in which they were never placed.
  for (int32_t n = 22; n <= 25; ++n)
    if (F.FCommands[n].ButtonX != X) return false;
  return true;
}

// Commands 22..25 in a row at the bottom left, 26 under them.
void SetBoostDefaults(TDZ_Fight& F) {
  // The X positions come to 30, 70, 110 and 150.
  for (int32_t k = 0; k < 4; ++k) {
    F.FCommands[22 + k].ButtonX = 30 + 40 * k;
    F.FCommands[22 + k].ButtonY = 400;
  }
  F.FCommands[26].ButtonX = 15;
  F.FCommands[26].ButtonY = 440;
}

}  // namespace

// Takes the layout from the character's own file, or from Button.dat if there is none. When row 0
// does not hold the character's id afterwards, BtDefine.dat replaces the layout.
void TDZ_Fight::LoadCommandButtons() {
  const int32_t id = OwnCharacterId();
  const std::string own = OwnButtonFile(id);
  const bool ownExists = FileExists(own);
  const std::string first = ownExists ? own : ButtonFile("FightDat\\Button.dat");
  std::string data;
  if (FileExists(first) && ReadWholeFile(first, data)) {
    // A fault of these two files only ends their reading.
    ReadButtonRecords(*this, data, id, true);
    if (XOfAll(*this, 0) || XOfAll(*this, id)) SetBoostDefaults(*this);
  }
  const std::string define = ButtonFile("FightDat\\BtDefine.dat");
  if (FCommands[0].ButtonX != id && FileExists(define)) {
    data.clear();
    // The id test is off here, so all records are taken, row 0 included.
    if (!ReadWholeFile(define, data) || ReadButtonRecords(*this, data, id, false) == TReadEnd::Fault) {
      if (Application) Application->MessageBox("BtDefine.dat Error", "", MB_OK);
    } else {
      if (XOfAll(*this, 0)) SetBoostDefaults(*this);
      if (FCommands[34].ButtonX == 0) {
        FCommands[34].ButtonX = 700;
        FCommands[34].ButtonY = 370;
      }
      // Buttons still at X 0 get a place in a row at the top, at X 50, 94, 138 and 182.
      for (int32_t n = 30; n <= 33; ++n)
        if (FCommands[n].ButtonX == 0) {
          FCommands[n].ButtonX = 50 + 44 * (n - 30);
          FCommands[n].ButtonY = 15;
        }
    }
  }
  // Only a missing file is written here; an existing one is left as it is, whichever layout was
  // loaded.
  if (!ownExists) SaveCommandButtons();
}

bool TDZ_Fight::SaveCommandButtons() {
  const int32_t id = OwnCharacterId();
  std::string out;
  out.reserve(static_cast<size_t>(kCommands * kRecordBytes));
  // Starts at row 0, unlike the other loops over the table, because a record's place in the file
  // is its command number.
  for (int32_t n = 0; n < kCommands; ++n) {
    // Record 0 names the character the file belongs to: the id that names the file,
    // so that the next battle takes the whole layout from it.
    out += IntToWire(n == 0 ? id : FCommands[n].ButtonX);
    out += IntToWire(FCommands[n].ButtonY);
  }
  const std::string path = OwnButtonFile(id);
  if (WriteWholeFile(path, out)) return true;
  WriteErrorLog("the command buttons cannot be written to " + path);
  return false;
}
