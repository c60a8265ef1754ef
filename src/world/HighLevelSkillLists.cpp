// The short flows of the advanced skills that end in one request: the resources a
// prospecting tool may find and the items a restoring tool may mend (both shown in
// the shared choice dialog), the repair partner and work permit clicks, the permit
// name prompts, and the bag counts the compendium dialog asks for.
#include <algorithm>

#include "engine/tables/Fep_ComPos.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/StallRequests.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SkillListLink.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Turns a skill grade, the role's bag or a clicked target into a list for the choice dialog, a
// request to the server or a plain count. Prospecting looks up the skill's practice record,
// converts its level to a grade and lists that many names. Restoring matches bag items against the
// recipe table and the practice records, and keeps the rows in FRestoreList in the same order as
// the names it shows. The click and prompt handlers make their checks first and send last. The
// counters share one walk over bag section 3 and yield 0 without a role.
constexpr size_t kNames = 30;
using TNames = std::array<const char*, kNames>;

// Timber and ore name the series in each name: '*' stands for 日, 月 or 星.
constexpr TNames kTimber = {"*杨木",     "垂*木",     "埠*木",     "噬*硬木",     "三出脉*木", "白*木",
                            "勾边黑*木", "藏*木",     "*桐木",     "九节*木",     "纯白*木",   "盖*榉木",
                            "悬*无花木", "无*火刺木", "黄花岁*木", "*澈榆木",     "揽*桔木",   "接*斑点瑰木",
                            "红*桧木",   "*果变叶木", "洋*槐木",   "刺*木",       "盘*樟木",   "皱叶*杉木",
                            "包花榈*木", "破*岑木",   "虚*楠木",   "环*椴木",     "狩荚莠*柏木", "乌*铁木"};
// Entry order is grade order, since a grade of n lists the first n names; an entry inserted in the
// middle shifts every later grade. Each table needs all kNames entries: a shorter one would still
// compile, but its tail would be null pointers that ProspectNames reads at high grades.
constexpr TNames kOre = {"*烁石", "*耀石", "*辉石", "*影石", "*彩石", "*夕石", "*雨石", "*云石",
                         "*露石", "*雾石", "*冰石", "*霜石", "*雪石", "*电石", "*雷石", "珀*石",
                         "琥*石", "珊*石", "瑜*石", "瑶*石", "玑*石", "璃*石", "璀*石", "璨*石",
                         "璐*石", "璞*石", "珞*石", "璇*石", "玲*石", "珑*石"};
