/*
 * Answers the questions that arise when a player makes an art of his own, as functions that read
 * the role, the item table and the art tables and change none of them. WeaponKindRefusal judges
 * the chosen weapon kind with the help of CategoryOfWeapon, and EligibleArts sifts the role's arts
 * through IsReferableArt. EffectLevel folds three skill levels into one number of the kind
 * AllowanceOf takes to size the choice of pictures and sounds. A refusal comes back as the text to
 * show, with an empty string for consent.
 */
#include "features/martial/SelfMadeRules.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "battle/KFManager.h"
#include "battle/SelfMadeSounds.h"
#include "engine/tables/ConstTexts.h"
#include "engine/tables/ItemTable.h"
#include "world/Role.h"

namespace selfmade {

namespace {

// Arts that may never be the model of a self-made art.
constexpr std::array<int32_t, 15> kBarredArts = {3858, 2606, 3842, 1519, 2709, 3865, 2611, 3828,
                                                 3867, 2511, 3811, 1033, 3808, 3873, 3862};
// The bound is inclusive: art 10000 itself passes this test and is then judged by a rule of its
// own in IsReferableArt.
constexpr int32_t kHighestArt = 10000;

// Double-byte codes a name may not hold (lead byte, trail byte); other name checks of
// the client forbid the same.
constexpr std::array<uint16_t, 60> kForbiddenCodes = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

// Sound n stands at index n - 1, so the order must not change. A name does not identify a sound,
// as some occur twice: 平地雷响 is both number 6 and number 72.
const std::array<std::string, kSoundCount> kSoundNames = {
    "行云流水", "剑气狂啸", "掌如雷鸣", "剑如行云", "剑如流水", "平地雷响", "剑风飒飒", "石破天惊", "排山倒海", "招中有招",
    "一气呵成", "一挥而就", "迅如雷电", "招无虚发", "及锋而试", "奋力一击", "虚虚实实", "变化莫测", "望风披靡", "咄咄逼人",
    "幻化无形", "风驰电掣", "席卷天下", "绵绵不绝", "致命一击", "掌风呼啸", "迎面而来", "气贯日月", "惊憾人心", "丝丝入扣",
    "连绵不绝", "动人心魄", "招招致命", "肃杀之气", "杀气腾腾", "会心一击", "惊天憾地", "千变万化", "招不虚发", "风起云涌",
    "鬼哭神号", "疾如电光", "风云际会", "气贯山河", "睥睨天下", "气吞山河", "风云变色", "不卑不亢", "游目骋怀", "一针见血",
    "英华发外", "剑拔弩张", "绵延百里", "腾云驾雾", "急如星火", "踔厉风发", "掷地有声", "一泻千里", "闪电凌空", "剑气寒森",
    "惊虹掣电", "凌空飘飞", "风轻夜静", "开碑裂心", "势如破竹", "横扫千军", "速战速决", "憾人心弦", "古怪诡奇", "所向披靡",
    "层见叠出", "平地雷响", "靡靡之音", "听风辨形", "龙吟虎啸", "火水相济", "电光一击", "雷电一闪", "刚猛无俦", "激荡冲突",
    "听风辨形", "疾风闪电", "百步穿杨", "直撄其锋", "虚无缥缈", "变化万千", "形相观雅", "剑气内蕴", "烟波浩渺", "慈和温存",
    "奥妙莫测", "寒风扑面", "曲直如意", "雷震疾风", "震天憾地", "灵光一现", "浑然天成", "惊涛骇浪", "决战天下", "独霸一方",
    "挥掌凌空", "繁弦急管", "长江三叠", "直上凌云", "朝阳白雾", "拳藏袖底", "闷雷作响", "声震屋瓦", "天际长虹", "白虹贯日",
    "拨云见日", "掌力虚飘", "剑绝风清", "随心所欲", "星火燎原", "攻于无形", "急转直下", "先发致人", "致命一击", "剑气飞扬"};

// SoundName and SoundKey return references, so their answer for a number outside 1..120 has to be
// an object that outlives the call.
const std::string kNone;

}  // namespace

uint8_t CategoryOfWeapon(uint16_t Item) {
  if (Item == 0) return kPalmCategory;
  // The palm row has class 0 and is skipped; items of that class reach the palm category through
  // the last line instead.
  for (const TWeaponKind& k : kWeaponKinds)
    if (k.WeaponClass != 0 && k.WeaponClass == GetItemRecord(Item).Kind) return k.Category;
  return kPalmCategory;
}

int32_t NeededBasicLevel(int32_t Tier) { return Tier == 2 ? 80 : Tier == 3 ? 100 : kReferenceLevel; }

// The tests run from the art slot to the weapon to the skill level, and the first that fails gives
// the text. The size test must stay in front, as Category indexes FArtSlots right after it.
std::string WeaponKindRefusal(const Twb_Role& Role, uint8_t Category, int32_t Needed) {
  if (Category >= Role.FArtSlots.size() || Role.FArtSlots[Category] == 0) return "此类武功尚未装备";
  constexpr size_t kWeaponSlot = 5;  // slot 6, the right hand
  const uint16_t weapon = Role.FEquip[kWeaponSlot].Item;
  constexpr uint16_t kPalmWeapons = 18;
  // CategoryOfWeapon answers palm for unknown classes too, so palm arts are tested by item number
  // instead: 18250 / 1000 is 18 and fits, 19000 gives 19 and does not.
  const bool fits = Category == kPalmCategory ? weapon == 0 || weapon / 1000 == kPalmWeapons
                                              : weapon != 0 && CategoryOfWeapon(weapon) == Category;
  if (!fits) return "自创武功必须搭配相对应的武器";
  if (Role.FBasicSkills[Category].Level < Needed)
    return std::string(BasicSkillNames[Category]) + "等级必须" + std::to_string(Needed) + "级";
  return std::string();
}

bool IsReferableArt(const TSC_KFManager& Kf, int32_t Id, uint8_t Category) {
  if (Id == 0 || Id > kHighestArt) return false;
  if (std::find(kBarredArts.begin(), kBarredArts.end(), Id) != kBarredArts.end()) return false;
  const uint8_t artClass = Kf.GetArtClass(Id);
  if (artClass == 1 || artClass == 4 || Kf.GetArtListFlag(Id) == 1) return false;
  if (Id >= 100 && Kf.GetArtLevelValue(Id, 100) >= 50.0) return false;
  const int32_t index = Kf.FindArtAttrIndex(Id);
  if (index < 0) return false;
  // Art 10000 has its index compared with the category directly. For other arts the index picks a
  // row of Atrs, whose Group entries count categories from 1, so category 2 is found as 3.
  if (Id == kHighestArt) return index == Category;
  if (static_cast<size_t>(index) >= Kf.Atrs.size()) return false;
  const TKFAtrRec& rec = Kf.Atrs[static_cast<size_t>(index)];
  return std::find(std::begin(rec.Group), std::end(rec.Group), Category + 1) != std::end(rec.Group);
}

std::vector<TArtChoice> EligibleArts(const Twb_Role& Role, const TSC_KFManager& Kf, uint8_t Category) {
  std::vector<TArtChoice> arts;
  // A free slot holds art number 0, which IsReferableArt refuses, so it needs no test here.
  for (const TRoleArtRecord& a : Role.FArts)
    if (IsReferableArt(Kf, a.ArtNo, Category)) arts.push_back({a.ArtNo, a.Level});
  return arts;
}

bool HasForbiddenNameBytes(const std::string& Name) {
  // The index moves by whole characters, two bytes after a lead byte of 0x80 or more. Stepping by
  // one would pair a trail byte with the next character and refuse names that hold no forbidden
  // code.
  for (size_t i = 0; i < Name.size();) {
    const auto lead = static_cast<uint8_t>(Name[i]);
    if (lead >= 0x80) {
      if (i + 1 >= Name.size()) return true;
      const auto code = static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(Name[i + 1]));
      if (std::find(kForbiddenCodes.begin(), kForbiddenCodes.end(), code) != kForbiddenCodes.end()) return true;
      i += 2;
    } else {
      if (lead == 0 || lead == ' ') return true;
      ++i;
    }
  }
  return false;
}

