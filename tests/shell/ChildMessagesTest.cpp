// The children's messages in the game stage: the own child record (191/68), the list
// of children on the map (191/82), names, states, returns and departures (191/65,
// 76-78), the state marks (184/181), the map entry (8) and characters arriving (97);
// and every one of them against hostile payloads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "OthersFixture.h"
#include "features/children/Ozm_ChildMenu.h"
#include "features/children/Ozm_ViewChild.h"
#include "fixtures/ChildRecordWriter.h"
#include "hud/ControlForm.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "text/LocaleText.h"
#include "support/HostileBytes.h"
#include "support/LentItemRecords.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_KidManager.h"
#include "features/children/ChildrenState.h"

namespace {

// A child's id is its parent's id plus this offset, so the child of 20001 is 30020001. The helpers
// below take the parent's id and add it themselves.
constexpr int32_t kOffset = 30'000'000;

// Builds payloads byte by byte and feeds them to the running stage with Dispatch, then reads the
// result from the child manager, the roster and the parents' records. For code 191 the first
// payload byte is the sub-code that picks the action.
struct ChildMessages : OthersFixture {
  static std::string Sub(uint8_t sub) { return U8(sub); }
  // The id and Parent1 both derive from kOwn, which ties the record to the own character.
  static std::string OwnRecord() {
    TOwnChildSpec s;
    s.ChildId = kOwn + kOffset;
    s.Parent1 = kOwn;
    s.Name = "小宝";
    s.X = 1200;
    s.Y = 900;
    s.Map = 1000;
    return WriteOwnChildRecord(s);
  }
  static std::string MapRecord(int32_t parent, uint8_t state = 0, uint16_t x = 1300, uint16_t y = 900) {
    TChildMapSpec s;
    s.Id = static_cast<uint32_t>(parent + kOffset);
    s.Name = "kid";
    s.State = state;
    s.X = x;
    s.Y = y;
    return WriteChildMapRecord(s);
  }
  TOzm_ChildManager& Children() { return *SessionSlot(&TWorldState::wb_ChildManager); }
  // Gives null when the child has no figure in the manager, even if the roster still lists it;
  // several tests rely on that difference.
  TOzm_ChildMan* Child(int32_t parent) { return SessionSlot(&TWorldState::wb_ChildManager)->FindById(parent + kOffset); }
  // One entry is five bytes: item, value, tag. The value stands before the tag here, whereas
  // CountEntries takes the tag first.
  static std::string BagEntry(uint16_t item, uint16_t value, uint8_t tag) { return U16(item) + U16(value) + U8(tag); }
};

TEST_F(ChildMessages, TheOwnChildAndTwoMoreArriveAfterTheEntry) {
  OnMap(20001, "头");
  OnMap(20002, "员");
  Dispatch(191, Sub(68) + OwnRecord());
  ASSERT_NE(Children().FOwnChild, nullptr);
  EXPECT_EQ(Children().FOwnChild->GetName(), "小宝");
  EXPECT_EQ(Own().FHasChild, 1);
  // The own child and the first two records make three. State 5 keeps 20003 without a figure, not
  // its absent parent: 20004 below has no parent on the map either and still gets one.
  Dispatch(191, Sub(82) + U16(1000) + MapRecord(20001) + MapRecord(20002) + MapRecord(20003, 5));
  EXPECT_EQ(Children().FCount, 3);
  EXPECT_NE(Child(20001), nullptr);
  EXPECT_NE(Child(20002), nullptr);
  EXPECT_EQ(Child(20003), nullptr);
  EXPECT_EQ(Man(20001)->FHasChild, 1);
  EXPECT_EQ(Player(20001)->FHasChild, 1);
  // A record cut short: the message ends there, the one before it stays.
  Dispatch(191, Sub(82) + U16(1000) + MapRecord(20004) + MapRecord(20005).substr(0, 20));
  EXPECT_NE(Child(20004), nullptr);
  EXPECT_EQ(Child(20005), nullptr);
  // The sect sub-codes are not the children's.
  EXPECT_STREQ(Ctrl().ServerHandlerName(191, Sub(68)), "OnChildMessage");
  EXPECT_STREQ(Ctrl().ServerHandlerName(191, Sub(2)), "OnSectSystemPenalties");
}

TEST_F(ChildMessages, NamesStatesReturnsAndDepartures) {
  OnMap(20001, "头");
  Dispatch(191, Sub(82) + U16(1000) + MapRecord(20001));
  TOzm_ChildMan* c = Child(20001);
  ASSERT_NE(c, nullptr);
  // The trailing zero bytes are padding and must not end up in the name.
  Dispatch(191, Sub(65) + U32(20001 + kOffset) + std::string("新名") + std::string(3, '\0'));
  EXPECT_EQ(c->GetName(), "新名");
  Dispatch(191, Sub(76) + U32(20001 + kOffset) + U8(5));
  EXPECT_EQ(c->FState, 5);
  // State 5 sets bit 2 of FWindOn and wind mode 1; the return below switches to mode 2.
  EXPECT_EQ(c->FWindOn & 2, 2);
  EXPECT_EQ(c->FWindMode, 1);
  // The roster holds its own copy of the state, which has to follow the figure's. Only one child
  // is listed, so its record is the first.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_KidManager)->FRecords[0].State, 5);
  // The parent moves before the child returns. The child was listed at 1300, 900, which is 200
  // away from the new x, so the distance check below fails if it merely stays where it was.
  Man(20001)->PlaceAt(1500, 950, 4);
  Dispatch(191, Sub(77) + U32(20001 + kOffset));
  EXPECT_EQ(c->FState, 0);
  EXPECT_EQ(c->FWindMode, 2);
  EXPECT_EQ(c->FWindLevel, 40);
  const int32_t dx = c->GetX() - 1500, dy = c->GetY() - 950;
  EXPECT_LE(dx * dx + dy * dy, 61 * 61);  // beside its parent
  EXPECT_EQ(SessionSlot(&TWorldState::wb_KidManager)->FRecords[0].State, 0);
  Dispatch(191, Sub(78) + U32(20001 + kOffset));
  EXPECT_EQ(Child(20001), nullptr);
  EXPECT_EQ(Player(20001)->FHasChild, 0);
  // Ids of 2^31 and above name no child.
  Dispatch(191, Sub(82) + U16(1000) + MapRecord(20001));
  // The low 31 bits are those of the child just listed again, so code that dropped the top bit
  // would remove it.
  Dispatch(191, Sub(78) + U32(0x8000'0000u + 20001 + kOffset));
  EXPECT_NE(Child(20001), nullptr);
}

TEST_F(ChildMessages, StateMarksDisguiseChildrenAndMarkTheOwnPanel) {
  OnMap(20001, "头");
  Dispatch(191, Sub(82) + U16(1000) + MapRecord(20001));
  // The marks are keyed by the parent's id, without the offset. Mark 9 becomes sprite 129, and the
  // entry for 20002, who has no child here, must do no harm.
  Dispatch(184, U8(181) + U32(20001) + U16(9) + U32(20002) + U16(3));
  EXPECT_EQ(Child(20001)->FDisguised, 1);
  EXPECT_EQ(Child(20001)->FDisguiseSprite, 129);
  // Mark 0 takes the disguise off again.
  Dispatch(184, U8(181) + U32(20001) + U16(0));
  EXPECT_EQ(Child(20001)->FDisguised, 0);
  // The panel part runs only if the fixture has a control form. Here mark 12 becomes code 133, so
  // the panel does not share the sprite's offset: 121 is added instead of 120.
  if (wb_ControlForm) {
    Dispatch(184, U8(181) + U32(kOwn) + U16(12) + U8(1));  // a cut record after it
    EXPECT_EQ(wb_ControlForm->FMarkCode, 133);
    EXPECT_EQ(wb_ControlForm->FMarkChanged, 1);
  }
}

TEST_F(ChildMessages, AMapEntryKeepsOnlyTheOwnChildBesideTheOwnCharacter) {
  OnMap(20001, "头");
  Dispatch(191, Sub(68) + OwnRecord());
  Dispatch(191, Sub(82) + U16(1000) + MapRecord(20001));
  ASSERT_EQ(Children().FCount, 2);
  // An unusual speed, so that finding 333 on the child afterwards proves it was taken from its
  // parent.
  Own().FSpeed = 333;
  Dispatch(8, U16(1000) + U16(600) + U16(500) + U8(2));
  EXPECT_EQ(Children().FCount, 1);
  // The pointer is read after the map entry and not kept from before it, as the entry rearranges
  // the manager's children.
  TOzm_ChildMan* c = Children().FOwnChild;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FSpeed, 333);
  EXPECT_EQ(c->FMapNo, 1000);
  const int32_t dx = c->GetX() - 600, dy = c->GetY() - 500;
  // The own child was recorded at 1200, 900, so staying there would put it 600 away on x alone,
  // far outside the 91 allowed.
  EXPECT_LE(dx * dx + dy * dy, 91 * 91);
}

TEST_F(ChildMessages, ACharacterArrivingBringsItsChildFromTheRoster) {
  Known(20001, "头").FHasChild = 1;
  TChildMapSpec s;
  s.Id = 20001 + kOffset;
  s.Name = "kid";
  // Listed while the parent was away: the roster keeps it.
  Dispatch(191, Sub(82) + U16(1000) + WriteChildMapRecord(s));
  // Removes the figure only. The roster record survives, and the arrival below must build the
  // child again from it.
  Children().RemoveChild(20001 + kOffset);
  Dispatch(97, ShortRecord(20001, 1400, 880));
  const TOzm_ChildMan* c = Child(20001);
  ASSERT_NE(c, nullptr);
  const int32_t dx = c->GetX() - 1400, dy = c->GetY() - 880;
  EXPECT_LE(dx * dx + dy * dy, 61 * 61);
}

// ---- The own child's bag and equipment ----

struct ChildBagMessages : ChildMessages {
  void SetUp() override {
    // The base set-up has to run first; the item records are added on top of the stage it
    // prepares.
    ChildMessages::SetUp();
    FRecords.Define(1001, 5, 1);
    // Grants that carry no tag of their own take it from FullValue, so pieces of 3001 turn up in
    // the bag under tag 9.
    FRecords.Define(3001, 20).FullValue = 9;
  }
  // A member, so the lent records last for the whole test and not just for SetUp.
  TLentItemRecords FRecords{100};
};

TEST_F(ChildBagMessages, ItemsMoveBetweenTheBagsAndOntoTheChild) {
  OnMap(20001, "头");
  Dispatch(191, Sub(68) + OwnRecord());
  Dispatch(191, Sub(82) + U16(1000) + MapRecord(20001));
  TOzm_ChildManager& c = Children();
  ASSERT_TRUE(wb_Role1->AddBagItem(1001, 3, 0, 4));
  // Into the child's bag, out of the parent's; an entry cut short is dropped.
  Dispatch(191, Sub(69) + BagEntry(1001, 3, 4) + BagEntry(1001, 3, 4).substr(0, 3));
  EXPECT_EQ(c.CountEntries(2, 1001, 4, 3), 1);
  EXPECT_EQ(wb_Role1->CountBagItem(1001), 0);
  Dispatch(191, Sub(70) + BagEntry(1001, 3, 4));
  EXPECT_EQ(c.CountItems(), 0);
  EXPECT_EQ(wb_Role1->CountBagItem(1001), 1);
  // Put on: the marked entry leaves the bag; the figure shows it.
  c.AddItem(1001, 3, 4);
  // The entry is marked before the server's answer, because the answer takes a marked entry out of
  // the bag. Equipping uses mark 18, using up below uses 16.
  c.MarkItem(1001, 3, 18, 4);
  // The last byte is the slot counted from one: 1 fills Equipment[0], and the figure's FEquip[0]
  // follows.
  Dispatch(191, Sub(71) + U32(kOwn + kOffset) + BagEntry(1001, 3, 4) + U8(1));
  EXPECT_EQ(c.FOwn.Equipment[0].Item, 1001);
  EXPECT_EQ(c.FOwnChild->FEquip[0].Item, 1001);
  EXPECT_EQ(c.CountItems(), 1);
  Dispatch(191, Sub(72) + U32(kOwn + kOffset) + BagEntry(1001, 3, 4) + U8(1));
  EXPECT_EQ(c.FOwn.Equipment[0].Item, 0);
  EXPECT_EQ(c.CountEntries(2, 1001, 4, 3), 1);
  // Another child: visible slots only.
  Dispatch(191, Sub(71) + U32(20001 + kOffset) + BagEntry(1001, 3, 4) + U8(6));
  EXPECT_EQ(Child(20001)->FEquip[2].Item, 1001);
  Dispatch(191, Sub(72) + U32(20001 + kOffset) + BagEntry(1001, 3, 4) + U8(6));
  EXPECT_EQ(Child(20001)->FEquip[2].Item, 0);
  // What another child takes off does not come into the own child's bag: the count stays at 1.
  EXPECT_EQ(c.CountEntries(2, 1001, 4, 3), 1);
  // Granted by count with the item's own tag, then used up from the marked entries.
  Dispatch(191, Sub(74) + U8(0) + U16(3001) + U16(2));
  EXPECT_EQ(c.CountItem(3001, 9), 2);
  c.MarkItem(3001, 0, 16, 9);
  // One of the two pieces was marked, so one is used up and one remains. Sub-code 80 then brings
  // the count back to 2.
  Dispatch(191, Sub(75) + U32(0) + U8(0) + BagEntry(3001, 0, 9));
  EXPECT_EQ(c.CountItem(3001, 9), 1);
  // One piece granted with the table's tag, one added and one taken with their own,
  // and a tag changed on the first matching entry.
  Dispatch(191, Sub(80) + U16(3001));
  EXPECT_EQ(c.CountItem(3001, 9), 2);
  Dispatch(191, Sub(92) + BagEntry(1001, 7, 2));
  EXPECT_EQ(c.CountEntries(2, 1001, 2, 7), 1);
  // The fields are item, value, old tag and new tag. The entry with value 7 goes from tag 2 to tag
  // 5, so the removal below must name tag 5 to find it.
  Dispatch(191, Sub(98) + U16(1001) + U16(7) + U8(2) + U8(5));
  EXPECT_EQ(c.CountEntries(2, 1001, 2, 7), 0);
  EXPECT_EQ(c.CountEntries(2, 1001, 5, 7), 1);
  Dispatch(191, Sub(93) + BagEntry(1001, 7, 5));
  EXPECT_EQ(c.CountEntries(2, 1001, 5, 7), 0);
  // The settings block wants its 24 bytes whole.
  Dispatch(191, Sub(73) + std::string(24, 'x'));
  EXPECT_EQ(c.FOwn.Settings, std::string(24, 'x'));
  // Ten bytes are too few, and the earlier 24 must stay as they were instead of being partly
  // overwritten.
  Dispatch(191, Sub(73) + std::string(10, 'y'));
  EXPECT_EQ(c.FOwn.Settings, std::string(24, 'x'));
  EXPECT_STREQ(Ctrl().ServerHandlerName(191, Sub(73)), "OnChildMessage");
}

TEST_F(ChildBagMessages, TheServerEndsTheOwnChildsSkill) {
  Dispatch(191, Sub(68) + OwnRecord());
  TOzm_ChildManager& c = Children();
  ASSERT_NE(c.FOwnChild, nullptr);
  struct Row {
    uint8_t Skill;
    const char* Notice;
  };
  for (const Row& row : {Row{4, "没有种子"}, Row{3, "小孩身上没有此技能的工具"}}) {
    // The skill has to be remembered before the server's state 4 arrives; that message then sets
    // the child working.
    c.BeginWork(row.Skill);
    Dispatch(191, Sub(76) + U32(kOwn + kOffset) + U8(4));
    ASSERT_EQ(c.FOwnChild->FWorking, 1);
    // The message names only the child and gives no reason, so the notice follows from the skill
    // kept by BeginWork: 4 reports missing seeds, 3 a missing tool. FWorkSkill is cleared
    // afterwards.
    Dispatch(191, Sub(79) + U32(kOwn + kOffset));
    EXPECT_EQ(c.FOwnChild->FState, 7);
    EXPECT_EQ(c.FOwnChild->FWorking, 0);
    EXPECT_EQ(c.FWorkSkill, 0);
    // Stops here when there is no notice, because back() on an empty vector is undefined.
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back(), row.Notice);
  }
  // The state alone.
  Dispatch(191, Sub(94) + U8(0));
  EXPECT_EQ(c.FOwnChild->FState, 0);
}

TEST_F(ChildBagMessages, TheChildWindowsFollowTheirMessages) {
  Dispatch(191, Sub(68) + OwnRecord());
  // The settings open the skills page once.
  Dispatch(191, Sub(73) + std::string(24, '\0'));
  ASSERT_NE(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu)->Kind, 2);
  Dispatch(191, Sub(73) + std::string(24, '\0'));
  SessionSlot(&TChildrenState::wb_ChildMenu)->Close();
  // An open equipment page moves what the server puts on and takes off.
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(3);
  ASSERT_NE(w, nullptr);
  Children().AddItem(1001, 3, 4);
  Dispatch(191, Sub(71) + U32(kOwn + kOffset) + BagEntry(1001, 3, 4) + U8(1));
  ASSERT_NE(w->SlotGrids[0]->SlotAt(0, 0), nullptr);
  EXPECT_EQ(w->SlotGrids[0]->SlotAt(0, 0)->ItemNo, 1001);
  Dispatch(191, Sub(72) + U32(kOwn + kOffset) + BagEntry(1001, 3, 4) + U8(1));
  EXPECT_EQ(w->SlotGrids[0]->SlotAt(0, 0)->ItemNo, 0);
  w->Close();
  // The nursery's list opens the visit window in the mode chosen; the times follow.
  ChildrenState()->wb_NurseryChoice = 1;
  TVisitChildSpec kid;
  kid.Number = 21;
  Dispatch(191, Sub(67) + U8(1) + WriteVisitChildRecord(kid));
  ASSERT_NE(SessionSlot(&TChildrenState::wb_ViewChild), nullptr);
  // The time record finds its child by number 21, the one sent with the list. A date of 0.0 reads
  // as never visited.
  Dispatch(191, Sub(84) + U8(1) + WriteVisitTimeRecord(TVisitTimeSpec{21, 0.0, 0.0}));
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ViewChild)->FatherVisitText, "没有探视过");
  EXPECT_STREQ(Ctrl().ServerHandlerName(191, Sub(67)), "OnChildMessage");
  EXPECT_STREQ(Ctrl().ServerHandlerName(191, Sub(84)), "OnChildMessage");
}

