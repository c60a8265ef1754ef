#include "platform/CodePage.h"

#include <iconv.h>
#include <opencc/opencc.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

// Conversions run in two steps through UTF-32: the source is decoded first, so an
// illegal source sequence is told apart from a character that the target lacks (glibc
// reports both as EILSEQ). The decoder skips the whole bad source character; the
// encoder writes one '?' for each character it cannot represent.

namespace {

enum TCodeIndex : int { kGbk, kBig5, kUtf8, kCodeCount, kUnknown = -1 };

constexpr const char* kIconvNames[kCodeCount] = {"CP936", "CP950", "UTF-8"};
constexpr const char* kWide = "UTF-32LE";

int IndexOf(int codePage) {
  switch (codePage) {
    case CP_GBK: return kGbk;
    case CP_BIG5: return kBig5;
    case CP_UTF8: return kUtf8;
    default: return kUnknown;
  }
}

const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);
const opencc_t kNoConverter = reinterpret_cast<opencc_t>(-1);

// One set of handles per thread: an iconv handle carries state and must not be used
// by two threads at once, and the worker thread may convert too.
class TIconvCache {
 public:
  TIconvCache() {
    for (int i = 0; i < kCodeCount; ++i) FDecoders[i] = FEncoders[i] = kNoHandle;
  }
  ~TIconvCache() {
    for (int i = 0; i < kCodeCount; ++i) {
      if (FDecoders[i] != kNoHandle) iconv_close(FDecoders[i]);
      if (FEncoders[i] != kNoHandle) iconv_close(FEncoders[i]);
    }
  }
  TIconvCache(const TIconvCache&) = delete;
  TIconvCache& operator=(const TIconvCache&) = delete;

  iconv_t Decoder(int index) { return Open(FDecoders[index], kWide, kIconvNames[index]); }
  iconv_t Encoder(int index) { return Open(FEncoders[index], kIconvNames[index], kWide); }

 private:
  static iconv_t Open(iconv_t& slot, const char* to, const char* from) {
    if (slot == kNoHandle) {
      slot = iconv_open(to, from);
      if (slot == kNoHandle) std::fprintf(stderr, "iconv: cannot convert %s to %s\n", from, to);
    }
    if (slot != kNoHandle) iconv(slot, nullptr, nullptr, nullptr, nullptr);  // reset the state
    return slot;
  }

  iconv_t FDecoders[kCodeCount];
  iconv_t FEncoders[kCodeCount];
};

TIconvCache& Cache() {
  thread_local TIconvCache cache;
  return cache;
}

bool IsTrailByte(int index, uint8_t b) {
  if (index == kGbk) return b >= 0x40 && b <= 0xFE && b != 0x7F;
  return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE);  // Big5
}

// How many bytes make up the bad character at p (at least one, at most left).
size_t BadCharLength(int index, const uint8_t* p, size_t left) {
  if (index == kUtf8) {
    const uint8_t lead = p[0];
    size_t expect = 1;
    if (lead >= 0xC2 && lead <= 0xDF) expect = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) expect = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) expect = 4;
    size_t n = 1;
    while (n < expect && n < left && (p[n] & 0xC0) == 0x80) ++n;
    return n;
  }
  if (p[0] >= 0x81 && p[0] <= 0xFE && left >= 2 && IsTrailByte(index, p[1])) return 2;
  return 1;
}

// Grows the output of an iconv call; out and outLeft keep pointing at the same place.
void Grow(std::string& buffer, char*& out, size_t& outLeft) {
  const size_t used = static_cast<size_t>(out - buffer.data());
  buffer.resize(buffer.size() * 2 + 16);
  out = buffer.data() + used;
  outLeft = buffer.size() - used;
}

std::u32string Decode(std::string_view text, int index) {
  std::u32string result;
  if (text.empty()) return result;
  iconv_t cd = Cache().Decoder(index);
  if (cd == kNoHandle) return result;
  // A source character is at least one byte, so four bytes per source byte suffice.
  std::string wide(text.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* out = wide.data();
  size_t outLeft = wide.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno == EILSEQ) {
      const size_t skip = BadCharLength(index, reinterpret_cast<const uint8_t*>(in), inLeft);
      in += skip;
      inLeft -= skip;
    } else if (errno == E2BIG) {
      Grow(wide, out, outLeft);
    } else {
      break;  // EINVAL: an incomplete character at the end is dropped
    }
  }
  const size_t bytes = static_cast<size_t>(out - wide.data());
  result.reserve(bytes / 4);
  const auto* w = reinterpret_cast<const uint8_t*>(wide.data());
  for (size_t i = 0; i + 4 <= bytes; i += 4)
    result.push_back(static_cast<char32_t>(w[i] | (w[i + 1] << 8) | (w[i + 2] << 16) |
                                           (static_cast<uint32_t>(w[i + 3]) << 24)));
  return result;
}

