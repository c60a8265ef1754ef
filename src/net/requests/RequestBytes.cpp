/*
 * Turns numbers and texts into request fields, checking each range before the narrowing cast so
 * that a value raises instead of wrapping.
 */
#include "net/requests/RequestBytes.h"

#include <stdexcept>

#include "engine/util/WireBytes.h"

namespace wb_req {

std::string U8(int64_t value) {
  if (value < 0 || value > 0xFF) throw std::out_of_range("request field: u8 out of range");
  // The count constructor keeps a zero value as a real one-byte string.
  return std::string(1, static_cast<char>(value));
}

std::string U16(int64_t value) {
  if (value < 0 || value > 0xFFFF) throw std::out_of_range("request field: u16 out of range");
  return WordToBytes(static_cast<uint16_t>(value));
}

std::string U32(int64_t value) {
  if (value < 0 || value > 0xFFFFFFFFll) throw std::out_of_range("request field: u32 out of range");
  return IntToBytes(static_cast<uint32_t>(value));
}

// The length goes through U8, so a text over 255 bytes raises; "AB" becomes 02 41 42.
std::string S8(std::string_view text) { return U8(static_cast<int64_t>(text.size())) + std::string(text); }

std::string S16(std::string_view text) { return U16(static_cast<int64_t>(text.size())) + std::string(text); }

}  // namespace wb_req

std::string WriterU32(int64_t value) {
  // Stops at 2147483647, half of what U32 accepts.
  if (value < 0 || value > 0x7FFFFFFF) throw std::out_of_range("request field: u32 out of the writer's range");
  return IntToBytes(static_cast<uint32_t>(value));
}
