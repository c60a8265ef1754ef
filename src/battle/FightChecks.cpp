// Whether the own unit may use a battle command now, and why not: the checks run in a
// fixed order and the first refusal that has a reason tells the player in one notice.
// Beside them: the hidden weapon an art throws, the light-foot leap range and the small
// weapon-fit rules the command list and the art hot keys share.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "battle/KFManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "net/Commute.h"
#include "scene/SceneCtrl.h"
#include "world/CommandState.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "battle/BattleState.h"

using fight_rules::IsFirearm;
using fight_rules::Notice;
using fight_rules::OneOf;

namespace {

// Refuses with a reason: the notice, then false.
bool Refuse(const std::string& Text) {
  Notice(Text);
  return false;
}

// The sect contest's scenes where hidden weapons are not thrown.
bool IsNoHiddenWeaponScene() {
  const uint16_t map = SceneCtrlMapNo();
  return Within(map, 1706, 1715) || map == 1717 || map == 1718;
}

// The hero roles of the kind-11 and kind-13 rosters: 1 attack, 2 defence, 3..5 hidden
// weapon, 6 healer; 0 for a class without a row.
int32_t Kind11RoleType(int32_t Class) {
  if (Within(Class, 1, 12)) return 1;
  if (Within(Class, 13, 24)) return 2;
  if (Within(Class, 25, 27)) return 3;
  if (OneOf(Class, {28, 29, 31, 32})) return 4;
  if (Class == 30 || Class == 33) return 5;
  if (Within(Class, 34, 36)) return 6;
  return 0;
}

int32_t Kind13RoleType(int32_t Class) {
  static constexpr std::array<uint8_t, 23> kTypes = {1, 1, 1, 1, 1, 1, 1, 2, 2, 5, 6, 6,
                                                     1, 1, 1, 1, 1, 2, 1, 4, 4, 1, 1};
  return Within(Class, 1, 23) ? kTypes[static_cast<size_t>(Class - 1)] : 0;
}

// The hero kinds' rule on the own role: an empty text lets the command on.
std::string HeroRoleText(int32_t Type, int32_t Command, int32_t InnerPower, int32_t PowerLimit) {
  std::string text;
  if (Command == 3 && Within(Type, 3, 6)) text = "只有攻击型,防御型角色可以使用";
  else if (Command == 4 && OneOf(Type, {1, 2, 6})) text = "只有暗器型角色可以使用";
  else if (Command == 6 && Within(Type, 1, 5)) text = "只有医疗型角色可以使用";
  else if (Within(Command, 3, 6) && InnerPower <= PowerLimit) text = "内力不足,无法使用";
  if (Command == 27) text = "无法使用绝学";
  return text;
}

// What a command with no entries to choose from says.
const char* NoEntryText(int32_t Command) {
  switch (Command) {
    case 3: case 19: case 27: return "尚未勾选武功或手上武器不符";
    case 4: return "尚未勾选暗器武功";
    case 5: return "尚未学会或未勾选毒术";
    case 6: return "尚未学会或未勾选医术";
    case 16: return "尚未学会或未勾选阵法";
    case 17: return "尚未学会或未勾选内功";
    case 18: return "尚未学会或未勾选轻功";
    default: return "";
  }
}

// The item rules' check of an ultimate art. No rule for it is known: every art passes
// and the text stays empty; the hook keeps the place where such a rule belongs.
void CheckUniqueArtUse(int32_t Art, int32_t Level, std::string& Text) {
  (void)Art;
  (void)Level;
  (void)Text;
}

}  // namespace

