// The contest message's (169) single-purpose services: what they show, what they
// send, which windows they open, and the values they keep for later readers.
#include "features/contests/ContestServices.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "features/contests/CardCollection.h"
#include "features/contests/PrizeHunter.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "items/ListPops.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/requests/FightRequests.h"
#include "net/requests/ItemsRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "world/OwnRequests.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameModule.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"

namespace {

constexpr uint8_t kServicesMessage = 169;

// Character ids and amounts are below 2^31; the top bit set is a fault of the message.
int32_t ServiceId(TPayloadReader& r, const char* Field) {
  // The bound is checked while the value is still unsigned, so the cast below never yields a
  // negative id or amount.
  const uint32_t v = r.U32(Field);
  if (v >= 0x80000000u) r.Fail(Field, "the top bit is set");
  return static_cast<int32_t>(v);
}

// The next byte, left for the list pop-up that follows.
uint8_t PeekByte(const TPayloadReader& r, const char* Field) {
  // The position is the whole size less what is left: with 10 bytes and 3 left, index 7. At the
  // end that index would lie one past the payload, hence the test first.
  if (r.AtEnd()) r.Fail(Field, "missing");
  return static_cast<uint8_t>(r.Whole()[r.Whole().size() - r.Left()]);
}

// One of Texts by a 1-based result; a result outside the list is a fault.
template <size_t N>
const char* Numbered(TPayloadReader& r, const char* (&Texts)[N], const char* Field) {
  // N comes from the array itself, so adding a text widens the accepted range. The index below
  // relies on Fail not returning; result 1 picks the first text.
  const uint8_t n = r.U8(Field);
  if (n < 1 || n > N) r.Fail(Field, "outside 1.." + std::to_string(N));
  return Texts[n - 1];
}

}  // namespace

// 37: look kinds by character; 41 and 42 are kept as 22 and 23.
void TContestServicesState::OnLookKinds(TSessionContext&, TPayloadReader& r) {
  // The state may be absent. The records are still read to the end then, so the payload is checked
  // and consumed in the same way, and only the storing is left out.
  TContestServicesState* s = ContestServices();
  while (!r.AtEnd()) {
    const int32_t id = ServiceId(r, "the character");
    uint32_t kind = r.U8("the look kind");
    const uint8_t a = r.U8("the first byte"), b = r.U8("the second byte");
    if (kind == 41) kind = 22;
    if (kind == 42) kind = 23;
    if (!s) continue;
    TContestServicesState::TLook* entry = nullptr;
    // Id 0 marks a free entry, so it is not searched for as a character. A known character's entry
    // is overwritten in place; a new one takes the first free entry.
    if (id != 0)
      for (auto& l : s->Looks)
        if (l.Id == id) entry = &l;
    if (!entry)
      for (auto& l : s->Looks)
        if (l.Id == 0) {
          entry = &l;
          break;
        }
    // The assignment below dereferences entry, so it too depends on Fail not returning. Entries
    // stored from earlier records of the same message stay.
    if (!entry) r.Fail("the character", "the look table is full");
    *entry = {id, kind, a, b};
    // In a battle of kind 13 the unit with this id also takes event value 0 as it stands now. The
    // loop is bounded by both the player count and the size of the unit array.
    if (TDZ_Fight* fight = wb_DZ_Fight; fight && fight->FBattleKind == 13)
      for (uint16_t i = 0; i < fight->FPlayerCount && i < TDZ_Fight::kUnits; ++i)
        if (fight->FPlayers[i].Id == id) {
          fight->FPlayers[i].LookValue = s->EventValues[0];
          break;
        }
  }
}