TEST_F(ChildBagMessages, TravellersAndLineChangesReachTheRoster) {
  // A traveller's record is the first 30 bytes of a map record, then the line, the walked seconds
  // and two more bytes, 35 in all. The second copy sent below stops after 20.
  const std::string travel = MapRecord(20001, 5).substr(0, 30) + U16(2851) + U8(9) + U16(0);
  Dispatch(191, Sub(101) + U16(0) + travel + travel.substr(0, 20));
  const int32_t i = SessionSlot(&TWorldState::wb_KidManager)->IndexOfId(20001 + kOffset);
  // Must hold before the casts below: a negative index turned into size_t would point far outside
  // the records.
  ASSERT_GE(i, 0);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_KidManager)->FRecords[static_cast<size_t>(i)].Line, 2851);
  // Only the line may change; the 9 walked seconds from the travel record must survive.
  Dispatch(191, Sub(83) + U32(20001 + kOffset) + U16(3361));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_KidManager)->FRecords[static_cast<size_t>(i)].Line, 3361);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_KidManager)->FRecords[static_cast<size_t>(i)].WalkedSeconds, 9);
  EXPECT_STREQ(Ctrl().ServerHandlerName(191, Sub(101)), "OnChildMessage");
}

// ---- Hostile payloads ----

struct ChildHostile : ChildMessages {
  // Well-formed payloads from which the hostile ones are made. The cutting test runs them in this
  // order, with the records that create children ahead of the messages that address them.
  std::vector<std::pair<uint8_t, std::string>> Samples() const {
    return {{191, Sub(68) + OwnRecord()},
            {191, Sub(82) + U16(1000) + MapRecord(20001) + MapRecord(20002, 4) + MapRecord(20003, 6)},
            {191, Sub(65) + U32(20001 + kOffset) + "名字"},
            {191, Sub(76) + U32(20001 + kOffset) + U8(5)},
            {191, Sub(76) + U32(kOwn + kOffset) + U8(4)},
            {191, Sub(77) + U32(20001 + kOffset)},
            {191, Sub(78) + U32(20002 + kOffset)},
            {184, U8(181) + U32(20001) + U16(41005) + U32(kOwn) + U16(7)},
            {97, ShortRecord(20001, 1400, 880)},
            {191, Sub(69) + BagEntry(1001, 3, 4) + BagEntry(3001, 0, 1)},
            {191, Sub(70) + BagEntry(1001, 3, 4)},
            {191, Sub(71) + U32(kOwn + kOffset) + BagEntry(1001, 3, 4) + U8(1)},
            {191, Sub(72) + U32(20001 + kOffset) + BagEntry(1001, 3, 4) + U8(6)},
            {191, Sub(73) + std::string(24, 'x')},
            {191, Sub(67) + U8(2) + WriteVisitChildRecord(TVisitChildSpec{}) + WriteVisitChildRecord(TVisitChildSpec{})},
            {191, Sub(84) + U8(1) + WriteVisitTimeRecord(TVisitTimeSpec{})},
            {191, Sub(74) + U8(0) + U16(3001) + U16(400)},
            {191, Sub(75) + U32(0) + U8(0) + BagEntry(3001, 0, 1)},
            {191, Sub(83) + U32(20001 + kOffset) + U16(1021)},
            {191, Sub(79) + U32(kOwn + kOffset)},
            {191, Sub(80) + U16(3001)},
            {191, Sub(92) + BagEntry(1001, 3, 4)},
            {191, Sub(93) + BagEntry(1001, 3, 4)},
            {191, Sub(94) + U8(7)},
            {191, Sub(98) + U16(1001) + U16(3) + U8(4) + U8(1)},
            {191, Sub(101) + U16(0) + MapRecord(20001, 5).substr(0, 30) + U16(1021) + U8(9) + U16(0) +
                      MapRecord(20002, 6).substr(0, 30) + U16(641) + U8(255) + U16(7)}};
  }
  // After the payload the clock moves on and the manager ticks once, so bad values that were
  // merely stored get a chance to show. An exception is reported with code and length to identify
  // the cut; then the stage, the manager and the slot limit are checked.
  void Survive(uint8_t code, const std::string& payload) {
    try {
      Dispatch(code, payload);
      wb_NowTime += 37;
      SessionSlot(&TWorldState::wb_ChildManager)->Tick();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "code " << int(code) << ", " << payload.size() << " bytes: " << e.what();
    }
    ASSERT_EQ(Ctrl().FStage, 3);
    ASSERT_NE(SessionSlot(&TWorldState::wb_ChildManager), nullptr);
    ASSERT_LE(SessionSlot(&TWorldState::wb_ChildManager)->FCount, TOzm_ChildManager::kSlots);
  }
};

