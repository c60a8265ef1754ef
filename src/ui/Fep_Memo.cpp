#include "ui/Fep_Memo.h"

#include <string_view>
#include <utility>
#include <vector>

void TFep_Memo::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto piece = static_cast<size_t>(GbkCoverAtLeast(rest, kPieceBytes));
    // A rest no longer than one piece is the last line.
    if (rest.size() <= piece) break;
    lines.push_back(std::string(rest.substr(0, piece)) + kLoadedEnd);
    rest.remove_prefix(piece);
  }
  if (!rest.empty()) lines.push_back(std::string(rest) + kLoadedEnd);
  LoadLines(std::move(lines));
}
