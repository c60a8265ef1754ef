#include "engine/Folders.h"

std::string wb_DataFolder;
std::string wb_ProgramFolder;