// Written out in full because the series character moves about and some names differ altogether:
// the second entries are 阳日草, 阴月树 and 灿星花. The outer index is the series minus 1.
constexpr std::array<TNames, 3> kSeedNames = {{
    {"拨日草种子",     "阳日草种子",     "麝日香花种子",   "阳紫蕨种子",     "阳桐树种子",       "烈日芙蓉种子",
     "日果茴香种子",   "火焰桂草种子",   "艳日蕨种子",     "缺日海棠种子",   "百日揽仁种子",     "日苋草种子",
     "红日地茯苓种子", "吊阳树种子",     "红日羊蹄甲种子", "午日花种子",     "归日杨柳种子",     "三叶潮日竹荚种子",
     "乌日草种子",     "烘日荆棘种子",   "拜日草种子",     "绝日藤种子",     "枯日刺桐种子",     "日见毛柿种子",
     "红日火种子",     "噬日决明子种子", "千年日杨树种子", "中日榄仁种子",   "盗日草种子",       "捣阳山毛榉种子"},
    {"拨月草种子",     "阴月树种子",     "麝月香花种子",   "月紫蕨种子",     "月桐树种子",       "琴月芙蓉种子",
     "月果茴香种子",   "月芽桂草种子",   "月型蕨种子",     "缺月海棠种子",   "六月雪种子",       "月苋草种子",
     "冷月地茯苓种子", "勾月树种子",     "青月羊蹄甲种子", "白月花种子",     "归月杨柳种子",     "伞叶潮月竹荚种子",
     "鬼月草种子",     "吞月荆棘种子",   "圆月草种子",     "绝月藤种子",     "冷月刺桐种子",     "月见毛柿种子",
     "含月杜仲种子",   "噬月决明子种子", "千年月杨树种子", "疾月榄仁种子",   "断月草种子",       "映月山毛榉种子"},
    {"拨星草种子",     "灿星花种子",     "麝星香花种子",   "星紫荆种子",     "星桐树种子",       "耀星芙蓉种子",
     "星果茴香种子",   "星芒桂草种子",   "流星蕨种子",     "缺星海棠种子",   "繁星武竹种子",     "星苋草种子",
     "坠星地茯苓种子", "魁星树种子",     "星黄羊蹄甲种子", "淡星花种子",     "归星杨柳种子",     "圆叶潮星竹荚种子",
     "圣星草种子",     "吸星荆棘种子",   "七星草种子",     "绝星藤种子",     "星落刺桐种子",     "星见毛柿种子",
     "星铁苋种子",     "噬星决明子种子", "千年星杨树种子", "缓星榄仁种子",   "抽星草种子",       "星枝山毛榉种子"},
}};
constexpr TNames kFishNames = {"巨鳞甲鱼",   "虎斑曳尾雕", "勾尾刺魟",   "短吻食人鱼", "细骨鳕鱼",   "彩面鲶鱼",
                          "钳嘴鱼",     "披甲旗鱼",   "七星电鳗",   "泪斑吴郭鱼", "刺皮海马",   "八脚鱼",
                          "咸水河豚",   "虎爪蟹",     "棱星牡蛎",   "毒鳌龙虾",   "长尾硬皮鲨", "扇叶螺",
                          "刀鳍鲽鱼",   "食虎鲨",     "红星狮子鱼", "红眼细尾鳟", "钜鹊蚵",     "吻刺背海马",
                          "石头鱼",     "叩头梭鱼石", "牛角螯蟹",   "散樱海星",   "坚嘴马林鱼", "褐腹鲭鱼"};

// The series' own character in the timber and ore names.
constexpr const char* kSeriesMark[3] = {"日", "月", "星"};

// Series must be 1 to 3, which ProspectNames checks before calling, because it indexes kSeriesMark
// directly. With series 2, "*烁石" becomes "月烁石". Walking byte by byte is enough: in UTF-8 the byte
// of '*' cannot occur inside a longer character.
std::string WithSeries(const char* Name, uint8_t Series) {
  std::string out;
  for (const char* c = Name; *c; ++c) {
    if (*c == '*') out += kSeriesMark[Series - 1];
    else out += *c;
  }
  return out;
}

// The bag sections the restore list looks at: swords and the like in section 1,
// clothes in section 2.
bool ForgedKind(uint16_t Item) {
  // Integer division leaves the item's thousands group, so 11501 gives 11 and fits, while 16501
  // gives 16 and does not.
  const int k = Item / 1000;
  return (k >= 11 && k <= 15) || k == 18;
}
bool WovenKind(uint16_t Item) {
  const int k = Item / 1000;
  return k == 20 || k == 22 || k == 25 || k == 26 || k == 27;
}

// Counts matching entries, not the amounts they hold, so a stack counts once however large it is.
// The walk is bounded by kEntries as well as Count, so a Count larger than the array cannot lead
// past its end.
template <class TPred>
int32_t CountSection3(TPred Pred) {
  if (!wb_Role1) return 0;
  const TRoleBagSection& bag = wb_Role1->FBag3;
  int32_t n = 0;
  for (int32_t i = 0; i < bag.Count && i < TRoleBagSection::kEntries; ++i)
    if (Pred(bag.Entries[static_cast<size_t>(i)].Item)) ++n;
  return n;
}

}  // namespace

