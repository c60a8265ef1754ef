#pragma once
// Streams: a byte stream with a position, the file stream the archives and tables
// are read through, and the memory stream that holds decoded pictures. Read/Write
// move what they can and return the count; ReadBuffer/WriteBuffer insist on the
// whole count and throw otherwise, which is how a table shorter than its header
// announces ends the start-up.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class EStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A file stream could not open or create its file.
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

class TStream {
 public:
  virtual ~TStream() = default;
  // Up to count bytes; the number moved (0 at the end or for count <= 0).
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // The new position; a position before the start throws EStreamError.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t Size();
  // Grows (with zero bytes) or cuts the stream; the position stays unless past the end.
  virtual void SetSize(int64_t size) = 0;

  int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(int64_t position) { Seek(position, soBeginning); }
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);
  // Copies count bytes from source at its position (count 0: all of source from its
  // start); the number copied. Throws like ReadBuffer/WriteBuffer.
  int64_t CopyFrom(TStream& source, int64_t count);
};

// Open modes; a share flag may be or-ed in and is accepted without effect.
enum : uint16_t {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  // Creates or empties the file, opened for reading and writing. Not for the files the
  // client keeps: those go through WriteWholeFile (platform/Files.h), whole or not at all.
  fmCreate = 0xFF00,
};

class TFileStream : public TStream {
 public:
  // Throws EFOpenError when the file cannot be opened or created.
  TFileStream(const std::string& fileName, uint16_t mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t size) override;

  const std::string& FileName() const { return FFileName; }

 private:
  std::string FFileName;
  int FHandle = -1;
};

class TMemoryStream : public TStream {
 public:
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(FData.size()); }
  void SetSize(int64_t size) override;

  // The bytes; valid until the size changes. Null when empty.
  uint8_t* Memory() { return FData.empty() ? nullptr : FData.data(); }
  const uint8_t* Memory() const { return FData.empty() ? nullptr : FData.data(); }
  void Clear();
  // Replaces the content with the file's bytes, position 0; throws EFOpenError or
  // EReadError.
  void LoadFromFile(const std::string& fileName);
  // Writes the whole content as WriteWholeFile does (platform/Files.h): whole or not
  // at all; throws EWriteError when the file could not be written.
  void SaveToFile(const std::string& fileName);

 private:
  std::vector<uint8_t> FData;
  int64_t FPosition = 0;
};
