// Message 181's small features as the stage receives them: the rest result, the
// headquarters booking answer, the refusal, the rename and the client check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "hud/CommandForm.h"
#include "scene/MapCtrl.h"
#include "features/contests/GuessLight.h"
#include "features/contests/StitchQA.h"
#include "shell/handlers/Feature181.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"

namespace {

// Feeds hand-built message 181 payloads to the stage through Dispatch and checks what each leaves
// behind: notices, chat lines, role values, cursor, windows and replies. The first payload byte
// picks the feature and the rest are its arguments. Notices and sent messages pile up between
// checks, so tests drain them with TakeNotices and Sent before looking at the next step. The
// feature's windows are reset after the base set-up and again before the base tear-down, so no
// test starts with another's dialogs.
struct FeatureMessage181 : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    ResetFeature181Windows();
  }
  void TearDown() override {
    ResetFeature181Windows();
    OthersFixture::TearDown();
  }
  // Copies the notices before emptying the form's list, so each check sees just what arrived since
  // the previous call. Without the clearing, the exact comparisons in the loops would fail from
  // the second case on.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
};

// The booking answer names the slot: numbers past 5 count again from 1.
TEST_F(FeatureMessage181, TheBookingAnswerNamesItsSlot) {
  struct TCase {
    uint8_t Slot, Result;
    std::string Notice;
  };
  // Slot 7 is 7 - 5 = 2, the second period at 16:00, and slot 10 is 10 - 5 = 5, the last one at
  // 22:00. Result 1 confirms the booking; both 0 and 2 give the refusal text.
  const TCase cases[] = {
      {7, 1, "16:00～17:30  预定成功"},
      {1, 1, "00:00～01:30  预定成功"},
      {5, 0, "22:00～23:30  不能预定"},
      {10, 2, "22:00～23:30  不能预定"},
  };
  for (const TCase& c : cases) {
    Dispatch(181, U8(12) + U8(c.Slot) + U8(c.Result));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.Notice});
  }
  // These lie outside 1 to 10. The result byte is still a valid 1, so the silence comes from the
  // slot number alone.
  for (uint8_t bad : {0, 11, 200}) {
    Dispatch(181, U8(12) + U8(bad) + U8(1));
    EXPECT_TRUE(TakeNotices().empty()) << int(bad);
  }
}

// The rest result stores the three values and names poison or fainting only when
// exactly one of them came.
TEST_F(FeatureMessage181, TheRestResultStoresValuesAndNamesPoisonOrFainting) {
  struct TCase {
    uint16_t Poison, Faint;
    std::vector<std::string> Extra;
    int16_t Status5, Status9;
  };
  const std::string summary = "休息结束，目前的精：80  气：1200  神：55";
  // Poison travels with 20000 added: 20007 stores 7, 19990 stores -10, and 20000 itself means
  // none. Fainting travels as it is, with 0 for none. A -1 in the last two columns means the
  // status keeps its preset value.
  const TCase cases[] = {
      {20000, 0, {}, -1, -1},
      {20000, 3, {"刚刚睡觉时受到风寒现在昏迷中"}, -1, 3},
      {20007, 0, {"因为被小毒虫咬到以致中毒"}, 7, -1},
      {19990, 2, {}, -10, 2},
  };
  for (const TCase& c : cases) {
    // Presetting both statuses to -1 shows whether the message wrote them and stops one case's
    // values from passing for the next one's.
    wb_Role1->FStatus[5] = wb_Role1->FStatus[9] = -1;
    Dispatch(181, U8(6) + U16(80) + U32(1200) + U16(55) + U16(c.Poison) + U16(c.Faint));
    std::vector<std::string> want{summary};
    want.insert(want.end(), c.Extra.begin(), c.Extra.end());
    EXPECT_EQ(TakeNotices(), want) << c.Poison << "/" << c.Faint;
    EXPECT_EQ(wb_Role1->FEssence, 80);
    EXPECT_EQ(wb_Role1->FVitality, 1200);
    EXPECT_EQ(wb_Role1->FSpirit, 55);
    EXPECT_EQ(wb_Role1->FStatus[5], c.Status5);
    EXPECT_EQ(wb_Role1->FStatus[9], c.Status9);
  }
  // Values that do not fit end the message before the notice.
  Dispatch(181, U8(6) + U16(1) + U32(1) + U16(1) + U16(52768) + U16(0));
  // The message before this one fails on poison, as 52768 - 20000 = 32768 is one more than an
  // int16_t holds. Here poison is in range and the faint value is the one too large.
  Dispatch(181, U8(6) + U16(1) + U32(1) + U16(1) + U16(20000) + U16(32768));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FeatureMessage181, RefusalRenameAndTheClientCheck) {
  Known(20002, "阿青");
  Dispatch(181, U8(3) + U32(20002));
  Dispatch(181, U8(3) + U32(20999));  // not known: nothing
  Dispatch(181, U8(28));
  // Three messages but two notices: the id that was never made known adds none.
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"阿青拒绝与你修练玉女心经", "更名成功"}));
  Sent();
  Dispatch(181, U8(33));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x45") + "Tb5&Nk3"});
}

