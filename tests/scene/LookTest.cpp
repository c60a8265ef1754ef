// The look records a character is introduced or changed by, the own figure's block,
// the equipment looks and what of them reaches the stage, and the walking speed levels;
// every cut and mutation of the records handled without a fault.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "engine/util/NotBuilt.h"
#include "fixtures/LookWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/PayloadReader.h"
#include "world/cs_Pet.h"
#include "world/Car.h"
#include "support/Mutations.h"
#include "world/Player.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

// Records two outputs on top of the world fixture: the effect changes an own figure reports to the
// stage, and the calls that reach the not-built sink. The tests write a record from a spec, load
// it through a reader and compare the character's fields.
class LookTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The sink holds a pointer to this fixture, so it must be taken out again before the fixture
    // is gone. The one it replaces is kept for that.
    previousNotBuilt = SetNotBuiltSink([this](const std::string& call) { dropped.push_back(call); });
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, so the base fixture is taken down with the former sink
    // back in place.
    SetNotBuiltSink(std::move(previousNotBuilt));
    WorldFixture::TearDown();
  }
  // The numbers all differ, so a field filled from a neighbour's bytes shows up as a mismatch.
  // Carts, pet and training kind keep the spec's defaults; tests that need them set them on a
  // copy.
  static TLookSpec Spec() {
    TLookSpec s;
    s.X = 1200;
    s.Y = 900;
    s.Dir = 6;
    s.Name = "Walker";
    s.Nickname = "Nick";
    s.SectId = 3;
    s.OrgId = 4;
    s.RecordValue = 77;
    s.BaseFigure = 2;
    s.Figure = 0x83;
    s.Looks[0] = 101;
    s.Looks[1] = 303;
    s.Looks[2] = 606;
    s.Morality = -351;
    s.CrimeMarks = 5;
    s.KindByte = 0x42;
    s.AuraBits = 7;
    s.SectWeaponFlag = 1;
    s.LifeSkill = 9;
    s.SpeedLevel = 25;
    return s;
  }

  // Effect and ended flag in order of arrival: putting on item 27173 gives {27173, false}, taking
  // it off {27173, true}.
  std::vector<std::pair<int32_t, bool>> told;
  std::vector<std::string> dropped;
  // The stage's side: what the own figure's looks tell it.
  TModuleSession world;
  // Must be declared after both told and world: members are built in order of declaration, this
  // one is built from world.Modules, and its handler writes into told.
  TEventAnswer<TRoleEffectChanged> effects{world.Modules,
                                           [this](TRoleEffectChanged& e) { told.emplace_back(e.Effect, e.Ended); }};
  TNotBuiltSink previousNotBuilt;
};

TEST_F(LookTest, TheFullRecordSetsTheCharacterAndLeavesWhatFollowsIt) {
  Twb_Man* m = Add(501);
  // The tail proves that the loader consumes exactly one record: a byte too few or too many would
  // change what Rest gives.
  const std::string message = WriteLook(Spec()) + "next";
  TPayloadReader r(message, 12);
  m->LoadLook(r);
  EXPECT_EQ(r.Rest(), "next");
  EXPECT_EQ(m->GetX(), 1200);
  EXPECT_EQ(m->GetY(), 900);
  EXPECT_EQ(m->FDir, 6);
  EXPECT_EQ(m->GetName(), "Walker");
  EXPECT_EQ(m->GetNickname(), "Nick");
  EXPECT_EQ(m->FPlayer->FSectId, 3);
  EXPECT_EQ(m->FPlayer->FOrgId, 4);
  // The record's value 77 ends up as the party id.
  EXPECT_EQ(m->FPlayer->FPartyId, 77);
  EXPECT_EQ(m->GetBaseFigure(), 2);
  EXPECT_EQ(m->GetFigure(), 0x83);
  EXPECT_EQ(m->FLook1.Item, 101);
  EXPECT_EQ(m->FLook2.Item, 303);
  EXPECT_EQ(m->FLook3.Item, 606);
  EXPECT_EQ(m->FMorality, -351);
  EXPECT_EQ(m->FCrimeMarks, 5);
  EXPECT_EQ(m->FKindByte, 0x42);
  EXPECT_EQ(m->FAuraBits, 7);
  EXPECT_EQ(m->FSectWeaponFlag, 1);
  EXPECT_EQ(m->FLifeSkill, 9);
  EXPECT_EQ(m->GetSpeed(), 330);
  EXPECT_EQ(m->FAction, 0);
  EXPECT_TRUE(told.empty()) << "a look record is no equipment change of the own record";
}

