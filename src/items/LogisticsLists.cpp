#include "items/LogisticsLists.h"

#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "items/StorageLists.h"
#include "net/PayloadReader.h"

using namespace listpop;

namespace {

constexpr TLook kListLook{"get003", 280, 85, 324, 382};
constexpr uint16_t kTitleColour = 1397, kRowColour = 0xFFFF;

std::string Line(const TLogisticsEntry& E) { return Pad("%-24s", E.Name) + "x " + Num(E.Count); }

}  // namespace

std::optional<std::vector<TLogisticsEntry>> ReadLogisticsEntries(TPayloadReader& R, size_t Limit) {
  const uint16_t n = R.U16("the entry count");
  if (n > Limit) {
    WriteErrorLog("logistics list: " + Num(n) + " entries refused");
    return std::nullopt;
  }
  std::vector<TLogisticsEntry> out(n);
  for (TLogisticsEntry& e : out) {
    e.Item = R.U16("the item");
    R.Skip(2, "a value not read");
    e.Count = R.U16("the count");
    e.Name = StoreItemName(e.Item);
  }
  return out;
}

void ShowLogisticsDialog(const std::string& Title, const std::vector<TLogisticsEntry>& Entries, bool Keeps) {
  Build("logistics list", [&](TOzm_Form& f) {
    Begin(f, kListLook, Title, true, 45, kTitleColour, kRowColour);
    f.FTitleTop = 18;
    f.FOnHover = [&f](int32_t index) { f.HoverStoreItem(index); };
    if (Keeps) {
      f.FCloseOnRightChoose = false;
      f.FOnRightChoose = [](int32_t row) {
        wb_LogisticsLists.Pick = row;
        NotBuilt("items", "the logistics amount prompt");
      };
    }
    for (const TLogisticsEntry& e : Entries) {
      f.AddOption(Line(e));
      f.FRowValues.push_back(e.Item);
    }
    f.ShowList(2);
  });
}

bool TakeFromLogisticsList(std::vector<TLogisticsEntry>& List) {
  const int32_t pick = wb_LogisticsLists.Pick;
  if (pick < 1 || static_cast<size_t>(pick) > List.size()) return false;
  TLogisticsEntry& e = List[static_cast<size_t>(pick - 1)];
  if (wb_LogisticsLists.Amount > e.Count) return false;
  e.Count = static_cast<uint16_t>(e.Count - wb_LogisticsLists.Amount);
  if (wb_OzmForm) SetLineText(*wb_OzmForm, pick, Line(e));
  return true;
}
