#pragma once
// The point mall's bulletins, read from a text file beside the client: rows after a
// header line holding "公告项目", their fields split at TAB characters. A row with a
// first field starts a bulletin titled by its second field; every row's third field
// is cut into lines of at most 38 bytes for the bulletin started last.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tables/Role_SyncInfo.h"

namespace tol_bulletins {

inline constexpr size_t kTitleBytes = 60;
inline constexpr size_t kLineBytes = 38;

// The bulletins of the file's text. Lines before the first header are ignored; each
// header starts the list again; empty lines are skipped. Titles and lines are cut
// before a double-byte character they would split, so a line may hold 37 bytes.
std::vector<TTol_Bulletin> Parse(std::string_view Text);

// Reads the file into List; false (List unchanged) when the file does not exist.
bool Load(const std::string& Path, std::vector<TTol_Bulletin>& List);

// The file under the data folder.
std::string FilePath();

}  // namespace tol_bulletins