TEST_F(LookTest, FollowersAreSetOnlyForTheirKindsAndTheTrainingAuraOnlyForOthers) {
  TLookSpec s = Spec();
  Twb_Man* other = Add(501);
  // The same spec serves both halves, so the own character later receives training kind 3 as well.
  s.TrainingKind = 3;
  const std::string first = WriteLook(s);
  TPayloadReader r1(first, 12);
  other->LoadLook(r1);
  // No cart, named cart or pet in the record; another character's training kind 3
  // gives level 4.
  EXPECT_EQ(other->FCart, nullptr);
  EXPECT_EQ(other->FNamedCart, nullptr);
  EXPECT_EQ(other->FPet, nullptr);
  EXPECT_EQ(other->FTrainLevel, 4);

  s.CartKind = 2;
  s.NamedCartKind = 3;
  s.NamedCartName = "Cart";
  s.PetKind = 1;
  s.PetName = "Pet";
  Twb_Man* own = AddOwn(10001);
  // A start value other than the 4 that kind 3 would give, so that a look which touched it would
  // be noticed.
  own->FTrainLevel = 2;
  // The short record carries the followers too, so a character can gain carts and a pet without a
  // full record.
  const std::string record = WriteShortLook(s);
  TPayloadReader r2(record, 12);
  own->LoadShortLook(r2);
  ASSERT_NE(own->FCart, nullptr);
  EXPECT_EQ(own->FCart->FCode, 2);
  EXPECT_EQ(own->FCart->FOwner, own);
  ASSERT_NE(own->FNamedCart, nullptr);
  EXPECT_EQ(own->FNamedCart->FCode, 3);
  EXPECT_EQ(own->FNamedCart->FName, "Cart");
  ASSERT_NE(own->FPet, nullptr);
  EXPECT_EQ(own->FPet->FKind, 1u);
  EXPECT_EQ(own->FPet->FPetName, "Pet");
  // The own record's look leaves the training aura alone.
  EXPECT_EQ(own->FTrainLevel, 2);
  // A cart kind of 0 keeps the cart; a new kind replaces it.
  const Twb_Car* cart = own->FCart.get();
  s.CartKind = 0;
  const std::string keep = WriteShortLook(s);
  TPayloadReader r3(keep, 12);
  own->LoadShortLook(r3);
  // Compares the object itself, not its code: a cart rebuilt with kind 2 would look the same but
  // fail here.
  EXPECT_EQ(own->FCart.get(), cart);
  s.CartKind = 9;
  const std::string change = WriteShortLook(s);
  TPayloadReader r4(change, 12);
  own->LoadShortLook(r4);
  EXPECT_EQ(own->FCart->FCode, 9);
}

TEST_F(LookTest, TheShortRecordKeepsNameAndFiguresAndClearsTheSpecialMove) {
  Twb_Man* m = Add(501);
  // The full record comes first because the short one brings no name or figure; what is checked
  // below as kept must have been set here.
  const std::string first = WriteLook(Spec());
  TPayloadReader r1(first, 12);
  m->LoadLook(r1);
  // Set between the two loads, so the 0 found at the end can come from the short record alone.
  m->FSpecialMove = 1;
  TLookSpec s = Spec();
  s.X = 40;
  s.Looks[0] = 111;
  s.Morality = 350;
  s.SpeedLevel = 10;
  const std::string second = WriteShortLook(s);
  TPayloadReader r2(second, 12);
  m->LoadShortLook(r2);
  EXPECT_TRUE(r2.AtEnd());
  EXPECT_EQ(m->GetX(), 40);
  EXPECT_EQ(m->FLook1.Item, 111);
  EXPECT_EQ(m->FMorality, 350);
  EXPECT_EQ(m->GetName(), "Walker");
  EXPECT_EQ(m->GetFigure(), 0x83);
  EXPECT_EQ(m->FSpecialMove, 0);
  // Level 10 gives 14 * 10 - 20 = 120, in place of the 330 that level 25 gave before.
  EXPECT_EQ(m->GetSpeed(), 120);
}

