/*
 * File operations on client names: each is turned into a real path by ResolvePath, and an empty
 * result counts as failure. Calls that create, remove or rename something report the path through
 * NotePathChanged afterwards. WriteWholeFile and CopyFile share one writer, which fills a
 * temporary file beside the target and renames it into place in the order Begin, Write, Finish;
 * the first failure removes the temporary and is told to the sink. One mutex guards the sink and
 * the injected fault. RemoveStaleWriteTemporaries clears what writers that no longer run left
 * behind.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <cerrno>
#include <cstdio>

#include "platform/Paths.h"
#include "platform/SysUtils.h"

namespace {

bool StatOf(const std::string& name, struct stat& st) {
  const std::string real = ResolvePath(name);
  // stat follows links, so a link is judged by what it points to, and one pointing nowhere counts
  // as missing.
  return !real.empty() && stat(real.c_str(), &st) == 0;
}

bool WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    // write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // from where it stopped.
    const ssize_t w = write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Reads to the end of the file; false on a read error.
bool ReadAll(int fd, std::string& data) {
  char buf[65536];
  for (;;) {
    const ssize_t r = read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) return true;
    data.append(buf, static_cast<size_t>(r));
  }
}

// Position of the last separator, or npos.
size_t LastSeparator(std::string_view name) {
  // The index runs one ahead of the character tested, because an unsigned index could not go below
  // 0 to end the loop.
  for (size_t i = name.size(); i > 0; --i)
    if (IsPathSeparator(name[i - 1])) return i - 1;
  return std::string_view::npos;
}

// Position of the extension's '.' in the last component, or npos.
size_t ExtensionDot(std::string_view name) {
  const size_t sep = LastSeparator(name);
  const size_t start = sep == std::string_view::npos ? 0 : sep + 1;
  const size_t dot = name.rfind('.');
  // A dot before the last separator belongs to a folder, so a file without a dot in a folder named
  // "a.b" has no extension.
  return (dot == std::string_view::npos || dot < start) ? std::string_view::npos : dot;
}

// ---- whole-file writes -------------------------------------------------------

std::mutex gWriteMutex;
TFileWriteSink gWriteSink = nullptr;
// A failure to be simulated: the step that fails, the errno it reports and how many further writes
// it hits.
struct TInjectedFault {
  TFileWriteStep Step = TFileWriteStep::None;
  int Error = 0;
  int Times = 0;
} gFault;

void TellWriteFailure(const std::string& message) {
  // The sink is copied under the lock and called after it is released, so it may itself write a
  // file or set another sink without a deadlock.
  TFileWriteSink sink = nullptr;
  {
    std::lock_guard lock(gWriteMutex);
    sink = gWriteSink;
  }
  if (sink) sink(message);
  else std::fprintf(stderr, "%s\n", message.c_str());
}

// True (with errno set) when a failure was injected for this step of the current write.
bool Injected(const TInjectedFault& fault, TFileWriteStep step) {
  if (fault.Step != step) return false;
  errno = fault.Error;
  return true;
}

// The file a name stands for when it is a link: the link stays, its target is replaced.
std::string FinalTarget(const std::string& real) {
  struct stat st;
  // Renaming over a link would replace the link itself, so the write is aimed at the file behind
  // it. A name that is missing, is no link or cannot be resolved is used as it stands.
  if (lstat(real.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return real;
  char* resolved = realpath(real.c_str(), nullptr);
  if (resolved == nullptr) return real;
  std::string target = resolved;
  std::free(resolved);
  return target;
}

// The temporary file of a whole-file write: the target's name, ".~", the writing
// process's id, "-", a serial number of that process, "-" and eight hex digits that
// check the rest (the target's own name, the id and the serial). The check tells the
// client's own temporaries from another program's file of the same look, which the
// start's sweep must never remove.
constexpr std::string_view kTemporaryMark = ".~";

// FNV-1a over the target's own name, the writer's id and the serial.
uint32_t TemporaryCheck(std::string_view leaf, std::string_view writer, std::string_view serial) {
  uint32_t h = 2'166'136'261u;
  // The 0xFF after each part keeps the joins apart: without it id 1 with serial 23 and id 12 with
  // serial 3 would give the same check.
  const auto mix = [&h](std::string_view part) {
    for (const char c : part) h = (h ^ static_cast<uint8_t>(c)) * 16'777'619u;
    h = (h ^ 0xFFu) * 16'777'619u;  // the parts' ends count too
  };
  mix(leaf);
  mix(writer);
  mix(serial);
  return h;
}

std::string CheckDigits(uint32_t check) {
  // Eight digits and the terminating null.
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", check);
  return digits;
}

// The process id in a temporary file's name; 0 when the name is no temporary a
// whole-file write made.
pid_t TemporaryWriter(std::string_view name) {
  // The last mark counts, since the target's own name may contain ".~" as well; a mark at the very
  // start leaves no target name.
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos || mark == 0) return 0;
  const std::string_view tail = name.substr(mark + kTemporaryMark.size());
  const size_t dash = tail.find('-');
  const size_t checkDash = dash == std::string_view::npos ? dash : tail.find('-', dash + 1);
  if (checkDash == std::string_view::npos) return 0;
  const std::string_view writer = tail.substr(0, dash), serial = tail.substr(dash + 1, checkDash - dash - 1);
  const auto digits = [](std::string_view d) {
    // Nine digits stay below 2147483647, so the id converts without overflow.
    return !d.empty() && d.size() <= 9 && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(writer) || !digits(serial)) return 0;
  // The check is computed again from the name's own parts: in "save.dat.~1234-0-" plus eight
  // digits these are "save.dat", "1234" and "0". WriteTemporaryName must keep to the same parts
  // and order.
  if (tail.substr(checkDash + 1) != CheckDigits(TemporaryCheck(name.substr(0, mark), writer, serial))) return 0;
  return static_cast<pid_t>(std::stol(std::string(writer)));
}

// One whole-file write: a temporary file beside the target, renamed over it at the
// end; any failure on the way removes the temporary file and leaves the target alone.
class TWholeFileWriter {
 public:
  TWholeFileWriter(const std::string& real, std::string shown) : FTarget(FinalTarget(real)), FShown(std::move(shown)) {
    std::lock_guard lock(gWriteMutex);
    if (gFault.Times > 0) {
      // Each writer takes its own copy of the fault when it is made, so a count of 2 hits the next
      // two writers, whichever step they reach, and then clears itself.
      FFault = gFault;
      if (--gFault.Times == 0) gFault = {};
    }
  }
  // Removes the temporary file of a write that was never finished; after a successful Finish there
  // is nothing left to do.
  ~TWholeFileWriter() { Abandon(); }
  TWholeFileWriter(const TWholeFileWriter&) = delete;
  TWholeFileWriter& operator=(const TWholeFileWriter&) = delete;

  bool Begin() {
    struct stat st;
    const bool existed = stat(FTarget.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode)) return Fail("cannot write", EISDIR);
    // Shared by all writers of the process, so two threads writing the same target get different
    // temporary names.
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100 && FHandle < 0; ++attempt) {
      FTemp = WriteTemporaryName(FTarget, getpid(), serial++);
      if (Injected(FFault, TFileWriteStep::Create)) break;
      // O_EXCL refuses a name already in use instead of opening another writer's file; the next
      // serial is then tried, up to 100 times. Other errors, except an interruption, end the
      // search at once.
      FHandle = open(FTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (FHandle < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (FHandle < 0) {
      // No file was created here, so the name is dropped before Fail, whose clean-up would
      // otherwise unlink a file of that name made by someone else.
      FTemp.clear();
      return Fail("cannot create a file beside", errno);
    }
    // The new file keeps what the player allowed of the old one.
    if (existed) fchmod(FHandle, st.st_mode & 07777);
    return true;
  }

  bool Write(const char* p, size_t n) {
    if (Injected(FFault, TFileWriteStep::Write)) {
      // The error is saved first because the real write below may change errno. Half the data goes
      // out, so the simulated failure leaves a partly written temporary file.
      const int error = errno;
      WriteAll(FHandle, p, n / 2);
      return Fail("cannot write", error);
    }
    if (!WriteAll(FHandle, p, n)) return Fail("cannot write", errno);
    return true;
  }

  bool Finish(bool noReplace) {
    // The data is flushed before the rename, so that after a crash the target's name should not
    // stand for a file whose contents never reached the disk.
    if (Injected(FFault, TFileWriteStep::Flush) || fsync(FHandle) != 0) return Fail("cannot flush", errno);
    const int handle = FHandle;
    // The handle is forgotten before close, as a failed close must not be followed by a second one
    // in Abandon, which could hit a descriptor reused elsewhere.
    FHandle = -1;
    if (close(handle) != 0) return Fail("cannot write", errno);
    if (Injected(FFault, TFileWriteStep::Rename)) return Fail("cannot replace", errno);
    if (noReplace) {
      // The kernel checks and renames in one step, so a target that appears at the last moment is
      // not overwritten.
      if (renameat2(AT_FDCWD, FTemp.c_str(), AT_FDCWD, FTarget.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return Fail("cannot create", errno);
        // Where the file system lacks that flag, a hard link does the same job, since link also
        // fails when the target exists. The temporary name is then a second name of the finished
        // file and is removed.
        if (link(FTemp.c_str(), FTarget.c_str()) != 0) return Fail("cannot create", errno);
        unlink(FTemp.c_str());
      }
    } else if (std::rename(FTemp.c_str(), FTarget.c_str()) != 0) {
      return Fail("cannot replace", errno);
    }
    // The temporary name is used up; clearing it keeps the destructor from unlinking anything.
    FTemp.clear();
    NotePathChanged(FTarget);
    return true;
  }

  // Gives up the write (the target stays as it was) and tells why; false.
  bool Fail(const std::string& what, int error) {
    // Closing and unlinking may change errno, which is why the error comes in as a value taken
    // before this call.
    Abandon();
    TellWriteFailure(what + " " + FShown + ": " + std::strerror(error) + "; the file is left as it was");
    return false;
  }

 private:
  // May run more than once: the handle and the name are reset, so a later call finds nothing to
  // do.
  void Abandon() {
    if (FHandle >= 0) close(FHandle);
    FHandle = -1;
    if (!FTemp.empty()) unlink(FTemp.c_str());
    FTemp.clear();
  }

  // The real path to replace, the name shown in messages, and the temporary file, which is empty
  // when there is none to remove.
  std::string FTarget, FShown, FTemp;
  int FHandle = -1;
  TInjectedFault FFault;
};

}  // namespace

// Anything that is not a folder counts as a file, devices included.
bool FileExists(const std::string& name) {
  struct stat st;
  return StatOf(name, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& name) {
  struct stat st;
  return StatOf(name, st) && S_ISDIR(st.st_mode);
}

int64_t FileSize(const std::string& name) {
  struct stat st;
  // -1 tells a missing file or a folder from an empty file, whose size is 0.
  if (!StatOf(name, st) || S_ISDIR(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool CreateDir(const std::string& name) {
  const std::string real = ResolvePath(name);
  // Only the last component is made; a missing parent or an existing name is a failure.
  if (real.empty() || mkdir(real.c_str(), 0777) != 0) return false;
  NotePathChanged(real);
  return true;
}

bool ForceDirectories(const std::string& name) {
  const std::string real = ResolvePath(name);
  if (real.empty()) return false;
  // The resolver has matched every existing component; create the rest in turn.
  size_t pos = real[0] == '/' ? 1 : 0;
  for (;;) {
    const size_t slash = real.find('/', pos);
    // The prefix grows by one component a turn: "a/b/c" gives "a", "a/b" and "a/b/c". At the last
    // one slash is npos and substr takes the whole path.
    const std::string prefix = real.substr(0, slash);
    struct stat st;
    if (!prefix.empty() && prefix != "." && prefix != "..") {
      if (stat(prefix.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return false;
      } else {
        // EEXIST is accepted because another process may have made the folder since the stat
        // above.
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
        NotePathChanged(prefix);
      }
    }
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  struct stat st;
  // The final look settles the result, also when what turned up in between is a file rather than a
  // folder.
  return stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(const std::string& name) {
  const std::string real = ResolvePath(name);
  struct stat st;
  // lstat looks at the link itself, so a link to a folder can be deleted here and its target is
  // left alone, while a real folder is refused.
  if (real.empty() || lstat(real.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (unlink(real.c_str()) != 0) return false;
  NotePathChanged(real);
  return true;
}

bool RemoveDir(const std::string& name) {
  const std::string real = ResolvePath(name);
  if (real.empty() || rmdir(real.c_str()) != 0) return false;
  NotePathChanged(real);
  return true;
}

bool RenameFile(const std::string& oldName, const std::string& newName) {
  const std::string from = ResolvePath(oldName);
  const std::string to = ResolvePath(newName);
  if (from.empty() || to.empty()) return false;
  // An existing file under the new name makes the rename fail rather than be replaced.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    // File systems without the no-replace flag: check first, then rename.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    struct stat st;
    if (lstat(to.c_str(), &st) == 0 || std::rename(from.c_str(), to.c_str()) != 0) return false;
  }
  NotePathChanged(from);
  NotePathChanged(to);
  return true;
}

bool CopyFile(const std::string& source, const std::string& target, bool failIfExists) {
  const std::string from = ResolvePath(source);
  const std::string to = ResolvePath(target);
  if (from.empty() || to.empty()) return false;
  // The source is opened before any writer exists, so an unreadable source leaves the target's
  // folder untouched.
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat sst, tst;
  // The same device and inode mean the same file, even when it is reached by two names or through
  // a link.
  if (fstat(in, &sst) != 0 || S_ISDIR(sst.st_mode) ||
      // Copying a file onto itself would truncate it before reading it.
      (stat(to.c_str(), &tst) == 0 && tst.st_dev == sst.st_dev && tst.st_ino == sst.st_ino) ||
      (failIfExists && lstat(to.c_str(), &tst) == 0)) {
    close(in);
    return false;
  }
  TWholeFileWriter out(to, ShownPath(target));
  bool ok = out.Begin();
  char buf[65536];
  while (ok) {
    const ssize_t r = read(in, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      out.Fail("cannot copy " + ShownPath(source) + " to", errno);
      ok = false;
    }
    // At the end of the file r is 0 and ok stays true; after a read error Fail has already removed
    // the temporary and ok is false.
    if (r <= 0) break;
    ok = out.Write(buf, static_cast<size_t>(r));
  }
  close(in);
  // The flag is applied again in Finish, because the target may have appeared while the data was
  // being copied.
  return ok && out.Finish(failIfExists);
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  const std::string real = ResolvePath(folder);
  DIR* dir = real.empty() ? nullptr : opendir(real.c_str());
  // A folder that cannot be opened gives the same empty list as an empty one.
  if (dir == nullptr) return names;
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int c = CompareText(a, b);
    // Names that differ only in case compare equal in CompareText; the plain comparison then fixes
    // their order, so the list does not depend on the order of the directory.
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

bool ReadWholeFile(const std::string& name, std::string& data) {
  data.clear();
  const std::string real = ResolvePath(name);
  const int fd = real.empty() ? -1 : open(real.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    close(fd);
    return false;
  }
  // The size only saves reallocations; ReadAll goes on to the end, so a file that has grown since
  // is still read whole.
  data.reserve(static_cast<size_t>(st.st_size));
  const bool ok = ReadAll(fd, data);
  close(fd);
  // A failed read hands back no partial data.
  if (!ok) data.clear();
  return ok;
}

bool WriteWholeFile(const std::string& name, std::string_view data) {
  const std::string real = ResolvePath(name);
  if (real.empty()) {
    TellWriteFailure("cannot write " + name + ": no such folder");
    return false;
  }
  TWholeFileWriter out(real, ShownPath(name));
  // The steps stop at the first failure, which the writer has then already reported, and its
  // destructor leaves no temporary behind.
  return out.Begin() && out.Write(data.data(), data.size()) && out.Finish(false);
}

std::string WriteTemporaryName(const std::string& target, long long writer, unsigned serial) {
  const std::string id = std::to_string(writer), number = std::to_string(serial);
  const size_t slash = target.rfind('/');
  // Only the last component enters the check, so a temporary is still recognised after its folder
  // was moved. "/g/save.dat" with writer 1234 and serial 7 becomes "/g/save.dat.~1234-7-" and
  // eight digits.
  const std::string_view leaf = std::string_view(target).substr(slash == std::string::npos ? 0 : slash + 1);
  return target + std::string(kTemporaryMark) + id + "-" + number + "-" + CheckDigits(TemporaryCheck(leaf, id, number));
}

int RemoveStaleWriteTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  const std::string real = ResolvePath(folder);
  if (real.empty()) return 0;
  int removed = 0;
  std::error_code ec;
  // Links to folders are not followed: what lies behind one is not this folder's.
  for (fs::recursive_directory_iterator it(real, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH proves that the
    // writer is gone; a process that may not be signalled still runs, and its file is kept.
    const pid_t writer = TemporaryWriter(it->path().filename().native());
    // A writer that still runs may be renaming its file right now.
    if (writer <= 0 || writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH) continue;
    if (unlink(it->path().c_str()) != 0) continue;
    NotePathChanged(it->path().native());
    ++removed;
  }
  return removed;
}

void SetFileWriteFailureSink(TFileWriteSink sink) {
  std::lock_guard lock(gWriteMutex);
  // Without a sink, failures go to standard error.
  gWriteSink = sink;
}

void InjectFileWriteFailure(TFileWriteStep step, int error, int times) {
  std::lock_guard lock(gWriteMutex);
  // Step None cancels a pending fault by setting its count to 0.
  gFault = {step, error, step == TFileWriteStep::None ? 0 : times};
}

std::string ExtractFilePath(std::string_view name) {
  const size_t sep = LastSeparator(name);
  // The separator stays on the path, so a file name can be appended directly; a name without one
  // gives an empty path.
  return sep == std::string_view::npos ? std::string() : std::string(name.substr(0, sep + 1));
}

std::string ExtractFileName(std::string_view name) {
  const size_t sep = LastSeparator(name);
  return std::string(sep == std::string_view::npos ? name : name.substr(sep + 1));
}

std::string ExtractFileExt(std::string_view name) {
  const size_t dot = ExtensionDot(name);
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string ChangeFileExt(std::string_view name, std::string_view ext) {
  const size_t dot = ExtensionDot(name);
  // The new extension brings its own dot: "save.dat" with ".bak" becomes "save.bak", and an empty
  // one just removes the old.
  std::string r(dot == std::string_view::npos ? name : name.substr(0, dot));
  r += ext;
  return r;
}

std::string IncludeTrailingBackslash(std::string_view name) {
  std::string r(name);
  // An empty name becomes a single backslash.
  if (r.empty() || !IsPathSeparator(r.back())) r += '\\';
  return r;
}

std::string GetCurrentDir() {
  std::string buf(256, '\0');
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    // ERANGE only means that the buffer is too small, so it is doubled and tried again; other
    // errors give an empty string.
    if (errno != ERANGE) return {};
    buf.resize(buf.size() * 2);
  }
  // Cuts the buffer at the terminating null, or the unused rest would stay part of the path.
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  return ToClientPath(buf);
}

bool SetCurrentDir(const std::string& name) {
  const std::string real = ResolvePath(name);
  return !real.empty() && chdir(real.c_str()) == 0;
}
