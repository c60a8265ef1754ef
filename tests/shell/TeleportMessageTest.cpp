// Code 185 sub-code 33: the server starts a character's teleport effect; the own one
// also locks the input until the effect ends.
#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "platform/Paths.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// Lays out the body that follows code 185: the sub-code byte, the id low byte first, then one
// style byte. Id 20001 (0x4E21) goes out as 21 4E 00 00. A negative style drops the last byte,
// which leaves a message of five bytes instead of six.
std::string Effect(uint32_t id, int style) {
  std::string s(1, '\x21');
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(id >> (8 * i)));
  if (style >= 0) s.push_back(static_cast<char>(style));
  return s;
}

struct TeleportMessage : StageFixture {
  void SetUp() override {
    StageFixture::SetUp();
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = FTmp.Client();
    FSavedLog = SetEngineLogSink([](const std::string&) {});
    const std::string pic = fixtures::BuildRle8Picture(2, 2, 0, 0, {0, 0xFFFF}, {1, 1, 1, 1});
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/KongFu3.mrg"), {{"179", pic}}));
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/KongFu4.mrg"), {{"242", pic}}));
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/KongFu.mrg"), {{"002", pic}}));
    // The path cache is cleared at both changes of the data folder, here once the three archives
    // are written and before the stage is entered.
    ClearPathCache();
    GoTo(3);
    ASSERT_NE(wb_ManManager, nullptr);
    Ctrl().FRoleId = 10001;
    FOwn = wb_ManManager->GetByIndex(wb_ManManager->AddMan(10001));
    wb_ManManager->FOwnMan = FOwn;
    FOther = wb_ManManager->GetByIndex(wb_ManManager->AddMan(20001));
  }
  // The log sink and the data folder are globals that outlive the test, so both go back before the
  // base fixture takes the stage down.
  void TearDown() override {
    SetEngineLogSink(FSavedLog);
    wb_DataFolder = FSavedFolder;
    ClearPathCache();
    StageFixture::TearDown();
  }
  TTempFolder FTmp;
  std::string FSavedFolder;
  TEngineLogSink FSavedLog;
  Twb_Man* FOwn = nullptr;
  Twb_Man* FOther = nullptr;
};

TEST_F(TeleportMessage, StylesNameTheKindsAndTheOwnEffectLocksTheInput) {
  struct {
    int style;
    int kind;
  } const cases[] = {{0, 3}, {1, 0}, {2, 1}, {3, 2}};
  // Style 0 gives kind 3 and the others give style minus one, so style 3 gives kind 2.
  for (const auto& c : cases) {
    // Ends the effect of the round before; a running one ignores the message, and the second round
    // would still show kind 3.
    FOther->StartTeleportEffect(0, 0);
    Receive(185, Effect(20001, c.style));
    TickAt(wb_NowTime + 20);
    EXPECT_EQ(FOther->FTeleport.Active, 1) << c.style;
    EXPECT_EQ(FOther->FTeleport.Kind, c.kind) << c.style;
  }
  EXPECT_EQ(wb_MenuHandler->ModalFlags, 0) << "another character's effect leaves the input alone";
  Receive(185, Effect(10001, 1));
  TickAt(wb_NowTime + 20);
  EXPECT_EQ(FOwn->FAction, 5);
  EXPECT_EQ(wb_MenuHandler->ModalFlags, 1);
  FOwn->StartTeleportEffect(0, 0);
  EXPECT_EQ(wb_MenuHandler->ModalFlags, 0) << "the end releases it";
}

TEST_F(TeleportMessage, RunningEffectsOddStylesAndOtherLengthsAreLeftAlone) {
  // Starts with kind 1 because the style 3 sent below would make it 2, so a replaced effect shows.
  FOther->StartTeleportEffect(1, 1);
  const uint32_t started = FOther->FTeleport.StartTime;
  TickAt(wb_NowTime + 20);
  Receive(185, Effect(20001, 3));   // already in an effect
  Receive(185, Effect(10001, 4));   // no such style
  Receive(185, Effect(10001, -1));  // four bytes only
  Receive(185, Effect(10001, 1) + "x");
  Receive(185, Effect(30303, 1));  // not on the map
  TickAt(wb_NowTime + 20);
  EXPECT_EQ(FOther->FTeleport.Kind, 1);
  EXPECT_EQ(FOther->FTeleport.StartTime, started);
  // The three malformed messages name the own character, so accepting one would show here or in
  // the input lock.
  EXPECT_EQ(FOwn->FTeleport.Active, 0);
  EXPECT_EQ(wb_MenuHandler->ModalFlags, 0);
}

}  // namespace
