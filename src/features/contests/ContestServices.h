#pragma once
// The single-purpose services of the contest message (169): reward and card-sale
// notices, the life-skill refusal, the headquarters dialogue it opens, the list pop-ups
// it fills, and the values it keeps for the windows and rules that read them later
// (look kinds, event values, gift flags and values, keyed table, value list, display
// bytes, art table, ranking). One state a world entry.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/PayloadReader.h"
#include "world/session/GameSession.h"

class TGameModule;

struct TContestServicesState : TFeatureState {
  // 37: a character's look kind and its two bytes; id 0 is a free entry.
  struct TLook {
    int32_t Id = 0;
    uint32_t Kind = 0;
    uint8_t A = 0, B = 0;
  };
  static constexpr size_t kLooks = 80;
  std::array<TLook, kLooks> Looks{};

  // The own character's four event values: 38, 59, 192 and 204.
  std::array<uint16_t, 4> EventValues{};
  // 94: two values and a byte; 150: three values.
  uint16_t Value94A = 0, Value94B = 0;
  uint8_t Value94C = 0;
  uint32_t Value150A = 0, Value150B = 0, Value150C = 0;
  // 47: the two event flags.
  uint8_t FlagA = 0, FlagB = 0;

  // 151: the seven gift values (45), the 40 gift flags (46, 47, 51), the five keyed
  // entries (48, 49) and the seven-byte value block (57).
  std::array<uint16_t, 7> GiftValues{};
  static constexpr int32_t kGiftFlags = 40;
  std::array<uint8_t, kGiftFlags / 8> GiftFlags{};
  struct TKeyed {
    uint8_t Key = 0;
    uint16_t Value = 0;
  };
  std::array<TKeyed, 5> Keyed{};
  std::array<uint8_t, 7> ValueBlock{};

  // 208: at most 200 values.
  static constexpr size_t kMostListed = 200;
  std::vector<uint32_t> Listed;

  // 116: the command panel's three values; 117: the control panel's byte; 189: the
  // attack mode (0 peace, 1 service, 2 all) and the battle's mode label.
  std::array<uint16_t, 3> CommandValues{};
  uint8_t PanelByte = 0;
  uint8_t AttackMode = 0;
  std::string ModeLabel;
  // 190: the battle's two tables of eight pairs.
  using TPairs = std::array<std::array<uint8_t, 2>, 8>;
  std::array<TPairs, 2> PairTables{};

  // 109, 187, 188: the display bytes A, B and C of characters on the map, by id.
  std::map<int32_t, std::array<uint8_t, 3>> DisplayBytes;
  // 193: the player name received last.
  std::string LastName;
  // 194: the control panel's three arts {number, two values, name}; number 0 is free.
  struct TArt {
    uint32_t Art = 0;
    uint16_t Value = 0;
    uint32_t Value2 = 0;
    std::string Name;
  };
  std::array<TArt, 3> Arts{};
  // 214: the own ranking list, places 1..5.
  struct TRank {
    std::string Text;
    uint16_t Value = 0;
  };
  std::array<TRank, 5> Ranking{};

  // Gift flag n (1..40), counted as the card sets count theirs; others read false and
  // are not written.
  bool TestGiftFlag(int32_t N) const;
  void SetGiftFlag(int32_t N, bool On);
  // The entry whose key is Key (the first), or zeros when none.
  TKeyed FindKeyed(uint8_t Key) const;
  // A ranking line as the ranking shows it: "%d. %s: %d".
  static std::string RankingLine(int32_t Place, const TRank& Rank);

  // The contest services' messages (169), registered by their part of the module.
  void OnLookKinds(TSessionContext& c, TPayloadReader& r);
  template <size_t Slot>
  void OnEventValue(TSessionContext& c, TPayloadReader& r);
  void OnReward(TSessionContext& c, TPayloadReader& r);
  void OnHeadquartersTalk(TSessionContext& c, TPayloadReader& r);
  void OnEventFlags(TSessionContext& c, TPayloadReader& r);
  void OnLifeSkillRefused(TSessionContext& c, TPayloadReader& r);
  void OnEmptyDrop(TSessionContext& c, TPayloadReader& r);
  void OnValues94(TSessionContext& c, TPayloadReader& r);
  template <uint8_t Kind>
  void OnServiceList(TSessionContext& c, TPayloadReader& r);
  void OnCardSold(TSessionContext& c, TPayloadReader& r);
  void OnCardSaleCancelled(TSessionContext& c, TPayloadReader& r);
  void OnCardBought(TSessionContext& c, TPayloadReader& r);
  template <size_t Slot>
  void OnDisplayBytes(TSessionContext& c, TPayloadReader& r);
  void OnEffectEnded(TSessionContext& c, TPayloadReader& r);
  void OnServerFight(TSessionContext& c, TPayloadReader& r);
  void OnCommandValues(TSessionContext& c, TPayloadReader& r);
  void OnPanelByte(TSessionContext& c, TPayloadReader& r);
  void OnUnequipThird(TSessionContext& c, TPayloadReader& r);
  void OnValues150(TSessionContext& c, TPayloadReader& r);
  void OnAttackMode(TSessionContext& c, TPayloadReader& r);
  void OnPairTable(TSessionContext& c, TPayloadReader& r);
  void OnPlayerNames(TSessionContext& c, TPayloadReader& r);
  void OnArtTable(TSessionContext& c, TPayloadReader& r);
  void OnCrossServerMode(TSessionContext& c, TPayloadReader& r);
  void OnListedValues(TSessionContext& c, TPayloadReader& r);
  void OnEquipStones(TSessionContext& c, TPayloadReader& r);
  void OnOwnRanking(TSessionContext& c, TPayloadReader& r);
};

// The state of the current session; null outside the world.
inline TContestServicesState* ContestServices() { return SessionState<TContestServicesState>(); }

// The remaining time of a pass: n units of 5.1 s, rounded to whole seconds with halves
// to the even second, in integers (no unit count loses its seconds to a float).
int64_t RemainingSeconds(uint32_t Units);

// The reward notices' item text: "获得: " + name cut on a character boundary to 70
// bytes, then "X" + count + "个".
std::string RewardItemLine(uint16_t Item, uint8_t Count);

class TPayloadReader;
class TSessionContext;
// 151, kinds 45..51, 57 and 59: the gift values, flags and keyed table, the value block
// and the use notice, taken from r. False when the kind's row keeps the list pop-up
// shut; true when the pop-up of the kind follows with the rest.
bool TakeContestGiftValues(uint8_t Kind, TPayloadReader& r);

void RegisterContestServices(TGameModule& m);
