#pragma once
// Little-endian fields of the widget stream records. The reader checks every length
// against what is left of the stream before it reads or allocates, and throws
// EReadError for a record that does not fit.
#include <cstdint>
#include <string>

class TStream;

class TStreamRecordReader {
 public:
  explicit TStreamRecordReader(TStream& stream) : FStream(stream) {}
  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  int32_t I32() { return static_cast<int32_t>(U32()); }
  // A 32-bit length and that many bytes; What names the field in the error.
  std::string Text(const char* What);
  // Bytes left after the position.
  int64_t Remaining();

 private:
  void Read(void* buffer, int64_t count);
  TStream& FStream;
};

class TStreamRecordWriter {
 public:
  explicit TStreamRecordWriter(TStream& stream) : FStream(stream) {}
  void U8(uint8_t v);
  void U16(uint16_t v);
  void U32(uint32_t v);
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void Text(const std::string& text);

 private:
  TStream& FStream;
};
