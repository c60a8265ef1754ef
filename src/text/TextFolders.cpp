/*
 * Each folder comes from its installed source if there is one, then from the engine's global, and
 * from GameFolder() while that global is empty.
 */
#include "text/TextFolders.h"

#include "engine/Folders.h"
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

std::string TextDataFolder() {
  // The source is called anew on each request, so its answer may change between calls.
  if (DataSource()) return DataSource()();
  return wb_DataFolder.empty() ? GameFolder() : wb_DataFolder;
}

std::string TextProgramFolder() {
  if (ProgramSource()) return ProgramSource()();
  return wb_ProgramFolder.empty() ? GameFolder() : wb_ProgramFolder;
}