TEST_F(ChildHostile, EveryPayloadCutAtEveryLength) {
  OnMap(20001, "头");
  Known(20001, "头").FHasChild = 1;
  // Lengths start at 0, so a payload without even a sub-code is included. Payloads over 200 bytes
  // are cut at every seventh length to limit the number of runs.
  for (const auto& [code, payload] : Samples())
    for (size_t n = 0; n <= payload.size(); n += payload.size() > 200 ? 7 : 1) Survive(code, payload.substr(0, n));
}

TEST_F(ChildHostile, MutatedAndRandomPayloads) {
  OnMap(20001, "头");
  THostileBytes rng(59);
  const auto samples = Samples();
  for (int i = 0; i < 3000; ++i) {
    const auto& [code, payload] = samples[rng.Below(samples.size())];
    // The random branch keeps the sample's first byte, so for codes with sub-codes the noise still
    // reaches the matching handler and is not turned away at the door.
    Survive(code, rng.OneIn(3) ? U8(payload[0]) + rng.Bytes(rng.Below(200)) : rng.Mutate(payload));
    // Clears the other children after every 500 payloads, so later ones meet a nearly empty
    // manager as well as a filled one.
    if (i % 500 == 499) SessionSlot(&TWorldState::wb_ChildManager)->ClearOthers();
  }
}