TEST_F(FeatureMessage181, RestAndSleepSetTheirCursorsAndEndFull) {
  struct TCase {
    uint8_t Sub, Result;
    int32_t CursorKind;
    std::vector<std::string> Notices;
  };
  const TCase cases[] = {
      {5, 1, 66, {"休息中..."}}, {5, 2, 0, {"要隔30分钟"}}, {7, 1, 60, {"过夜休息..."}},
      {7, 2, 0, {"休息失败"}},   {2, 0, 78, {}},           {5, 3, 0, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Sub) << "/" << int(c.Result));
    wb_Cursor->Kind = 0;
    // Sub 2 has no result byte, so its payload is the sub number alone. The cursor is put back to
    // 0 before each case, so an expected 0 means the message left it untouched.
    Dispatch(181, U8(c.Sub) + (c.Sub == 2 ? "" : U8(c.Result)));
    EXPECT_EQ(wb_Cursor->Kind, c.CursorKind);
    EXPECT_EQ(TakeNotices(), c.Notices);
  }
  Twb_Role& role = *wb_Role1;
  // Four different maxima and four different low values, so a value filled from the wrong maximum
  // would show.
  role.FEssenceMax = 300, role.FVitalityMax = 4000, role.FSpiritMax = 200, role.FInnerForceMax = 90;
  role.FEssence = 1, role.FVitality = 2, role.FSpirit = 3, role.FInnerForce = 4;
  Dispatch(181, U8(8) + U8(3));  // neither answer: nothing changes
  EXPECT_EQ(role.FEssence, 1);
  EXPECT_TRUE(TakeNotices().empty());
  Dispatch(181, U8(8) + U8(1));
  EXPECT_EQ(role.FEssence, 300);
  EXPECT_EQ(role.FVitality, 4000);
  EXPECT_EQ(role.FSpirit, 200);
  EXPECT_EQ(role.FInnerForce, 90);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"结束休息,你感到精神饱满."});
}

