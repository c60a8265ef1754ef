// The companion messages of code 183: the routing of every sub-code, mercenaries, the
// own pets, pet trade, what the pet carries and its errands, the little ghost and
// the landmines of a battle; and each of them against payloads cut anywhere.
#include <gtest/gtest.h>

#include <array>

#include "OthersFixture.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "features/pets/B_DevilForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "features/pets/PetsState.h"
#include "features/pets/cs_PetListForm.h"
#include "features/pets/cs_PetTradeForm.h"
#include "hud/MapFormRules.h"
#include "support/AnswerBoxes.h"
#include "support/HostileBytes.h"
#include "support/LentItemRecords.h"
#include "ui/MessageForm.h"
#include "world/PetItemStore.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "world/WorldState.h"

namespace {

// Builds binary payloads for message 183, feeds them to the running client and checks what they
// leave in the role's records, the windows, the notices and the battle block. A test usually sets
// state by hand or by sending earlier messages, sends one sub-code, then reads the result back.
// Much of that state is shared through globals and session slots, so SetUp and TearDown both reset
// the pet's items and search result, and table-driven cases often lean on what the case before
// them left. The last two tests reuse one list of sample payloads, first cut short and then
// altered.
struct Companion : OthersFixture {
  static constexpr uint16_t kStone = 10004, kOre = 10005;
  void SetUp() override {
    OthersFixture::SetUp();
    SessionValue(&TWorldState::wb_PetItems).Clear();
    SessionValue(&TWorldState::wb_PetSearch) = {};
    // Cleared so that a caption left from an earlier message cannot be taken for one the test
    // caused.
    wb_MessageForm->Caption.clear();
    Lend(kStone).Weight = 3;
    Lend(kOre).Weight = 7;
  }
  void TearDown() override {
    // Battle tests point this global at a block owned by a local unique_ptr, which is already
    // freed when TearDown runs. The pointer has to go before the base teardown, or anything there
    // that looks at the battle would follow a dangling pointer.
    wb_DZ_Fight = nullptr;
    SessionValue(&TWorldState::wb_PetErrandStart) = 0;
    SessionValue(&TWorldState::wb_PetItems).Clear();
    SessionValue(&TWorldState::wb_PetSearch) = {};
    OthersFixture::TearDown();
  }
  // Item records of the test: weights 3 and 7, and the pet species for the trade offer.
  TLentItemRecords items{1};
  // Returns the record by reference so a caller can set the one field its test depends on, such as
  // the weight in SetUp or FullValue for the pet species in the trade test.
  ItemRecord& Lend(uint16_t item) {
    ItemRecord& r = items.Define(item, 20);
    r.HandlingClass = 1;
    return r;
  }

  // Puts the sub-code in front of the body. Tables whose payloads already begin with the sub-code
  // must go through Dispatch directly, or the byte would be there twice.
  void Send183(uint8_t sub, const std::string& rest = "") { Dispatch(183, U8(sub) + rest); }
  static std::string Entry(uint16_t item, uint16_t value, uint8_t tag) { return U16(item) + U16(value) + U8(tag); }
  // One entry of the pet trade's contents: the item's five bytes and a spare one.
  static std::string TradeEntry(uint16_t item, uint16_t value, uint8_t tag) { return Entry(item, value, tag) + U8(1); }
  // The message box waiting for the player, read and closed (a message still waiting
  // would keep the next in its turn); "" when none waits.
  static std::string Box() {
    // An empty result stands for no waiting box, so a box with an empty caption looks the same to
    // the caller. The caption is copied before the close, which keeps the result independent of
    // what closing does to the form.
    if (!wb_MessageForm->WaitsForAnswer()) return std::string();
    const std::string shown = wb_MessageForm->Caption;
    CloseMessage();
    return shown;
  }
  // The colours come out in the order of the note form's messages, so a test can compare a whole
  // list at once. ClearNotices empties the same list, and has to run between cases that check
  // exact contents.
  std::vector<uint8_t> Colours() const {
    std::vector<uint8_t> out;
    for (const auto& n : wb_NoteForm->FMessages) out.push_back(n.Colour);
    return out;
  }
  void ClearNotices() { wb_NoteForm->FMessages.clear(); }
  // One record of the mercenary list: catalogue number, counted name, level, three values, attribute.
  static std::string MercRecord(uint8_t number, const std::string& name, uint8_t level = 5) {
    // A record takes 16 bytes plus the name: number, length, level and attribute are one byte
    // each, and the three values four each. The length byte counts bytes, not characters, and
    // would wrap for a name over 255 bytes.
    return U8(number) + U8(static_cast<uint8_t>(name.size())) + name + U8(level) + U32(100) + U32(40) + U32(90) + U8(2);
  }
  // One record of the pet list.
  static std::string PetRecord(uint16_t species, const std::string& name, uint8_t mood = 60, uint8_t sick = 0) {
    // A record takes 50 bytes plus the name, so a one-letter name gives 51. Like the mercenary
    // record it has no separator or total length, so a reader finds the next record only by
    // getting the name's length right.
    std::string v = U8(0) + U16(species) + U8(static_cast<uint8_t>(name.size())) + name + U8(30) + U32(5000) +
                    U8(70) + U8(20) + U8(11) + U8(12) + U8(13) + U8(14) + U8(mood) + U8(sick) + U8(4) + U32(9) +
                    U32(150);
    // Six different values, 1 to 6, so that a test reading index 5 and finding 6 also shows that
    // the order was kept.
    for (int k = 1; k <= 6; ++k) v += U32(static_cast<uint32_t>(k));
    return v;
  }
  // The own character with pet number 1 out and shown.
  void OwnPetOut(const std::string& name = "小白") {
    // Takes two messages: 22 stores the record as number 1 without showing anything, and 14 then
    // brings that number out, which gives the own character its pet object. Sent the other way
    // round, 14 would have no such record to work from. The helper returns void because ASSERT_NE
    // needs that.
    Send183(22, U8(1) + PetRecord(52001, name));
    Send183(14, U8(1));
    ASSERT_NE(Own().FPet, nullptr);
  }
  // The first id is the pet's owner, the second the other party; swapping them is how the tests
  // choose the side on which the window opens. The 9 before the species comes back as the growth
  // points, and the two bytes at the end follow the last fixed field.
  static std::string TradeOpen(int32_t owner, int32_t other, uint16_t species = 52003) {
    return U32(static_cast<uint32_t>(owner)) + U32(static_cast<uint32_t>(other)) + U8(40) + U32(6000) + U8(1) +
           U8(2) + U8(3) + U8(4) + U8(5) + U8(6) + U8(80) + U8(0) + U8(9) + U16(species) + "xx";
  }