TEST_F(ChildMessages, ABirthEndsTheAuraOfThePregnantOne) {
  Known(501, "Wife").FAura = 1;
  Own().FPlayer->FAura = 1;
  wb_Role1->FSpouseId = 501;
  // Not pregnant: the spouse's aura ends, the own stays.
  wb_Role1->FPregnancyStart = 0;
  // 0x3D is sub-code 61, and the byte after it tells the child's sex: 2 announces a daughter.
  Dispatch(191, std::string(1, '\x3D') + U8(2));
  EXPECT_EQ(Notices(), std::vector<std::string>{"恭喜你生了一个漂亮的女儿"});
  EXPECT_EQ(Player(501)->FAura, 0);
  EXPECT_EQ(Own().FPlayer->FAura, 1);
  // Pregnant: the own aura and date end, the spouse's flag is left alone.
  Player(501)->FAura = 1;
  wb_Role1->FPregnancyStart = 45000.5;
  Dispatch(191, std::string(1, '\x3D') + U8(1));
  EXPECT_EQ(wb_Role1->FPregnancyStart, 0);
  EXPECT_EQ(Own().FPlayer->FAura, 0);
  EXPECT_EQ(Player(501)->FAura, 1);
}

// The aura flag of a player and the aura drawn on its figure go together while the
// figure is on the map; a player off the map keeps only the flag.
TEST_F(ChildMessages, TheAuraShowsOnTheFigureOnTheMap) {
  constexpr uint8_t kAuraMark = 4;
  OnMap(501, "A");
  Known(502, "B");
  // A count comes first, then the ids. 501 has a figure on the map and 502 is only known, so the
  // two take different paths.
  Dispatch(191, U8(99) + U16(2) + U32(501) + U32(502));
  EXPECT_EQ(Player(502)->FAura, 1);
  EXPECT_EQ(Man(501)->FMarks & kAuraMark, kAuraMark);
  Dispatch(191, U8(100) + U16(1) + U32(501));
  EXPECT_EQ(Player(501)->FAura, 0);
  EXPECT_EQ(Man(501)->FMarks & kAuraMark, 0);
  // A birth ends the spouse's aura on its figure as well.
  Dispatch(191, U8(99) + U16(1) + U32(501));
  wb_Role1->FSpouseId = 501;
  wb_Role1->FPregnancyStart = 0;
  Dispatch(191, U8(61) + U8(1));
  EXPECT_EQ(Man(501)->FMarks & kAuraMark, 0);
}

