// The teleport effect on the manual clock: the rise, the closing frames, the request of
// the own character and its reset; other characters' effects; the missing archives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EquipWorld.h"
#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "platform/Paths.h"
#include "support/TempFolder.h"

namespace {

std::string SmallPicture() { return fixtures::BuildRle8Picture(2, 2, 0, 0, {0, 0xFFFF}, {1, 1, 1, 1}); }

class TeleportEffect : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = FTmp.Client();
    FSavedLog = SetEngineLogSink([](const std::string&) {});
    FOther = Add(20001, 300, 400);
    FOwn->SetX(320);
    FOwn->SetY(400);
  }
  void TearDown() override {
    SetEngineLogSink(FSavedLog);
    wb_DataFolder = FSavedFolder;
    ClearPathCache();
    EquipWorld::TearDown();
  }
  void WriteArchives(bool kongfu3 = true, bool kongfu4 = true) {
    if (kongfu3) {
      ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/KongFu3.mrg"), {{"179", SmallPicture()}}));
    }
    if (kongfu4) {
      ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/KongFu4.mrg"), {{"242", SmallPicture()}}));
    }
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/KongFu.mrg"), {{"002", SmallPicture()}}));
    ClearPathCache();
  }
  // Frames of 20 ms from the start until Elapsed ms have passed.
  void RunUntil(Twb_Man& Man, uint32_t Start, uint32_t Elapsed) {
    while (wb_NowTime - Start < Elapsed) {
      wb_NowTime += 20;
      Man.Tick();
    }
  }

  TTempFolder FTmp;
  std::string FSavedFolder;
  TEngineLogSink FSavedLog;
  Twb_Man* FOther = nullptr;
};

TEST_F(TeleportEffect, TheFigureRisesFiftyAtTheRisesStartAndEightySevenAtItsEnd) {
  WriteArchives();
  FOwn->StartTeleportEffect(1, 1);
  const uint32_t start = wb_NowTime;
  ASSERT_EQ(FOwn->FAction, 5);
  struct {
    uint32_t at;
    int32_t lift;
  } const cases[] = {{1000, 0}, {1001, 50}, {1500, 71}, {2000, 87}, {2400, 87}};
  for (const auto& c : cases) {
    wb_NowTime = start + c.at;
    FOwn->UpdateTeleportEffect();
    EXPECT_EQ(400 - FOwn->FTeleport.LiftedY, c.lift) << c.at;
  }
}

TEST_F(TeleportEffect, TheOwnEffectAsksToBeMovedWhenItsClosingFramesEnd) {
  WriteArchives();
  struct {
    uint8_t kind;
    int frames;            // the closing frames shown: 0 .. frames - 1
    uint32_t sentAt;       // elapsed ms of the request
    std::string request;
  } const cases[] = {
      {1, 12, 3200, ByteString({0x99, 33, 0})},
      {3, 12, 3200, ByteString({0x99, 33, 0})},
      {0, 16, 3600, ByteString({0x99, 30, 42, 0})},
      {2, 16, 3600, ByteString({0x99, 30, 42, 0})},
  };
  for (const auto& c : cases) {
    role.FTeleportDestination = 42;
    FOwn->SetY(400);
    FOwn->StartTeleportEffect(1, c.kind);
    const uint32_t start = wb_NowTime;
    int highest = -1;
    uint32_t sentAt = 0;
    while (wb_NowTime - start < 9980) {
      wb_NowTime += 20;
      FOwn->Tick();
      if (FOwn->FTeleport.Closing) highest = std::max(highest, FOwn->FTeleport.ClosingFrame);
      const auto sent = Sent();
      if (!sent.empty()) {
        EXPECT_EQ(sent, std::vector<std::string>{c.request}) << int{c.kind};
        EXPECT_EQ(sentAt, 0u) << "asked once";
        sentAt = wb_NowTime - start;
      }
    }
    EXPECT_EQ(highest, c.frames - 1) << int{c.kind};
    EXPECT_EQ(sentAt, c.sentAt) << int{c.kind};
    EXPECT_EQ(role.FTeleportSent, 1);
    EXPECT_EQ(FOwn->FAction, 5) << "still lifted before 10,000 ms";
    RunUntil(*FOwn, start, 10000);
    EXPECT_EQ(FOwn->FTeleport.Active, 0);
    EXPECT_EQ(FOwn->FAction, 0);
    EXPECT_EQ(FOwn->GetY(), 400);
    EXPECT_EQ(role.FTeleportSent, 0);
  }
}

TEST_F(TeleportEffect, AnotherCharactersEffectNeverSendsAndEndsOnlyWhenStoppedOrInABattle) {
  WriteArchives();
  FOther->StartTeleportEffect(1, 0);
  const uint32_t start = wb_NowTime;
  RunUntil(*FOther, start, 30000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(FOther->FTeleport.Active, 1);
  EXPECT_EQ(FOther->FAction, 5);
  FOther->StartTeleportEffect(0, 0);
  EXPECT_EQ(FOther->FAction, 0);

  FOther->StartTeleportEffect(1, 1);
  Fight(1);
  wb_NowTime += 20;
  FOther->Tick();
  EXPECT_EQ(FOther->FTeleport.Active, 0);
  EXPECT_EQ(FOther->FAction, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TeleportEffect, AMissingArchiveStopsTheEffectAtOnce) {
  struct {
    bool kongfu3, kongfu4;
    uint8_t kind;
    bool runs;
  } const cases[] = {
      {false, true, 1, false},  // the ground picture's archive
      {true, false, 0, false},  // the closing archive of kinds 0 and 2
      {true, false, 1, true},   // kind 1 closes from "pic\KongFu.mrg"
      {true, true, 2, true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(FTmp.Real("pic/KongFu3.mrg"));
    std::filesystem::remove(FTmp.Real("pic/KongFu4.mrg"));
    WriteArchives(c.kongfu3, c.kongfu4);
    FOwn->SetY(400);
    FOwn->StartTeleportEffect(1, c.kind);
    EXPECT_EQ(FOwn->FTeleport.Active != 0, c.runs) << int{c.kind};
    EXPECT_EQ(FOwn->FAction, c.runs ? 5 : 0);
    EXPECT_EQ(FOwn->GetY(), 400) << "never lifted";
    FOwn->StartTeleportEffect(0, 0);
  }
}

TEST_F(TeleportEffect, BattlesStopEveryRunningEffect) {
  WriteArchives();
  FOwn->StartTeleportEffect(1, 3);
  FOther->StartTeleportEffect(1, 2);
  FMans->StopTeleportEffects();
  EXPECT_EQ(FOwn->FTeleport.Active, 0);
  EXPECT_EQ(FOther->FTeleport.Active, 0);
  EXPECT_EQ(FOther->FAction, 0);
}

}  // namespace
