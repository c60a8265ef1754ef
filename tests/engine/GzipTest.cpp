/*
 * Checks that gzip data unpacks to the right bytes, with the right answer and log lines, for
 * sound, damaged and foreign input. The tests pack members with the fixture writer, set source and
 * destination on a TGzip, call Gunzip, and read back the destination, the return value and, where
 * faults matter, the captured log. Unpacked bytes are appended to what the destination held, and
 * output from before a fault stays there. The later tests build headers and faults byte by byte
 * and run them through both kinds of destination, in one piece and in blocks.
 */
#include "engine/Gzip.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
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

// Each line carries the length reached so far, so no two are equal. The final resize may cut
// through a line or a multi-byte character; the tests compare bytes only.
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
  // The destination isn't empty, so the comparison also shows that Gunzip appends and doesn't
  // replace.
  std::string dest = "kept:";
  TGzip gz;
  gz.FSource = packed;
  gz.FDest = &dest;
  ASSERT_TRUE(gz.Gunzip());
  EXPECT_EQ(dest, "kept:" + a + b + c);
}

TEST(Gzip, TrailingBytesThatStartNoMemberAreIgnored) {
  const std::string data = Text(1000);
  // A gzip member starts with the bytes 1F 8B; the sixteen zeros don't, so unpacking ends with
  // success after the first member.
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
  // An empty source, the first of the two magic bytes alone, and text: none starts a member. With
  // no FFileName set, the log line names data.dat.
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
  // The trailer is eight bytes, the CRC-32 and then the length, four each, so size - 6 lands in
  // the CRC. Cutting the last four bytes, as a case below does, keeps the CRC and loses the
  // length.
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
      // Compares the shared length only: dest may be shorter than data after a cut, or longer when
      // a second member had begun.
      EXPECT_TRUE(dest.compare(0, std::min(dest.size(), data.size()), data, 0, std::min(dest.size(), data.size())) == 0)
          << c.what;
    }
  }
}

// A member with the optional header fields of the flags given (extra field, name,
// comment, header CRC), the deflate data and trailer of a plain one.
std::string WithHeaderFields(const std::string& member, uint8_t flags) {
  // The member must come with a plain ten-byte header: its deflate data is taken from offset 10,
  // and the flags sit in byte 3.
  std::string h = member.substr(0, 10);
  h[3] = static_cast<char>(flags);
  // The fields follow the order of the format, not that of the flag bits. Explicit lengths keep
  // the zero bytes in the strings: the high byte of the extra field's length, and the ends of name
  // and comment.
  if (flags & 0x04) h += std::string("\x05\x00", 2) + "extra";
  if (flags & 0x08) h += std::string("name.txt", 9);
  if (flags & 0x10) h += std::string("a comment", 10);
  if (flags & 0x02) {
    // Must come last: the header CRC covers all header bytes before it and is the low 16 bits of
    // their CRC-32, low byte first.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(h.data()), static_cast<uInt>(h.size()));
    h += std::string{static_cast<char>(crc & 0xFF), static_cast<char>(crc >> 8 & 0xFF)};
  }
  return h + member.substr(10);
}

struct TOutcome {
  bool Ok;
  std::string Bytes;
  std::vector<std::string> Log;
};

// Exactly one destination is set, chosen by own, and both start with "kept:" so that their results
// compare alike. A step of 0 unpacks whole, the other value used here in blocks.
TOutcome GunzipTo(const std::string& src, bool own, uint8_t step) {
  std::string dest = "kept:";
  TUnpackedBytes out;
  out.resize(5);
  std::memcpy(out.data(), "kept:", 5);
  TGzip gz;
  gz.FSource = src;
  gz.FDest = own ? nullptr : &dest;
  gz.FOut = own ? &out : nullptr;
  gz.FStep = step;
  TLogCapture log;
  const bool ok = gz.Gunzip();
  return {ok, own ? std::string(out.view()) : dest, log.Lines};
}