bool TDZ_Fight::CanUseCommand() {
  const int32_t c = FCmdState.Selection[0];
  Human& o = FPlayers[0];
  const Twb_Role* role = wb_Role1;
  const uint8_t kind = FBattleKind;
  const TableStructure& command = FCommands[std::clamp(c, 0, kCommands - 1)];
  const WugonRd& lastEntry = command.Entries[std::min<int32_t>(command.EntryCount, 16)];

  // 1-4: watching, the clay figure's stance, a decided battle, the kill counter.
  if (FStage == 6) return Refuse("观战中无法使用");
  if (FStance != 0 && OneOf(c, {4, 5, 6, 16, 17, 19, 20})) return Refuse("绝学泥偶效用仍在,不得使用此指令");
  if (FDecided == 1 && FEndCode != 0 && o.Life <= 1 && (Within(c, 2, 9) || c == 27))
    return Refuse("胜败已定,无法使用此功能");
  if (IsKillCountMap() && (c == 28 || c == 29)) {
    if (c == 28) FToggle28 = FToggle28 != 0 ? 0 : 1;
    return false;
  }
  // 5: the transforming items carry their own rules.
  if (OneOf(o.ItemId, {28267, 28268, 28271, 28272, 28331, 30004})) return true;

  // 6: by the kind of battle.
  switch (kind) {
    case 5:
      if (o.KindRole == 1 || o.KindRole == 2) return true;
      break;
    case 19:
      return true;
    case 10:
      if (c == 4 && IsNoHiddenWeaponScene()) return false;
      break;
    case 11:
    case 13: {
      const std::string text = kind == 11 ? HeroRoleText(Kind11RoleType(o.Class), c, o.InnerPower, 0)
                                          : HeroRoleText(Kind13RoleType(o.Class), c, o.InnerPower, 9);
      if (!text.empty()) return Refuse(text);
      break;
    }
    case 14:
      if (FMapId == 211400 && (Within(c, 2, 13) || Within(c, 15, 21) || c == 27)) return false;
      break;
    case 23:
    case 31:
      if (c == 4 || c == 16) return false;
      break;
    case 26:
      if (c == 34) {
        const uint8_t mode = wb_CommandState ? wb_CommandState->FPeaceMode : 0;
        const uint8_t next = mode == 0 || mode == 1 ? static_cast<uint8_t>(mode + 1) : 0;
        if (wb_Commute) wb_Commute->SendMsg(std::string{'1', '\x97', static_cast<char>(next)});
        return false;
      }
      if (c != 1 && IsWallCell(o.Y, o.X)) return false;
      break;
    default:
      break;
  }

  // 7: the headquarters battles.
  if (IsZoneBattle()) {
    if (FHqFinished != 0 && (Within(c, 2, 5) || c == 10 || c == 12 || Within(c, 16, 20) || c == 27))
      return Refuse("总坛攻防结束,胜败已定,无法使用此功能");
    if (IsInSafeZone(o.Y)) {
      if (Within(c, 2, 5) || c == 19 || c == 20 || c == 27) return Refuse("安全区域中无法攻击");
      if (c == 16) return Refuse("安全区域内无法布阵");
      if (c == 17 && Within(FCmdState.Selection[1], 4, 6)) {
        FCmdState.Selection[1] = 0;
        return Refuse("安全区域中无法攻击");
      }
    }
  }

  // 8: per command.
  std::string text;
  const int32_t jing = role ? role->FEssence : 0, jingMax = role ? role->FEssenceMax : 0;
  const int32_t shen = role ? role->FSpirit : 0, shenMax = role ? role->FSpiritMax : 0;
  switch (c) {
    case 4:
      if (kind == 10 && IsNoHiddenWeaponScene()) return false;
      break;
    // The shares are exact: a thirteenth of 1000 is 76.9, and 76 lies below it.
    case 5:
      if (jing * 13 < jingMax || shen * 13 < shenMax || jing < 20 || shen < 20) text = "精或神不足,无法使用";
      break;
    case 6:
      if (jing * 6 < jingMax || shen * 6 < shenMax) text = "精或神不足,无法使用";
      break;
    case 8:
      if (IsZoneBattle() && o.HoldsTally != 0) text = "持有虎符无法闪躲";
      break;
    case 9:
      if (o.Status[8] != 0) text = "流血状态无法使用";
      break;
    case 11:
      if (kind == 5) text = "无法于总坛内使用自动功能";
      if (kind == 11) text = "无法于NPC比武大会中使用自动功能";
      if (kind == 13) text = "无法于此战役中使用自动功能";
      break;
    case 16:
      if (o.FormationArt == lastEntry.ArtId * 100 + 1) {
        text = "布阵己经完成";
      } else if (FFormationLock != 0 && o.FormationArt == 0) {
        const int32_t players = std::min<int32_t>(FPlayerCount, kUnits);
        for (int32_t i = 0; i < players; ++i)
          if (FPlayers[i].Side == o.Side && FPlayers[i].FormationArt != 0) {
            text = "此阵营己经有人布阵";
            break;
          }
      }
      break;
    case 21:
      if (!role || role->FMercenaryOut == 0) return Refuse("你没有携带佣兵");
      break;
    case 26:
      return false;
    case 27:
      CheckUniqueArtUse(lastEntry.ArtId, lastEntry.Level, text);
      break;
    case 30: case 31: case 32: case 33:
      if (FEffectBusy[c - 30] != 0) text = "功效尚未结束无法使用";
      break;
    default:
      break;
  }

  // 9: inner power, and a command with nothing chosen under it.
  const int32_t power = role ? role->FInnerForce : 0;
  if (OneOf(c, {3, 4, 17, 18, 19}) && (power <= 0 || (c == 18 && power < 5))) text = "内力不足,无法使用";
  if (OneOf(c, {3, 4, 5, 6, 16, 17, 18, 19, 27}) && command.EntryCount == 0) {
    text = NoEntryText(c);
    if (c != 16 && kind == 10) text += ",门派比武须用限用武功";
  }
  // 10: the hero kinds list no arts; a firearm and an unusable ultimate art pass.
  if (kind == 11 || kind == 13 || kind == 15) {
    if (OneOf(c, {3, 4, 6, 19, 27})) text.clear();
  } else if (((c == 3 || c == 19) && IsFirearm(o.WeaponId)) || (c == 27 && !CanUseUniqueArt())) {
    text.clear();
  }
  if (!text.empty()) return Refuse(text);

  // 11: the statuses that stop every action at once.
  if (o.Status[3] != 0) text = "麻痹状态下无法使用";
  else if (o.Status[9] != 0) text = "昏迷状态下无法使用";
  else if (o.Status[10] != 0) text = "混乱状态下无法使用";
  if (!text.empty() && (Within(c, 2, 9) || Within(c, 16, 20) || c == 27)) {
    if (SessionValue(&TBattleState::wb_StatusNoticesOff) == 0) Notice(text);
    return false;
  }
  // 12: the statuses that stop some commands.
  if (o.Status[2] != 0 && OneOf(c, {3, 9, 27})) text = "内伤状态无法使用";
  if (o.Status[4] != 0 && OneOf(c, {3, 9, 17, 27})) text = "走火入魔状态无法使用";
  if (o.Status[6] != 0 && (Within(c, 2, 9) || c == 16 || Within(c, 18, 20) || c == 27)) text = "封穴状态下无法使用";
  if (o.Status[23] > 150 && (Within(c, 2, 4) || c == 6 || Within(c, 16, 19) || c == 27)) text = "骨折状态无法使用";
  // 13.
  if (!text.empty()) return Refuse(text);
  return true;
}

