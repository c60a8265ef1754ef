/*
 * Decides without any window or global state whether an item or a sum may cross between player and
 * pet, and supplies the matching notices. Each rule function returns the first refusal it meets,
 * so the order of its tests decides which message the player sees. A second group turns the record
 * of moves into request bytes after blanking those that cancel out. The rest prices errands,
 * builds the list of goods and looks up texts by skill or page number.
 */
#include "features/pets/PetBankRules.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/tables/ItemRecord.h"
#include "world/NumberRanges.h"
#include "world/StoredItemSets.h"

namespace pet_bank {

namespace {

// The ranges leave gaps on purpose of the rule: 57000 and 57700 are not matched although their
// neighbours are.
bool ManualItem(uint16_t Item) {
  return InRanges(Item, {{33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57699}, {57701, 57999}});
}

// N x Tenths / 10 to the nearest whole number, a half to the even one.
int64_t PetBankScaled(int64_t Price, int64_t Tenths) {
  // Price 5 at 11 tenths is 55, a half above the odd 5, so it becomes 6; price 15 is 165, a half
  // above the even 16, and stays 16. Prices must not be negative, because a negative remainder
  // never reaches 5 and the result would just be cut off.
  const int64_t n = Price * Tenths, q = n / 10, r = n % 10;
  if (r > 5 || (r == 5 && q % 2 != 0)) return q + 1;
  return q;
}

struct TPetSkillTexts {
  const char *Row, *Option, *Missing;
};
// Indexed by skill number less one, so selling comes first. The errand table below goes by page
// and starts with buying; the two must not share an index.
constexpr TPetSkillTexts kPetSkillTexts[6] = {
    {"贩卖物品", "贩卖物品技能", "没有贩卖物品的生活技能"}, {"购买物品", "购买物品技能", "没有购买物品的生活技能"},
    {"寄放物品", "寄放物品技能", "没有寄放物品的生活技能"}, {"修复物品", "修复物品技能", "没有修复物品的生活技能"},
    {"送东西", "送东西技能", "没有送东西的生活技能"},       {"寻人", "寻人技能", "没有寻人的生活技能"},
};
struct TPetErrandTexts {
  const char *Title, *Sent;
};
constexpr TPetErrandTexts kPetErrandTexts[6] = {
    {"去城内购买物品", "Q宝帮忙购买物品中...."}, {"去城内贩卖物品", "Q宝帮忙贩卖物品中...."},
    {"去钱庄寄放物品", "Q宝帮忙寄放物品中....."}, {"去钱庄修复物品", "Q宝帮忙修复物品中...."},
    {"送东西给朋友", "Q宝帮忙送东西中...."},     {"找寻朋友", "Q宝帮忙寻人中...."},
};

}  // namespace

TPut PutRule(const TPutContext& C, int Section, uint16_t Item, const TItemFacts& F) {
  // The pet's condition comes before anything about the item. A pet exactly at its limit is
  // refused here, even for an item that weighs nothing.
  if (C.PetMaxLoad <= C.PetLoad) return TPut::NoCapacity;
  if (C.Sick == 1) return TPut::Sick;
  // Fatigue 200 still passes; 201 is refused.
  if (C.Fatigue > 200) return TPut::Tired;
  if (C.Emotion == 4) return TPut::Sad;
  // The tests tied to this flag hold for bag section 3 only; the same item number from another
  // section goes on to the general tests.
  const bool third = Section == 3;
  if (third && Item == kBackpackItem && C.PetItems > 0) return TPut::BackpackOnLoadedPet;
  if (third && (Item == 48012 || Item == 48013 || Item == 48015)) return TPut::NotStorable;
  if (third && Item == kThunderPouch && C.PouchHasItems) return TPut::PouchLoaded;
  if (!F.Transferable) return TPut::NotStorable;
  if (NeverStoredItem(Item) || F.Kind == 10) return TPut::NeverStored;
  if (C.PetItems >= kPetSlots) return TPut::PetFull;
  if (ManualItem(Item)) return TPut::Manual;
  // Reaching the limit exactly is allowed: with a limit of 100 and a load of 90, weight 10 passes
  // and 11 does not.
  if (C.PetMaxLoad < F.Weight + C.PetLoad) return TPut::Overweight;
  if (third && Item == kBackpackItem && C.HoldsBackpack) return TPut::SecondBackpack;
  return TPut::Ok;
}

std::string PutText(TPut R) {
  switch (R) {
    case TPut::NoCapacity: return "宠物无足够负重！";
    case TPut::Sick: return "宠物生病了无法帮你背负物品！";
    case TPut::Tired: return "宠物太累了无法帮你背负物品！";
    case TPut::Sad: return "宠物难过中无法帮你背负物品！";
    case TPut::BackpackOnLoadedPet: return "放入宠物背包失败,请先清空宠物身上其他物品";
    case TPut::NotStorable: return "此物品不可存放";
    case TPut::PouchLoaded: return "请先卸下霹雳腰包上的东西";
    case TPut::NeverStored: return "此物品不可储存";
    case TPut::Manual: return "秘笈手札只能存放于书柜";
    case TPut::Overweight: return "宠物负重量不足";
    case TPut::SecondBackpack: return "宠物身上已背背包";
    case TPut::Ok:
    case TPut::PetFull: return {};
  }
  return {};
}

// Refusals over the pet's condition, its load or a second back-pack use 2, the others 0. The value
// for Ok and PetFull does not matter to the form, since their text is empty.
uint8_t PutColour(TPut R) {
  switch (R) {
    case TPut::NoCapacity:
    case TPut::Sick:
    case TPut::Tired:
    case TPut::Sad:
    case TPut::Overweight:
    case TPut::SecondBackpack: return 2;
    default: return 0;
  }
}

TTake TakeRule(uint16_t Item, int32_t PetItems, int32_t BagItems, int32_t PlayerMaxLoad, int32_t PlayerLoad,
               int32_t W) {
  // The back-pack may come off only as the pet's last item, hence more than 1 and not more than 0.
  if (PetItems > 1 && Item == kBackpackItem) return TTake::BackpackUnderItems;
  if (BagItems >= 300) return TTake::BagFull;
  if (PlayerMaxLoad < W + PlayerLoad) return TTake::PlayerOverweight;
  return TTake::Ok;
}

std::string TakeText(TTake R) {
  switch (R) {
    case TTake::BackpackUnderItems: return "取下宠物背包失败,请先清空宠物身上其他物品";
    case TTake::BagFull: return "空间不足";
    case TTake::PlayerOverweight: return "玩家负重量不足";
    case TTake::Ok: return {};
  }
  return {};
}

// Blanks matched entries in place instead of erasing them, so the loops stay valid and click order
// holds. With two identical puts and one take, one put survives. Readers of the lists must skip
// item 0, and Empty() stays false afterwards.
void TMoves::CancelPairs() {
  for (TSlot& take : Takes) {
    if (take.Item == 0) continue;
    for (TSlot& put : Puts) {
      if (put.Item == 0 || !(put == take)) continue;
      put = {};
      take = {};
      break;
    }
  }
}

// Item 58205 with value 1 and tag 0 becomes 5D E3 01 00 00. Zero bytes are ordinary content, so
// the string's size gives the length, not a terminator.
std::string EntryBytes(const std::vector<TSlot>& List) {
  std::string out;
  for (const TSlot& s : List) {
    if (s.Item == 0) continue;
    out += static_cast<char>(s.Item & 0xFF);
    out += static_cast<char>(s.Item >> 8);
    out += static_cast<char>(s.Value & 0xFF);
    out += static_cast<char>(s.Value >> 8);
    out += static_cast<char>(s.Tag);
  }
  return out;
}

bool MerchantFigure(int Figure) { return (Figure >= 11 && Figure <= 18) || (Figure >= 138 && Figure <= 145); }

int64_t PlayerMoneyCap(bool Merchant, int32_t CommerceLevel) {
  // Level 25 gives 2 x 100,000,000; level 9 keeps the ordinary cap. The product is widened to 64
  // bits first, as 22 steps would already overflow 32.
  if (Merchant && CommerceLevel >= 10) return int64_t{CommerceLevel / 10} * 100'000'000;
  return 6'000'000;
}

TMoneyOutcome MoneyRule(const std::string& Text, const TMoneyAsk& Ask) {
  if (Text.empty()) return {TMoney::Empty, 0};
  // Checked before the conversion because stoll throws on text without a number or out of range;
  // at most seven digits always fit.
  if (Text.size() > 7 || !std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return {TMoney::NotDigits, 0};
  const int64_t amount = std::stoll(Text);
  if (Ask.Withdraw) {
    // The receiver's cap is tested before the giver's balance, in both modes. Withdrawing 500,000
    // with 5,600,000 in hand would make 6,100,000, so an ordinary player gets PlayerCap even if
    // the pet is short as well.
    if (Ask.PlayerMoney + amount > PlayerMoneyCap(Ask.MerchantFigure, Ask.CommerceLevel)) return {TMoney::PlayerCap, amount};
    if (Ask.PetMoney < amount) return {TMoney::PetShort, amount};
  } else {
    if (Ask.PetMoney + amount > kPetMoneyCap) return {TMoney::PetCap, amount};
    if (Ask.PlayerMoney < amount) return {TMoney::PlayerShort, amount};
  }
  // Zero is recognised only after the bounds, so a player already above the cap who withdraws 0
  // gets PlayerCap.
  return {amount == 0 ? TMoney::Zero : TMoney::Send, amount};
}

std::string MoneyText(TMoney R) {
  switch (R) {
    case TMoney::Empty: return "请输入正确数字";
    case TMoney::PlayerCap: return "玩家金额上限已满";
    case TMoney::PetShort: return "宠物身上无那么多金额！";
    case TMoney::PetCap: return "宠物金额上限已满";
    case TMoney::PlayerShort: return "玩家身上无足够金额！";
    default: return {};
  }
}

int64_t ErrandCost(int64_t Price) { return PetBankScaled(Price, 11); }
int64_t ErrandProceeds(int64_t Price) { return PetBankScaled(Price, 7); }

bool OnBuyList(uint16_t Item) { return PetBuyableItem(Item); }

std::vector<TGood> BuildGoods(const ItemRecord* Records, int32_t Count) {
  std::vector<TGood> goods;
  for (int32_t i = 0; i < Count; ++i) {
    const ItemRecord& r = Records[i];
    // Filtered before counting, so the limit applies to goods accepted and not to records scanned.
    if ((r.Kind != 1 && r.Kind != 2) || !PetBuyableItem(r.Number)) continue;
    goods.push_back({r.Number, r.FullValue, r.Price});
    if (static_cast<int32_t>(goods.size()) >= kMaxGoods) break;
  }
  return goods;
}

// Searches the table because the first two entries are swapped: type 1 is page 1 and type 2 is
// page 0, while type 3 is page 2.
int PageOfErrand(int Type) {
  for (int p = 0; p < 6; ++p)
    if (kErrandTypes[p] == Type) return p;
  return -1;
}

// The lookups here return an empty string for a number out of range, never null, so the result can
// be used as text directly.
const char* SkillRowName(int Skill) { return Skill >= 1 && Skill <= 6 ? kPetSkillTexts[Skill - 1].Row : ""; }
const char* SkillOptionText(int Skill) { return Skill >= 1 && Skill <= 6 ? kPetSkillTexts[Skill - 1].Option : ""; }
const char* SkillMissingText(int Skill) { return Skill >= 1 && Skill <= 6 ? kPetSkillTexts[Skill - 1].Missing : ""; }
const char* ErrandTitle(int Page) { return Page >= 0 && Page <= 5 ? kPetErrandTexts[Page].Title : ""; }
const char* ErrandSentText(int Page) { return Page >= 0 && Page <= 5 ? kPetErrandTexts[Page].Sent : ""; }

}  // namespace pet_bank