std::string ToWideBytes(std::u32string_view chars) {
  std::string wide(chars.size() * 4, '\0');
  for (size_t i = 0; i < chars.size(); ++i) {
    const uint32_t c = chars[i];
    for (int b = 0; b < 4; ++b) wide[i * 4 + b] = static_cast<char>((c >> (8 * b)) & 0xFF);
  }
  return wide;
}

std::string Encode(std::u32string_view chars, int index) {
  std::string result;
  if (chars.empty()) return result;
  iconv_t cd = Cache().Encoder(index);
  if (cd == kNoHandle) return result;
  std::string wide = ToWideBytes(chars);
  result.resize(chars.size() * 4 + 16);  // UTF-8 needs at most four bytes a character
  char* in = wide.data();
  size_t inLeft = wide.size();
  char* out = result.data();
  size_t outLeft = result.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno == EILSEQ) {
      if (outLeft == 0) Grow(result, out, outLeft);
      *out++ = '?';
      --outLeft;
      const size_t skip = inLeft < 4 ? inLeft : 4;
      in += skip;
      inLeft -= skip;
    } else if (errno == E2BIG) {
      Grow(result, out, outLeft);
    } else {
      break;
    }
  }
  result.resize(static_cast<size_t>(out - result.data()));
  return result;
}

bool CanEncode(char32_t c, int index) {
  iconv_t cd = Cache().Encoder(index);
  if (cd == kNoHandle) return false;
  std::string wide = ToWideBytes(std::u32string_view(&c, 1));
  char buffer[16];
  char* in = wide.data();
  size_t inLeft = wide.size();
  char* out = buffer;
  size_t outLeft = sizeof buffer;
  return iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
}

// --- simplified <-> traditional ---

enum TDirection : int { kToTraditional, kToSimplified, kToTaiwanForm, kDirectionCount };

// Character-level configurations: the stock ones segment by phrases and map whole
// phrases, which yields forms outside code page 950 and changes text lengths. The
// traditional dictionary gives the older standard forms first (爲, 僞, 衆, 啓), which
// code page 950 lacks; the Taiwan variants take such a form to the one Big5 encodes
// (為, 偽, 眾, 啟).
constexpr const char* kDictFiles[kDirectionCount] = {"STCharacters.ocd2", "TSCharacters.ocd2",
                                                     "TWVariants.ocd2"};

std::string JsonString(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\"";
}

opencc_t OpenCharacterConverter(TDirection direction) {
  namespace fs = std::filesystem;
  const std::string dict = std::string(WB_OPENCC_DATA_DIR) + "/" + kDictFiles[direction];
  // OpenCC reads its configuration from a file only; write one into a private
  // folder, open it (which loads the dictionary) and remove it again.
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  std::string folder = (tmp / "wb-opencc-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "opencc: cannot create a folder in %s\n", tmp.c_str());
    return kNoConverter;
  }
  const std::string config = folder + "/char.json";
  {
    std::ofstream out(config);
    const std::string d = JsonString(dict);
    out << "{\"name\":\"character mapping\",\"segmentation\":{\"type\":\"mmseg\",\"dict\":"
        << "{\"type\":\"ocd2\",\"file\":" << d << "}},\"conversion_chain\":[{\"dict\":"
        << "{\"type\":\"ocd2\",\"file\":" << d << "}}]}\n";
  }
  opencc_t handle = opencc_open(config.c_str());
  if (handle == kNoConverter)
    std::fprintf(stderr, "opencc: cannot open %s: %s\n", dict.c_str(), opencc_error());
  fs::remove_all(folder, ec);
  return handle;
}

class TChineseMapper {
 public:
  TChineseMapper() {
    for (auto& h : FHandles) h = kNoConverter;
  }
  ~TChineseMapper() {
    for (auto& h : FHandles)
      if (h != kNoConverter) opencc_close(h);
  }
  TChineseMapper(const TChineseMapper&) = delete;
  TChineseMapper& operator=(const TChineseMapper&) = delete;

