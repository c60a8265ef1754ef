// The server's ground-item, relic and hunter messages in the game stage: what each
// makes of the map's tables, the ground-list probe, and every message of the family
// cut, mutated and replaced by noise without a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "net/ServerProbes.h"
#include "scene/Tol_GushItemMrg.h"
#include "world/Wix_HighLevelSkill.h"
#include "support/LentItemRecords.h"
#include "world/Role.h"
#include "support/HostileBytes.h"
#include "world/BodyManager.h"
#include "world/GdItemManager.h"
#include "world/HunterManager.h"

namespace {

// Runs the messages through Dispatch in the game stage and reads the result back from the
// session's managers, the queued requests and the notices. The byte builders and Samples() feed
// both the tests of exact outcomes and the two robustness tests at the end, so a change to a
// record's layout has to be made in the builders first.
struct GroundMessages : OthersFixture {
  // Nine bytes: item, value, slot, X, Y. Codes 13 and 17 put a four-byte character id before it.
  static std::string Entry(uint16_t item, uint16_t value, uint8_t slot, uint16_t x, uint16_t y) {
    return U16(item) + U16(value) + U8(slot) + U16(x) + U16(y);
  }
  // Twelve bytes: the owner's id, then item, value, X and Y. There is no slot byte here, unlike in
  // Entry, so a relic added by 66 and removed by 53 or 17 is matched across two different layouts.
  static std::string Relic(uint32_t owner, uint16_t v1, uint16_t v2, uint16_t v3, uint16_t v4) {
    return U32(owner) + U16(v1) + U16(v2) + U16(v3) + U16(v4);
  }
  Twb_GdItemManager& Ground() { return *SessionSlot(&TWorldState::wb_GdItemManager); }
  Twb_BodyManager& Bodies() { return *SessionSlot(&TWorldState::wb_BodyManager); }

