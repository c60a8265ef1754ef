#pragma once
// The escort agency's and the post office's rules that need no window: the fee of a
// consignment, how the chosen bag entries go out as runs of one tag, the rows of the
// receive and job lists, the multi-selection of the receive list, and which bag items
// are work items of either office.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Twb_Role;

// "报酬" and the pay in yuan; pays up to 1000 get a blank before the number so that
// the shorter numbers line up.
inline std::string PostJobLine(uint32_t Pay) {
  return std::string("报酬") + (Pay < 1001 ? " " : "") + std::to_string(Pay) + " " + "元的工作";
}

// The item's name padded with blanks to 25 bytes, then the owner: names of 11 bytes
// and more are cut to 10 and marked "..".
inline std::string EscortReceiveLine(const std::string& ItemName, const std::string& Owner) {
  std::string line = ItemName;
  if (line.size() <= 24) line.append(25 - line.size(), ' ');
  line += Owner.size() >= 11 ? Owner.substr(0, 10) + ".." : Owner;
  return line;
}

namespace escort_rules {

// One bag entry chosen for consignment.
struct TEscortEntry {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  bool operator==(const TEscortEntry&) const = default;
};

// One consign message: an entry and how many of it go in this message.
struct TEscortRun {
  TEscortEntry Entry;
  uint8_t Count = 0;
  bool operator==(const TEscortRun&) const = default;
};

// At most this many entries go in one consignment.
inline constexpr int kMostConsigned = 255;

// The agency's fee for one entry: 5 % of the item's price cut toward zero, at least
// 100. A price past the signed range reads as negative and pays the least.
int64_t FeePerEntry(uint32_t Price);
// What the whole consignment costs (64 bits: 255 entries of a dear item pass 32).
int64_t TotalFee(uint32_t Price, int Count);

// The entry joins the list: first when its tag is lower than the first entry's, else
// second (an empty list takes it as its only entry).
void InsertEntry(std::vector<TEscortEntry>& List, const TEscortEntry& Entry);
// The first Count entries as messages: consecutive entries of one tag make one run.
std::vector<TEscortRun> Runs(const std::vector<TEscortEntry>& List, size_t Count);
// The number typed into the quantity prompt as the count sent: 0 (nothing) for 0 or
// less, otherwise at most the entries found.
int CountFromAnswer(int32_t Answer, int Found);
// "请输入要托" + name + "的数量" + "1-" + the count found.
std::string QuantityPrompt(const std::string& ItemName, int Found);
// "总共要" + total + "元" + "请问您愿意托镖吗?"
std::string FeeQuestion(int64_t Total);
// "镖局内已有" + rows + "种物品"
std::string ReceiveFooter(size_t Rows);

// The receive list's marks. A row is marked by its position; the receive message
// carries position + 1 in one byte, so rows from 255 on cannot be marked.
class TEscortSelection {
 public:
  static constexpr int32_t kMarkableRows = 255;

  // The list now has Rows rows, none marked, no anchor.
  void Reset(size_t Rows);
  // A left press on Row (0-based): Shift with an anchor marks the run from the anchor
  // to Row; Ctrl with an anchor adds Row; otherwise Row alone. Row becomes the anchor.
  // False when Row is not a row of the list.
  bool Press(int32_t Row, bool Shift, bool Ctrl);
  // A right press: Row is unmarked; the anchor it was moves to the highest marked row.
  void Unmark(int32_t Row);
  bool Marked(int32_t Row) const;
  int32_t Anchor() const { return FAnchor; }
  // The marked rows in ascending order.
  std::vector<int32_t> MarkedRows() const;
  // The receive message's bytes: each marked row + 1, ascending.
  std::string ReceiveBytes() const;

 private:
  void Mark(int32_t Row);
  std::vector<uint8_t> FMarks;
  size_t FRows = 0;
  int32_t FAnchor = -1;
};

// Work items. 47162 is a work item of both offices.
bool IsEscortWorkItem(uint16_t Item);
bool IsPostWorkItem(uint16_t Item);

// The first escort work item in the used entries of section 3, then of section 5.
bool FindEscortWork(const Twb_Role& Role, TEscortEntry& Found);
// The first post-office work item in the used entries of section 3.
bool FindPostWork(const Twb_Role& Role, TEscortEntry& Found);
// Section 3, then 5: 2 when 50522 comes first, 1 when 51321 does, 0 without either.
uint8_t EscortTokenInBag(const Twb_Role& Role);
// Why the valuable escort is refused (the first failing test), or empty.
std::string ValuableEscortRefusal(const Twb_Role& Role);

// 1 when the figure equals Value, 2 when the character's is larger, 0 when smaller.
uint8_t CompareFigure(uint64_t Own, int32_t Value);

}  // namespace escort_rules
