// Waves: RIFF/WAVE bytes loaded whole as a sound effect (checked against a plain walk
// of the chunks and a plain PCM decode), and streamed in place from an archive entry as
// music (every byte read is the entry's own, from the data chunk on, never past it).
//
// Input: a read size (byte), then the wave.
#include <cstring>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/sound/WaveStream.h"
#include "fixtures/MrgWriter.h"
#include "platform/Wave.h"

namespace {

uint32_t Le(const std::string& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

// The effect loader's reading: the first "fmt " and "data" chunks, walking padded
// chunks to the end of the bytes.
struct TPlainWave {
  bool Ok = false;
  TWaveFormatEx Format;
  size_t DataAt = 0, DataSize = 0;
};

TPlainWave Walk(const std::string& b) {
  TPlainWave w;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
  bool fmt = false, data = false;
  size_t pos = 12;
  while (b.size() - pos >= 8 && !(fmt && data)) {
    const std::string id = b.substr(pos, 4);
    const uint32_t length = Le(b, pos + 4, 4);
    pos += 8;
    const size_t avail = b.size() - pos;
    if (id == "fmt " && !fmt) {
      if (length < 16 || length > avail) return w;
      w.Format.wFormatTag = static_cast<uint16_t>(Le(b, pos, 2));
      w.Format.nChannels = static_cast<uint16_t>(Le(b, pos + 2, 2));
      w.Format.nSamplesPerSec = Le(b, pos + 4, 4);
      w.Format.wBitsPerSample = static_cast<uint16_t>(Le(b, pos + 14, 2));
      fmt = true;
    } else if (id == "data" && !data) {
      w.DataAt = pos;
      w.DataSize = length < avail ? length : avail;
      data = true;
    }
    if (length >= avail) break;
    pos += length + (length & 1);
  }
  const TWaveFormatEx& f = w.Format;
  w.Ok = fmt && data && f.wFormatTag == 1 && (f.nChannels == 1 || f.nChannels == 2) &&
         (f.wBitsPerSample == 8 || f.wBitsPerSample == 16) && f.nSamplesPerSec >= WAVE_MIN_RATE &&
         f.nSamplesPerSec <= WAVE_MAX_RATE;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 100000) return 0;
  fuzz::TInput in(data, size);
  const int piece = 1 + in.Byte();
  const std::string bytes = in.Rest();

  // As a sound effect.
  const TPlainWave plain = Walk(bytes);
  TWave effect;
  bool loaded = true;
  try {
    effect.LoadFromMemory(bytes);
  } catch (const EWaveError& e) {
    loaded = false;
    FUZZ_CHECK(std::strcmp(e.what(), "Wave is invalid") == 0);
    FUZZ_CHECK(effect.Empty());
  }
  FUZZ_CHECK_MSG(loaded == plain.Ok, loaded ? "loaded an invalid wave" : "refused a valid wave");
  if (loaded) {
    const int channels = plain.Format.nChannels, bits = plain.Format.wBitsPerSample;
    const size_t frameBytes = static_cast<size_t>(channels * bits / 8);
    FUZZ_CHECK(effect.FrameCount() == plain.DataSize / frameBytes);
    FUZZ_CHECK(effect.SampleRate() == plain.Format.nSamplesPerSec);
    for (size_t i = 0; i < effect.FrameCount(); ++i) {
      int16_t l = 0, r = 0;
      effect.Frame(i, l, r);
      const size_t at = plain.DataAt + i * frameBytes;
      auto sample = [&](int c) {
        return bits == 8 ? static_cast<int16_t>((static_cast<uint8_t>(bytes[at + c]) - 128) * 256)
                         : static_cast<int16_t>(Le(bytes, at + 2 * static_cast<size_t>(c), 2));
      };
      FUZZ_CHECK(l == sample(0) && r == sample(channels == 2 ? 1 : 0));
    }
  }

  // As music, streamed from an archive entry with another entry's bytes behind it.
  fuzz::TScratch::Get().Put("music.mrg", fixtures::BuildMrg({{"M", bytes}, {"N", "SECRET"}}));
  Twb_MrgFile archive("music.mrg");
  Twb_WaveStream stream(archive, archive.IndexOf("M"));
  try {
    stream.Open();
  } catch (const EWaveError&) {
    FUZZ_CHECK(stream.Size() == 0);
    stream.Format();
    return 0;
  }
  FUZZ_CHECK(stream.FormatSize() >= 16);
  FUZZ_CHECK(stream.FDataStart >= 20 && stream.FDataStart + stream.Size() <= static_cast<int64_t>(bytes.size()));
  std::vector<char> buf(static_cast<size_t>(piece));
  std::string got;
  for (int guard = 0; guard < 4000; ++guard) {
    const int n = stream.Read(buf.data(), piece);
    FUZZ_CHECK(n >= 0 && n <= piece);
    if (n == 0) break;
    got.append(buf.data(), static_cast<size_t>(n));
  }
  const size_t expect = std::min<size_t>(static_cast<size_t>(stream.Size()), static_cast<size_t>(piece) * 4000);
  FUZZ_CHECK(got.size() == expect);
  FUZZ_CHECK(got == bytes.substr(static_cast<size_t>(stream.FDataStart), got.size()));
  return 0;
}
