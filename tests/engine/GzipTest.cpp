#include "engine/Gzip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "fixtures/GzipWriter.h"

namespace {

std::string Random(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng());
  return s;
}

std::string Text(size_t n) {
  std::string s;
  while (s.size() < n) s += "line of the event text table 事件 " + std::to_string(s.size()) + "\r\n";
  s.resize(n);
  return s;
}

TEST(Gzip, UnpacksInBlocksOf16K) {
  const std::string data = Random(100000, 1);
  const std::string packed = fixtures::GzipMember(data);
  std::string dest;
  std::vector<size_t> sizesAtReport;
  TGzip gz;
  gz.FSource = packed;
  gz.FDest = &dest;
  gz.FStep = 1;
  gz.FOnProgress = [&](TGzip&) { sizesAtReport.push_back(dest.size()); };
  TLogCapture log;
  ASSERT_TRUE(gz.Gunzip());
  EXPECT_EQ(dest, data);
  EXPECT_TRUE(log.Lines.empty());
  // One report before the first read, then one per read: six of 16,384 and one of 1,696.
  const std::vector<size_t> expected = {0, 16384, 32768, 49152, 65536, 81920, 98304, 100000};
  EXPECT_EQ(sizesAtReport, expected);
  EXPECT_EQ(gz.FPercent, 100);
}

TEST(Gzip, SeveralMembersUnpackAsOneStream) {
  const std::string a = Text(30000), b = Random(5000, 2), c = Text(10);
  const std::string packed = fixtures::GzipMember(a, 9) + fixtures::GzipMember(b, 1) + fixtures::GzipMember(c, 0);
  std::string dest = "kept:";
  TGzip gz;
  gz.FSource = packed;
  gz.FDest = &dest;
  ASSERT_TRUE(gz.Gunzip());
  EXPECT_EQ(dest, "kept:" + a + b + c);
}

TEST(Gzip, TrailingBytesThatStartNoMemberAreIgnored) {
  const std::string data = Text(1000);
  const std::string packed = fixtures::GzipMember(data) + std::string(16, '\0');
  std::string dest;
  TGzip gz;
  gz.FSource = packed;
  gz.FDest = &dest;
  EXPECT_TRUE(gz.Gunzip());
  EXPECT_EQ(dest, data);
}

TEST(Gzip, EmptyMember) {
  const std::string packed = fixtures::GzipMember("");
  std::string dest;
  TGzip gz;
  gz.FSource = packed;
  gz.FDest = &dest;
  EXPECT_TRUE(gz.Gunzip());
  EXPECT_EQ(dest, "");
}

TEST(Gzip, NotGzipDataIsAnOpenFailure) {
  for (const std::string& src : {std::string(), std::string("\x1f"), std::string("plain text, no gzip")}) {
    std::string dest;
    TGzip gz;
    gz.FSource = src;
    gz.FDest = &dest;
    TLogCapture log;
    EXPECT_FALSE(gz.Gunzip());
    EXPECT_TRUE(log.Contains("Can't open: data.dat"));
  }
  std::string dest;
  TGzip gz;
  gz.FFileName = "Text2";
  gz.FSource = "nope";
  gz.FDest = &dest;
  TLogCapture log;
  EXPECT_FALSE(gz.Gunzip());
  EXPECT_TRUE(log.Contains("Can't open: Text2"));
}

TEST(Gzip, TruncatedOrCorruptStreamIsAnError) {
  const std::string data = Random(50000, 3);
  const std::string packed = fixtures::GzipMember(data);
  struct Case {
    const char* what;
    std::string src;
    bool prefixIntact;  // a flipped byte in a stored block passes before the checksum catches it
  };
  std::string flipped = packed;
  flipped[packed.size() / 2] = static_cast<char>(flipped[packed.size() / 2] ^ 0x5A);
  std::string badCrc = packed;
  badCrc[packed.size() - 6] = static_cast<char>(badCrc[packed.size() - 6] ^ 1);
  const Case cases[] = {
      {"cut in the middle", packed.substr(0, packed.size() / 2), true},
      {"cut before the trailer", packed.substr(0, packed.size() - 4), true},
      {"a flipped byte", flipped, false},
      {"a wrong checksum", badCrc, true},
      {"a second member cut short", packed + packed.substr(0, 30), true},
  };
  for (const auto& c : cases) {
    std::string dest;
    TGzip gz;
    gz.FSource = c.src;
    gz.FDest = &dest;
    TLogCapture log;
    EXPECT_FALSE(gz.Gunzip()) << c.what;
    EXPECT_FALSE(log.Lines.empty()) << c.what;
    EXPECT_LE(dest.size(), 2 * data.size()) << c.what;
    // What came before the fault is kept.
    if (c.prefixIntact) {
      EXPECT_TRUE(dest.compare(0, std::min(dest.size(), data.size()), data, 0, std::min(dest.size(), data.size())) == 0)
          << c.what;
    }
  }
}

TEST(Gzip, NoDestinationIsAnError) {
  const std::string packed = fixtures::GzipMember("x");
  TGzip gz;
  gz.FSource = packed;
  TLogCapture log;
  EXPECT_FALSE(gz.Gunzip());
}

}  // namespace
