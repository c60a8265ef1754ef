// What the game stage keeps beside its windows: the places of the money buttons in
// their per-character file, and the champion record that the server's message fills
// and whose statue the world's NPC table places.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/DZ.h"
#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "platform/Clock.h"
#include "engine/util/WireBytes.h"
#include "support/ByteString.h"
#include "support/HostileBytes.h"
#include "support/TempFolder.h"
#include "ui/DragButton.h"
#include "world/NPCManager.h"
#include "world/RankUnion.h"
#include "StageFixture.h"

namespace {

std::string I32(int64_t v) { return IntToBytes(static_cast<uint32_t>(v)); }

struct GameStageRecords : StageFixture {
  TTempFolder tmp{TTempFolder::Enter{}};
  std::string savedFolder = wb_DataFolder;
  Twb_RankUnion champion;
  TDZ battleScene;  // keeps the client's base folder
  TDZ* savedBattleScene = nullptr;

  void SetUp() override {
    StageFixture::SetUp();
    tmp.Put("data/prlfile/keep.txt");
    wb_DataFolder = tmp.Client("data\\");
    battleScene.FDataDir = wb_DataFolder;
    savedBattleScene = std::exchange(wb_DZ, &battleScene);
    wb_RankUnion = &champion;
    GoTo(1);
    Ctrl().FRoleId = 42;
  }
  void TearDown() override {
    wb_DZ = savedBattleScene;
    wb_RankUnion = nullptr;
    StageFixture::TearDown();
    wb_DataFolder = savedFolder;
  }
  static std::string FileName() { return "data/prlfile/MoneyBtn42.prl"; }
};

TEST_F(GameStageRecords, TheMoneyButtonsFileIsWrittenWhenThereIsNone) {
  GoTo(3);
  ASSERT_NE(wb_MoneyButtons[1], nullptr);
  EXPECT_EQ(tmp.Get(FileName()), I32(660) + I32(5) + I32(710) + I32(5));

  // Dropped somewhere new: both places are written again.
  wb_MoneyButtons[1]->SetLeft(300);
  wb_MoneyButtons[1]->SetTop(20);
  wb_MoneyButtons[1]->OnDrop(wb_MoneyButtons[1], nullptr);
  EXPECT_EQ(tmp.Get(FileName()), I32(660) + I32(5) + I32(300) + I32(20));
}

TEST_F(GameStageRecords, TheButtonsGoWhereTheFileSaysAndStayOnTheScreen) {
  tmp.Put(FileName(), I32(100) + I32(200) + I32(-5) + I32(99'999) + I32(1) + I32(1));
  GoTo(3);
  EXPECT_EQ(wb_MoneyButtons[0]->Left, 100);
  EXPECT_EQ(wb_MoneyButtons[0]->Top, 200);
  EXPECT_EQ(wb_MoneyButtons[1]->Left, 0);
  EXPECT_EQ(wb_MoneyButtons[1]->Top, 600 - 44);
  // The file stays as it was: only a missing one is written.
  EXPECT_EQ(tmp.Get(FileName()).size(), 24u);
}

TEST_F(GameStageRecords, ShortAndDamagedFilesPlaceWhatTheyHoldWhole) {
  GoTo(3);
  THostileBytes rng(77);
  for (size_t n = 0; n <= 40; ++n) {
    const std::string bytes = n == 12 ? I32(123) + I32(45) + I32(7) : rng.Bytes(n);
    tmp.Put(FileName(), bytes);
    wb_MoneyButtons[0]->SetBounds(660, 5, 44, 44);
    wb_MoneyButtons[1]->SetBounds(710, 5, 44, 44);
    Ctrl().LoadMoneyButtons();
    for (Twb_DragButton* b : wb_MoneyButtons) {
      EXPECT_GE(b->Left, 0) << n;
      EXPECT_LE(b->Left, 800 - 44) << n;
      EXPECT_GE(b->Top, 0) << n;
      EXPECT_LE(b->Top, 600 - 44) << n;
    }
    // Only whole records move a button.
    if (n < 8) {
      EXPECT_EQ(wb_MoneyButtons[0]->Left, 660) << n;
    }
    if (n < 16) {
      EXPECT_EQ(wb_MoneyButtons[1]->Left, 710) << n;
    }
    if (n == 12) {
      EXPECT_EQ(wb_MoneyButtons[0]->Left, 123);
    }
  }
}

TEST_F(GameStageRecords, TheChampionMessageFillsTheRecordAndPlacesTheStatue) {
  GoTo(3);
  ASSERT_NE(wb_NPCManager, nullptr);
  Receive(181, ByteString({35}) + I32(12) + I32(777) + ByteString({2, 2, 0}) + "ab");
  TickAt(kStart + 20);
  EXPECT_EQ(champion.FChampionId, 777);
  EXPECT_EQ(champion.FChampionName, "ab");
  EXPECT_EQ(wb_NPCManager->FChampionStatue, 41390u);

  Receive(181, ByteString({34}) + I32(0));  // another feature's message
  Receive(181, ByteString({35}) + I32(0));
  TickAt(kStart + 40);
  EXPECT_EQ(champion.FChampionId, 0);
  EXPECT_EQ(wb_NPCManager->FChampionStatue, 0u);
}

}  // namespace