int32_t TDZ_Fight::PickHiddenWeapon(int32_t Art, uint16_t& Item, uint8_t& Count, uint8_t& Tag,
                                     uint16_t& Value) const {
  Twb_Role* role = wb_Role1;
  if (!role) return 2;
  uint16_t own = 0;
  switch (Art) {
    case 1331: case 1337: own = 33814; break;
    case 2509: own = 16016; break;
    case 3309: own = 16013; break;
    case 3607: case 3613: case 3616: own = 16020; break;
    case 3833: own = 16017; break;
    case 3941: own = 16050; break;
    case 3942: own = 16051; break;
    default: break;
  }
  // Walks the held entries of the item's bag section; the first that Fits wins.
  const auto first = [&](uint16_t Wanted, auto Fits) -> const TRoleBagEntry* {
    const int section = Twb_Role::SectionOfItem(Wanted);
    if (section == 0) return nullptr;
    const TRoleBagSection& bag = role->Bag(section);
    const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
    for (int32_t i = 0; i < used; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (e.Item == Wanted && Fits(e)) return &e;
    }
    return nullptr;
  };
  const auto take = [&](const TRoleBagEntry& e, uint8_t TagByte) {
    Item = e.Item;
    Value = e.Value;
    Tag = TagByte;
  };
  if (Art == 3941 || Art == 3942) {
    const TRoleBagEntry* e = first(own, [](const TRoleBagEntry&) { return true; });
    if (!e) return 1;
    take(*e, e->Wear);
    Count = 1;
    return 0;
  }
  const int32_t skill = role->FBasicSkills[14].Level;
  Count = static_cast<uint8_t>(std::min<int32_t>((role->GetSkillLevel(static_cast<uint16_t>(Art)) + skill) / 10 + 1, 255));
  const auto skillFits = [skill](uint16_t Wanted) { return GetItemRecord(Wanted).NeedAmount <= skill; };
  if (own != 0) {
    role->CompactBag();
    const ItemRecord& r = GetItemRecord(own);
    const auto knows = [&](uint16_t Companion) {
      return Companion != 0 && role->GetSkillLevel(Companion) >= r.NeedSkillLevel;
    };
    const uint16_t alternative = r.NeedSkill == 1331 ? 1337 : r.NeedSkill == 3607 ? 3616 : 0;
    const bool artFits = r.NeedSkill == 0 || knows(r.NeedSkill) || knows(alternative);
    if (!skillFits(own) || !artFits) return 2;
    const TRoleBagEntry* e = first(own, [](const TRoleBagEntry&) { return true; });
    if (!e) return 2;
    take(*e, r.Byte172);
    return 0;
  }
  static constexpr std::array<uint16_t, 28> kPlain = {16001, 16002, 16003, 16004, 16005, 16006, 16007,
                                                      16008, 16009, 16010, 16011, 16012, 16014, 16015,
                                                      16018, 16019, 16021, 16022, 16023, 16024, 16025,
                                                      16026, 16027, 16028, 16029, 16030, 16031, 16032};
  for (int section = 1; section <= 5; ++section) {
    const TRoleBagSection& bag = role->Bag(section);
    const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
    for (int32_t i = 0; i < used; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (std::find(kPlain.begin(), kPlain.end(), e.Item) == kPlain.end() || !skillFits(e.Item)) continue;
      take(e, GetItemRecord(e.Item).Byte172);
      return 0;
    }
  }
  return 2;
}