// Kind 10 is tested before the series because its list has none and must work with series 0. For
// the other kinds the range check has to come before kSeedNames is indexed with Series - 1. An
// unknown kind gives an empty list.
std::vector<std::string> Twix_HighLevelSkill::ProspectNames(uint8_t Kind, uint8_t Series, int32_t Grade) {
  std::vector<std::string> out;
  const TNames* names = nullptr;
  if (Kind == 10) names = &kFishNames;
  else if (Series < 1 || Series > 3) return out;
  else if (Kind == 1) names = &kTimber;
  else if (Kind == 6) names = &kOre;
  else if (Kind == 9) names = &kSeedNames[Series - 1u];
  if (!names) return out;
  // Clamping keeps a negative grade from turning into a huge size_t and a grade above 30 from
  // reading past the table.
  const size_t n = static_cast<size_t>(std::clamp<int32_t>(Grade, 0, kNames));
  for (size_t i = 0; i < n; ++i) out.push_back(Kind == 1 || Kind == 6 ? WithSeries((*names)[i], Series) : (*names)[i]);
  return out;
}

void Twix_HighLevelSkill::StartProspecting(uint8_t Kind, uint8_t Series) {
  const int slot = FindSlot(Kind, Series);
  // FindSlot returns -1 without a role, so wb_Role1 is only dereferenced here when it exists. A
  // skill the role lacks becomes grade 0 and gets the same notice as one whose level is too low.
  const int32_t grade = slot < 0 ? 0 : GradeOfLevel(wb_Role1->FPracticeRecords[static_cast<size_t>(slot)].Value16);
  if (grade == 0) {
    AddNotice("此进阶技能等级不足 无法探勘", 0);
    return;
  }
  OpenProspectChoice(ProspectNames(Kind, Series, grade));
}

// Three separate runs of three items each map to tiers 1 to 3 by their offset: 45283 lies in the
// run from 45282 and gives 2. Any other item gives 0, which OpenRestoreList takes as a refusal.
uint8_t Twix_HighLevelSkill::RestoreTier(uint16_t Item) {
  for (uint16_t first : {45227, 45282, 45334})
    if (Item >= first && Item <= first + 2) return static_cast<uint8_t>(Item - first + 1);
  return 0;
}

// The tool's tier fixes both the items that fit and the series of the skill needed. The old rows
// are cleared before the early return, so a refused tool leaves no earlier list behind.
void Twix_HighLevelSkill::OpenRestoreList(uint16_t Item, uint16_t, uint8_t) {
  const uint8_t tier = RestoreTier(Item);
  FRestoreList.clear();
  if (!wb_Role1 || tier == 0) return;
  const TFep_ComPos& recipes = EnsureComPos();
  // The last three digits of an item must fall in a band of 30 set by the tier: 501 to 530 for
  // tier 1, 601 to 630 for tier 2, 701 to 730 for tier 3.
  const int first = 401 + 100 * tier, last = 430 + 100 * tier;
  const auto scan = [&](const TRoleBagSection& Bag, bool (*Fits)(uint16_t), uint8_t SkillKind) {
    for (int32_t i = 0; i < Bag.Count && i < TRoleBagSection::kEntries; ++i) {
      const TRoleBagEntry& e = Bag.Entries[static_cast<size_t>(i)];
      if (e.Item == 0 || !Fits(e.Item) || e.Item % 1000 < first || e.Item % 1000 > last) continue;
      const uint16_t recipe = recipes.RecipeOf(e.Item);
      // The upper 16 bits of the requirement are the skill level that the recipe asks for.
      const uint32_t level = recipes.Requirement(recipe) >> 16;
      for (const TRolePracticeRecord& slot : wb_Role1->FPracticeRecords) {
        // In a practice record Skill holds the kind and Kind holds the series, which is compared
        // with the tier here. Value16 is the level; one equal to the requirement is enough.
        if (slot.Skill != SkillKind || slot.Kind != tier || slot.Value16 < level) continue;
        // Leaves only the current scan. When the first bag section has filled the list, the second
        // scan stops here at its first match, so the limit holds over both.
        if (FRestoreList.size() >= kRestoreRows) return;
        FRestoreList.push_back({e.Item, e.Value, recipe, e.Wear, static_cast<uint8_t>(std::min<uint32_t>(level, 255)),
                                GetItemRecord(e.Item).NameText()});
      }
    }
  };
  scan(wb_Role1->FBag1, ForgedKind, 7);
  scan(wb_Role1->FBag2, WovenKind, 3);
  if (FRestoreList.empty()) {
    AddNotice("根据你的等级目前无适合物品可还原", 0);
    return;
  }
  std::vector<std::string> names;
  for (const TRestoreRow& r : FRestoreList) names.push_back(r.Name);
  OpenRestoreChoice(names);
}

