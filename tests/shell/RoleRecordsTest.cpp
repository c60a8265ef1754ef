// After entering the world: what characters wear (23, 24), the own equipment's wear
// (147) and martial-art list (170), the players' link values (138) and sects (150),
// the sect and organisation tables (67, 68), the challenges and sect-skill notes of
// code 50, and the stage's answer to the own record's effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "fixtures/TableBytes.h"
#include "items/Ozm_Form.h"
#include "shell/handlers/WeaponRecords.h"
#include "world/FactionManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "WorldStageFixture.h"

namespace {

using namespace worldstage;

// Catches the notices as text in a list and owns the battle that wb_DZ_Fight points to. A test
// without a call to Fight() gets no battle from this fixture.
struct RoleRecords : WorldStage {
  std::vector<std::string> notices;
  TNoticeSink before;
  std::unique_ptr<TDZ_Fight> fight;
  void SetUp() override {
    WorldStage::SetUp();
    before = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { notices.push_back(t); }, {}});
  }
  // The notice sink holds this fixture's address, so the earlier sink goes back while the fixture
  // still exists. The battle pointer is cleared before the stage is taken down, so that the stage
  // does not meet a test's battle there.
  void TearDown() override {
    SetNoticeSink(before);
    wb_DZ_Fight = nullptr;
    WorldStage::TearDown();
  }
  // A second call destroys the battle of the first, and references taken from it are then dead.
  TDZ_Fight& Fight() {
    fight = std::make_unique<TDZ_Fight>();
    wb_DZ_Fight = fight.get();
    return *fight;
  }
  // One worn item as message 23 carries it, six bytes: slot, item, value, tag.
  static std::string Entry23(uint8_t slot, uint16_t item, uint16_t value, uint8_t tag) {
    return std::string(1, static_cast<char>(slot)) + U16(item) + U16(value) + std::string(1, static_cast<char>(tag));
  }
};

TEST_F(RoleRecords, AnotherCharacterShowsWhatItPutsOnAndHidesWhatItTakesOff) {
  Twb_Man* other = AddOther(501);
  // Slots 1, 3 and 6 show in FLook1, FLook2 and FLook3. The entries for 255 and 2 leave these
  // three looks as they are.
  Handle(23, U32(501) + Entry23(1, 111, 1, 0) + Entry23(3, 333, 1, 0) + Entry23(6, 666, 1, 0) + Entry23(255, 9, 9, 9) +
                 Entry23(2, 222, 1, 0));
  EXPECT_EQ(other->FLook1.Item, 111);
  EXPECT_EQ(other->FLook2.Item, 333);
  EXPECT_EQ(other->FLook3.Item, 666);
  Handle(24, U32(501) + std::string(1, 23));  // 23 is slot 3
  EXPECT_EQ(other->FLook2.Item, 0);
  EXPECT_EQ(other->FLook1.Item, 111);
  Handle(24, U32(501) + std::string(1, 10));  // all but the kind-6 look
  EXPECT_EQ(other->FLook1.Item, 0);
  EXPECT_EQ(other->FLook3.Item, 666);
  // Another character's 27173 never reaches the own record's effects.
  Handle(23, U32(501) + Entry23(1, 27173, 1, 0));
  EXPECT_EQ(SessionValue(&TBattleState::FMoveHalved), 0);
  // The own figure's does; in battle it halves the own unit's move and gives it back.
  TDZ_Fight& f = Fight();
  // An odd radius shows the rounding: 7 halves to 3. Giving back must yield 7 again, which
  // doubling the 3 would miss, so the old radius has to be remembered.
  f.FPlayers[0].MoveRadius = 7;
  Handle(23, U32(10001) + Entry23(1, 27173, 1, 0));
  EXPECT_EQ(Own()->FLook1.Item, 27173);
  EXPECT_EQ(SessionValue(&TBattleState::FMoveHalved), 1);
  EXPECT_EQ(f.FPlayers[0].MoveRadius, 3);
  Handle(24, U32(10001) + std::string(1, 1));
  EXPECT_EQ(Own()->FLook1.Item, 0);
  EXPECT_EQ(SessionValue(&TBattleState::FMoveHalved), 0);
  EXPECT_EQ(f.FPlayers[0].MoveRadius, 7);
  // Cut anywhere, nothing faults and a cut entry is not applied.
  const std::string full = U32(501) + Entry23(1, 444, 1, 0);
  // The full message is ten bytes, four of id and six of entry, and n stops at nine. FLook1 still
  // holds 27173 from the message above; 444 there would mean that a cut entry was applied.
  for (size_t n = 0; n < full.size(); ++n) Handle(23, full.substr(0, n));
  EXPECT_EQ(other->FLook1.Item, 27173);
}

