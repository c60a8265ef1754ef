#pragma once
// The two folders the text library reads from: the data folder (fonts, glyph-order
// files, word list) and the program folder ("GameSetting.ini"). Both client style
// with a trailing '\'. By default they are wb_DataFolder and wb_ProgramFolder, or
// GameFolder() (platform/Paths.h) while those are not found yet; tests install their own.
#include <functional>
#include <string>

using TFolderSource = std::function<std::string()>;

// Empty sources restore the default.
void SetTextFolderSources(TFolderSource dataFolder, TFolderSource programFolder);
std::string TextDataFolder();
std::string TextProgramFolder();