// The own character may be chosen even while in a group; only another character's group leads to a
// refusal. A target that is not a Twb_Man ends the call before any flag is set.
void Twix_HighLevelSkill::InviteRepairPartner(TObject* Target, uint16_t Item, uint16_t Value, uint8_t Tag) {
  auto* man = dynamic_cast<Twb_Man*>(Target);
  if (!man) return;
  if (man == OwnMan()) {
    FRepairSelf = 1;
  } else if (man->FGroup) {
    AddNotice("对方在组队状态下,无法邀请", 0);
    return;
  }
  FRepairInvited = 1;
  if (wb_MsgSender)
    SendWorkCode0B(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(man->FId)) +
                   WordToBytes(Item) + WordToBytes(Value) +
                   static_cast<char>(Tag));
}

void Twix_HighLevelSkill::PermitWorker(TObject* Target, uint16_t AreaId) {
  auto* man = dynamic_cast<Twb_Man*>(Target);
  if (!man || man == OwnMan() || !SessionSlot(&TWorldState::wb_ItemNpcManager)) return;
  const TOzm_ItemNpc* area =
      SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(AreaId, TOzm_ItemNpc::kResourceArea));
  if (!area) return;
  bool free = false;
  // The loop must run to the end even after a free place is found, since the same worker may stand
  // further on: with places 0 and 7, character 7 is still reported as already permitted. A worker
  // id of 0 marks a free place.
  for (int32_t worker : area->FWorkers) {
    if (worker == man->FId) {
      AddNotice("此人已被授权在此资源区工作", 0);
      return;
    }
    free = free || worker == 0;
  }
  if (!free) {
    AddNotice("授权人数已满", 0);
    return;
  }
  if (wb_MsgSender)
    SendWorkCode03(*wb_MsgSender, WordToBytes(AreaId) +
                   IntToBytes(static_cast<uint32_t>(man->FId)));
}

namespace {

// The own name is refused only when the directory knows it as the own character's; a
// name the directory does not know goes out as well.
bool SendPermitName(uint8_t Kind, bool Ok, const std::string& Name) {
  // The result tells whether the name was accepted. A cancelled prompt and the own name give
  // false; otherwise it is true, even when there is no sender to carry the request.
  if (!Ok) return false;
  if (wb_PlayerManager && wb_Role1) {
    const Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(Name));
    if (p && static_cast<uint32_t>(p->FId) == wb_Role1->FId) {
      AddNotice("不能授权给自己", 0);
      return false;
    }
  }
  if (wb_MsgSender) SendAuthoriseMsg(*wb_MsgSender, Kind, Name);
  return true;
}

}  // namespace

bool Twix_HighLevelSkill::OnPermitName(bool Ok, const std::string& Name) { return SendPermitName(1, Ok, Name); }
bool Twix_HighLevelSkill::OnRevokeName(bool Ok, const std::string& Name) { return SendPermitName(2, Ok, Name); }

bool Twix_HighLevelSkill::HasBookStacks(uint8_t Need) {
  // Need is a code, not an amount: 1 asks for 15 entries and 2 for 20. Any other code must be
  // refused explicitly, because a need of 0 would be met by an empty bag.
  const int32_t need = Need == 1 ? 15 : Need == 2 ? 20 : 0;
  if (need == 0) return false;
  return CountSection3([](uint16_t Item) { return Item / 1000 == 56; }) >= need;
}

int32_t Twix_HighLevelSkill::CountBagItem3(uint16_t Item) {
  return CountSection3([Item](uint16_t i) { return i == Item; });
}

// Needs 20 entries from 57001 to 57499, and they need not differ: the same page in 20 entries
// passes too.
bool Twix_HighLevelSkill::HasCompendiumPages() {
  return CountSection3([](uint16_t Item) { return Item >= 57001 && Item <= 57499; }) >= 20;
}
