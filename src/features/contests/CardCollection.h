#pragma once
// The card-set collection: the two data files that define the sets and the bonuses of
// completed sets, the collected-card and claimed-set bit sets the contest message
// fills for the stay, and the counts and checks the collection window draws from.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/session/GameSession.h"

// One set of "\dat\Qvcard1.dat": up to 14 cards (0 = no card at that position), its
// reward and its texts.
struct TCardSetInfo {
  static constexpr size_t kRecordSize = 407;
  static constexpr int32_t kCards = 14;
  uint16_t Number = 0;
  std::string Name;  // at most 20 bytes
  std::array<uint16_t, kCards> Cards{};
  uint16_t RewardItem1 = 0;
  uint8_t RewardCount1 = 0;
  uint16_t RewardItem2 = 0;
  uint8_t RewardCount2 = 0;
  int32_t RewardMoney = 0;
  std::string Description;  // at most 160 bytes
};

// One bonus of "\dat\Qvcard2.dat" (10-byte records).
struct TCardEffectInfo {
  static constexpr size_t kRecordSize = 10;
  uint16_t Unused = 0;
  uint16_t Required = 0;  // completed sets needed
  uint8_t Attribute1 = 0;
  uint16_t Value1 = 0;
  uint8_t Attribute2 = 0;  // 0 none
  uint16_t Value2 = 0;
};

// The sets of the file's bytes in file order. A number out of its field's range (a set
// or item number above 65535, a count above 255, negative money) is a data error: the
// answer is false and Problem says where. A count that promises more records than
// follow gives the whole ones there are, with a Problem but true.
bool ReadCardSets(const std::string& Bytes, std::vector<TCardSetInfo>& Sets, std::string& Problem);
// The bonuses, read as they are; a short file gives the whole records there are.
std::vector<TCardEffectInfo> ReadCardEffects(const std::string& Bytes, std::string& Problem);

// Both files from the data folder: false (and nothing) when the sets file is missing or
// damaged; the bonuses stay empty when their file is missing.
bool LoadCardFiles(std::vector<TCardSetInfo>& Sets, std::vector<TCardEffectInfo>& Effects);

// Attribute names of the bonuses, 1..23; empty for any other number.
std::string CardAttributeName(uint8_t Attribute);
// A bonus row of the effect list: "完成" + the count padded to three places + "套　" +
// the first attribute and its value, and "、" + the second when there is one.
std::string CardEffectRow(const TCardEffectInfo& Effect);

// Bit n (1-based) of a bit set: mask 1 shl (n mod 8) of byte (n - 1) div 8. Bits
// outside 1..8 x size read false and are not written.
bool TestCardBit(const uint8_t* Bits, size_t Size, int32_t N);
void SetCardBit(uint8_t* Bits, size_t Size, int32_t N, bool On);

struct TCardCollectionState : TFeatureState {
  static constexpr int32_t kCardBits = 6400, kSetBits = 400;
  std::array<uint8_t, kCardBits / 8> Cards{};
  std::array<uint8_t, kSetBits / 8> Claimed{};

  bool IsCardCollected(int32_t N) const { return TestCardBit(Cards.data(), Cards.size(), N); }
  void SetCardCollected(int32_t N, bool On) { SetCardBit(Cards.data(), Cards.size(), N, On); }
  bool IsCardSetClaimed(int32_t N) const { return TestCardBit(Claimed.data(), Claimed.size(), N); }
  void SetCardSetClaimed(int32_t N, bool On) { SetCardBit(Claimed.data(), Claimed.size(), N, On); }
};

// The collection state of the current session; null outside the world.
inline TCardCollectionState* CardCollection() { return SessionState<TCardCollectionState>(); }

namespace cards {

// Cards placed in a set; the collected ones among them by the list position's bits
// (16 p + j).
int32_t CardCount(const TCardSetInfo& Set);
int32_t CollectedCount(const TCardCollectionState& State, const TCardSetInfo& Set, size_t Position);
// Sets whose cards are all collected (a set without cards counts).
int32_t CompletedSets(const TCardCollectionState& State, const std::vector<TCardSetInfo>& Sets);
// The set list's row: the name alone once every card is in, else the name padded to
// 24 and collected/cards.
std::string SetRowText(const TCardCollectionState& State, const TCardSetInfo& Set, size_t Position);
// How many effect rows are gold: those from the first whose requirement the completed
// count meets, stopping at the first it does not.
size_t GoldEffectRows(const std::vector<TCardEffectInfo>& Effects, int32_t Completed);
// The bit of position J (1..14) of the set numbered N as the put-in and the claim
// address it, 16 (N - 1) + J; 0 (no bit) for a set number outside 1..400.
int32_t SetNumberBit(uint16_t N, int32_t J);
// The last position (1..14) of Card in the set, 0 when the card is not part of it.
int32_t LastPositionOf(const TCardSetInfo& Set, uint16_t Card);

// What a claim or a put-in comes to.
enum class TCardCheck { Send, AlreadyClaimed, NotComplete, NotInSet, AlreadyIn, BadSetNumber };
TCardCheck CheckClaim(const TCardCollectionState& State, const TCardSetInfo& Set);
TCardCheck CheckPutIn(const TCardCollectionState& State, const TCardSetInfo& Set, uint16_t Card, int32_t& Position);

// The requests: claim 0C 04 + set (u16); put-in 0C 05 + set (u16) + position (u8).
std::string ClaimRequest(uint16_t Set);
std::string PutInRequest(uint16_t Set, uint8_t Position);

}  // namespace cards
