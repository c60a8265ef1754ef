#pragma once
// The two folders every file name of the client is built on. Both end with a "\"
// once set; the start-up code that finds them fills them before any file opens.
#include <string>

// Archives and tables.
extern std::string wb_DataFolder;
// The executable's own files.
extern std::string wb_ProgramFolder;