// 38, 59, 192, 204: the own character's event values 1..4.
template <size_t Slot>
void TContestServicesState::OnEventValue(TSessionContext& c, TPayloadReader& r) {
  // The value is read before any early return, so it is consumed even when it is not kept.
  const uint16_t v = r.U16("the event value");
  TContestServicesState* s = ContestServices();
  if (!s) return;
  if constexpr (Slot == 0) {
    // The first only while the look table knows the own character.
    bool known = false;
    // Free entries have id 0, so the test for non-zero keeps them from matching an own id of 0. A
    // value that comes before OnLookKinds has listed the own character is dropped, not kept for
    // later.
    for (const auto& l : s->Looks) known = known || (l.Id != 0 && l.Id == c.OwnId());
    if (!known) return;
  }
  s->EventValues[Slot] = v;
}

// 44: the reward: money, bank money and the items with their counts.
void TContestServicesState::OnReward(TSessionContext&, TPayloadReader& r) {
  // The money is announced even when it is 0, the bank money only when it is not. What follows is
  // read as records of three bytes, a 16-bit item and its count, until the payload ends.
  const int32_t money = ServiceId(r, "the money");
  const int32_t bank = ServiceId(r, "the bank money");
  AddNotice("获得奖励金: " + std::to_string(money), 0);
  if (bank != 0) AddNotice("钱庄获得奖励金: " + std::to_string(bank), 0);
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("the item");
    const uint8_t count = r.U8("the count");
    AddNotice(RewardItemLine(item, count), 0);
  }
}

// 46: the story prologue of the base's kind and the choice, unless a dialogue is open.
void TContestServicesState::OnHeadquartersTalk(TSessionContext& c, TPayloadReader& r) {
  static constexpr int32_t kOffsets[] = {15, 17, 19, 21, 23, 26, 28, 33, 35, 37};
  const uint8_t base = r.U8("the base");
  const uint8_t choice = r.U8("the choice");
  // The choice counts from 1 and is added to the base through the table: base 2 with choice 3
  // opens 2 + 19 = 21. A choice outside 1..10 is ignored rather than treated as a fault.
  if (choice < 1 || choice > std::size(kOffsets)) return;
  OpenPrologueTalk(c, base + kOffsets[choice - 1]);
}

// 47: the two event flags, set and cleared.
void TContestServicesState::OnEventFlags(TSessionContext&, TPayloadReader& r) {
  const uint8_t op = r.U8("the flag");
  TContestServicesState* s = ContestServices();
  if (!s) return;
  // Odd codes set and even codes clear: 1 and 2 act on FlagA, 3 and 4 on FlagB. Each pair leaves
  // the other flag alone, and other codes change nothing.
  if (op == 1 || op == 2) s->FlagA = op == 1 ? 1 : 0;
  if (op == 3 || op == 4) s->FlagB = op == 3 ? 1 : 0;
}

