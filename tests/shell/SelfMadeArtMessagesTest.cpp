// Message 182: the self-made art list in pages, one record's update, the move-effect
// levels and their cap, the fees of a light change and a study, the combined-skill
// invitation while creating, and the role-information answers.
#include <gtest/gtest.h>

#include <string>

#include "ArtManagerFixture.h"
#include "battle/DZ.h"
#include "features/martial/EditLight.h"
#include "features/martial/MartialState.h"
#include "world/session/SessionSlots.h"
#include "features/martial/LightForm.h"
#include "features/martial/MainWugon.h"
#include "hud/CommandForm.h"
#include "world/Role.h"

namespace {

// Adds builders for the 24-byte self-made art record to the art manager fixture. Each test hands
// message 182 a payload whose first byte is the sub-code, then reads back the art manager, the
// role, the open windows and what was sent.
struct SelfMadeArts : ArtManagerFixture {
  // Lays out one record: the id in bytes 0-1, low byte first, the kind in byte 2, six filler
  // bytes, the name's length in byte 9 and the name from byte 10. The resize pads with zeros to
  // 24, which leaves 14 bytes for the name; a longer one would be cut while byte 9 kept its full
  // length.
  static std::string Record(uint16_t id, uint8_t kind, const std::string& name) {
    std::string r = U16(id) + U8(kind) + std::string("\x05\x06\x07\x08\x09\x0A", 6);
    r += U8(static_cast<uint8_t>(name.size())) + name;
    r.resize(24, '\0');
    return r;
  }
  // Joins the id from its two bytes, so 0x11 0x27 gives 10001. The index is not checked: assert
  // the list's size first.
  static uint16_t IdAt(size_t i) {
    const auto& rec = wb_KFManager->FSelfMadeRecords[i];
    return static_cast<uint16_t>(rec[0] | rec[1] << 8);
  }
};

TEST_F(SelfMadeArts, PagesFillFromTheirStartAndCutOffLaterOnes) {
  Dispatch(182, U8(3) + Record(10001, 0, "a") + Record(10002, 1, "b"));
  EXPECT_EQ(kf.FSelfMadeRecords.size(), 2u);
  // Sub-code 22 starts its page at record 5400, so three records make the size 5403 and the gap
  // from 2 to 5399 is filled with empty ones. "tail" is shorter than a record and adds nothing.
  Dispatch(182, U8(22) + Record(20001, 0, "x") + Record(20002, 0, "y") + Record(20003, 0, "z") + "tail");
  EXPECT_EQ(kf.FSelfMadeRecords.size(), 5403u);
  ASSERT_EQ(kf.FSelfMadeRecords.size(), 5403u);
  EXPECT_EQ(IdAt(0), 10001) << "records below the page stay";
  EXPECT_EQ(IdAt(1), 10002);
  EXPECT_EQ(IdAt(2), 0) << "records that never came are empty";
  EXPECT_EQ(IdAt(5400), 20001);
  EXPECT_EQ(IdAt(5402), 20003);
  // A page without records still cuts the list at its start: 2700 for sub-code 21, and 0 for
  // sub-code 3 below.
  Dispatch(182, U8(21));
  EXPECT_EQ(kf.FSelfMadeRecords.size(), 2700u);
  Dispatch(182, U8(3));
  EXPECT_EQ(kf.FSelfMadeRecords.size(), 0u);
}

TEST_F(SelfMadeArts, AnUpdateWritesOverItsRecordOrAddsOne) {
  Dispatch(182, U8(3) + Record(10001, 0, "a") + Record(10002, 1, "b"));
  const std::string bytes("\x02\x03\x04\x05\x06\x07\x08", 7);
  // The update carries no length byte: after the id and seven bytes, which land in bytes 2 to 8,
  // the rest of the payload is the name. Its 23 characters are cut to 14, and byte 9 holds the cut
  // length.
  Dispatch(182, U8(16) + U16(10002) + bytes + "NEW-NAME-LONGER-THAN-14");
  ASSERT_EQ(kf.FSelfMadeRecords.size(), 2u);
  const auto& rec = kf.FSelfMadeRecords[1];
  EXPECT_EQ(rec[2], 2);
  EXPECT_EQ(rec[8], 8);
  EXPECT_EQ(rec[9], 14);
  EXPECT_EQ(std::string(rec.begin() + 10, rec.end()), "NEW-NAME-LONGE");
  // No record has the id 10009, so this one is appended rather than written over another.
  Dispatch(182, U8(16) + U16(10009) + bytes + "n");
  EXPECT_EQ(kf.FSelfMadeRecords.size(), 3u);
  EXPECT_EQ(IdAt(2), 10009);
}

TEST_F(SelfMadeArts, TheMoveEffectLevelsStopAtTheirCountByte) {
  std::string entries;
  for (int i = 0; i < 200; ++i) entries += U32(static_cast<uint32_t>(i)) + U16(12001) + U16(static_cast<uint16_t>(i));
  Dispatch(182, U8(19) + entries);
  // The second message adds to the first: 400 entries of eight bytes are offered and 255 kept.
  // Index 254 is therefore entry 54 of the second batch (200 + 54).
  Dispatch(182, U8(19) + entries + "odd");
  ASSERT_EQ(kf.FSelfMadeRecords.size(), 0u);
  EXPECT_EQ(kf.FArtLevels.size(), 255u);
  EXPECT_EQ(kf.FArtLevels[254].CharId, 54);
}

// Sub-code 13 takes 10000 points and sub-code 15 takes 65200, so 12000 leaves 2000 and 65535
// leaves 335. A smaller balance ends at 0; an unsigned 16-bit subtraction would wrap to a large
// one.
TEST_F(SelfMadeArts, FeesLeaveZeroRatherThanWrap) {
  struct {
    uint8_t sub;
    uint16_t before, after;
  } const cases[] = {{13, 9000, 0}, {13, 12000, 2000}, {15, 65535, 335}, {15, 100, 0}};
  for (const auto& c : cases) {
    wb_Role1->FLearnPoints = c.before;
    Dispatch(182, c.sub == 13 ? U8(13) + U8(1) : U8(15) + U16(4321) + U16(3));
    EXPECT_EQ(wb_Role1->FLearnPoints, c.after) << int(c.sub) << " " << c.before;
    // Only the learn points are set anew for each row. The essence carries over, and the second
    // study of the same art leaves it at 1, not 2.
    EXPECT_EQ(wb_Role1->FEssence, c.sub == 13 ? 0 : 1);
  }
  EXPECT_TRUE(wb_Role1->HasArt(4321));
}

TEST_F(SelfMadeArts, AnInvitationWhileCreatingIsRefusedSilently) {
  Known(20001, "阿花");
  TOzm_MainWugon window(1, 0);
  // The session slot borrows a window that lives on this stack, so it must be emptied before the
  // test returns. Emptying it also sets up the second half, where the same invitation is accepted
  // for an answer and its last byte, 2, is kept in the command form.
  SessionSlotRef(&TMartialState::wb_MainWugon) = &window;
  Dispatch(182, U8(5) + U32(20001) + U8(2));
  SessionSlotRef(&TMartialState::wb_MainWugon) = nullptr;
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x96\x06", 2) + U32(20001) + U8(2)});
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(wb_CommandForm->FCombinedSkillSet, 0);
  Dispatch(182, U8(5) + U32(20001) + U8(2));
  EXPECT_EQ(wb_CommandForm->FCombinedSkillSet, 2);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SelfMadeArts, TheRefusalsAndTheRoleInformationAnswers) {
  wb_Role1->FCombinedInvite = 1;
  Dispatch(182, U8(14) + U8(2));
  EXPECT_EQ(wb_Role1->FCombinedInvite, 0);
  EXPECT_TRUE(Notices().empty());
  Dispatch(182, U8(14) + U8(15));
  EXPECT_EQ(Notices().back(), "线上同时创合体技人数过多");
  TDZ dz;
  TDZ* saved = wb_DZ;
  // The battle object is lent from the stack for three messages and the old pointer put back
  // before the checks, which read the local object directly.
  wb_DZ = &dz;
  Dispatch(182, U8(2) + U16(4321));
  Dispatch(182, U8(1) + U8(0) + U8(8) + U8(9));
  Dispatch(182, U8(200));
  wb_DZ = saved;
  // The sub-code is the index here: message 2 stores its value in slot 2. Message 1 instead treats
  // its following bytes as indexes of flags to raise, and 200 is kept as the sub-code itself.
  EXPECT_EQ(dz.FInfoValues[2], 4321);
  EXPECT_EQ(dz.FInfoFlags[0], 1);
  EXPECT_EQ(dz.FInfoFlags[8], 1);
  EXPECT_EQ(dz.FInfoSubCode, 200);
}

// The sea headquarters' war (182/20, first byte 1) raises the one flag the boarding
// fight, the headquarters' ships and its layout editor all read; another byte lowers it.
TEST_F(SelfMadeArts, TheSeaHeadquartersWarRaisesTheSeaBattleFlag) {
  ASSERT_NE(wb_CommandForm, nullptr);
  Dispatch(182, U8(20) + U8(1));
  EXPECT_EQ(wb_CommandForm->FSeaBattleFlag, 1);
  // The byte is compared with 1, not tested for being nonzero: 2 lowers the flag.
  Dispatch(182, U8(20) + U8(2));
  EXPECT_EQ(wb_CommandForm->FSeaBattleFlag, 0);
}

// One run through the creation, where each step works on the window the step before left open. The
// order of the messages therefore matters, and the fatal null checks stop the test before a
// missing window is dereferenced.
TEST_F(SelfMadeArts, TheCreationMessagesOpenFeedAndEndTheWindows) {
  Twb_Role& r = *wb_Role1;
  r.FCombatExp = 5'000'000, r.FBasicSkills[5].Level = 60, r.FFame = 2'000;
  r.FJianghuExp = 2'000, r.FInsight = 45, r.FLearnPoints = 65'200;
  Dispatch(182, U8(18) + U8(0));
  ASSERT_NE(SessionSlot(&TMartialState::wb_MainWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon)->FMode, 1);
  EXPECT_EQ(wb_CommandForm->FSelfMadeSetNo, 1);

  // Both self-challenges won: mode 4 replaces the open window without a cancel.
  OnMap(20002, "阿花");
  // The message carries only the two ids, so the partner must already be on the map for the window
  // to show a name.
  Dispatch(182, U8(7) + U8(2) + U8(1) + U32(kOwn) + U32(20002));
  ASSERT_NE(SessionSlot(&TMartialState::wb_MainWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon)->FMode, 4);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon)->FRole, 1);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon)->FPartnerId, 20002u);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon)->FPartnerName, "阿花");
  EXPECT_TRUE(Sent().empty());

  // The partner's reference art and the agreed name; a short one is dropped.
  Dispatch(182, U8(8) + U16(1201) + "龙");
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon)->FPartnerArt, 1201);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon)->FArtName, "龙");
  Dispatch(182, U8(8) + U8(1));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon)->FPartnerArt, 1201);

  // The preview: light 0 shows nothing, light 1 opens the practice ground.
  const std::string picks = U8(1) + U8(2) + U8(3) + U8(90);
  // Both previews send the same ids and picks; only the last byte differs, so it alone decides
  // whether the practice ground opens.
  Dispatch(182, U8(9) + U32(kOwn) + U32(20002) + picks + U8(0));
  EXPECT_EQ(EditLight(), nullptr);
  Dispatch(182, U8(9) + U32(kOwn) + U32(20002) + picks + U8(1));
  ASSERT_NE(EditLight(), nullptr);
  EXPECT_EQ(EditLight()->FPlay.Ends[3], 30);
  EXPECT_EQ(EditLight()->FSoundKey, "100602A");
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 10);

  // The combo creation ends: the window, the choice and the preview go.
  Dispatch(182, U8(11) + U8(1));
  EXPECT_EQ(Notices().back(), "自创者取消，自创武功失败");
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon), nullptr);
  EXPECT_EQ(EditLight(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x96\x0A", 2)}) << "the initiator's window cancels once";

  // A re-edit of a look opens the board and the panel in scene kind 11.
  wb_SceneCtrl->FSceneKind = 0;
  // The scene kind was set to 0 just before, so the 11 must come from this message and not from
  // the preview's 10. Sub-code 10 then closes the form and brings the kind back to 0.
  Dispatch(182, U8(12) + U8(1));
  ASSERT_NE(SessionSlot(&TMartialState::wb_LightForm), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 11);
  Dispatch(182, U8(10) + U8(2));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_LightForm), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
}

}  // namespace
