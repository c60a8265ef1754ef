/*
 * Lets the player pick prizes from three fixed groups and turns the picks into a server request
 * and a ring layout. The group table fills the columns at construction, and the base window then
 * handles marking and scrolling. Confirm reads the marks twice, once for the request and once for
 * the 22 cells, which it leaves in the slot machines' state for the ring machine to copy. Column g
 * always belongs to group g, so the table and the columns must keep the same order.
 */
#include "features/mall/Qor_Laba_Select2.h"

#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/mall/SlotMachineState.h"
#include "items/ItemMapHelpers.h"
#include "net/Commute.h"
#include "ui/WidgetPaint.h"
#include "features/mall/MallState.h"

namespace {

// Limit is how many prizes are chosen, Weight how many cells each one fills. Together they must
// fill the ring: 1 * 1 + 3 * 2 + 5 * 3 = 22.
struct TPrizeGroup {
  const char* Letter;
  std::vector<uint16_t> Items;
  int32_t Limit, Weight;
};

const std::array<TPrizeGroup, 3>& PrizeGroups() {
  static const std::array<TPrizeGroup, 3> kGroups = {{
      {"A", {34130, 34150, 34190, 34110, 34210, 34170, 34361, 34381, 34401, 34421, 34441, 34461,
             34362, 34382, 34402, 34422, 34442, 34462, 34363, 34383, 34403, 34423, 34443, 34463}, 1, 1},
      {"B", {34350, 34310, 34330, 34230, 34270, 34290, 34250, 28292, 28286, 28296, 28303, 28308, 28307, 28301}, 3, 2},
      {"C", {58181, 28170, 28205, 28168, 58383, 31081, 28202, 28291, 28172, 44015, 45421, 45422, 45423, 45424, 45425,
             45426, 45427, 45428, 45429, 45430, 45431, 45432, 45433, 45434, 45435, 45436, 45437, 45438, 45439, 45440,
             28285, 28173}, 5, 3},
  }};
  return kGroups;
}

}  // namespace

TQor_Laba_Select2::TQor_Laba_Select2() {
  for (size_t g = 0; g < 3; ++g) {
    const auto x = static_cast<int32_t>(200 * g);
    // The reference is used only within this pass, as adding another column may move the vector's
    // elements.
    TPrizeColumn& c = AddColumn(18 + x, 80, 14, 164 + x, 60, 368, 78, 350);
    const TPrizeGroup& group = PrizeGroups()[g];
    c.Items = group.Items;
    // Marks must stay as long as Items, since the request and the layout index both with the same
    // i.
    c.Marks.assign(c.Items.size(), 0);
    c.Limit = group.Limit;
    c.LimitNotice = std::string(group.Letter) + ":组选项上限已满";
  }
}

// The base destructor could not do this: by then the override is gone and Forget is pure virtual
// there.
TQor_Laba_Select2::~TQor_Laba_Select2() { Forget(); }

void TQor_Laba_Select2::Forget() {
  ForgetSessionSlot(&TMallState::wb_QorLabaSelect2, this);
}

void TQor_Laba_Select2::Open() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TMallState::wb_QorLabaSelect2).FillGroups();
}

void TQor_Laba_Select2::FillGroups() {
  for (size_t g = 0; g < FColumns.size(); ++g) {
    TPrizeColumn& c = FColumns[g];
    c.Names.clear();
    for (uint16_t item : c.Items) {
      std::string name = GetItemRecord(item).NameText();
      // Only the third group holds these items; the suffix shows that one choice is a pack of
      // five.
      if (g == 2 && item >= 45421 && item <= 45440) name += "X5";
      c.Names.push_back(name);
    }
  }
  ShowColumns();
}

std::string TQor_Laba_Select2::ChoiceRequest() const {
  std::string out("\x31\x3F");
  // Prizes go out in group and list order, not in the order they were clicked.
  for (const TPrizeColumn& c : FColumns)
    for (size_t i = 0; i < c.Items.size(); ++i)
      if (c.Marks[i] == 1) out += WordToBytes(c.Items[i]);
  return out;
}

std::array<uint16_t, 22> TQor_Laba_Select2::CellPrizes(const std::string& Order) const {
  std::vector<uint16_t> laid;
  for (size_t g = 0; g < FColumns.size(); ++g) {
    const TPrizeColumn& c = FColumns[g];
    // With a full choice, the A prize takes place 1 of the list, the B prizes places 2 to 7 and
    // the C prizes 8 to 22.
    for (size_t i = 0; i < c.Items.size(); ++i)
      if (c.Marks[i] == 1) laid.insert(laid.end(), static_cast<size_t>(PrizeGroups()[g].Weight), c.Items[i]);
  }
  std::array<uint16_t, 22> cells{};
  // Each two characters name a place in that list, from 1: an order starting "08" puts the first C
  // prize in cell 1. A short order or a number out of range leaves cells at 0, and text that is no
  // number makes stoi throw.
  for (size_t m = 0; m < cells.size() && 2 * m + 1 < Order.size(); ++m) {
    const int k = std::stoi(Order.substr(2 * m, 2));
    if (k >= 1 && static_cast<size_t>(k) <= laid.size()) cells[m] = laid[static_cast<size_t>(k - 1)];
  }
  return cells;
}

void TQor_Laba_Select2::Confirm() {
  // Toggle refuses marks beyond a column's limit, so a total of 9 means that every group is
  // complete.
  if (ChosenCount() != LimitSum()) return AddNotice("尚未完成,各组选项", 0);
  const std::string request = ChoiceRequest();
  // Stored before the request goes out, so the layout is ready when the server's answer opens the
  // ring machine.
  if (TSlotMachineState* s = SlotMachineState()) s->FSlotPrizes = CellPrizes(RandomOrderString(22, 1));
  CommuteSend(request);
  Close();
}

void TQor_Laba_Select2::PaintOwn() {
  IWidgetPaint& p = WidgetPaint();
  for (int32_t g = 0; g < 3; ++g) p.DrawPicture(FTrack, Left + 172 + 200 * g, Top + 85, true);
  PaintTitle("请挑选各组物品");
  for (size_t g = 0; g < 3; ++g) {
    const TPrizeGroup& group = PrizeGroups()[g];
    // For the first group this reads "A:组奖品 (24選1)".
    const std::string header = std::string(group.Letter) + ":组奖品 (" + std::to_string(group.Items.size()) + "選" +
                               std::to_string(group.Limit) + ")";
    p.DrawText(0, 166 + 200 * static_cast<int>(g), 114, 1, header, 12, 168, 0, 0x001F, 0);
  }
}
