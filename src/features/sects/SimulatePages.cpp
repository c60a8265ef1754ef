/*
 * Turns the bytes of the help pages into page records and works out where their texts stand,
 * without touching a window. ReadSimulatePages cuts the fixed-size records apart, and a page it
 * gives can go to LayoutSimulatePage, its example text to SplitSimulateExample. Text is measured
 * in bytes, not characters, throughout.
 */
#include "features/sects/SimulatePages.h"

#include <algorithm>

namespace {

constexpr size_t kTextField = 256;
// Offsets inside one page. The five options fill 257 + 5 * 256 = 1537, where the links begin, and
// the example's field ends at 1543 + 256 = 1799, the page size.
constexpr size_t kPageText = 1, kFirstOption = 257, kLinks = 1537, kExample = 1543;
constexpr size_t kLineBytes = 54, kExampleLineBytes = 22;
constexpr uint16_t kFirstTop = 50, kPageLineHeight = 20, kFirstExampleRow = 15;
constexpr size_t kShortLabel = 6, kLongLabel = 10;

// A length byte and its text; the length never leaves the 256-byte field.
std::string CountedField(const std::string& b, size_t at) {
  return b.substr(at + 1, std::min<size_t>(static_cast<uint8_t>(b[at]), kTextField - 1));
}

// Rounds up: with 54 bytes a line, 54 bytes take one line, 55 take two and an empty text takes
// none.
size_t LinesOf(size_t Bytes, size_t PerLine) { return (Bytes + PerLine - 1) / PerLine; }

}  // namespace

std::vector<TSimulatePage> ReadSimulatePages(const std::string& b, std::string& Problem) {
  Problem.clear();
  std::vector<TSimulatePage> pages;
  if (b.size() < 4) {
    Problem = "no page count";
    return pages;
  }
  // The count is little-endian. Each byte goes through uint8_t first, or a byte above 127 would be
  // sign-extended and spoil the higher bits.
  const uint32_t count = static_cast<uint8_t>(b[0]) | static_cast<uint8_t>(b[1]) << 8 |
                         static_cast<uint8_t>(b[2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 24;
  const size_t whole = (b.size() - 4) / TSimulatePage::kSize;
  // Only whole pages are read, which keeps every fixed offset below inside the bytes.
  const size_t n = std::min<size_t>(count, whole);
  if (n < count) Problem = std::to_string(count) + " pages promised, " + std::to_string(whole) + " in the file";
  pages.reserve(n);
  for (size_t p = 0; p < n; ++p) {
    const size_t at = 4 + p * TSimulatePage::kSize;
    TSimulatePage page;
    page.Text = CountedField(b, at + kPageText);
    for (size_t i = 0; i < TSimulatePage::kOptions; ++i) {
      page.Options[i] = CountedField(b, at + kFirstOption + kTextField * i);
      page.Links[i] = static_cast<uint8_t>(b[at + kLinks + i]);
    }
    page.Example = CountedField(b, at + kExample);
    pages.push_back(std::move(page));
  }
  return pages;
}

std::array<TSimulateOption, TSimulatePage::kOptions> LayoutSimulatePage(const TSimulatePage& Page) {
  std::array<TSimulateOption, TSimulatePage::kOptions> out{};
  // A question of 100 bytes takes two lines, so the first answer stands at 50 + 2 * 20 = 90.
  auto top = static_cast<uint16_t>(kFirstTop + kPageLineHeight * LinesOf(Page.Text.size(), kLineBytes));
  for (size_t i = 0; i < out.size(); ++i) {
    if (Page.Options[i].empty()) continue;
    out[i].Present = true;
    out[i].Top = top;
    out[i].Lines = static_cast<uint8_t>(LinesOf(Page.Options[i].size(), kLineBytes));
    top = static_cast<uint16_t>(top + kPageLineHeight * out[i].Lines);
  }
  return out;
}

TSimulateExample SplitSimulateExample(const std::string& Text) {
  TSimulateExample e;
  std::string rest = Text;
  bool more = true;
  std::array<std::string, 4> parts;
  for (size_t i = 0; i < parts.size() && more; ++i) {
    // The fourth part takes all that is left, including any further "@".
    if (i == parts.size() - 1) {
      parts[i] = rest;
      break;
    }
    const size_t at = rest.find('@');
    if (at == std::string::npos) {
      parts[i] = rest;
      more = false;
    } else {
      parts[i] = rest.substr(0, at);
      rest.erase(0, at + 1);
    }
  }
  uint16_t row = kFirstExampleRow;
  for (size_t i = 0; i < parts.size(); ++i) {
    const size_t label = i < 3 ? kShortLabel : kLongLabel;
    e.Labels[i] = parts[i].substr(0, std::min(label, parts[i].size()));
    e.Texts[i] = parts[i].size() > label ? parts[i].substr(label) : std::string();
    e.Rows[i] = row;
    // The label does not count towards the height: 45 bytes of text after it take three lines and
    // move the next row from 15 to 75.
    if (i < 3) row = static_cast<uint16_t>(row + kPageLineHeight * LinesOf(e.Texts[i].size(), kExampleLineBytes));
  }
  return e;
}
