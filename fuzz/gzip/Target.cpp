// Gzip data, against zlib's own inflate driven the plain way: member after member
// while the bytes behind a member start another one (1F 8B), every trailer checked by
// zlib. The input is one flag byte (progress reports on or off, into a string or into
// bytes of their own) and the gzip bytes.
#include <zlib.h>

#include <string>
#include <string_view>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Gzip.h"

namespace {

constexpr size_t kMaxOutput = 8 << 20;

struct TReference {
  bool Ok = false;
  bool TooLarge = false;
  std::string Out;
};

TReference ZlibGunzip(std::string_view src) {
  TReference r;
  if (src.size() < 2 || static_cast<uint8_t>(src[0]) != 0x1F || static_cast<uint8_t>(src[1]) != 0x8B) return r;
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) return r;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(src.data()));
  z.avail_in = static_cast<uInt>(src.size());
  char buf[4096];
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    const int rc = inflate(&z, Z_NO_FLUSH);
    r.Out.append(buf, sizeof buf - z.avail_out);
    if (r.Out.size() > kMaxOutput) {
      r.TooLarge = true;
      break;
    }
    if (rc == Z_STREAM_END) {
      if (z.avail_in >= 2 && z.next_in[0] == 0x1F && z.next_in[1] == 0x8B) {
        inflateReset(&z);
        continue;
      }
      r.Ok = true;
      break;
    }
    if (rc != Z_OK) break;  // a corrupt stream, or Z_BUF_ERROR: the data ended early
  }
  inflateEnd(&z);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 100000) return 0;
  fuzz::TInput in(data, size);
  const uint8_t flags = in.Byte();
  const uint8_t step = flags % 4 == 0 ? 0 : 10;
  const bool own = (flags & 4) != 0;
  const std::string src = in.Rest();
  const TReference ref = ZlibGunzip(src);
  if (ref.TooLarge) return 0;

  std::string out = "kept";  // unpacked bytes are appended to what FDest held
  TUnpackedBytes bytes;        // or to what FOut held
  bytes.resize(4);
  out.copy(bytes.data(), 4);
  TGzip gz;
  gz.FSource = src;
  gz.FDest = own ? nullptr : &out;
  gz.FOut = own ? &bytes : nullptr;
  gz.FStep = step;
  int reports = 0;
  gz.FOnProgress = [&](TGzip&) { ++reports; };
  const bool ok = gz.Gunzip();
  FUZZ_CHECK_MSG(ok == ref.Ok, ok ? "unpacked what zlib refuses" : "refused what zlib unpacks");
  const std::string_view all = own ? bytes.view() : std::string_view(out);
  FUZZ_CHECK(all.substr(0, 4) == "kept");
  const std::string_view got = all.substr(4);
  if (ok) {
    FUZZ_CHECK_MSG(got == ref.Out, std::to_string(got.size()) + " bytes, zlib made " + std::to_string(ref.Out.size()));
  } else {
    // What was unpacked before the fault is zlib's output up to there.
    FUZZ_CHECK(got.size() <= ref.Out.size() && ref.Out.compare(0, got.size(), got) == 0);
  }
  FUZZ_CHECK(step != 0 || reports == 0);
  FUZZ_CHECK(gz.FPercent >= 0 && gz.FPercent <= 100);

  std::string none;
  TGzip noDest;
  noDest.FSource = src;
  FUZZ_CHECK(!noDest.Gunzip());
  return 0;
}