  // Maps the characters one for one; the result has as many characters as chars.
  std::u32string Map(const std::u32string& chars, TDirection direction) {
    std::lock_guard<std::mutex> lock(FLock);
    if (!FTried[direction]) {
      FTried[direction] = true;
      FHandles[direction] = OpenCharacterConverter(direction);
    }
    opencc_t h = FHandles[direction];
    if (h == kNoConverter) return chars;
    std::u32string mapped = Decode(Convert(h, Encode(chars, kUtf8)), kUtf8);
    if (mapped.size() == chars.size()) return mapped;
    // The counts differ (a NUL cut the text, or an entry of several characters):
    // map one character at a time and keep a character that does not map to one.
    mapped.clear();
    for (char32_t c : chars) {
      std::u32string one = Decode(Convert(h, Encode(std::u32string_view(&c, 1), kUtf8)), kUtf8);
      mapped.push_back(one.size() == 1 ? one[0] : c);
    }
    return mapped;
  }

 private:
  static std::string Convert(opencc_t h, const std::string& utf8) {
    char* out = opencc_convert_utf8(h, utf8.data(), utf8.size());
    if (!out) return utf8;
    std::string result(out);
    opencc_convert_utf8_free(out);
    return result;
  }

  std::mutex FLock;
  opencc_t FHandles[kDirectionCount];
  bool FTried[kDirectionCount] = {};
};

TChineseMapper& Mapper() {
  static TChineseMapper mapper;
  return mapper;
}

// Maps, then keeps only characters of the target code page: a mapped character the
// code page lacks falls back to the original one, or to '?' when that is missing too.
std::string MapChinese(std::string_view utf8, TDirection direction, int targetIndex) {
  const std::u32string chars = Decode(utf8, kUtf8);
  if (chars.empty()) return {};
  std::u32string mapped = Mapper().Map(chars, direction);
  for (size_t i = 0; i < mapped.size(); ++i) {
    if (CanEncode(mapped[i], targetIndex)) continue;
    if (direction == kToTraditional) {
      const char32_t taiwan = Mapper().Map(std::u32string(1, mapped[i]), kToTaiwanForm)[0];
      if (CanEncode(taiwan, targetIndex)) {
        mapped[i] = taiwan;
        continue;
      }
    }
    mapped[i] = CanEncode(chars[i], targetIndex) ? chars[i] : U'?';
  }
  return Encode(mapped, kUtf8);
}

// --- locale ---

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// True for a Chinese system locale ("zh_TT.codeset@modifier"); territory gets TT.
bool LocaleIsChinese(std::string& territory) {
  std::string name = SystemLocaleName();
  const size_t end = name.find_first_of(".@");
  if (end != std::string::npos) name.resize(end);
  const size_t bar = name.find('_');
  territory = bar == std::string::npos ? std::string() : name.substr(bar + 1);
  return EqualsNoCase(std::string_view(name).substr(0, bar), "zh");
}

}  // namespace

std::string ConvertCodePage(std::string_view text, int fromCodePage, int toCodePage) {
  const int from = IndexOf(fromCodePage);
  const int to = IndexOf(toCodePage);
  if (from == kUnknown || to == kUnknown) {
    std::fprintf(stderr, "ConvertCodePage: unknown code page %d -> %d\n", fromCodePage, toCodePage);
    return std::string(text);
  }
  return Encode(Decode(text, from), to);
}

std::string SimplifiedToTraditional(std::string_view utf8) {
  return MapChinese(utf8, kToTraditional, kBig5);
}

std::string TraditionalToSimplified(std::string_view utf8) {
  // The simplified side goes back into GBK: keep it within code page 936 the same way.
  return MapChinese(utf8, kToSimplified, kGbk);
}

std::string SystemLocaleName() {
  for (const char* var : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) return value;
  }
  return {};
}

bool SystemLocaleIsTraditional() {
  std::string territory;
  if (!LocaleIsChinese(territory)) return false;
  return EqualsNoCase(territory, "TW") || EqualsNoCase(territory, "HK") || EqualsNoCase(territory, "MO");
}

bool SystemLocaleIsSimplifiedChinese() {
  std::string territory;
  return LocaleIsChinese(territory) && !SystemLocaleIsTraditional();
}

int SystemCodePage() { return SystemLocaleIsTraditional() ? CP_BIG5 : CP_GBK; }
