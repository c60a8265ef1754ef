/*
 * Reads typed fields from a payload view, with Take as the one bounds check that the field reads
 * pass through. Take either returns the wanted bytes and advances FPos, or throws through Fail
 * with the cursor unmoved. Fail builds the error from the reader's current code, sub-code and
 * offset, so the cursor must stand at the failing field when it is called.
 */
#include "net/PayloadReader.h"

#include <cstring>

#include "engine/util/WireBytes.h"
#include "platform/SysUtils.h"

namespace {

std::string Describe(uint8_t code, int subCode, size_t offset, const std::string& field, const std::string& why) {
  const std::string sub = subCode < 0 ? std::string("no sub-code") : Format("sub-code %d", subCode);
  return Format("server message %d, %s: field \"%s\" at offset %zu: %s", code, sub.c_str(), field.c_str(), offset,
                why.c_str());
}

uint32_t Le32(std::string_view b) {
  // Going through uint8_t first stops a byte such as 0xF0 from sign-extending to 0xFFFFFFF0 where
  // char is signed.
  return static_cast<uint32_t>(static_cast<uint8_t>(b[0])) | static_cast<uint32_t>(static_cast<uint8_t>(b[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 24;
}

}  // namespace

// The base class is initialised before the members, so Describe reads the Field parameter before
// it is moved from.
TPayloadError::TPayloadError(uint8_t Code, int SubCode, size_t Offset, std::string Field, const std::string& Why)
    : std::out_of_range(Describe(Code, SubCode, Offset, Field, Why)),
      Code(Code),
      SubCode(SubCode),
      Offset(Offset),
      Field(std::move(Field)) {}

void TPayloadReader::Fail(const char* Field, const std::string& Why) const {
  throw TPayloadError(FCode, FSubCode, Offset(), Field, Why);
}

std::string_view TPayloadReader::Take(size_t N, const char* Field) {
  // Comparing with Left() rather than adding N to FPos cannot overflow, and Left() cannot wrap
  // because FPos stays within the data.
  if (N > Left()) Fail(Field, Format("%zu bytes wanted, %zu left", N, Left()));
  const std::string_view out = FData.substr(FPos, N);
  FPos += N;
  return out;
}

uint8_t TPayloadReader::SubCode(const char* Field) {
  const uint8_t b = U8(Field);
  // Set only after the read, so a missing sub-code byte is reported under the previous value, -1
  // at first.
  FSubCode = b;
  return b;
}

uint8_t TPayloadReader::U8(const char* Field) { return static_cast<uint8_t>(Take(1, Field)[0]); }

uint16_t TPayloadReader::U16(const char* Field) { return WireToU16(Take(2, Field)); }

uint32_t TPayloadReader::U32(const char* Field) { return Le32(Take(4, Field)); }

int32_t TPayloadReader::I32(const char* Field) { return static_cast<int32_t>(U32(Field)); }

int32_t TPayloadReader::NonNegative32(const char* Field) {
  const size_t at = FPos;
  const uint32_t v = U32(Field);
  if (v & 0x80000000u) {
    FPos = at;  // the error names the field's own offset
    Fail(Field, Format("%u does not fit a non-negative 32-bit value", v));
  }
  return static_cast<int32_t>(v);
}

int64_t TPayloadReader::I64(const char* Field) { return WireToInt64(Take(8, Field)); }

double TPayloadReader::F64(const char* Field) { return WireToDouble(Take(8, Field)); }

int64_t TPayloadReader::Value5(const char* Field) { return Wire5ToInt64(Take(5, Field)); }

std::string TPayloadReader::CountedText(size_t LengthBytes, const char* Field) {
  const size_t at = FPos;
  const size_t n = LengthBytes == 1 ? U8(Field) : U16(Field);
  // Example for a one-byte length: 5 at offset 10 with 3 bytes behind it. The cursor goes back to
  // 10, Left() is 4 again, and subtracting the length byte reports 3 left.
  if (n > Left()) {
    FPos = at;  // the error names the text's own place, its length included
    Fail(Field, Format("a text of %zu bytes, %zu left after its length", n, Left() - LengthBytes));
  }
  return std::string(Take(n, Field));
}

std::string TPayloadReader::Text8(const char* Field) { return CountedText(1, Field); }

std::string TPayloadReader::Text16(const char* Field) { return CountedText(2, Field); }

std::string TPayloadReader::ShortText(size_t Capacity, const char* Field) {
  // With Capacity 4, the field 02 41 42 43 44 gives "AB" and moves the cursor by 5.
  const std::string_view field = Take(1 + Capacity, Field);
  size_t n = static_cast<uint8_t>(field[0]);
  if (n > Capacity) n = Capacity;
  return std::string(field.substr(1, n));
}

std::string TPayloadReader::Bytes(size_t N, const char* Field) { return std::string(Take(N, Field)); }

void TPayloadReader::Skip(size_t N, const char* Field) { Take(N, Field); }

TPayloadReader TPayloadReader::Sub(size_t N, const char* Field) {
  // Taken before Take moves the cursor: a record starting at offset 6 reports its own byte 2 as
  // offset 8.
  const size_t base = Offset();
  return TPayloadReader(Take(N, Field), FCode, FSubCode, base);
}

std::string TPayloadReader::Rest() {
  const std::string out(FData.substr(FPos));
  FPos = FData.size();
  return out;
}
