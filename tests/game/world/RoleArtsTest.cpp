// The learned martial arts: reading books, the study progress text, the server's
// set, raise and forget operations, scaling on leaving a sect and the practice
// records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EquipWorld.h"
#include "engine/tables/ItemRecord.h"
#include "ui/Cursor.h"

namespace {

// Drives one role through its learned arts and checks the whole outcome of each operation: the
// records, the count, the notices and the request bytes. Learn seeds the art records, a Twb_Role
// method changes them, and Arts reads them back as number and level pairs. Study texts, single-art
// operations and scaling all work on the same FArts array and FArtCount, so the tests compare
// both. Reading Sent() or Notices() empties it, which is why a second read in a test covers just
// what happened since the first.
class RoleArts : public EquipWorld {
 protected:
  // Fills the records from index 0 and sets the count to match, leaving records past the list as
  // they were. Each art gets 7 as its Value3, so a test can tell a cleared value (0) from an
  // untouched one (7).
  void Learn(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    size_t i = 0;
    for (auto [no, level] : arts) role.FArts[i++] = TRoleArtRecord{0, level, 7, no};
    role.FArtCount = static_cast<uint8_t>(i);
  }
  // Skips records without a number, so the result gives the order of the arts but not their
  // positions. Tests that care about the index read FArts directly.
  std::vector<std::pair<uint16_t, uint16_t>> Arts() const {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const TRoleArtRecord& r : role.FArts)
      if (r.ArtNo != 0) out.emplace_back(r.ArtNo, r.Level);
    return out;
  }
};

struct TBookCase {
  const char* Name;
  uint16_t Book;
  std::function<void(Twb_Role&)> Arrange;
  const char* Notice;    // nullptr: the request goes out
  // A std::string because the requests contain zero bytes, which would end a C string early. It
  // goes unread when Notice is set.
  std::string Request;   // the bytes sent
};

TEST_F(RoleArts, BooksRefuseInTheirOrderOrSendTheReadRequest) {
  // Values that satisfy every book in the table. Each case then spoils or tightens just what it
  // tests.
  const auto ready = [](Twb_Role& r) {
    r.FSpirit = 30;
    r.FEssence = 30;
    r.FInsight = 10;
    r.FLearnPoints = 5;
    r.FEvilAura = 3;
  };
  // The pairs sit on either side of a limit: reading level 51 is refused and 50 goes out. For the
  // generic book half the insight, rounded down, adds to the spirit: 15 + 10/2 = 20 passes, 15 +
  // 9/2 = 19 does not. Spirit 1 with insight 200 would sum to 101 and is still refused, so insight
  // cannot replace spirit altogether. The generic request carries zeros where the numbered books
  // send the 3 and 9 passed to ReadBook.
  const std::vector<TBookCase> cases = {
      {"35041 spirit 14", 35041, [](Twb_Role& r) { r.FSpirit = 14; }, "神不足", ""},
      {"35041 reading 51", 35041, [](Twb_Role& r) { r.FSpirit = 15; r.FReadingLevel = 51; }, "此书已阅读完毕", ""},
      {"35041 reading 50", 35041, [](Twb_Role& r) { r.FSpirit = 15; r.FReadingLevel = 50; }, nullptr,
       B({0x60, 0xE1, 0x88, 3, 0, 9})},
      {"35048 spirit 19", 35048, [](Twb_Role& r) { r.FSpirit = 19; }, "神不足", ""},
      {"35048 no evil aura", 35048, [](Twb_Role& r) { r.FEvilAura = 0; }, "煞气已除", ""},
      {"35052 essence 19", 35052, [](Twb_Role& r) { r.FEssence = 19; }, "精不足", ""},
      {"35052 spirit 19", 35052, [](Twb_Role& r) { r.FSpirit = 19; }, "神不足", ""},
      {"35052 no points", 35052, [](Twb_Role& r) { r.FLearnPoints = 0; }, "学习点数不足", ""},
      {"35052 art 1007 at 30", 35052, [](Twb_Role& r) { r.FArts[0] = TRoleArtRecord{0, 30, 0, 1007}; r.FArtCount = 1; },
       "武功等级过高，无法再练", ""},
      {"35052 art 1007 at 29", 35052, [](Twb_Role& r) { r.FArts[0] = TRoleArtRecord{0, 29, 0, 1007}; r.FArtCount = 1; },
       nullptr, B({0x60, 0xEC, 0x88, 3, 0, 9})},
      {"generic, 50 arts", 36000, [](Twb_Role& r) { r.FArtCount = 50; }, "可以学习的特殊武功已经满了", ""},
      {"generic, 15 + 10/2", 36000, [](Twb_Role& r) { r.FSpirit = 15; r.FInsight = 10; }, nullptr, B({0x60, 0xA0, 0x8C, 0, 0, 0})},
      {"generic, 15 + 9/2", 36000, [](Twb_Role& r) { r.FSpirit = 15; r.FInsight = 9; }, "神不足", ""},
      {"generic, spirit 1", 36000, [](Twb_Role& r) { r.FSpirit = 1; r.FInsight = 200; }, "神不足", ""},
  };
  for (const TBookCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // ready does not touch these three fields, so they are reset here. Otherwise the count of 50
    // from one case would make the next generic book fail as full.
    role.FArts = {};
    role.FArtCount = 0;
    role.FReadingLevel = 0;
    ready(role);
    c.Arrange(role);
    role.ReadBook(c.Book, 3, 9);
    const std::vector<std::string> sent = Sent();
    if (c.Notice) {
      EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice});
      EXPECT_TRUE(sent.empty());
    } else {
      EXPECT_TRUE(Notices().empty());
      EXPECT_EQ(sent, std::vector<std::string>{c.Request});
    }
  }
}

