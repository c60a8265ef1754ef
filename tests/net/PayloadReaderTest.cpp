// The bounded payload reader of the message handlers: every field read within the
// payload or a TPayloadError that names the code, the sub-code, the field's offset
// and the field; counted texts checked against what is left; short texts clamped to
// their field; records read through a sub-reader keep the payload's offsets.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "net/PayloadReader.h"
#include "support/ByteString.h"
#include "support/HostileBytes.h"

namespace {

// The error a read raises.
TPayloadError ErrorOf(const std::function<void()>& read) {
  // Only the reader's own error is caught. An exception of another type passes through and fails
  // the calling test.
  try {
    read();
  } catch (const TPayloadError& e) {
    return e;
  }
  // A read that succeeds where an error was expected is recorded as a failure; the value returned
  // after it merely satisfies the return type.
  ADD_FAILURE() << "no error";
  return TPayloadError(0, -1, 0, "", "");
}

TEST(PayloadReader, ReadsEveryWidthLowByteFirst) {
  // The pieces follow the order of the reads below. The eight bytes ending in F0 3F are 1.0 as an
  // IEEE double, and each of the last two pieces is a kind byte with a four-byte value: the same
  // FF FF FF FF gives -1 or 4294967295 depending on the kind.
  const std::string p = ByteString({0x07}) + ByteString({0x34, 0x12}) + ByteString({0x78, 0x56, 0x34, 0x12}) + ByteString({0xFE, 0xFF, 0xFF, 0xFF}) +
                        ByteString({0x01, 0, 0, 0, 0, 0, 0, 0x80}) + ByteString({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}) +
                        ByteString({0x00, 0xFF, 0xFF, 0xFF, 0xFF}) + ByteString({0x01, 0xFF, 0xFF, 0xFF, 0xFF});
  TPayloadReader r(p, 9);
  EXPECT_EQ(r.U8("a"), 7);
  EXPECT_EQ(r.U16("b"), 0x1234);
  EXPECT_EQ(r.U32("c"), 0x12345678u);
  EXPECT_EQ(r.I32("d"), -2);
  EXPECT_EQ(r.I64("e"), std::numeric_limits<int64_t>::min() + 1);  // 01 00 .. 80
  EXPECT_EQ(r.F64("f"), 1.0);
  EXPECT_EQ(r.Value5("g"), -1);          // kind 0: signed
  EXPECT_EQ(r.Value5("h"), 4294967295);  // any other kind: unsigned
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.Offset(), p.size());
}

TEST(PayloadReader, AFieldPastTheEndNamesCodeSubCodeOffsetAndField) {
  const std::string p = ByteString({3, 0x10, 0x20});
  TPayloadReader r(p, 90);
  EXPECT_EQ(r.SubCode(), 3);
  EXPECT_EQ(r.U8("first"), 0x10);
  // The sub-code took offset 0 and the first field offset 1, so four bytes are wanted at offset 2
  // where one is left. SubCode() also stored the 3 that the error repeats.
  const TPayloadError e = ErrorOf([&] { r.U32("character id"); });
  EXPECT_EQ(e.Code, 90);
  EXPECT_EQ(e.SubCode, 3);
  EXPECT_EQ(e.Offset, 2u);
  EXPECT_EQ(e.Field, "character id");
  EXPECT_EQ(std::string(e.what()),
            "server message 90, sub-code 3: field \"character id\" at offset 2: 4 bytes wanted, 1 left");
  // The failed read took nothing.
  EXPECT_EQ(r.U8("last"), 0x20);

  const std::string empty;
  // No sub-code has been read from this payload, and the message says so instead of showing a
  // number.
  TPayloadReader none(empty, 1);
  EXPECT_EQ(std::string(ErrorOf([&] { none.U8("result"); }).what()),
            "server message 1, no sub-code: field \"result\" at offset 0: 1 bytes wanted, 0 left");
}

// The length is one byte for Text8 and two for Text16, low byte first. A text that claims more
// than what is left is refused whole, not shortened: {4, 'a', 'b', 'c'} is one byte short. The
// last case has just half of its two-byte length.
TEST(PayloadReader, CountedTextsMustFitWhatIsLeft) {
  struct Case {
    std::string payload;
    bool sixteen;
    bool fits;
    std::string text;
  } const cases[] = {
      {ByteString({3, 'a', 'b', 'c', 'd'}), false, true, "abc"},
      {ByteString({0}), false, true, ""},
      {ByteString({4, 'a', 'b', 'c'}), false, false, ""},
      {ByteString({0xFF}), false, false, ""},
      {ByteString({2, 0, 'x', 'y'}), true, true, "xy"},
      {ByteString({3, 0, 'x', 'y'}), true, false, ""},
      {ByteString({0xFF, 0xFF, 'x'}), true, false, ""},
      {ByteString({1}), true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload.size());
    TPayloadReader r(c.payload, 4);
    if (c.fits) {
      EXPECT_EQ(c.sixteen ? r.Text16("t") : r.Text8("t"), c.text);
    } else {
      const TPayloadError e = ErrorOf([&] { c.sixteen ? r.Text16("t") : r.Text8("t"); });
      EXPECT_EQ(e.Offset, 0u);  // the text's own place, its length included
      // The cursor goes back before the length, so a failed text read leaves the reader where it
      // was.
      EXPECT_EQ(r.Offset(), 0u);
    }
  }
}

