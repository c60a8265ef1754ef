// The messages that give characters their followers: escort carts (134), mercenaries
// (183/9), pets (183/23) and their outings (183/33, 183/40-42), hired masters
// (188/62) and horses (172); and each of them against hostile payloads.
#include <gtest/gtest.h>

#include <array>

#include "OthersFixture.h"
#include "support/HostileBytes.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "world/WorldState.h"

namespace {

// Feeds server message bodies through Dispatch into the client in its game stage and checks what
// they leave on the characters, the own role's record and the notice line. The static builders put
// the bodies together field by field. The scenario tests send them in the order a server would,
// and each message works on what the earlier ones in that test left behind. Samples() lists whole
// bodies, which the last two tests cut short or garble. Those two ask only that nothing is thrown
// and that the client stays in stage 3.
struct FollowerMessages : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    OnMap(20001, "店小二");
  }
  void TearDown() override {
    // The outing test sets this start time. It belongs to the session's world state and not to a
    // pet, so it is cleared here while the base fixture is still up.
    SessionValue(&TWorldState::wb_PetErrandStart) = 0;
    OthersFixture::TearDown();
  }
  // Pads a name with zeros to the ten bytes of the 183/9 field: "x" becomes one letter and nine
  // zeros. The name must not be longer than ten bytes, since 10 - n.size() would wrap round and
  // the string constructor would throw.
  static std::string Name10(const std::string& n) { return n + std::string(10 - n.size(), '\0'); }
  static std::string HorseRecord(uint8_t kindPlusOne, const std::string& name, uint16_t stamina, uint16_t maximum,
                                 uint32_t value = 7) {
    // The name field is a length byte and ten bytes of name, filled up with zeros, so the stamina
    // sits at the same place for each name. The kind goes out one higher than the horse's own,
    // which leaves 0 to say that there is no horse.
    std::string field = U8(static_cast<uint8_t>(name.size())) + name;
    field.resize(11, '\0');
    return U8(0) + U8(kindPlusOne) + field + U32(value) + U16(stamina) + U16(maximum) + U8(0);
  }

  // One record of 172/7: id, riding state, horse kind + 1, name.
  static std::string HorseEntry(int32_t id, uint8_t riding, uint8_t kindPlusOne, const std::string& name) {
    std::string field = U8(static_cast<uint8_t>(name.size())) + name;
    field.resize(11, '\0');
    return U32(static_cast<uint32_t>(id)) + U8(riding) + U8(kindPlusOne) + field;
  }

  // The values of 183/24: tameness, growth, satiety, fatigue, four abilities, mood,
  // sick, growth points, species, experience and six skill experiences.
  static std::string PetValues(uint16_t species, uint8_t satiety, uint8_t fatigue, uint8_t mood,
                               std::array<uint32_t, 6> skillExp = {}) {
    // The four abilities are 10 each, which is where the FSpeed of 10 in the values test comes
    // from. The fixed part is 20 bytes and the six skill experiences add 24; the pet's name
    // follows without a length and runs to the end of the body.
    std::string v = U8(50) + U32(20000) + U8(satiety) + U8(fatigue) + std::string(4, '\x0A') + U8(mood) + U8(0) +
                    U8(0) + U16(species) + U32(0);
    for (uint32_t e : skillExp) v += U32(e);
    return v;
  }
  // Message codes with whole bodies. Except for 134, the first byte of a body is the sub-code that
  // picks the handler. The order matters to the test that walks through the list: the follower
  // messages find what earlier entries made, and 183/14 marks the own pet as out before 183/24
  // brings its values.
  std::vector<std::pair<uint8_t, std::string>> Samples() const {
    return {
        {134, U32(20001) + U16(47037)},
        {183, U8(9) + U32(20001) + U16(43001) + Name10("阿福") + U32(kOwn) + U16(43002) + Name10("阿贵")},
        {183, U8(23) + U32(kOwn) + U16(52001) + "小白"},
        {183, U8(14) + U8(1)},
        {183, U8(24) + PetValues(52002, 80, 30, 70) + "小黑"},
        {183, U8(33) + U32(5) + U8(99)},
        {183, U8(40) + U32(20001) + U16(1)},
        {183, U8(41) + U32(20001) + U16(1)},
        {183, U8(42) + U32(20001) + U8(1) + U8(99)},
        {188, U8(62) + U32(20001) + U32(38041) + U32(20001) + U32(59001)},
        {172, U8(3) + U32(kOwn) + U8(1)},
        {172, U8(6) + U32(20001) + U8(2) + "追风"},
        {172, U8(9) + HorseRecord(1, "赤兔", 900, 1400)},
        {172, U8(2) + U32(20001) + "乌骓"},
        {172, U8(4) + U16(5)},
        {172, U8(5) + U32(20001)},
        {172, U8(7) + HorseEntry(20001, 1, 3, "踏雪") + HorseEntry(kOwn, 2, 0, "")},
        {172, U8(10) + "老马"},
        {172, U8(12) + U8(30)},
        {172, U8(13) + U8(4)},
        {172, U8(53) + U16(40322) + U16(1) + U8(2)},
    };
  }
};

