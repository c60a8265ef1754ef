/*
 * Plays short effects from a fixed set of wave slots and one streamed piece of music, both found
 * by name in the archives. The free functions at the end go through wb_SoundPlayer, remember the
 * last names, and do nothing without a player. An effect passes through LoadEffect, which puts the
 * wave in a slot, and then PlayWave, which finds it again by name. Music passes through LoadMusic,
 * which attaches a stream, and then PlayMusicStream. FSlots points at items that belong to
 * FWaveList, so the two must change together.
 */
#include "engine/sound/SoundForm.h"

#include <algorithm>

#include "engine/MrgFile.h"
#include "engine/sound/WaveStream.h"
#include "engine/util/EngineLog.h"
#include "platform/AudioStream.h"
#include "platform/DXSound.h"
#include "platform/DXWaveList.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/Wave.h"
#include "platform/WaveCollectionItem.h"
#include "engine/util/FrameClock.h"

TsoundForm* wb_SoundPlayer = nullptr;

std::string LastEffectName;
uint32_t LastEffectTime = 0;
std::string PlayingMusicName;
std::string LastMusicName;

namespace {
constexpr size_t kEffectNameMax = 100;
constexpr size_t kMusicNameMax = 15;
constexpr uint32_t kRepeatWindowMs = 720;
}  // namespace

// dataFolder is joined to the names as it stands, so it must end in a path separator.
std::vector<std::string> SoundArchivePaths(const std::string& dataFolder) {
  static const char* const kArchives[] = {"Sound\\Sounds.mrg", "Sound\\Sound2.mrg", "Sound\\Sound3.mrg",
                                          "Sound\\Sound4.mrg", "Sound\\Radar.mrg",  "Sound\\Lighten.mrg",
                                          "pic\\Laba.mrg"};
  std::vector<std::string> paths;
  for (const char* name : kArchives) paths.push_back(dataFolder + name);
  return paths;
}

TsoundForm::TsoundForm(TDXSound& sound, const std::vector<std::string>& archives) : FSound(sound) {
  for (const std::string& path : archives) FArchives.push_back(std::make_unique<Twb_MrgFile>(path));
  // On failure the wave list, the slots and the audio stream stay null, which is why the methods
  // that use them test FDeviceReady first.
  FDeviceReady = FSound.Initialize();
  if (!FDeviceReady) return;
  FWaveList = std::make_unique<TDXWaveList>(FSound);
  // Each slot gets its item up front, so slots 1 to 20 can be used without a null test once the
  // device is ready; element 0 stays unused.
  for (int k = 1; k <= SlotCount; ++k) FSlots[static_cast<size_t>(k)] = &FWaveList->Add();
  FAudioStream = std::make_unique<TAudioStream>(FSound);
  FAudioStream->SetBufferLength(MusicBufferMs);
}

// The order matters: playback stops and the music stream is detached before the objects they use
// go, and the slot pointers are cleared before their items. The archives go last because the music
// stream reads from one of them.
TsoundForm::~TsoundForm() {
  if (wb_SoundPlayer == this) wb_SoundPlayer = nullptr;
  if (FDeviceReady) {
    StopAll();
    ReleaseMusicStream();
    FAudioStream.reset();
    FSlots.fill(nullptr);
    FWaveList.reset();
    FSound.Finalize();
  }
  FArchives.clear();
}

// Without a device the switch keeps its state. Switching off stops the effects but leaves their
// waves in the slots, so they need not be loaded again later.
bool TsoundForm::ToggleSound() {
  if (!FDeviceReady) return FSoundOn;
  const bool wasOn = FSoundOn;
  if (wasOn) StopAllEffects();
  FSoundOn = !wasOn;
  return FSoundOn;
}

bool TsoundForm::ToggleMusic() {
  if (!FDeviceReady) return FMusicOn;
  const bool wasOn = FMusicOn;
  if (wasOn) {
    StopMusicStream();
    // The stream is stopped, so nothing plays under this name any more: the next
    // PlayMusic of it, once music is back on, must start it again.
    PlayingMusicName.clear();
  }
  FMusicOn = !wasOn;
  return FMusicOn;
}

