#pragma once
// The sound player: short effects by name, loaded from wave entries of the sound
// archives into seventeen reusable wave slots and played on demand (a wave sounds
// over itself when asked again), and one piece of background music streamed from its
// archive entry. Two switches silence each half; both start off and the character's
// settings turn them on. Without a sound device the player stays silent.
//
// The device is the main form's; the player does not mix: the owner of the device
// calls its Update once a frame, and the stage controller calls UpdateMusic to refill
// the music buffer before that.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDXSound;
class TDXWaveList;
class TWaveCollectionItem;
class TAudioStream;
class Twb_MrgFile;
class Twb_WaveStream;

class TsoundForm {
 public:
  static constexpr int SlotCount = 20;
  static constexpr int FirstEffectSlot = 4;  // slots 1..3 belong to the music switch
  static constexpr int MusicBufferMs = 2000;

  // Opens the archives (in lookup order) and initialises the device.
  TsoundForm(TDXSound& sound, const std::vector<std::string>& archives);
  ~TsoundForm();
  TsoundForm(const TsoundForm&) = delete;
  TsoundForm& operator=(const TsoundForm&) = delete;

  // Flip a switch and return its new state; switching off silences that half.
  bool ToggleSound();
  bool ToggleMusic();
  bool IsSoundOn() const { return FSoundOn; }
  bool IsMusicOn() const { return FMusicOn; }
  bool DeviceReady() const { return FDeviceReady; }

  // Makes sure the named wave sits in an effect slot; its index in the wave list, -1
  // when nothing was loaded.
  int LoadEffect(const std::string& name, bool looped, int frequency, int volume);
  // Index in the wave list of the wave of this name; -1 when none, for an empty name,
  // or when its slot's switch is off.
  int FindWave(const std::string& name);
  void PlayWave(const std::string& name);
  void StopWave(const std::string& name);
  void StopAllEffects();
  void StopAll();

  // Sets the music stream on the named entry; the entry index or -1 (not found, or
  // not a wave: then no music is attached and the music stays silent).
  int LoadMusic(const std::string& name, bool looped, int frequency, int volume);
  void PlayMusicStream();
  void StopMusicStream();
  // Refills the music buffer from the archive; once a frame.
  void UpdateMusic();

  // For tests and diagnostics.
  TDXWaveList& WaveList() { return *FWaveList; }
  TAudioStream* AudioStream() { return FAudioStream.get(); }
  Twb_WaveStream* MusicStream() { return FMusicStream.get(); }
  // The item in slot 1..20 (null without a device).
  TWaveCollectionItem* Slot(int slot) { return FSlots[static_cast<size_t>(slot)]; }

  std::vector<std::unique_ptr<Twb_MrgFile>> FArchives;
  int FNextSlot = FirstEffectSlot;
  bool FSoundOn = false;
  bool FMusicOn = false;
  bool FDeviceReady = false;

 private:
  struct TEntry {
    Twb_MrgFile* Archive = nullptr;
    int Index = -1;
  };
  TEntry FindEntry(const std::string& upperName) const;
  // Names the item and loads the entry's wave into it; a bad wave is logged and the
  // item stays silent.
  void FillSlot(TWaveCollectionItem& item, const std::string& upperName, const TEntry& entry, int frequency,
                int volume);
  int SlotOf(const TWaveCollectionItem* item) const;
  void ReleaseMusicStream();

  TDXSound& FSound;
  std::unique_ptr<TDXWaveList> FWaveList;
  std::array<TWaveCollectionItem*, SlotCount + 1> FSlots{};  // [1..20]
  std::unique_ptr<TAudioStream> FAudioStream;
  std::unique_ptr<Twb_WaveStream> FMusicStream;
};

// The one player; the main form creates it at its first display start. Freeing the
// player clears this.
extern TsoundForm* wb_SoundPlayer;

// The seven archives of effects and music in lookup order, under the data folder.
std::vector<std::string> SoundArchivePaths(const std::string& dataFolder);

// Module state beside the player.
extern std::string LastEffectName;   // upper case, at most 100 characters
extern uint32_t LastEffectTime;      // wb_NowTime when it was played
extern std::string PlayingMusicName; // at most 15 characters; empty when none or music is off
extern std::string LastMusicName;    // the last music started (the battle view restores it)

// Plays an effect once more. With skipRepeat the same effect asked again within 720 ms
// of the frame clock is dropped (a different effect in between resets the rule).
void PlaySoundEffect(const std::string& name, bool skipRepeat);
void StopSoundEffect(const std::string& name);
// Starts looped background music unless that music is already playing.
void PlayMusic(const std::string& name);
void StopMusic(const std::string& name);
