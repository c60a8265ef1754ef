#include "features/mall/shop/TolBulletins.h"

#include "engine/Folders.h"
#include "engine/util/StrUtils.h"
#include "platform/Files.h"

namespace tol_bulletins {
namespace {

constexpr std::string_view kHeader = "公告项目";

// Field N (1-based) of a row: the text between the (N - 1)-th and the N-th TAB, the
// row's end counting as a last TAB; empty when the row has fewer fields.
std::string_view Field(std::string_view Row, int N) {
  size_t from = 0;
  for (int i = 1; i < N; ++i) {
    const size_t tab = Row.find('\t', from);
    if (tab == std::string_view::npos) return {};
    from = tab + 1;
  }
  const size_t tab = Row.find('\t', from);
  return Row.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
}

void AddPieces(std::string_view Text, TTol_Bulletin& B) {
  while (!Text.empty()) {
    std::string piece = CutAtCharacter(Text, kLineBytes);
    Text.remove_prefix(piece.size());
    B.Lines.push_back(std::move(piece));
  }
}

}  // namespace

std::vector<TTol_Bulletin> Parse(std::string_view Text) {
  std::vector<TTol_Bulletin> list;
  bool reading = false;
  while (!Text.empty()) {
    const size_t end = Text.find('\n');
    std::string_view row = Text.substr(0, end);
    Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    if (row.empty()) continue;
    if (row.find(kHeader) != std::string_view::npos) {
      // Rows are read (again) from the first bulletin on.
      list.clear();
      reading = true;
      continue;
    }
    if (!reading) continue;
    if (!Field(row, 1).empty()) list.push_back({CutAtCharacter(Field(row, 2), kTitleBytes), {}});
    // A row without a first field before any bulletin has nowhere to go.
    if (!list.empty()) AddPieces(Field(row, 3), list.back());
  }
  return list;
}

bool Load(const std::string& Path, std::vector<TTol_Bulletin>& List) {
  std::string bytes;
  if (!FileExists(Path) || !ReadWholeFile(Path, bytes)) return false;
  List = Parse(bytes);
  return true;
}

std::string FilePath() { return wb_DataFolder + "dat\\TolBulletin.dat"; }

}  // namespace tol_bulletins