TEST_F(RoleArts, TheTrainingBookShowsTheBusyCursor) {
  Twb_Cursor cursor;
  Twb_Cursor* saved = wb_Cursor;
  // The global points at a local object for the length of the test and has to be put back before
  // that object dies. The checks are EXPECT, which carry on after a failure, so the restoring line
  // is reached; an ASSERT here would skip it.
  wb_Cursor = &cursor;
  role.FSpirit = 15;
  role.FReadingLevel = 50;
  role.ReadBook(35041, 3, 9);
  EXPECT_EQ(cursor.Kind, 15);
  EXPECT_NE(cursor.ActionMode, 0);
  wb_Cursor = saved;
}

TEST_F(RoleArts, StudyTextSetsTheBasicSkillPointsAndEssenceAndTellsThePlayer) {
  // The fields are number, level, experience, learning points and essence, each closed by an @.
  // Number 8003 lands in basic skill index 2.
  EXPECT_TRUE(role.ApplyStudyResult("8003@12@340@55@80@", false));
  EXPECT_EQ(role.FBasicSkills[2].Level, 12);
  EXPECT_EQ(role.FBasicSkills[2].Exp, 340u);
  EXPECT_EQ(role.FLearnPoints, 55);
  EXPECT_EQ(role.FEssence, 80);
  EXPECT_EQ(Notices(), std::vector<std::string>{"研读后，目前的精：80"});
  // Number 55555 addresses the reading level instead of a skill. With true as the second argument
  // no notice appears.
  EXPECT_TRUE(role.ApplyStudyResult("55555@7@99@1@2@", true));
  EXPECT_EQ(role.FReadingLevel, 7);
  EXPECT_EQ(role.FReadingExp, 99);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(RoleArts, StudyTextUpdatesTheArtOrTakesTheFirstFreeRecord) {
  Learn({{1001, 3}, {1002, 4}});
  // The count stays 2 although one record is now empty. The search for 1002 must therefore pass
  // over the hole, and 1500 then fills index 0, which makes two records again.
  role.FArts[0].ArtNo = 0;  // a hole before the second art
  ASSERT_TRUE(role.ApplyStudyResult("1002@9@500@0@0@", true));
  EXPECT_EQ(role.FArts[1].Level, 9);
  EXPECT_EQ(role.FArts[1].Value3, 500u);
  ASSERT_TRUE(role.ApplyStudyResult("1500@2@5@0@0@", true));
  EXPECT_EQ(role.FArts[0].ArtNo, 1500);
  EXPECT_EQ(role.FArtCount, 2);
}

TEST_F(RoleArts, ABadStudyTextChangesNothing) {
  role.FEssence = 9;
  role.FLearnPoints = 8;
  // Each text breaks one rule: a missing field, a missing final @, a non-digit, an empty field, a
  // minus sign, a level above 16 bits (65536), an experience above 32 bits, a number too long even
  // for 64 bits. Several are wrong only in the last field, so all fields must be parsed before the
  // first one is stored.
  for (const char* text : {"", "8003@12@340@55@", "8003@12@340@55@80", "8003@x@340@55@80@", "8003@@340@55@80@",
                           "8003@12@-340@55@80@", "8003@65536@340@55@80@", "8003@12@4294967296@55@80@",
                           "8003@12@340@55@99999999999999999999@", "@@@@@"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(role.ApplyStudyResult(text, false));
    EXPECT_EQ(role.FEssence, 9);
    EXPECT_EQ(role.FLearnPoints, 8);
    EXPECT_EQ(role.FBasicSkills[2].Level, 0);
    EXPECT_TRUE(Notices().empty());
  }
}

TEST_F(RoleArts, StudyTextSurvivesMutations) {
  const std::string good = "8003@12@340@55@80@1234@";
  // Each of the 23 positions takes six byte values, and each result is tried whole and cut off
  // before the changed byte, 276 calls in all. Return values are ignored because some changes
  // still give a valid text. The role is not reset, so arts may pile up, and the count must stay
  // within 50.
  for (size_t i = 0; i < good.size(); ++i)
    for (int b : {0, int{'@'}, int{'9'}, 0x80, 0xFF, int{' '}}) {
      std::string t = good;
      t[i] = static_cast<char>(b);
      role.ApplyStudyResult(t, true);
      role.ApplyStudyResult(t.substr(0, i), true);
    }
  EXPECT_LE(role.FArtCount, 50);
}

TEST_F(RoleArts, SetArtRecordForgetsInTheMiddleUpdatesOrAppends) {
  Learn({{1001, 3}, {1002, 4}, {1003, 5}});
  role.FArtSlots[4] = 1002;
  // Level 0 means forget. The record behind moves up, and the art slot that held 1002 is emptied
  // too.
  role.SetArtRecord(1002, 0, 0);
  EXPECT_EQ(Arts(), (std::vector<std::pair<uint16_t, uint16_t>>{{1001, 3}, {1003, 5}}));
  EXPECT_EQ(role.FArtCount, 2);
  EXPECT_EQ(role.FArtSlots[4], 0);
  role.SetArtRecord(1003, 8, 1);
  role.SetArtRecord(1004, 2, 0);
  EXPECT_EQ(Arts(), (std::vector<std::pair<uint16_t, uint16_t>>{{1001, 3}, {1003, 8}, {1004, 2}}));
  // 70000 does not fit the 16-bit level; cut down it would be stored as 4464.
  role.SetArtRecord(1005, 70000, 0);  // refused
  EXPECT_EQ(role.FArtCount, 3);
  // Just the count is raised while most records stay empty, so the refusal shows that room is
  // judged by FArtCount.
  role.FArtCount = 50;
  role.SetArtRecord(1006, 1, 1);  // no room
  EXPECT_FALSE(role.HasArt(1006));
}

TEST_F(RoleArts, AddArtProgressClampsAtZeroAndAppendsANewArt) {
  Learn({{1001, 3}});
  // Level 3 - 10 and value 7 - 100 both fall below zero. The fields are unsigned, so without the
  // clamp they would wrap to huge numbers.
  role.AddArtProgress(1001, -10, -100);
  EXPECT_EQ(role.FArts[0].Level, 0);
  EXPECT_EQ(role.FArts[0].Value3, 0u);
  role.AddArtProgress(1009, 2, 30);
  EXPECT_EQ(role.FArtCount, 2);
  EXPECT_EQ(role.FArts[1].ArtNo, 1009);
  EXPECT_EQ(role.FArts[1].Level, 2);
  EXPECT_EQ(role.FArts[1].Value3, 30u);
}

TEST_F(RoleArts, ForgettingTheArtAWornWeaponNeedsTakesItOff) {
  constexpr uint16_t kSword = 11001, kRing = 18001;
  ItemRecord& sword = Define(kSword, kKind1);
  sword.EquipSlot = 6;
  sword.NeedSkill = 1002;
  sword.NeedSkillLevel = 3;
  ItemRecord& ring = Define(kRing, kKind1);
  ring.EquipSlot = 8;
  ring.NeedSkill = 1777;  // never learned
  ring.NeedSkillLevel = 3;
  Learn({{1001, 3}, {1002, 4}});
  role.FEquip[5] = TRoleEquipSlot{kSword, 3, 50, 0};
  role.FEquip[7] = TRoleEquipSlot{kRing, 3, 50, 0};
  // The ring's requirement is unmet from the start, yet it stays on here and also after 1002 is
  // forgotten. A piece comes off for the art being forgotten, not because its requirements are
  // checked anew.
  role.ForgetArt(1777);  // not learned: nothing happens
  EXPECT_EQ(role.FEquip[7].Item, kRing);
  EXPECT_EQ(role.FArtCount, 2);
  role.ForgetArt(1002);
  EXPECT_EQ(role.FEquip[5].Item, 0);
  EXPECT_EQ(role.FEquip[7].Item, kRing);
  EXPECT_FALSE(Sent().empty());
}

TEST_F(RoleArts, ScalingForgetsLostAndFallenArtsAndClosesTheGaps) {
  Learn({{1001, 3}, {1002, 1}, {1050, 9}, {1003, 6}});
  role.FBasicSkills[0] = TRoleBasicSkill{9, 100};
  // Levels are multiplied first and then divided, rounding down: 3 becomes 1, 6 becomes 3, and 1
  // becomes 0 and is forgotten. Art 1050 would keep level 4 but is dropped for its number.
  // Experience is cleared as well.
  role.ScaleSkillLevels(1, 2);
  EXPECT_EQ(Arts(), (std::vector<std::pair<uint16_t, uint16_t>>{{1001, 1}, {1003, 3}}));
  EXPECT_EQ(role.FArtCount, 2);
  EXPECT_EQ(role.FArts[0].Value3, 0u);
  EXPECT_EQ(role.FBasicSkills[0].Level, 4);
  EXPECT_EQ(role.FBasicSkills[0].Exp, 0u);
  // Here 3 * 4 / 5 = 2 survives, while 1 * 4 / 5 = 0 goes. Dividing first would turn every level
  // into 0.
  role.ScaleSkillLevels(4, 5);
  EXPECT_EQ(Arts(), (std::vector<std::pair<uint16_t, uint16_t>>{{1003, 2}}));
}

TEST_F(RoleArts, ScalingByZeroChangesNothing) {
  Learn({{1001, 3}});
  // A zero divisor must return before any change, so the value 7 survives too.
  role.ScaleSkillLevels(1, 0);
  EXPECT_EQ(Arts(), (std::vector<std::pair<uint16_t, uint16_t>>{{1001, 3}}));
  EXPECT_EQ(role.FArts[0].Value3, 7u);
}

TEST_F(RoleArts, LevelTestsByMode) {
  Learn({{1001, 30}, {12000, 40}, {12001, 10}});
  // Mode 1 asks for a level below the given one, and an art never learned passes it. Mode 2 asks
  // for at least that level, and an unlearned art fails.
  EXPECT_TRUE(role.CheckSkillLevel(1999, 30, 1));
  EXPECT_FALSE(role.CheckSkillLevel(1001, 30, 1));
  EXPECT_TRUE(role.CheckSkillLevel(1001, 31, 1));
  EXPECT_TRUE(role.CheckSkillLevel(1001, 30, 2));
  EXPECT_FALSE(role.CheckSkillLevel(1999, 1, 2));
  EXPECT_TRUE(role.CheckSkillLevel(1001, 20, 3));
  EXPECT_FALSE(role.CheckSkillLevel(1001, 20, 4));
  // All three arts reach level 10 but two are counted, so one of them falls outside this count.
  // Going from 10 to 11 drops 12001.
  EXPECT_EQ(role.CountArtsAtLevel(10), 2);
  EXPECT_EQ(role.CountArtsAtLevel(11), 1);
  EXPECT_TRUE(role.HasArt(12001));
}

TEST_F(RoleArts, RemovingAPracticeRecordClosesTheGaps) {
  role.FPracticeRecords[0] = TRolePracticeRecord{1, 5, 1, 1};
  role.FPracticeRecords[1] = TRolePracticeRecord{2, 6, 2, 2};
  role.FPracticeRecords[3] = TRolePracticeRecord{3, 7, 3, 3};
  // The record is matched by its first two values. Index 2 was empty already, so the record at 3
  // moves up two places to index 1.
  role.RemovePracticeRecord(2, 6);
  EXPECT_EQ(Notices(), std::vector<std::string>{"删除成功"});
  EXPECT_EQ(role.CountPracticeRecords(), 2);
  EXPECT_EQ(role.FPracticeRecords[1].Skill, 7);
  role.RemovePracticeRecord(9, 9);
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
