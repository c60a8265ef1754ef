#include "engine/Gzip.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/util/Crc32.h"
#include "engine/util/EngineLog.h"
#include "platform/SysUtils.h"

namespace {

bool IsMemberStart(const Bytef* p, uInt avail) { return avail >= 2 && p[0] == 0x1F && p[1] == 0x8B; }

// Inflate over one in-memory source, member after member, in the manner of zlib's
// gzread: each Read fills the block unless the data ends.
class TGzipReader {
 public:
  explicit TGzipReader(std::string_view source) {
    FZ.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(source.data()));
    FZ.avail_in = static_cast<uInt>(source.size());
    FOpen = inflateInit2(&FZ, 15 + 16) == Z_OK;  // gzip wrapper only
    if (!FOpen) FError = "inflateInit2 failed";
    if (FOpen) StartMember();
  }
  ~TGzipReader() {
    if (FOpen) inflateEnd(&FZ);
  }
  TGzipReader(const TGzipReader&) = delete;
  TGzipReader& operator=(const TGzipReader&) = delete;

  // Bytes unpacked into buf (0 at the end of the data, -1 on an error, see Error).
  long Read(uint8_t* buf, size_t size) {
    if (!FOpen || !FError.empty()) return -1;
    FZ.next_out = buf;
    FZ.avail_out = static_cast<uInt>(size);
    while (FZ.avail_out > 0 && !FEnded) {
      if (FMemberDone) {
        if (!IsMemberStart(FZ.next_in, FZ.avail_in)) {
          FEnded = true;  // trailing bytes that start no member are ignored
          break;
        }
        inflateReset(&FZ);
        StartMember();
        FMemberDone = false;
      }
      uint8_t* const from = FZ.next_out;
      const int rc = inflate(&FZ, Z_NO_FLUSH);
      if (FOwnCheck) {
        FCrc = Crc32(FCrc, from, static_cast<size_t>(FZ.next_out - from));
        FLength += static_cast<uint32_t>(FZ.next_out - from);
      }
      if (rc == Z_STREAM_END) {
        FMemberDone = true;
        if (FOwnCheck && !TrailerMatches()) break;
      } else if (rc == Z_BUF_ERROR) {
        FError = "unexpected end of the gzip data";
        break;
      } else if (rc != Z_OK) {
        FError = FZ.msg != nullptr ? FZ.msg : Format("inflate error %d", rc);
        break;
      }
    }
    const long produced = static_cast<long>(size - FZ.avail_out);
    // Bytes unpacked before a fault are handed out first; the error comes next.
    if (produced == 0 && !FError.empty()) return -1;
    return produced;
  }

  const std::string& Error() const { return FError; }
  size_t Consumed(size_t total) const { return total - FZ.avail_in; }

 private:
  // zlib checks each member's CRC and length itself with a table-driven CRC that costs
  // about half as much as the unpacking; we check them with the faster one instead. A
  // member whose header carries a header CRC is left to zlib, which also checks that.
  void StartMember() {
    FOwnCheck = FZ.avail_in >= 4 && (FZ.next_in[3] & 0x02) == 0;
    inflateValidate(&FZ, FOwnCheck ? 0 : 1);
    FCrc = 0;
    FLength = 0;
  }
  // At a member's end its 8-byte trailer (CRC, length) lies just behind the input.
  bool TrailerMatches() {
    const Bytef* t = FZ.next_in - 8;
    const auto le32 = [](const Bytef* q) {
      return static_cast<uint32_t>(q[0] | q[1] << 8 | q[2] << 16 | static_cast<uint32_t>(q[3]) << 24);
    };
    if (le32(t) != FCrc) {
      FError = "incorrect data check";  // zlib's own words for these faults
    } else if (le32(t + 4) != FLength) {
      FError = "incorrect length check";
    }
    return FError.empty();
  }

  z_stream FZ{};
  bool FOpen = false;
  bool FMemberDone = false;
  bool FEnded = false;
  bool FOwnCheck = false;
  uint32_t FCrc = 0;
  uint32_t FLength = 0;  // of the member's output, modulo 2^32 as the trailer holds it
  std::string FError;
};

// The unpacked size of the last member (its trailer), as a hint for the output; a
// corrupt trailer must not make us reserve absurd amounts, so it is capped at what
// deflate can reach at most.
size_t SizeHint(std::string_view source) {
  if (source.size() < 18) return 0;
  const auto* p = reinterpret_cast<const uint8_t*>(source.data() + source.size() - 4);
  const size_t isize = p[0] | p[1] << 8 | p[2] << 16 | static_cast<size_t>(p[3]) << 24;
  const size_t most = source.size() * 1032;
  return isize < most ? isize : most;
}

// The length of a member's header, or 0 where the member is left to zlib: a header
// with a CRC of its own, flags or a method zlib refuses, or one that runs past the data.
size_t HeaderLength(const uint8_t* p, size_t size) {
  constexpr uint8_t kHeaderCrc = 0x02, kExtra = 0x04, kName = 0x08, kComment = 0x10, kReserved = 0xE0;
  if (size < 10 || p[0] != 0x1F || p[1] != 0x8B || p[2] != 8 || (p[3] & (kHeaderCrc | kReserved)) != 0) return 0;
  size_t at = 10;
  if ((p[3] & kExtra) != 0) {
    if (size - at < 2) return 0;
    at += 2 + (p[at] | p[at + 1] << 8);
    if (at > size) return 0;
  }
  for (const uint8_t field : {kName, kComment}) {
    if ((p[3] & field) == 0) continue;
    const void* end = std::memchr(p + at, 0, size - at);
    if (end == nullptr) return 0;
    at = static_cast<size_t>(static_cast<const uint8_t*>(end) - p) + 1;
  }
  return at;
}