// An ancient weapon put on whose first record of its item and value has the burst
// attribute and no art yet asks for the art with the list of kind 23.
TEST_F(RoleRecords, AnAncientWeaponWithAnArtlessBurstAsksForItsArt) {
  ASSERT_NE(wb_OzmForm, nullptr);
  // Kind 11 is the burst. Each refusal fails on one point: an art already set, no kind 11 in the
  // record, a value of 78 against the key 77, or an item that is not ancient although record and
  // message agree on it.
  const struct {
    const char* name;
    uint16_t item, value;
    uint8_t kindA, kindB;
    uint16_t art;
    bool asks;
  } cases[] = {
      {"the burst first, no art", 11180, 77, 11, 3, 0, true},
      {"the burst second, no art", 18124, 77, 2, 11, 0, true},
      {"the burst with its art", 11180, 77, 11, 3, 2708, false},
      {"no burst", 11180, 77, 2, 3, 0, false},
      {"another value", 11180, 78, 11, 3, 0, false},
      {"not an ancient weapon", 11179, 77, 11, 3, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWeaponRecords();
    // The record is laid out by hand, low byte first: item 11180 becomes 172 and 43 (43 x 256 +
    // 172), art 2708 becomes 148 and 10.
    uint8_t* p = wb_WeaponRecords.Ancient[2].data();
    p[0] = 77;  // the key: the weapon's value
    p[6] = static_cast<uint8_t>(c.item), p[7] = static_cast<uint8_t>(c.item >> 8);
    p[9] = c.kindA, p[11] = c.kindB;
    p[23] = static_cast<uint8_t>(c.art), p[24] = static_cast<uint8_t>(c.art >> 8);
    // A list still open from the round before would pass for a question asked in this one.
    if (wb_OzmForm->FShown) wb_OzmForm->CloseList();
    Handle(23, U32(10001) + Entry23(6, c.item, c.value, 0));
    EXPECT_EQ(wb_OzmForm->FShown, c.asks);
    if (c.asks) {
      EXPECT_EQ(wb_OzmForm->FTitle, "请设定『爆』搭配的武功");
    }
  }
  if (wb_OzmForm->FShown) wb_OzmForm->CloseList();
  ClearWeaponRecords();
}

TEST_F(RoleRecords, WearLevelsMartialArtsLinksAndSects) {
  // Message 147 names no slot, so this row has to be found by what it holds. That is why the
  // second message gives 3, the wear left by the first, as its old wear. A new wear of 0 empties
  // the row.
  wb_Role1->FEquip[3] = {700, 5, 9, 0};
  // [item][value][old wear][new wear]
  Handle(147, U16(700) + U16(5) + std::string{9, 3});
  EXPECT_EQ(wb_Role1->FEquip[3].Wear, 3);
  Handle(147, U16(700) + U16(5) + std::string{3, 0});
  EXPECT_EQ(wb_Role1->FEquip[3].Item, 0);

  std::string arts;
  // 52 arts are sent but only 50 are kept, so the last one is number 100 + 49 = 149. The three
  // stray bytes after them are too few for another entry of eight.
  for (uint16_t i = 0; i < 52; ++i) arts += U16(static_cast<uint16_t>(100 + i)) + U16(i) + U32(i * 10u);
  Handle(170, arts + "xyz");
  EXPECT_EQ(wb_Role1->FArtCount, 50);
  EXPECT_EQ(wb_Role1->FArts[49].ArtNo, 149);
  EXPECT_EQ(wb_Role1->FArts[2].Value3, 20u);
  // An empty message is a valid empty list: it resets the count and wipes the old entries too.
  Handle(170, "");
  EXPECT_EQ(wb_Role1->FArtCount, 0);
  EXPECT_EQ(wb_Role1->FArts[0].ArtNo, 0);

  const int32_t index = wb_PlayerManager->AddPlayer(501);
  Twb_Player* p = wb_PlayerManager->GetByIndex(index);
  ASSERT_NE(p, nullptr);
  // After the first byte come pairs of player id and value. 777 is not a player added here, and
  // the pair behind it must still reach 501.
  Handle(138, std::string(1, 3) + U32(777) + U32(1) + U32(501) + U32(42));
  EXPECT_EQ(p->FLinkValue, 42u);
  Handle(150, U32(501) + U16(9));
  EXPECT_EQ(p->FSectId, 9);
}

TEST_F(RoleRecords, TheSectAndOrganisationTablesNameTheCharacters) {
  std::string sect(47, '\0');
  fixtures::PutU16(sect, 4, 109);  // a player-founded sect: built-in ids are taken
  fixtures::PutShort(sect, 6, 9, "Blade");
  // The figure has its sect id before the table arrives, so the name can only come from the
  // table's handler looking through the characters.
  Own()->FPlayer->FSectId = 109;
  Handle(67, U16(2) + sect + std::string(47, '\0'));
  ASSERT_NE(SessionSlot(&TWorldState::wb_FactionManager)->GetByIndex(SessionSlot(&TWorldState::wb_FactionManager)->IndexOfId(109)), nullptr);
  EXPECT_EQ(Own()->FPlayer->FSectName, "Blade");
  Handle(67, U16(1) + sect.substr(0, 46));  // a cut record stores nothing more

  Own()->FPlayer->FOrgId = 33;
  const std::string name = "Order";
  Handle(68, U16(33) + std::string(60, '\0') + std::string(1, static_cast<char>(name.size())) + name);
  EXPECT_EQ(Own()->FPlayer->FOrgName, "Order");
  // The length byte claims 50 characters and five follow. The whole record is refused, so id 34 is
  // not found.
  Handle(68, U16(34) + std::string(60, '\0') + std::string(1, 50) + "short");  // a name past the end
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->IndexOfId(34), -1);
}