  // Each sample starts with its sub-code, and both users depend on that: one prints the first byte
  // in its trace, the other keeps it while replacing the rest. No sample may be empty. The cut
  // test sends them in this order to one client, so what a sample changes, such as 15 discarding
  // the pet, is the state the following ones meet.
  std::vector<std::string> Samples() const {
    return {
        U8(1) + U8(0) + U8(1) + U32(500) + "阿福",
        U8(2) + U8(1),
        U8(3) + U8(2) + MercRecord(1, "阿福") + MercRecord(2, "阿贵"),
        U8(4) + U8(1),
        U8(5) + U8(1) + U8(1),
        U8(6) + U8(3) + U8(1),
        U8(7) + U8(1) + MercRecord(3, "x"),
        U8(8) + U8(7) + U32(1) + U32(2) + U32(3),
        U8(10) + U8(0) + U8(1) + U32(900),
        U8(11) + U8(1) + std::string("abcdefghij"),
        U8(12) + U8(2) + PetRecord(52001, "a") + PetRecord(52002, "bb"),
        U8(13) + U8(1),
        U8(15) + U8(1),
        U8(16) + U8(2) + U8(1) + U8(9) + U8(4) + U8(8),
        U8(17) + U8(1),
        U8(22) + U8(1) + PetRecord(52003, "c"),
        U8(27) + TradeOpen(kOwn, 20001),
        U8(28) + U32(1) + U8(1) + TradeEntry(kStone, 1, 0) + TradeEntry(kOre, 2, 1),
        U8(29) + U32(1) + U32(300),
        U8(30),
        U8(31) + U8(3) + U32(20001),
        U8(32) + U8(3) + U8(10),
        U8(33) + U32(5) + U8(2),
        U8(34) + U8(1) + U8(3),
        U8(35) + Entry(kStone, 1, 0) + Entry(kOre, 2, 0),
        U8(36) + Entry(kStone, 1, 0),
        U8(37) + Entry(kStone, 1, 0),
        U8(38) + U8(1) + U8(1) + U32(500) + Entry(kStone, 1, 0),
        U8(38) + U8(6) + U8(1) + U32(20001) + U16(9519) + U32(10) + U32(20),
        U8(39) + U32(1000) + U32(50),
        U8(44) + U32(20001) + U8(1),
        U8(50) + U8(2) + U32(80),
        U8(51) + "小鬼",
        U8(52) + U16(60001) + U8(3) + U8(7) + U16(60001) + U8(4) + U8(8),
        U8(54) + U16(0) + U8(3) + U8(7),
        U8(55) + U32(20001),
    };
  }
};

TEST_F(Companion, EverySubCodeReachesItsHandler) {
  // 1-44 and 50-55 are handled (their effects are the tests below); 0, 45-49 and
  // 56-255 reach nothing.
  for (int sub = 0; sub < 256; ++sub) {
    SCOPED_TRACE(sub);
    // The two ranges give 44 + 6 = 50 handled codes. The lookup goes through all 256 byte values
    // without running a handler; the codes really sent afterwards are the ends of the gaps: 0, 45,
    // 49, 56 and 255.
    const bool handled = (sub >= 1 && sub <= 44) || (sub >= 50 && sub <= 55);
    const char* name = TStageContext::ServerHandlerName(183, U8(static_cast<uint8_t>(sub)) + U8(1));
    if (handled) EXPECT_STREQ(name, "DispatchPetMessage");
    else EXPECT_EQ(name, nullptr);
  }
  // An ignored sub-code changes nothing and says nothing.
  for (uint8_t sub : {0, 45, 49, 56, 255}) Send183(sub, U8(1) + U32(kOwn) + U16(52001));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Own().FPet, nullptr);
}

TEST_F(Companion, EmptyMercenaryListsByModeAndSubCode) {
  struct TCase {
    uint8_t Sub, Mode;
    std::string Payload;
    std::vector<std::string> Notices;
    // True when the handler is expected to empty the scene's effects.
    bool DialogueEnded;
  };
  // Sub-code 3 with no records ends the dialogue whatever the mode, and the mode picks the notice:
  // 3 and 2 have one, 0 has none. A body with no count byte acts like a count of zero. Sub-code 7
  // with an empty list does neither.
  const TCase cases[] = {
      {3, 3, U8(0), {"目前无佣兵可解雇"}, true},
      {3, 2, U8(0), {"目前无多余佣兵可供领取..."}, true},
      {3, 3, "", {"目前无佣兵可解雇"}, true},
      {7, 3, U8(0), {}, false},
      {3, 0, U8(0), {}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Sub) << " mode " << int(c.Mode));
    Tcs_MercenaryForm::Ensure().FMode = c.Mode;
    ClearNotices();
    // A null entry is enough here: it makes the effect list non-empty, so that finding it empty
    // after the message shows the handler cleared it. Without it the check would pass for a
    // handler that did nothing.
    wb_SceneCtrl->PushEffect(nullptr);
    Send183(c.Sub, c.Payload);
    EXPECT_EQ(Notices(), c.Notices);
    EXPECT_EQ(wb_SceneCtrl->FEffects.empty(), c.DialogueEnded);
    EXPECT_FALSE(SessionSlot(&TPetsState::wb_MercenaryForm)->Visible);
    // Needed after the sub-code 7 case, which leaves the null entry in the list; it must not reach
    // the next case or the teardown.
    wb_SceneCtrl->ClearEffects();
  }
}

TEST_F(Companion, MercenaryListRecordsBackToBack) {
  // Fills the third record before a list of two arrives, to show that storing a shorter list does
  // not wipe the records behind it.
  wb_Role1->FMercenaries[2].Name = "老三";
  wb_Role1->FMercenaries[2].InUse = 1;
  Tcs_MercenaryForm::Ensure().FMode = 3;
  // A 10-byte name makes a 26-byte record; the second follows at once.
  Send183(3, U8(2) + MercRecord(4, "ABCDEFGHIJ") + MercRecord(10, "阿贵", 9));
  ASSERT_NE(SessionSlot(&TPetsState::wb_MercenaryForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TPetsState::wb_MercenaryForm)->Visible);
  ASSERT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FRecords.size(), 2u);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FRecords[0].Name, "ABCDEFGHIJ");
  // The kind is 43000 plus the catalogue number: number 10 gives 43010 here, and number 4 gives
  // 43004 below.
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FRecords[1].Kind, 43010);
  const TRoleMercenaryRecord& first = wb_Role1->FMercenaries[0];
  EXPECT_EQ(first.Kind, 43004);
  EXPECT_EQ(first.Exp, 100);
  EXPECT_EQ(first.MaxQi, 90);
  EXPECT_EQ(first.Mode, 2);
  EXPECT_EQ(wb_Role1->FMercenaries[1].Level, 9);
  EXPECT_EQ(wb_Role1->FMercenaries[2].Name, "老三") << "records past the count stay";
  // 7 closes the window.
  Send183(7, U8(1) + MercRecord(1, "x"));
  EXPECT_FALSE(SessionSlot(&TPetsState::wb_MercenaryForm)->Visible);

  // A bad catalogue number or a fifth record ends the list there, neither opened nor closed.
  struct TCase {
    std::string Payload;
    std::string FirstName;
  };
  // The cases run in order on the same records. In the first, number 2 is stored and number 11
  // stops the list. In the second, number 0 stops it at once, so the first name is still the one
  // from the case before. In the third, four records are stored and the fifth is refused. In the
  // last, the second record is cut to 9 bytes and only the first is stored.
  const TCase cases[] = {
      {U8(2) + MercRecord(2, "甲") + MercRecord(11, "乙"), "甲"},
      {U8(2) + MercRecord(0, "丙"), "甲"},
      {U8(5) + MercRecord(1, "a") + MercRecord(1, "b") + MercRecord(1, "c") + MercRecord(1, "d") + MercRecord(1, "e"),
       "a"},
      {U8(2) + MercRecord(3, "丁") + MercRecord(3, "戊").substr(0, 9), "丁"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.FirstName);
    Send183(3, c.Payload);
    EXPECT_FALSE(SessionSlot(&TPetsState::wb_MercenaryForm)->Visible);
    EXPECT_EQ(wb_Role1->FMercenaries[0].Name, c.FirstName);
  }
  // Only the five-record case got as far as index 3, so its fourth name is still there after the
  // shorter list that followed.
  EXPECT_EQ(wb_Role1->FMercenaries[3].Name, "d");
}

