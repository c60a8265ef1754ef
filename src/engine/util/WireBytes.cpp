/*
 * Turns numbers into little-endian byte strings and back. Numbers are split and joined by shifts
 * rather than by copying memory, so the result does not depend on the byte order of the machine.
 * LoadLE counts missing bytes as zero; the readers that must not accept a short string check its
 * length first and throw. The last three functions copy raw bytes into memory the caller owns, and
 * each reports a length that does not fit in its own way: by an exception, by the returned length,
 * or by cutting or zeroing.
 */
#include "engine/util/WireBytes.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "platform/SysUtils.h"

namespace {

uint8_t At(std::string_view t, size_t i) { return static_cast<uint8_t>(t[i]); }

// Little-endian value of up to 8 leading bytes; missing bytes count as zero.
uint64_t LoadLE(std::string_view t, size_t width) {
  uint64_t v = 0;
  const size_t n = t.size() < width ? t.size() : width;
  // The cast to 64 bits has to come before the shift, which reaches 56 for the eighth byte. The
  // bytes 34 12 give 0x1234.
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(At(t, i)) << (8 * i);
  return v;
}

std::string StoreLE(uint64_t v, size_t width) {
  std::string out(width, '\0');
  for (size_t i = 0; i < width; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace

std::string BytesToWire(const void* Source, int32_t Count) {
  if (Count <= 0 || Source == nullptr) return std::string();
  return std::string(static_cast<const char*>(Source), static_cast<size_t>(Count));
}

std::string DoubleToWire(double Value) { return StoreLE(std::bit_cast<uint64_t>(Value), 8); }

std::string Int64ToWire(int64_t Value) { return StoreLE(static_cast<uint64_t>(Value), 8); }

std::string Int64ToWire5(int64_t Value) {
  if (Value < INT32_MIN || Value > static_cast<int64_t>(UINT32_MAX))
    throw std::out_of_range(Format("Int64ToWire5: %lld outside the 5-byte form", static_cast<long long>(Value)));
  // -2 becomes 00 FE FF FF FF and 4,294,967,294 becomes 01 FE FF FF FF: the same field, told apart
  // by the flag alone.
  std::string out(1, Value < 0 ? '\0' : '\1');
  out += StoreLE(static_cast<uint64_t>(Value) & 0xFFFFFFFFu, 4);
  return out;
}

std::string WordToBytes(uint16_t Value) { return StoreLE(Value, 2); }

std::string IntToBytes(uint32_t Value) { return StoreLE(Value, 4); }

double WireToDouble(std::string_view Text) { return std::bit_cast<double>(LoadLE(Text, 8)); }

int64_t WireToInt64(std::string_view Text) { return static_cast<int64_t>(LoadLE(Text, 8)); }

int64_t Wire5ToInt64(std::string_view Text) {
  const uint8_t flag = Text.empty() ? 0 : At(Text, 0);
  // substr(1) of an empty text would throw, so an empty text starts at 0 and reads as 0.
  const uint32_t field = static_cast<uint32_t>(LoadLE(Text.substr(Text.empty() ? 0 : 1), 4));
  if (flag == 0) return static_cast<int32_t>(field);
  return field;
}

uint16_t WireToU16(std::string_view Text) { return WireToU16At(Text, 1); }

uint16_t WireToU16At(std::string_view Text, int Position) {
  // The test below 1 is needed because -1 would turn into 0 in the unsigned sum and pass. In a
  // text of two bytes, position 1 is the only valid one.
  if (Position < 1 || static_cast<size_t>(Position) + 1 > Text.size())
    throw std::out_of_range(Format("WireToU16At: position %d in %zu bytes", Position, Text.size()));
  return static_cast<uint16_t>(At(Text, Position - 1) | (At(Text, Position) << 8));
}

uint32_t WireToU32At(std::string_view Text, int Position) {
  if (Position < 1 || static_cast<size_t>(Position) + 3 > Text.size())
    throw std::out_of_range(Format("WireToU32At: position %d in %zu bytes", Position, Text.size()));
  return static_cast<uint32_t>(LoadLE(Text.substr(static_cast<size_t>(Position) - 1), 4));
}

int32_t WireToU32(std::string_view Text) { return static_cast<int32_t>(BytesToU32(Text)); }

int32_t BytesToInt(std::string_view Text) {
  switch (Text.size()) {
    case 4: return static_cast<int32_t>(LoadLE(Text, 4));
    // Zero-extended, so FF FF gives 65,535, while FF FF FF FF in the case above gives -1.
    case 2: return static_cast<int32_t>(LoadLE(Text, 2));
    case 1: return At(Text, 0);
    default: return 0;
  }
}

int64_t BytesToInt64(std::string_view Text) {
  return Text.size() == 8 ? static_cast<int64_t>(LoadLE(Text, 8)) : 0;
}

uint16_t BytesToU16(std::string_view Text) { return WireToU16(Text); }

uint32_t BytesToU32(std::string_view Text) {
  if (Text.size() < 4) throw std::out_of_range(Format("four bytes wanted, %zu given", Text.size()));
  return static_cast<uint32_t>(LoadLE(Text, 4));
}

void PopWireBytes(std::string& Text, void* Dest, int Count) {
  if (Count <= 0) return;
  if (static_cast<size_t>(Count) > Text.size())
    throw std::runtime_error(Format("command string size too small: %d %d", Count, static_cast<int>(Text.size())));
  std::memcpy(Dest, Text.data(), static_cast<size_t>(Count));
  // The next field moves to the front, so successive calls take the fields in order.
  Text.erase(0, static_cast<size_t>(Count));
}

// The caller has to compare the result with Capacity: a larger value means that Buffer was left
// untouched.
int StrToBuf(std::string_view Text, void* Buffer, int Capacity) {
  if (Text.empty()) return 0;
  const int len = static_cast<int>(Text.size());
  // Copying only what fits: a text of exactly Capacity + 1 bytes would otherwise
  // run one byte past the buffer.
  if (Capacity < 0 || Text.size() > static_cast<size_t>(Capacity)) return len;
  std::memcpy(Buffer, Text.data(), Text.size());
  return len;
}

bool BytesToBuf(std::string_view Text, void* Destination, int Count) {
  constexpr int kBlock = 1024;
  if (Count <= 0 || Count > kBlock) return false;
  auto* dest = static_cast<uint8_t*>(Destination);
  // The zeros go in first, so a short or empty Text leaves no old bytes behind it.
  std::memset(dest, 0, static_cast<size_t>(Count));
  if (Text.size() <= static_cast<size_t>(kBlock)) {
    // A Text longer than Count is cut to Count, and the result is still true.
    const size_t n = Text.size() < static_cast<size_t>(Count) ? Text.size() : static_cast<size_t>(Count);
    std::memcpy(dest, Text.data(), n);
  }
  return !Text.empty();
}
