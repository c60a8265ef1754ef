#pragma once
// The bounded reader of server message payloads. A handler names every field it
// reads; a field that does not fit what is left of the payload (or a 32-bit value
// that must not be negative and is) throws TPayloadError, which carries the message
// code, the sub-code when the handler has read one, the field's offset in the
// payload and the field's name. The dispatcher turns it into one error-log line and
// drops the rest of that message: what the handler changed before the failing read
// stays, nothing after it happens.
//
// Offsets count from the first payload byte (the code byte is not part of the
// payload). A sub-record reader reports the offsets of the whole payload.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class TPayloadError : public std::out_of_range {
 public:
  // SubCode is -1 when the message has none (or the handler has not read it yet).
  TPayloadError(uint8_t Code, int SubCode, size_t Offset, std::string Field, const std::string& Why);

  uint8_t Code;
  int SubCode;
  size_t Offset;
  std::string Field;
};

class TPayloadReader {
 public:
  // Reads Payload from its first byte. The reader only looks at the bytes: the
  // payload must outlive it.
  TPayloadReader(std::string_view Payload, uint8_t Code) : FData(Payload), FCode(Code) {}
  // A temporary would be gone before the first read.
  TPayloadReader(std::string&& Payload, uint8_t Code) = delete;

  // The sub-code byte of a sub-dispatched message: read like U8 and named in every
  // later error.
  uint8_t SubCode(const char* Field = "sub-code");

  uint8_t U8(const char* Field);
  uint16_t U16(const char* Field);
  uint32_t U32(const char* Field);
  int32_t I32(const char* Field);
  // A 32-bit value read where a negative one is refused (top bit set: TPayloadError).
  int32_t NonNegative32(const char* Field);
  int64_t I64(const char* Field);
  double F64(const char* Field);
  // The 5-byte value: a kind byte, then a 32-bit number, signed when the kind is 0,
  // unsigned otherwise.
  int64_t Value5(const char* Field);

  // Counted texts: a u8 (u16) length, then that many bytes; a length beyond what is
  // left is an error.
  std::string Text8(const char* Field);
  std::string Text16(const char* Field);
  // A short text in a fixed field of 1 + Capacity bytes: its length byte, clamped to
  // Capacity, then the characters; the whole field is consumed.
  std::string ShortText(size_t Capacity, const char* Field);
  // Exactly N bytes.
  std::string Bytes(size_t N, const char* Field);
  void Skip(size_t N, const char* Field);
  // The next N bytes as a reader of their own (a record of fixed size); its errors
  // carry this message's code, sub-code and offsets.
  TPayloadReader Sub(size_t N, const char* Field);
  // Everything left (possibly nothing).
  std::string Rest();

  // The bytes this reader reads, from its first (a message's whole payload, sub-code
  // included), whatever has been read.
  std::string_view Whole() const { return FData; }
  size_t Offset() const { return FBase + FPos; }
  size_t Left() const { return FData.size() - FPos; }
  bool AtEnd() const { return FPos >= FData.size(); }
  bool Has(size_t N) const { return Left() >= N; }
  uint8_t Code() const { return FCode; }
  int CurrentSubCode() const { return FSubCode; }

  [[noreturn]] void Fail(const char* Field, const std::string& Why) const;

 private:
  TPayloadReader(std::string_view Payload, uint8_t Code, int SubCode, size_t Base)
      : FData(Payload), FCode(Code), FSubCode(SubCode), FBase(Base) {}
  // N bytes at the cursor, or TPayloadError naming the field.
  std::string_view Take(size_t N, const char* Field);
  // A length of LengthBytes (1 or 2), then that many bytes.
  std::string CountedText(size_t LengthBytes, const char* Field);

  std::string_view FData;
  uint8_t FCode;
  int FSubCode = -1;
  size_t FBase = 0;
  size_t FPos = 0;
};
