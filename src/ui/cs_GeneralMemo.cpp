/*
 * Cuts a text into terminated lines, working on the front of what is left until no CR remains, and
 * hands them to LoadLines.
 */
#include "ui/cs_GeneralMemo.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

void Tcs_GeneralMemo::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t cr = rest.find(kEditedEnd);
    if (cr == std::string_view::npos) break;
    if (LineWidth > 0 && cr > static_cast<size_t>(LineWidth)) {
      // At least one whole character, so that the cutting always moves on.
      const auto piece = static_cast<size_t>(std::max(GbkCutWithin(rest, LineWidth), GbkCharWidth(rest, 0)));
      // With LineWidth 4, abcdef and its CR give abcd and ef, each with a CR.
      lines.push_back(std::string(rest.substr(0, piece)) + kEditedEnd);
      rest.remove_prefix(piece);
    } else {
      lines.emplace_back(rest.substr(0, cr + 1));
      rest.remove_prefix(cr + 1);
    }
  }
  if (!rest.empty()) lines.emplace_back(rest);
  LoadLines(std::move(lines));
}
