#pragma once
// Short strings inside packed table records: a length byte, then that many GBK bytes
// in a field of fixed size. A length larger than the field is cut to the field.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <size_t N>
std::string ShortStr(const uint8_t (&field)[N]) {
  const size_t len = std::min<size_t>(field[0], N - 1);
  return std::string(reinterpret_cast<const char*>(field + 1), len);
}

template <size_t N>
bool ShortStrEmpty(const uint8_t (&field)[N]) {
  return field[0] == 0;
}

// Stores text (cut to the field, and to 255 bytes) and clears the rest of the field.
template <size_t N>
void SetShortStr(uint8_t (&field)[N], std::string_view text) {
  const size_t len = std::min<size_t>({text.size(), N - 1, 255});
  std::memset(field, 0, N);
  field[0] = static_cast<uint8_t>(len);
  std::memcpy(field + 1, text.data(), len);
}
