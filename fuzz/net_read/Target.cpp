// The message field reader TNetCommon_Read, against a plain model of its rules: a
// 1-based cursor; a field is read only when the cursor is inside the data and the whole
// data is at least as long as the field, takes what is there (a short field is read by
// its length: 4 bytes an i32, 2 a u16, 1 a byte, else 0) and moves the cursor by its
// full width; a string is a u16 length and up to that many bytes.
//
// Input: the start position (byte), the payload as a part, then reads.
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/FuzzTarget.h"
#include "net/NetCommon.h"

namespace {

struct TModel {
  std::string Data;
  int64_t Pos = 1;
  bool AtEnd() const { return static_cast<int64_t>(Data.size()) < Pos; }
  // The field's bytes, or false without moving.
  bool Field(int width, std::string& out) {
    if (AtEnd() || static_cast<int64_t>(Data.size()) < width) return false;
    out = Data.substr(static_cast<size_t>(Pos - 1), static_cast<size_t>(width));
    Pos += width;
    return true;
  }
  static int64_t Value(const std::string& b) {
    uint64_t v = 0;
    for (size_t i = b.size(); i-- > 0;) v = v << 8 | static_cast<uint8_t>(b[i]);
    switch (b.size()) {
      case 1: return static_cast<uint8_t>(v);
      case 2: return static_cast<uint16_t>(v);
      case 4: return static_cast<int32_t>(v);
      default: return 0;
    }
  }
  std::string String() {
    if (AtEnd()) return {};
    std::string b;
    const int64_t n = Field(2, b) ? Value(b) : 0;
    if (n == 0 || static_cast<int64_t>(Data.size()) < n || AtEnd()) return {};
    std::string s = Data.substr(static_cast<size_t>(Pos - 1), static_cast<size_t>(n));
    Pos += n;
    return s;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 70000) return 0;
  fuzz::TInput in(data, size);
  const int start = static_cast<int>(in.Byte()) - 4;
  TModel m;
  m.Data = in.Part();
  m.Pos = start < 1 ? 1 : start;
  TNetCommon_Read r;
  r.SetData(m.Data, start);
  uint8_t block[1100];
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    std::string b;
    switch (in.Byte() % 9) {
      case 0: FUZZ_CHECK(r.ReadByte() == (m.Field(1, b) ? m.Value(b) : 0)); break;
      case 1: FUZZ_CHECK(r.ReadWord() == (m.Field(2, b) ? m.Value(b) : 0)); break;
      case 2: {
        const int64_t want = m.Field(4, b) ? m.Value(b) : 0;
        try {
          FUZZ_CHECK(r.ReadCardinal() == want);
          FUZZ_CHECK(want >= 0);
        } catch (const std::out_of_range&) {
          FUZZ_CHECK(want < 0);  // a u32 with its top bit set
        }
        break;
      }
      case 3: FUZZ_CHECK(r.ReadInteger() == (m.Field(4, b) ? m.Value(b) : 0)); break;
      case 4: {
        int64_t want = 0;
        if (m.Field(8, b) && b.size() == 8) std::memcpy(&want, b.data(), 8);
        FUZZ_CHECK(r.ReadInt64() == want);
        break;
      }
      case 5: FUZZ_CHECK(r.ReadString() == m.String()); break;
      case 6: {
        const int count = static_cast<int>(in.U16() % 1100) - 20;
        std::memset(block, 0xAA, sizeof block);
        const std::string s = m.String();
        const bool ok = r.ReadBlock(block, count);
        FUZZ_CHECK(ok == (!s.empty() && count >= 1 && count <= 1024));
        const size_t used = count >= 1 && count <= 1024 && !s.empty() ? static_cast<size_t>(count) : 0;
        for (size_t i = 0; i < used; ++i)
          FUZZ_CHECK(block[i] == (i < s.size() && s.size() <= 1024 ? static_cast<uint8_t>(s[i]) : 0));
        for (size_t i = used; i < sizeof block; ++i) FUZZ_CHECK(block[i] == 0xAA);
        break;
      }
      case 7: {
        std::string rest;
        if (!m.AtEnd()) {
          rest = m.Data.substr(static_cast<size_t>(m.Pos - 1));
          m.Pos += static_cast<int64_t>(rest.size());
        }
        FUZZ_CHECK(r.ReadRest() == rest);
        break;
      }
      default: FUZZ_CHECK(r.AtEnd() == m.AtEnd()); break;
    }
    FUZZ_CHECK_MSG(r.Position() == m.Pos, "cursor " + std::to_string(r.Position()) + ", the model " + std::to_string(m.Pos));
  }
  return 0;
}
