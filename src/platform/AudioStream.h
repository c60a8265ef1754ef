#pragma once
// Plays a wave stream (music) without loading it whole: a ring buffer of
// BufferLength milliseconds of the stream's own sample bytes, refilled by Update.
// There is no automatic refill: the owner calls Update once a frame, well within the
// buffer's length. A looped stream goes on at its first sample byte after the last;
// an unlooped one stops by itself once its last frame has played.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Wave.h"

class TDXSound;
class TCustomWaveStream2;

class TAudioStream {
 public:
  static constexpr int DefaultBufferLength = 1000;

  // The device must outlive the stream.
  explicit TAudioStream(TDXSound& sound);
  ~TAudioStream();
  TAudioStream(const TAudioStream&) = delete;
  TAudioStream& operator=(const TAudioStream&) = delete;

  // Milliseconds of sound the buffer holds; used by the next RecreateBuf.
  int BufferLength() const { return FBufferLength; }
  void SetBufferLength(int ms) { FBufferLength = ms > 0 ? ms : 1; }

  // The stream played (not owned). Attaching or detaching stops the sound and
  // rebuilds the buffer; null detaches.
  TCustomWaveStream2* WaveStream() const { return FWaveStream; }
  void SetWaveStream(TCustomWaveStream2* stream);
  // Empties the buffer, reads the stream's format again and goes back to its first
  // sample byte. A stream whose format is not playable PCM plays nothing.
  void RecreateBuf();

  bool Looped() const { return FLooped; }
  void SetLooped(bool looped) { FLooped = looped; }
  // Hundredths of a decibel: 0 full, -10000 silent.
  int Volume() const { return FVolume; }
  void SetVolume(int volume);
  // Frames per second; 0 is the stream's own rate.
  int Frequency() const { return FFrequency; }
  void SetFrequency(int frequency);

  // Starts, or resumes after Stop, filling the buffer first when it is empty.
  void Play();
  // Pauses; Play goes on from here.
  void Stop();
  bool Playing() const;

  // Refills the buffer from the wave stream.
  void Update();
  // Sample bytes waiting in the buffer.
  size_t BufferedBytes() const { return FFill; }

 private:
  class TVoice;
  bool PullFrame(int16_t& left, int16_t& right);
  // Up to `want` buffered frames that follow each other in the ring, decoded.
  const int16_t* PeekFrames(size_t want, size_t& count);
  void SkipFrames(size_t count);
  void ApplyRate();
  void Restart();

  TDXSound& FSound;
  std::unique_ptr<TVoice> FVoice;
  TCustomWaveStream2* FWaveStream = nullptr;
  int FBufferLength = DefaultBufferLength;
  bool FLooped = false;
  int FVolume = 0;
  int FFrequency = 0;

  TWaveFormatEx FFormat;  // valid while FFrameBytes > 0
  size_t FFrameBytes = 0;
  std::vector<uint8_t> FRing;  // a whole number of frames long
  std::vector<int16_t> FDecoded;  // frames handed to the mixer, as many as the ring holds
  size_t FRead = 0;            // always at a frame boundary
  size_t FFill = 0;
  bool FEndOfData = false;
  bool FReportedShortRead = false;
};