// Members with every optional header field, and faults behind them, unpack alike into
// a string and into bytes of their own, whole or in blocks: the same bytes, the same
// answer and the same log lines as zlib's block path gives.
TEST(Gzip, HeaderFieldsAndFaultsUnpackAlikeEveryWay) {
  const std::string a = Text(70000), b = Random(3000, 4);
  const std::string plainA = fixtures::GzipMember(a), plainB = fixtures::GzipMember(b, 1);
  std::string badLength = WithHeaderFields(plainA, 0x08);
  // The third byte from the end is the second of the length: 70000 is 0x11170, and the flipped bit
  // makes it 0x11070, 256 too few.
  badLength[badLength.size() - 3] = static_cast<char>(badLength[badLength.size() - 3] ^ 1);
  std::string badCrc = WithHeaderFields(plainB, 0x1C);
  badCrc[badCrc.size() - 8] = static_cast<char>(badCrc[badCrc.size() - 8] ^ 0x40);
  std::string reserved = plainB;
  reserved[3] = static_cast<char>(0x20);
  struct Case {
    const char* what;
    std::string src;
    bool ok;
    std::string bytes;    // after "kept:"
    const char* words;    // in the log line of a fault
  };
  // Data comes out before its trailer is checked, so a wrong length or checksum still yields that
  // member's bytes, while a faulty header yields none. The last case keeps 15 bytes: the ten-byte
  // header and "name." without a closing zero.
  const Case cases[] = {
      {"extra field", WithHeaderFields(plainA, 0x04) + plainB, true, a + b, nullptr},
      {"name", plainB + WithHeaderFields(plainA, 0x08), true, b + a, nullptr},
      {"comment", WithHeaderFields(plainA, 0x10), true, a, nullptr},
      {"every field", WithHeaderFields(plainB, 0x1C) + WithHeaderFields(plainA, 0x1E), true, b + a, nullptr},
      {"header CRC", WithHeaderFields(plainA, 0x02), true, a, nullptr},
      {"a wrong length", plainB + badLength, false, b + a, "incorrect length check"},
      {"a wrong checksum behind every field", plainA + badCrc, false, a + b, "incorrect data check"},
      {"reserved flags", plainA + reserved, false, a, "unknown header flags set"},
      {"a name without its end", WithHeaderFields(plainB, 0x08).substr(0, 15), false, "", "unexpected end"},
  };
  for (const Case& c : cases)
    for (const bool own : {false, true})
      for (const uint8_t step : {uint8_t{0}, uint8_t{5}}) {
        const TOutcome got = GunzipTo(c.src, own, step);
        const std::string way = std::string(c.what) + (own ? ", own bytes" : ", string") + (step ? ", in blocks" : "");
        EXPECT_EQ(got.Ok, c.ok) << way;
        EXPECT_TRUE(got.Bytes == "kept:" + c.bytes) << way << ": " << got.Bytes.size() << " bytes";
        if (c.words == nullptr) {
          EXPECT_TRUE(got.Log.empty()) << way;
        } else {
          ASSERT_EQ(got.Log.size(), 1u) << way;
          EXPECT_NE(got.Log[0].find(c.words), std::string::npos) << way << ": " << got.Log[0];
        }
      }
}

// The bytes of their own keep what they held when they grow, copy and move whole,
// and clear keeps the room.
TEST(Gzip, UnpackedBytesGrowCopyAndMove) {
  TUnpackedBytes b;
  EXPECT_TRUE(b.empty());
  b.resize(3);
  std::memcpy(b.data(), "abc", 3);
  b.resize(100000);
  b.data()[99999] = 'z';
  // The fourth byte was never given a value, so the checks below read only the first three.
  b.resize(4);
  EXPECT_EQ(b.view().substr(0, 3), "abc");
  TUnpackedBytes copy = b;
  b.data()[0] = 'x';
  EXPECT_EQ(copy.view().substr(0, 3), "abc");
  EXPECT_EQ(copy.size(), 4u);
  TUnpackedBytes moved = std::move(copy);
  EXPECT_EQ(moved[1], 'b');
  const char* before = b.data();
  b.clear();
  b.resize(100000);
  EXPECT_EQ(b.data(), before);
  // The 'z' from before is still there: growing within the room neither moves nor clears the
  // bytes, so new bytes can't be taken for zeros.
  EXPECT_EQ(b[99999], 'z');
}

TEST(Gzip, NoDestinationIsAnError) {
  const std::string packed = fixtures::GzipMember("x");
  TGzip gz;
  gz.FSource = packed;
  TLogCapture log;
  // Neither FDest nor FOut is set, so even a sound member is refused.
  EXPECT_FALSE(gz.Gunzip());
}

}  // namespace
