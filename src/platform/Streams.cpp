#include "platform/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Files.h"
#include "platform/Paths.h"

int64_t TStream::Size() {
  const int64_t pos = Seek(0, soCurrent);
  const int64_t size = Seek(0, soEnd);
  Seek(pos, soBeginning);
  return size;
}

void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count > 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count > 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  std::vector<uint8_t> buf(static_cast<size_t>(std::min<int64_t>(std::max<int64_t>(count, 0), 65536)));
  int64_t done = 0;
  while (done < count) {
    const int64_t n = std::min<int64_t>(count - done, static_cast<int64_t>(buf.size()));
    source.ReadBuffer(buf.data(), n);
    WriteBuffer(buf.data(), n);
    done += n;
  }
  return done;
}

// ---------------------------------------------------------------------------

TFileStream::TFileStream(const std::string& fileName, uint16_t mode) : FFileName(fileName) {
  const std::string real = ResolvePath(fileName);
  const bool create = (mode & fmCreate) == fmCreate;
  int flags = O_CLOEXEC;
  if (create) flags |= O_RDWR | O_CREAT | O_TRUNC;
  else if ((mode & 3) == fmOpenRead) flags |= O_RDONLY;
  else if ((mode & 3) == fmOpenWrite) flags |= O_WRONLY;
  else if ((mode & 3) == fmOpenReadWrite) flags |= O_RDWR;
  else throw EFOpenError("Cannot open file \"" + ShownPath(fileName) + "\": bad mode");
  if (!real.empty()) {
    do FHandle = open(real.c_str(), flags, 0666);
    while (FHandle < 0 && errno == EINTR);
  }
  if (FHandle < 0)
    throw EFOpenError(std::string(create ? "Cannot create file \"" : "Cannot open file \"") + ShownPath(fileName) +
                      "\": " + std::strerror(errno));
  if (create) NotePathChanged(real);
  struct stat st;
  if (fstat(FHandle, &st) != 0 || S_ISDIR(st.st_mode)) {
    close(FHandle);
    FHandle = -1;
    throw EFOpenError("Cannot open file \"" + ShownPath(fileName) + "\": it is a folder");
  }
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) close(FHandle);
}

namespace {

// Moves count bytes through the file in calls of at most 1 GiB, again after a call a
// signal interrupted; stops at the end of the file or an error and returns the bytes
// moved.
template <class TPointer, class TCall>
int64_t TransferAll(TPointer p, int64_t count, TCall call) {
  int64_t done = 0;
  while (done < count) {
    const size_t chunk = static_cast<size_t>(std::min<int64_t>(count - done, 1 << 30));
    const ssize_t n = call(p + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

}  // namespace

int64_t TFileStream::Read(void* buffer, int64_t count) {
  return TransferAll(static_cast<uint8_t*>(buffer), count,
                     [this](uint8_t* at, size_t n) { return read(FHandle, at, n); });
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  return TransferAll(static_cast<const uint8_t*>(buffer), count,
                     [this](const uint8_t* at, size_t n) { return write(FHandle, at, n); });
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  const off_t r = lseek(FHandle, static_cast<off_t>(offset), whence);
  if (r < 0) throw EStreamError("Seek error in \"" + FFileName + "\"");
  return static_cast<int64_t>(r);
}

int64_t TFileStream::Size() {
  struct stat st;
  if (fstat(FHandle, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

void TFileStream::SetSize(int64_t size) {
  if (size < 0 || ftruncate(FHandle, static_cast<off_t>(size)) != 0)
    throw EWriteError("Cannot set the size of \"" + ShownPath(FFileName) + "\"");
  if (Position() > size) Seek(size, soBeginning);
}

// ---------------------------------------------------------------------------

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  const int64_t size = Size();
  if (count <= 0 || FPosition >= size) return 0;
  const int64_t n = std::min(count, size - FPosition);
  std::memcpy(buffer, FData.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  const int64_t end = FPosition + count;
  if (end > Size()) FData.resize(static_cast<size_t>(end));
  std::memcpy(FData.data() + FPosition, buffer, static_cast<size_t>(count));
  FPosition = end;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : Size();
  const int64_t pos = base + offset;
  if (pos < 0) throw EStreamError("Seek before the start of a memory stream");
  FPosition = pos;
  return pos;
}

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0) throw EWriteError("Negative memory stream size");
  FData.resize(static_cast<size_t>(size));
  if (FPosition > size) FPosition = size;
}

void TMemoryStream::Clear() {
  FData.clear();
  FData.shrink_to_fit();
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  const int64_t size = file.Size();
  std::vector<uint8_t> data(static_cast<size_t>(std::max<int64_t>(size, 0)));
  file.ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
  FData = std::move(data);
  FPosition = 0;
}

void TMemoryStream::SaveToFile(const std::string& fileName) {
  const std::string_view bytes(reinterpret_cast<const char*>(FData.data()), FData.size());
  if (!WriteWholeFile(fileName, bytes)) throw EWriteError("Cannot write \"" + ShownPath(fileName) + "\"");
}