TEST_F(LookTest, ARecordShorterThanItsSizeChangesNothing) {
  Twb_Man* m = Add(501, 7, 8);
  m->FSpecialMove = 1;
  const std::string full = WriteLook(Spec());
  // The view does not own its bytes, so the record stays in a named string for as long as the
  // reader is used.
  TPayloadReader r1(std::string_view(full).substr(0, 89), 12);
  EXPECT_THROW(m->LoadLook(r1), TPayloadError);
  const std::string shortLook = WriteShortLook(Spec());
  TPayloadReader r2(std::string_view(shortLook).substr(0, 47), 12);
  EXPECT_THROW(m->LoadShortLook(r2), TPayloadError);
  // The length has to be checked before the first field is stored. A loader that stored while
  // reading would already have moved the character to 1200, 900 when it threw.
  EXPECT_EQ(m->GetX(), 7);
  EXPECT_EQ(m->GetY(), 8);
  EXPECT_EQ(m->GetName(), "");
  EXPECT_EQ(m->FLook1.Item, 0);
}

TEST_F(LookTest, TheOwnBlockPlacesTheOwnFigureFacingDownAndMap3345GivesTheAlternateFigure) {
  Twb_Man* own = AddOwn(10001);
  // Any direction but 4, so that the 4 below must come from the block's loading.
  own->FDir = 2;
  TEnterWorldSpec s;
  s.Name = "Hero";
  s.Nickname = "Nick";
  s.Map = 3345;
  s.X = 300;
  s.Y = 400;
  const std::string block = WriteRoleLook(s);
  TPayloadReader r(block, 30);
  own->LoadOwnLook(r);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(own->GetName(), "Hero");
  EXPECT_EQ(own->GetNickname(), "Nick");
  EXPECT_EQ(own->GetMapNo(), 3345);
  EXPECT_EQ(own->FAltFigure, 1);
  EXPECT_EQ(own->FAltFigureCode, 10102);
  EXPECT_EQ(own->FDir, 4);

  // A fresh character, so no alternate figure can be left over from the first load; the block
  // differs in its map alone.
  Twb_Man* second = Add(10002);
  s.Map = 1000;
  const std::string other = WriteRoleLook(s);
  TPayloadReader r2(other, 30);
  second->LoadOwnLook(r2);
  EXPECT_EQ(second->FAltFigure, 0);
}

TEST_F(LookTest, OnlyTheOwnFiguresEquipmentLooksReachTheStage) {
  Twb_Man* own = AddOwn(10001);
  Twb_Man* other = Add(501);
  // The same item that is reported for the own figure below, so the silence here is due to the
  // character and not to the item.
  other->SetEquipLook(1, 27173, 5, 1);
  other->ClearEquipLook(1);
  EXPECT_TRUE(told.empty());

  // The kind is not the slot number: kind 1 goes to FLook1, kind 3 to FLook2 and kind 6 to FLook3.
  own->SetEquipLook(3, 27173, 5, 1);
  EXPECT_EQ(own->FLook2.Item, 27173);
  EXPECT_EQ(own->FLook2.Value, 5);
  EXPECT_EQ(own->FLook2.Byte, 1);
  own->ClearEquipLook(3);
  EXPECT_EQ(own->FLook2.Item, 0);
  own->SetEquipLook(2, 99, 1, 1);  // no look slot of kind 2
  own->ClearEquipLook(2);
  // The clear still names item 27173 although the slot then holds 0, so the item has to be read
  // before the slot is emptied. Kind 2 adds no entry.
  EXPECT_EQ(told, (std::vector<std::pair<int32_t, bool>>{{27173, false}, {27173, true}}));
}