TEST_F(FollowerMessages, AnEscortCartAndAMercenary) {
  Dispatch(134, U32(20001) + U16(47037));
  Twb_Man* walker = Man(20001);
  ASSERT_NE(walker->FCart, nullptr);
  EXPECT_EQ(walker->FCart->GetName(), "到大理的镖车");
  EXPECT_EQ(walker->FCart->FX, 1210);
  // The second record is for an id this test never put on the map. It must not keep the first
  // record from giving the walker his mercenary.
  Dispatch(183, U8(9) + U32(20001) + U16(43001) + Name10("阿福") + U32(99999) + U16(43002) + Name10("x"));
  ASSERT_NE(walker->FNamedCart, nullptr);
  EXPECT_EQ(walker->FNamedCart->GetName(), "阿福");
  EXPECT_EQ(walker->FNamedCart->FKind, 7);
  // A kind of 0 sends the follower away. The name field is still sent at its full ten bytes.
  Dispatch(183, U8(9) + U32(20001) + U16(0) + Name10(""));
  EXPECT_EQ(walker->FNamedCart, nullptr);
  Dispatch(134, U32(20001) + U16(0));
  EXPECT_EQ(walker->FCart, nullptr);
}

TEST_F(FollowerMessages, HiredMastersComeAndGo) {
  // The records are pairs of character and kind, and one character may come twice. The slot goes
  // by the kind and not by the order: 59002 is the only record for 20001, yet it fills his fourth
  // slot.
  Dispatch(188, U8(62) + U32(kOwn) + U32(38041) + U32(kOwn) + U32(59001) + U32(20001) + U32(59002));
  ASSERT_NE(Own().FThirdCart, nullptr);
  EXPECT_EQ(Own().FThirdCart->FKind, 8);
  ASSERT_NE(Own().FFourthCart, nullptr);
  EXPECT_EQ(Own().FFourthCart->FKind, 9);
  ASSERT_NE(Man(20001)->FFourthCart, nullptr);
  Dispatch(188, U8(62) + U32(20001) + U32(0));
  EXPECT_EQ(Man(20001)->FFourthCart, nullptr);
  EXPECT_TRUE(Notices().empty()) << "another's masters leave without a notice";
  // One record with kind 0 clears both of the character's slots.
  Dispatch(188, U8(62) + U32(kOwn) + U32(0));
  EXPECT_EQ(Own().FThirdCart, nullptr);
  EXPECT_EQ(Own().FFourthCart, nullptr);
  EXPECT_EQ(Notices(), std::vector<std::string>{"高手已离开, 从此要自食其力练功了"});
  // A kind past 16 bits stops the handler there.
  Dispatch(188, U8(62) + U32(kOwn) + U32(70000) + U32(kOwn) + U32(38041));
  // 38041 filled the third slot at the start of this test, so an empty slot shows that the good
  // record behind the bad one was not read either. Cut to 16 bits, 70000 would have passed as
  // 4464.
  EXPECT_EQ(Own().FThirdCart, nullptr);
}

