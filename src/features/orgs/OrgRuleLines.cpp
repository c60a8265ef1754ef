#include "features/orgs/OrgRuleLines.h"

#include <utility>

namespace {
constexpr size_t kFirstCut = 49;
constexpr size_t kSecondWidth = 50;

size_t FirstCut(const std::string& Line) {
  size_t i = 0;
  while (i < kFirstCut) i += static_cast<unsigned char>(Line[i]) >= 0x81 ? 2 : 1;
  return i;
}
}  // namespace

std::vector<std::string> OrgRuleDisplayLines(const std::array<std::string, 15>& Rules) {
  std::vector<std::string> lines;
  for (size_t n = 0; n < Rules.size(); ++n) {
    const std::string line = std::to_string(n + 1) + "." + Rules[n];
    if (line.size() < kFirstCut + 1) {
      lines.push_back(line);
      continue;
    }
    const size_t cut = FirstCut(line);
    lines.push_back(line.substr(0, cut));
    lines.push_back(line.substr(cut, kSecondWidth));
  }
  return lines;
}

void SortRankTitleLines(std::vector<std::string>& Lines) {
  // "第" takes two bytes: the rank's first digit is the line's third byte.
  const auto key = [](const std::string& line) { return line.size() > 2 ? static_cast<unsigned char>(line[2]) : 0; };
  for (size_t i = 0; i < Lines.size(); ++i)
    for (size_t j = i + 1; j < Lines.size(); ++j)
      if (key(Lines[j]) < key(Lines[i])) std::swap(Lines[i], Lines[j]);
}