TEST_F(Companion, HiringMarksTheFirstFreeRecord) {
  for (int used : {2, 4}) {
    SCOPED_TRACE(used);
    // With two in use, records 0 and 1 are taken and the hiring marks index 2, making three. With
    // four in use there is no free one, and the count stays at four although the money and the
    // success box still come through.
    for (int i = 0; i < 4; ++i) wb_Role1->FMercenaries[static_cast<size_t>(i)].InUse = i < used ? 1 : 0;
    Send183(1, U8(0) + U8(1) + U32(4321) + "阿福");
    EXPECT_EQ(wb_Role1->FMoney, 4321u);
    EXPECT_EQ(Box(), "雇用佣兵阿福成功,欲使用佣兵请至佣兵商人处领取");
    int inUse = 0;
    for (const auto& m : wb_Role1->FMercenaries) inUse += m.InUse;
    EXPECT_EQ(inUse, std::min(used + 1, 4));
  }
  // Result 2 is a refusal, yet the money in the message is still taken over: the server's figure
  // replaces the own one whatever the result.
  Send183(1, U8(0) + U8(2) + U32(99) + "阿贵");
  EXPECT_EQ(wb_Role1->FMoney, 99u);
  EXPECT_EQ(Box(), "雇用佣兵阿贵失败!");
}

TEST_F(Companion, DismissingMovesTheFollowingNumber) {
  struct TCase {
    uint8_t Following, Dismissed, Result, After;
    std::string Box;
  };
  // Numbers count from 1 and close up after a dismissal. With 3 following and 2 dismissed, the
  // follower becomes number 2; dismissing the follower itself gives 0, for none; a number below
  // the dismissed one stays. A failed dismissal, result 2, changes nothing.
  const TCase cases[] = {
      {3, 2, 1, 2, "解雇佣兵成功"}, {2, 2, 1, 0, "解雇佣兵成功"}, {1, 2, 1, 1, "解雇佣兵成功"},
      {3, 2, 2, 3, "解雇佣兵失败"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Following) << " " << int(c.Dismissed) << " " << int(c.Result));
    for (int i = 0; i < 4; ++i) {
      wb_Role1->FMercenaries[static_cast<size_t>(i)].Name = std::string(1, static_cast<char>('a' + i));
      wb_Role1->FMercenaries[static_cast<size_t>(i)].InUse = 1;
    }
    wb_Role1->FMercenaryOut = c.Following;
    Send183(5, U8(c.Dismissed) + U8(c.Result));
    EXPECT_EQ(wb_Role1->FMercenaryOut, c.After);
    EXPECT_EQ(Box(), c.Box);
    // Index 1 is mercenary number 2. The names are a, b, c, d, so after a successful dismissal c
    // has moved down into its place, and after a failed one b is still there.
    EXPECT_EQ(wb_Role1->FMercenaries[1].Name, c.Result == 1 ? "c" : "b");
  }
}

TEST_F(Companion, MercenaryValuesStoreAndAttribute) {
  // Must come first: sub-codes 8 and 6 carry no number and write to the mercenary that is out,
  // here number 2 at index 1.
  Send183(4, U8(2));
  EXPECT_EQ(wb_Role1->FMercenaryOut, 2);
  // Gives the window one record to fill. Sub-code 8 updates the role's record and also the
  // window's first record, so the list must not be empty for the second check.
  Tcs_MercenaryForm::Ensure().FRecords.resize(1);
  Send183(8, U8(12) + U32(700) + U32(60) + U32(80));
  EXPECT_EQ(wb_Role1->FMercenaries[1].Level, 12);
  EXPECT_EQ(wb_Role1->FMercenaries[1].MaxQi, 80);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FRecords[0].Exp, 700);
  Send183(6, U8(3) + U8(1));
  EXPECT_EQ(wb_Role1->FMercenaries[1].Mode, 3);
  EXPECT_EQ(Box(), "更改佣兵属性成功");
  Send183(2, U8(1));
  EXPECT_EQ(wb_Role1->FMercenaryOut, 0);
}

TEST_F(Companion, TheAttributeChangeReachesTheOwnMercenaryUnitInBattle) {
  std::unique_ptr<TDZ> made;
  // A battle manager is made only if the client has none yet, and only that one is taken away
  // again at the end. Clearing the global in the other case would drop one that belongs to the
  // client.
  if (!wb_DZ) {
    made = std::make_unique<TDZ>();
    wb_DZ = made.get();
  }
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  // The unit is found through its owner: player 0 is the own character, and the unit at index 1
  // has the same id, 777. It also has to be marked as used and lie below the unit count of 2.
  fight.FPlayers[0].Id = 777;
  fight.FNpcCount = 2;
  fight.FNpcs[1].Used = 1;
  fight.FNpcs[1].OwnerId = 777;
  // Both bytes start at 9 to tell apart what is computed from what is carried over: after the
  // change to mode 5, byte 2 has become 1 while byte 20 is still 9.
  fight.FAiParamTable[1][2] = 9;
  fight.FAiParamTable[1][20] = 9;
  wb_DZ_Fight = &fight;
  Send183(6, U8(5) + U8(1));
  EXPECT_EQ(fight.FNpcs[1].FollowMode, 5);
  EXPECT_EQ(fight.FNpcs[1].AiParams[2], 1) << "the slot's behaviour block computed again: mode 5 strikes 1 cell away";
  EXPECT_EQ(fight.FNpcs[1].AiParams[0], 4) << "and sees 4";
  EXPECT_EQ(fight.FNpcs[1].AiParams[20], 9) << "a spare byte as it was";
  Send183(6, U8(7) + U8(2));
  EXPECT_EQ(fight.FNpcs[1].FollowMode, 5) << "a refused change changes nothing";
  // Both globals are released before the unique_ptrs free the blocks at the end of the body.
  wb_DZ_Fight = nullptr;
  if (made) wb_DZ = nullptr;
}

