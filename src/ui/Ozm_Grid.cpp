/*
 * Builds the item grids and keeps their contents: one slot list per tab in ItemLists, its length
 * mirrored in ItemCounts. A build method creates the buttons and cells and sizes the per-tab
 * vectors, and the bag layouts then fill the lists from UiGame; until that has run, the add
 * methods find no list and do nothing. Cells hold no items, they look up a slot of the current
 * tab. Adding normally reuses the first empty slot before a list grows, and removing blanks a slot
 * without shortening the list, so the other indices stay put.
 */
#include "ui/Ozm_Grid.h"

#include <algorithm>
#include <limits>

#include "engine/tables/ItemTable.h"
#include "text/ChineseType.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/TabButton.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int kBagSections = 4;
// A bag section holds at most this many slots, a child's storage section this many.
constexpr size_t kBagSlots = 515;
constexpr size_t kChildSlots = 310;

// Loaded and PutItem turn true into State 1 and false into State 3, which keeps the item in its
// slot but undrawn: mark 0 gives 1, mark 5 gives 3.
bool MarkShows(uint8_t mark) { return mark == 0 || mark == 128; }

// All three values must agree: the same item number with another Value is a different item here.
bool Matches(const TOzm_GridItem& s, uint16_t itemNo, uint16_t value, uint8_t itemTag) {
  return s.ItemNo == itemNo && s.Value == value && s.ItemTag == itemTag;
}

// A removed item leaves its slot in place; its mark and side stay.
void ClearRemoved(TOzm_GridItem& s) {
  // Number 0 is what marks a slot as empty, so FillEmptySlot and PutItem can use it again.
  s.ItemNo = 0;
  s.Value = 0;
  s.ItemTag = 0;
  s.Movable = 0;
  s.State = 0;
}

// Side is left as it was: Loaded and PutItem set it themselves afterwards, the other callers keep
// what the slot had.
void Write(TOzm_GridItem& s, uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t mark, uint8_t state,
           uint8_t movable) {
  s.ItemNo = itemNo;
  s.Value = value;
  s.ItemTag = itemTag;
  s.Mark = mark;
  s.State = state;
  s.Movable = movable;
}
}  // namespace

// A filled a stays ahead of an empty b, which sends empty slots to the end: with mark 0, (5, 3)
// and (0, 3) exchange, (3, 5) and (5, 0) do not.
bool ShouldSwapGridItems(uint16_t a, uint16_t b, uint8_t mark) { return a == 0 || mark == 17 || (b != 0 && b < a); }

// -1 stands for no background; Paint then skips the picture.
TOzm_Grid::TOzm_Grid(Twb_GrBasic* parent) : Twb_GrBasic(parent) { Picture = -1; }

void TOzm_Grid::SetPicture(const std::string& key) { Picture = WidgetPaint().PictureNo(key); }

// The pointer leads into the tab's vector, so it is good only until that list grows or is
// reloaded. Look the slot up again by index after any call that may add an item.
TOzm_GridItem* TOzm_Grid::SlotAt(int tab, int32_t slot) {
  if (tab < 0 || tab >= static_cast<int>(ItemLists.size()) || slot < 0) return nullptr;
  std::vector<TOzm_GridItem>& list = ItemLists[static_cast<size_t>(tab)];
  return static_cast<size_t>(slot) < list.size() ? &list[static_cast<size_t>(slot)] : nullptr;
}

TOzm_GridItem* TOzm_Grid::AppendSlot(int tabIndex) {
  if (tabIndex < 0 || tabIndex >= static_cast<int>(ItemLists.size())) return nullptr;
  std::vector<TOzm_GridItem>& list = ItemLists[static_cast<size_t>(tabIndex)];
  // The count is 16 bits wide: a full tab takes nothing more.
  if (list.size() >= std::numeric_limits<uint16_t>::max()) return nullptr;
  list.emplace_back();
  // The build and load methods size counts and lists alike, so one bounds check serves both. Every
  // growth has to update the count, since the scroll range is computed from it.
  ItemCounts[static_cast<size_t>(tabIndex)] = static_cast<uint16_t>(list.size());
  return &list.back();
}

