#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/Files.h"
#include "shell/TuningSettings.h"
#include "shell/stage/StageCtrl.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "support/TempFolder.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

TEST(TuningSettings, ReadsTheSwitchAndTime) {
  TTempFolder tmp{TTempFolder::Enter{}};
  wb_SpWugonOpen = 0;
  wb_SpWugonTime = 0;
  ReadTuningSettings();  // no "setting" folder: unchanged
  EXPECT_EQ(wb_SpWugonOpen, 0);
  ASSERT_TRUE(CreateDir("setting"));
  ASSERT_TRUE(WriteWholeFile("setting\\Setting.ini", "[SpWugon]\r\nSp_Wugon_Open=256\r\nSp_Wugon_ProcessTime=3\r\n"));
  ReadTuningSettings();
  EXPECT_EQ(wb_SpWugonOpen, 0);  // low byte of 256
  EXPECT_EQ(wb_SpWugonTime, 3000u);
  ASSERT_TRUE(WriteWholeFile("setting\\Setting.ini", "[SpWugon]\r\nSp_Wugon_Open=1\r\n"));
  ReadTuningSettings();
  EXPECT_EQ(wb_SpWugonOpen, 1);
  EXPECT_EQ(wb_SpWugonTime, 0u);
  DeleteFile("setting\\Setting.ini");
  ReadTuningSettings();  // deleted: the earlier values stay
  EXPECT_EQ(wb_SpWugonOpen, 1);

  WriteSettingInteger("GameSetting.ini", "ChineseTranslate", "ChineseType", 1);
  EXPECT_FALSE(FileExists("GameSetting.ini"));
  ASSERT_TRUE(WriteWholeFile("GameSetting.ini", "[Other]\r\nA=1\r\n"));
  WriteSettingInteger("GameSetting.ini", "ChineseTranslate", "ChineseType", 1);
  EXPECT_EQ(Slurp("GameSetting.ini"), "[Other]\r\nA=1\r\n[ChineseTranslate]\r\nChineseType=1\r\n");
}

// The four id viewers come from section [GM]; a missing key names nobody.
TEST(TuningSettings, ReadsTheIdViewers) {
  TTempFolder tmp{TTempFolder::Enter{}};
  wb_IdViewerIds = {};
  ASSERT_TRUE(CreateDir("setting"));
  ASSERT_TRUE(WriteWholeFile("setting\\Setting.ini", "[GM]\r\nIdViewer1=70001\r\nIdViewer3=$10\r\n"));
  ReadTuningSettings();
  EXPECT_EQ(wb_IdViewerIds, (std::array<uint32_t, 4>{70001, 0, 16, 0}));
  wb_IdViewerIds = {};
}

// Only with the game-master flag, and only the listed ids; id 0 is the own character,
// and an empty list (or a 0 entry) names nobody.
TEST(IdViewer, TheGameMasterFlagAndTheFourListedIds) {
  TModuleSession world;  // the world the game-master flag belongs to
  Twb_Role role;
  role.SetId(70'001);
  Twb_Role* savedRole = wb_Role1;
  wb_Role1 = &role;
  const struct {
    uint8_t Flag;
    std::array<uint32_t, 4> Ids;
    uint32_t Asked;
    bool Viewer;
  } rows[] = {
      {1, {0, 0, 70'001, 0}, 0, true},   {1, {0, 0, 70'001, 0}, 70'001, true}, {0, {0, 0, 70'001, 0}, 0, false},
      {1, {5, 6, 7, 8}, 0, false},        {1, {5, 6, 7, 8}, 8, true},           {1, {}, 0, false},
      {2, {70'001, 0, 0, 0}, 0, true},
  };
  for (const auto& r : rows) {
    SessionValue(&TWorldState::wb_GMFlag) = r.Flag;
    wb_IdViewerIds = r.Ids;
    EXPECT_EQ(Twb_StageCtrl::IsIdViewer(r.Asked), r.Viewer) << int(r.Flag) << " " << r.Asked;
  }
  // Without an own character, id 0 is nobody's.
  wb_Role1 = nullptr;
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  wb_IdViewerIds = {0, 0, 0, 0};
  EXPECT_FALSE(Twb_StageCtrl::IsIdViewer(0));
  SessionValue(&TWorldState::wb_GMFlag) = 0;
  wb_IdViewerIds = {};
  wb_Role1 = savedRole;
}
