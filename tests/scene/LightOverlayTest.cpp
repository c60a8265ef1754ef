// The light overlays: strip shapes and the strips refused, the places a character
// starts keys in, the frame steps and the countdown on a manual clock with the
// expiry request, and the remaining-time texts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Folders.h"
#include "engine/util/FrameClock.h"
#include "fixtures/FlashPicWriter.h"
#include "fixtures/MrgWriter.h"
#include "world/FlashPicManager.h"
#include "world/SingleFlashPicDraw.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/RequestCapture.h"
#include "support/ModuleSession.h"

namespace {

using fixtures::TFlashPicSpec;

// Each test writes its own table and strips into a temporary folder, which stands in for the data
// folder while the test runs.
class LightOverlays : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    wb_NowTime = 50'000;
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = FTmp.Client();
  }
  void TearDown() override {
    // The session holds a raw pointer to the manager that FManager owns, so it is cleared before
    // the fixture's members are destroyed.
    SessionValue(&TWorldState::wb_FlashPicManager) = nullptr;
    wb_DataFolder = FSavedFolder;
  }
  // The table of the records and the archive of the named strips; the manager reads
  // them.
  void Load(const std::vector<TFlashPicSpec>& records, const std::vector<fixtures::TMrgEntry>& strips) {
    // Both files must be in place before LoadFromFile. This helper has to return void, because
    // ASSERT_TRUE leaves it with a bare return.
    FTmp.Put("dat/SingleFlashPic.dat", fixtures::BuildFlashPicFile(records));
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/Flash.mrg"), strips));
    FManager = std::make_unique<TFlashPicManager>();
    FManager->LoadFromFile();
    SessionValue(&TWorldState::wb_FlashPicManager) = FManager.get();
  }
  static TFlashPicSpec Spec(int32_t key, const std::string& entry, uint16_t delay = 100) {
    TFlashPicSpec s;
    s.Key = key;
    s.EntryName = entry;
    s.FrameDelay = delay;
    s.DisplayName = "光影" + std::to_string(key);
    return s;
  }

  TTempFolder FTmp;
  std::string FSavedFolder;
  std::unique_ptr<TFlashPicManager> FManager;
};

TEST_F(LightOverlays, StripShapesFollowThePictureAndTheFrameSize) {
  const struct {
    const char* Entry;
    int FrameW, FrameH, Frames;
    bool Stacked;
    int32_t ExtraX, ExtraY;
    // A count of 0 marks a strip that must be refused; otherwise it is the picture's length
    // divided by the frame's, as 480 / 60 = 8.
    int32_t Count;
    uint8_t Kind;
  } cases[] = {
      {"wide", 60, 60, 8, false, 60, 60, 8, 1},   // 480 x 60: side by side
      {"tall", 60, 60, 8, true, 60, 60, 8, 2},    // 60 x 480: stacked
      {"one", 100, 60, 1, false, 60, 60, 1, 2},   // 100 x 60, one column: stacked, one frame
      {"zero", 60, 60, 4, false, 60, 0, 0, 0},    // no frame height: refused
  };
  std::vector<TFlashPicSpec> specs;
  std::vector<fixtures::TMrgEntry> strips;
  int32_t key = 1;
  for (const auto& c : cases) {
    specs.push_back(Spec(key++, c.Entry));
    strips.push_back({c.Entry, fixtures::BuildFlashStrip(c.FrameW, c.FrameH, c.Frames, c.Stacked, c.ExtraX, c.ExtraY)});
  }
  Load(specs, strips);
  key = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entry);
    // Keys start at 1 and slots at 0. The key is raised in this call, so the slot expected below
    // is key - 2: for the first strip the key is then 2 and the slot 0.
    const int32_t slot = FManager->GetOverlay(key++);
    if (c.Count == 0) {
      EXPECT_EQ(slot, -1);
      continue;
    }
    const TSingleFlashPicMem* s = FManager->Strip(slot);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(slot, key - 2);
    EXPECT_EQ(s->FFrameCount, c.Count);
    EXPECT_EQ(s->FStripKind, c.Kind);
    // This holds for the 100-pixel picture too: the frame width comes from the strip's own size
    // fields, not from the picture.
    EXPECT_EQ(s->FFrameW, 60);
  }
}