// The first archive that has the name wins, so an entry of the same name further down the list is
// not reached. A null Archive in the result means not found.
TsoundForm::TEntry TsoundForm::FindEntry(const std::string& upperName) const {
  for (const auto& archive : FArchives) {
    const int index = archive->IndexOf(upperName);
    if (index >= 0) return {archive.get(), index};
  }
  return {};
}

int TsoundForm::SlotOf(const TWaveCollectionItem* item) const {
  for (int k = 1; k <= SlotCount; ++k)
    if (FSlots[static_cast<size_t>(k)] == item) return k;
  return 0;
}

void TsoundForm::FillSlot(TWaveCollectionItem& item, const std::string& upperName, const TEntry& entry, int frequency,
                          int volume) {
  item.SetName(upperName);
  std::string bytes(static_cast<size_t>(std::max(entry.Archive->GetSize(entry.Index), 0)), '\0');
  // Negative sizes and read counts become 0, and this second resize trims the buffer to what was
  // really read: 5000 bytes announced but 4200 read leaves 4200.
  bytes.resize(static_cast<size_t>(std::max(entry.Archive->ReadEntry(entry.Index, bytes.data()), 0)));
  try {
    item.LoadFromMemory(bytes);
  } catch (const EWaveError& e) {
    // The slot keeps the name and plays nothing: the bad entry is read and reported
    // once, not at every click.
    EngineLogError("sound effect " + upperName + " in " + ShownPath(entry.Archive->FileName()) + ": " + e.what());
  }
  item.SetVolume(volume);
  item.SetFrequency(frequency);
  item.Restore();
}

int TsoundForm::LoadEffect(const std::string& name, bool looped, int frequency, int volume) {
  if (!FDeviceReady || !FSoundOn) return -1;
  const std::string upper = UpperCase(name);
  if (upper.empty()) return -1;
  const TEntry entry = FindEntry(upper);
  if (!entry.Archive) return -1;

  bool placed = false;
  // Slots fill from 4 upward and a replacement is named at once, so a wave already held is met
  // before the first empty slot and is not loaded twice.
  for (int k = FirstEffectSlot; k <= SlotCount && !placed; ++k) {
    TWaveCollectionItem& item = *FSlots[static_cast<size_t>(k)];
    if (!item.Name().empty() && item.Name() != upper) continue;
    if (item.Name().empty()) FillSlot(item, upper, entry, frequency, volume);
    placed = true;
  }
  if (!placed) {
    // Every effect slot holds another wave: the oldest replacement goes, in turn.
    TWaveCollectionItem*& slot = FSlots[static_cast<size_t>(FNextSlot)];
    FWaveList->Remove(slot);
    slot = &FWaveList->Add();
    FillSlot(*slot, upper, entry, frequency, volume);
    FNextSlot = FNextSlot == SlotCount ? FirstEffectSlot : FNextSlot + 1;
  }
  // A slot number is not a wave list index, so the item is looked up by name. The settings below
  // then also reach a wave that was loaded earlier with other values.
  const int index = FindWave(upper);
  if (index < 0) return -1;
  TWaveCollectionItem& item = FWaveList->Items(index);
  item.SetVolume(volume);
  item.SetFrequency(frequency);
  item.SetLooped(looped);
  return index;
}

int TsoundForm::FindWave(const std::string& name) {
  if (!FDeviceReady || name.empty()) return -1;
  const int index = FWaveList->IndexOf(UpperCase(name));
  if (index < 0) return -1;
  // SlotOf gives 0 for an item in no slot, and 0 passes both switch tests. Slot 2 needs the music
  // switch on, slot 4 the sound switch.
  const int slot = SlotOf(&FWaveList->Items(index));
  if (slot >= 1 && slot < FirstEffectSlot && !FMusicOn) return -1;
  if (slot >= FirstEffectSlot && !FSoundOn) return -1;
  return index;
}

void TsoundForm::PlayWave(const std::string& name) {
  const int index = FindWave(name);
  if (index >= 0) FWaveList->Items(index).Play();
}

void TsoundForm::StopWave(const std::string& name) {
  const int index = FindWave(name);
  if (index >= 0) FWaveList->Items(index).Stop();
}