TEST_F(Companion, PetListStoresRecordsAndOpens) {
  // The second record never came: the first is stored and the window opens.
  Send183(12, U8(2) + PetRecord(52002, "小黑", 24, 1));
  const TRolePetRecord& first = wb_Role1->FPets[0];
  EXPECT_EQ(first.Species, 52002);
  EXPECT_EQ(first.Name, "小黑");
  EXPECT_EQ(first.Growth, 5000);
  EXPECT_EQ(first.Emotion, 3);
  EXPECT_EQ(first.Sick, 1);
  EXPECT_EQ(first.SkillExp[5], 6);
  EXPECT_EQ(first.InUse, 1);
  ASSERT_NE(SessionSlot(&TPetsState::wb_PetListForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TPetsState::wb_PetListForm)->Visible);
  // Hidden by hand, so that finding it hidden after the six-record list means the message did not
  // open it.
  SessionSlot(&TPetsState::wb_PetListForm)->HideWindow();
  // Six records: the first five are stored, the window stays shut.
  std::string six = U8(6);
  for (int i = 0; i < 6; ++i) six += PetRecord(static_cast<uint16_t>(52001 + i), std::string(1, 'a' + i));
  Send183(12, six);
  EXPECT_EQ(wb_Role1->FPets[4].Name, "e");
  EXPECT_FALSE(SessionSlot(&TPetsState::wb_PetListForm)->Visible);

  // The emotion follows the mood; a mood past 100 leaves it.
  const std::pair<uint8_t, uint8_t> moods[] = {{24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0}, {76, 2}, {100, 2}, {101, 2}};
  // The bands are below 25 for emotion 3, 25 to 49 for 4, 50 to 75 for 0 and 76 to 100 for 2. The
  // order matters for the last pair: 101 is out of range and keeps the 2 that 100 has just set, so
  // moving it would change the expected value.
  for (auto [mood, emotion] : moods) {
    SCOPED_TRACE(int(mood));
    Send183(22, U8(1) + PetRecord(52001, "a", mood, 7));
    EXPECT_EQ(wb_Role1->FPets[0].Emotion, emotion);
    // The flag was 1 after the first list and went to 0 with the six-record list, whose records
    // have a sick byte of 0. The 7 sent in this loop leaves that 0 alone.
    EXPECT_EQ(wb_Role1->FPets[0].Sick, 0) << "a sick byte other than 0 and 1 leaves the flag";
  }
  EXPECT_FALSE(SessionSlot(&TPetsState::wb_PetListForm)->Visible) << "22 only stores";
}

TEST_F(Companion, BuyingAndDiscardingWhileTrading) {
  struct TCase {
    uint8_t Sub;
    std::string Payload;
    bool Trading;
    std::string Notice;
    uint8_t Colour;
    std::string Box;
  };
  // The same answer has two wordings: during a trade it reports the trade, otherwise the purchase
  // or the discarding. Sub-code 10 answers with a notice, colour 2 for success and 1 for failure,
  // while 15 uses the message box.
  const TCase cases[] = {
      {10, U8(0) + U8(1) + U32(800), true, "完成Q宝交易!", 2, ""},
      {10, U8(0) + U8(1) + U32(800), false, "购买Q宝成功!", 2, ""},
      {10, U8(0) + U8(2) + U32(800), true, "Q宝交易失败!", 1, ""},
      {10, U8(0) + U8(2) + U32(800), false, "购买Q宝失败!", 1, ""},
      {15, U8(1), true, "", 0, "完成Q宝交易!"},
      {15, U8(2), false, "", 0, "抛弃Q宝失败!"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Sub) << " " << c.Notice << c.Box);
    ClearNotices();
    wb_MessageForm->Caption.clear();
    Tcs_PetTradeForm::Ensure().FTrading = c.Trading ? 1 : 0;
    Send183(c.Sub, c.Payload);
    // The trading flag drops to 0 in all the cases, failures included. That is why the loop sets
    // it again before each message.
    EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FTrading, 0);
    EXPECT_EQ(Notices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    if (!c.Notice.empty()) {
      EXPECT_EQ(Colours(), std::vector<uint8_t>{c.Colour});
    }
    EXPECT_EQ(Box(), c.Box);
  }
  // Buying marks the first free record and puts it out; with all five in use only the money changes.
  for (auto& p : wb_Role1->FPets) p.InUse = 0;
  wb_Role1->FPets[0].InUse = 1;
  Send183(10, U8(0) + U8(1) + U32(700));
  EXPECT_EQ(wb_Role1->FPets[1].InUse, 1);
  // Numbers count from 1, so the record at index 1 is pet number 2. In the second purchase there
  // is no free record, the number out stays 2, and the money still becomes 600.
  EXPECT_EQ(wb_Role1->FPetOut, 2);
  for (auto& p : wb_Role1->FPets) p.InUse = 1;
  Send183(10, U8(0) + U8(1) + U32(600));
  EXPECT_EQ(wb_Role1->FPetOut, 2);
  EXPECT_EQ(wb_Role1->FMoney, 600u);
}

TEST_F(Companion, DiscardingEmptiesWhatThePetCarries) {
  OwnPetOut();
  // Puts one stone in both grids and gives a load of 3, so that the zeroes checked after the
  // discarding mean something was removed.
  Send183(35, Entry(kStone, 1, 0));
  // An entry still waiting for the server's answer to being put on the pet. It has to go along
  // with the grids, since a later answer would otherwise hand its item back to the bag.
  PetsState()->FPutItems = Entry(kOre, 1, 0);
  Send183(15, U8(1));
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[0].Item, 0);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridB[0].Item, 0);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FLoad, 0);
  EXPECT_TRUE(PetsState()->FPutItems.empty());
  EXPECT_EQ(wb_Role1->FPetOut, 0);
  EXPECT_EQ(wb_Role1->FPets[0].InUse, 0);
  EXPECT_EQ(Box(), "抛弃Q宝成功!");
}

