#pragma once
// Files and folders. Every name is a client-style name and goes through ResolvePath
// (platform/Paths.h); whatever these functions create, rename or delete is reported
// to the resolver's cache. Failures are results (false, -1, empty), never
// exceptions.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// An existing file (not a folder), following links.
bool FileExists(const std::string& name);
bool DirectoryExists(const std::string& name);
// Size in bytes of an existing file; -1 when it is missing or a folder.
int64_t FileSize(const std::string& name);

// Creates one folder; false when it exists already or its parent is missing.
bool CreateDir(const std::string& name);
// Creates the folder and every missing folder above it; true when it exists at the end.
bool ForceDirectories(const std::string& name);
// Deletes a file (not a folder).
bool DeleteFile(const std::string& name);
// Removes an empty folder.
bool RemoveDir(const std::string& name);
// Renames a file or folder; refuses when the target exists.
bool RenameFile(const std::string& oldName, const std::string& newName);
// Copies a file's bytes. With failIfExists an existing target is refused, otherwise
// replaced; either way the target is written whole or not at all, as WriteWholeFile
// writes.
bool CopyFile(const std::string& source, const std::string& target, bool failIfExists);

// The names (not paths) of all entries of a folder, files and folders, hidden ones
// included, without "." and "..": ordered without regard to ASCII case, then
// byte-wise, so that every run sees the same order. Empty when it is no folder.
std::vector<std::string> ListFolder(const std::string& folder);

// Whole-file helpers. ReadWholeFile gives false (and leaves `data` empty) when the
// file cannot be read.
bool ReadWholeFile(const std::string& name, std::string& data);
// Every file the client keeps is written through here: whole or not at all. The bytes
// go to a temporary file beside it, which is flushed to the disk and then renamed over
// the old file, so a crash, a kill or a full disk on the way leaves the old file as it
// was. A failure (no room, no permission, a read-only folder) removes the temporary
// file, says so through the write-failure sink and gives false. A file that existed
// keeps its permissions; a link is followed and the file it names is replaced.
bool WriteWholeFile(const std::string& name, std::string_view data);

// The temporary file that the serial-th whole-file write of process `writer` makes
// beside `target` (a real path): the target's name, ".~", the writer, "-", the serial,
// "-" and eight hex digits that check the rest, so that the client knows its own.
std::string WriteTemporaryName(const std::string& target, long long writer, unsigned serial);

// The temporary files that whole-file writes of processes no longer running left
// beside their targets (a kill or a power cut between the write and the rename),
// removed from folder and every folder below it; the count removed. Those of a
// running process (another client in the same folder) stay, and so does every file
// whose name the writer did not make, however like one it looks (another program's
// "notes.~123-4"). The client's start runs it over the folders it writes in.
int RemoveStaleWriteTemporaries(const std::string& folder);

// Where the failures of WriteWholeFile and CopyFile are told, one line each (the
// logs' set-up points it at the general log and stderr); by default a line on stderr. An empty function
// restores the default.
using TFileWriteSink = void (*)(const std::string& message);
void SetFileWriteFailureSink(TFileWriteSink sink);

// Failures made on purpose, for the tests of what a full disk, a refused permission
// or a read-only folder leave behind: the next `times` whole-file writes fail at
// `step` with the error number `error` (a failing write puts half of the bytes into
// the temporary file first, as a disk that fills up does).
enum class TFileWriteStep { None, Create, Write, Flush, Rename };
void InjectFileWriteFailure(TFileWriteStep step, int error, int times = 1);

// Name parts, Windows style: `\` (and `/`) separate folders, the extension starts
// at the last '.' of the last component.
std::string ExtractFilePath(std::string_view name);   // "dat\Item3.Dat" -> "dat\"
std::string ExtractFileName(std::string_view name);   // -> "Item3.Dat"
std::string ExtractFileExt(std::string_view name);    // -> ".Dat"
std::string ChangeFileExt(std::string_view name, std::string_view ext);
std::string IncludeTrailingBackslash(std::string_view name);

// The current folder in client style, without a trailing '\' (except the root "\").
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& name);