// A short text is a length byte followed by a field of fixed size. Length 9 is cut to the field's
// 4. Length 2 returns "xy", yet z and w are passed over as well, so the next read starts at offset
// 10 and finds 0x55.
TEST(PayloadReader, ShortTextsAreClampedToTheirFieldAndTakeItWhole) {
  const std::string p = ByteString({9, 'a', 'b', 'c', 'd', 2, 'x', 'y', 'z', 'w', 0x55});
  TPayloadReader r(p, 20);
  EXPECT_EQ(r.ShortText(4, "clamped"), "abcd");
  EXPECT_EQ(r.ShortText(4, "short"), "xy");
  EXPECT_EQ(r.U8("after"), 0x55);
  // The one-character text is there, but its four-byte field is not, and the whole field must lie
  // inside the payload.
  const std::string shortField = ByteString({1, 'a'});
  TPayloadReader cut(shortField, 20);
  EXPECT_EQ(ErrorOf([&] { cut.ShortText(4, "name"); }).Field, "name");
}

// The count takes offsets 0 to 3. The id's bytes 00 00 00 80 have the top bit set, which would be
// negative as a signed number, so it is refused at offset 4.
TEST(PayloadReader, NonNegativeValuesRefuseTheTopBit) {
  const std::string p = ByteString({1, 0, 0, 0, 0, 0, 0, 0x80});
  TPayloadReader r(p, 64);
  EXPECT_EQ(r.NonNegative32("count"), 1);
  const TPayloadError e = ErrorOf([&] { r.NonNegative32("id"); });
  EXPECT_EQ(e.Offset, 4u);
  EXPECT_EQ(e.Field, "id");
}

TEST(PayloadReader, ARecordReaderReportsThePayloadsOffsets) {
  const std::string p = ByteString({2, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 9});
  TPayloadReader r(p, 183);
  r.SubCode();
  // Takes offsets 1 to 4 out of the payload at once, so the outer reader goes on at 5 however much
  // of the record is read.
  TPayloadReader rec = r.Sub(4, "record");
  EXPECT_EQ(rec.U16("item"), 0xBBAA);
  EXPECT_EQ(rec.Offset(), 3u);
  // Four bytes remain in the payload from offset 3, but just two in the record. The record's end
  // is the limit; without it the read would run into the data that follows.
  const TPayloadError e = ErrorOf([&] { rec.U32("value"); });
  EXPECT_EQ(e.Offset, 3u);
  EXPECT_EQ(e.SubCode, 2);
  EXPECT_EQ(e.Code, 183);
  EXPECT_EQ(r.Rest(), ByteString({0xEE, 9}));
  // Rest() has used up the payload, so the failed record is reported at offset 7, which is the
  // payload's size.
  EXPECT_EQ(ErrorOf([&] { r.Sub(1, "next record"); }).Offset, 7u);
}

TEST(PayloadReader, RandomReadsOverRandomPayloadsStayInside) {
  // Every kind of read in random order over random payloads: each either returns
  // what lies inside the payload or raises the reader's own error, and the cursor
  // never passes the end.
  THostileBytes rng(27);
  for (int round = 0; round < 3000; ++round) {
    const std::string p = rng.Bytes(rng.Below(40));
    TPayloadReader r(p, static_cast<uint8_t>(round));
    // The same reader is used on after an error, which works because a failed read leaves the
    // cursor in place.
    for (int step = 0; step < 12; ++step) {
      try {
        switch (rng.Below(13)) {
          case 0: r.U8("u8"); break;
          case 1: r.U16("u16"); break;
          case 2: r.U32("u32"); break;
          case 3: r.NonNegative32("n32"); break;
          case 4: r.I64("i64"); break;
          case 5: r.F64("f64"); break;
          case 6: r.Value5("v5"); break;
          case 7: r.Text8("t8"); break;
          case 8: r.Text16("t16"); break;
          case 9: r.ShortText(rng.Below(20), "short"); break;
          case 10: r.Bytes(rng.Below(10), "bytes"); break;
          case 11: {
            TPayloadReader sub = r.Sub(rng.Below(12), "record");
            // A record shorter than two bytes raises the error here. Its offset counts from the
            // payload's start, so the bound in the handler applies to it too.
            sub.U16("in record");
            break;
          }
          default: r.SubCode(); break;
        }
      } catch (const TPayloadError& e) {
        // Equal is allowed: a read that starts exactly at the end reports the size as its offset.
        EXPECT_LE(e.Offset, p.size());
      }
      ASSERT_LE(r.Offset(), p.size());
    }
  }
}

}  // namespace