uint32_t Le32(const uint8_t* q) {
  return static_cast<uint32_t>(q[0] | q[1] << 8 | q[2] << 16 | static_cast<uint32_t>(q[3]) << 24);
}

// Whole members through libdeflate, several times faster than zlib's inflate, when
// nobody watches the progress: each member's deflate data in one call into the end
// of dest, sized by its trailer, then its CRC and length checked by our CRC, which
// folds four 512-bit registers wide where it can (libdeflate's own gzip path checks
// at a third of that speed). Returns how many source bytes it took care of: all of
// them, or the start of the first member it left to zlib (one with a header CRC, or
// one it could not unpack or whose check failed: zlib then gives the same bytes
// before the fault and the same error words as it always did).
template <class TDest>
size_t InflateWholeMembers(std::string_view source, TDest& dest) {
  struct TFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
  };
  thread_local std::unique_ptr<libdeflate_decompressor, TFree> decompressor(libdeflate_alloc_decompressor());
  if (!decompressor) return 0;
  const auto* src = reinterpret_cast<const uint8_t*>(source.data());
  size_t pos = 0;
  while (pos < source.size()) {
    const size_t left = source.size() - pos;
    const size_t header = HeaderLength(src + pos, left);
    if (header == 0 || left - header < 8) return pos;
    // The trailer at the source's end is this member's when it is the last one; a
    // larger member grows the buffer and goes again.
    const size_t most = left * 1032;
    size_t room = SizeHint(source.substr(pos));
    const size_t at = dest.size();
    size_t used = 0, made = 0;
    libdeflate_result rc;
    for (;;) {
      dest.resize(at + room);
      rc = libdeflate_deflate_decompress_ex(decompressor.get(), src + pos + header, left - header,
                                            reinterpret_cast<uint8_t*>(dest.data() + at), room, &used, &made);
      if (rc != LIBDEFLATE_INSUFFICIENT_SPACE || room >= most) break;
      room = std::min(most, std::max<size_t>(room * 2, 65536));
    }
    const uint8_t* trailer = src + pos + header + used;
    if (rc != LIBDEFLATE_SUCCESS || left - header - used < 8 ||
        Le32(trailer) != Crc32OfFreshBytes(reinterpret_cast<const uint8_t*>(dest.data() + at), made) ||
        Le32(trailer + 4) != static_cast<uint32_t>(made)) {
      dest.resize(at);
      return pos;
    }
    dest.resize(at + made);
    pos += header + used + 8;
    if (!IsMemberStart(reinterpret_cast<const Bytef*>(src + pos), static_cast<uInt>(std::min<size_t>(source.size() - pos, 2))))
      return source.size();  // trailing bytes that start no member are ignored
  }
  return pos;
}

}  // namespace

void TGzip::DoProgress() {
  if (FOnProgress) FOnProgress(*this);
}

TUnpackedBytes& TUnpackedBytes::operator=(const TUnpackedBytes& o) {
  if (this == &o) return *this;
  clear();
  resize(o.FSize);
  if (o.FSize > 0) std::memcpy(FData.get(), o.FData.get(), o.FSize);
  return *this;
}

void TUnpackedBytes::reserve(size_t room) {
  if (room <= FRoom) return;
  std::unique_ptr<char[]> grown(new char[room]);  // not value-initialised: nothing cleared
  if (FSize > 0) std::memcpy(grown.get(), FData.get(), FSize);
  FData = std::move(grown);
  FRoom = room;
}

void TUnpackedBytes::resize(size_t size) {
  if (size > FRoom) reserve(std::max(size, FRoom + FRoom / 2));
  FSize = size;
}

bool TGzip::Gunzip() {
  if (FDest == nullptr && FOut == nullptr) {
    EngineLogError("Gunzip: no destination for " + FFileName);
    return false;
  }
  return FOut != nullptr ? GunzipInto(*FOut) : GunzipInto(*FDest);
}

template <class TDest>
bool TGzip::GunzipInto(TDest& dest) {
  const auto* src = reinterpret_cast<const Bytef*>(FSource.data());
  if (!IsMemberStart(src, static_cast<uInt>(FSource.size() < 2 ? FSource.size() : 2)) ||
      FSource.size() > UINT32_MAX) {
    EngineLogError("Can't open: " + FFileName);
    return false;
  }
  std::string_view source = FSource;
  if (FStep == 0) {
    source.remove_prefix(InflateWholeMembers(source, dest));
    if (source.empty()) return true;
  }
  TGzipReader reader(source);
  dest.reserve(dest.size() + SizeHint(source));

  const size_t total = source.size();
  FPercent = 0;
  if (FStep > 0) DoProgress();
  // Each block is unpacked straight into the end of the destination. Without progress reports
  // nobody sees the blocks, and larger ones spare zlib most of its window copies.
  const size_t block = FStep > 0 ? kBlockSize : kQuietBlockSize;
  for (;;) {
    const size_t at = dest.size();
    dest.resize(at + block);
    const long count = reader.Read(reinterpret_cast<uint8_t*>(dest.data() + at), block);
    dest.resize(at + static_cast<size_t>(count > 0 ? count : 0));
    if (count <= 0) break;
    if (FStep > 0) {
      const size_t done = reader.Consumed(total);
      const double p = static_cast<double>(done) / static_cast<double>(total) * 100.0;
      if (p >= FPercent + FStep || done == total) {
        FPercent = static_cast<int32_t>(std::lround(p));
        DoProgress();
      }
    }
  }
  if (!reader.Error().empty()) {
    EngineLogError("Gunzip " + FFileName + ": " + reader.Error());
    return false;
  }
  return true;
}