TEST_F(LightOverlays, BadRecordsAndStripsAreRefused) {
  TFlashPicSpec zeroWidth = Spec(1, "ring");
  // With this source the frame size is read from the record and not from the strip, so the zero
  // width counts although the strip itself is usable.
  zeroWidth.FrameSizeSource = 1;
  zeroWidth.FrameWidth = 0;
  zeroWidth.FrameHeight = 60;
  TFlashPicSpec noEntry = Spec(2, "missing");
  TFlashPicSpec noPicture = Spec(3, "ring");
  noPicture.Kind = 2;
  TFlashPicSpec tooHigh = Spec(9, "ring");  // a key above the record count has no slot
  TFlashPicSpec fromRecord = Spec(5, "ring");
  fromRecord.FrameSizeSource = 1;
  fromRecord.FrameWidth = 120;
  fromRecord.FrameHeight = 60;
  Load({zeroWidth, noEntry, noPicture, tooHigh, fromRecord},
       {{"ring", fixtures::BuildFlashStrip(60, 60, 8, false, 60, 60)}});
  // Besides the bad records, the list tries keys on both sides of the range: 0 and -4 below it, 9
  // and 77 above the five records.
  for (int32_t key : {1, 2, 3, 9, 0, -4, 77}) EXPECT_EQ(FManager->GetOverlay(key), -1) << key;
  // The record's own frame size: 480 / 120 gives four frames.
  const int32_t slot = FManager->GetOverlay(5);
  ASSERT_EQ(slot, 4);
  EXPECT_EQ(FManager->Strip(slot)->FFrameCount, 4);
  EXPECT_EQ(FManager->GetOverlay(5), 4);  // loaded once
}

// No file is written here, so the manager is present but holds no records. A start must then fail
// and leave the place empty.
TEST_F(LightOverlays, WithoutTheTableEveryStartFails) {
  FManager = std::make_unique<TFlashPicManager>();
  FManager->LoadFromFile();
  SessionValue(&TWorldState::wb_FlashPicManager) = FManager.get();
  TSingleFlashPicDraw place;
  EXPECT_FALSE(place.Start(1, 0));
  EXPECT_TRUE(place.IsEmpty());
  EXPECT_EQ(place.RemainingText(), "失效");
}

TEST_F(LightOverlays, ACharacterStartsAKeyInTheFirstFreePlaceOrTheOneHoldingIt) {
  Load({Spec(1, "ring"), Spec(2, "ring"), Spec(3, "ring"), Spec(4, "ring")},
       {{"ring", fixtures::BuildFlashStrip(60, 60, 8, false, 60, 60)}});
  Twb_Man man;
  EXPECT_TRUE(man.SetLightEffect(1, 0));
  EXPECT_TRUE(man.SetLightEffect(2, 30));
  // Starting a key that already shows sets its time anew, from 30 to 60, and takes no further
  // place: the third one is still empty.
  EXPECT_TRUE(man.SetLightEffect(2, 60));  // refreshes the second place
  EXPECT_EQ(man.FFlash2->FRemaining, 60u);
  EXPECT_TRUE(man.FFlash3->IsEmpty());
  EXPECT_TRUE(man.SetLightEffect(3, 0));
  EXPECT_FALSE(man.SetLightEffect(4, 0));  // three others show
  EXPECT_FALSE(man.SetLightEffect(7, 0));  // no such record
  EXPECT_TRUE(man.RemoveLightEffect(2));
  EXPECT_FALSE(man.RemoveLightEffect(2));
  // Removing key 2 freed the middle place, and key 4, refused before, now goes there because it is
  // the first free one.
  EXPECT_TRUE(man.SetLightEffect(4, 0));
  EXPECT_EQ(man.FFlash2->Key(), 4);
}