void TOzm_Grid::MakeTabs(uint8_t tabs, const char* const* pictures) {
  for (uint8_t i = 0; i < tabs; ++i) {
    auto* tab = new Twb_TabButton(Parent);
    // A step of 50 under a width of 56 makes neighbours overlap by 6 pixels; Draw paints the
    // current tab so that it lies on top.
    tab->SetBounds(Left + 50 * i, Top - 20, 56, 20);
    tab->Tag = i;
    tab->Visible = Visible;
    if (pictures) SetButtonPicture(*tab, pictures[i]);
    tab->OnPress = [this](TShiftState, int) { SelectTab(); };
    TabButtons.push_back(tab);
  }
  // Matches the Tag of 0 that the build methods set.
  if (!TabButtons.empty()) TabButtons[0]->SetSelected(1);
}

void TOzm_Grid::MakeCells(uint8_t rows, uint8_t cols) {
  Cells.assign(cols, {});
  for (uint8_t c = 0; c < cols; ++c)
    for (uint8_t r = 0; r < rows; ++r) {
      auto* cell = new TOzm_GridImage(this);
      cell->Column = c;
      cell->Row = r;
      // Left and Top are added because GetClientOrigin gives the cells the window's origin, not
      // the grid's. Cells are 36 wide with a gap of 4: column 2 starts at Left + 84 and ends at
      // Left + 120.
      cell->SetBounds(Left + 4 + 40 * c, Top + 4 + 40 * r, 36, 36);
      cell->Visible = Visible;
      // Bound to the grid the drag starts from: DropItem returns unless the source cell is one of
      // its own.
      cell->OnDrop = [this](Twb_Image* source, TObject* target) { DropItem(source, target); };
      Cells[c].push_back(cell);
    }
}

void TOzm_Grid::Build(uint8_t rows, uint8_t cols, uint8_t tabs, uint8_t mode) {
  if (rows == 0 && cols == 0 && tabs == 0) {
    // The layout comes first: it sets Mode, which LoadBag writes into each item as its Side. Mode
    // 0 becomes 1 here.
    BuildBagLayout(mode == 0 ? 1 : mode);
    LoadBag();
    ByKind = 1;
    return;
  }
  Mode = mode;
  // Without rows or columns only Mode has changed; no cells or lists are made.
  if (rows == 0 || cols == 0) return;
  // At least one entry even without tabs, so that Tag 0 is a valid index.
  FirstRows.assign(tabs > 0 ? tabs : 1, 0);
  if (tabs > 0) MakeTabs(tabs, nullptr);
  ItemCounts.assign(tabs > 0 ? tabs : 1, 0);
  Tag = 0;
  MakeCells(rows, cols);
  ItemLists.assign(tabs, {});
  RowCount = rows;
  ColCount = cols;
  TabCount = tabs;
  if (tabs == 0) {
    // A grid without tabs still has one list, filled with one row of empty slots: with 5 columns,
    // five items fit before AppendSlot has to grow it.
    ItemLists.assign(1, std::vector<TOzm_GridItem>(cols));
    ItemCounts[0] = cols;
  }
}

