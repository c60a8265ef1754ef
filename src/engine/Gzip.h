#pragma once
// Unpacks gzip data held in memory (the event system's text tables are stored so in
// their archives): whole members at once through libdeflate, or with zlib in blocks
// of 16 KB while progress is reported (and for what libdeflate leaves: a member with
// a header CRC, or a faulty one, so that its error is zlib's). Several gzip members one after
// another unpack as one stream; bytes after the last member that do not start
// another member are ignored.
//
// Order of use: create, set FSource and FDest (or FOut), Gunzip.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Unpacked bytes in memory of their own. It grows without writing its new bytes
// first (a std::string's resize clears them, about a tenth of the unpacking's time),
// so whoever grows it writes them; the unpacker does.
class TUnpackedBytes {
 public:
  TUnpackedBytes() = default;
  TUnpackedBytes(const TUnpackedBytes& o) { *this = o; }
  TUnpackedBytes(TUnpackedBytes&&) noexcept = default;
  TUnpackedBytes& operator=(const TUnpackedBytes& o);
  TUnpackedBytes& operator=(TUnpackedBytes&&) noexcept = default;

  const char* data() const { return FData.get(); }
  char* data() { return FData.get(); }
  size_t size() const { return FSize; }
  bool empty() const { return FSize == 0; }
  char operator[](size_t i) const { return FData[i]; }
  std::string_view view() const { return {FData.get(), FSize}; }

  void clear() { FSize = 0; }  // keeps the room
  void reserve(size_t room);
  // Bytes past the old size are not written: the caller writes them.
  void resize(size_t size);

 private:
  std::unique_ptr<char[]> FData;
  size_t FSize = 0;
  size_t FRoom = 0;
};

class TGzip {
 public:
  static constexpr size_t kBlockSize = 16384;
  static constexpr size_t kQuietBlockSize = 262144;  // when no progress is reported

  TGzip() = default;
  virtual ~TGzip() = default;

  // Unpacks FSource, appending to *FOut where set, else to *FDest. True only when every member unpacked to
  // its end. A source that is not gzip data, a corrupt or truncated stream, or no
  // FDest gives false and an error-log line; whatever was unpacked before a fault
  // stays in FDest.
  bool Gunzip();

  // Calls FOnProgress when set.
  virtual void DoProgress();

  std::string FFileName = "data.dat";  // named in the log line when the source is no gzip data
  std::string_view FSource;            // the gzip bytes; the caller keeps them alive
  std::string* FDest = nullptr;        // receives the unpacked bytes
  TUnpackedBytes* FOut = nullptr;      // receives them instead, where set
  std::function<void(TGzip&)> FOnProgress;
  int32_t FPercent = 0;  // last reported percentage of the source consumed
  uint8_t FStep = 0;     // report every FStep percent; 0 = no reports

 private:
  template <class TDest>
  bool GunzipInto(TDest& dest);
};