// Levels 80, 60 and 60 sum to 80 + 60 + 1080 = 1220, which is 30 and a half and stays at 30. With
// 120 in place of 80 the sum 1260 is 31 and a half and goes up to 32.
int32_t EffectLevel(int32_t BasicLevel, int32_t InnerLevel, int32_t ReferenceLevel) {
  // In fortieths the sum is exact, so a half is a half and goes to the even number.
  const int64_t sum = int64_t{BasicLevel} + InnerLevel + int64_t{18} * ReferenceLevel;
  int64_t q = sum / 40;
  const int64_t twice = 2 * (sum % 40);
  if (twice > 40 || (twice == 40 && q % 2 != 0)) ++q;
  return static_cast<int32_t>(q);
}

// Every five levels above 34 add a row and ten sounds, until the sounds reach 120. Level 52 stops
// at step 4, whose limit is 54, and gets 12 rows and 70 sounds. Step 10 would come to 130 sounds,
// which the minimum cuts to 120.
TAllowance AllowanceOf(int32_t Level) {
  for (int32_t step = 0; step <= 10; ++step)
    if (Level <= 34 + 5 * step) return {8 + step, std::min(30 + 10 * step, kSoundCount)};
  return {18, kSoundCount};
}

const std::string& SoundName(int32_t Number) {
  return Number >= 1 && Number <= kSoundCount ? kSoundNames[static_cast<size_t>(Number - 1)] : kNone;
}

const std::string& SoundKey(int32_t Number) {
  // Built on the first call and kept, so the references handed out stay valid.
  static const std::array<std::string, kSoundCount> keys = [] {
    std::array<std::string, kSoundCount> k;
    for (size_t i = 0; i < k.size(); ++i) k[i] = kSelfMadeSoundKeys[i];
    return k;
  }();
  return Number >= 1 && Number <= kSoundCount ? keys[static_cast<size_t>(Number - 1)] : kNone;
}

std::vector<int32_t> DrawSoundNumbers(int32_t Count, const std::function<int32_t()>& Draw) {
  Count = std::clamp(Count, 0, kSoundCount);
  // The set drops repeats and sorts as text. The loop has no other exit than Count different
  // numbers, so Draw must be able to yield that many.
  std::set<std::string> drawn;
  while (static_cast<int32_t>(drawn.size()) < Count) {
    const int32_t n = Draw() % kSoundCount + 1;
    // A negative answer of Draw leaves a number below 1, which is moved up by 120: -5 gives -4 and
    // then 116.
    drawn.insert(std::to_string(n < 1 ? n + kSoundCount : n));
  }
  std::vector<int32_t> numbers;
  for (const std::string& s : drawn) numbers.push_back(std::stoi(s));
  return numbers;
}

// Position 1 needs the first case, as the formula would give -7 for it.
int32_t FirstEntryOfRow(int32_t RowPos) { return RowPos <= 2 ? 1 : 8 * (RowPos - 2) + 1; }

}  // namespace selfmade
