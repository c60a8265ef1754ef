// The side file beside a screenshot, read back with the tools' reader: which scenes
// write one, the header slots, the figures gathered around the own one on a map and
// the units of a battle, the cut and reversed names and the limits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InputGame.h"
#include "battle/DZ_Fight.h"
#include "features/pets/QOR_PhCamera.h"
#include "fixtures/PsfRead.h"
#include "shell/input/InputRules.h"
#include "support/TempFolder.h"
#include "text/ChineseType.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Player.h"

namespace {

class SideFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OwnPlayer.FName = "我";
    Game.Own.SetId(5000);
    Game.Own.FPlayer = &OwnPlayer;
    Game.Own.FMapNo = 1000;
    Game.Own.FX = 1000;
    Game.Own.FY = 800;
    Game.Map.FViewX = 600;
    Game.Map.FViewY = 500;
    wb_NPCManager = &Npcs;
    SavedType = wb_ChineseType;
    wb_ChineseType = 0;
  }
  void TearDown() override {
    wb_ChineseType = SavedType;
    wb_NPCManager = nullptr;
    wb_DZ_Fight = nullptr;
    FightBlock.reset();
    Game.Own.FPlayer = nullptr;
  }

  // A character of the table at the map point, with a name of its own.
  Twb_Man& Man(int32_t Id, int32_t X, int32_t Y, const std::string& Name = "路人") {
    Twb_Man* m = Game.Men.GetByIndex(Game.Men.AddMan(Id));
    Players.push_back(std::make_unique<Twb_Player>(Id));
    Players.back()->FName = Name;
    m->FPlayer = Players.back().get();
    m->FMapNo = 1000;
    m->FX = X;
    m->FY = Y;
    return *m;
  }
  Twb_NPC& Npc(uint16_t Code, int32_t X, int32_t Y, uint8_t Shown = 1) {
    Twb_NPC* n = Npcs.GetByIndex(Npcs.AddNpc(Code, Code, "掌柜"));
    n->FName = "掌柜";
    n->FX = X;
    n->FY = Y;
    n->FShown = Shown;
    return *n;
  }
  // Writes the side file of "shot.bmp" and reads it back.
  bool Shoot(int Mode, fixtures::TPsfRead& Read) {
    QOR_PhCamera camera;
    camera.FServerTimeText = "2008/01/01 12:30";
    EXPECT_TRUE(camera.WriteSideFile(Dir.Client("shot.bmp"), Mode, 39448.5));
    Bytes = Dir.Get("shot.psf");
    std::string why;
    const bool ok = fixtures::ReadPsf(Bytes, Read, why);
    EXPECT_TRUE(ok) << why;
    return ok;
  }
  static std::string Stored(const fixtures::TPsfRead& Read, size_t Slot) { return Read.Slots[Slot].Stored; }

  TTempFolder Dir;
  TInputGame Game;
  Twb_Player OwnPlayer{5000};
  Twb_NPCManager Npcs;
  std::vector<std::unique_ptr<Twb_Player>> Players;
  std::string Bytes;
  int32_t SavedType = 0;
  std::unique_ptr<TDZ_Fight> FightBlock;
  TDZ_Fight& Fight() {
    FightBlock = std::make_unique<TDZ_Fight>();
    wb_DZ_Fight = FightBlock.get();
    return *FightBlock;
  }
};

// Which scene and mode record figures; the others leave an empty side file.
TEST_F(SideFileTest, OnlyMapsAndBattlesShotAsSuchGetTheFullFile) {
  struct TCase {
    uint8_t Kind;
    int Mode;
    size_t Size;
  };
  Fight();
  for (const TCase& c : {TCase{0, 1, 9472}, TCase{0, 2, 9472}, TCase{1, 1, 9472}, TCase{1, 2, 0}, TCase{2, 2, 9472},
                         TCase{2, 1, 0}, TCase{3, 1, 0}, TCase{8, 1, 0}}) {
    Game.Scene.FSceneKind = c.Kind;
    QOR_PhCamera camera;
    ASSERT_TRUE(camera.WriteSideFile(Dir.Client("shot.bmp"), c.Mode, 39448.5));
    ASSERT_TRUE(Dir.Exists("shot.psf"));
    EXPECT_EQ(Dir.Get("shot.psf").size(), c.Size) << "kind " << int{c.Kind} << " mode " << c.Mode;
  }
}