  // Well-formed payloads, one for each code and two for 61, the second being the probe alone. The
  // cutting and mutating tests take their codes from this list, so a code left out of it is not
  // exercised by them.
  std::vector<std::pair<uint8_t, std::string>> Samples() const {
    const std::string entry = Entry(10001, 2, 3, 1300, 950);
    return {
        {61, entry + Entry(0, 0, 0, 1, 1) + Entry(10002, 0, 1, 1320, 960)},
        {61, Entry(0, 0, 0, wb_probe::kGroundProbeX, wb_probe::kGroundProbeY)},
        {66, Relic(20001, 40937, 1, 1180, 980) + Relic(0, 40937, 3, 1100, 900)},
        {131, Relic(20002, 40937, 5, 1190, 990)},
        {132, U16(40937) + U16(1)},
        {41, U32(20001) + U8(1)},
        {13, U32(20001) + entry + U32(kOwn) + Entry(10002, 1, 0, 5, 5)},
        {16, entry},
        {168, entry},
        {17, U32(20001) + entry},
        {53, entry + Entry(40937, 1, 0, 1180, 980)},
        {11, U16(10001) + U16(2) + U8(3) + U8(2)},
        {36, std::string(9, '\0') + U16(10001) + U16(2) + U8(3)},
        {161, U16(0) + U8(1) + U32(70'000) + U16(1) + U8(3) + U32(0)},
        {162, U16(0) + U16(1)},
        {29, U32(20002) + U16(40937) + U16(7) + U16(1200) + U16(950) + U16(0) + std::string(50, 'x')},
    };
  }
  // An exception is reported without ending the caller's loop, with the code and length needed to
  // find the payload again. Stage 3 is checked afterwards because a damaged message must not throw
  // the player out of the game stage either.
  void Survive(uint8_t code, const std::string& payload) {
    try {
      Dispatch(code, payload);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "code " << int(code) << ", " << payload.size() << " bytes: " << e.what();
    }
    ASSERT_EQ(Ctrl().FStage, 3);
  }
};

TEST_F(GroundMessages, AGroundListReplacesTheItemsAndAnswersItsProbe) {
  Ground().AddItem(10003, 0, 5, 5, 0);
  // Four records leave two items: the one with item 0 at (9, 9) is skipped, and the one with item
  // 0 at the probe's point is answered instead of stored. Item 10003, put down beforehand, is gone
  // because the list replaces what lay there.
  Dispatch(61, Entry(10001, 2, 3, 1300, 950) + Entry(0, 9, 9, 9, 9) +
                   Entry(0, 0, 0, wb_probe::kGroundProbeX, wb_probe::kGroundProbeY) + Entry(10002, 0, 1, 1320, 960));
  ASSERT_EQ(Ground().Count(), 2);
  const Twb_GroundItem& first = *Ground().GetItem(0);
  EXPECT_EQ(first.FItem, 10001);
  EXPECT_EQ(first.FValue, 2);
  EXPECT_EQ(first.FSlot, 3);
  EXPECT_EQ(first.FX, 1300);
  EXPECT_EQ(first.FY, 950);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x0C" + U16(wb_probe::kGroundProbeX) + U16(wb_probe::kGroundProbeY) +
                                             U16(wb_probe::kGroundProbeReply1) + U16(wb_probe::kGroundProbeReply2)});
  // An empty list still clears; a record cut short keeps the ones before it.
  Dispatch(61, "");
  EXPECT_EQ(Ground().Count(), 0);
  Dispatch(61, Entry(10001, 2, 3, 1300, 950) + "\x01\x02");
  EXPECT_EQ(Ground().Count(), 1);
}

TEST_F(GroundMessages, RelicListsAndTheirRemovals) {
  Known(20001, "张三");
  Bodies().AddRelic(5, 40937, 9, 1, 1);
  // The record with item 0 is skipped, so three records make two relics, and the relic of owner 5
  // is cleared. The names show the three cases: a known owner by name, owner 0 as nameless, and
  // below an owner the client doesn't know as "someone".
  Dispatch(66, Relic(20001, 40937, 1, 1180, 980) + Relic(0, 0, 1, 2, 3) + Relic(0, 40937, 3, 1100, 900));
  ASSERT_EQ(Bodies().Count(), 2);
  EXPECT_EQ(Bodies().GetByIndex(0)->FName, "张三的遗物");
  EXPECT_EQ(Bodies().GetByIndex(1)->FName, "无名遗物");
  Dispatch(131, Relic(20002, 40937, 5, 1190, 990));
  EXPECT_EQ(Bodies().Count(), 3);
  EXPECT_EQ(Bodies().GetByIndex(2)->FName, "某人的遗物");
  // Odd values in the taken list are relics, even ones ground items.
  Ground().AddItem(10001, 2, 1300, 950, 3);
  Dispatch(53, Entry(40937, 3, 0, 1100, 900) + Entry(10001, 2, 3, 1300, 950));
  EXPECT_EQ(Bodies().Count(), 2);
  EXPECT_EQ(Ground().Count(), 0);
  Dispatch(17, U32(20001) + Entry(40937, 1, 0, 1180, 980));
  EXPECT_EQ(Bodies().Count(), 1);
  // A character's death leaves its relic.
  Dispatch(29, U32(20002) + U16(40937) + U16(7) + U16(1200) + U16(950) + U16(0) + std::string(50, 'x'));
  EXPECT_EQ(Bodies().Count(), 2);
  // Value 7 belongs to the relic just left, which is found at index 0, where 20001's was before
  // code 17 removed it. Indexes are therefore no order of arrival.
  EXPECT_EQ(Bodies().GetByIndex(0)->FValue, 7);
}

// A taken item that is not on the ground yet is a reward item still in the air: its
// flight to that point ends; another item or point keeps flying.
TEST_F(GroundMessages, ATakenItemStillInTheAirEndsItsFlight) {
  // After five leading bytes come two flights in Entry's layout, alike but for X: item 10005,
  // value 4, slot 2, at (700, 800) and (720, 800). The first taken record matches in full; the
  // second differs in its value, 6 against 4.
  AddGushItems(U8(0) + U16(1000) + U16(900) + U16(10005) + U16(4) + U8(2) + U16(700) + U16(800) + U16(10005) +
               U16(4) + U8(2) + U16(720) + U16(800));
  ASSERT_NE(wb_GushItemMrg, nullptr);
  ASSERT_EQ(wb_GushItemMrg->SlotCount, 2);
  Dispatch(53, Entry(10005, 4, 2, 700, 800) + Entry(10005, 6, 2, 720, 800));
  EXPECT_FALSE(wb_GushItemMrg->Slots[0]->InUse);
  EXPECT_TRUE(wb_GushItemMrg->Slots[1]->InUse) << "another value is another item";
  Dispatch(53, Entry(10005, 4, 2, 720, 801));
  EXPECT_TRUE(wb_GushItemMrg->Slots[1]->InUse) << "another point is another item";
  TTol_GushItemMrg::Release();
  // Without flights in the air nothing else happens.
  Dispatch(53, Entry(10005, 4, 2, 700, 800));
  EXPECT_EQ(Ground().Count(), 0);
}

// The bonus of a bonus tool falls by 100 when its last piece is dropped, and comes back
// when a refused drop returns the only piece; a tool still carried changes nothing.
TEST_F(GroundMessages, TheLastPieceOfABonusToolTakesItsBonus) {
  TLentItemRecords items(29100);
  items.Define(58397, 20);
  items.Define(10002, 20);
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  Twb_Role& role = *wb_Role1;
  ASSERT_TRUE(role.AddBagItem(58397, 0, 0, 1));
  ASSERT_TRUE(role.AddBagItem(58397, 0, 0, 1));
  ASSERT_TRUE(role.AddBagItem(10002, 0, 0, 1));
  struct TStep {
    uint8_t Code;
    uint16_t Item;
    int32_t Bonus;  // of 58397 after the message
  };
  // Two pieces of 58397 are carried. The first drop leaves one, so the bonus stays 0; dropping the
  // last 10002 does not touch it; the second drop of 58397 leaves none and gives -100. The same
  // message thus has two outcomes, depending on the bag.
  const TStep steps[] = {{13, 58397, 0}, {13, 10002, 0}, {13, 58397, -100}, {16, 58397, 0}};
  for (const TStep& st : steps) {
    // The returned piece is put in the bag before the refusal is dispatched, so that the tool is
    // carried again when the bonus is looked at.
    if (st.Code == 16) { ASSERT_TRUE(role.AddBagItem(58397, 0, 0, 1)); }
    const std::string entry = Entry(st.Item, 0, 1, 1320, 960);
    Dispatch(st.Code, st.Code == 13 ? U32(kOwn) + entry : entry);
    EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FToolBonus[1], st.Bonus) << int(st.Code) << " " << st.Item;
  }
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FToolBonus[0], 0);
}

TEST_F(GroundMessages, RefusalsAndGrantsOfRelicsAreToldToThePlayer) {
  Known(20001, "张三");
  Bodies().AddRelic(kOwn, 40937, 1, 5, 5);
  Bodies().AddRelic(20001, 40937, 3, 6, 6);
  // Seven messages give four notices. The own relic can be refused only for its weight, another's
  // for lack of the right; flag 1 grants and 2 withdraws, while flag 3 and the unknown character
  // 20009 say nothing.
  Dispatch(132, U16(40937) + U16(1));
  Dispatch(132, U16(40937) + U16(3));
  Dispatch(132, U16(40937) + U16(4));  // gone: nothing said
  Dispatch(41, U32(20001) + U8(1));
  Dispatch(41, U32(20001) + U8(2));
  Dispatch(41, U32(20001) + U8(3));
  Dispatch(41, U32(20009) + U8(1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"负重不足无法捡取", "你无权捡取此遗物", "张三授权你捡取他遗物上的物品",
                                                 "张三取消授权你捡取他遗物上的物品"}));
}

TEST_F(GroundMessages, AnotherCharactersDropLiesOnTheGroundAndRelicsAsRelics) {
  // Each record is a character id and an Entry. The odd item 40937 becomes a relic, and the record
  // with item 0 is skipped, which leaves one of each kind.
  Dispatch(13, U32(20001) + Entry(10001, 2, 3, 1300, 950) + U32(20001) + Entry(40937, 1, 0, 1310, 955) +
                   U32(20001) + Entry(0, 2, 3, 1, 1));
  EXPECT_EQ(Ground().Count(), 1);
  EXPECT_EQ(Bodies().Count(), 1);
  // The own drop waiting on the ground is confirmed, not doubled.
  Ground().AddPlaced(10002, 0, 0, -1, 1, 1320, 960);
  Dispatch(13, U32(kOwn) + Entry(10002, 0, 1, 1320, 960));
  EXPECT_EQ(Ground().Count(), 2);
  EXPECT_EQ(Ground().GetItem(1)->FState, 0);
  // A refused own drop leaves the ground.
  Ground().AddPlaced(10002, 0, 0, -1, 1, 1330, 970);
  Dispatch(16, Entry(10002, 0, 1, 1330, 970));
  EXPECT_EQ(Ground().Count(), 2);
}

