#pragma once
// The item grid of the bag-like windows: items as 36 x 36 icons in cells, optionally
// split into tabs and scrolled by a vertical bar. A grid is either free-form (its
// owner adds items) or a view of a bag: four tabs for the four bag sections, items
// placed by kind. Items are dragged from a cell of one grid onto a cell of another;
// the owners' events accept or refuse every move and send what it means to the
// server, whose answers reload the grids. The grid itself sends nothing.
//
// The tab buttons and the scroll bar are siblings of the grid on its window; the
// grid's Tag is the current tab.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/GrBasic.h"

class TOzm_GridImage;
struct TUiBagSlot;
class TOzm_ScrollBar;
class Twb_Image;
class Twb_TabButton;

struct TOzm_GridItem {
  uint16_t ItemNo = 0;  // 0 empty
  uint16_t Value = 0;
  uint8_t ItemTag = 0;
  uint8_t Mark = 0;     // the bag slot's reservation mark
  uint8_t State = 0;    // 1 shown; 3 hidden (reserved, or moved away by a drop); 0 cleared
  uint8_t Movable = 0;  // 1: may be dragged
  uint8_t Side = 0;     // Mode of the grid that loaded or put the item
};

// The order of SortItems: exchange when the first is empty, marked 17, or greater than
// a filled second.
bool ShouldSwapGridItems(uint16_t a, uint16_t b, uint8_t mark);

class TOzm_Grid : public Twb_GrBasic {
 public:
  // (ItemNo, Tab)
  using TCanAccept = std::function<bool(uint16_t, int32_t)>;
  // (ItemNo, Value, ItemTag, Movable, cell slot, 0)
  using TCellEvent = std::function<void(uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, int32_t)>;
  // (ItemNo, Value, ItemTag, swap, slot, caption of the other grid)
  using TMoveEvent = std::function<bool(uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&)>;

  explicit TOzm_Grid(Twb_GrBasic* parent);

  // Written into the items the grid loads; an item whose Side equals a target's Mode
  // cannot be dropped there.
  uint8_t Mode = 0;
  std::vector<int32_t> FirstRows;             // per tab
  std::vector<Twb_TabButton*> TabButtons;     // owned by the window
  std::vector<std::vector<TOzm_GridImage*>> Cells;  // [column][row], owned by the grid
  uint8_t ByKind = 0;   // items go to the tab of their kind
  uint8_t Locked = 0;   // nothing is dragged out, nothing swapped in
  uint8_t NoSwap = 0;   // drops onto a filled cell are refused
  uint8_t RowCount = 0, ColCount = 0, TabCount = 0;
  TOzm_ScrollBar* ScrollBar = nullptr;  // owned by the window
  std::vector<uint16_t> ItemCounts;  // per tab, always the length of its list
  std::vector<std::vector<TOzm_GridItem>> ItemLists;
  TCanAccept OnCanAccept;
  TCellEvent OnCellUp;
  TCellEvent OnCellRightDown;
  TMoveEvent OnItemIn;
  TMoveEvent OnItemOut;
  TMoveEvent OnItemFrom;
  // The bag window's own use of its cells: a left press after the drag started (with
  // the shift state) and a double click.
  std::function<void(TOzm_GridImage&, TShiftState)> OnCellPress;
  std::function<void(TOzm_GridImage&)> OnCellDblClick;
  // When set, the scroll bar's row count for a tab (0-based) instead of four rows
  // more than its full rows.
  std::function<int32_t(int)> OnRowCount;

  // Called by the owning window's own Paint: the background and the scroll bar's track.
  void Paint() override;
  // The current tab (over its neighbours) and the cells.
  void Draw(Twb_MenuHandler& handler) override;
  // Cells are placed in the window's coordinates.
  TPoint GetClientOrigin() const override { return ParentOrigin(); }

  void SetPicture(const std::string& key);
  // Rows, columns and tabs of a free-form grid; all three 0 make the bag layout,
  // filled from the own bag.
  void Build(uint8_t rows, uint8_t cols, uint8_t tabs, uint8_t mode);
  void BuildChildBag();
  void BuildFiltered(uint8_t kind);
  // Rectangles are (left, top, width, height), placed against the grid's Left and Top;
  // the thumb travels down to the grid's Top + ThumbRange.
  void AttachScrollBar(const TRect& barRect, const std::string& upPicture, const TRect& upRect,
                       const std::string& downPicture, const TRect& downRect, const std::string& thumbPicture,
                       const TRect& thumbRect, uint8_t thumbRange, uint8_t pageRows);
  void LoadBag();
  void LoadChildBag();
  // Tabs are 1-based here, 0-based in FillEmptySlot.
  void PutItem(int tab, uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t mark);
  void AddItem(int tab, uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t movable);
  void AddItemByKind(uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t mark, uint8_t movable);
  bool FillEmptySlot(uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t mark, uint8_t movable, int tabIndex);
  void PlaceItemAt(uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t mark, uint8_t movable, int index,
                   uint8_t swap);
  void RemoveItem(uint16_t itemNo, uint16_t value, uint8_t itemTag, int tab, int index);
  void RemoveItemsByKind(uint16_t itemNo, uint16_t value, uint8_t itemTag, int count);
  void MoveAllTo(int tab, TOzm_Grid& target);
  void ScrollRows(uint8_t n);
  // Moves the grid with its tabs, cells and scroll bar up or down by Dy pixels.
  void ShiftTop(int32_t Dy);
  // The click event of the tab buttons: the tab whose Tag the window holds.
  void SelectTab();
  // The drop event of every cell of this grid.
  void DropItem(Twb_Image* source, TObject* target);
  // A click event for a sort button: every tab ascending by item number, empty slots last.
  void SortItems();
  // The bar's row count for the current tab: four rows more than its full rows.
  void ApplyScrollRange();

  // A slot is drawn in tab `tab` (0-based).
  static bool Drawable(const TOzm_GridItem& item, int tab);
  // The slot of a tab, null outside the lists.
  TOzm_GridItem* SlotAt(int tab, int32_t slot);
  // A cell of the grid shows an item now.
  bool CellShowsItem(const TOzm_GridImage& cell);

 private:
  // The bag layout without its items.
  void BuildBagLayout(uint8_t mode);
  void MakeTabs(uint8_t tabs, const char* const* pictures);
  void MakeCells(uint8_t rows, uint8_t cols);
  void ApplyScrollRange(int tabIndex);
  // Appends an empty slot to a tab; null when the tab is full (65,535 slots).
  TOzm_GridItem* AppendSlot(int tabIndex);
  // Fills tab lists from the own bag (or child storage) as shown items of this grid.
  TOzm_GridItem Loaded(const TUiBagSlot& slot) const;
  bool FireMove(const TMoveEvent& event, const TOzm_GridItem& item, uint8_t swap, uint16_t slot,
                const std::string& caption) const;
};
