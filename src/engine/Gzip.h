#pragma once
// Unpacks gzip data held in memory (the event system's text tables are stored so in
// their archives): whole members at once through libdeflate, or with zlib in blocks
// of 16 KB while progress is reported (and for what libdeflate leaves: a member with
// a header CRC, or a faulty one, so that its error is zlib's). Several gzip members one after
// another unpack as one stream; bytes after the last member that do not start
// another member are ignored.
//
// Order of use: create, set FSource and FDest, Gunzip.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TGzip {
 public:
  static constexpr size_t kBlockSize = 16384;
  static constexpr size_t kQuietBlockSize = 262144;  // when no progress is reported

  TGzip() = default;
  virtual ~TGzip() = default;

  // Unpacks FSource, appending to *FDest. True only when every member unpacked to
  // its end. A source that is not gzip data, a corrupt or truncated stream, or no
  // FDest gives false and an error-log line; whatever was unpacked before a fault
  // stays in FDest.
  bool Gunzip();

  // Calls FOnProgress when set.
  virtual void DoProgress();

  std::string FFileName = "data.dat";  // named in the log line when the source is no gzip data
  std::string_view FSource;            // the gzip bytes; the caller keeps them alive
  std::string* FDest = nullptr;        // receives the unpacked bytes
  std::function<void(TGzip&)> FOnProgress;
  int32_t FPercent = 0;  // last reported percentage of the source consumed
  uint8_t FStep = 0;     // report every FStep percent; 0 = no reports
};
