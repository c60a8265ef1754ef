/*
 * Resolves names against the real folder tree one component at a time, and turns real paths back
 * into the client's style. ResolvePath splits a name, tests each component on disk and falls back
 * to LookUp, which fills gListings on demand. NotePathChanged drops entries from that cache and
 * ClearPathCache empties it; both rely on keys being absolute with `.` and `..` already applied.
 * gMutex guards the cache, the warning set and the hook, and warnings are delivered only after it
 * is released.
 */
#include "platform/Paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/SysUtils.h"

namespace {

// One folder's entries by their case-folded name: the byte-wise smallest real name
// and how many entries fold to it.
struct TFolderListing {
  struct TMatch {
    std::string Smallest;
    int Count = 0;
  };
  std::unordered_map<std::string, TMatch> ByFolded;
};

std::mutex gMutex;
std::unordered_map<std::string, TFolderListing> gListings;  // key: absolute folder
// Holds folder plus case-folded name. NotePathChanged leaves it alone, so re-reading a listing
// does not repeat a warning.
std::unordered_set<std::string> gWarned;
TPathWarningHook gWarningHook;

// Components of a name with `.` dropped and `..` applied by spelling.
std::vector<std::string> SplitComponents(const std::string& name, bool& absolute) {
  absolute = !name.empty() && IsPathSeparator(name[0]);
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < name.size()) {
    while (i < name.size() && IsPathSeparator(name[i])) ++i;
    size_t j = i;
    while (j < name.size() && !IsPathSeparator(name[j])) ++j;
    if (j > i) {
      std::string part = name.substr(i, j - i);
      if (part == "..") {
        // A relative name may climb above its start: "a/../../b" pops "a", then keeps the second
        // "..", giving "..", "b".
        if (!parts.empty() && parts.back() != "..") parts.pop_back();
        else if (!absolute) parts.push_back(part);  // "/.." is "/"
      } else if (part != ".") {
        parts.push_back(std::move(part));
      }
    }
    i = j;
  }
  return parts;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder == "/") return "/" + name;
  return folder + "/" + name;
}

std::string ParentOf(const std::string& absFolder) {
  const size_t p = absFolder.rfind('/');
  // "/a" and "/" both give "/", so climbing stops at the root.
  if (p == std::string::npos || p == 0) return "/";
  return absFolder.substr(0, p);
}

std::string CurrentFolder() {
  std::string buf(256, '\0');
  for (;;) {
    if (getcwd(buf.data(), buf.size()) != nullptr) {
      buf.resize(std::char_traits<char>::length(buf.c_str()));
      return buf;
    }
    if (errno != ERANGE) return "/";  // the current folder was removed under us
    buf.resize(buf.size() * 2);
  }
}

// The absolute spelling of a real path, `..` applied by spelling, as cache keys use.
std::string AbsoluteKey(const std::string& realPath) {
  bool absolute;
  const std::string full = (!realPath.empty() && realPath[0] == '/') ? realPath : CurrentFolder() + "/" + realPath;
  std::string key = "/";
  for (const auto& part : SplitComponents(full, absolute)) key = JoinPath(key, part);
  return key;
}

bool EntryExists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link whose target is missing still counts as an existing
  // entry.
  return lstat(path.c_str(), &st) == 0;
}

TFolderListing ReadListing(const std::string& folder) {
  TFolderListing listing;
  DIR* dir = opendir(folder.c_str());
  // A folder that cannot be opened yields an empty listing, which LookUp caches like any other;
  // NotePathChanged must drop it once the folder is created.
  if (dir == nullptr) return listing;
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    auto& match = listing.ByFolded[UpperCase(name)];
    // readdir promises no order, so keeping the smallest makes the choice repeatable: "Item.dat"
    // and "ITEM.DAT" give "ITEM.DAT" with Count 2.
    if (match.Count == 0 || name < match.Smallest) match.Smallest = name;
    ++match.Count;
  }
  closedir(dir);
  return listing;
}