TEST_F(FollowerMessages, APetGoesOutAndComesBack) {
  Dispatch(183, U8(23) + U32(kOwn) + U16(52001) + "小白");
  ASSERT_NE(Own().FPet, nullptr);
  EXPECT_EQ(Own().FPet->FPetName, "小白");
  EXPECT_EQ(Own().FPet->FSprite, 20504);
  Own().FPet->FPlayOuting = 1;  // the play outing the server started
  Dispatch(183, U8(40) + U32(kOwn) + U16(1));
  EXPECT_EQ(Own().FPet->FOuting, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Q宝出去游玩了......."});
  // 183/41 ends the outing but keeps the figure, now marked as returning.
  Dispatch(183, U8(41) + U32(kOwn) + U16(1));
  EXPECT_EQ(Own().FPet->FOuting, 0);
  EXPECT_EQ(Own().FPet->FReturning, 1);
  Dispatch(183, U8(42) + U32(kOwn) + U8(1) + U8(99));
  EXPECT_EQ(Own().FPet->FGone, 1);
  Dispatch(183, U8(33) + U32(5) + U8(120));
  EXPECT_EQ(Own().FPet->FTraining, 1);
  EXPECT_NE(SessionValue(&TWorldState::wb_PetErrandStart), 0u);
  // The same message that sent the pet out with 1 takes its figure away with 0.
  Dispatch(183, U8(40) + U32(kOwn) + U16(0));
  EXPECT_EQ(Own().FPet, nullptr);
}

TEST_F(FollowerMessages, TheOwnPetsRecordAndValues) {
  // The own pet's figure needs both the out mark of 183/14 and values that arrive after it. Values
  // sent before the mark make no figure, and they are not there for the mark to use later.
  Dispatch(183, U8(24) + PetValues(52002, 80, 30, 70) + "小黑");
  EXPECT_EQ(Own().FPet, nullptr) << "no pet is out";
  Dispatch(183, U8(14) + U8(1));
  EXPECT_EQ(wb_Role1->FPetOut, 1);
  EXPECT_EQ(Own().FPet, nullptr) << "the record is empty";
  Dispatch(183, U8(24) + PetValues(52002, 80, 30, 70) + "小黑");
  EXPECT_EQ(wb_Role1->GetPetSatiety(), 80);
  EXPECT_EQ(wb_Role1->GetPetFatigue(), 30);
  EXPECT_EQ(wb_Role1->GetPetName(), "小黑");
  // The mood is read back as a grade and not as the number sent: 70 gives 0.
  EXPECT_EQ(wb_Role1->GetPetEmotion(), 0);
  ASSERT_NE(Own().FPet, nullptr);
  EXPECT_EQ(Own().FPet->FKind, 52002u);
  EXPECT_EQ(Own().FPet->FSatiety, 80);
  EXPECT_EQ(Own().FPet->FPetName, "小黑");
  // The six skill experiences are kept, on the record and on the working figure.
  Dispatch(183, U8(24) + PetValues(52002, 80, 30, 70, {0, 15, 0, 0, 1050, 0xFFFFFFFF}) + "小黑");
  // GetPetSkillExp counts the skills from 1 and FSkillExp from 0, so skill 2 is element 1.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(wb_Role1->GetPetSkillExp(k), Own().FPet->FSkillExp[k - 1u]) << k;
  EXPECT_EQ(wb_Role1->GetPetSkillExp(2), 15);
  EXPECT_EQ(wb_Role1->GetPetSkillExp(5), 1050);
  EXPECT_EQ(Own().FPet->FSpeed, 10);
  // Skill 2 at level 10 plus speed 10 makes the step shorter than a skill-less one.
  Own().FPet->FSkillFlags = {0, 1, 0, 0, 0, 0};
  Own().FPet->FElapsedOffset = 0;
  const uint32_t start = wb_NowTime;
  // 130 s lies between the two step lengths, 127 s and 280 s, so the same moment finds the skilled
  // step done and the other one still running.
  wb_NowTime = start + 130000;  // 125 s + 2 s with the skill, 278 s + 2 s without
  const bool skilledDone = Own().FPet->WorkStepDone(start);
  // Only the experience and the speed are taken away; the skill's flag stays set, so the flag
  // alone does not shorten the step.
  Own().FPet->FSkillExp[1] = 0;
  Own().FPet->FSpeed = 0;
  const bool unskilledDone = Own().FPet->WorkStepDone(start);
  // wb_NowTime is shared by the whole client, so it is put back once both answers are taken.
  wb_NowTime = start;
  EXPECT_TRUE(skilledDone);
  EXPECT_FALSE(unskilledDone);
}

TEST_F(FollowerMessages, HorsesAreGivenMountedAndTakenAway) {
  Dispatch(172, U8(9) + HorseRecord(1, "赤兔", 900, 1400));
  ASSERT_NE(Own().FHorse, nullptr);
  EXPECT_EQ(Own().FHorse->GetName(), "赤兔");
  EXPECT_EQ(Own().FHorse->FStamina, 900);
  EXPECT_EQ(Own().FHorse->FSpriteCode, 20581u);
  // The role keeps the kind as it was sent, while a horse's FKind is one lower: the 2 sent for the
  // other character below gives FKind 1.
  EXPECT_EQ(wb_Role1->FHorseKind, 1);
  EXPECT_EQ(wb_Role1->FHorseValue, 7u);
  EXPECT_EQ(Own().FHorse->FKindValue, 7);
  EXPECT_EQ(Own().FHorse->FStaminaMax, 1400);
  Dispatch(172, U8(3) + U32(kOwn) + U8(1));
  EXPECT_EQ(Own().FRiding, 1);
  EXPECT_EQ(Own().FHorse->FState, 3);
  // The riding byte is not copied into FRiding: 1 mounts and 2 dismounts.
  Dispatch(172, U8(3) + U32(kOwn) + U8(2));
  EXPECT_EQ(Own().FRiding, 0);
  Dispatch(172, U8(6) + U32(20001) + U8(2) + "追风");
  ASSERT_NE(Man(20001)->FHorse, nullptr);
  EXPECT_EQ(Man(20001)->FHorse->FKind, 1);
  EXPECT_EQ(Man(20001)->FHorse->GetName(), "追风");
  Dispatch(172, U8(6) + U32(20001) + U8(0));
  EXPECT_EQ(Man(20001)->FHorse, nullptr);
  Dispatch(172, U8(9) + HorseRecord(0, "", 0, 0));
  EXPECT_EQ(Own().FHorse, nullptr);
}

// The own horse's stamina warns below a tenth of its maximum; at 0 the horse goes,
// to the stable or dead by the role's horse kind.
TEST_F(FollowerMessages, TheOwnHorsesStaminaWarnsAndEndsTheHorse) {
  struct TCase {
    uint16_t Stamina;
    uint8_t RoleKind;
    std::vector<std::string> Notices;
    bool HorseStays;
  };
  // Each horse has a maximum of 100, so a tenth is 10: 9 warns and 10 does not. At 0 the role's
  // kind decides between the two endings, here 5 for the stable and 2 for death.
  const TCase cases[] = {
      {5, 1, {"马儿快饿死了"}, true},
      {9, 1, {"马儿快饿死了"}, true},
      {10, 1, {}, true},
      {0, 5, {"马儿回马厩"}, false},
      {0, 2, {"马儿死亡"}, false},
  };
  for (const TCase& c : cases) {
    // A case with stamina 0 ends the horse, so each case is given a new one.
    Dispatch(172, U8(9) + HorseRecord(1, "赤兔", 50, 100));
    // This has to follow the record, which sets the role's kind to 1 itself.
    wb_Role1->FHorseKind = c.RoleKind;
    wb_NoteForm->FMessages.clear();
    Dispatch(172, U8(4) + U16(c.Stamina));
    EXPECT_EQ(Notices(), c.Notices) << c.Stamina;
    EXPECT_EQ(wb_Role1->FHorseValue2, c.Stamina);
    ASSERT_EQ(Own().FHorse != nullptr, c.HorseStays);
    if (c.HorseStays) { EXPECT_EQ(Own().FHorse->FStamina, c.Stamina); }
  }
  // Without a horse the role still keeps the stamina and nobody is warned.
  wb_NoteForm->FMessages.clear();
  // The last case ended the horse. With one whose maximum is 100, a stamina of 3 would have
  // warned.
  Dispatch(172, U8(4) + U16(3));
  EXPECT_EQ(wb_Role1->FHorseValue2, 3);
  EXPECT_TRUE(Notices().empty());
}

// Several characters' horses at once: a record without a horse takes the horse away
// and cannot mount; names go to the horses that exist.
TEST_F(FollowerMessages, HorseListsNamesAndRemovals) {
  // The entry for 30000, an id this test never put on the map, is passed over without harm to the
  // two before it.
  Dispatch(172, U8(7) + HorseEntry(20001, 1, 3, "踏雪") + HorseEntry(kOwn, 0, 2, "乌骓") + HorseEntry(30000, 1, 1, ""));
  ASSERT_NE(Man(20001)->FHorse, nullptr);
  EXPECT_EQ(Man(20001)->FHorse->FKind, 2);
  EXPECT_EQ(Man(20001)->FHorse->GetName(), "踏雪");
  EXPECT_EQ(Man(20001)->FRiding, 1);
  ASSERT_NE(Own().FHorse, nullptr);
  EXPECT_EQ(Own().FRiding, 0);
  Dispatch(172, U8(2) + U32(kOwn) + "黑风");
  EXPECT_EQ(Own().FHorse->GetName(), "黑风");
  Dispatch(172, U8(7) + HorseEntry(20001, 1, 0, ""));
  EXPECT_EQ(Man(20001)->FHorse, nullptr);
  EXPECT_EQ(Man(20001)->FRiding, 0);
  Dispatch(172, U8(2) + U32(20001) + "无马");  // no horse to name: nothing
  EXPECT_EQ(Man(20001)->FHorse, nullptr);
  Dispatch(172, U8(5) + U32(kOwn));
  EXPECT_EQ(Own().FHorse, nullptr);
  wb_NoteForm->FMessages.clear();
  Dispatch(172, U8(10) + "老马");
  Dispatch(172, U8(12) + U8(30));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"马厩中的马儿 老马 老死", "马儿正在休息，需30秒才能领"}));
  Dispatch(172, U8(13) + U8(4));
  EXPECT_EQ(wb_Role1->FHorseRest, 4);
}