TEST_F(Companion, CareAndWorkTexts) {
  OwnPetOut("小白");
  struct TCase {
    std::string Payload;
    std::string Notice;  // empty: none
    uint8_t Colour;
  };
  // Sub-code 32 picks its text by two bytes. The pair 8 and 4 has no text, which leaves the pet's
  // name standing alone, whereas a first byte of 10 or a second byte of 11 gives no notice at all.
  // Sub-code 21 with 0 is silent as well.
  const TCase cases[] = {
      {U8(32) + U8(3) + U8(10), "小白很淘气的往打铁炉里丢了一把泥沙，矿铁全毁了", 0},
      {U8(32) + U8(0) + U8(2), "小白很乖巧的替你捶背歇一歇", 0},
      {U8(32) + U8(1) + U8(5), "小白不知道什么时候爬上你的背，好重-_-\"….", 0},
      {U8(32) + U8(8) + U8(4), "小白", 0},
      {U8(32) + U8(10) + U8(0), "", 0},
      {U8(32) + U8(0) + U8(11), "", 0},
      {U8(17) + U8(1), "小白吃完食物后,一脸满足的样子", 2},
      {U8(26) + U8(1), "小白经过一夜的休息,精神饱满,活泼乱跳的", 2},
      {U8(21) + U8(0), "", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Notice);
    ClearNotices();
    Dispatch(183, c.Payload);
    EXPECT_EQ(Notices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    if (!c.Notice.empty()) {
      EXPECT_EQ(Colours(), std::vector<uint8_t>{c.Colour});
    }
  }
}

TEST_F(Companion, RenameFosterAndGrowth) {
  OwnPetOut();
  // The name travels in a field of 10 bytes filled up with zeros. The explicit length is needed
  // because building a string from the literal alone would stop at the first zero and send 7
  // bytes. The stored name must come out without the filling, both in the role's record and on the
  // pet shown on the map.
  Send183(11, U8(1) + std::string("NEWNAME\0\0\0", 10));
  EXPECT_EQ(wb_Role1->GetPetName(), "NEWNAME");
  EXPECT_EQ(Own().FPet->FPetName, "NEWNAME");
  Send183(16, U8(1) + U8(1) + U8(40) + U8(9) + U8(1) + U8(4) + U8(33));
  EXPECT_EQ(wb_Role1->GetPetLearning(), 40);
  EXPECT_EQ(wb_Role1->GetPetSpeed(), 33);
  EXPECT_EQ(Box(), "") << "result 1 shows nothing";
  Send183(16, U8(2));
  EXPECT_EQ(Box(), "Q宝成长失败!");
  // The null entry shows that fostering ends the dialogue: the list has to be empty after the
  // message.
  wb_SceneCtrl->PushEffect(nullptr);
  Send183(13, U8(1));
  EXPECT_EQ(Box(), "寄养Q宝成功!");
  EXPECT_EQ(wb_Role1->FPetOut, 0);
  EXPECT_TRUE(wb_SceneCtrl->FEffects.empty());
}

TEST_F(Companion, TradeOpensOnTheOwnSide) {
  Known(20001, "李四");
  // The owner is the own character but no pet is out: side 1, no offer sent.
  Send183(27, TradeOpen(kOwn, 20001));
  ASSERT_NE(SessionSlot(&TPetsState::wb_PetTradeForm), nullptr);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FSide, 1);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FTrading, 1);
  EXPECT_TRUE(SessionSlot(&TPetsState::wb_PetTradeForm)->Visible);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FOwnerName, "Hero");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FOtherName, "李四");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FOffer.Species, 52003);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FOffer.GrowthPoints, 9);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FEmotion, 2);
  EXPECT_TRUE(Sent().empty());
  // With a pet out the offer goes to the server.
  OwnPetOut();
  // The offer carries a value from the species' item record, so the species needs a lent record
  // before the trade opens.
  Lend(52001).FullValue = 1;
  Send183(27, TradeOpen(kOwn, 20001));
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x97\x17\x01" + U16(52001) + U16(0) + U8(1) + U8(1)});
  // The other party's offer opens side 2; the switch off ignores offers.
  Send183(27, TradeOpen(20001, kOwn));
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FSide, 2);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FOwnerName, "李四");
  settings.FOptions[kOptionPetTrade] = 0;
  // A side that no offer produces. If it is still 9 after the message, the offer was ignored;
  // leaving a 1 or a 2 there could hide a window that had been opened again.
  SessionSlot(&TPetsState::wb_PetTradeForm)->FSide = 9;
  Send183(27, TradeOpen(kOwn, 20001));
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FSide, 9);
}

TEST_F(Companion, TradeStatesAndNotices) {
  Known(20001, "李四");
  struct TCase {
    bool Window;
    std::string Payload;
    std::vector<std::string> Notices;
    uint8_t Before, After;  // the partner's confirmation
  };
  // Under sub-code 31, a confirmation by the own character says nothing and leaves the partner's
  // flag alone, while one by the partner sets it. A cancel by the partner is reported only if the
  // window exists, but codes 0, 2 and 4 and sub-code 30 give their notice without one. The last
  // case must keep its window, because the checks after the loop read it.
  const TCase cases[] = {
      {true, U8(31) + U8(1) + U32(kOwn), {}, 0, 0},
      {true, U8(31) + U8(1) + U32(20001), {"李四已经确认交易"}, 0, 1},
      {true, U8(31) + U8(3) + U32(20001), {"李四已经取消交易"}, 1, 0},
      {false, U8(31) + U8(3) + U32(20001), {}, 0, 0},
      {false, U8(31) + U8(4), {"对方可拥有的Q宝数量已满,无法进行Q宝交易"}, 0, 0},
      {false, U8(31) + U8(0) + U32(20001), {"交易取消"}, 0, 0},
      {false, U8(31) + U8(2) + U32(20001), {"Server取消交易"}, 0, 0},
      {false, U8(30), {"完成Q宝交易!"}, 0, 0},
      {true, U8(31) + U8(2) + U32(20001), {"Server取消交易"}, 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Payload.size());
    // Each case starts without a window, and the test counts on the deletion emptying the slot.
    // Cases without a window then also show that the message did not create one.
    delete SessionSlot(&TPetsState::wb_PetTradeForm);
    if (c.Window) Send183(27, TradeOpen(20001, kOwn));
    if (c.Window) SessionSlot(&TPetsState::wb_PetTradeForm)->FPartnerConfirmed = c.Before;
    ClearNotices();
    Dispatch(183, c.Payload);
    EXPECT_EQ(Notices(), c.Notices);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm) != nullptr, c.Window) << "no window is made";
    if (c.Window) {
      EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FPartnerConfirmed, c.After);
    }
  }
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FTrading, 0) << "the server's cancel ends the trade";
  EXPECT_TRUE(SessionSlot(&TPetsState::wb_PetTradeForm)->Visible) << "and leaves the window";
}

TEST_F(Companion, TradeItemsMoneyAndCompletion) {
  Send183(27, TradeOpen(kOwn, 20001));
  // The owner's side: the buyer's items are listed, the bag is not touched.
  Send183(28, U32(1) + U8(1) + TradeEntry(kStone, 3, 1) + TradeEntry(kOre, 4, 2));
  Send183(28, U32(1) + U8(2) + TradeEntry(kOre, 4, 2));
  Send183(28, U32(1) + U8(3) + TradeEntry(kOre, 5, 0));
  Send183(29, U32(1) + U32(1234));
  // The count is 1 because the first message listed a stone and an ore, operation 2 took that ore
  // out again, and operation 3 with an ore not in the list added nothing.
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->ItemCount(), 1);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FMoney, 1234u);
  // The owner takes the money and the items.
  const uint32_t money = wb_Role1->FMoney;
  const int32_t stones = wb_Role1->CountBagItem(kStone);
  Send183(30);
  EXPECT_EQ(wb_Role1->FMoney, money + 1234);
  EXPECT_EQ(wb_Role1->CountBagItem(kStone), stones + 1);
  EXPECT_EQ(wb_Role1->CountBagItem(kOre), 0);
  EXPECT_FALSE(SessionSlot(&TPetsState::wb_PetTradeForm)->Visible);
  // A list holds 350 entries at most.
  Send183(27, TradeOpen(kOwn, 20001));
  std::string many = U32(1) + U8(1);
  // Ten entries more than the list may hold, with different values.
  for (int i = 0; i < 360; ++i) many += TradeEntry(kStone, static_cast<uint16_t>(i), 0);
  Send183(28, many);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm)->FItems.size(), Tcs_PetTradeForm::kMaxItems);
}

