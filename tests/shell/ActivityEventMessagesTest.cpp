// The activity messages (50) of the server's events and kept values in the game stage:
// the treasure, region, maze and wandering NPCs of the current map and their tables,
// the event fight's request, the appearance notice, the battle units' side states, the
// fighter slots' arts and texts, and the values other parts read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "battle/DZ.h"
#include "features/contests/ContestsState.h"
#include "world/ControlState.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "features/contests/ActivityEvents.h"
#include "features/mall/Tol_LogoutStudy.h"
#include "net/CheckKeys.h"
#include "support/HostileBytes.h"
#include "support/OwnSender.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "features/mall/MallState.h"
#include "world/WorldState.h"

namespace {

// Sends whole server messages into the stage: each test joins U8, U16 and U32 pieces into a body,
// hands it to Dispatch as message 50, and reads the outcome from the activity state, the map's
// NPCs, the notices or the packets sent. The first body byte picks the case and the rest are its
// fields or records. The outcome can depend on the current map or the global battle, so tests set
// those before dispatching. Where a test puts a local object behind a wb_ global, it puts the
// earlier pointer back, because the local dies with the test.
struct ActivityEvents : OthersFixture {
  TActivityEventsState& State() { return *ActivityEventsState(); }
  // An NPC of the current map with this code, standing at X, Y, shown or hidden.
  Twb_NPC& Npc(uint16_t code, int32_t x, int32_t y, uint8_t shown) {
    // AddNpc answers an index, which GetByIndex turns into the NPC. Tests hold several of these
    // references across later calls, so they rely on the manager leaving its NPCs in place when it
    // adds one.
    const int32_t i = wb_NPCManager->AddNpc(static_cast<uint16_t>(900 + wb_NPCManager->FTop), code, "npc");
    Twb_NPC& n = *wb_NPCManager->GetByIndex(i);
    n.FX = x;
    n.FY = y;
    n.FShown = shown;
    return n;
  }
  // Hides the fixture's OnMap, which takes an id and a name; a test that needs that one has to
  // write OthersFixture::OnMap.
  void OnMap(int32_t map) { Own().SetMapNo(map); }
  static std::string Placement(uint32_t code, uint16_t x, uint16_t y, uint8_t mode) {
    return U32(code) + U16(x) + U16(y) + U8(mode);
  }
};

TEST_F(ActivityEvents, TreasurePlacementsFillTheTableAndMoveOnlyTheCurrentMapsNpcs) {
  ASSERT_NE(ActivityEventsState(), nullptr);
  // The message carries X and Y but no map, so the map has to be found from the coordinates.
  // Taking them from the secret place table makes that lookup succeed, and the asserts ensure that
  // one place is here and the other elsewhere.
  const events::TPlace home = *events::SecretPlace(1);  // on map 1000
  const events::TPlace away = *events::SecretPlace(30);
  ASSERT_EQ(home.Map, 1000);
  ASSERT_NE(away.Map, 1000);
  Twb_NPC& treasure = Npc(59012, 50, 60, 0);
  Twb_NPC& region = Npc(59007, 70, 80, 0);

  // Placed on this map: stored under its index, moved (home point too) and shown.
  Dispatch(50, U8(18) + Placement(59012, home.X, home.Y, 1));
  // The index is not the code minus 59000: 59012 lies at 6, not 12, which is what remains when the
  // six region codes 59005 to 59010 are left out.
  EXPECT_EQ(State().Treasures[6].Code, 59012);
  EXPECT_EQ(State().Treasures[6].Map, 1000);
  EXPECT_EQ(treasure.FX, home.X);
  EXPECT_EQ(treasure.FAY, home.Y);
  EXPECT_EQ(treasure.FShown, 1);
  // A region code is no treasure: nothing at all.
  Dispatch(50, U8(18) + Placement(59007, home.X, home.Y, 1));
  EXPECT_EQ(region.FX, 70);
  EXPECT_EQ(region.FShown, 0);
  // Elsewhere: the table only.
  Dispatch(50, U8(18) + Placement(59000, away.X, away.Y, 1));
  EXPECT_EQ(State().Treasures[0].Map, away.Map);
  // No secret place there: skipped.
  Dispatch(50, U8(18) + Placement(59001, 3, 3, 1));
  EXPECT_EQ(State().Treasures[1].Code, 0);
  // Removed: the entry cleared, the NPC hidden.
  Dispatch(50, U8(18) + Placement(59012, home.X, home.Y, 2));
  EXPECT_EQ(State().Treasures[6].Code, 0);
  EXPECT_EQ(treasure.FShown, 0);
}

TEST_F(ActivityEvents, RegionsOpenAndCloseTheirNpcsOnlyOnTheirMaps) {
  Twb_NPC& region = Npc(59005, 10, 10, 0);  // map 4000's
  Twb_NPC& treasure = Npc(59004, 10, 10, 1);
  // Region flags are indexed by code minus 59005, so 59010 sets index 5, and the treasure code
  // 59004 just below sets nothing. Flags are set whatever the current map is; the NPC's visibility
  // depends on it.
  Dispatch(50, U8(20) + U32(59005) + U32(59010) + U32(59004));
  EXPECT_EQ(State().Regions, (std::array<uint8_t, 6>{1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(region.FShown, 0) << "the own map is 1000";
  OnMap(4000);
  Dispatch(50, U8(20) + U32(59005));
  EXPECT_EQ(region.FShown, 1);
  Dispatch(50, U8(19) + U32(59005) + U32(59004));
  EXPECT_EQ(region.FShown, 0);
  EXPECT_EQ(treasure.FShown, 1);
  EXPECT_EQ(State().Regions[0], 0);
}

TEST_F(ActivityEvents, MazeRoomsHideEveryMarkerThenShowTheRoomsSent) {
  OnMap(events::kMazeMap);
  std::vector<Twb_NPC*> markers;
  // Marker k stands in room 1 + 4k, that is rooms 1, 5, 9, 13, 17 and 21, so markers[1] belongs to
  // room 5 and markers[5] to room 21.
  for (uint16_t k = 0; k < 6; ++k) markers.push_back(&Npc(56660 + k, events::MazeRoom(1 + 4 * k)->X, events::MazeRoom(1 + 4 * k)->Y, 1));
  State().MazeRooms[3] = 9;
  Dispatch(50, U8(21));
  for (Twb_NPC* m : markers) EXPECT_EQ(m->FShown, 0);
  EXPECT_EQ(State().MazeRooms[3], 0);

  // Each record is a room byte and a 16-bit value, and room n is kept at n - 1: room 5 at index 4,
  // room 21 at index 20.
  Dispatch(50, U8(21) + U8(5) + U16(7) + U8(21) + U16(8));
  EXPECT_EQ(State().MazeRooms[4], 7);
  EXPECT_EQ(State().MazeRooms[20], 8);
  EXPECT_EQ(markers[1]->FShown, 1);
  EXPECT_EQ(markers[5]->FShown, 1);
  EXPECT_EQ(markers[0]->FShown, 0);
  // Room 25 ends the message: rooms before it are kept.
  Dispatch(50, U8(21) + U8(1) + U16(3) + U8(25) + U16(3) + U8(2) + U16(3));
  EXPECT_EQ(State().MazeRooms[0], 3);
  EXPECT_EQ(State().MazeRooms[1], 0);
}

// Check bytes that name their accessor.
struct TEventKeys final : ICheckKeys {
  int Modulus() const override { return 7; }
  uint8_t CheckByte(int k) const override { return static_cast<uint8_t>(0x60 + k); }
  double RunningValue() const override { return 0; }
};

TEST_F(ActivityEvents, TheEventFightAsksForTheGroupOfItsPlace) {
  TEventKeys keys;
  TOwnSender sender;
  sender.SetCheckKeys(&keys);
  Twb_MsgSender* saved = std::exchange(wb_MsgSender, sender.get());
  // Four places share a group: 12021 + (n - 1) / 4 in whole numbers, so place 4 gives 12021, place
  // 5 gives 12022 and place 24 gives 12021 + 5 = 12026. The cases sit on the borders: 0 and 25 lie
  // just outside.
  struct TCase {
    uint8_t n;
    uint32_t group;  // 0: nothing sent
  } cases[] = {{1, 12021}, {4, 12021}, {5, 12022}, {24, 12026}, {0, 0}, {25, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int{c.n});
    // Sent() hands over what has been collected and empties it, so this call discards packets from
    // before this case.
    Sent();
    Dispatch(50, U8(22) + U8(c.n));
    const std::vector<std::string> sent = Sent();
    if (c.group == 0) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    const std::string& m = sent[0];
    ASSERT_GE(m.size(), 21u);
    EXPECT_EQ(m.substr(0, 11), std::string("\x30", 1) + U32(0) + U8(1) + U8(1) + U8(0) + U8(3) + U8(0) + U8(0));
    EXPECT_EQ(m.substr(11, 4), U32(c.group));
    // Put together low byte first and checked only against an upper limit. The casts matter: a
    // plain char of 0x80 or more can be negative and would spoil the number.
    EXPECT_LT(static_cast<uint8_t>(m[15]) | static_cast<uint8_t>(m[16]) << 8 | static_cast<uint8_t>(m[17]) << 16, 99999);
    EXPECT_EQ(m.substr(19, 4), U16(0) + U16(0));
  }
  wb_MsgSender = saved;
}

TEST_F(ActivityEvents, AnAppearanceNamesTheMapAndItsFullCoordinates) {
  Dispatch(50, U8(90) + U16(1) + U16(4000) + U16(100) + U16(200));
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_NE(Notices()[0].find(" 出现在衡山12900,9800"), std::string::npos) << Notices()[0];
  // Notices() here reads the list without emptying it, so the first notice is cleared by hand
  // before the next ones are counted.
  wb_NoteForm->FMessages.clear();
  SessionValue(&TWorldState::wb_GMView) = 1;
  Dispatch(50, U8(90) + U16(1) + U16(9999) + U16(100) + U16(200));
  SessionValue(&TWorldState::wb_GMView) = 0;
  ASSERT_EQ(Notices().size(), 2u);
  EXPECT_NE(Notices()[0].find(" 出现在100,200"), std::string::npos);
  EXPECT_EQ(Notices()[1], "** 9999-100-200**");
}

TEST_F(ActivityEvents, TheWanderingNpcGoesToItsPlaceOrAway) {
  OnMap(1305);  // place 11
  Twb_NPC& npc = Npc(events::kWanderingNpc, 5, 5, 1);
  Dispatch(50, U8(92) + U8(11));
  EXPECT_EQ(npc.FX, 2159);
  EXPECT_EQ(npc.FAY, 639);
  EXPECT_EQ(npc.FShown, 1);
  EXPECT_EQ(State().WanderMap, 1305);
  Dispatch(50, U8(92) + U8(1));  // on map 3301: hidden here
  EXPECT_EQ(npc.FShown, 0);
  EXPECT_EQ(State().WanderMap, 3301);
  // Shown again by hand, since the NPC is already hidden and place 0 has to be seen hiding it.
  npc.FShown = 1;
  Dispatch(50, U8(92) + U8(0));
  EXPECT_EQ(npc.FShown, 0);
  EXPECT_EQ(State().WanderMap, 0);
}

TEST_F(ActivityEvents, CompanionsAndBattleLeavers) {
  OnMap(1000);
  OthersFixture::OnMap(20002, "Ally");
  // Records of an id and a 16-bit value. The second 20002 finds its earlier entry and overwrites 5
  // with 9 in slot 0. Names come from characters the scene has, so 30003 gets an empty one.
  Dispatch(50, U8(38) + U32(20002) + U16(5) + U32(30003) + U16(6) + U32(20002) + U16(9));
  EXPECT_EQ(State().Companions[0].Id, 20002);
  EXPECT_EQ(State().Companions[0].Value, 9);
  EXPECT_EQ(State().Companions[0].Name, "Ally");
  EXPECT_EQ(State().Companions[1].Id, 30003);
  EXPECT_EQ(State().Companions[1].Name, "");
  Dispatch(50, U8(40) + U32(20002));
  Dispatch(50, U8(40) + U32(30003));
  Dispatch(50, U8(41));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Ally离开战斗", "人数不足，或不合理"}));
}

struct ActivityBattle : ActivityEvents {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  static constexpr int32_t kOther = 20002;
  // Unit 0 is the player's and unit 1 another character's. They are entered as players first,
  // because MergeUnitLists carries them into the FUnits list, and the global is set last, when the
  // fight is complete.
  void SetUp() override {
    ActivityEvents::SetUp();
    fight->FPlayerCount = 2;
    fight->FPlayers[0].Used = 1;
    fight->FPlayers[0].Id = 501;
    fight->FPlayers[0].OwnerId = kOwn;
    fight->FPlayers[1].Used = 1;
    fight->FPlayers[1].Id = 502;
    fight->FPlayers[1].OwnerId = kOther;
    fight->MergeUnitLists();
    fight->FUnitCount = 2;
    wb_DZ_Fight = fight.get();
  }
  void TearDown() override {
    // The fight is destroyed with the fixture after TearDown, so the global must let go of it
    // first.
    wb_DZ_Fight = nullptr;
    ActivityEvents::TearDown();
  }
  // The side states belong to one battle: asked with a different fight, UnitsOf starts them from
  // zero. Passing the fixture's own fight keeps what the messages stored.
  events::TUnitSideState& Unit(int i) { return State().UnitsOf(fight.get())[static_cast<size_t>(i)]; }
  // Thirteen bytes: the character, the effect, then 11, 300 and 22, which become FirstValue,
  // Counter and SecondValue when the effect keeps values. Effect k has its flag at index k - 1.
  static std::string EffectSet(uint32_t who, uint8_t k) { return U32(who) + U8(k) + U16(11) + U32(300) + U16(22); }
};

// As the battle enters them, player units own nothing: such a unit is controlled by
// its own character, so the own unit is found by the own id.
TEST_F(ActivityBattle, AUnitWithoutAnOwnerIsControlledByItsOwnId) {
  fight->FUnits[0].OwnerId = 0;
  fight->FUnits[0].Id = kOwn;
  fight->FUnits[1].OwnerId = 0;
  Dispatch(50, U8(79) + EffectSet(kOwn, 3));
  EXPECT_EQ(Unit(0).Effects[2], 1);
  EXPECT_EQ(State().OwnEffects[2], 1);
  EXPECT_EQ(Unit(1).Effects[2], 0);
  Dispatch(50, U8(85) + U32(kOwn) + U8(3) + U8(1));
  EXPECT_EQ(Unit(0).Effects[2], 0);
  EXPECT_EQ(State().OwnEffects[2], 0);
}

TEST_F(ActivityBattle, EffectsSetFlagsAndOnlyEffectsThreeAndFourStoreValues) {
  Dispatch(50, U8(79) + EffectSet(kOther, 2));
  EXPECT_EQ(Unit(1).Effects[1], 1);
  EXPECT_EQ(Unit(1).Counter, 0);
  EXPECT_TRUE(fight->FCommands[1].Name.Empty()) << "the command table is not rebuilt for another unit";
  Dispatch(50, U8(79) + EffectSet(kOwn, 3));
  EXPECT_EQ(Unit(0).Effects[2], 1);
  EXPECT_EQ(Unit(0).FirstValue, 11);
  EXPECT_EQ(Unit(0).Counter, 300);
  EXPECT_EQ(Unit(0).SecondValue, 22);
  EXPECT_EQ(State().OwnEffects[2], 1);
  EXPECT_FALSE(fight->FCommands[1].Name.Empty()) << "the command table is rebuilt";
  // Effect 5 ends the message.
  Dispatch(50, U8(79) + EffectSet(kOther, 5) + EffectSet(kOther, 4));
  // The reading stops at the refused effect, so the valid effect 4 behind it is lost too.
  EXPECT_EQ(Unit(1).Effects[3], 0);

  // Mode 1 for another unit clears only its flag; mode 2 its values.
  Dispatch(50, U8(85) + U32(kOther) + U8(2) + U8(1));
  EXPECT_EQ(Unit(1).Effects[1], 0);
  EXPECT_EQ(State().OwnEffects[2], 1);
  Dispatch(50, U8(85) + U32(kOwn) + U8(3) + U8(1) + U32(kOwn) + U8(3) + U8(2));
  EXPECT_EQ(State().OwnEffects[2], 0);
  EXPECT_EQ(Unit(0).Counter, 0);
}

TEST_F(ActivityBattle, CountersKeepTheirLastDropAndMarksFindBothUnits) {
  Dispatch(50, U8(79) + EffectSet(kOwn, 4));  // counter 300
  // Case 81 finds the unit by its unit id 501, not by its character. The drop is old minus new,
  // 300 - 120 = 180.
  Dispatch(50, U8(81) + U32(501) + U32(120));
  EXPECT_EQ(Unit(0).LastDrop, 180);
  EXPECT_EQ(Unit(0).Counter, 120);
  // Set by hand to see the next message leave it alone: a rise from 120 to 400 changes the
  // counter, but neither the last drop nor this mark.
  Unit(0).DropShown = 1;
  Dispatch(50, U8(81) + U32(501) + U32(400));
  EXPECT_EQ(Unit(0).LastDrop, 180);
  EXPECT_EQ(Unit(0).DropShown, 1);
  EXPECT_EQ(Unit(0).Counter, 400);

  Dispatch(50, U8(84) + U32(502) + U32(502) + U32(77));
  EXPECT_EQ(Unit(1).Mark, 1);
  EXPECT_EQ(Unit(1).MarkValue, 77);
  EXPECT_EQ(Unit(0).Mark, 0);
  Dispatch(50, U8(87) + U32(501) + U8(3) + U32(999) + U8(4));
  Dispatch(50, U8(88) + U8(6));
  EXPECT_EQ(Unit(0).Side, 3);
  EXPECT_EQ(State().BattleState, 6);
  // A new battle starts its units afresh.
  const auto other = std::make_unique<TDZ_Fight>();
  EXPECT_EQ(State().UnitsOf(other.get())[0].Counter, 0);
}

TEST_F(ActivityBattle, ABattleWithoutUnitsOrNoBattleTakesNothing) {
  // The units are still in the array; only the count hides them, so a search has to respect
  // FUnitCount.
  fight->FUnitCount = 0;
  Dispatch(50, U8(79) + EffectSet(kOwn, 3));
  EXPECT_EQ(State().OwnEffects[2], 0);
  wb_DZ_Fight = nullptr;
  Dispatch(50, U8(81) + U32(501) + U32(120));
  EXPECT_EQ(State().Units[0].Counter, 0);
}

TEST_F(ActivityEvents, TheBattleScenesActivitySwitchAndItsReply) {
  TDZ scene;
  TDZ* const saved = wb_DZ;
  wb_DZ = &scene;
  // Bits above the low byte, to see them survive: 0x300 becomes 0x301, not 1.
  wb_DZ->FMarks[124] = 0x300;
  Dispatch(50, U8(91) + U8(1));
  EXPECT_EQ(wb_DZ->ActivitySwitch(), 1);
  EXPECT_EQ(wb_DZ->FMarks[124], 0x301) << "only the member's first byte";
  Dispatch(50, U8(91) + U8(2));
  EXPECT_EQ(wb_DZ->ActivitySwitch(), 1);
  Dispatch(50, U8(91) + U8(0));
  EXPECT_EQ(wb_DZ->ActivitySwitch(), 0);
  Sent();
  Dispatch(50, U8(91) + U8(3));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x09", 2)});
  wb_DZ = saved;
}

TEST_F(ActivityEvents, FighterSlotArtsAreKeptOnlyForTheSlotsThatGetThem) {
  TSC_KFManager kf;
  TSC_KFManager* saved = std::exchange(wb_KFManager, &kf);
  // One 24-byte art record: 2 for the number, 7 filler bytes, 1 for the name length and 14 for the
  // name, padded with zeros. The 14-letter name below fills it exactly.
  const auto art = [](uint16_t no, const std::string& name) {
    std::string r = U16(no) + std::string(7, '\x05') + U8(static_cast<uint8_t>(name.size())) + name;
    r.resize(24, '\0');
    return r;
  };
  // After the slot and a further 16-bit field come the records. Number 9000 is skipped without
  // ending the message, since the two behind it are kept.
  Dispatch(50, U8(64) + U16(7) + U16(0) + art(9000, "skip") + art(12400, "abcdefghijklmn") + art(10001, "x"));
  size_t slots = 0;
  for (const auto& list : kf.FFighterSelfMadeRecords) slots += list.empty() ? 0 : 1;
  EXPECT_EQ(slots, 1u);
  EXPECT_EQ(kf.FFighterSelfMadeRecords[7].size(), 2u);
  EXPECT_EQ(kf.GetArtName(12400, 7), "abcdefghijklmn");
  EXPECT_EQ(kf.GetArtName(12400, 8), "");
  // The same number again replaces; 12401 ends the message.
  Dispatch(50, U8(64) + U16(7) + U16(0) + art(10001, "y") + art(12401, "no") + art(10002, "z"));
  EXPECT_EQ(kf.FFighterSelfMadeRecords[7].size(), 2u);
  EXPECT_EQ(kf.GetArtName(10001, 7), "y");
  // A slot outside 1..200 takes nothing.
  Dispatch(50, U8(64) + U16(201) + U16(0) + art(10005, "w"));
  EXPECT_TRUE(kf.FFighterSelfMadeRecords[0].empty());
  wb_KFManager = saved;

  // Each text is a length byte and a fixed field of 8 bytes. The length 20 is larger than the
  // field, so only those 8 are taken.
  Dispatch(50, U8(63) + U16(3) + U16(0) + U8(2) + "ab" + std::string(6, '\0') + U8(20) + "12345678");
  ASSERT_NE(State().SlotTexts(3, false), nullptr);
  EXPECT_EQ((*State().SlotTexts(3, false))[0], "ab");
  EXPECT_EQ((*State().SlotTexts(3, false))[1], "12345678");
  EXPECT_EQ(State().SlotTexts(4, false), nullptr);
}

TEST_F(ActivityEvents, KeptValues) {
  // 24: the art block, 9-byte records; what is missing counts as zero.
  wb_Role1->FArts[1].ArtNo = 55;
  Dispatch(50, U8(24) + U8(1) + U16(7) + U32(900) + U16(1201));
  EXPECT_EQ(wb_Role1->FArts[0].Level, 7);
  EXPECT_EQ(wb_Role1->FArts[0].Value3, 900u);
  EXPECT_EQ(wb_Role1->FArts[0].ArtNo, 1201);
  EXPECT_EQ(wb_Role1->FArts[1].ArtNo, 0);
  // 43 with four bytes: four levels.
  wb_Role1->FResistances = {0, 0, 0, 0, 0, 9};
  Dispatch(50, U8(43) + U8(1) + U8(2) + U8(3) + U8(4));
  EXPECT_EQ(wb_Role1->FResistances, (std::array<uint8_t, 6>{0, 1, 2, 3, 4, 9}));
  // 71: 1 locks, 3 leaves, 2 unlocks.
  Dispatch(50, U8(71) + U8(1));
  Dispatch(50, U8(71) + U8(3));
  EXPECT_EQ(SessionValue(&TContestsState::FCommandsLocked), 1);
  Dispatch(50, U8(71) + U8(2));
  EXPECT_EQ(SessionValue(&TContestsState::FCommandsLocked), 0);
  // 121: the high part of the combat experience.
  wb_Role1->FCombatExp = 5;
  Dispatch(50, U8(121) + U8(2));
  // The message's 2 counts steps of 2,000,000,000 on top of FCombatExp: 2 x 2,000,000,000 + 5.
  EXPECT_EQ(wb_Role1->GetCombatExperience(), 4'000'000'005ull);
  Dispatch(50, U8(42));
  EXPECT_EQ(wb_Role1->FBattleFlag, 1);
  Dispatch(50, U8(70) + U16(33));
  Dispatch(50, U8(25) + U16(44));
  Dispatch(50, U8(93) + "\x01\x02");
  ASSERT_NE(wb_ControlState, nullptr);
  EXPECT_EQ(wb_ControlState->FSlotValue, 33) << "the control panel's art limit";
  EXPECT_EQ(State().CarriedValue, 44);
  EXPECT_EQ(State().PanelBlock[1], 2);
  Known(20002, "Pal");
  Dispatch(50, U8(109) + U16(0) + U32(20002) + U8(4) + U32(30003) + U8(5));
  Dispatch(50, U8(110) + U32(20002) + U8(6));
  // 30003 is not a known player, so its byte is dropped. count() is used because operator[] would
  // create the entry it looks for.
  EXPECT_EQ(State().PlayerBytes.count(30003), 0u);
  EXPECT_EQ(State().PlayerBytes[20002], 6);
}

TEST_F(ActivityEvents, PracticeFiguresFillTheSelfStudyTableWithoutTheTrainingWindow) {
  TTol_LogoutStudy study;
  TTol_LogoutStudy* saved = std::exchange(SessionState<TMallState>()->wb_TolLogoutStudy, &study);
  study.FStudyTable[0].First = 4;
  Dispatch(50, U8(23) + U16(1201) + U16(8) + U32(5000) + U16(1202) + U16(9) + U32(6000));
  // The 8-byte records hold a number, a level and a 32-bit value but nothing for First, so the 4
  // must survive.
  EXPECT_EQ(study.FStudyTable[0].First, 4);
  EXPECT_EQ(study.FStudyTable[0].ArtNo, 1201);
  EXPECT_EQ(study.FStudyTable[1].Level, 9);
  EXPECT_EQ(study.FStudyTable[1].Value3, 6000u);
  SessionState<TMallState>()->wb_TolLogoutStudy = saved;
}

TEST_F(ActivityEvents, HostileBodiesEndOnlyTheirMessage) {
  OnMap(events::kMazeMap);
  const std::vector<std::string> samples = {
      U8(18) + Placement(59012, 160, 120, 1), U8(19) + U32(59005), U8(21) + U8(5) + U16(7),
      U8(22) + U8(3), U8(24) + std::string(450, '\x01'), U8(38) + U32(20002) + U16(5),
      U8(63) + U16(3) + U16(0) + U8(2) + "ab" + std::string(6, '\0'), U8(64) + U16(7) + U16(0) + std::string(24, '\x27'),
      U8(79) + U32(kOwn) + U8(3) + std::string(8, '\0'), U8(90) + std::string(8, '\x10'), U8(92) + U8(3),
      U8(109) + U16(0) + U32(1) + U8(1)};
  THostileBytes rng(262);
  for (int i = 0; i < 1000; ++i) {
    const std::string& payload = samples[rng.Below(samples.size())];
    // One time in three the sub-code stays and random bytes, fewer than 120, follow it; otherwise
    // a valid sample is altered. Keeping the first byte leads the random bytes into a real case
    // instead of an unknown one.
    const std::string bytes = rng.OneIn(3) ? payload.substr(0, 1) + rng.Bytes(rng.Below(120)) : rng.Mutate(payload);
    EXPECT_NO_THROW(Dispatch(50, bytes));
    ASSERT_EQ(Ctrl().FStage, 3);
  }
}

}  // namespace
