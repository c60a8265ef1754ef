/*
 * Runs the sound player against a headless audio device and archives written to a temporary
 * folder. Tests may change the archive lists or the host first; Start then writes the files,
 * creates the device and the player, and turns on the switches asked for. Effects and music are
 * requested through free functions that reach the player by a global, and their outcome is read
 * from the mixer, the wave slots, the remembered names or the samples in the host's sink. The
 * frame time is set by hand, so the repeat rule can be tested to the unit.
 */
#include "engine/sound/SoundForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../LogCapture.h"
#include "engine/sound/WaveStream.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/WaveWriter.h"
#include "platform/AudioStream.h"
#include "platform/Clock.h"
#include "platform/DXSound.h"
#include "platform/DXWaveList.h"
#include "platform/HostNull.h"
#include "platform/WaveCollectionItem.h"
#include "support/TempFolder.h"
#include "engine/util/FrameClock.h"

namespace {

constexpr int kRate = 22050;  // the device's and the waves' rate: the sink holds the samples as they are

// "E0", "E1", ...: distinct effects.
std::string EffectName(int i) {
  std::string name = "E";
  name += std::to_string(i);
  return name;
}

// The start value makes each wave's samples recognisable in the sink.
std::string Wave(size_t frames, int start = 1) { return fixtures::BuildWave16(kRate, fixtures::RampSamples(frames, start)); }

// Seven archives in a temporary data folder, a headless device and the player.
struct SoundFormTest : ::testing::Test {
  TManualClock clock;
  THostNull host;
  TTempFolder dir;
  std::unique_ptr<TDXSound> sound;
  std::unique_ptr<TsoundForm> player;
  std::vector<std::vector<fixtures::TMrgEntry>> archives;

