#pragma once
// The software mixer behind TDXSound. Every playing voice is read forward through its
// source frames, converted to the device rate by linear interpolation (a 32.32 fixed-
// point position, 16-bit weights), scaled by its volume and added into 32-bit sums; the
// sums are clamped to 16-bit stereo.
//
// A voice whose source can show its frames as a run in memory (a wave, the decoded
// music buffer) is mixed straight from that run, with its step and gain fixed for the
// run and no test per sample; the frame-by-frame path is left for the edges of runs,
// starving streams and the last frame of a sound. Both give the same samples.
//
// Volume is given as the sound hardware took it: hundredths of a decibel of
// attenuation, 0 full and -10000 silent. Everything runs on the main thread.
#include <cstddef>
#include <cstdint>
#include <vector>

class TMixer;

// The gain for a volume, in 1/65536 units: 65536 at 0, 0 at -10000 and below.
int32_t VolumeToGain(int volume);

// A sound the mixer plays. Subclasses supply the frames.
class TMixerVoice {
 public:
  explicit TMixerVoice(TMixer& mixer);
  virtual ~TMixerVoice();
  TMixerVoice(const TMixerVoice&) = delete;
  TMixerVoice& operator=(const TMixerVoice&) = delete;

  // Starts or resumes mixing where the source stands.
  void Start();
  // Stops mixing; the source keeps its place.
  void Pause() { FPlaying = false; }
  bool Playing() const { return FPlaying; }
  // Forgets the frames held for interpolation, before the source is moved.
  void Rewind();

  void SetVolume(int volume) { FGain = VolumeToGain(volume); }
  // The source's frames per second (the wave's rate or a frequency setting).
  void SetSourceRate(uint32_t rate);

  // Adds `frames` device frames into acc (interleaved left, right).
  void MixInto(int32_t* acc, size_t frames);

 protected:
  enum class TPull {
    Frame,    // a frame was delivered
    Starved,  // nothing yet, more may come (a stream waiting for its refill)
    End,      // the sound is over
  };
  virtual TPull PullFrame(int16_t& left, int16_t& right) = 0;
  // The frames the next pulls would deliver, as one run of interleaved stereo
  // samples; `want` is how many could be needed (a source may give fewer or more).
  // Null with count 0 when none is ready, or the source cannot show them.
  virtual const int16_t* PeekFrames(size_t want, size_t& count) {
    (void)want;
    count = 0;
    return nullptr;
  }
  // Moves past `count` frames of the run PeekFrames returned last.
  virtual void SkipFrames(size_t count) { (void)count; }
  // The last frame has been mixed; the voice has stopped.
  virtual void Finished() {}

 private:
  friend class TMixer;
  void Finish();
  // One device frame the frame-by-frame way; false when the voice starved or ended.
  bool MixOne(int32_t* acc);
  // Device frames mixed straight from the source's run (0 when there is none).
  size_t MixRun(int32_t* acc, size_t frames);

  TMixer* FMixer;
  bool FPlaying = false;
  int32_t FGain = 65536;
  uint64_t FStep = uint64_t{1} << 32;  // source frames per device frame, 32.32
  uint64_t FPos = 0;                   // position past FCur, 32.32
  bool FHaveCur = false, FHaveNext = false, FNextIsEnd = false;
  int16_t FCurL = 0, FCurR = 0, FNextL = 0, FNextR = 0;
};

class TMixer {
 public:
  explicit TMixer(int sampleRate);
  ~TMixer();
  TMixer(const TMixer&) = delete;
  TMixer& operator=(const TMixer&) = delete;

  int SampleRate() const { return FSampleRate; }
  // Mixes `frames` stereo frames of every playing voice into out (interleaved).
  void Mix(int16_t* out, size_t frames);
  // Stops every voice.
  void StopAll();
  size_t PlayingCount() const;

 private:
  friend class TMixerVoice;
  void Attach(TMixerVoice* voice) { FVoices.push_back(voice); }
  void Detach(TMixerVoice* voice);

  int FSampleRate;
  std::vector<TMixerVoice*> FVoices;  // every voice made on this mixer, playing or not
  std::vector<int32_t> FAcc;
};
