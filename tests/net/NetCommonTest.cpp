/*
 * Checks the message reader and writer field by field, including what happens when the data runs
 * out or a value does not fit. The reader is loaded with SetData, which also places a cursor that
 * counts from 1, and each read then continues where the last one stopped. Short data gives zeros
 * or empty strings, while ReadCardinal throws on a set top bit. The writer appends fields until
 * Clear, and its range errors leave the data as it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <string>

#include "net/NetCommon.h"
#include "support/ByteString.h"

namespace {

TEST(NetCommonRead, ReadsFieldsAndStopsAtTheEnd) {
  TNetCommon_Read r;
  r.SetData(ByteString({0x05, 0x00, 0x01}), 1);
  EXPECT_EQ(r.ReadWord(), 5);
  EXPECT_EQ(r.ReadByte(), 1);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadByte(), 0);
  EXPECT_EQ(r.ReadInteger(), 0);
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.ReadRest(), "");
  EXPECT_EQ(r.Position(), 4);
}

// A message shorter than its reader expects: the byte helpers' view of what is
// left, and the cursor moving by the full width.
TEST(NetCommonRead, ReadsNearTheEndOfTheData) {
  // Nine bytes, so position 8 leaves 33 44, read low byte first as 0x4433. The cursor still moves
  // by the full width, from 8 to 12, which puts it beyond the data.
  const std::string data = ByteString({0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x11, 0x22, 0x33, 0x44});
  struct TCase {
    int Position;
    int Width;
    int64_t Want;
  } cases[] = {
      {9, 2, 0x44},      // one byte left: that byte
      {8, 4, 0x4433},    // two left: their u16
      {7, 4, 0},         // three left: nothing
      {9, 4, 0x44},      // one left: that byte
      {3, 8, 0},         // seven left
      {2, 8, 0x44332211EEDDCCBBll},  // exactly eight left
  };
  for (const TCase& c : cases) {
    TNetCommon_Read r;
    r.SetData(data, c.Position);
    int64_t got = 0;
    switch (c.Width) {
      case 2: got = r.ReadWord(); break;
      case 4: got = r.ReadInteger(); break;
      case 8: got = r.ReadInt64(); break;
    }
    EXPECT_EQ(got, c.Want) << "position " << c.Position << " width " << c.Width;
    EXPECT_EQ(r.Position(), c.Position + c.Width);
  }
}

// Here the whole data is shorter than the field, not just the part left. The cursor then stays
// put, so a narrower read can still fetch both bytes.
TEST(NetCommonRead, ShortWholeDataReadsZeroAndKeepsTheCursor) {
  TNetCommon_Read r;
  r.SetData(ByteString({0x01, 0x02}), 1);
  EXPECT_EQ(r.ReadInteger(), 0);
  EXPECT_EQ(r.Position(), 1);
  EXPECT_EQ(r.ReadWord(), 0x0201);
}

TEST(NetCommonRead, StringsAndBlocks) {
  TNetCommon_Read r;
  r.SetData(ByteString({0x05, 0x00, 'a', 'b', 'c'}), 1);
  EXPECT_EQ(r.ReadString(), "abc");
  EXPECT_EQ(r.Position(), 8);

  r.SetData(ByteString({0x05, 0x00, 'a', 'b'}), 1);  // shorter than the length it claims
  EXPECT_EQ(r.ReadString(), "");
  // The two length bytes are used up although the text is refused, so the cursor stands on the
  // text.
  EXPECT_EQ(r.Position(), 3);

  r.SetData(ByteString({0x00, 0x00, 'x'}), 1);
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.ReadRest(), "x");
  EXPECT_TRUE(r.AtEnd());

  std::array<char, 8> dest;
  dest.fill('#');
  r.SetData(ByteString({0x03, 0x00, 'x', 'y', 'z'}), 1);
  EXPECT_TRUE(r.ReadBlock(dest.data(), 8));
  // The part of the destination behind the text is filled with zeros, not left as it was.
  EXPECT_EQ(std::string(dest.data(), 8), std::string("xyz\0\0\0\0\0", 8));
  // The destination has eight bytes, so size 2000 must be refused before anything is written; the
  // untouched # marks prove it.
  for (int size : {0, 2000}) {
    dest.fill('#');
    r.SetData(ByteString({0x03, 0x00, 'x', 'y', 'z'}), 1);
    EXPECT_FALSE(r.ReadBlock(dest.data(), size));
    EXPECT_EQ(std::string(dest.data(), 8), "########");
  }
}

// The result is unsigned but limited to 0x7FFFFFFF. The same bytes are legal for ReadInteger,
// which gives the smallest negative value.
TEST(NetCommonRead, CardinalRefusesTheTopBit) {
  TNetCommon_Read r;
  r.SetData(ByteString({0x00, 0x00, 0x00, 0x80}), 1);
  EXPECT_THROW(r.ReadCardinal(), std::out_of_range);
  r.SetData(ByteString({0x00, 0x00, 0x00, 0x80}), 1);
  EXPECT_EQ(r.ReadInteger(), INT32_MIN);
  r.SetData(ByteString({0xFF, 0xFF, 0xFF, 0x7F}), 1);
  EXPECT_EQ(r.ReadCardinal(), 0x7FFFFFFFu);
}

TEST(NetCommonRead, PositionBelowOneStartsAtTheFirstByte) {
  TNetCommon_Read r;
  r.SetData(ByteString({0x07}), 0);
  EXPECT_EQ(r.ReadByte(), 7);
}

TEST(NetCommonWrite, BuildsFields) {
  TNetCommon_Write w;
  EXPECT_TRUE(w.WriteCode(0x99));
  EXPECT_TRUE(w.WriteByte(0x01));
  EXPECT_TRUE(w.WriteWord(0x1234));
  EXPECT_TRUE(w.WriteCardinal(258));
  EXPECT_TRUE(w.WriteInteger(-1));
  EXPECT_EQ(w.GetData(), ByteString({0x99, 0x01, 0x34, 0x12, 0x02, 0x01, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  w.Clear();
  // False does not mean nothing was written: the empty string still appends its two zero length
  // bytes.
  EXPECT_FALSE(w.WriteString(""));
  EXPECT_TRUE(w.WriteString("abc"));
  EXPECT_EQ(w.GetData(), ByteString({0x00, 0x00, 0x03, 0x00, 'a', 'b', 'c'}));
}

// The length field has two bytes, so 65,535 is the longest text. The check comes before the length
// is appended, or half a field would remain.
TEST(NetCommonWrite, RangeErrorsAppendNothing) {
  TNetCommon_Write w;
  w.WriteByte(1);
  EXPECT_THROW(w.WriteCardinal(-1), std::out_of_range);
  EXPECT_THROW(w.WriteString(std::string(65536, 'x')), std::out_of_range);
  EXPECT_EQ(w.GetData(), ByteString({1}));
  EXPECT_TRUE(w.WriteString(std::string(65535, 'x')));
  EXPECT_EQ(w.GetData().size(), 1u + 2u + 65535u);
}

// These objects are shared by the whole program, so the test clears both writers before it relies
// on their contents.
TEST(NetCommonGlobals, SharedWritersAreSeparate) {
  wb_NetWrite.Clear();
  wb_NetWrite2.Clear();
  wb_NetWrite.WriteByte(1);
  EXPECT_EQ(wb_NetWrite.GetData().size(), 1u);
  EXPECT_TRUE(wb_NetWrite2.GetData().empty());
  wb_NetWrite.Clear();
  wb_NetRead.SetData(std::string("\x05\x00", 2), 1);
  EXPECT_EQ(wb_NetRead.ReadWord(), 5);
}

}  // namespace
