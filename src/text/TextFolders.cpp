#include "text/TextFolders.h"

#include "platform/Paths.h"

namespace {
TFolderSource& DataSource() {
  static TFolderSource source;
  return source;
}
TFolderSource& ProgramSource() {
  static TFolderSource source;
  return source;
}
}  // namespace

void SetTextFolderSources(TFolderSource dataFolder, TFolderSource programFolder) {
  DataSource() = std::move(dataFolder);
  ProgramSource() = std::move(programFolder);
}

std::string TextDataFolder() { return DataSource() ? DataSource()() : GameFolder(); }
std::string TextProgramFolder() { return ProgramSource() ? ProgramSource()() : GameFolder(); }
