#pragma once
// One named wave of a wave list, loaded whole into memory. Each Play sounds another
// copy: it takes a copy of this wave that has finished or makes a new one, so the
// same effect can overlap itself. Stop silences every copy.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Wave.h"

class TDXSound;

class TWaveCollectionItem {
 public:
  explicit TWaveCollectionItem(TDXSound& sound);
  ~TWaveCollectionItem();
  TWaveCollectionItem(const TWaveCollectionItem&) = delete;
  TWaveCollectionItem& operator=(const TWaveCollectionItem&) = delete;

  const std::string& Name() const { return FName; }
  void SetName(std::string_view name) { FName = name; }

  // Replaces the wave (every copy stops first). Raises EWaveError on data that is
  // not a playable wave; the item is then empty and plays nothing.
  void LoadFromMemory(const void* data, size_t size);
  void LoadFromMemory(const std::string& bytes) { LoadFromMemory(bytes.data(), bytes.size()); }
  const TWave& Wave() const { return FWave; }

  // Hundredths of a decibel: 0 full, down to -10000 silent. Applies to playing copies.
  int Volume() const { return FVolume; }
  void SetVolume(int volume);
  // Frames per second to play at; 0 is the wave's own rate. Applies to playing copies.
  int Frequency() const { return FFrequency; }
  void SetFrequency(int frequency);
  // A looped copy plays until stopped.
  bool Looped() const { return FLooped; }
  void SetLooped(bool looped) { FLooped = looped; }

  // Makes the first playing buffer ready, so the first Play needs nothing new.
  void Restore();
  // Sounds one more copy from the start, without waiting for it. Nothing happens
  // without a wave or without an initialised device.
  void Play();
  // Stops every copy.
  void Stop();
  bool Playing() const;
  // Copies made so far (finished ones are reused).
  size_t BufferCount() const { return FBuffers.size(); }

 private:
  class TBuffer;
  uint32_t PlayRate() const;

  TDXSound& FSound;
  std::string FName;
  TWave FWave;
  int FVolume = 0;
  int FFrequency = 0;
  bool FLooped = false;
  std::vector<std::unique_ptr<TBuffer>> FBuffers;
};