void TOzm_Grid::BuildBagLayout(uint8_t mode) {
  Mode = mode;
  FirstRows.assign(kBagSections, 0);
  static const char* const kSimplified[kBagSections] = {"tab001s", "tab002s", "tab003s", "tab004s"};
  static const char* const kTraditional[kBagSections] = {"tab001", "tab002", "tab003", "tab004"};
  MakeTabs(kBagSections, IsSimplifiedChinese(false) ? kSimplified : kTraditional);
  Tag = 0;
  MakeCells(4, 5);
  ScrollBar = new TOzm_ScrollBar(Parent);
  ScrollBar->Visible = Visible;
  // Five columns end at Left + 4 + 160 + 36 = Left + 200, so the bar begins 5 pixels to their
  // right.
  ScrollBar->SetBounds(Left + 205, Top, 27, 168);
  ScrollBar->SetUpButtonPicture("scr001");
  ScrollBar->SetUpButtonBounds(static_cast<uint16_t>(Left + 209), static_cast<uint16_t>(Top + 5), 18, 20);
  ScrollBar->SetDownButtonPicture("scr002");
  ScrollBar->SetDownButtonBounds(static_cast<uint16_t>(Left + 209), static_cast<uint16_t>(Top + 144), 18, 20);
  ScrollBar->SetThumbBounds(static_cast<uint16_t>(Left + 206), static_cast<uint16_t>(Top + 28), 24, 20);
  ScrollBar->SetThumbPicture("scr003");
  ScrollBar->TrackPicture = -1;
  // At Top + 120 the thumb, 20 high, ends at Top + 140, just above the down button at Top + 144.
  ScrollBar->Thumb->SetMaxPos(Top + 120);
  ScrollBar->SetBackPicture("vscrBG1");
  ScrollBar->TrackWidth = 26;
  ScrollBar->BackPictureHeight = 112;
  ScrollBar->PageRows = 4;
  ItemCounts.assign(kBagSections, 0);
  ItemLists.assign(kBagSections, {});
  RowCount = 4;
  ColCount = 5;
  TabCount = kBagSections;
}

void TOzm_Grid::BuildChildBag() {
  ByKind = 1;
  // Items loaded here carry Side 1, so DropItem refuses them on a target whose Mode is 1.
  BuildBagLayout(1);
  LoadChildBag();
}

// A view of the own bag reduced to the items that suit one purpose. Kept items are packed
// together, so an index here is not the bag's slot number: bag slots 3 and 8 become 0 and 1. A
// kind outside 1 to 4 leaves every tab empty.
void TOzm_Grid::BuildFiltered(uint8_t kind) {
  BuildBagLayout(1);
  IUiGame& game = UiGame();
  for (int t = 1; t <= kBagSections; ++t) {
    std::vector<TOzm_GridItem>& list = ItemLists[static_cast<size_t>(t - 1)];
    list.clear();
    std::vector<TUiBagSlot> section = game.BagSection(t);
    if (section.size() > kBagSlots) section.resize(kBagSlots);
    for (const TUiBagSlot& s : section) {
      const int special = GetSpecialItemKind(s.ItemNo);
      // Starts at 0 for each slot, so that kind 3 cannot see the result of the slot before.
      int extra = 0;
      bool keep = false;
      switch (kind) {
        case 1:
          // Sections 1 and 2 go by special kind and section 4 by a number range with both ends
          // included; section 3 yields nothing for this kind.
          keep = t <= 2 ? special == 1 : t == 4 && s.ItemNo >= 61901 && s.ItemNo <= 61921;
          break;
        case 2:
          keep = t <= 2 ? special == 2 : t == 3 && (s.ItemNo == 37297 || s.ItemNo == 37298 || s.ItemNo == 37305);
          break;
        case 3:
          keep = t <= 2 ? (LookupItemExtra(s.ItemNo, extra), extra != 0) : t == 4 && special == 4;
          break;
        case 4:
          keep = t == 4 && (special == 4 || special == 5);
          break;
        default:
          break;
      }
      if (keep) list.push_back(Loaded(s));
    }
    ItemCounts[static_cast<size_t>(t - 1)] = static_cast<uint16_t>(list.size());
  }
  ByKind = 1;
}

