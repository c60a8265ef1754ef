/*
 * Turns record fields into bytes and back, low byte first, by shifts, so the result does not
 * depend on the machine's own byte order. The field readers go through Read, which checks the
 * length before it touches the stream. Both Text methods use a 32-bit byte count followed by the
 * bytes, with no terminator.
 */
#include "ui/StreamRecord.h"

#include "platform/Streams.h"

int64_t TStreamRecordReader::Remaining() {
  const int64_t left = FStream.Size() - FStream.Position();
  // A position past the end counts as nothing left, so callers never compare against a negative
  // number.
  return left > 0 ? left : 0;
}

void TStreamRecordReader::Read(void* buffer, int64_t count) {
  if (count > Remaining()) throw EReadError("widget record: stream read error");
  FStream.ReadBuffer(buffer, count);
}

uint8_t TStreamRecordReader::U8() {
  uint8_t b = 0;
  Read(&b, 1);
  return b;
}

uint16_t TStreamRecordReader::U16() {
  uint8_t b[2] = {};
  Read(b, 2);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t TStreamRecordReader::U32() {
  uint8_t b[4] = {};
  Read(b, 4);
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
         (static_cast<uint32_t>(b[3]) << 24);
}

std::string TStreamRecordReader::Text(const char* What) {
  const int32_t length = I32();
  // A stored length of 0xFFFFFFFF reads as -1 and is refused here; cast to size_t it would ask for
  // a huge string.
  if (length < 0 || length > Remaining())
    throw EReadError(std::string("widget record: ") + What + " length past the end of the stream");
  std::string text(static_cast<size_t>(length), '\0');
  if (length > 0) Read(text.data(), length);
  return text;
}

void TStreamRecordWriter::U8(uint8_t v) { FStream.WriteBuffer(&v, 1); }

void TStreamRecordWriter::U16(uint16_t v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  FStream.WriteBuffer(b, 2);
}

void TStreamRecordWriter::U32(uint32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 24)};
  FStream.WriteBuffer(b, 4);
}

void TStreamRecordWriter::Text(const std::string& text) {
  I32(static_cast<int32_t>(text.size()));
  if (!text.empty()) FStream.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
}
