#pragma once
// The sect help pages of "dat\Simulate.dat": a u32 page count, then pages of 1,799
// bytes, each a question with up to five numbered answers, their links and an example
// text; and the rules that place a page's answers and split its example.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TSimulatePage {
  static constexpr size_t kSize = 1799;
  static constexpr size_t kOptions = 5;
  std::string Text;
  std::array<std::string, kOptions> Options;
  // 0 ends the help with the option's text; 1 does nothing; v >= 2 goes to page v - 1.
  std::array<uint8_t, kOptions> Links{};
  std::string Example;
};

// The pages the file holds. A count that promises more pages than the bytes hold gives
// the whole pages there are; Problem tells what was wrong (empty when nothing was).
std::vector<TSimulatePage> ReadSimulatePages(const std::string& Bytes, std::string& Problem);

// Where a page's answers stand: present, the top (relative to the window) and the
// height in lines of 54 bytes. Only present answers move the next one down.
struct TSimulateOption {
  bool Present = false;
  uint16_t Top = 0;
  uint8_t Lines = 0;
};
std::array<TSimulateOption, TSimulatePage::kOptions> LayoutSimulatePage(const TSimulatePage& Page);

// The example's four parts (split at "@"; a missing "@" leaves the parts after it
// empty) and the row of each, relative to the pop-up.
struct TSimulateExample {
  std::array<std::string, 4> Labels;
  std::array<std::string, 4> Texts;
  std::array<uint16_t, 4> Rows{};
};
TSimulateExample SplitSimulateExample(const std::string& Text);

// The pages walked: the page on show and the pages visited on the way there.
class TSimulateHistory {
 public:
  int32_t Current() const { return FVisited.back(); }
  // Goes to Page (recorded in the history).
  void Go(int32_t Page) { FVisited.push_back(Page); }
  // Back to the page before; on the first page it stays there.
  void Back() {
    if (FVisited.size() > 1) FVisited.pop_back();
  }
  size_t Depth() const { return FVisited.size(); }

 private:
  std::vector<int32_t> FVisited{0};
};