void TOzm_Grid::AttachScrollBar(const TRect& barRect, const std::string& upPicture, const TRect& upRect,
                                const std::string& downPicture, const TRect& downRect,
                                const std::string& thumbPicture, const TRect& thumbRect, uint8_t thumbRange,
                                uint8_t pageRows) {
  // Rectangles are read as (left, top, width, height).
  auto u16 = [](int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 0xFFFF)); };
  ScrollBar = new TOzm_ScrollBar(Parent);
  ScrollBar->Visible = Visible;
  ScrollBar->SetBounds(Left + barRect.Left, Top + barRect.Top, barRect.Right, barRect.Bottom);
  ScrollBar->SetUpButtonPicture(upPicture);
  // The buttons and the thumb take 16-bit bounds, so their values are clamped instead of wrapping:
  // -3 becomes 0 and 70000 becomes 65535. The bar's own bounds above go in as they are.
  ScrollBar->SetUpButtonBounds(u16(Left + upRect.Left), u16(Top + upRect.Top), u16(upRect.Right), u16(upRect.Bottom));
  ScrollBar->SetDownButtonPicture(downPicture);
  ScrollBar->SetDownButtonBounds(u16(Left + downRect.Left), u16(Top + downRect.Top), u16(downRect.Right),
                                 u16(downRect.Bottom));
  ScrollBar->SetThumbBounds(u16(Left + thumbRect.Left), u16(Top + thumbRect.Top), u16(thumbRect.Right),
                            u16(thumbRect.Bottom));
  ScrollBar->SetThumbPicture(thumbPicture);
  ScrollBar->Thumb->SetMaxPos(Top + thumbRange);
  ScrollBar->PageRows = pageRows;
}

TOzm_GridItem TOzm_Grid::Loaded(const TUiBagSlot& slot) const {
  TOzm_GridItem g;
  Write(g, slot.ItemNo, slot.Value, slot.ItemTag, slot.Mark, MarkShows(slot.Mark) ? 1 : 3, 1);
  g.Side = Mode;
  return g;
}

// Replaces all the lists, so pointers from SlotAt are dead afterwards. Tag and FirstRows are kept,
// which leaves a reload on the tab the player was viewing.
void TOzm_Grid::LoadBag() {
  IUiGame& game = UiGame();
  ItemLists.assign(kBagSections, {});
  ItemCounts.assign(kBagSections, 0);
  for (int s = 1; s <= kBagSections; ++s) {
    std::vector<TUiBagSlot> section = game.BagSection(s);
    if (section.size() > kBagSlots) section.resize(kBagSlots);
    std::vector<TOzm_GridItem>& list = ItemLists[static_cast<size_t>(s - 1)];
    for (const TUiBagSlot& slot : section) list.push_back(Loaded(slot));
    ItemCounts[static_cast<size_t>(s - 1)] = static_cast<uint16_t>(list.size());
  }
}

void TOzm_Grid::LoadChildBag() {
  IUiGame& game = UiGame();
  ItemLists.assign(kBagSections, {});
  ItemCounts.assign(kBagSections, 0);
  for (int s = 1; s <= kBagSections; ++s) {
    std::vector<TUiBagSlot> storage = game.ChildStorageSection(s);
    if (storage.size() > kChildSlots) storage.resize(kChildSlots);
    const size_t n = static_cast<size_t>(
        std::count_if(storage.begin(), storage.end(), [](const TUiBagSlot& x) { return x.ItemNo != 0; }));
    std::vector<TOzm_GridItem>& list = ItemLists[static_cast<size_t>(s - 1)];
    // With three filled slots in a row and the second marked 5, the first and third land in places
    // 0 and 1, place 2 stays empty and the count is 3.
    list.assign(n, TOzm_GridItem{});
    // Reserved slots are left out; the list keeps one place per filled slot.
    size_t next = 0;
    for (size_t i = 0; i < n; ++i)
      if (MarkShows(storage[i].Mark)) list[next++] = Loaded(storage[i]);
    ItemCounts[static_cast<size_t>(s - 1)] = static_cast<uint16_t>(n);
  }
}