TEST_F(RoleRecords, SectSkillNotesReachOnlyLiveUnitsInUse) {
  TDZ_Fight& f = Fight();
  // With a count of 2, only the first unit is both counted and in use: the second is unused, and
  // the third has index 2, past the end.
  f.FPlayerCount = 2;
  f.FPlayers[0].Used = 1;
  f.FPlayers[0].Id = 10001;
  f.FPlayers[0].Speed = 5;
  f.FPlayers[1].Used = 0;
  f.FPlayers[1].Id = 501;
  f.FPlayers[1].Name = "Down";
  f.FPlayers[2].Used = 1;
  f.FPlayers[2].Id = 502;  // beyond the count
  f.FPlayers[2].Name = "Beyond";
  Handle(50, std::string(1, 4) + U32(10001) + std::string{0, 30});
  ASSERT_NE(f.FPlayers[0].PlayerObject, nullptr);
  EXPECT_EQ(f.FPlayers[0].PlayerObject->FRunning, 1);
  EXPECT_EQ(f.FPlayers[0].PlayerObject->FDuration, 30);
  Handle(50, std::string(1, 5) + U32(501));
  Handle(50, std::string(1, 5) + U32(502));
  EXPECT_TRUE(notices.empty());
  // Sub-code 7 drops the speed from 5 to 1 and 8 brings back the 5, so the earlier speed must be
  // kept in between.
  Handle(50, std::string(1, 7));
  EXPECT_EQ(f.FPlayers[0].Speed, 1);
  EXPECT_EQ(wb_Role1->FSectBoostActive, 1);
  Handle(50, std::string(1, 8));
  EXPECT_EQ(f.FPlayers[0].Speed, 5);
  EXPECT_EQ(wb_Role1->FSavedAction, 1);
  Handle(50, std::string(1, 6));
  EXPECT_EQ(notices, std::vector<std::string>{"门技自动集气(停止)"});
  // Outside a battle sub-code 8 still ends the boost; 5 shows nothing.
  wb_DZ_Fight = nullptr;
  wb_Role1->FSectBoostActive = 1;
  Handle(50, std::string(1, 8));
  EXPECT_EQ(wb_Role1->FSectBoostActive, 1);  // 3..9 need a battle
  // Sub-code 10 lies outside the range that needs a battle, so it sets its mark with wb_DZ_Fight
  // null.
  Handle(50, std::string(1, 10));
  EXPECT_EQ(wb_Role1->FBattleEntryMark1, 1);
}