bool TDZ_Fight::PrepareHiddenWeapon(int32_t Art) {
  uint16_t item = 0, value = 0;
  uint8_t count = 0, tag = 0;
  const int32_t result = PickHiddenWeapon(Art, item, count, tag, value);
  if (result != 0) {
    if (Art < 8000 && Art != 3941 && Art != 3942) Notice(result == 1 ? "武术搭配暗器种类不符" : "暗器数量不足");
    return false;
  }
  Human& o = FPlayers[0];
  o.ItemId = item;
  o.ItemValue = value;
  o.ItemTag = tag;
  o.ItemCount = count;
  o.ItemIndex = GetItemRecordIndex(item);
  o.ItemKind = GetItemRecord(item).Kind;
  return true;
}

void TDZ_Fight::ComputeLeapRange() {
  // Levels 1..20, 21..25, 26..30, 31..40, 41..50, 51..60, 61..75, 76..80, 81..99 and
  // 100..600, by the art's light-foot class 0..5.
  static constexpr std::array<int32_t, 10> kBandTops = {20, 25, 30, 40, 50, 60, 75, 80, 99, 600};
  static constexpr std::array<std::array<uint8_t, 10>, 6> kRanges = {{
      {1, 1, 1, 2, 2, 2, 3, 3, 3, 3},
      {1, 1, 2, 2, 2, 3, 3, 4, 4, 4},
      {2, 3, 3, 3, 3, 4, 4, 4, 4, 4},
      {2, 3, 3, 3, 3, 4, 4, 5, 5, 5},
      {2, 3, 3, 3, 4, 4, 5, 5, 5, 5},
      {1, 2, 2, 2, 3, 3, 4, 4, 6, 8},
  }};
  Human& o = FPlayers[0];
  const uint16_t art = wb_Role1 ? wb_Role1->FArtSlots[7] : 0;
  int32_t cls = -1;
  if (art > 9998) {
    cls = 1;
  } else if (const TSC_KFManager* arts = wb_KFManager) {
    // An art without an attribute record has no class and so no leap.
    const int32_t k = arts->FindArtAttrIndex(art);
    // The class is a float of the table file: one that is no small number has no row.
    const float value = k >= 0 && k < static_cast<int32_t>(arts->Atrs.size()) ? arts->Atrs[static_cast<size_t>(k)].CoefA : -1.0f;
    if (std::isfinite(value) && value > -1.0f && value < 7.0f) cls = static_cast<int32_t>(std::nearbyint(value));  // halves to even
  }
  const int32_t level = wb_Role1 ? wb_Role1->GetSkillLevel(art) : 0;
  uint8_t range = 0;
  if (Within(cls, 0, 5) && Within(level, 1, 600)) {
    const auto band = std::lower_bound(kBandTops.begin(), kBandTops.end(), level) - kBandTops.begin();
    range = kRanges[static_cast<size_t>(cls)][static_cast<size_t>(band)];
  }
  if (SessionValue(&TBattleState::wb_LeapHalving) != 0 && range > 1) range = static_cast<uint8_t>(range / 2);
  o.LeapRange = range;
}