TEST_F(ChildMessages, SettingAnswersAurasAndTheNamePrompt) {
  // Each payload starts with its sub-code. Sub-code 103 announces success for 1 and stays silent
  // for 3; an empty list means that no notice may appear.
  struct {
    std::string Payload;
    std::vector<std::string> Notices;
  } const kCases[] = {
      {U8(86), {"设定技能要保留的资源 完成"}}, {U8(87), {"设定战斗时要捡的物品 完成"}},
      {U8(97), {"小孩空间或负重不足"}},        {U8(102), {"输入密码或暗码错误"}},
      {U8(103) + U8(1), {"设定资源放置钱庄 完成"}}, {U8(103) + U8(3), {}},
      {U8(88), {}},                            {U8(200), {}},
  };
  for (const auto& c : kCases) {
    wb_NoteForm->FMessages.clear();
    Dispatch(191, c.Payload);
    // The cast through uint8_t is needed because char may be signed: 200 would otherwise be
    // printed as -56.
    EXPECT_EQ(Notices(), c.Notices) << static_cast<int>(static_cast<uint8_t>(c.Payload[0]));
  }
  Known(501, "A");
  Known(502, "B");
  Dispatch(191, U8(99) + U16(2) + U32(501) + U32(502));
  EXPECT_EQ(Player(501)->FAura + Player(502)->FAura, 2);
  // The second id belongs to no player and must not keep the first from being handled.
  Dispatch(191, U8(100) + U16(2) + U32(502) + U32(0x80000000u));
  EXPECT_EQ(Player(502)->FAura, 0);

  ASSERT_NE(wb_TextInputForm, nullptr);
  Dispatch(191, U8(85) + U16(0x0102));
  // The child's number is kept while the name prompt is open.
  EXPECT_EQ(SessionValue(&TChildrenState::FPendingChildNo), 0x0102);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请为小孩取名");
}