// 52: the life-skill master refuses.
void TContestServicesState::OnLifeSkillRefused(TSessionContext&, TPayloadReader& r) {
  static const char* kSkills[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                  "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};
  const uint8_t skill = r.U8("the skill");
  // This number counts from 0, unlike the results read through Numbered, so it indexes the table
  // directly and 10 is the last skill.
  if (skill >= std::size(kSkills)) r.Fail("the skill", "outside 0..10");
  AddNotice(std::string("『") + kSkills[skill] + "』技能师,条件或所携物品不符", 2);
}

// 56: the server asks for an empty drop.
void TContestServicesState::OnEmptyDrop(TSessionContext& c, TPayloadReader&) {
  if (Twb_MsgSender* s = c.Requests()) SendDropItem(*s, 0, 0, 0, 0, 0);
}

// 94: two values and a byte.
void TContestServicesState::OnValues94(TSessionContext&, TPayloadReader& r) {
  // Declarators in one statement are evaluated from left to right, so a takes the earlier two
  // bytes and b the later two.
  const uint16_t a = r.U16("the first value"), b = r.U16("the second value");
  const uint8_t c = r.U8("the byte");
  if (TContestServicesState* s = ContestServices()) {
    s->Value94A = a;
    s->Value94B = b;
    s->Value94C = c;
  }
}

// 97, 114, 153, 154: the shared list pop-up of the sub-code's list kind.
template <uint8_t Kind>
void TContestServicesState::OnServiceList(TSessionContext&, TPayloadReader& r) {
  // The list kind is fixed by the registration, and the unread rest of the payload goes to the
  // pop-up as it is; nothing is parsed here.
  BuildQorListPop(0, Kind, r.Rest());
}

// 106..108: the stored-value card trade's results.
void TContestServicesState::OnCardSold(TSessionContext&, TPayloadReader& r) {
  static const char* kTexts[] = {"储值卡贩卖成功", "帐号或密码错误", "卡号已用过", "储值卡贩卖失败", "卖卡数量超过1张"};
  AddNotice(Numbered(r, kTexts, "the result"), 0);
}

void TContestServicesState::OnCardSaleCancelled(TSessionContext&, TPayloadReader& r) {
  static const char* kTexts[] = {"取消贩卖储值卡成功", "取消贩卖储值卡失败"};
  AddNotice(Numbered(r, kTexts, "the result"), 0);
}

void TContestServicesState::OnCardBought(TSessionContext&, TPayloadReader& r) {
  static const char* kTexts[] = {"购买储值卡成功", "购买储值卡失败"};
  AddNotice(Numbered(r, kTexts, "the result"), 0);
}

// 109, 187, 188: display byte A, B or C of characters on the map.
template <size_t Slot>
void TContestServicesState::OnDisplayBytes(TSessionContext&, TPayloadReader& r) {
  TContestServicesState* s = ContestServices();
  while (!r.AtEnd()) {
    const int32_t id = ServiceId(r, "the character");
    const uint8_t v = r.U8("the value");
    // Only this handler's slot is written, so the three sub-codes fill one character's bytes
    // independently and in any order.
    if (s) s->DisplayBytes[id][Slot] = v;
  }
}

// 113: the head effect of the scene ends.
void TContestServicesState::OnEffectEnded(TSessionContext&, TPayloadReader&) {
  if (!wb_SceneCtrl) return;
  wb_SceneCtrl->PopEffect();
  wb_SceneCtrl->FEffectRunning = 0;
}

// 115: the server starts a fight of its own while no battle runs.
void TContestServicesState::OnServerFight(TSessionContext& c, TPayloadReader&) {
  // A running battle makes the message a no-op. Otherwise the client answers with an attack
  // request in its own figure's name, provided there is a sender.
  if (wb_DZ_Fight) return;
  if (Twb_MsgSender* s = c.Requests()) SendAttack(*s, OwnFigureId(), 0, 1, 1, 0, 3, 0, 1, 17503, 0, 0, 0);
}

// 116: the command panel's three values; 117: the control panel's byte.
void TContestServicesState::OnCommandValues(TSessionContext&, TPayloadReader& r) {
  // The three values are gathered locally and stored together, so the state never holds a mix of
  // old and new ones.
  std::array<uint16_t, 3> v{};
  for (uint16_t& x : v) x = r.U16("a command value");
  if (TContestServicesState* s = ContestServices()) s->CommandValues = v;
}

void TContestServicesState::OnPanelByte(TSessionContext&, TPayloadReader& r) {
  const uint8_t v = r.U8("the panel byte");
  if (TContestServicesState* s = ContestServices()) s->PanelByte = v;
}

// 120: the piece of equipment slot 3 goes back to the bag.
void TContestServicesState::OnUnequipThird(TSessionContext& c, TPayloadReader&) {
  if (Twb_Role* role = c.Role()) role->UnequipSlot(3);
}

// 150: three values of the own character.
void TContestServicesState::OnValues150(TSessionContext&, TPayloadReader& r) {
  const uint32_t a = r.U32("the first value");
  const uint8_t b = r.U8("the second value");
  const uint32_t c = r.U32("the third value");
  if (TContestServicesState* s = ContestServices()) {
    s->Value150A = a;
    s->Value150B = b;
    s->Value150C = c;
  }
}

// 189: the attack mode and, in a battle, its label.
void TContestServicesState::OnAttackMode(TSessionContext&, TPayloadReader& r) {
  static const char* kLabels[] = {"和平(L)", "服务(L)", "全体(L)"};
  const uint8_t mode = r.U8("the mode");
  TContestServicesState* s = ContestServices();
  if (!s) return;
  // The mode is kept whatever its value. The label changes only in a battle and for modes 0..2;
  // otherwise the earlier label stays.
  s->AttackMode = mode;
  if (wb_DZ_Fight && mode < std::size(kLabels)) s->ModeLabel = kLabels[mode];
}

// 190: one of the battle's two pair tables anew.
void TContestServicesState::OnPairTable(TSessionContext&, TPayloadReader& r) {
  const uint8_t table = r.U8("the table");
  // All pairs are read before the table number is judged. Table numbers above 1, or a message
  // outside a battle, are then dropped without a fault, and a valid one replaces the whole table.
  TContestServicesState::TPairs pairs{};
  for (auto& p : pairs) {
    p[0] = r.U8("a pair");
    p[1] = r.U8("a pair");
  }
  TContestServicesState* s = ContestServices();
  if (!s || !wb_DZ_Fight || table > 1) return;
  s->PairTables[table] = pairs;
}

// 193: names of known players.
void TContestServicesState::OnPlayerNames(TSessionContext&, TPayloadReader& r) {
  constexpr size_t kNameBytes = 15;
  while (!r.AtEnd()) {
    const int32_t id = ServiceId(r, "the player");
    const uint8_t length = r.U8("the name length");
    // The field is 15 bytes wide whatever the length says, so a record is 4 + 1 + 15 = 20 bytes.
    // With length 6 the name is the first 6 bytes and the other 9 are skipped; reading only 6
    // would misplace the next record.
    const std::string field = r.Bytes(kNameBytes, "the name");
    // A length past the field takes the field, cut on a character boundary.
    const std::string name = CutGbk(field.substr(0, length), kNameBytes);
    Twb_Player* p = KnownPlayer(id);
    // A player not known here is skipped after its record has been consumed, so the names behind
    // it still apply. LastName ends as the last name given to a known player.
    if (!p) continue;
    p->SetName(name);
    if (TContestServicesState* s = ContestServices()) s->LastName = name;
  }
}

// 194: the control panel's three arts.
void TContestServicesState::OnArtTable(TSessionContext&, TPayloadReader& r) {
  TContestServicesState* s = ContestServices();
  while (!r.AtEnd()) {
    const uint32_t art = r.U32("the art");
    const uint16_t value = r.U16("the art's value");
    const uint32_t value2 = r.U32("the art's second value");
    if (!s) continue;
    TContestServicesState::TArt* entry = nullptr;
    // An art already listed is updated in its place. Only when that fails is the first entry with
    // art 0 taken, since 0 marks a free one.
    for (auto& a : s->Arts)
      if (a.Art == art) entry = &a;
    if (!entry)
      for (auto& a : s->Arts)
        if (a.Art == 0) {
          entry = &a;
          break;
        }
    if (!entry) continue;  // all three taken: the record is dropped
    // The name is looked up when the record is stored and kept beside it. Without an art manager
    // the entry is stored with an empty name.
    const std::string name = wb_KFManager ? wb_KFManager->GetArtName(static_cast<int32_t>(art), 0) : std::string();
    *entry = {art, value, value2, name};
  }
}

// 195: the connection turns to cross-server mode.
void TContestServicesState::OnCrossServerMode(TSessionContext&, TPayloadReader&) {
  if (wb_Commute) wb_Commute->FCrossServerMode = 1;
}

// 208: values appended to the list.
void TContestServicesState::OnListedValues(TSessionContext&, TPayloadReader& r) {
  TContestServicesState* s = ContestServices();
  while (!r.AtEnd()) {
    const uint32_t v = r.U32("a value");
    if (!s) continue;
    // The limit counts values from earlier messages too, because this handler only appends. It is
    // tested before the push, so the list never grows past it here.
    if (s->Listed.size() >= TContestServicesState::kMostListed) r.Fail("a value", "more than 200");
    s->Listed.push_back(v);
  }
}

// 209: equipment-stone records; one of an item already kept replaces it.
void TContestServicesState::OnEquipStones(TSessionContext&, TPayloadReader& r) {
  constexpr size_t kRecord = sizeof(EquipStoneRecord);
  // Only whole records are taken; a shorter tail is left unread and raises no fault.
  while (r.Left() >= kRecord) {
    const std::string bytes = r.Bytes(kRecord, "an equipment stone");
    EquipStoneRecord rec;
    // The bytes are copied straight over the structure, so its size, field order and packing must
    // match the record on the wire.
    std::memcpy(&rec, bytes.data(), kRecord);
    int at = FindEquipStoneEntry(rec.Key);
    if (at < 0) {
      // EquipStoneCount is used as the index of the last entry taken: at 10, a new record goes to
      // 11. The test must come before the increment, so that a full table leaves the count
      // unchanged.
      if (EquipStoneCount + 1u >= EquipStoneTable.size()) r.Fail("an equipment stone", "the table holds 500");
      at = ++EquipStoneCount;
    }
    EquipStoneTable[static_cast<size_t>(at)] = rec;
  }
}

// 214: the own ranking list.
void TContestServicesState::OnOwnRanking(TSessionContext&, TPayloadReader& r) {
  const uint8_t count = r.U8("the count");
  TContestServicesState* s = ContestServices();
  for (uint8_t i = 0; i < count; ++i) {
    const uint8_t place = r.U8("the place");
    const uint32_t value = r.U32("the value");
    const std::string text = r.Text16("the text");
    // Each entry is read completely before its checks. Places 1..5 map to indexes 0..4, and a
    // place the message does not name keeps its former entry.
    if (place < 1 || place > 5) r.Fail("the place", "outside 1..5");
    // The wire carries 32 bits but the entry keeps 16, so a larger value is refused instead of
    // being cut by the cast.
    if (value > 0xFFFF) r.Fail("the value", "above 65535");
    if (s) s->Ranking[place - 1u] = {text, static_cast<uint16_t>(value)};
  }
}

bool TContestServicesState::TestGiftFlag(int32_t N) const { return TestCardBit(GiftFlags.data(), GiftFlags.size(), N); }

void TContestServicesState::SetGiftFlag(int32_t N, bool On) { SetCardBit(GiftFlags.data(), GiftFlags.size(), N, On); }

// The first match wins, which matters because entries are written by position and two may carry
// the same key. A missing key gives a default-made record; the result is a copy, so changing it
// does not touch the table.
TContestServicesState::TKeyed TContestServicesState::FindKeyed(uint8_t Key) const {
  for (const TKeyed& k : Keyed)
    if (k.Key == Key) return k;
  return {};
}

// Place 1 with text "A" and value 300 gives "1. A: 300".
std::string TContestServicesState::RankingLine(int32_t Place, const TRank& Rank) {
  return std::to_string(Place) + ". " + Rank.Text + ": " + std::to_string(Rank.Value);
}

// One unit is 5.1 seconds, worked out in whole tenths and rounded to the nearest second, with
// halves going to the even one. 5 units are 255 tenths, 25.5, and give 26; 15 units are 765
// tenths, 76.5, and give 76.
int64_t RemainingSeconds(uint32_t Units) {
  // The product is formed in 64 bits because large 32-bit values times 51 would overflow 32.
  const int64_t tenths = int64_t{Units} * 51;
  int64_t whole = tenths / 10;
  const int64_t rest = tenths % 10;
  if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
  return whole;
}

std::string RewardItemLine(uint16_t Item, uint8_t Count) {
  constexpr size_t kLineBytes = 70;
  // The cut is applied to the prefix and name before the count is added, so a long name cannot
  // push the count off the line. The finished line may therefore exceed 70 bytes.
  return CutGbk("获得: " + KnownItemName(Item), kLineBytes) + "X" + std::to_string(Count) + "个";
}

// Returns false in just two cases: a gift value other than the seventh, and a keyed entry outside
// 1..5. The fields are read even when there is no state to store them in.
bool TakeContestGiftValues(uint8_t Kind, TPayloadReader& r) {
  TContestServicesState* s = ContestServices();
  switch (Kind) {
    case 45: {
      const uint8_t j = r.U8("the gift value's number");
      const uint16_t v = r.U16("the gift value");
      if (j < 1 || j > 7) r.Fail("the gift value's number", "outside 1..7");
      if (s) s->GiftValues[j - 1u] = v;
      // The seven values arrive one per call; number 7 gives true, and numbers 1 to 6 store their
      // value and give false.
      return j >= 7;
    }
    case 46: {
      const std::string bits = r.Bytes(TContestServicesState::kGiftFlags / 8, "the gift flags");
      // The copy takes the size of the state's array, so that array must be no larger than the
      // kGiftFlags / 8 bytes just read.
      if (s) std::memcpy(s->GiftFlags.data(), bits.data(), s->GiftFlags.size());
      return true;
    }
    case 47: {
      const uint16_t n = r.U16("the gift flag");
      // The state byte is only looked at and stays unread in the reader. Any non-zero value sets
      // the flag.
      const uint8_t on = PeekByte(r, "the flag's state");
      if (s) s->SetGiftFlag(n, on != 0);
      return true;
    }
    case 48: {
      // Five entries of three bytes: the key, then the value with its low byte first. Bytes 7, 44,
      // 1 give key 7 and value 44 + 256 = 300. The casts to uint8_t keep bytes from 128 up from
      // being sign-extended.
      const std::string bytes = r.Bytes(15, "the keyed table");
      if (s)
        for (size_t i = 0; i < s->Keyed.size(); ++i)
          s->Keyed[i] = {static_cast<uint8_t>(bytes[i * 3]),
                         static_cast<uint16_t>(static_cast<uint8_t>(bytes[i * 3 + 1]) |
                                               static_cast<uint8_t>(bytes[i * 3 + 2]) << 8)};
      return true;
    }
    case 49: {
      const uint8_t j = r.U8("the entry");
      const uint8_t key = r.U8("the entry's key");
      const uint16_t v = r.U16("the entry's value");
      // A number outside 1..5 is reported through the return value, not as a fault, after the
      // whole entry has been consumed.
      if (j < 1 || j > 5) return false;
      if (s) s->Keyed[j - 1u] = {key, v};
      return true;
    }
    case 50: {
      if (PeekByte(r, "the result") == 1) AddNotice("你已经拿过了!!", 0);
      return true;
    }
    // Nothing is read for this kind. Flag 1 is bit 1 of byte 0, flag 8 is bit 0 of byte 1 and flag
    // 32 is bit 0 of byte 4, so five bytes are touched; flag 0 and the flags above 32 keep their
    // state.
    case 51:
      // Flags 1..32 counted from 0 at the first byte's lowest bit.
      if (s)
        for (int f = 1; f <= 32; ++f) s->GiftFlags[f / 8] = static_cast<uint8_t>(s->GiftFlags[f / 8] & ~(1u << (f % 8)));
      return true;
    case 57: {
      const std::string bytes = r.Bytes(7, "the value block");
      // The copy is sized by ValueBlock, which must not be larger than the 7 bytes read.
      if (s) std::memcpy(s->ValueBlock.data(), bytes.data(), s->ValueBlock.size());
      return true;
    }
    case 59: {
      if (PeekByte(r, "the result") == 0) AddNotice("使用成功", 0);
      return true;
    }
    // An unlisted kind gives true with nothing read or changed.
    default: return true;
  }
}

// Ties each sub-code to its handler. Where one handler serves several sub-codes, the template
// argument is the only thing that tells them apart, so the pairing here decides which slot or list
// kind a message reaches.
void RegisterContestServices(TGameModule& m) {
  m.State<TContestServicesState>();
  m.State<TPrizeHunterState>();
  TStateHandlers<TContestServicesState> h(m);
  h.Sub<&TContestServicesState::OnLookKinds>(kServicesMessage, 37);
  // The slots count from 0, so sub-codes 38, 59, 192 and 204 fill EventValues[0] to [3]. Only slot
  // 0 carries the look-table condition.
  h.Sub<&TContestServicesState::OnEventValue<0>>(kServicesMessage, 38);
  h.Sub<&TContestServicesState::OnEventValue<1>>(kServicesMessage, 59);
  h.Sub<&TContestServicesState::OnEventValue<2>>(kServicesMessage, 192);
  h.Sub<&TContestServicesState::OnEventValue<3>>(kServicesMessage, 204);
  h.Sub<&TContestServicesState::OnReward>(kServicesMessage, 44);
  h.Sub<&TContestServicesState::OnHeadquartersTalk>(kServicesMessage, 46);
  h.Sub<&TContestServicesState::OnEventFlags>(kServicesMessage, 47);
  h.Sub<&TContestServicesState::OnLifeSkillRefused>(kServicesMessage, 52);
  h.Sub<&TContestServicesState::OnEmptyDrop>(kServicesMessage, 56);
  h.Sub<&TContestServicesState::OnValues94>(kServicesMessage, 94);
  h.Sub<&TContestServicesState::OnServiceList<1>>(kServicesMessage, 97);
  h.Sub<&TContestServicesState::OnServiceList<15>>(kServicesMessage, 114);
  h.Sub<&TContestServicesState::OnServiceList<19>>(kServicesMessage, 153);
  h.Sub<&TContestServicesState::OnServiceList<46>>(kServicesMessage, 154);
  h.Sub<&TContestServicesState::OnCardSold>(kServicesMessage, 106);
  h.Sub<&TContestServicesState::OnCardSaleCancelled>(kServicesMessage, 107);
  h.Sub<&TContestServicesState::OnCardBought>(kServicesMessage, 108);
  h.Sub<&TContestServicesState::OnDisplayBytes<0>>(kServicesMessage, 109);
  h.Sub<&TContestServicesState::OnDisplayBytes<1>>(kServicesMessage, 187);
  h.Sub<&TContestServicesState::OnDisplayBytes<2>>(kServicesMessage, 188);
  h.Sub<&TContestServicesState::OnEffectEnded>(kServicesMessage, 113);
  h.Sub<&TContestServicesState::OnServerFight>(kServicesMessage, 115);
  h.Sub<&TContestServicesState::OnCommandValues>(kServicesMessage, 116);
  h.Sub<&TContestServicesState::OnPanelByte>(kServicesMessage, 117);
  h.Sub<&TContestServicesState::OnUnequipThird>(kServicesMessage, 120);
  h.Sub<&TContestServicesState::OnValues150>(kServicesMessage, 150);
  h.Sub<&TContestServicesState::OnAttackMode>(kServicesMessage, 189);
  h.Sub<&TContestServicesState::OnPairTable>(kServicesMessage, 190);
  h.Sub<&TContestServicesState::OnPlayerNames>(kServicesMessage, 193);
  h.Sub<&TContestServicesState::OnArtTable>(kServicesMessage, 194);
  h.Sub<&TContestServicesState::OnCrossServerMode>(kServicesMessage, 195);
  h.Sub<&TContestServicesState::OnListedValues>(kServicesMessage, 208);
  h.Sub<&TContestServicesState::OnEquipStones>(kServicesMessage, 209);
  h.Sub<&TContestServicesState::OnOwnRanking>(kServicesMessage, 214);
}
