#pragma once
// The rules of the pet's back-pack, its money and its errands that need no window:
// which moves between the bag and the pet are refused (and with what), how the moves
// of one visit cancel and become the request bytes, the money window's bounds, the
// errand prices, the goods a pet can buy and the life-skill names.
#include <cstdint>
#include <string>
#include <vector>

struct ItemRecord;

namespace pet_bank {

inline constexpr uint16_t kBackpackItem = 58205, kThunderPouch = 40943;
inline constexpr int32_t kPetSlots = 100, kPetColumns = 4, kPetRows = 25;
inline constexpr int32_t kPetMoneyCap = 1'000'000;

// One item on the pet or in a pending list: item 0 is empty.
struct TSlot {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  bool operator==(const TSlot&) const = default;
};

// What a put from the bag is measured against.
struct TPutContext {
  int32_t PetMaxLoad = 0, PetLoad = 0;
  uint8_t Sick = 0, Fatigue = 0, Emotion = 0;
  int32_t PetItems = 0;      // occupied slots of the window's copy
  bool HoldsBackpack = false;  // a slot of the window's copy holds the back-pack
  bool PouchHasItems = false;
};
// What is known of the item: its weight and kind byte, and whether it may change hands.
struct TItemFacts {
  int32_t Weight = 0;
  uint8_t Kind = 0;
  bool Transferable = true;
};

enum class TPut {
  Ok, NoCapacity, Sick, Tired, Sad, BackpackOnLoadedPet, NotStorable, PouchLoaded, NeverStored, PetFull, Manual,
  Overweight, SecondBackpack
};
// The first refusal of putting Item from bag section Section (1..4); Ok when none.
// (Activated items are tested by the caller after these.)
TPut PutRule(const TPutContext& C, int Section, uint16_t Item, const TItemFacts& F);
// The notice and its colour; empty for Ok and for the silent PetFull.
std::string PutText(TPut R);
uint8_t PutColour(TPut R);

enum class TTake { Ok, BackpackUnderItems, BagFull, PlayerOverweight };
// Taking Item (weight W) back: the pet holds PetItems items, the bag Bag items.
TTake TakeRule(uint16_t Item, int32_t PetItems, int32_t BagItems, int32_t PlayerMaxLoad, int32_t PlayerLoad, int32_t W);
std::string TakeText(TTake R);

// The moves of one visit, in click order. A take and a put of the very same piece
// (item, value and tag) cancel each other; two pieces of one item number do not.
struct TMoves {
  std::vector<TSlot> Puts, Takes;
  bool Empty() const { return Puts.empty() && Takes.empty(); }
  // Each take erases the first put of the same piece with it.
  void CancelPairs();
  void Clear() {
    Puts.clear();
    Takes.clear();
  }
};
// 5 bytes a non-empty entry: item, value (little-endian), tag.
std::string EntryBytes(const std::vector<TSlot>& List);

// ---- Money ----
enum class TMoney { Send, Zero, Empty, NotDigits, PlayerCap, PetShort, PetCap, PlayerShort };
struct TMoneyAsk {
  bool Withdraw = false;
  int64_t PlayerMoney = 0, PetMoney = 0;
  bool MerchantFigure = false;
  int32_t CommerceLevel = 0;
};
struct TMoneyOutcome {
  TMoney Result = TMoney::Empty;
  int64_t Amount = 0;
};
// The player's money cap: 6,000,000, a merchant figure with commerce level 10 or more
// (level div 10) x 100,000,000.
int64_t PlayerMoneyCap(bool MerchantFigure, int32_t CommerceLevel);
// The typed text (at most 7 digits) against the mode's bounds.
TMoneyOutcome MoneyRule(const std::string& Text, const TMoneyAsk& Ask);
std::string MoneyText(TMoney R);
bool MerchantFigure(int Figure);

// ---- Errands ----
// A good costs price x 11 / 10, an item sells for price x 7 / 10, each to the nearest
// whole number with halves to the even one (whole numbers throughout).
int64_t ErrandCost(int64_t Price);
int64_t ErrandProceeds(int64_t Price);
// Whether the pet may be sent to buy the item number (the 243 listed numbers).
bool OnBuyList(uint16_t Item);
inline constexpr int32_t kMaxGoods = 238;
// The goods the pet can buy, in record order: listed numbers whose kind byte is 1 or
// 2, at most 238.
struct TGood {
  uint16_t Item = 0;
  uint8_t Stack = 0;
  uint32_t Price = 0;
};
std::vector<TGood> BuildGoods(const ItemRecord* Records, int32_t Count);

// Pages of the errand window in order (buy, sell, deposit, repair, deliver, find) and
// the errand type (= life-skill number 1..6) each sends.
inline constexpr int kErrandTypes[6] = {2, 1, 3, 4, 5, 6};
// Page of an errand type; -1 for another number.
int PageOfErrand(int Type);
// By life-skill number 1..6: the row name, the choose-skill option, the notice when
// not learned; by page 0..5: the title's errand name and the notice when sent.
const char* SkillRowName(int Skill);
const char* SkillOptionText(int Skill);
const char* SkillMissingText(int Skill);
const char* ErrandTitle(int Page);
const char* ErrandSentText(int Page);

}  // namespace pet_bank