TEST_F(ChildMessages, PregnancyDatesSetTheOwnAuraAndDropWhatIsNoDate) {
  // Copies the eight raw bytes of the double, so even NaN reaches the handler unchanged.
  auto F64 = [](double v) {
    std::string s(8, '\0');
    std::memcpy(s.data(), &v, 8);
    return s;
  };
  // Both dates; a due date shows the own aura.
  Dispatch(191, U8(95) + F64(39000.5) + F64(39100.25));
  EXPECT_EQ(wb_Role1->FPregnancyPossible, 39000.5);
  EXPECT_EQ(wb_Role1->FPregnancyStart, 39100.25);
  EXPECT_EQ(Own().FPlayer->FAura, 1);
  // The next conception's date ends the pregnancy and the aura.
  Dispatch(191, U8(62) + F64(39200.0));
  EXPECT_EQ(Notices(), std::vector<std::string>{LocalDateTimeToStr(39200.0) + "之后,才能再怀孕"});
  EXPECT_EQ(wb_Role1->FPregnancyPossible, 39200.0);
  EXPECT_EQ(wb_Role1->FPregnancyStart, 0);
  EXPECT_EQ(Own().FPlayer->FAura, 0);
  // A value that is no calendar date changes nothing.
  wb_NoteForm->FMessages.clear();
  for (double bad : {std::nan(""), 1e300, -1e7}) {
    Dispatch(191, U8(62) + F64(bad));
    // The first date is good and only the second is bad. FPregnancyPossible must stay at 39200 and
    // not become 39000.5, so both are checked before either is stored.
    Dispatch(191, U8(95) + F64(39000.5) + F64(bad));
  }
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(wb_Role1->FPregnancyPossible, 39200.0);
  EXPECT_EQ(wb_Role1->FPregnancyStart, 0);
  // Cut anywhere: nothing.
  const std::string full = U8(95) + F64(1.0) + F64(2.0);
  // The full payload is 1 + 8 + 8 = 17 bytes, so the cuts run from the bare sub-code up to 16
  // bytes.
  for (size_t n = 1; n < full.size(); ++n) Dispatch(191, full.substr(0, n));
  EXPECT_EQ(wb_Role1->FPregnancyStart, 0);
}

TEST_F(ChildMessages, TheServerClosesTheSharedChoiceList) {
  TOzm_Form own;
  TOzm_Form* const saved = wb_OzmForm;
  // Without a shared list the test lends its own. That form is local, so the saved pointer is put
  // back at the end and the global does not outlive it.
  if (!saved) wb_OzmForm = &own;
  BuildOzmListPop(255, 116, "");
  ASSERT_TRUE(wb_OzmForm->FShown);
  Dispatch(191, U8(96));
  EXPECT_FALSE(wb_OzmForm->FShown);
  // Closing a list that is already closed must change nothing.
  Dispatch(191, U8(96));
  EXPECT_FALSE(wb_OzmForm->FShown);
  wb_OzmForm = saved;
}

}  // namespace
