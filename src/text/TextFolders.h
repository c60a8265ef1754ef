#pragma once
// The two folders the text library reads from: the data folder (fonts, glyph-order
// files, word list) and the program folder ("GameSetting.ini"). Both client style
// with a trailing '\'. The start-up points them at the client's own folder globals;
// by default both are GameFolder() (platform/Paths.h), the plain layout.
#include <functional>
#include <string>

using TFolderSource = std::function<std::string()>;

// Empty sources restore the default.
void SetTextFolderSources(TFolderSource dataFolder, TFolderSource programFolder);
std::string TextDataFolder();
std::string TextProgramFolder();