// Goes to the slots directly instead of through FindWave, so it works whatever the switch says;
// slots 1 to 3 are left alone.
void TsoundForm::StopAllEffects() {
  if (!FDeviceReady) return;
  for (int k = FirstEffectSlot; k <= SlotCount; ++k) FSlots[static_cast<size_t>(k)]->Stop();
}

void TsoundForm::StopAll() {
  if (!FDeviceReady) return;
  StopMusicStream();
  // Walks the whole wave list, so the slots of the music switch are stopped too.
  for (int i = 0; i < FWaveList->Count(); ++i)
    if (!FWaveList->Items(i).Name().empty()) FWaveList->Items(i).Stop();
}

void TsoundForm::ReleaseMusicStream() {
  if (!FMusicStream) return;
  // The audio stream was given a bare pointer, so it must let go before the stream is freed.
  FAudioStream->SetWaveStream(nullptr);
  FMusicStream.reset();
}

int TsoundForm::LoadMusic(const std::string& name, bool looped, int frequency, int volume) {
  if (!FDeviceReady || !FMusicOn) return -1;
  // The old music goes first, so a name that cannot be played leaves silence rather
  // than the previous music coming back on the next start of the stream.
  ReleaseMusicStream();
  const std::string upper = UpperCase(name);
  const TEntry entry = FindEntry(upper);
  if (!entry.Archive) return -1;
  // The new stream stays local until Open succeeds, so a bad entry is freed on the way out and is
  // never attached.
  auto stream = std::make_unique<Twb_WaveStream>(*entry.Archive, entry.Index);
  try {
    stream->Open();
  } catch (const EWaveError& e) {
    EngineLogError("music " + upper + " in " + ShownPath(entry.Archive->FileName()) + ": " + e.what());
    return -1;
  }
  FMusicStream = std::move(stream);
  FAudioStream->SetWaveStream(FMusicStream.get());
  FAudioStream->SetLooped(looped);
  FAudioStream->SetVolume(volume);
  FAudioStream->SetFrequency(frequency);
  FAudioStream->RecreateBuf();
  // The index counts within the archive that held the entry, so it does not identify the piece
  // alone; PlayMusic only tests its sign.
  return entry.Index;
}

void TsoundForm::PlayMusicStream() {
  if (FDeviceReady) FAudioStream->Play();
}

void TsoundForm::StopMusicStream() {
  if (FDeviceReady) FAudioStream->Stop();
}

void TsoundForm::UpdateMusic() {
  if (FDeviceReady) FAudioStream->Update();
}

void PlaySoundEffect(const std::string& name, bool skipRepeat) {
  TsoundForm* player = wb_SoundPlayer;
  if (!player || !player->IsSoundOn()) return;
  const std::string upper = UpperCase(name).substr(0, kEffectNameMax);
  // The window runs from the last request that was let through, as a dropped one does not renew
  // the time. After an effect at 10000, a repeat at 10720 is dropped and one at 10721 plays.
  if (skipRepeat && upper == LastEffectName && wb_NowTime - LastEffectTime <= kRepeatWindowMs) return;
  player->LoadEffect(upper, false, 0, 0);
  player->PlayWave(upper);
  LastEffectName = upper;
  LastEffectTime = wb_NowTime;
}

void StopSoundEffect(const std::string& name) {
  if (wb_SoundPlayer) wb_SoundPlayer->StopWave(name);
}

void PlayMusic(const std::string& name) {
  TsoundForm* player = wb_SoundPlayer;
  if (!player) return;
  if (!player->IsMusicOn()) {
    PlayingMusicName.clear();
    return;
  }
  const std::string cut = name.substr(0, kMusicNameMax);
  if (cut == PlayingMusicName) return;
  if (!PlayingMusicName.empty()) player->StopMusicStream();
  // Both names are set before loading, so a piece that cannot be played is not looked up again at
  // each repeated request.
  LastMusicName = PlayingMusicName = cut;
  if (player->LoadMusic(name, true, 0, 0) >= 0) player->PlayMusicStream();
}

// Stops whatever music is playing, whichever name is given. LastMusicName is kept so that the
// piece can be restored.
void StopMusic(const std::string& /*name*/) {
  if (!wb_SoundPlayer) return;
  wb_SoundPlayer->StopMusicStream();
  // A stopped piece is no longer playing: asking for it again starts it again.
  PlayingMusicName.clear();
}
