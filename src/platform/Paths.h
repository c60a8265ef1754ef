#pragma once
// File names. The client builds its names Windows-style ("dat\Item3.Dat",
// wb_DataFolder + "pic\menu.mrg") with whatever letter case its authors typed, and
// the data on disk came from a case-insensitive file system. Every file operation
// passes its name through ResolvePath, which finds the real POSIX name:
//
//  1. `\` and `/` both separate components; repeated separators collapse, `.`
//     components drop, `..` removes the component before it (as Windows does,
//     by spelling, not by following links).
//  2. Each component: the exact name when it exists; otherwise the entry of its
//     parent folder that equals it without regard to ASCII case (only A-Z fold;
//     bytes >= 0x80 compare exactly). Several such entries: the byte-wise smallest,
//     with one warning per folder and name. No such entry: that component and the
//     rest stay as spelled, which is where a file or folder gets created.
//  3. Folder listings are cached and dropped when this program creates, renames or
//     deletes something in them (NotePathChanged). Entries made by other programs
//     are still found under their exact names.
//
// Name bytes pass through unconverted (GBK stays GBK). Every byte 0x5C is a
// separator: the client's own names are ASCII, and real folders with UTF-8 names
// must survive the trip to the client's style and back.
//
// Folders handed to the client are in its style: absolute, with `\` separators and
// a trailing `\` ("\home\me\game\"), so it can keep appending "pic\menu.mrg".
#include <functional>
#include <string>

// The real POSIX name for a client-style name. A relative name stays relative (to
// the current folder); "" stays "".
std::string ResolvePath(const std::string& name);

// Tells the resolver that `realPath` (a resolved name) was created, renamed away or
// deleted by us: drops the cached listing of its parent, and of itself and every
// folder below it.
void NotePathChanged(const std::string& realPath);
// Drops every cached listing and forgets which warnings were given.
void ClearPathCache();

// Where the warnings about ambiguous names go; by default one line on stderr. The
// hook is called without any lock held, so it may write a file.
using TPathWarningHook = std::function<void(const std::string& message)>;
void SetPathWarningHook(TPathWarningHook hook);

// A name as the file system names it, for messages and logs: the resolved POSIX
// name ('/' between the components, each component's case as found); "" stays "".
std::string ShownPath(const std::string& name);

// A real POSIX name in the client's style: '/' becomes '\'.
std::string ToClientPath(const std::string& posixPath);

// The folder of the running executable (from /proc/self/exe), client style, with a
// trailing '\'.
std::string ExecutableFolder();
// The game folder the client finds its program and data folders from: the
// environment variable WB_GAME_DIR when set and not empty (made absolute against
// the current folder), else ExecutableFolder(). Client style, trailing '\'.
std::string GameFolder();

// Both separators the client's names may use.
inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }
