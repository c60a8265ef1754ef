#pragma once
// The field codec of messages: a reader that walks a received payload with a
// 1-based cursor and a writer that builds an outgoing message. Fields are
// little-endian; a string is a u16 length followed by its bytes.
//
// The reader never reads outside its data: a read near the end yields what the
// byte helpers make of the bytes that are there (see ReadField), and the cursor
// always moves by the field's full width.
#include <cstdint>
#include <string>
#include <string_view>

class TNetCommon_Read {
 public:
  // Loads a payload; position is 1-based (callers pass 1). A position below 1 is
  // taken as 1.
  void SetData(std::string data, int position);
  // True when the cursor is beyond the last byte.
  bool AtEnd() const { return static_cast<int64_t>(FData.size()) < FPosition; }
  // True when the whole data (not what is left after the cursor) holds n bytes.
  bool HasBytes(int64_t n) const { return static_cast<int64_t>(FData.size()) >= n; }

  uint8_t ReadByte();
  uint16_t ReadWord();
  // A u32 with its top bit set is refused with std::out_of_range.
  uint32_t ReadCardinal();
  int32_t ReadInteger();
  int64_t ReadInt64();
  // u16 length n, then n bytes (fewer when the data ends earlier).
  std::string ReadString();
  // Reads a string and copies it into a buffer of size bytes, zero-filled behind
  // it (BytesToBuf); false for an empty string (destination untouched) or a size
  // outside 1..1,024.
  bool ReadBlock(void* destination, int size);
  // Everything from the cursor to the end.
  std::string ReadRest();

  int Position() const { return static_cast<int>(FPosition); }
  const std::string& Data() const { return FData; }

 private:
  // The bytes of a field of width w at the cursor, or nothing when the reader is at
  // its end or the whole data is shorter than w; advances the cursor by w.
  bool ReadField(int width, std::string_view& bytes);

  std::string FData;
  int64_t FPosition = 1;
};

class TNetCommon_Write {
 public:
  void Clear() { FData.clear(); }
  bool WriteCode(uint8_t b) { return WriteByte(b); }
  bool WriteByte(uint8_t b);
  bool WriteWord(uint16_t w);
  // A negative value (or one beyond 32 bits) raises std::out_of_range and appends
  // nothing.
  bool WriteCardinal(int64_t v);
  bool WriteInteger(int32_t v);
  // u16 length, then the bytes. Longer than 65,535 bytes: std::out_of_range,
  // nothing appended. An empty s appends 00 00 and returns false.
  bool WriteString(std::string_view s);
  const std::string& GetData() const { return FData; }

 private:
  std::string FData;
};

// The shared reader of the message handlers and the two shared writers of the
// request builders: static objects, there before the main form and never freed. A
// user takes its message out before another user starts.
extern TNetCommon_Read wb_NetRead;
extern TNetCommon_Write wb_NetWrite;
extern TNetCommon_Write wb_NetWrite2;