TEST_F(FeatureMessage181, QuizAndLanternRiddles) {
  Dispatch(181, U8(21) + U8(3) + U16(77));  // no lantern game: nothing kept
  EXPECT_EQ(GuessLights(), nullptr);
  Dispatch(181, U8(17));
  ASSERT_NE(GuessLights(), nullptr);
  TOzm_GuessLightHandler* lights = GuessLights();
  Dispatch(181, U8(17));  // one set
  EXPECT_EQ(GuessLights(), lights);
  // Lights are numbered from 1 in the message and from 0 in FLights, so light 3 is FLights[2].
  Dispatch(181, U8(21) + U8(3) + U16(77));
  Dispatch(181, U8(20) + U8(1) + U8(25) + U8(20));  // 25 is passed over
  EXPECT_EQ(lights->FLights[2].FQuestionNo, 77);
  EXPECT_EQ(lights->FLights[2].FActive, 1);
  EXPECT_EQ(lights->FLights[0].FActive, 0);
  EXPECT_EQ(lights->FLights[19].FActive, 0);
  // The words go to the lights in order from the first: 0 marks light 1 as already answered, 9
  // becomes the question number of light 2.
  Dispatch(181, U8(19) + U16(0) + U16(9));
  EXPECT_EQ(lights->FLights[0].FQuestion, "已被答过！");
  EXPECT_EQ(lights->FLights[1].FQuestionNo, 9);
  Dispatch(181, U8(21) + U8(21) + U16(5));  // light 21: nothing
  Sent();
  Dispatch(181, U8(22) + U8(4) + U8(1));  // not the lantern clicked
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  EXPECT_TRUE(Sent().empty());
  lights->FLights[3].Click();
  // No bank in this folder: the riddle cannot be asked and ends as given up.
  Dispatch(181, U8(22) + U8(4) + U8(1));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  // The click sends the first message, naming light 4. The second comes from the riddle that could
  // not be asked and carries the light again with a closing 0.
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x94\x0F\x04", 3), std::string("\x94\x10\x04\x00", 4)}));
  Dispatch(181, U8(23) + U8(4) + U32(kOwn) + U16(0));
  EXPECT_EQ(lights->FLights[3].FActive, 0);
  EXPECT_EQ(TakeNotices().size(), 1u);
  Dispatch(181, U8(24) + U8(0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你猜错了！"});
  Dispatch(181, U8(24) + U8(1));
  EXPECT_EQ(wb_MapCtrl->FFireworks.WaveCount, 70);
  EXPECT_EQ(wb_MapCtrl->FFireworks.On, 1);
  Dispatch(181, U8(18));
  EXPECT_EQ(GuessLights(), nullptr);
  // The wish lanterns' end (188/77 with 2) frees the set as well.
  Dispatch(181, U8(17));
  // The set has to be made again first, since sub 18 has just freed it and the check would
  // otherwise pass without this message doing anything.
  Dispatch(188, U8(77) + U8(2));
  EXPECT_EQ(GuessLights(), nullptr);
}

// Kind 1 without its bank ends at once with ten zero bytes; the hall's quizzes the same
// with their give-up byte.
TEST_F(FeatureMessage181, QuizzesWithoutABankEndAtOnce) {
  Dispatch(181, U8(15) + std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10));
  Dispatch(184, U8(96) + U16(1) + U8(1));
  Dispatch(184, U8(174) + U16(1) + U8(2));
  Dispatch(184, U8(182) + U16(1) + U8(1));
  Dispatch(184, U8(184) + U16(1) + U8(1));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  // Replies come in the order of the requests. The ten zeros show that the bytes 1 to 10 sent with
  // the quiz are not echoed. Each hall quiz answers under its own sub number, which differs from
  // the one that opened it: 96 is answered with 0x5D, which is 93. The last byte, 5, is the same
  // for all four.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x94\x0E" + std::string(10, '\0'), std::string("\x98\x5D\x05", 3),
                                              std::string("\x98\xAC\x05", 3), std::string("\x98\xB2\x05", 3),
                                              std::string("\x98\xB4\x05", 3)}));
}

TEST_F(FeatureMessage181, TheSmallGameResultEndsTheGame) {
  for (uint8_t r : {1, 0}) {
    // Set afresh on each pass, because the result before it has already ended the game and
    // switched the scene back to the saved kind.
    wb_SceneCtrl->FSmallGame = 50;
    wb_SceneCtrl->FSavedSceneKind = 0;
    wb_SceneCtrl->FSceneKind = 3;
    Dispatch(181, U8(16) + U8(r));
    EXPECT_EQ(wb_SmallGameResult, r);
    EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);  // the game ended: the map is back
    EXPECT_EQ(TakeNotices(), r == 1 ? std::vector<std::string>{"成功"} : std::vector<std::string>{});
  }
  // Puts the game number and the result back to zero, so later tests don't find a game running.
  wb_SceneCtrl->FSmallGame = 0;
  wb_SmallGameResult = 0;
}

TEST_F(FeatureMessage181, AuctionNewsAndSearch) {
  Dispatch(181, U8(26) + U8(3) + "青龙剑");
  Dispatch(181, U8(26) + U8(11) + "x");  // no such channel
  // Exactly one line for two messages: channel 3 is spelled out in the text, and channel 11 adds
  // nothing.
  EXPECT_EQ(Chat(), std::vector<std::string>{"拍卖讯息：你所查询的「青龙剑」物品，目前在第三频道拍卖"});
  EXPECT_EQ(wb_NoteForm->FChatLines.back().Channel, 14);
  Dispatch(181, U8(27) + U8(1) + U32(4567));
  Dispatch(181, U8(27) + U8(2));
  // The amount comes with result 1 and replaces the role's money; result 2 carries none, so 4567
  // stays.
  EXPECT_EQ(wb_Role1->FMoney, 4567u);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"设定查询拍卖物品成功，等候系统佳音", "设定查询拍卖物品失败"}));
}

TEST_F(FeatureMessage181, RenamingAsksWithoutAWayOutAndRenamesOthers) {
  Dispatch(181, U8(29));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此名字已有人使用"});
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "您的姓名跟其他的玩家重复，必须更名");
  EXPECT_FALSE(wb_TextInputForm->CancelButton->Visible);
  OnMap(20001, "店小二");
  // The new name has no length byte: it is the rest of the payload after the id.
  Dispatch(181, U8(30) + U32(20001) + "掌柜");
  EXPECT_EQ(Man(20001)->GetName(), "掌柜");
}

TEST_F(FeatureMessage181, PairedTrainingAndWindowsOpenOnce) {
  Known(20002, "阿青");
  Dispatch(181, U8(1) + U32(20002));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "阿青问你现在要一起修练玉女心经吗？");
  EXPECT_EQ(wb_OKCancelForm->IntTag, 20002);
  // The panel keeps the asker; the answer names him with 1 for OK.
  ASSERT_NE(wb_CommandForm, nullptr);
  EXPECT_EQ(wb_CommandForm->FPendingDialogValue, 20002);
  Sent();
  wb_OKCancelForm->OK();
  // The asker's id goes out low byte first: 20002 is 0x4E22, so 22 4E 00 00, then 1 for OK. The
  // explicit length of 7 is needed because a string built from the literal alone would stop at the
  // first zero byte.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x94\x02\x22\x4E\x00\x00\x01", 7)});
}

TEST_F(FeatureMessage181, EveryPayloadCutAtEveryLength) {
  // The order matters: nothing is reset between samples, so the lantern set made by sub 17 is
  // still there when subs 20, 21, 22 and 24 are cut.
  const std::string samples[] = {
      U8(3) + U32(20002),
      U8(6) + U16(80) + U32(1200) + U16(55) + U16(20007) + U16(1),
      U8(12) + U8(7) + U8(1),
      U8(1) + U32(20002), U8(5) + U8(1), U8(7) + U8(1), U8(8) + U8(1), U8(9) + "t", U8(16) + U8(1),
      U8(17), U8(20) + U8(1) + U8(2), U8(21) + U8(1) + U16(2), U8(22) + U8(1) + "t", U8(24) + U8(1),
      U8(26) + U8(1) + "t", U8(27) + U8(1) + U32(5), U8(30) + U32(20002) + "t",
      U8(32) + U8(1) + U16(2) + U8(3), U8(34) + "t",
  };
  // Cuts run from the empty payload up to the whole one, so each sample is also dispatched
  // complete. No cut may throw or move the stage away from 3; a changed stage stops the test at
  // once, as the later cuts would then be tried in the wrong stage.
  for (const std::string& payload : samples)
    for (size_t n = 0; n <= payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "cut at " << n);
      EXPECT_NO_THROW(Dispatch(181, payload.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

}  // namespace
