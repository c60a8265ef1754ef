/*
 * Writes small PCM waves in both sample widths and channel counts, then two whose format chunks
 * are not plain PCM, each after a byte setting the read size.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/WaveWriter.h"

FUZZ_SEEDS(wave) {
  for (int bits : {8, 16})
    for (int channels : {1, 2}) {
      fixtures::TWaveFile w;
      w.Bits = bits;
      w.Channels = channels;
      w.Samples = bits == 8 ? std::vector<int>{0, 10, 128, 255, 3, 77} : std::vector<int>{1, -2, 300, -32768, 32767, 9};
      // Three bytes make an odd chunk, so a walk must step over a pad byte to reach the next one.
      w.ExtraChunks = {{"LIST", "odd"}};
      // Byte 6 means reads of 7, so the 12 data bytes of a 16-bit wave come as 7 and 5, splitting
      // a sample.
      seeds.Add("pcm" + std::to_string(bits) + "_" + std::to_string(channels), std::string(1, '\6') + fixtures::BuildWave(w));
    }
  fixtures::TWaveFile adpcm;
  adpcm.FormatTag = 2;
  adpcm.Samples = {1, 2, 3};
  seeds.Add("not_pcm", std::string(1, '\3') + fixtures::BuildWave(adpcm));
  // The format chunk of no bytes that once opened as a stream.
  seeds.Add("empty_format", std::string(1, '\3') + std::string("RIFF\x1c\0\0\0WAVEfmt \0\0\0\0data\x04\0\0\0abcd", 32));
}
