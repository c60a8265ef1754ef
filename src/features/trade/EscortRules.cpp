/*
 * Does the arithmetic, prompt texts and bag searches behind consignments and escort jobs, without
 * drawing or sending anything. The consignment helpers order the chosen entries, limit their
 * number, price them and pack them into runs. TEscortSelection holds the only lasting state: marks
 * indexed by list row, which turn into the bytes of the receive message. The bag searches read the
 * role section by section and copy out the first match, so no result points into the bag.
 */
#include "features/trade/EscortRules.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <utility>

#include "world/Role.h"

namespace escort_rules {

namespace {

bool EscortInRange(uint16_t Item, std::initializer_list<std::pair<uint16_t, uint16_t>> Ranges) {
  for (const auto& [low, high] : Ranges)
    if (Item >= low && Item <= high) return true;
  return false;
}

// The first used entry of the section that Match accepts.
template <class TMatch>
bool FirstInSection(const Twb_Role& Role, int Section, TMatch Match, TEscortEntry& Found) {
  // Found keeps its old contents when nothing matches, so callers must go by the result. The
  // entry's Wear becomes the Tag of the copy.
  const TRoleBagSection& bag = Role.Bag(Section);
  for (int32_t i = 0; i < UsedOf(bag); ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item == 0 || !Match(e.Item)) continue;
    Found = TEscortEntry{e.Item, e.Value, e.Wear};
    return true;
  }
  return false;
}

}  // namespace

int64_t FeePerEntry(uint32_t Price) {
  // The 64-bit product cannot overflow before the division. A price of 12345 gives 617; 1999 gives
  // 99 and is raised to 100.
  const int64_t fee = int64_t{static_cast<int32_t>(Price)} * 5 / 100;
  return std::max<int64_t>(fee, 100);
}

int64_t TotalFee(uint32_t Price, int Count) { return FeePerEntry(Price) * std::max(Count, 0); }

void InsertEntry(std::vector<TEscortEntry>& List, const TEscortEntry& Entry) {
  // Only the first tag is compared, so the list is not fully sorted: tags 5, 7, 3 and 6 added in
  // turn give 3, 6, 5, 7.
  if (List.empty()) List.push_back(Entry);
  else if (Entry.Tag < List.front().Tag) List.insert(List.begin(), Entry);
  else List.insert(List.begin() + 1, Entry);
}

std::vector<TEscortRun> Runs(const std::vector<TEscortEntry>& List, size_t Count) {
  std::vector<TEscortRun> runs;
  for (size_t i = 0; i < std::min(Count, List.size()); ++i) {
    // Only tags are compared, so the first entry's item and value stand for the whole run. Count
    // is one byte, hence the new run after 255. Tags 5, 5, 7 give runs of 2 and 1.
    if (!runs.empty() && runs.back().Entry.Tag == List[i].Tag && runs.back().Count < 255) ++runs.back().Count;
    else runs.push_back(TEscortRun{List[i], 1});
  }
  return runs;
}

int CountFromAnswer(int32_t Answer, int Found) {
  if (Answer <= 0) return 0;
  // With 300 found an answer of 280 gives 255; with 4 found an answer of 10 gives 4.
  return std::min<int>(Answer, std::clamp(Found, 0, kMostConsigned));
}

std::string QuantityPrompt(const std::string& ItemName, int Found) {
  return "请输入要托" + ItemName + "的数量" + "1-" + std::to_string(Found);
}

std::string FeeQuestion(int64_t Total) { return "总共要" + std::to_string(Total) + "元" + "请问您愿意托镖吗?"; }

std::string ReceiveFooter(size_t Rows) { return "镖局内已有" + std::to_string(Rows) + "种物品"; }

// ---- The receive list's marks ----

void TEscortSelection::Reset(size_t Rows) {
  FRows = Rows;
  FMarks.assign(std::min<size_t>(Rows, kMarkableRows), 0);
  FAnchor = -1;
}

void TEscortSelection::Mark(int32_t Row) {
  if (Row >= 0 && static_cast<size_t>(Row) < FMarks.size()) FMarks[static_cast<size_t>(Row)] = 1;
}

