#pragma once
// The two folders every file name is built on, both in the client's Windows style with
// a trailing "\": the data folder (archives, tables, fonts, "prlfile") and the program
// folder (the executable's own files). Found once at unit set-up.
#include <string>

extern std::string wb_DataFolder;
extern std::string wb_ProgramFolder;

// From the executable's folder: under a folder named ZORID the data folder is its
// sibling "share\", otherwise both are the executable's folder.
void FindResourceFolders(const std::string& executableFolder);
// Moves the resource folders of an old layout from the program folder into the data
// folder; a source file is deleted only after its copy is verified.
void MigrateResourceFolders();
