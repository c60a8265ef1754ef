#pragma once
// A text of at most N bytes kept inside a record (a length byte and the bytes), so
// that the battle's records hold no allocation of their own. Longer texts are cut
// at N bytes. All zero is the empty text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <size_t N>
struct TShortText {
  static_assert(N <= 255, "the length is one byte");
  uint8_t Len;
  char Data[N];

  void Set(std::string_view text) {
    Len = static_cast<uint8_t>(std::min(text.size(), N));
    std::memcpy(Data, text.data(), Len);
  }
  void Clear() { Len = 0; }
  std::string Str() const { return std::string(Data, std::min<size_t>(Len, N)); }
  bool Empty() const { return Len == 0; }
  TShortText& operator=(std::string_view text) {
    Set(text);
    return *this;
  }
};