  void SetUp() override {
    SetClock(&clock);
    SetHost(&host);
    // These are globals that outlive a test; a name left over from the one before could suppress a
    // play here.
    LastEffectName.clear();
    LastEffectTime = 0;
    PlayingMusicName.clear();
    LastMusicName.clear();
    wb_NowTime = 10'000;
    archives.assign(7, {});
    for (int i = 0; i < 20; ++i) archives[0].push_back({EffectName(i), Wave(50, i + 1)});
    archives[0].push_back({"Click", Wave(40)});
    // The same name is in the last archive with 77 frames, so the length tells which archive was
    // used.
    archives[0].push_back({"Dup", Wave(30)});
    archives[0].push_back({"BAK001", Wave(3000, 5)});
    archives[0].push_back({"SCENE1", Wave(3000, 900)});
    archives[3].push_back({"Broken", "RIFF-not-a-wave"});
    archives[6].push_back({"Dup", Wave(77)});
    archives[6].push_back({"Horn", Wave(60)});
  }
  // The player works on the device given to it, so it goes first, and both go before the host and
  // the clock are withdrawn.
  void TearDown() override {
    player.reset();
    sound.reset();
    SetHost(nullptr);
    SetClock(nullptr);
  }
  // Writes the archives and makes the player; switches as asked.
  void Start(bool soundOn = true, bool musicOn = true) {
    const char* const files[] = {"Sound/Sounds.mrg", "Sound/Sound2.mrg", "Sound/Sound3.mrg", "Sound/Sound4.mrg",
                                 "Sound/Radar.mrg",  "Sound/Lighten.mrg", "pic/Laba.mrg"};
    // The files must exist before the player is made, since it is handed their paths.
    for (size_t i = 0; i < archives.size(); ++i) dir.Put(files[i], fixtures::BuildMrg(archives[i]));
    // The client's own spelling of the names, as the main form passes them.
    const auto paths = SoundArchivePaths(dir.Client());
    sound = std::make_unique<TDXSound>(kRate);
    player = std::make_unique<TsoundForm>(*sound, paths);
    wb_SoundPlayer = player.get();
    // A new player has both switches off, so one toggle turns each on.
    if (soundOn) player->ToggleSound();
    if (musicOn) player->ToggleMusic();
  }
  size_t Playing() const { return sound->Mixer().PlayingCount(); }
  TWaveCollectionItem& Item(const std::string& name) {
    const int i = player->FindWave(name);
    EXPECT_GE(i, 0) << name;
    return player->WaveList().Items(i);
  }
};

// With skip set, the same name is dropped up to and including a gap of 720 and plays again from
// 721. Without skip it always plays. Names are compared in upper case, so "click" repeats "Click".
TEST_F(SoundFormTest, RepeatRule) {
  Start();
  const struct {
    bool skip;
    uint32_t gap;
    size_t plays;
  } cases[] = {{true, 0, 1}, {true, 720, 1}, {true, 721, 2}, {false, 0, 2}, {false, 720, 2}};
  for (const auto& c : cases) {
    sound->Mixer().StopAll();
    // Forgets the previous case's last play, which would otherwise count as the first of a repeat.
    LastEffectName.clear();
    PlaySoundEffect("Click", c.skip);
    wb_NowTime += c.gap;
    PlaySoundEffect("click", c.skip);
    EXPECT_EQ(Playing(), c.plays) << "skip " << c.skip << " gap " << c.gap;
    EXPECT_EQ(LastEffectName, "CLICK");
  }
}

// Only the latest name is remembered: Horn replaces Click, so the second Click plays although no
// time has passed.
TEST_F(SoundFormTest, ADifferentEffectInBetweenResetsTheRule) {
  Start();
  PlaySoundEffect("Click", true);
  PlaySoundEffect("Horn", true);
  PlaySoundEffect("Click", true);
  EXPECT_EQ(Playing(), 3u);
  EXPECT_EQ(Item("CLICK").BufferCount(), 2u);  // the same wave sounds over itself
  EXPECT_EQ(LastEffectTime, wb_NowTime);
}

TEST_F(SoundFormTest, SoundOffNeitherPlaysNorRemembers) {
  Start(false, true);
  PlaySoundEffect("Click", false);
  EXPECT_EQ(Playing(), 0u);
  EXPECT_EQ(LastEffectName, "");
  EXPECT_EQ(player->LoadEffect("Click", false, 0, 0), -1);
}

TEST_F(SoundFormTest, SwitchingSoundOffStopsTheEffectsAndHidesThem) {
  Start();
  PlaySoundEffect("Click", false);
  ASSERT_EQ(Playing(), 1u);
  // The toggles return the new state. While sound is off FindWave reports -1, but the loaded wave
  // is kept and is found again without another play.
  EXPECT_FALSE(player->ToggleSound());
  EXPECT_EQ(Playing(), 0u);
  EXPECT_EQ(player->FindWave("CLICK"), -1);
  EXPECT_TRUE(player->ToggleSound());
  EXPECT_GE(player->FindWave("click"), 0);
}

TEST_F(SoundFormTest, EntriesAreLookedUpInArchiveOrder) {
  Start();
  PlaySoundEffect("dup", false);
  EXPECT_EQ(Item("DUP").Wave().FrameCount(), 30u);  // "Sound\Sounds.mrg", not "pic\Laba.mrg"
  PlaySoundEffect("horn", false);                    // only in the last archive
  EXPECT_EQ(Item("HORN").Wave().FrameCount(), 60u);
  PlaySoundEffect("nowhere", false);
  EXPECT_EQ(player->FindWave("NOWHERE"), -1);
  EXPECT_EQ(Playing(), 2u);
}

// Effects share slots 4 to 20, which is 17 places. E0 to E16 fill them, E17 takes slot 4 from E0,
// and E18 takes slot 5 from E1.
TEST_F(SoundFormTest, TheEighteenthDistinctEffectReusesSlotsInTurn) {
  Start();
  for (int i = 0; i < 17; ++i) PlaySoundEffect(EffectName(i), false);
  for (int k = 4; k <= 20; ++k) EXPECT_EQ(player->Slot(k)->Name(), EffectName(k - 4));
  EXPECT_EQ(Playing(), 17u);

  // Played again: already loaded, no slot changes hands.
  PlaySoundEffect("E3", false);
  // Filling slot 20 had already brought the turn back to 4, and playing a loaded effect does not
  // move it.
  EXPECT_EQ(player->FNextSlot, 4);

  PlaySoundEffect("E17", false);
  EXPECT_EQ(player->Slot(4)->Name(), "E17");
  EXPECT_EQ(player->FindWave("E0"), -1);
  EXPECT_EQ(player->FNextSlot, 5);
  PlaySoundEffect("E18", false);
  EXPECT_EQ(player->Slot(5)->Name(), "E18");
  EXPECT_EQ(player->WaveList().Count(), 20);
  // The replaced waves stopped with their slots; the new ones play.
  EXPECT_EQ(Playing(), 17u + 1u);

  // The turn wraps from slot 20 back to 4.
  player->FNextSlot = 20;
  PlaySoundEffect("E19", false);
  EXPECT_EQ(player->Slot(20)->Name(), "E19");
  EXPECT_EQ(player->FNextSlot, 4);
}

TEST_F(SoundFormTest, ABadEffectEntryIsLoggedOnceAndStaysSilent) {
  Start();
  TLogCapture log;
  PlaySoundEffect("Broken", false);
  // The skip flag is false, so it is not the repeat rule that keeps the second call from logging.
  PlaySoundEffect("Broken", false);
  EXPECT_EQ(Playing(), 0u);
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_TRUE(log.Contains("BROKEN"));
  EXPECT_TRUE(log.Contains("Wave is invalid"));
}

TEST_F(SoundFormTest, MusicStreamsFromTheArchiveEntry) {
  Start(false, true);
  PlayMusic("BAK001");
  EXPECT_EQ(PlayingMusicName, "BAK001");
  EXPECT_EQ(LastMusicName, "BAK001");
  ASSERT_NE(player->MusicStream(), nullptr);
  EXPECT_EQ(player->AudioStream()->BufferLength(), 2000);
  EXPECT_TRUE(player->AudioStream()->Looped());
  // UpdateMusic feeds the stream's buffer and Update then mixes it into the sink; the samples are
  // checked only after both, in that order.
  player->UpdateMusic();
  sound->Update();
  const auto expected = fixtures::RampSamples(100, 5);
  const auto& sink = host.AudioSink();
  ASSERT_GE(sink.size(), 200u);
  // The sink holds two channels in turn, so frame i starts at 2 * i and 100 frames need 200
  // values.
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(sink[2 * i], expected[i]) << i;
}

// Asking for the name that is already playing keeps the stream object and its position. A
// different name switches over and goes on playing.
TEST_F(SoundFormTest, TheSameMusicGoesOnWithoutRestarting) {
  Start(false, true);
  PlayMusic("BAK001");
  Twb_WaveStream* first = player->MusicStream();
  player->UpdateMusic();
  const int64_t position = first->Position();
  PlayMusic("BAK001");
  EXPECT_EQ(player->MusicStream(), first);
  EXPECT_EQ(first->Position(), position);
  EXPECT_TRUE(player->AudioStream()->Playing());

  PlayMusic("SCENE1");
  EXPECT_EQ(PlayingMusicName, "SCENE1");
  EXPECT_NE(player->MusicStream(), nullptr);
  EXPECT_TRUE(player->AudioStream()->Playing());
}

TEST_F(SoundFormTest, MusicOffAndOnAgainRestartsTheSameName) {
  Start(false, true);
  PlayMusic("BAK001");
  EXPECT_FALSE(player->ToggleMusic());
  EXPECT_FALSE(player->AudioStream()->Playing());
  PlayMusic("BAK001");  // off: nothing, and nothing counts as playing
  // Clearing the name matters: if it stayed, the request after switching on again would be taken
  // for music already playing and would start nothing.
  EXPECT_EQ(PlayingMusicName, "");
  EXPECT_FALSE(player->AudioStream()->Playing());
  EXPECT_TRUE(player->ToggleMusic());
  PlayMusic("BAK001");
  EXPECT_EQ(PlayingMusicName, "BAK001");
  EXPECT_TRUE(player->AudioStream()->Playing());
}

// A matching name alone does not suppress a start; the stopped stream has to be started again.
TEST_F(SoundFormTest, StoppedMusicStartsAgainWhenAskedAgain) {
  Start(false, true);
  PlayMusic("BAK001");
  StopMusic("");
  EXPECT_FALSE(player->AudioStream()->Playing());
  PlayMusic("BAK001");
  EXPECT_TRUE(player->AudioStream()->Playing());
}

TEST_F(SoundFormTest, ABadOrMissingMusicEntryLeavesSilence) {
  for (const char* name : {"Broken", "Nowhere"}) {
    Start(false, true);
    TLogCapture log;
    PlayMusic("BAK001");
    // The failed request must also end BAK001, so that the old music does not play on under the
    // new name.
    PlayMusic(name);
    EXPECT_EQ(LastMusicName, name);
    EXPECT_EQ(player->MusicStream(), nullptr) << name;
    EXPECT_EQ(player->AudioStream()->WaveStream(), nullptr) << name;
    EXPECT_FALSE(player->AudioStream()->Playing()) << name;
    player->UpdateMusic();
    // Drops samples mixed earlier, so the zeros checked next come from this update alone.
    host.ClearAudioSink();
    sound->Update();
    for (int16_t s : host.AudioSink()) ASSERT_EQ(s, 0) << name;
    // The unreadable entry is logged as an invalid wave; the absent one is not.
    EXPECT_EQ(log.Contains("Wave is invalid"), std::string(name) == "Broken");
    // A good name afterwards plays again.
    PlayMusic("SCENE1");
    EXPECT_TRUE(player->AudioStream()->Playing()) << name;
    // Ends the round by hand and prepares a fresh one; the last SetUp leaves a valid state for the
    // framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(SoundFormTest, NoDeviceStaysSilent) {
  // This has to come before Start, which creates the device. Without one the toggles in Start have
  // no effect, loads return -1 and the other calls do nothing.
  host.SetAudioAvailable(false);
  Start();
  EXPECT_FALSE(player->FDeviceReady);
  EXPECT_FALSE(player->IsSoundOn());
  EXPECT_FALSE(player->IsMusicOn());
  EXPECT_EQ(player->LoadEffect("Click", false, 0, 0), -1);
  EXPECT_EQ(player->LoadMusic("BAK001", true, 0, 0), -1);
  PlaySoundEffect("Click", false);
  PlayMusic("BAK001");
  player->UpdateMusic();
  player->StopAll();
  EXPECT_EQ(Playing(), 0u);
}

TEST_F(SoundFormTest, FreeingThePlayerClearsTheGlobal) {
  Start();
  PlaySoundEffect("Click", false);
  PlayMusic("BAK001");
  // Destroying the player clears the global and shuts the device down, though the test still owns
  // the device object and can query it.
  player.reset();
  EXPECT_EQ(wb_SoundPlayer, nullptr);
  EXPECT_FALSE(sound->Initialized());
  PlaySoundEffect("Click", false);  // reaches no player
}

}  // namespace