TEST_F(Companion, CarriedItemsFillBothGridsToTheirLimits) {
  OwnPetOut();
  std::string entries;
  // With this entry first, 101 entries are sent: this one and stones 1 to 100. Grid A takes this
  // one and 99 stones, and the expected load of 99 * 3 = 297 shows that this entry itself adds no
  // weight.
  entries += Entry(58205, 0, 0);
  for (int i = 1; i < 101; ++i) entries += Entry(kStone, static_cast<uint16_t>(i), 0);
  Send183(35, entries);
  // Grid A has 100 cells: the 101st entry is only in grid B and adds no weight.
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[99].Value, 99);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridB[100].Value, 100);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FLoad, 99 * 3);
  EXPECT_EQ(Own().FPet->FCarriesBackpack, 1);
  // Grid B holds 102: what comes after is dropped.
  std::string full;
  for (int i = 0; i < 110; ++i) full += Entry(kOre, static_cast<uint16_t>(i), 0);
  Send183(35, full);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridB[101].Value, 101);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FLoad, 100 * 7) << "rebuilt from empty";
  // A cut entry ends the list; the entries before it stay.
  Send183(35, Entry(kOre, 1, 0) + Entry(kStone, 2, 0).substr(0, 3));
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[0].Item, kOre);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[1].Item, 0);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FLoad, 7);
}

TEST_F(Companion, MovingItemsOntoAndOffThePet) {
  OwnPetOut();
  ASSERT_TRUE(wb_Role1->AddBagItem(kOre, 2, 0, 0));
  PetsState()->FPutItems = Entry(kStone, 1, 0);
  // An empty answer fails and keeps what waits.
  Send183(36);
  EXPECT_EQ(Notices(), std::vector<std::string>{"将物品放于宠物身上失败"});
  EXPECT_EQ(Colours(), std::vector<uint8_t>{2});
  EXPECT_EQ(PetsState()->FPutItems, Entry(kStone, 1, 0));
  // The next answer returns it to the bag first, then moves the answered entry.
  ClearNotices();
  // Two steps undo and redo the move: the waiting stone goes back to the bag, giving a count of 1,
  // then the ore named in the answer leaves the bag for the grids and brings the load to 7. The
  // server's answer decides, not what was waiting.
  Send183(36, Entry(kOre, 2, 0));
  EXPECT_EQ(wb_Role1->CountBagItem(kStone), 1);
  EXPECT_EQ(wb_Role1->CountBagItem(kOre), 0);
  EXPECT_TRUE(PetsState()->FPutItems.empty());
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[0].Item, kOre);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FLoad, 7);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已成功将物品放于宠物身上"});
  // Taking it back.
  ClearNotices();
  Send183(37);
  EXPECT_EQ(Notices(), std::vector<std::string>{"将宠物身上物品取回失败"});
  // The mirror image of putting on: an item waiting to be taken has already been counted into the
  // bag, so the answer first removes that stone, 1 down to 0, and then adds the ore it names.
  PetsState()->FTakeItems = Entry(kStone, 1, 0);
  Send183(37, Entry(kOre, 2, 0));
  EXPECT_EQ(wb_Role1->CountBagItem(kStone), 0);
  EXPECT_EQ(wb_Role1->CountBagItem(kOre), 1);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[0].Item, 0);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridB[0].Item, 0);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FLoad, 0);
  EXPECT_EQ(Notices().back(), "已成功从宠物身上取回物品");
}

TEST_F(Companion, ErrandResults) {
  OwnPetOut();
  Known(20001, "李四");
  struct TCase {
    std::string Payload;
    std::string Notice;
    uint8_t Result;
    int32_t PetMoney;
  };
  // The amount in a message is the pet's new money, not the change. Selling says 300 because 500
  // arrives while the pet had 200. Failures, finding a person and giving an item away leave the
  // 200 alone. An unknown kind, 99, gives no notice but still ends the errand with result 1.
  const TCase cases[] = {
      {U8(1) + U8(1) + U32(500) + Entry(kStone, 1, 0), "Q宝卖掉物品带回来300元。", 1, 500},
      {U8(1) + U8(0), "Q宝没将物品卖掉！", 0, 200},
      {U8(2) + U8(1) + U32(150) + Entry(kOre, 9, 0), "Q宝购买物品回来了。", 1, 150},
      {U8(2) + U8(3), "Q宝没买到你要的物品！", 0, 200},
      {U8(3) + U8(1) + U32(100), "Q宝帮你把物品寄放好了。", 1, 100},
      {U8(4) + U8(1) + U32(90) + Entry(kStone, 1, 7), "Q宝帮你把物品修好了。", 1, 90},
      {U8(4) + U8(2), "Q宝没修理物品！", 0, 200},
      {U8(5) + U8(1) + Entry(kStone, 1, 0), "Q宝帮你把物品送出去了。", 1, 200},
      {U8(5) + U8(0), "Q宝送东西失败！", 0, 200},
      {U8(6) + U8(2), "Q宝找不到你想找的人！", 0, 200},
      {U8(6) + U8(3), "你要找的人跟你同场景", 1, 200},
      {U8(6) + U8(1) + U32(20001) + U16(9801) + U32(10) + U32(20),
       "你的宠物已成功找到李四行踪  但此人正在海外 位置将不会显示于地图", 1, 200},
      {U8(6) + U8(1) + U32(30003) + U16(1000) + U32(10) + U32(20), "你的宠物已成功找到行踪  位置将显示于地图(用绿点表示)",
       1, 200},
      {U8(99), "", 1, 200},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Notice);
    ClearNotices();
    wb_Role1->SetPetMoney(200);
    SessionValue(&TWorldState::wb_PetItems).ClearGrids();
    SessionValue(&TWorldState::wb_PetItems).Add({kStone, 1, 0});
    Tcs_Pet& pet = *Own().FPet;
    // Starts as the opposite of the expected result, so the check below cannot pass unless the
    // handler wrote the field.
    pet.FErrandResult = 1 - c.Result;
    pet.FErrandMarks = {1, 1, 1, 1, 1, 1};
    pet.FPlayOuting = pet.FPlayOutingStarted = 1;
    Send183(38, c.Payload);
    EXPECT_EQ(Notices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    if (!c.Notice.empty()) {
      EXPECT_EQ(Colours(), std::vector<uint8_t>{2});
    }
    EXPECT_EQ(pet.FErrandResult, c.Result);
    EXPECT_EQ(wb_Role1->GetPetMoney(), c.PetMoney);
    EXPECT_FALSE(pet.OnErrand());
    EXPECT_EQ(pet.FPlayOuting, 0);
    EXPECT_EQ(pet.FPlayOutingStarted, 0);
  }
  // These come from the last person found in the table, on map 1000; the unknown kind after it
  // leaves the search result alone.
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetSearch).Map, 1000);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetSearch).X, 10);
  // Selling removed the stone from both grids; buying added; repairing retagged.
  SessionValue(&TWorldState::wb_PetItems).ClearGrids();
  SessionValue(&TWorldState::wb_PetItems).Add({kStone, 1, 0});
  Send183(38, U8(4) + U8(1) + U32(0) + Entry(kStone, 1, 7));
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[0].Tag, 7);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridB[0].Tag, 7);
  Send183(38, U8(1) + U8(1) + U32(0) + Entry(kStone, 1, 7));
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[0].Item, 0);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridB[0].Item, 0);
}

