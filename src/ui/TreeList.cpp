/*
 * Keeps the nodes in one flat array in the order added, so a node's index stays its identity until
 * Clear, and derives the displayed order from the parent links whenever it is needed. Painting,
 * mouse hits, scrolling and arrow keys all go through ShownOrder, so they agree on which node sits
 * on which row. The selection is stored as a node index while the scroll position is a row in that
 * order; ScrollToSelected converts between the two.
 */
#include "ui/TreeList.h"

#include <algorithm>

#include "ui/WidgetPaint.h"
#include "ui/WindowLook.h"

namespace {
constexpr uint16_t kTreeBack = 0xFFFF;
constexpr uint16_t kTreeFrame = 0x8410;
constexpr uint16_t kTreeSelectedBack = 0x001F;
constexpr uint16_t kTreeSelectedText = 0xFFFF;
constexpr uint16_t kTreeDisabledText = 0x8410;
const std::string kNoText;

// Writes a node before its whole subtree, so children follow their parent directly. The recursion
// goes as deep as the tree and ends because Add links a node only to an earlier one.
void AppendShown(const std::vector<std::vector<int32_t>>& kids, int32_t node, std::vector<int32_t>& out) {
  out.push_back(node);
  for (int32_t k : kids[static_cast<size_t>(node)]) AppendShown(kids, k, out);
}
}  // namespace

Twb_TreeList::Twb_TreeList(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Visible = true;
  Enabled = true;
  FontColor = kWindowText;
}

int32_t Twb_TreeList::Add(int32_t parent, const std::string& text) {
  TNode node;
  node.Text = text;
  if (parent >= 0 && parent < Count()) {
    node.Parent = parent;
    node.Level = FNodes[static_cast<size_t>(parent)].Level + 1;
  }
  FNodes.push_back(node);
  return Count() - 1;
}

void Twb_TreeList::Clear() {
  FNodes.clear();
  FSelected = -1;
  FTopRow = 0;
}

const std::string& Twb_TreeList::Text(int32_t index) const {
  return index >= 0 && index < Count() ? FNodes[static_cast<size_t>(index)].Text : kNoText;
}

int32_t Twb_TreeList::ParentOf(int32_t index) const {
  return index >= 0 && index < Count() ? FNodes[static_cast<size_t>(index)].Parent : -1;
}

void Twb_TreeList::Select(int32_t index) {
  FSelected = index >= 0 && index < Count() ? index : -1;
  ScrollToSelected();
}

std::vector<int32_t> Twb_TreeList::ShownOrder() const {
  // A parent always comes before its children, so one pass builds the lists.
  std::vector<std::vector<int32_t>> kids(FNodes.size());
  std::vector<int32_t> tops;
  for (int32_t i = 0; i < Count(); ++i) {
    const int32_t p = FNodes[static_cast<size_t>(i)].Parent;
    if (p < 0)
      tops.push_back(i);
    else
      kids[static_cast<size_t>(p)].push_back(i);
  }
  std::vector<int32_t> out;
  out.reserve(FNodes.size());
  for (int32_t t : tops) AppendShown(kids, t, out);
  return out;
}

int32_t Twb_TreeList::NodeAtY(int32_t y) const {
  const int32_t dy = y - ScreenOrigin().Y;
  if (dy < 0 || dy >= Height) return -1;
  const std::vector<int32_t> order = ShownOrder();
  // With FTopRow 2 and y 35 pixels below the top edge, 35 / 16 gives 2, so row 4 is meant.
  const int32_t row = FTopRow + dy / kRowHeight;
  return row < static_cast<int32_t>(order.size()) ? order[static_cast<size_t>(row)] : -1;
}

void Twb_TreeList::ScrollToSelected() {
  if (FSelected < 0) return;
  const std::vector<int32_t> order = ShownOrder();
  const auto at = std::find(order.begin(), order.end(), FSelected);
  const auto row = static_cast<int32_t>(at - order.begin());
  // At least one row, or in a tree lower than 16 pixels the last test would move the top past the
  // selected row. With 5 rows, top 0 and row 7, the top becomes 3 and rows 3 to 7 show.
  const int32_t rows = std::max(1, VisibleRows());
  if (row < FTopRow) FTopRow = row;
  if (row >= FTopRow + rows) FTopRow = row - rows + 1;
}

void Twb_TreeList::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  p.FillRect(TRect{o.X, o.Y, o.X + Width, o.Y + Height}, kTreeFrame);
  p.FillRect(TRect{o.X + 1, o.Y + 1, o.X + Width - 1, o.Y + Height - 1}, kTreeBack);
  const std::vector<int32_t> order = ShownOrder();
  for (int32_t r = 0; r < VisibleRows() && FTopRow + r < static_cast<int32_t>(order.size()); ++r) {
    const int32_t node = order[static_cast<size_t>(FTopRow + r)];
    const int32_t x = o.X + 3 + FNodes[static_cast<size_t>(node)].Level * Indent;
    const int32_t y = o.Y + r * kRowHeight;
    uint16_t color = Enabled ? FontColor : kTreeDisabledText;
    if (node == FSelected) {
      p.FillRect(TRect{x - 1, y, o.X + Width - 1, y + kRowHeight}, kTreeSelectedBack);
      color = kTreeSelectedText;
    }
    p.DrawText(0, x, y + 1, 1, FNodes[static_cast<size_t>(node)].Text, 15, 0, 0, color, 0);
  }
}

// A press below the last line keeps the old selection, and no scroll follows.
void Twb_TreeList::MouseDown(TShiftState, int, int y) {
  const int32_t node = NodeAtY(y);
  if (node >= 0) FSelected = node;
}

void Twb_TreeList::DblClick() {
  if (Enabled && OnDblClick) OnDblClick();
}

void Twb_TreeList::KeyDown(uint16_t& key, TShiftState) {
  if (key != VK_UP && key != VK_DOWN) return;
  const std::vector<int32_t> order = ShownOrder();
  if (order.empty()) return;
  auto at = std::find(order.begin(), order.end(), FSelected);
  // With nothing selected the row is -1, so Down and Up both land on row 0; at either end the
  // selection stays put.
  int32_t row = at == order.end() ? -1 : static_cast<int32_t>(at - order.begin());
  row = key == VK_UP ? std::max(0, row - 1) : std::min(static_cast<int32_t>(order.size()) - 1, row + 1);
  Select(order[static_cast<size_t>(row)]);
}
