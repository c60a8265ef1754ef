#include "engine/Folders.h"

#include "platform/Files.h"
#include "platform/SysUtils.h"

std::string wb_DataFolder;
std::string wb_ProgramFolder;

void FindResourceFolders(const std::string& executableFolder) {
  const std::string folder = IncludeTrailingBackslash(executableFolder);
  const size_t p = UpperCase(folder).find("ZORID");
  if (p == std::string::npos) {
    wb_DataFolder = folder;
    wb_ProgramFolder = folder;
    return;
  }
  const std::string base = folder.substr(0, p);
  wb_DataFolder = base + "share\\";
  wb_ProgramFolder = base + "zorid\\";
}

namespace {
bool SameContents(const std::string& a, const std::string& b) {
  std::string da, db;
  return ReadWholeFile(a, da) && ReadWholeFile(b, db) && da == db;
}
}  // namespace

void MigrateResourceFolders() {
  if (UpperCase(wb_ProgramFolder).find("ZORID") == std::string::npos) return;
  static const char* const kFolders[] = {"cursor", "dat",     "FightDat", "FightPic", "font", "mainpic",
                                         "pic",    "prlfile", "rol",      "role",     "sound"};
  for (const char* name : kFolders) {
    const std::string from = wb_ProgramFolder + name;
    if (!DirectoryExists(from)) continue;
    for (const std::string& entry : ListFolder(from)) {
      if (entry.size() <= 2) continue;
      const std::string source = from + "\\" + entry;
      const std::string target = wb_DataFolder + name + "\\" + entry;
      // A failed or incomplete copy keeps the source: nothing may be lost.
      if (CopyFile(source, target, false) && SameContents(source, target)) DeleteFile(source);
    }
    RemoveDir(from);
  }
}