TEST_F(RoleRecords, LettersLeavingTheSectAndArtSwitches) {
  // Two entries of six bytes each; 58119 raises the notice and 500 adds none.
  Handle(119, U16(58119) + U16(1) + std::string{0, 1} + U16(500) + U16(1) + std::string{0, 1});
  EXPECT_EQ(notices, std::vector<std::string>{"你的师父寄警告函给你  "});
  notices.clear();
  Own()->FPlayer->FSectId = 9;
  Own()->FPlayer->SetSectName("Blade");
  // Only the byte 1 makes the character leave. With 3 the sect stays and nothing is said.
  Handle(124, std::string(1, 3));
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(Own()->FPlayer->FSectId, 9);
  Handle(124, std::string(1, 1));
  EXPECT_EQ(notices, std::vector<std::string>{"你已经脱离门派"});
  EXPECT_EQ(Own()->FPlayer->FSectId, 0);
  EXPECT_EQ(Own()->FPlayer->FSectName, "");
  notices.clear();
  wb_Role1->FArtSlots[3] = 77;
  // The slot already holds 77, and naming the same art again is reported as a failed switch. A
  // different art, 78, is stored without a notice, so the count is still 1 at the end.
  Handle(110, std::string(1, 3) + U16(77));
  EXPECT_EQ(notices, std::vector<std::string>{"武功切换失败, 请稍候再试"});
  Handle(110, std::string(1, 3) + U16(78));
  EXPECT_EQ(wb_Role1->FArtSlots[3], 78);
  Handle(110, std::string(1, 15) + U16(79));  // no slot 15: nothing changes
  EXPECT_EQ(notices.size(), 1u);
}

// Every handler of these messages, cut at every length and with random bytes, keeps
// the stage and faults nowhere (the sanitizers watch).
TEST_F(RoleRecords, EveryCutAndMutationOfTheirMessagesIsHandled) {
  // Character and player 501 must exist, or the messages naming that id would stop at the lookup
  // and leave the code behind it untried.
  AddOther(501);
  wb_PlayerManager->AddPlayer(501);
  std::string sect(47, '\0');
  fixtures::PutU16(sect, 4, 9);
  const std::vector<std::pair<uint8_t, std::string>> messages = {
      {8, MapEnter(1000, 1210, 900, 4)},
      {113, U32(501) + MapEnter(1000, 100, 200, 2)},
      {28, U16(1201) + U16(900)},
      {123, std::string(1, 60) + Value5(1, 5) + std::string(1, 69) + Value5(0, 3)},
      {118, std::string{100, 1, 1} + Value5(0, 2) + std::string{static_cast<char>(181), 3, 5} + Value5(0, 0)},
      {114, std::string{62, 1} + Value5(0, 1) + std::string{85, 2} + Value5(0, 9)},
      {23, U32(501) + Entry23(1, 111, 1, 0) + Entry23(255, 1, 1, 1)},
      {24, U32(501) + std::string{1, 10, 23}},
      {147, U16(700) + U16(5) + std::string{3, 0}},
      {170, U16(1) + U16(2) + U32(3) + U16(4) + U16(5) + U32(6)},
      {138, std::string(1, 3) + U32(501) + U32(42)},
      {150, U32(501) + U16(9)},
      {67, U16(1) + sect},
      {68, U16(33) + std::string(60, '\0') + std::string(1, 2) + "ab"},
      {50, std::string(1, 2) + U32(501)},
      {110, std::string(1, 3) + U16(77)},
      {146, std::string(1, 0) + U32(100) + U16(3) + "abc"},
      {148, U32(5) + std::string(1, 0)},
      {119, U16(58119) + U16(1) + std::string{0, 1}},
      {124, std::string(1, 1)},
      {169, std::string(1, 2)},
  };
  // A fixed seed and unsigned arithmetic that wraps give the same mutations on each run, so a
  // failure can be repeated.
  uint32_t seed = 99;
  for (const auto& [code, payload] : messages) {
    SCOPED_TRACE(static_cast<int>(code));
    // n also reaches the full size, so the uncut message is handled as well. The stage is not
    // reset between messages; each one meets what the earlier ones left.
    for (size_t n = 0; n <= payload.size(); ++n) Ctrl().DispatchServerMessage(code, payload.substr(0, n));
    for (int i = 0; i < 50; ++i) {
      std::string m = payload;
      for (int k = 0; k < 3; ++k) {
        seed = seed * 1103515245u + 12345u;
        // Position and value come from the higher bits, as the low bits of such a generator repeat
        // quickly. The remainder needs a payload of at least one byte, which each entry of the
        // table has.
        m[(seed >> 8) % m.size()] = static_cast<char>(seed >> 24);
      }
      Ctrl().DispatchServerMessage(code, m);
    }
    EXPECT_EQ(Ctrl().FStage, 3);
    // Checked after each code, and fatal, because the messages that follow rely on the own figure.
    ASSERT_NE(wb_ManManager->FOwnMan, nullptr);
  }
}

}  // namespace