// On a tile map with nobody near: the header slots read back, slots 5 to 255 stay zero.
TEST_F(SideFileTest, ATileMapWithNobodyNearHasTheHeaderAndNoFigures) {
  Man(7001, 1000 + 400, 800);  // just outside the screen around the own figure
  Npc(12, 1000, 800 - 301);
  Npc(13, 1010, 810, 0);       // not shown
  Twb_Man& elsewhere = Man(7002, 1010, 810);
  elsewhere.FMapNo = 1001;
  fixtures::TPsfRead f;
  ASSERT_TRUE(Shoot(1, f));
  EXPECT_LT(f.R, 30u);
  EXPECT_EQ(f.Mode, 1u);
  EXPECT_EQ(f.Language, 202u);
  EXPECT_EQ(f.ServerTime, "2008/01/01 12:30");
  EXPECT_EQ(Stored(f, 3), "03:21 10/10/8002");
  EXPECT_EQ(f.MapNo, 1000u);
  EXPECT_EQ(f.OwnX, 1000);
  EXPECT_EQ(f.OwnY, 800);
  EXPECT_EQ(f.Own.Id, 5000);
  EXPECT_EQ(f.Own.X, 400);
  EXPECT_EQ(f.Own.Y, 300);
  EXPECT_EQ(f.Own.Name, "我");
  EXPECT_FALSE(f.Time.empty());
  for (size_t k = 5; k < 256; ++k) EXPECT_TRUE(f.Slots[k].Zero) << k;
  // The numbers are masked: the plain values do not stand in the file.
  EXPECT_NE(f.Slots[3].Numbers[0], 1000u);
  EXPECT_NE(f.Slots[4].Numbers[0], 5000u);
}

TEST_F(SideFileTest, TheLanguageFollowsTheCharactersThePlayerReads) {
  wb_ChineseType = 1;
  fixtures::TPsfRead f;
  ASSERT_TRUE(Shoot(1, f));
  EXPECT_EQ(f.Language, 193u);
}

// Characters first, in table order, then the shown NPCs, with their screen places; a
// hidden character and an NPC out of the screen are left out.
TEST_F(SideFileTest, TheFiguresAroundTheOwnOneGoFromSlotFive) {
  Man(7001, 1100, 900, "甲");
  Twb_Man& hidden = Man(7002, 1100, 900, "乙");
  hidden.FHideFigure = 1;
  Man(7003, 601, 501, "丙");
  Npc(12, 1300, 1099);
  Npc(14, 1400, 1100);  // on the region's edge: outside
  fixtures::TPsfRead f;
  ASSERT_TRUE(Shoot(1, f));
  ASSERT_EQ(f.Figures.size(), 3u);
  EXPECT_EQ(f.Figures[0].Id, 7001);
  EXPECT_EQ(f.Figures[0].X, 500);
  EXPECT_EQ(f.Figures[0].Y, 400);
  EXPECT_EQ(f.Figures[0].Name, "甲");
  EXPECT_EQ(f.Figures[1].Id, 7003);
  EXPECT_EQ(f.Figures[1].X, 1);
  EXPECT_EQ(f.Figures[2].Id, 100'000'012);
  EXPECT_EQ(f.Figures[2].Y, 599);
  EXPECT_EQ(f.Figures[2].Name, "掌柜");
}

// The own name is reversed and then cut: its last 24 bytes stay. A character's name is
// cut to its first 24 bytes when gathered, then reversed.
TEST_F(SideFileTest, LongNamesKeepTheirLastOrFirst24Bytes) {
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  OwnPlayer.FName = thirty;
  Man(7001, 1000, 800, thirty);
  fixtures::TPsfRead f;
  ASSERT_TRUE(Shoot(1, f));
  EXPECT_EQ(static_cast<uint8_t>(Bytes[4 * 37 + 12]), 24);
  EXPECT_EQ(Stored(f, 4), "3210zyxwvutsrqponmlkjihg");
  EXPECT_EQ(static_cast<uint8_t>(Bytes[5 * 37 + 12]), 24);
  EXPECT_EQ(Stored(f, 5), "xwvutsrqponmlkjihgfedcba");
  // A two-byte character turns its bytes round.
  OwnPlayer.FName = "\xB0\xA1";
  ASSERT_TRUE(Shoot(1, f));
  EXPECT_EQ(Stored(f, 4), "\xA1\xB0");
}