void TOzm_Grid::ApplyScrollRange(int tabIndex) {
  if (!ScrollBar || tabIndex < 0 || tabIndex >= static_cast<int>(ItemCounts.size())) return;
  // The owner's own row count takes precedence over the computed one.
  if (OnRowCount) {
    ScrollBar->SetCount(OnRowCount(tabIndex));
    return;
  }
  const int32_t count = ItemCounts[static_cast<size_t>(tabIndex)];
  // 23 items in 5 columns give 4 full rows and 4 more, so 8. The test for 0 columns keeps a grid
  // that was not built from dividing by zero.
  ScrollBar->SetCount((ColCount == 0 ? 0 : count / ColCount) + 4);
}

void TOzm_Grid::ApplyScrollRange() { ApplyScrollRange(Tag); }

// False means that the tab does not exist or has no empty slot; callers then append or overwrite.
// Only ItemNo is tested, so a slot that a drop left empty with State 3 is used too, and shows
// again through the State 1 written here.
bool TOzm_Grid::FillEmptySlot(uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t mark, uint8_t movable,
                              int tabIndex) {
  if (tabIndex < 0 || tabIndex >= static_cast<int>(ItemLists.size())) return false;
  for (TOzm_GridItem& s : ItemLists[static_cast<size_t>(tabIndex)]) {
    if (s.ItemNo != 0) continue;
    Write(s, itemNo, value, itemTag, mark, 1, movable);
    if (tabIndex == Tag) ApplyScrollRange(tabIndex);
    return true;
  }
  return false;
}

// Tab 2 works on ItemLists[1]. Unlike AddItem it honours the mark, so a reserved item goes in
// hidden, and it sets Side as a loaded item would have it. A full tab drops the item.
void TOzm_Grid::PutItem(int tab, uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t mark) {
  if (tab < 1 || tab > static_cast<int>(ItemCounts.size()) || tab > static_cast<int>(ItemLists.size())) return;
  std::vector<TOzm_GridItem>& list = ItemLists[static_cast<size_t>(tab - 1)];
  auto it = std::find_if(list.begin(), list.end(), [](const TOzm_GridItem& s) { return s.ItemNo == 0; });
  TOzm_GridItem* s = it != list.end() ? &*it : AppendSlot(tab - 1);
  if (!s) return;
  Write(*s, itemNo, value, itemTag, mark, MarkShows(mark) ? 1 : 3, 1);
  s->Side = Mode;
  ApplyScrollRange(tab - 1);
}

void TOzm_Grid::AddItem(int tab, uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t movable) {
  // Without tabs there is still one list, reached as tab 1.
  const int tabs = TabCount > 0 ? TabCount : 1;
  if (tab < 1 || tab > tabs) return;
  if (FillEmptySlot(itemNo, value, itemTag, 0, 1, tab - 1)) return;
  TOzm_GridItem* s = AppendSlot(tab - 1);
  if (!s) return;
  Write(*s, itemNo, value, itemTag, 0, 1, movable);
  if (tab - 1 == Tag) ApplyScrollRange(tab - 1);
}

void TOzm_Grid::AddItemByKind(uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t, uint8_t movable) {
  const int section = UiGame().BagSectionOfItem(itemNo);
  // An item whose section is not 1 to 4 leaves the grid unchanged.
  if (section >= 1 && section <= kBagSections) AddItem(section, itemNo, value, itemTag, movable);
}

