// The server's messages about the own martial arts and recovery: study progress
// (104), one learned-art record (128) and the periodic recovery tick (138 kind 2).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WorldStageFixture.h"
#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/util/GameNotice.h"
#include "fixtures/KFNameWriter.h"
#include "support/TempFolder.h"
#include "ui/Cursor.h"

namespace {

using namespace worldstage;

// Each test hands a message body to Handle by its number and then reads wb_Role1, whose fields the
// messages change. Notice texts collect in notices, because SetUp puts in a sink that appends to
// it. That sink holds a pointer to the fixture, so TearDown puts the earlier one back before the
// stage is torn down.
struct ArtMessages : WorldStage {
  std::vector<std::string> notices;
  TNoticeSink before;
  void SetUp() override {
    WorldStage::SetUp();
    before = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { notices.push_back(t); }, {}});
  }
  void TearDown() override {
    SetNoticeSink(before);
    WorldStage::TearDown();
  }
  // The body is 2 + 2 + 4 + 2 + 2 = 12 bytes, so a cut to 11 is one byte short.
  static std::string Study(uint16_t art, uint16_t level, uint32_t exp, uint16_t points, uint16_t essence) {
    return U16(art) + U16(level) + U32(exp) + U16(points) + U16(essence);
  }
};

TEST_F(ArtMessages, StudyProgressReachesTheRoleAndShowsTheStudyCursor) {
  // The notice names the studied skill from the martial-arts manager's table.
  TTempFolder data;
  data.Put("dat/KFName.dat", fixtures::BuildKFNameFile({{8003, "基本剑术", {}}}));
  // The folder is swapped just while kf is constructed, which is when the name table must be
  // found.
  const std::string savedData = std::exchange(wb_DataFolder, data.Client());
  TSC_KFManager kf;
  wb_DataFolder = savedData;
  TSC_KFManager* const savedKF = std::exchange(wb_KFManager, &kf);
  Handle(104, Study(8003, 12, 340, 55, 80));
  // kf is a local, so the global pointer must leave it before the test returns.
  wb_KFManager = savedKF;
  EXPECT_EQ(wb_Role1->FBasicSkills[2].Level, 12);
  EXPECT_EQ(wb_Role1->FBasicSkills[2].Exp, 340u);
  EXPECT_EQ(wb_Role1->FLearnPoints, 55);
  EXPECT_EQ(wb_Role1->FEssence, 80);
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back(), "研读基本剑术后，目前的精：80");
  if (wb_Cursor) {
    EXPECT_EQ(wb_Cursor->Kind, 15);
  }
}

TEST_F(ArtMessages, AShortOrOutOfRangeStudyMessageChangesNothing) {
  wb_Role1->FEssence = 9;
  Handle(104, Study(8003, 12, 340, 55, 80).substr(0, 11));
  // 0x80000000 is the first experience value that would be negative as a signed 32-bit number.
  Handle(104, Study(8003, 12, 0x8000'0000u, 55, 80));
  EXPECT_EQ(wb_Role1->FEssence, 9);
  EXPECT_EQ(wb_Role1->FBasicSkills[2].Level, 0);
}

TEST_F(ArtMessages, TheLearnedArtRecordSetsAndForgets) {
  const uint8_t before = wb_Role1->FArtCount;
  Handle(128, U16(4321) + U16(5) + U32(77));
  EXPECT_TRUE(wb_Role1->HasArt(4321));
  EXPECT_EQ(wb_Role1->FArtCount, before + 1);
  // Level 0 removes the art, and the count returns to where it began.
  Handle(128, U16(4321) + U16(0) + U32(0));
  EXPECT_FALSE(wb_Role1->HasArt(4321));
  EXPECT_EQ(wb_Role1->FArtCount, before);
}

TEST_F(ArtMessages, LeavingTheSectScalesTheArts) {
  wb_Role1->FArts = {};
  wb_Role1->FArts[0] = TRoleArtRecord{0, 10, 5, 4321};
  wb_Role1->FArts[1] = TRoleArtRecord{0, 10, 5, 1050};  // lost on leaving
  wb_Role1->FArtCount = 2;
  Handle(124, std::string(1, 3));
  EXPECT_EQ(wb_Role1->FArts[0].Level, 8);
  EXPECT_EQ(wb_Role1->FArtCount, 1);
  // This works on the level already reduced to 8, not on the first 10.
  Handle(124, std::string(1, 1));
  EXPECT_EQ(wb_Role1->FArts[0].Level, 4);
}

TEST_F(ArtMessages, ThePeriodicTickRecovers) {
  wb_Role1->FStatus = {};
  wb_Role1->FSatiety = wb_Role1->FHydration = 50;
  wb_Role1->FEssenceMax = 100;
  wb_Role1->FEssence = 0;
  Handle(138, std::string(1, 2));
  // The maximum is 100, so 30 is the tick's gain from 0 and not a cap.
  EXPECT_EQ(wb_Role1->FEssence, 30);
}

}  // namespace