TEST_F(LightOverlays, FramesStepAfterTheDelayAndALoopFramePastTheEndRestartsAtZero) {
  TFlashPicSpec loop = Spec(1, "ring");
  loop.LoopFrame = 6;
  TFlashPicSpec pastEnd = Spec(2, "ring");
  // The strip has frames 0 to 7, so 20 lies past the end and counts as 0, both for the first frame
  // and for the restart.
  pastEnd.LoopFrame = 20;
  Load({loop, pastEnd}, {{"ring", fixtures::BuildFlashStrip(60, 60, 8, false, 60, 60)}});
  TSingleFlashPicDraw place;
  ASSERT_TRUE(place.Start(1, 0));
  EXPECT_EQ(place.FFrame, 6);  // the first frame shown is the loop frame
  int steps = 0;
  for (int draw = 1; draw <= 12; ++draw) {
    // The delay of 100 ms must be exceeded: five draws of 20 ms reach exactly 100 and change
    // nothing, the sixth makes 120 and steps. Twelve draws therefore give two steps.
    wb_NowTime += 20;
    const int32_t before = place.FFrame;
    place.Draw(0, 0, 0, 0);
    if (place.FFrame != before) {
      ++steps;
      EXPECT_EQ(draw % 6, 0) << "a step at draw " << draw;  // more than 100 ms: every sixth draw
    }
  }
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(place.FFrame, 6);  // 7, then back to the loop frame
  TSingleFlashPicDraw other;
  ASSERT_TRUE(other.Start(2, 0));
  EXPECT_EQ(other.FFrame, 0);
  // Eight steps pass through frame 7 and come round to 0 again.
  for (int i = 0; i < 8; ++i) other.NextFrame();
  EXPECT_EQ(other.FFrame, 0);
}

TEST_F(LightOverlays, ThreeSecondsExpireAfterAboutTwoSecondsOfDrawingWithTheRequest) {
  Load({Spec(1, "ring"), Spec(7, "ring")}, {{"ring", fixtures::BuildFlashStrip(60, 60, 8, false, 60, 60)}});
  TRequestCapture requests;
  TSingleFlashPicDraw place;
  ASSERT_FALSE(place.Start(7, 3));  // key 7 lies past the two records' slots
  ASSERT_TRUE(place.Start(1, 3));
  // Zero also means not yet expired. The clock moves before each draw, so a real result is at
  // least 20.
  uint32_t expiredAfter = 0;
  const uint32_t start = wb_NowTime;
  // The limit of 500 draws, ten seconds on this clock, ends the loop even if the overlay never
  // expires.
  for (int draw = 0; draw < 500 && !expiredAfter; ++draw) {
    wb_NowTime += 20;
    place.Draw(100, 100, 0, 0);
    if (!place.CanDraw()) expiredAfter = wb_NowTime - start;
  }
  EXPECT_GT(expiredAfter, 2000u);
  EXPECT_LT(expiredAfter, 2300u);
  const std::vector<std::string> sent = requests.Take();
  ASSERT_EQ(sent.size(), 1u);
  // The length is given because the last byte is zero; without it the string would stop after four
  // bytes.
  EXPECT_EQ(sent[0], std::string("\x9F\x3A\x03\x01\x00", 5));
  // An expired overlay keeps its strip and its time.
  EXPECT_FALSE(place.IsEmpty());
  // The count stops with one second left, which is why an overlay started with 3 expires after
  // about two.
  EXPECT_EQ(place.RemainingText(), "(1秒)");
  // Drawing an expired overlay again must not send a second request.
  place.Draw(100, 100, 0, 0);
  EXPECT_TRUE(requests.Take().empty());
}

TEST_F(LightOverlays, TheRemainingTimeReadsInDaysAndHoursOrMinutesAndSeconds) {
  Load({Spec(1, "ring")}, {{"ring", fixtures::BuildFlashStrip(60, 60, 8, false, 60, 60)}});
  TSingleFlashPicDraw place;
  ASSERT_TRUE(place.Start(1, 0));
  const struct {
    uint32_t Seconds;
    // Only two neighbouring units are shown and a zero unit is left out. 90,061 seconds are one
    // day, one hour, one minute and one second, and the last two are dropped; 86,400 gives the day
    // alone. Zero means without end.
    const char* Text;
  } cases[] = {{90'061, "(1天1时)"}, {61, "(1分1秒)"}, {0, "(永久)"}, {86'400, "(1天)"}, {7'200, "(2时)"},
               {3'599, "(59分59秒)"}, {60, "(1分)"}, {5, "(5秒)"}, {90'000, "(1天1时)"}};
  for (const auto& c : cases) {
    place.FRemaining = c.Seconds;
    EXPECT_EQ(place.RemainingText(), c.Text) << c.Seconds;
  }
  // An emptied place has its own text, so it cannot be mistaken for an overlay without a time
  // limit, whose remaining time is 0.
  place.Clear();
  EXPECT_EQ(place.RemainingText(), "失效");
}

}  // namespace
