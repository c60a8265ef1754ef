// Glyph-order files ("dat\FontAr.dat", "dat\FontAr_BIG5.dat"): scrambled lines of
// "index,code" that patch the GB and Big5 tables. Both tables after a read are checked
// against a plain reading of the lines; the conversions then run over texts of any
// bytes with whatever the tables hold.
//
// Input: flags byte, the GB file as a part, the Big5 file as a part, then text.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "text/ChineseOrder.h"
#include "text/DZRead.h"
#include "text/TextFolders.h"

namespace {

std::vector<uint16_t> gBuiltinGB, gBuiltinBig5;

// The patches of one file, applied the plain way.
void Apply(const std::string& file, bool big5, std::vector<uint16_t>& table) {
  for (std::string line : fuzz::Lines(file)) {
    for (char& c : line) c = static_cast<char>(c ^ kGlyphOrderKey);
    std::vector<std::string> fields(1);
    for (char c : line) {
      if (c == ',' || c == ' ') {
        if (!fields.back().empty()) fields.emplace_back();
      } else {
        fields.back().push_back(c);
      }
    }
    if (fields.back().empty()) fields.pop_back();
    if (fields.size() < 2) continue;
    // Index: decimal, an optional sign, within 32 bits.
    const std::string& f0 = fields[0];
    size_t i = (f0[0] == '-' || f0[0] == '+') ? 1 : 0;
    if (i == f0.size() ||
        !std::all_of(f0.begin() + static_cast<long>(i), f0.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    long long index = 0;
    for (size_t k = i; k < f0.size(); ++k) index = std::min(index * 10 + (f0[k] - '0'), 1LL << 40);
    if (f0[0] == '-') index = -index;
    if (index > INT32_MAX || index < INT32_MIN) continue;
    // Code: hexadecimal in any case; any other character makes it 0.
    long long code = 0;
    for (char c : fields[1]) {
      const char u = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
      const int digit = u >= '0' && u <= '9' ? u - '0' : u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
      if (digit < 0) {
        code = 0;
        break;
      }
      code = std::min(code * 16 + digit, 1LL << 32);
    }
    if (code > 0x7FFFFFFF || index < 0 || index >= static_cast<long long>(table.size())) continue;
    if (big5) table[static_cast<size_t>(index)] = code >= 0x10000 ? kNoCounterpart : static_cast<uint16_t>(code);
    else if (code <= 0xFFFF) table[static_cast<size_t>(index)] = static_cast<uint16_t>(code);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  const std::string folder = fuzz::TScratch::Get().Client() + "\\";
  SetTextFolderSources([folder] { return folder; }, [folder] { return folder; });
  FillChineseOrder();
  gBuiltinGB.assign(GBOrder, GBOrder + kGBOrderCount);
  gBuiltinBig5.assign(Big5Order, Big5Order + kBig5OrderCount);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 30000) return 0;
  fuzz::TInput in(data, size);
  const uint8_t flags = in.Byte();
  const std::string gb = in.Part(), big5 = in.Part();
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  FillChineseOrder();
  std::vector<uint16_t> expectGB = gBuiltinGB, expectBig5 = gBuiltinBig5;
  scratch.Put("dat/FontAr.dat", gb);
  if (flags & 1) {
    // Without the Big5 file neither is read.
    scratch.Remove("dat/FontAr_BIG5.dat");
  } else {
    scratch.Put("dat/FontAr_BIG5.dat", big5);
    Apply(gb, false, expectGB);
    Apply(big5, true, expectBig5);
  }
  DZ_Read();
  FUZZ_CHECK_MSG(std::equal(expectGB.begin(), expectGB.end(), GBOrder), "GB table");
  FUZZ_CHECK_MSG(std::equal(expectBig5.begin(), expectBig5.end(), Big5Order), "Big5 table");

  // The conversions over any bytes, with the patched tables: a pair in gives a pair
  // out, a lone byte itself.
  const std::string text = in.Rest();
  const std::string big5Text = GBToBig5(text, true);
  FUZZ_CHECK(big5Text.size() >= text.size() && big5Text.size() <= text.size() + 1);
  const std::string gbText = Big5ToGB(text);
  FUZZ_CHECK(gbText.size() >= text.size() && gbText.size() <= text.size() + 1);
  FUZZ_CHECK(GBToBig5(text, false) == text);
  for (size_t i = 0; i + 1 < text.size() && i < 64; i += 2) {
    uint8_t out[2];
    GBPairToBig5(static_cast<uint8_t>(text[i]), static_cast<uint8_t>(text[i + 1]), out);
    Big5Index(text.substr(i, 2));
  }
  return 0;
}