TEST_F(Companion, APersonFoundOverseasOrOnAFarm) {
  OwnPetOut();
  Known(20001, "李四");
  Send183(38, U8(6) + U8(1) + U32(20001) + U16(9801) + U32(10) + U32(20));
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetSearch).Map, 9801);
  // For a person overseas the coordinates in the message, 10 and 20, are replaced by -2000, while
  // the map number is kept. A person on a farm keeps the real position, as the next message shows.
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetSearch).X, -2000);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetSearch).Y, -2000);
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetSearch).Time, wb_NowTime);
  ClearNotices();
  Send183(38, U8(6) + U8(1) + U32(20001) + U16(9503) + U32(10) + U32(20));
  EXPECT_EQ(Notices(), std::vector<std::string>{"你的宠物已成功找到李四行踪  此人正在农田的耕种区"});
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetSearch).X, 10);
  ClearNotices();
  Send183(38, U8(6) + U8(1) + U32(20001) + U16(9519) + U32(10) + U32(20));
  EXPECT_EQ(Notices(), std::vector<std::string>{"你的宠物已成功找到李四行踪  此人正在" +
                                                worldmap::NameText(worldmap::TNameTable::Villages, 6) + "的耕种区"});
}

TEST_F(Companion, ACutErrandAnswerStillEndsTheErrand) {
  OwnPetOut();
  // The whole answer has 6 bytes, so these cuts drop all of it, or end after the kind, after the
  // result, or one byte short of the money. The errand has to end regardless, or the pet would
  // stay away with no further answer to bring it back.
  for (size_t n : {0, 1, 2, 5}) {
    SCOPED_TRACE(n);
    Own().FPet->FErrandMarks = {0, 0, 0, 1, 0, 0};
    Own().FPet->FPlayOuting = 1;
    Send183(38, (U8(4) + U8(1) + U32(90)).substr(0, n));
    EXPECT_FALSE(Own().FPet->OnErrand());
    EXPECT_EQ(Own().FPet->FPlayOuting, 0);
  }
}

TEST_F(Companion, ErrandStartsTrainingAndVisits) {
  OwnPetOut("小白");
  struct TCase {
    uint8_t Kind;
    std::string Notice;
  };
  const TCase cases[] = {{1, "你的宠物正在贩卖物品"}, {4, "你的宠物正拿物品去修复"}, {6, "你的宠物正在寻人"},
                         {99, "你的宠物正在游玩"},    {150, "你的宠物正在修行"},     {7, ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    ClearNotices();
    Send183(33, U32(77) + U8(c.Kind));
    EXPECT_EQ(Notices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    EXPECT_EQ(Own().FPet->FErrandValue, 77);
  }
  // The marks add up over the loop at index kind minus 1: kinds 1, 4 and 6 set places 0, 3 and 5.
  // Kind 7 sets none and has no notice, though its value is still stored, and 150 sets the
  // training flag instead.
  EXPECT_EQ(Own().FPet->FErrandMarks, (std::array<uint8_t, 6>{1, 0, 0, 1, 0, 1}));
  EXPECT_EQ(Own().FPet->FTraining, 1);
  // An outing while on an errand says nothing; a plain outing does.
  ClearNotices();
  Send183(40, U32(kOwn) + U16(1));
  EXPECT_TRUE(Notices().empty());
  Own().FPet->FErrandMarks.fill(0);
  // Put back to 0 so that the 1 checked below has to come from the second message, the one sent
  // with no errand running.
  Own().FPet->FPlayOutingStarted = 0;
  Send183(40, U32(kOwn) + U16(1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Q宝出去游玩了......."});
  EXPECT_EQ(Own().FPet->FPlayOutingStarted, 1);
  // Training results.
  const std::pair<std::string, std::string> results[] = {
      {U8(1) + U8(2), "小白已成功修练到购买物品技能"},
      {U8(1) + U8(0), "小白已成功修练到炼铁的职业技能"},
      {U8(0), "Q宝修行失败"},
  };
  for (const auto& [payload, notice] : results) {
    ClearNotices();
    Own().FPet->FTraining = Own().FPet->FOuting = 1;
    Send183(34, payload);
    EXPECT_EQ(Notices(), std::vector<std::string>{notice});
    EXPECT_EQ(Own().FPet->FTraining, 0);
    EXPECT_EQ(Own().FPet->FOuting, 0);
  }
  Send183(43);
  EXPECT_EQ(Own().FPet->FTraining, 1);
  // Another's pet on an errand, then back.
  Twb_Man& other = OnMap(20001, "李四");
  Send183(23, U32(20001) + U16(52002) + "阿黄");
  // State 1 sends another player's pet off on errand 3, which marks index 2 and makes it gone;
  // state 2 below brings it back. The pet must first exist, which is what message 23 is for.
  Send183(42, U32(20001) + U8(1) + U8(3));
  EXPECT_EQ(other.FPet->FErrandMarks[2], 1);
  EXPECT_EQ(other.FPet->FGone, 1);
  Send183(42, U32(20001) + U8(2));
  EXPECT_EQ(other.FPet->FOuting, 0);
  EXPECT_EQ(other.FPet->FGone, 0);
  // A visit: the line twice; an unknown kind gives the name alone.
  Known(20001, "李四");
  for (auto [kind, line] : {std::pair<uint8_t, std::string>{1, "李四的Q宝托送东西给你"}, {3, "李四"}}) {
    ClearNotices();
    Send183(44, U32(20001) + U8(kind));
    EXPECT_EQ(Notices(), (std::vector<std::string>{line, line}));
  }
  Send183(39, U32(4444) + U32(55));
  EXPECT_EQ(wb_Role1->FMoney, 4444u);
  EXPECT_EQ(wb_Role1->GetPetMoney(), 55);
}

TEST_F(Companion, TheLittleGhostWindow) {
  // Any window already there is closed, so that the next message has to make one. Kind 7 creates
  // it hidden and leaves its values at zero.
  if (SessionSlot(&TPetsState::wb_DevilForm)) SessionSlot(&TPetsState::wb_DevilForm)->Close();
  Send183(50, U8(7) + U32(5));
  ASSERT_NE(SessionSlot(&TPetsState::wb_DevilForm), nullptr);
  EXPECT_FALSE(SessionSlot(&TPetsState::wb_DevilForm)->Visible);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FStage, 0);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FHP, 0);
  struct TCase {
    std::string Payload;
    uint8_t Stage;
    uint16_t Sprite;
    int32_t HP, MaxHP;
  };
  // Growth in sixths: 24 starts the growth stage, 72 the mature one; past 100 the
  // stage stays where it was.
  const TCase cases[] = {
      {U8(50) + U8(1) + U16(143), 0, 10550, 0, 0},  {U8(50) + U8(1) + U16(144), 1, 10551, 0, 0},
      {U8(50) + U8(1) + U16(431), 1, 10551, 0, 0},  {U8(50) + U8(1) + U16(432), 2, 10552, 0, 0},
      {U8(50) + U8(1) + U16(605), 2, 10552, 0, 0},  {U8(50) + U8(1) + U16(143), 0, 10550, 0, 0},
      {U8(50) + U8(1) + U16(606), 0, 10550, 0, 0},  {U8(50) + U8(2) + U32(80), 0, 10550, 80, 0},
      {U8(50) + U8(6) + U32(120), 0, 10550, 80, 120},
  };
  // The growth is divided by 6 and rounded down: 143 gives 23 and stage 0, 144 gives 24 and stage
  // 1, 432 gives 72 and stage 2, and 605 still gives 100. 606 gives 101 and is ignored; a 143
  // comes just before it so that the stage kept is 0 and cannot be mistaken for the mature one.
  // The sprite is 10550 plus the stage.
  for (const TCase& c : cases) {
    Dispatch(183, c.Payload);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FStage, c.Stage) << c.Payload.size();
    EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FSprite, c.Sprite);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FHP, c.HP);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FMaxHP, c.MaxHP);
  }
  Send183(50, U8(4) + U8(2));
  Send183(50, U8(5) + U32(999));
  Send183(51, "小鬼头");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FSkillText, "特殊技能:恶鬼噬人");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FExperience, 999);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FName, "小鬼头");
  EXPECT_FALSE(SessionSlot(&TPetsState::wb_DevilForm)->FUnnamed);
  // Starved: the server hears of it and the window goes.
  Sent();
  Send183(50, U8(3) + U8(0));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x97\x29", 2)});
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm), nullptr);
}

TEST_F(Companion, LandminesOnTheBattleGrid) {
  // Before any battle nothing changes and nothing fails.
  for (uint8_t sub : {52, 53, 54, 55}) EXPECT_NO_THROW(Send183(sub, U16(1) + U8(3) + U8(7)));
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  // Player 0 is the own character, and this side is what a newly laid mine gets as its owner.
  fight.FPlayers[0].Side = 2;
  wb_DZ_Fight = &fight;
  Send183(52);
  EXPECT_EQ(fight.FMinesChanged, 1) << "an empty list still marks";
  EXPECT_TRUE(fight.FMineList.empty());
  fight.FMinesChanged = 0;
  // The first and third mines share cell (3, 7): the grid keeps the later item, 60003, but the
  // list has an entry for both, three in all. 250 is still a valid coordinate.
  Send183(53, U16(60001) + U8(3) + U8(7) + U16(60002) + U8(250) + U8(0) + U16(60003) + U8(3) + U8(7));
  EXPECT_EQ(fight.Mine(3, 7).Item, 60003);
  EXPECT_EQ(fight.Mine(3, 7).Owner, 2);
  EXPECT_EQ(fight.Mine(250, 0).Item, 60002);
  ASSERT_EQ(fight.FMineList.size(), 3u);
  EXPECT_EQ(fight.FMineList[1].First, 250);
  EXPECT_EQ(fight.FMinesChanged, 1);
  // A coordinate past the grid ends the list without the mark.
  fight.FMinesChanged = 0;
  // The first mine is stored and brings the list to four entries. The second has a coordinate of
  // 251 and stops the reading, so the third is not laid although its own cell is valid.
  Send183(52, U16(60004) + U8(9) + U8(9) + U16(60005) + U8(251) + U8(1) + U16(60006) + U8(10) + U8(10));
  EXPECT_EQ(fight.Mine(9, 9).Item, 60004);
  EXPECT_EQ(fight.Mine(10, 10).Item, 0);
  EXPECT_EQ(fight.FMinesChanged, 0);
  // Removing (3, 7) zeroes the first entry holding it only.
  Send183(54, U16(0) + U8(3) + U8(7));
  EXPECT_EQ(fight.Mine(3, 7).Item, 0);
  EXPECT_EQ(fight.FMineList[0].First, 0);
  EXPECT_EQ(fight.FMineList[0].Second, 0);
  EXPECT_EQ(fight.FMineList[2].First, 3);
  EXPECT_EQ(fight.FMineList[2].Second, 7);
  EXPECT_EQ(fight.FMineList.size(), 4u);
  EXPECT_EQ(fight.FMinesChanged, 0);
  // A player stepping on a mine.
  Known(20001, "李四");
  Known(20002, "王五");
  // Only indexes 0 to 2 belong to the battle with this count. The entry at index 3 repeats the id
  // 20001 but lies outside it; the match has to be the one at index 2.
  fight.FPlayerCount = 3;
  fight.FPlayers[1].Id = 20002;
  fight.FPlayers[2].Id = 20001;
  fight.FPlayers[3].Id = 20001;
  ClearNotices();
  Send183(55, U32(20001));
  EXPECT_EQ(Notices(), std::vector<std::string>{"李四踩到蛊毒地雷"});
  EXPECT_EQ(Colours(), std::vector<uint8_t>{2});
  EXPECT_EQ(fight.FPlayers[2].FPoisoned, 1);
  EXPECT_EQ(fight.FPlayers[1].FPoisoned, 0);
  Send183(55, U32(30003));
  EXPECT_EQ(Notices().size(), 1u) << "an unknown player is skipped";
  // Player 20002 sits at index 1, now outside the count. The notice still appears, since the name
  // is known apart from the battle, but no unit is poisoned.
  fight.FPlayerCount = 1;
  Send183(55, U32(20002));
  EXPECT_EQ(fight.FPlayers[1].FPoisoned, 0) << "not among the battle's units";
  EXPECT_EQ(Notices().back(), "王五踩到蛊毒地雷");
}

TEST_F(Companion, EveryPayloadCutAtEveryLength) {
  OwnPetOut();
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  // With a battle set, the landmine sub-codes and the attribute change run on into their battle
  // code instead of stopping for lack of one.
  wb_DZ_Fight = &fight;
  for (const std::string& payload : Samples())
    for (size_t n = 0; n <= payload.size(); ++n) {
      // The lengths run from 0, where even the sub-code is gone, up to the whole payload. The
      // trace names the sub-code and the cut, which is enough to repeat a failure.
      SCOPED_TRACE(testing::Message() << int(static_cast<uint8_t>(payload[0])) << " cut at " << n);
      EXPECT_NO_THROW(Dispatch(183, payload.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

TEST_F(Companion, MutatedAndRandomPayloads) {
  OwnPetOut();
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  wb_DZ_Fight = &fight;
  // A fixed seed, so a failing round can be repeated.
  THostileBytes rng(183);
  const auto samples = Samples();
  for (int i = 0; i < 3000; ++i) {
    const std::string& payload = samples[rng.Below(samples.size())];
    // One branch keeps the sub-code and follows it with random bytes, which still gets past the
    // routing into a handler; the other alters a well-formed payload, so that damage also turns up
    // deep inside a record.
    const std::string bytes = rng.OneIn(3) ? payload.substr(0, 1) + rng.Bytes(rng.Below(80)) : rng.Mutate(payload);
    EXPECT_NO_THROW(Dispatch(183, bytes));
    ASSERT_EQ(Ctrl().FStage, 3);
  }
  // One more tick after all the rounds, because values stored from a bad payload may do no harm
  // until the game next uses them.
  TickAt(wb_NowTime + 20);
}

}  // namespace