// A crowd is cut at 250 figures, characters before NPCs.
TEST_F(SideFileTest, AtMost250FiguresAroundTheOwnOne) {
  for (int32_t i = 0; i < 245; ++i) Man(8000 + i, 1000 + i, 800);
  for (uint16_t i = 0; i < 10; ++i) Npc(static_cast<uint16_t>(20 + i), 990, 790);
  fixtures::TPsfRead f;
  ASSERT_TRUE(Shoot(1, f));
  ASSERT_EQ(f.Figures.size(), 250u);
  EXPECT_EQ(f.Figures[244].Id, 8244);
  EXPECT_EQ(f.Figures[249].Id, 100'000'024);
  EXPECT_TRUE(f.Slots[255].Zero);
}

// A battle shot lists the units by their grid places; the own unit rewrites slot 4;
// removed and unused ones are left out; at most 251 others fit.
TEST_F(SideFileTest, ABattleListsItsUnitsUpTo251) {
  Game.Scene.FSceneKind = kBattleScene;
  TDZ_Fight* fight = &Fight();
  const auto unit = [](Human& u, int32_t id, uint8_t x, uint8_t y, const char* name) {
    u.Used = 1;
    u.Removed = 0;
    u.Id = id;
    u.X = x;
    u.Y = y;
    u.Name = name;
  };
  unit(fight->FPlayers[0], 6001, 1, 2, "敌");
  unit(fight->FPlayers[1], 5000, 3, 4, "我自己");
  unit(fight->FPlayers[2], 6002, 5, 6, "走了");
  fight->FPlayers[2].Removed = 1;
  fight->FPlayerCount = 3;
  unit(fight->FNpcs[0], 100'000'007, 7, 8, "山贼");
  fight->FNpcCount = 1;
  fixtures::TPsfRead f;
  ASSERT_TRUE(Shoot(2, f));
  EXPECT_EQ(f.Mode, 2u);
  EXPECT_EQ(f.Own.Id, 5000);
  EXPECT_EQ(f.Own.X, 3);
  EXPECT_EQ(f.Own.Y, 4);
  EXPECT_EQ(f.Own.Name, "我自己");
  ASSERT_EQ(f.Figures.size(), 2u);
  EXPECT_EQ(f.Figures[0].Id, 6001);
  EXPECT_EQ(f.Figures[0].X, 1);
  EXPECT_EQ(f.Figures[1].Id, 100'000'007);
  EXPECT_EQ(f.Figures[1].Name, "山贼");

  for (int32_t i = 0; i < 200; ++i) unit(fight->FPlayers[static_cast<size_t>(i)], 9000 + i, 1, 1, "兵");
  fight->FPlayerCount = 200;
  for (int32_t i = 0; i < 100; ++i) unit(fight->FNpcs[static_cast<size_t>(i)], 100'000'100 + i, 2, 2, "匪");
  fight->FNpcCount = 100;
  ASSERT_TRUE(Shoot(2, f));
  ASSERT_EQ(f.Figures.size(), 251u);
  EXPECT_EQ(f.Figures[250].Id, 100'000'150);
}

TEST_F(SideFileTest, AFileThatCannotBeCreatedIsReported) {
  QOR_PhCamera camera;
  EXPECT_FALSE(camera.WriteSideFile(Dir.Client("no such folder/shot.bmp"), 1, 39448.5));
}

TEST(ScreenshotFolder, TheServersNameLosesSeparatorsAndParentSteps) {
  struct TCase {
    const char* In;
    const char* Out;
  };
  for (const TCase& c : {TCase{"本地演示服", "本地演示服"}, TCase{"../../etc", "etc"}, TCase{"a\\b/c", "abc"},
                         TCase{"...", "."}, TCase{"x./.y", "xy"}})
    EXPECT_EQ(TInputRules::ScreenshotFolderPart(c.In), c.Out) << c.In;
}

}  // namespace
