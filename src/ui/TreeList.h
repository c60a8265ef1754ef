#pragma once
// A read-only tree of text lines. Every node keeps the position at which it was added
// (its absolute index); children are shown indented under their parent, in the order
// added. A press selects the line under the mouse, the arrow keys move the selection,
// and a double click on an enabled tree fires OnDblClick. Lines that do not fit are
// scrolled into view with the selection.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/GrBasic.h"
#include "ui/Notify.h"

class Twb_TreeList : public Twb_GrBasic {
 public:
  explicit Twb_TreeList(Twb_GrBasic* parent = nullptr);

  static constexpr int32_t kRowHeight = 16;
  int32_t Indent = 19;
  TNotify OnDblClick;

  // Adds a node under Parent (an absolute index); an index that names no node yet
  // makes it a top node. Returns the new node's absolute index.
  int32_t Add(int32_t parent, const std::string& text);
  void Clear();
  int32_t Count() const { return static_cast<int32_t>(FNodes.size()); }
  const std::string& Text(int32_t index) const;
  int32_t ParentOf(int32_t index) const;
  // -1 when nothing is selected.
  int32_t Selected() const { return FSelected; }
  void Select(int32_t index);
  // The absolute indices in the order shown.
  std::vector<int32_t> ShownOrder() const;
  // The node on the shown line under screen y, -1 for none.
  int32_t NodeAtY(int32_t y) const;

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void DblClick() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  struct TNode {
    std::string Text;
    int32_t Parent = -1;
    int32_t Level = 0;
  };
  std::vector<TNode> FNodes;
  int32_t FSelected = -1;
  int32_t FTopRow = 0;
  int32_t VisibleRows() const { return Height / kRowHeight; }
  void ScrollToSelected();
};
