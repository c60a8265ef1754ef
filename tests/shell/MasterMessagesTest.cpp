// Message 185's training between master and apprentice and its inline sub-codes:
// the notices, the lists the martial-arts manager and the role keep, the penalty of
// an expelled apprentice, the antidote lines and the apprentice request's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArtManagerFixture.h"
#include "engine/util/NotBuilt.h"
#include "hud/CommandForm.h"
#include "hud/InfoForm.h"
#include "features/martial/MartialState.h"
#include "features/martial/MasterMessages.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "hud/HudState.h"
#include "shell/stage/StageContext.h"

namespace {

// Each test builds a payload byte by byte with these helpers, dispatches it as message 185 and
// then reads what changed in the role, the arts manager (kf) or the notices.
struct MasterMessages : ArtManagerFixture {
  void Training(uint8_t sub, const std::string& rest) { Dispatch(185, U8(sub) + rest); }
  static std::string Pair(uint16_t art, uint16_t level) { return U16(art) + U16(level); }
  // The length byte counts bytes, not characters, so a Chinese name counts more than one for each
  // sign.
  static std::string Named(const std::string& name) { return U8(static_cast<uint8_t>(name.size())) + name; }
};

// The values sit on the edges of each range: sub-code 13 shows a text for 1 and 5 but none for 0
// and 6. Sub-code 21 puts its value into the text as a number, 0 included.
TEST_F(MasterMessages, TheAnswerNoticesShowTheirTextsAndNothingOutsideTheirRange) {
  struct {
    uint8_t sub, value;
    const char* text;  // null: nothing shown
  } const cases[] = {
      {13, 1, "对方愿意收你为徒"},           {13, 5, "对方已经达到收徒上限"},
      {13, 0, nullptr},                       {13, 6, nullptr},
      {14, 3, "对方师徒关系未打开 不能拜师"}, {14, 0, nullptr},
      {14, 6, nullptr},                       {18, 2, "寄给该徒弟的警告函未达3封,开除徒弟失败"},
      {18, 3, nullptr},                       {20, 5, "对方物品已满 寄发警告函失败"},
      {21, 0, "你的师父寄警告函给你  目前你已经收到0封警告函了"},
      {21, 12, "你的师父寄警告函给你  目前你已经收到12封警告函了"},
  };
  for (const auto& c : cases) {
    // Emptied before each case, so that the count of one below belongs to this case alone.
    wb_NoteForm->FMessages.clear();
    Training(c.sub, U8(c.value));
    if (c.text) {
      ASSERT_EQ(Notices().size(), 1u) << int(c.sub) << "/" << int(c.value);
      EXPECT_EQ(Notices()[0], c.text);
    } else {
      EXPECT_TRUE(Notices().empty()) << int(c.sub) << "/" << int(c.value);
    }
  }
}

// A level becomes four fifths, rounded down: 5 gives 4, 25 gives 20 and 3 gives 2. Sect 12 pays
// this; no sect (0) and sect 150 do not, though the master is cleared and the notice shown in all
// three.
TEST_F(MasterMessages, AnExpelledApprenticeLosesAFifthOfHisLevelsOnlyInABuiltInSect) {
  struct {
    uint16_t sect;
    uint16_t five, twentyFive;
  } const cases[] = {{0, 5, 25}, {12, 4, 20}, {150, 5, 25}};
  for (const auto& c : cases) {
    Known(kOwn, "Hero").FSectId = c.sect;
    // Master and levels are set again in every round, because the message before has cleared the
    // one and may have lowered the others.
    wb_Role1->FMasterPlayerId = 20001;
    wb_Role1->FMasterPlayerName = "师父";
    wb_Role1->FBasicSkills[0].Level = 5;
    wb_Role1->FArts[3].Level = 25;
    wb_Role1->FArts[4].Level = 3;  // 2.4 rounds down
    Training(19, "");
    EXPECT_EQ(wb_Role1->FBasicSkills[0].Level, c.five) << c.sect;
    EXPECT_EQ(wb_Role1->FArts[3].Level, c.twentyFive) << c.sect;
    EXPECT_EQ(wb_Role1->FArts[4].Level, c.sect == 12 ? 2 : 3) << c.sect;
    EXPECT_EQ(wb_Role1->FMasterPlayerId, 0);
    EXPECT_TRUE(wb_Role1->FMasterPlayerName.empty());
    EXPECT_EQ(Notices().back(), "你的师父已经把你开除了");
  }
}

TEST_F(MasterMessages, TheLearnListStartsAfreshAndAPlayerSectKeepsItsArtsBack) {
  // Sub-code 12 fills the learn list in this mode and the teach list in mode 0, so the mode must
  // be set before the message is sent.
  wb_CommandForm->FTrainLearnMode = 1;
  Training(12, Pair(1001, 10) + Pair(1002, 20) + Pair(1003, 30));
  EXPECT_EQ(kf.FTrainCount, 3);
  // A player-founded sect keeps back the self-made arts marked above 31.
  Known(kOwn, "Hero").FSectId = 150;
  // The two marks lie on either side of the limit: 32 is held back, 31 passes. The art that passes
  // moves up to row 0 and leaves no gap for the skipped one.
  kf.FRestrictedArts[0] = {12345, 32};
  kf.FRestrictedArts[1] = {12346, 31};
  Training(12, Pair(12345, 1) + Pair(12346, 2));
  EXPECT_EQ(kf.FTrainCount, 1);
  EXPECT_EQ(kf.FTrainList[0].Art, 12346);
  EXPECT_EQ(kf.FTrainList[1].Art, 0) << "no stale rows of the longer list before";
  // In a built-in sect nothing is kept back.
  Known(kOwn, "Hero").FSectId = 12;
  // The mark of 32 on art 12345 still stands; only the sect has changed, and that alone lets the
  // art through.
  Training(12, Pair(12345, 1));
  EXPECT_EQ(kf.FTrainList[0].Art, 12345);
}

TEST_F(MasterMessages, TheListsStopAtTheirSize) {
  wb_CommandForm->FTrainLearnMode = 0;
  std::string pairs;
  // Five pairs more than the 65 the teach list takes; the surplus is dropped and the list still
  // counts as ready.
  for (int i = 0; i < 70; ++i) pairs += Pair(static_cast<uint16_t>(1000 + i), 1);
  Training(12, pairs);
  EXPECT_EQ(kf.FTeachCount, 65);
  EXPECT_EQ(kf.FTeachDataReady, 1);
  std::string apprentices;
  for (int i = 0; i < 101; ++i) apprentices += U32(static_cast<uint32_t>(30000 + i)) + Named("徒");
  Training(26, apprentices);
  EXPECT_EQ(wb_Role1->FApprentices[99].Id, 30099);
  EXPECT_EQ(wb_Role1->FApprentices[0].Name, "徒");
  std::string values;
  // Each byte is stored less 100, so 95 becomes -5 and the tenth, 104, becomes 4. The last two,
  // 105 and 106, find no room.
  for (int i = 0; i < 12; ++i) values += U8(static_cast<uint8_t>(95 + i));
  Training(28, values);
  ASSERT_NE(MartialState(), nullptr);
  EXPECT_EQ(MartialState()->FApprenticeValueCount, 10);
  EXPECT_EQ(MartialState()->FApprenticeValues[0], -5);
  EXPECT_EQ(MartialState()->FApprenticeValues[9], 4);
}

TEST_F(MasterMessages, LearningConditionsTakeTheArtsRecordElseAFreeOneElseNone) {
  // An Art of 0 marks a free record. With all others taken by art 1, record 5 is the only free one
  // and record 9 the only match, so each lookup has a single right answer.
  for (auto& rec : kf.FLearnRestrictions) rec.Art = 1;
  kf.FLearnRestrictions[5].Art = 0;
  kf.FLearnRestrictions[9].Art = 4321;
  // After the art come pairs of a one-byte index and a four-byte value; the value is read back as
  // signed, so -7 survives the trip.
  Training(24, U16(4321) + U8(25) + U32(static_cast<uint32_t>(-7)));
  EXPECT_EQ(kf.FLearnRestrictions[9].Values[25], -7) << "the art's own record, not the free one before it";
  EXPECT_EQ(kf.FLearnRestrictions[5].Art, 0);
  Training(24, U16(777) + U8(3) + U32(12));
  EXPECT_EQ(kf.FLearnRestrictions[5].Art, 777);
  EXPECT_EQ(kf.FLearnRestrictions[5].Values[3], 12);
  // Every record held by another art: the conditions are dropped, no art's record is
  // written over.
  Training(24, U16(999) + U8(0) + U32(8) + U8(26) + U32(9));
  // Art 777 took the last free record, so 999 finds none. Values[0] was not written before, so an
  // 8 there would betray a record written over.
  for (const auto& rec : kf.FLearnRestrictions) {
    EXPECT_NE(rec.Art, 999);
    EXPECT_EQ(rec.Values[0], 0);
  }
}

TEST_F(MasterMessages, TheApprenticeRequestIsAnsweredWithTheRequester) {
  Training(16, U32(20001));
  EXPECT_FALSE(wb_OKCancelForm->Visible) << "an unknown player is not asked about";
  Known(20001, "小明");
  Training(16, U32(20001));
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "小明要拜你为师");
  // Calls the box's answer directly with a refusal, which goes out as 99 10, the requester's id
  // and a 2.
  wb_OKCancelForm->OnConfirm(false, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x99\x10", 2) + U32(20001) + U8(2)});
}

TEST_F(MasterMessages, AnAntidoteNoticeShowsOnlyWhenItsLineChanges) {
  ASSERT_NE(SessionSlot(&THudState::wb_InfoForm), nullptr);
  Training(45, U8(3) + U8(1));
  // Going from strength 3 to 4 rewrites the line's text but adds no second notice.
  Training(45, U8(4) + U8(1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"抗物品毒药效状态"});
  EXPECT_EQ(SessionSlot(&THudState::wb_InfoForm)->FAntidoteText2, "抗4等级物品毒");
  Training(45, U8(0) + U8(1));
  EXPECT_EQ(SessionSlot(&THudState::wb_InfoForm)->FAntidoteText1, "抗一般毒");
  Training(45, U8(0) + U8(2));
  // The repeated end adds nothing: the three notices are the item line's start, the ordinary
  // line's start and its end. The item line keeps its text throughout.
  Training(45, U8(0) + U8(2));
  EXPECT_EQ(Notices().back(), "抗一般毒药效结束");
  EXPECT_EQ(Notices().size(), 3u);
  EXPECT_EQ(SessionSlot(&THudState::wb_InfoForm)->FAntidoteText2, "抗4等级物品毒");
}

TEST_F(MasterMessages, EveryCutOfAMessageKeepsTheClientGoing) {
  Known(20001, "小明");
  const std::string full[] = {
      U8(12) + Pair(1001, 3) + Pair(1002, 4),
      U8(16) + U32(20001),
      U8(24) + U16(77) + U8(1) + U32(5),
      U8(25) + U32(20001) + "师父",
      U8(26) + U32(20001) + Named("小明"),
      U8(27) + U16(12000) + U8(40),
      U8(30) + U16(1) + U16(2) + U32(3) + U16(4) + U16(5),
      U8(45) + U8(1) + U8(1),
      U8(47) + U32(20001) + U8(1),
  };
  // Cuts start at one byte, so the sub-code is always there, and end with the whole message. State
  // carries over from cut to cut, so the checks below also show that the whole messages took
  // effect after their cuts.
  for (const std::string& m : full)
    for (size_t n = 1; n <= m.size(); ++n) Dispatch(185, m.substr(0, n));
  EXPECT_EQ(wb_Role1->FMasterPlayerId, 20001);
  EXPECT_EQ(wb_Role1->FMasterPlayerName, "师父");
  EXPECT_EQ(Notices().back(), "开除小明成功");
}

// The sub-codes past 48 carry nothing the client reads: each is taken and ignored, not
// dropped and not a place waiting to be built.
TEST_F(MasterMessages, TheSubCodesPast48AreIgnored) {
  std::vector<std::string> waiting;
  // The sink holds a reference to the local list, so the saved one must be put back before the
  // test returns.
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& What) { waiting.push_back(What); });
  const size_t notices = Notices().size();
  for (int sub : {49, 100, 255}) {
    EXPECT_NE(TStageContext::ServerHandlerName(185, std::string(1, static_cast<char>(sub))), nullptr) << sub;
    Training(static_cast<uint8_t>(sub), U32(20001));
  }
  EXPECT_EQ(waiting, std::vector<std::string>{});
  EXPECT_EQ(Notices().size(), notices);
  SetNotBuiltSink(saved);
}

}  // namespace
