// Writes the built-in GB -> Big5 and Big5 -> GB code tables of the text renderer as a
// C++ source file. Run by the build; its output lives in the build folder only.
//
// Usage: ChineseOrderGen <output.cpp>
//
// The rules the tables follow:
//  - GB -> Big5 (94 x 94 places of rows 0xA1..0xFE): the Big5 code of the character's
//    traditional form, else of the character itself, else a near symbol; 0x2020 (two
//    blanks) when Big5 has nothing for it. The ideographic space is drawn as two blanks.
//  - Big5 -> GB (rows 0xA1..0xFE of 157 places): the character's simplified form when
//    that lies in the GB2312 area, else the character itself in GBK, else a near
//    symbol; 0x2020 for undefined places and characters GBK lacks.
//  - GBK's extension -> Big5 (leads 0x81..0xFE of 190 places, trails 0x40..0xFE
//    but 0x7F, the places of the GB2312 area left blank): as GB -> Big5. These are
//    the traditional characters GBK adds (動, 啟, 獎, ...), which the GB index cannot
//    reach.
// Code pages come from iconv (CP936, CP950), the simplified/traditional forms from
// OpenCC's character-level dictionaries, both through the platform layer.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/CodePage.h"

namespace {

constexpr int kGBCount = 13001;
constexpr int kBig5Count = 14758;
constexpr int kExtensionCount = 126 * 190;
constexpr uint16_t kBlank = 0x2020;

// Symbols one code set has and the other lacks, shown by their nearest neighbour.
struct TNearSymbol {
  const char* From;  // UTF-8
  const char* To;
};
constexpr TNearSymbol kNearSymbols[] = {
    {"\u2027", "\u00B7"},  // hyphenation point -> middle dot
    {"\u00B7", "\u2027"},
    {"\u2015", "\u2014"},  // horizontal bar <-> em dash
    {"\u2014", "\u2015"},
    {"\u2574", "\uFF3F"},  // box-drawing light left -> fullwidth low line
    {"\u2550", "\uFF1D"},  // double horizontal -> fullwidth equals
    {"\u301D", "\u201C"},  // double prime quotation marks -> curly quotes
    {"\u301E", "\u201D"},
    {"\u2035", "\u2032"},  // reversed prime -> prime
    {"\u2225", "\u2016"},  // parallel -> double vertical line
    {"\uFE4F", "\uFF3F"},  // wavy low line -> fullwidth low line
    {"\u2252", "\u2248"},  // approximately equal
    {"\u2266", "\u2264"},  // less-than over equal
    {"\u2267", "\u2265"},
    {"\u2264", "\u2266"},  // less-than or equal -> less-than over equal
    {"\u2265", "\u2267"},
    {"\u2312", "\uFE35"},  // arc -> presentation form of a parenthesis, an arc too
    {"\u2215", "\uFF0F"},  // division slash -> fullwidth solidus
    {"\uFE68", "\uFF3C"},  // small reverse solidus -> fullwidth
    {"\u2295", "\u2299"},  // circled plus -> circled dot
    {"\u00AF", "\uFFE3"},  // macron -> fullwidth macron
    {"\uFFE3", "\u00AF"},
};

const char* NearSymbol(const std::string& utf8) {
  for (const TNearSymbol& n : kNearSymbols)
    if (utf8 == n.From) return n.To;
  return nullptr;
}

// The two-byte code of one UTF-8 character in the code page, or 0.
uint16_t Encode(const std::string& utf8, int codePage) {
  if (utf8.empty() || utf8 == "?") return 0;
  const std::string bytes = ConvertCodePage(utf8, CP_UTF8, codePage);
  if (bytes.size() != 2 || bytes == "??") return 0;
  const auto hi = static_cast<uint8_t>(bytes[0]);
  const auto lo = static_cast<uint8_t>(bytes[1]);
  if (hi < 0x81) return 0;
  return static_cast<uint16_t>(hi << 8 | lo);
}

std::string Decode(uint8_t hi, uint8_t lo, int codePage) {
  const char pair[2] = {static_cast<char>(hi), static_cast<char>(lo)};
  std::string utf8 = ConvertCodePage(std::string_view(pair, 2), codePage, CP_UTF8);
  // A single character of at least two UTF-8 bytes; ASCII or nothing means undefined.
  if (utf8.size() < 2) return {};
  return utf8;
}

bool IsBig5Code(uint16_t code) {
  const int hi = code >> 8, lo = code & 0xFF;
  return hi >= 0xA1 && ((lo >= 0x40 && lo <= 0x7E) || (lo >= 0xA1 && lo <= 0xFE));
}

bool InGB2312Area(uint16_t code) { return (code >> 8) >= 0xA1 && (code & 0xFF) >= 0xA1; }

uint16_t GBToBig5Entry(uint8_t hi, uint8_t lo) {
  const std::string ch = Decode(hi, lo, CP_GBK);
  if (ch.empty() || ch == "\u3000") return kBlank;
  uint16_t code = Encode(SimplifiedToTraditional(ch), CP_BIG5);
  if (!IsBig5Code(code)) code = Encode(ch, CP_BIG5);
  if (!IsBig5Code(code)) {
    const char* near = NearSymbol(ch);
    code = near ? Encode(near, CP_BIG5) : 0;
  }
  return IsBig5Code(code) ? code : kBlank;
}

uint16_t Big5ToGBEntry(uint8_t hi, uint8_t lo) {
  const std::string ch = Decode(hi, lo, CP_BIG5);
  if (ch.empty()) return kBlank;
  const std::string simple = TraditionalToSimplified(ch);
  if (simple != ch) {
    const uint16_t code = Encode(simple, CP_GBK);
    if (code != 0 && InGB2312Area(code)) return code;
  }
  uint16_t code = Encode(ch, CP_GBK);
  if (code == 0) {
    const char* near = NearSymbol(ch);
    code = near ? Encode(near, CP_GBK) : 0;
  }
  return code != 0 ? code : kBlank;
}

// The extension's place of a GBK code, as the text library computes it (ChineseOrder.h).
int ExtensionIndex(int hi, int lo) { return (hi - 0x81) * 190 + (lo - 0x40 - (lo > 0x7F ? 1 : 0)); }

void WriteTable(FILE* out, const char* name, const std::vector<uint16_t>& table) {
  std::fprintf(out, "extern const uint16_t %s[%zu];\nconst uint16_t %s[%zu] = {\n", name,
               table.size(), name, table.size());
  for (size_t i = 0; i < table.size(); ++i)
    std::fprintf(out, "0x%04X,%s", table[i], (i % 12 == 11) ? "\n" : "");
  std::fprintf(out, "\n};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
    return 2;
  }
  std::vector<uint16_t> gb(kGBCount, kBlank);
  for (int r = 0; r < 94; ++r)
    for (int c = 0; c < 94; ++c)
      gb[r * 94 + c] = GBToBig5Entry(static_cast<uint8_t>(0xA1 + r), static_cast<uint8_t>(0xA1 + c));

  std::vector<uint16_t> big5(kBig5Count, kBlank);
  for (int r = 0; r < 94; ++r)
    for (int place = 0; place < 157; ++place) {
      const int trail = place < 63 ? 0x40 + place : 0xA1 + (place - 63);
      big5[r * 157 + place] = Big5ToGBEntry(static_cast<uint8_t>(0xA1 + r), static_cast<uint8_t>(trail));
    }

  std::vector<uint16_t> extension(kExtensionCount, kBlank);
  for (int hi = 0x81; hi <= 0xFE; ++hi)
    for (int lo = 0x40; lo <= 0xFE; ++lo)
      if (lo != 0x7F && (hi < 0xA1 || lo < 0xA1))
        extension[ExtensionIndex(hi, lo)] = GBToBig5Entry(static_cast<uint8_t>(hi), static_cast<uint8_t>(lo));

  // Sanity: the conversions must have worked at all, or the build would ship blank tables.
  if (gb[(0xB9 - 0xA1) * 94 + (0xFA - 0xA1)] != 0xB0EA || big5[(0xA4 - 0xA1) * 157 + 0x40 - 0x40] == kBlank ||
      extension[ExtensionIndex(0x84, 0xD3)] != 0xB0CA) {
    std::fprintf(stderr, "ChineseOrderGen: iconv CP936/CP950 or OpenCC gave unexpected results\n");
    return 1;
  }

  const std::string path = argv[1];
  const std::string tmp = path + ".tmp";
  FILE* out = std::fopen(tmp.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "ChineseOrderGen: cannot write %s\n", tmp.c_str());
    return 1;
  }
  std::fprintf(out, "// Generated by tools/codegen/ChineseOrderGen.cpp at build time. Do not edit.\n");
  std::fprintf(out, "#include <cstdint>\n\n");
  WriteTable(out, "kBuiltinGBOrder", gb);
  WriteTable(out, "kBuiltinBig5Order", big5);
  WriteTable(out, "kBuiltinGBKExtensionOrder", extension);
  const bool ok = std::fclose(out) == 0;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "ChineseOrderGen: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