bool TDZ_Fight::HasItem51323() const {
  return FBodyguardCheck != 0 && wb_Role1 && wb_Role1->CountBagItem(51323) > 0;
}

int32_t TDZ_Fight::WeaponGroupIndex(uint16_t Item) {
  if (Within(Item, 15901, 15906)) return std::array<int32_t, 6>{11, 0, 1, 2, 3, 4}[Item - 15901];
  switch (WeaponClassOfItem(Item)) {
    case 11: return 0;
    case 12: return 2;
    case 13: return 4;
    case 14: return 1;
    case 15: return 3;
    case 16: return 6;
    default: return 11;
  }
}

namespace {

// The held weapon's group; the special weapons 15901..15906 stand for groups of their
// own.
int32_t HeldGroup() {
  const uint16_t w = OwnHeldWeapon();
  if (Within(w, 15901, 15906)) return std::array<int32_t, 6>{0, 11, 14, 12, 15, 13}[w - 15901];
  return WeaponClassOfItem(w);
}

bool Unarmed(int32_t Group) { return Group <= 10 || Group > 15; }

}  // namespace

int32_t TDZ_Fight::HotkeyArtFits(int32_t Slot) {
  TArtHotkeyAsked ask{.Page = TArtHotkeyAsked::kUniquePage, .Slot = Slot};
  if (!RaiseGameEvent(ask)) NotBuilt("hud", "the art window's skill lists for the battle's hotkeys");
  const int32_t art = ask.Art;
  if (art == 0) return 0;
  if (!Within(art, 5500, 5529)) return art;
  const int32_t g = HeldGroup();
  bool fits = false;
  if (OneOf(art, {5501, 5503, 5505, 5512, 5514, 5516, 5526})) fits = g == 12;
  else if (art == 5506) fits = false;
  else if (art == 5507 || art == 5517) fits = g == 11;
  else if (OneOf(art, {5509, 5519, 5528})) fits = g == 15;
  else if (OneOf(art, {5510, 5520, 5521})) fits = g == 13;
  else if (art == 5522) fits = g == 14;
  else fits = Unarmed(g);
  return fits ? art : -1;
}

bool TDZ_Fight::ArtFitsWeapon(int16_t Art) {
  const int32_t g = HeldGroup();
  if (Within(Art, -6933, -6925) || Within(Art, -6906, -6904)) return Unarmed(g);
  if (Within(Art, -6924, -6916)) return g == 12;
  if (Within(Art, -6915, -6913)) return g == 11;
  if (Within(Art, -6912, -6907)) return g == 13;
  if (Within(Art, -6903, -6901)) return g == 15;
  return false;
}

bool TDZ_Fight::FirearmFitsAmmunition(uint16_t Item) {
  const int32_t g = HeldGroup();
  if (Within(Item, 58612, 58620)) return g == 12;
  if (Within(Item, 58621, 58623)) return g == 11;
  if (Within(Item, 58624, 58629)) return g == 13;
  if (Within(Item, 58633, 58635)) return g == 15;
  // The rest of the rounds (58603..58611, 58630..58632) go in the ordinary firearms.
  return Unarmed(g);
}

int32_t TDZ_Fight::WeaponEffectId(int32_t Mode, int32_t Value) {
  static constexpr std::array<int32_t, 6> kEffects = {800101, 800301, 800501, 800201, 800401, 800701};
  const int32_t group = Mode == 0 ? WeaponClassOfItem(static_cast<uint16_t>(Value)) : Value;
  return Within(group, 11, 16) ? kEffects[static_cast<size_t>(group - 11)] : 801201;
}

int32_t TDZ_Fight::LevelGrade(int32_t Value, int32_t Mode) {
  if (Mode == 0) {
    // 1 below 3, then one grade per doubling up to 128.
    int32_t grade = 1;
    for (int32_t top = 2; grade < 8 && Value > top; top *= 2) ++grade;
    return grade;
  }
  if (Value == 0) return 1;
  if (Within(Value, 1, 69)) return 2;
  if (Within(Value, 70, 99)) return 3;
  if (Within(Value, 100, 129)) return 4;
  if (Within(Value, 130, 159)) return 5;
  if (Within(Value, 160, 169)) return 6;
  if (Within(Value, 170, 179)) return 7;
  return 8;
}