bool TEscortSelection::Press(int32_t Row, bool Shift, bool Ctrl) {
  if (Row < 0 || static_cast<size_t>(Row) >= FRows) return false;
  // Shift adds to the marks already there: with the anchor at 2, a press on 5 marks 2 to 5 and
  // leaves a mark on 0 alone. Shift on the anchor itself falls through to the other cases.
  if (FAnchor >= 0 && Shift && Row != FAnchor) {
    for (int32_t r = std::min(FAnchor, Row); r <= std::max(FAnchor, Row); ++r) Mark(r);
  } else if (FAnchor >= 0 && Ctrl) {
    Mark(Row);
  } else {
    std::fill(FMarks.begin(), FMarks.end(), 0);
    Mark(Row);
  }
  FAnchor = Row;
  return true;
}

void TEscortSelection::Unmark(int32_t Row) {
  if (Row < 0 || static_cast<size_t>(Row) >= FRows) return;
  if (static_cast<size_t>(Row) < FMarks.size()) FMarks[static_cast<size_t>(Row)] = 0;
  if (Row != FAnchor) return;
  const std::vector<int32_t> marked = MarkedRows();
  // With rows 1, 4 and 6 marked and the anchor on 6, unmarking 6 moves it to 4. Without an anchor
  // the next press starts afresh, whatever keys are held.
  FAnchor = marked.empty() ? -1 : marked.back();
}

bool TEscortSelection::Marked(int32_t Row) const {
  return Row >= 0 && static_cast<size_t>(Row) < FMarks.size() && FMarks[static_cast<size_t>(Row)] != 0;
}

std::vector<int32_t> TEscortSelection::MarkedRows() const {
  std::vector<int32_t> rows;
  for (size_t i = 0; i < FMarks.size(); ++i)
    if (FMarks[i]) rows.push_back(static_cast<int32_t>(i));
  return rows;
}

std::string TEscortSelection::ReceiveBytes() const {
  std::string bytes;
  // The last markable row is 254, so the bytes run from 1 to 255 and none is 0.
  for (const int32_t r : MarkedRows()) bytes.push_back(static_cast<char>(r + 1));
  return bytes;
}

// ---- Work items and the character's figures ----

bool IsEscortWorkItem(uint16_t Item) {
  return Item == 51501 || EscortInRange(Item, {{47001, 47072},
                                               {47085, 47138},
                                               {47147, 47162},
                                               {51019, 51054},
                                               {51204, 51209},
                                               {51283, 51320}});
}

bool IsPostWorkItem(uint16_t Item) { return Item == 47162 || EscortInRange(Item, {{47073, 47084}, {47139, 47146}}); }

bool FindEscortWork(const Twb_Role& Role, TEscortEntry& Found) {
  return FirstInSection(Role, 3, IsEscortWorkItem, Found) || FirstInSection(Role, 5, IsEscortWorkItem, Found);
}

bool FindPostWork(const Twb_Role& Role, TEscortEntry& Found) { return FirstInSection(Role, 3, IsPostWorkItem, Found); }

uint8_t EscortTokenInBag(const Twb_Role& Role) {
  TEscortEntry found;
  const auto token = [](uint16_t item) { return item == 50522 || item == 51321; };
  // Section 5 is searched only when section 3 holds neither token, so 51321 in section 3 gives 1
  // even if 50522 lies in section 5.
  if (!FirstInSection(Role, 3, token, found) && !FirstInSection(Role, 5, token, found)) return 0;
  return found.Item == 50522 ? 2 : 1;
}

uint8_t CompareFigure(uint64_t Own, int32_t Value) {
  // Capping first keeps a huge figure from turning negative in the cast and comparing as smaller.
  const int64_t own = static_cast<int64_t>(std::min<uint64_t>(Own, INT64_MAX));
  if (own == Value) return 1;
  return own > Value ? 2 : 0;
}

std::string ValuableEscortRefusal(const Twb_Role& Role) {
  // Only 0 refuses, so exactly 100000 is enough.
  if (CompareFigure(Role.GetCombatExperience(), 100000) == 0) return "实战经验不足100000,无法运送贵重镖";
  if (CompareFigure(Role.FFame, 100) == 0) return "名声不足100,无法运送贵重镖";
  if (CompareFigure(Role.FJianghuExp, 100) == 0) return "江湖历练不足100,无法运送贵重镖";
  if (EscortTokenInBag(Role) == 1) return "目前没有贵重镖可供运送...";
  return {};
}

}  // namespace escort_rules
