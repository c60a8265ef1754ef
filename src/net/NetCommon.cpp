/*
 * Decodes fields from a received payload and appends fields to an outgoing message. The
 * fixed-width reads share ReadField for the end test and the cursor step; ReadString starts with
 * ReadWord, and ReadBlock with ReadString. Each read starts where the last one left the cursor, so
 * fields must be read in wire order.
 */
#include "net/NetCommon.h"

#include <stdexcept>

#include "engine/util/WireBytes.h"

TNetCommon_Read wb_NetRead;
TNetCommon_Write wb_NetWrite;
TNetCommon_Write wb_NetWrite2;

void TNetCommon_Read::SetData(std::string data, int position) {
  FData = std::move(data);
  FPosition = position < 1 ? 1 : position;
}

bool TNetCommon_Read::ReadField(int width, std::string_view& bytes) {
  // AtEnd comes first because substr throws when start lies beyond the data. With 5 bytes and the
  // cursor at 4, a width of 4 passes both tests, yields a 2-byte view and leaves the cursor at 8.
  if (AtEnd() || !HasBytes(width)) return false;
  const size_t start = static_cast<size_t>(FPosition - 1);
  bytes = std::string_view(FData).substr(start, static_cast<size_t>(width));
  FPosition += width;
  return true;
}

uint8_t TNetCommon_Read::ReadByte() {
  std::string_view b;
  return ReadField(1, b) ? static_cast<uint8_t>(BytesToInt(b)) : 0;
}

uint16_t TNetCommon_Read::ReadWord() {
  std::string_view b;
  return ReadField(2, b) ? static_cast<uint16_t>(BytesToInt(b)) : 0;
}

uint32_t TNetCommon_Read::ReadCardinal() {
  std::string_view b;
  if (!ReadField(4, b)) return 0;
  const int32_t v = BytesToInt(b);
  // The cursor is already past the field when this throws.
  if (v < 0) throw std::out_of_range("u32 field out of range");
  return static_cast<uint32_t>(v);
}

int32_t TNetCommon_Read::ReadInteger() {
  std::string_view b;
  return ReadField(4, b) ? BytesToInt(b) : 0;
}

int64_t TNetCommon_Read::ReadInt64() {
  std::string_view b;
  return ReadField(8, b) ? BytesToInt64(b) : 0;
}

std::string TNetCommon_Read::ReadString() {
  if (AtEnd()) return {};
  const uint16_t n = ReadWord();
  if (n == 0 || !HasBytes(n) || AtEnd()) {
    // The length bytes are consumed even when the text is missing.
    return {};
  }
  const size_t start = static_cast<size_t>(FPosition - 1);
  std::string s = FData.substr(start, n);
  // Moves by the declared length even if substr returned fewer bytes, so after a cut text the next
  // read finds the end.
  FPosition += n;
  return s;
}

bool TNetCommon_Read::ReadBlock(void* destination, int size) {
  const std::string s = ReadString();
  if (s.empty()) return false;
  return BytesToBuf(s, destination, size);
}

std::string TNetCommon_Read::ReadRest() {
  if (AtEnd()) return {};
  const size_t start = static_cast<size_t>(FPosition - 1);
  std::string rest = FData.substr(start);
  FPosition += static_cast<int64_t>(rest.size());
  return rest;
}

bool TNetCommon_Write::WriteByte(uint8_t b) {
  FData.push_back(static_cast<char>(b));
  return true;
}

bool TNetCommon_Write::WriteWord(uint16_t w) {
  FData += WordToBytes(w);
  return true;
}

bool TNetCommon_Write::WriteCardinal(int64_t v) {
  // The 64-bit parameter lets values outside the range be seen before the cast would wrap them.
  if (v < 0 || v > 0xFFFFFFFFLL) throw std::out_of_range("u32 field given a value out of range");
  FData += IntToBytes(static_cast<uint32_t>(v));
  return true;
}

bool TNetCommon_Write::WriteInteger(int32_t v) {
  FData += IntToBytes(static_cast<uint32_t>(v));
  return true;
}

bool TNetCommon_Write::WriteString(std::string_view s) {
  if (s.size() > 0xFFFF) throw std::out_of_range("string field longer than 65,535 bytes");
  FData += WordToBytes(static_cast<uint16_t>(s.size()));
  FData.append(s);
  return !s.empty();
}
