/*
 * Builds small RIFF files in memory, stores them as entries of a temporary archive and opens them
 * through Twb_WaveStream. The string helpers nest, from number to chunk to whole file, and let a
 * chunk state a length its body does not have. The tests hold the stream to one order of calls:
 * the size is 0 until Open succeeds, a read needs an open stream, and a second Open raises. Each
 * archive is declared before its stream, so it outlives the stream that reads from it.
 */
#include "engine/sound/WaveStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MrgFile.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/WaveWriter.h"
#include "platform/Wave.h"
#include "support/TempFolder.h"

namespace {

// Lowest byte first, as RIFF stores its lengths: 22050 is 0x5622 and gives 22 56 00 00.
std::string U32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}
// The stated length is separate from the body so that a chunk can claim more than it holds. No
// padding is added, so a caller with an odd body appends the zero byte itself.
std::string Chunk(const std::string& id, const std::string& body, uint32_t length) { return id + U32(length) + body; }
std::string Chunk(const std::string& id, const std::string& body) {
  return Chunk(id, body, static_cast<uint32_t>(body.size()));
}
// The RIFF length also counts the four letters "WAVE", hence the 4.
std::string Riff(const std::string& chunks) { return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

// The 16-byte format chunk of 16-bit mono PCM at 22,050 Hz.
std::string Fmt() {
  // The format body starts at byte 20: 12 bytes of RIFF header, then 8 of the chunk's own
  // identifier and length.
  const std::string wave = fixtures::BuildWave16(22050, {1});
  return wave.substr(20, 16);
}

// One archive holding the given entries, removed with its folder.
struct TArchive {
  // Declared before the archive: members are destroyed in reverse, so the archive goes before its
  // folder does.
  TTempFolder dir;
  std::unique_ptr<Twb_MrgFile> mrg;
  explicit TArchive(std::vector<fixtures::TMrgEntry> entries) {
    dir.Put("a.mrg", fixtures::BuildMrg(std::move(entries)));
    mrg = std::make_unique<Twb_MrgFile>(dir.Real("a.mrg"));
  }
};

std::string ReadAll(TCustomWaveStream2& s) {
  std::string out;
  char buf[7];  // odd pieces, as the audio stream's ring may ask
  for (int got; (got = s.Read(buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(got));
  return out;
}

}  // namespace

TEST(WaveStream, ReadsTheSampleBytesInPlace) {
  const std::string data = "0123456789abcdef";
  // The sample data sits behind an odd-length chunk, padded as RIFF wants.
  TArchive b({{"M", Riff(Chunk("fmt ", Fmt()) + Chunk("LIST", "abc") + std::string(1, '\0') + Chunk("data", data))}});
  Twb_WaveStream s(*b.mrg, 0);
  EXPECT_EQ(s.Size(), 0);
  s.Open();
  EXPECT_EQ(s.Size(), 16);
  EXPECT_EQ(s.Format().nSamplesPerSec, 22050u);
  EXPECT_EQ(s.Format().wBitsPerSample, 16);
  EXPECT_EQ(ReadAll(s), data);
  // Positions count from the first sample byte, not from the start of the entry: 10 of 16 leaves
  // the last six.
  s.SetPosition(10);
  EXPECT_EQ(ReadAll(s), "abcdef");
}

TEST(WaveStream, DataLongerThanTheEntryIsCutToIt) {
  // The last entry is followed by nothing; the one before by another entry's bytes,
  // which must never be read as samples.
  TArchive a({{"A", Riff(Chunk("fmt ", Fmt()) + Chunk("data", "wxyz", 1'000'000))}, {"B", "SECRET"}});
  Twb_WaveStream s(*a.mrg, a.mrg->IndexOf("A"));
  s.Open();
  EXPECT_EQ(s.Size(), 4);
  EXPECT_EQ(ReadAll(s), "wxyz");
}

TEST(WaveStream, InvalidEntriesRaiseWaveIsInvalid) {
  const std::string fmt = Chunk("fmt ", Fmt());
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"short header", "RIFF\4\0\0"},
      {"not RIFF", "RIFX" + U32(4) + "WAVE" + fmt + Chunk("data", "ab")},
      {"not WAVE", "RIFF" + U32(4) + "AVI " + fmt + Chunk("data", "ab")},
      {"no data chunk", Riff(fmt)},
      {"no format chunk", Riff(Chunk("data", "ab"))},
      {"zero identifier before data", Riff(fmt + std::string(8, '\0') + Chunk("data", "ab"))},
      {"format cut short by the entry", Riff(Chunk("fmt ", "", 16))},
      {"format chunk of 0 bytes", Riff(Chunk("fmt ", "") + Chunk("data", "ab"))},
      {"format chunk shorter than the record", Riff(Chunk("fmt ", Fmt().substr(0, 14)) + Chunk("data", "ab"))},
  };
  for (const auto& c : cases) {
    TArchive a({{"M", c.bytes}});
    Twb_WaveStream s(*a.mrg, 0);
    try {
      s.Open();
      ADD_FAILURE() << c.what << ": opened";
    } catch (const EWaveError& e) {
      EXPECT_STREQ(e.what(), "Wave is invalid") << c.what;
    }
    // A failed Open must not leave a size taken from the part it had already parsed.
    EXPECT_EQ(s.Size(), 0) << c.what;
    // Without a record the format reads as zeroes, never from a null pointer.
    if (s.FormatSize() == 0) {
      EXPECT_EQ(s.Format().wFormatTag, 0) << c.what;
    }
  }
}

TEST(WaveStream, OpenTwiceAndReadUnopenedRaise) {
  TArchive a({{"M", fixtures::BuildWave16(22050, {1, 2, 3})}});
  Twb_WaveStream unopened(*a.mrg, 0);
  char b[4];
  try {
    unopened.Read(b, 4);
    ADD_FAILURE() << "read before open";
  } catch (const EWaveError& e) {
    EXPECT_STREQ(e.what(), "Stream not opend");
  }
  Twb_WaveStream s(*a.mrg, 0);
  s.Open();
  try {
    s.Open();
    ADD_FAILURE() << "second open";
  } catch (const EWaveError& e) {
    EXPECT_STREQ(e.what(), "Stream has already been opened");
  }
}