TEST_F(GroundMessages, HunterInfoCarriesCharacterIdsPast65535) {
  OnMap(70'000, "远客", 1300, 900);
  Twb_HunterManager& hunters = *SessionSlot(&TWorldState::wb_HunterManager);
  hunters.Clear();
  for (uint16_t id : {0, 1}) {
    Twb_Hunter* h = hunters.GetByIndex(hunters.AddHunter(id, 0, 2));
    h->FX = h->FHomeX = 1000;
    h->FY = h->FHomeY = 900;
    h->FActive = 1;
  }
  // Seven-byte records: hunter, state code, character id. Read as 16 bits, 70,000 would become
  // 4,464 and the chase would go to the wrong character. The second record names hunter 9, which
  // was not added.
  Dispatch(161, U16(0) + U8(1) + U32(70'000) + U16(9) + U8(2) + U32(0));
  EXPECT_EQ(hunters.GetByIndex(0)->FState, Twb_Hunter::kChasing);
  EXPECT_EQ(hunters.GetByIndex(0)->FChaseId, 70'000);
  Dispatch(162, U16(1));
  EXPECT_EQ(hunters.GetByIndex(1)->FState, Twb_Hunter::kChasing);
  EXPECT_EQ(hunters.GetByIndex(1)->FChaseId, kOwn);
  Dispatch(161, U16(0) + U8(2) + U32(0) + U16(1) + U8(4) + U32(0));
  EXPECT_EQ(hunters.GetByIndex(0)->FState, Twb_Hunter::kFighting);
  EXPECT_EQ(hunters.GetByIndex(1)->FState, Twb_Hunter::kResting);
  EXPECT_EQ(hunters.GetByIndex(1)->FChaseId, 0);
}

TEST_F(GroundMessages, EveryMessageCutAtEveryLength) {
  // Lengths run from the empty payload to the whole one, so cuts fall inside fields as well as
  // between records.
  for (const auto& [code, payload] : Samples())
    for (size_t n = 0; n <= payload.size(); ++n) Survive(code, payload.substr(0, n));
}

TEST_F(GroundMessages, MutatedAndRandomPayloads) {
  // The fixed seed repeats the same sequence on each run, so a failure can be reproduced. About a
  // third of the payloads are noise shorter than 200 bytes, the rest mutated samples.
  THostileBytes rng(57);
  const auto samples = Samples();
  for (int i = 0; i < 2000; ++i) {
    const auto& [code, payload] = samples[rng.Below(samples.size())];
    Survive(code, rng.OneIn(3) ? rng.Bytes(rng.Below(200)) : rng.Mutate(payload));
  }
  // The 2,000 messages share one session, so items and relics pile up; the slot limits must hold
  // however many were asked for.
  EXPECT_LE(Ground().Count(), Twb_GdItemManager::kSlots);
  EXPECT_LE(Bodies().Count(), Twb_BodyManager::kSlots);
}

}  // namespace