TEST_F(LookTest, ClearingTheLooksKeepsTheKindSixLook) {
  Twb_Man* own = AddOwn(10001);
  own->SetEquipLook(1, 11, 0, 0);
  own->SetEquipLook(3, 33, 0, 0);
  own->SetEquipLook(6, 66, 0, 0);
  // Drops whatever putting the looks on reported, so the check at the end sees just what
  // ClearEquipLooks does.
  told.clear();
  own->ClearEquipLooks();
  EXPECT_EQ(own->FLook1.Item, 0);
  EXPECT_EQ(own->FLook2.Item, 0);
  EXPECT_EQ(own->FLook3.Item, 66);
  EXPECT_TRUE(told.empty());
}

TEST_F(LookTest, SpeedLevels) {
  struct Case {
    uint8_t Level;
    int32_t Speed;
    int32_t Interval;
  };
  // The speeds follow 14 * level - 20 with a floor of 20: level 2 would give 8 and level 0 a
  // negative speed. The intervals fit 26000 / speed, rounded down and at most 100: 26000 / 330
  // gives 78, 26000 / 3550 gives 7, while 26000 / 120 would be 216 and stays at 100.
  const Case cases[] = {{20, 260, 100}, {25, 330, 78}, {10, 120, 100}, {2, 20, 100}, {0, 20, 100}, {255, 3550, 7}};
  Twb_Man* m = Add(501);
  for (const Case& c : cases) {
    // One character runs through all levels, so going from 25 to 10 also shows the interval
    // returning from 78 to 100.
    m->SetSpeedLevel(c.Level);
    EXPECT_EQ(m->GetSpeed(), c.Speed) << int(c.Level);
    EXPECT_EQ(m->FWalkFrameInterval, c.Interval) << int(c.Level);
  }
}

TEST_F(LookTest, EveryCutAndMutationOfTheRecordsIsHandled) {
  TLookSpec s = Spec();
  // With followers in the spec the mutants also pass through the code that creates carts and a
  // pet.
  s.CartKind = 1;
  s.NamedCartKind = 2;
  s.NamedCartName = "Cart";
  s.PetKind = 3;
  s.PetName = "Pet";
  using mutations::TField;
  const std::vector<TField> fullFields = {{5, 1, false},  {22, 1, false}, {39, 2, false}, {41, 2, false},
                                          {53, 2, false}, {65, 1, false}, {78, 1, false}, {89, 1, false}};
  const std::vector<TField> shortFields = {{11, 2, false}, {23, 1, false}, {36, 1, false}, {47, 1, false}};
  Twb_Man* m = Add(501);
  // Length alone decides the outcome: bytes of at least the record's size must load and leave the
  // reader exactly at that size, shorter ones must throw TPayloadError. Changed contents are no
  // reason to refuse a record. The character is shared, so each mutant loads over what the last
  // one left.
  auto check = [&](bool full, const std::string& bytes, const std::string& what) {
    TPayloadReader r(bytes, 12);
    const size_t size = full ? Twb_Man::kLookSize : Twb_Man::kShortLookSize;
    try {
      full ? m->LoadLook(r) : m->LoadShortLook(r);
      EXPECT_GE(bytes.size(), size) << what;
      EXPECT_EQ(r.Offset(), size) << what;
      // Holds for a damaged name length as well: the stored name never grows past the limit.
      EXPECT_LE(m->GetName().size(), Twb_Player::kNameLimit) << what;
    } catch (const TPayloadError&) {
      EXPECT_LT(bytes.size(), size) << what;
    }
  };
  mutations::TPlan plan;
  plan.RandomMutants = 200;
  mutations::ForEachMutant(WriteLook(s), fullFields, plan,
                           [&](const std::string& b, const std::string& what) { check(true, b, what); });
  mutations::ForEachMutant(WriteShortLook(s), shortFields, plan,
                           [&](const std::string& b, const std::string& what) { check(false, b, what); });
  TEnterWorldSpec own;
  own.Name = "Hero";
  const std::string block = WriteRoleLook(own);
  // Tries every proper prefix, the empty one included. The whole block is left out because it
  // loads.
  for (size_t n = 0; n < block.size(); ++n) {
    TPayloadReader r(std::string_view(block).substr(0, n), 30);
    EXPECT_THROW(m->LoadOwnLook(r), TPayloadError) << n;
  }
}

}  // namespace