TEST_F(FollowerMessages, EveryPayloadCutAtEveryLength) {
  // The lengths run from the empty body to the whole one. The last pass for each sample therefore
  // takes full effect, and the next sample's cuts meet the followers it made.
  for (const auto& [code, payload] : Samples())
    for (size_t n = 0; n <= payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << int(code) << " cut at " << n);
      EXPECT_NO_THROW(Dispatch(code, payload.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

TEST_F(FollowerMessages, MutatedAndRandomPayloads) {
  THostileBytes rng(55);
  const auto samples = Samples();
  for (int i = 0; i < 2000; ++i) {
    const auto& [code, payload] = samples[rng.Below(samples.size())];
    // One body in three keeps only its first byte, for most messages the sub-code, so that the
    // noise gets as far as a handler that reads it. The others are garbled copies of a whole body.
    const std::string bytes = rng.OneIn(3) ? payload.substr(0, 1) + rng.Bytes(rng.Below(60)) : rng.Mutate(payload);
    EXPECT_NO_THROW(Dispatch(code, bytes));
    ASSERT_EQ(Ctrl().FStage, 3);
    // The followers made of noise walk and draw a frame without a fault.
    if (Twb_Man* m = Man(20001)) m->WalkTo(m->GetX() + 40, m->GetY());
    // Every pass asks for a frame 20 ms later, so over the 2000 passes followers made early are
    // walked and drawn again while later messages change them.
    TickAt(wb_NowTime + 20);
  }
}

}  // namespace