void TOzm_Grid::PlaceItemAt(uint16_t itemNo, uint16_t value, uint8_t itemTag, uint8_t mark, uint8_t movable,
                            int index, uint8_t swap) {
  // For a plain drop the index is only a fallback: with slots 0 and 1 filled out of 5, a drop on
  // slot 4 lands in slot 2. A swap must skip this search, or the item would settle in an empty
  // slot and the one it replaces would stay.
  if (swap == 0 && FillEmptySlot(itemNo, value, itemTag, mark, movable, Tag)) return;
  if (TOzm_GridItem* s = SlotAt(Tag, index)) {
    Write(*s, itemNo, value, itemTag, mark, 1, movable);
    return;
  }
  // A negative index also gets null from SlotAt and must not lead to an append.
  if (index < 0) return;
  // Past the end the item goes to the next place, not to the index: index 9 in a list of 5 becomes
  // slot 5.
  TOzm_GridItem* s = AppendSlot(Tag);
  if (!s) return;
  Write(*s, itemNo, value, itemTag, mark, 1, movable);
  ApplyScrollRange(Tag);
}

void TOzm_Grid::RemoveItem(uint16_t itemNo, uint16_t value, uint8_t itemTag, int tab, int index) {
  if (tab < 1 || tab > static_cast<int>(ItemLists.size())) return;
  std::vector<TOzm_GridItem>& list = ItemLists[static_cast<size_t>(tab - 1)];
  for (size_t i = 0; i < list.size(); ++i) {
    // With matches in slots 2 and 6, index -1 clears slot 2, index 6 clears slot 6 and index 3
    // clears nothing. An index given must still hold the named item, so an outdated one does not
    // remove another.
    if (!Matches(list[i], itemNo, value, itemTag) || (index != -1 && static_cast<int>(i) != index)) continue;
    ClearRemoved(list[i]);
    return;
  }
}

// Count is a number of slots: Value takes part in the match and is not reduced. Fewer matches than
// asked for are all cleared, and a count of 0 or less clears none.
void TOzm_Grid::RemoveItemsByKind(uint16_t itemNo, uint16_t value, uint8_t itemTag, int count) {
  const int section = UiGame().BagSectionOfItem(itemNo);
  if (section < 1 || section > static_cast<int>(ItemLists.size())) return;
  for (TOzm_GridItem& s : ItemLists[static_cast<size_t>(section - 1)]) {
    if (count <= 0) return;
    if (!Matches(s, itemNo, value, itemTag)) continue;
    ClearRemoved(s);
    --count;
  }
}

void TOzm_Grid::MoveAllTo(int tab, TOzm_Grid& target) {
  if (tab < 1 || tab > static_cast<int>(ItemLists.size())) return;
  // By index and over the length at the start: the target may be this grid.
  const size_t n = ItemLists[static_cast<size_t>(tab - 1)].size();
  for (size_t i = 0; i < n; ++i) {
    // A copy, because RemoveItem zeroes the slot before the item is handed on.
    const TOzm_GridItem s = ItemLists[static_cast<size_t>(tab - 1)][i];
    if (s.ItemNo == 0) continue;
    // Removed before it is added, and by index, so that an equal item elsewhere in the tab stays.
    // When the target is this grid, the item may then settle in the slot just emptied.
    RemoveItem(s.ItemNo, s.Value, s.ItemTag, tab, static_cast<int>(i));
    target.AddItemByKind(s.ItemNo, s.Value, s.ItemTag, s.Mark, 1);
  }
}

// Each part is moved by itself: tabs and scroll bar are siblings of the grid, and the cells hold
// window coordinates, so moving the grid alone would leave them all behind.
void TOzm_Grid::ShiftTop(int32_t Dy) {
  SetTop(Top + Dy);
  for (Twb_TabButton* tab : TabButtons) tab->SetTop(tab->Top + Dy);
  for (std::vector<TOzm_GridImage*>& column : Cells)
    for (TOzm_GridImage* cell : column) cell->SetTop(cell->Top + Dy);
  if (ScrollBar) ScrollBar->ShiftBy(Dy);
}

// Relative to the present row, which is why SelectTab returns the bar to the top before it
// restores a tab's row.
void TOzm_Grid::ScrollRows(uint8_t n) {
  if (!ScrollBar) return;
  for (uint8_t i = 0; i < n; ++i) ScrollBar->LineDown();
}