// Looks `part` up in the cached listing of `folder` (an absolute real folder).
// Returns false when no entry matches; `warning` is set the first time a name
// matches several entries.
bool LookUp(const std::string& folder, const std::string& part, std::string& found, std::string& warning) {
  // The caller must hold gMutex, since both gListings and gWarned may change here.
  auto it = gListings.find(folder);
  if (it == gListings.end()) it = gListings.emplace(folder, ReadListing(folder)).first;
  const std::string folded = UpperCase(part);
  const auto m = it->second.ByFolded.find(folded);
  if (m == it->second.ByFolded.end()) return false;
  found = m->second.Smallest;
  // insert reports true only for a new key, and the key uses the folded name, so "a.dat" and
  // "A.DAT" share one warning.
  if (m->second.Count > 1 && gWarned.insert(JoinPath(folder, folded)).second)
    warning = "file name \"" + JoinPath(folder, part) + "\" matches " + std::to_string(m->second.Count) +
              " entries that differ only in letter case; using \"" + found + "\"";
  return true;
}

void Warn(const std::string& message) {
  TPathWarningHook hook;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    // Calling a copy after unlocking lets the hook use ResolvePath itself; gMutex is not
    // recursive, so calling it under the lock would deadlock.
    hook = gWarningHook;
  }
  if (hook) hook(message);
  else std::fprintf(stderr, "warning: %s\n", message.c_str());
}

}  // namespace

std::string ShownPath(const std::string& name) { return ResolvePath(name); }

std::string ResolvePath(const std::string& name) {
  if (name.empty()) return {};
  bool absolute;
  const std::vector<std::string> parts = SplitComponents(name, absolute);
  // Stays absolute for disk checks and cache keys, while `out` keeps the caller's relative form.
  // With "DAT" on disk under "/home/me", "dat" moves this to "/home/me/DAT" and makes `out` "DAT".
  std::string folder = absolute ? "/" : CurrentFolder();  // the real folder reached so far
  std::string out = absolute ? "/" : "";
  std::string warning;
  bool matching = true;  // false once a component is missing: the rest stays as spelled
  {
    std::lock_guard<std::mutex> lock(gMutex);
    for (const auto& part : parts) {
      std::string chosen = part;
      // Only leading ".." components of a relative name survive the split, so this climb comes
      // before any name is matched.
      if (part == "..") {
        folder = ParentOf(folder);
      } else {
        // The exact test goes to disk first, so a stale listing cannot hide an exact name. Once a
        // lookup fails, later components skip both checks.
        if (matching && !EntryExists(JoinPath(folder, part)))
          matching = LookUp(folder, part, chosen, warning);
        folder = JoinPath(folder, chosen);
      }
      out = JoinPath(out, chosen);
    }
  }
  if (!warning.empty()) Warn(warning);
  // A name such as "a/.." leaves no components and means the current folder.
  return out.empty() ? "." : out;
}

void NotePathChanged(const std::string& realPath) {
  if (realPath.empty()) return;
  const std::string key = AbsoluteKey(realPath);
  // The trailing slash keeps siblings apart: a change to "/a/b" drops "/a/b/c" but not "/a/bc".
  const std::string below = key == "/" ? key : key + "/";
  std::lock_guard<std::mutex> lock(gMutex);
  gListings.erase(ParentOf(key));
  for (auto it = gListings.begin(); it != gListings.end();) {
    if (it->first == key || it->first.compare(0, below.size(), below) == 0) it = gListings.erase(it);
    else ++it;
  }
}

void ClearPathCache() {
  std::lock_guard<std::mutex> lock(gMutex);
  gListings.clear();
  gWarned.clear();
}

void SetPathWarningHook(TPathWarningHook hook) {
  std::lock_guard<std::mutex> lock(gMutex);
  gWarningHook = std::move(hook);
}

std::string ToClientPath(const std::string& posixPath) {
  std::string r = posixPath;
  for (auto& c : r)
    if (c == '/') c = '\\';
  return r;
}

namespace {
std::string ClientFolder(const std::string& absPosix) {
  std::string r = ToClientPath(AbsoluteKey(absPosix));
  // The root is already a lone separator, so none is added to it.
  if (r.empty() || r.back() != '\\') r += '\\';
  return r;
}
}  // namespace

std::string ExecutableFolder() {
  std::string buf(512, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return ClientFolder(CurrentFolder());
    // readlink neither terminates the text nor reports truncation, so a completely filled buffer
    // may be cut short and is retried at twice the size.
    if (static_cast<size_t>(n) < buf.size()) {
      buf.resize(static_cast<size_t>(n));
      break;
    }
    buf.resize(buf.size() * 2);
  }
  return ClientFolder(ParentOf(buf));
}

std::string GameFolder() {
  const char* env = std::getenv("WB_GAME_DIR");
  if (env != nullptr && *env != '\0') return ClientFolder(env);
  return ExecutableFolder();
}
