// The training values from the server: inner force (111), drill progress (112), a
// cast's result (143), role values (99), the attribute pills (176) and the
// combined-skill partner (179).
#include <gtest/gtest.h>

#include <string>

#include "OthersFixture.h"
#include "features/martial/DrillWugon.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "features/martial/MartialState.h"

namespace {

using TrainingValues = OthersFixture;

// Builds the 18-byte body of message 143 in wire order: essence, qi, spirit, inner force, then
// experience before level. The drill message 112 has those last two the other way round.
std::string Cast(uint16_t essence, uint32_t qi, uint16_t spirit, uint32_t force, uint32_t exp, uint16_t level) {
  return OthersFixture::U16(essence) + OthersFixture::U32(qi) + OthersFixture::U16(spirit) +
         OthersFixture::U32(force) + OthersFixture::U32(exp) + OthersFixture::U16(level);
}

TEST_F(TrainingValues, ACastNamesOnlyTheValuesThatChanged) {
  Twb_Role& r = *wb_Role1;
  r.FEssence = 50, r.FVitality = 300, r.FSpirit = 40;
  r.FArts[2] = TRoleArtRecord{0, 3, 10, 4321};
  // The chosen inner art matches the number in slot 2, so the cast's level and experience land in
  // that record. Essence 50 and spirit 40 arrive unchanged and give no notice; qi goes from 300 to
  // 310 and does. Inner force becomes 77 without a notice.
  r.FChosenInnerArt = 4321;
  Dispatch(143, Cast(50, 310, 40, 77, 15, 4));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"施展结果  气回复到310", "等级4熟练度15"}));
  EXPECT_EQ(r.FVitality, 310);
  EXPECT_EQ(r.FInnerForce, 77);
  EXPECT_EQ(r.FArts[2].Level, 4);
  // Cleared because the next check compares the whole list, not just its last entry.
  wb_NoteForm->FMessages.clear();
  // No record of the art cast: only the four values.
  r.FChosenInnerArt = 999;
  // Qi 310 repeats the stored value, so only essence and spirit are announced. Level 9 finds no
  // record to go to, and slot 2 stays at 4.
  Dispatch(143, Cast(51, 310, 41, 78, 99, 9));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"施展结果  精回复到51", "施展结果  神回复到41"}));
  EXPECT_EQ(r.FEssence, 51);
  EXPECT_EQ(r.FSpirit, 41);
  EXPECT_EQ(r.FArts[2].Level, 4);
  // A 32-bit value with its top bit set is refused whole.
  Dispatch(143, Cast(1, 0x8000'0000u, 1, 1, 1, 1));
  // Essence comes before the bad qi in the message, so 51 instead of 1 shows that nothing is
  // stored ahead of the check.
  EXPECT_EQ(r.FEssence, 51);
}

TEST_F(TrainingValues, InnerForceKeepsTheOptionalValueUnlessItCame) {
  wb_Role1->FInnerValue = 7;
  // The short form ends after three 32-bit values; the 7 set above must survive it. The notice
  // tells the second value, the third is the maximum.
  Dispatch(111, U32(100) + U32(200) + U32(300));
  EXPECT_EQ(wb_Role1->FInnerValue, 7);
  EXPECT_EQ(wb_Role1->FInnerForceMax, 300);
  EXPECT_EQ(Notices().back(), "内力:200");
  Dispatch(111, U32(100) + U32(201) + U32(300) + U16(9));
  EXPECT_EQ(wb_Role1->FInnerValue, 9);
  // With its top bit set the optional value is not taken over, and the 9 from the message before
  // remains.
  Dispatch(111, U32(100) + U32(202) + U32(300) + U16(0x8000));
  EXPECT_EQ(wb_Role1->FInnerValue, 9);
}

TEST_F(TrainingValues, TheJadeHeartDrillShowsItsNoticeAndNoCursor) {
  ASSERT_NE(wb_Cursor, nullptr);
  const int32_t kind = wb_Cursor->Kind;
  Dispatch(112, U16(40) + U16(500) + U16(2501) + U16(6) + U32(1234));
  EXPECT_EQ(Notices().back(), "修练玉女心经等级：6，熟练度：1234");
  EXPECT_EQ(wb_Cursor->Kind, kind);
  EXPECT_EQ(wb_Role1->FEssence, 500);
  // A basic art goes to its table; the drill window's row follows the art.
  TOzm_DrillWugon drill;
  // The three lists run in parallel: 8003 is the second id, so its level shows up in FLevels[1].
  drill.FArtIds = {8002, 8003};
  drill.FLevels = {0, 0};
  drill.FExps = {0, 0};
  SessionState<TMartialState>()->wb_DrillWugon = &drill;
  Dispatch(112, U16(40) + U16(500) + U16(8003) + U16(12) + U32(99));
  Dispatch(112, U16(40) + U16(1) + U16(8009) + U16(13) + U32(99));  // not drilled: refused
  // The session holds a bare pointer to a local object, so it is taken back before drill goes out
  // of scope.
  SessionState<TMartialState>()->wb_DrillWugon = nullptr;
  EXPECT_EQ(drill.FLevels[1], 12);
  // The table index is the art number less 8001: 8003 lands in 2, 8009 would land in 8.
  EXPECT_EQ(wb_Role1->FBasicSkills[2].Level, 12);
  EXPECT_EQ(wb_Role1->FBasicSkills[8].Level, 0);
  EXPECT_EQ(wb_Role1->FEssence, 1) << "the values stored before the refused art stay";
}

TEST_F(TrainingValues, ThePillResultsNameTheirTexts) {
  struct {
    uint8_t sub, result;
    const char* text;  // null: none
  } const cases[] = {
      {2, 1, "您已经使用过脱胎换骨丹"}, {3, 1, "您已经使用过易筋洗髓丹"}, {3, 3, "设定属性成功"},
      {6, 1, "吃红蛋的数量太多"},       {8, 1, "一生最多吃10颗"},         {10, 1, "使用超过次数"},
      {16, 1, nullptr},                 {22, 2, "您所设定的属性值不符合规定"}, {25, 4, "已佩戴用于属性的装备，无法使用此物品"},
      {2, 4, nullptr},                  {26, 1, nullptr},
  };
  for (const auto& c : cases) {
    // Without this a case that expects no text would still see the notice of the case before it.
    wb_NoteForm->FMessages.clear();
    Dispatch(176, U8(c.sub) + U8(c.result));
    if (c.text)
      EXPECT_EQ(Notices(), std::vector<std::string>{c.text}) << int(c.sub) << "/" << int(c.result);
    else
      EXPECT_TRUE(Notices().empty()) << int(c.sub) << "/" << int(c.result);
  }
}

TEST_F(TrainingValues, ThePartnerMessagesNameTheCharacterOnTheMap) {
  OnMap(20001, "阿花");
  struct {
    std::string payload;
    const char* text;
  } const cases[] = {
      {U8(2) + U32(20001), "阿花对你使用感情培养指令"},
      {U8(3) + U32(20001), "阿花与你取消合体关系"},
      {U8(5), "合体对象不在线上"},
      {U8(9) + U32(20001), "阿花与您成为合体对象"},
      {U8(10) + U32(20001), "指定阿花成为合体对象失败"},
      {U8(11) + U32(20001) + U8(30) + U8(40), "目前的配合度:30 目前默契值:40"},
      {U8(12) + U8(31), "目前的配合度:31"},
  };
  // The cases share one role and run in order. Sub 11 stores 30 and 40, then sub 12 replaces only
  // the first, which leaves 31 and 40 for the checks below.
  for (const auto& c : cases) {
    Dispatch(179, c.payload);
    EXPECT_EQ(Notices().back(), c.text);
  }
  EXPECT_EQ(wb_Role1->FPartnerId, 20001);
  EXPECT_EQ(wb_Role1->FCooperation, 31);
  EXPECT_EQ(wb_Role1->FTacit, 40);
  // Counted, since the last notice would look the same whether or not the message was dropped.
  const size_t shown = Notices().size();
  Dispatch(179, U8(2) + U32(30303));  // not on the map: dropped
  EXPECT_EQ(Notices().size(), shown);
}

TEST_F(TrainingValues, APartnerInvitationAsksOnlyWhileTheSwitchAllowsIt) {
  OnMap(20001, "阿花");
  settings.FOptions[70] = 0;
  Dispatch(179, U8(1) + U32(20001));
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  EXPECT_TRUE(Sent().empty());
  settings.FOptions[70] = 1;
  Dispatch(179, U8(1) + U32(20001));
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "阿花想要邀你成为合体对象");
  wb_OKCancelForm->OnConfirm(true, 0);
  // The reply repeats the inviter's id and ends in 1 for the confirmed question. It is the only
  // message sent, so the invitation under the closed switch was not answered either.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x90\x02", 2) + U32(20001) + U8(1)});
}

TEST_F(TrainingValues, RoleValuesAreStored) {
  // Four different values in widths of 2, 4, 2 and 1 bytes, so a field read at a wrong offset
  // gives a wrong number below.
  Dispatch(99, U16(900) + U32(5) + U16(6) + U8(7));
  EXPECT_EQ(wb_Role1->FEssenceMax, 900);
  EXPECT_EQ(wb_Role1->FRoleValue99a, 5u);
  EXPECT_EQ(wb_Role1->FRoleValue99c, 7);
}

}  // namespace
