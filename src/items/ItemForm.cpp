/*
 * Builds the bag window, lays it out and keeps its pages and scroll rows in step with the bag. The
 * role's bag is the source, while the grid shows a copy, so code that changes the bag must have
 * the grid load it again. Opening compacts the bag, loads the grid, counts the rows and then picks
 * the layout, in that order. Page limits pass from the role's used lengths through MaxRow to the
 * scroll bar, and the row the bar shows is read back at the next count. Cell lookups go to the
 * role's live entries, not to the grid's copy.
 */
#include "items/ItemForm.h"

#include <algorithm>
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "items/EquipImage.h"
#include "items/ListPops.h"
#include "items/PocketImage.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {
// The grid's top in the two layouts; everything of the pages moves with it.
constexpr int32_t kGridTop[2] = {146, 159};

// Where the worn slots stand in layout 2; layout 1 lifts them by 35 pixels.
constexpr struct {
  // Rows pair with EquipSlots by position, so both need the same length and order. Y is the layout
  // 2 value.
  int32_t Slot, X, Y;
} kWorn[] = {{1, 322, 129}, {2, 371, 132}, {3, 379, 220}, {4, 325, 249},
             {6, 327, 188}, {7, 399, 177}, {8, 398, 260}, {9, 392, 300}};

// The pages 3 and 4 are not shown on these maps.
bool NarrowMap() { return wb_SceneCtrl && (wb_SceneCtrl->FMapNo == 1750 || wb_SceneCtrl->FMapNo == 1751); }
}  // namespace

Twb_ItemForm::Twb_ItemForm() {
  SetBounds(150, 30, 523, 458);
  Picture = WidgetPaint().PictureNo("frm004");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(432, 70, 16, 16);
  SetButtonPicture(*CloseButton, "cls002");
  // The pages' tabs stand 20 pixels above the grid, the scroll bar at its right.
  Grid = new TOzm_Grid(this);
  Grid->SetBounds(77, kGridTop[1], 200, 160);
  Grid->Build(0, 0, 0, 0);
  // The last row of a page can be scrolled to the top, no further.
  Grid->OnRowCount = [this](int tab) {
    // The extra page of rows makes the largest first row come out as MaxRow: 20 entries give
    // MaxRow 3, and with 4 rows to a page the count is 7, of which 7 - 4 = 3 can be scrolled away.
    // The tab counts from 0, unlike Page().
    const int32_t pageRows = Grid->ScrollBar ? Grid->ScrollBar->PageRows : 4;
    return tab >= 0 && tab < 4 ? MaxRow[static_cast<size_t>(tab)] + pageRows : pageRows;
  };
  RefreshCounts();
  for (const std::vector<TOzm_GridImage*>& column : Grid->Cells)
    for (TOzm_GridImage* cell : column)
      cell->OnDrop = [this](Twb_Image* source, TObject* target) { DropFromSlot(source, target); };
  Grid->OnCellPress = [this](TOzm_GridImage& cell, TShiftState shift) { SlotPressed(cell, shift); };
  Grid->OnCellDblClick = [this](TOzm_GridImage& cell) { SlotDblClick(cell); };
  // A tab's choice is checked against the map's pages at once.
  for (Twb_TabButton* tab : Grid->TabButtons)
    tab->OnPress = [this](TShiftState, int) {
      // The tab is selected first, so that RefreshCounts judges the page just chosen and can send
      // it back to page 1.
      Grid->SelectTab();
      RefreshCounts();
    };
  SortButton = new Twb_Button(this);
  SortButton->SetBounds(288, 143, 12, 12);
  SetButtonPicture(*SortButton, "scr009");
  SortButton->SetCaption("s");
  // The grid holds a copy of the bag: it takes the sorted bag at once.
  SortButton->OnPress = [this](TShiftState, int) {
    if (!wb_Role1) return;
    wb_Role1->SortBagSections();
    ReloadBag();
  };
  for (size_t i = 0; i < EquipSlots.size(); ++i) {
    EquipSlots[i] = new Twb_EquipImage(this, kWorn[i].Slot);
    EquipSlots[i]->SetBounds(kWorn[i].X, kWorn[i].Y, 36, 36);
    EquipSlots[i]->OnTakenOff = [this] { ReloadBag(); };
    EquipSlots[i]->OnDrop = [this](Twb_Image* source, TObject* target) { DropFromEquipSlot(source, target); };
  }
  for (size_t k = 0; k < PocketSlots.size(); ++k) {
    PocketSlots[k] = new TOzm_PocketImage(this, static_cast<int32_t>(k));
    // The slots stand 40 pixels apart, from 119 for the first to 359 for the seventh.
    PocketSlots[k]->SetBounds(static_cast<int32_t>(k) * 40 + 119, 335, 36, 36);
    PocketSlots[k]->OnTakenOut = [this] { ReloadBag(); };
    PocketSlots[k]->OnDrop = [this](Twb_Image* source, TObject* target) { DropFromPocket(source, target); };
  }
  PouchButton = new Twb_Button(this);
  PouchButton->SetBounds(260, 345, 36, 36);
  SetButtonPicture(*PouchButton, "btn176");
  PouchButton->OnPress = [this](TShiftState, int) { HolderButtonClick(); };
  PouchButton->OnMouseEnter = [this](int32_t, int32_t) { FHolderHover = true; };
  PouchButton->OnMouseLeave = [this](int32_t, int32_t) { FHolderHover = false; };
  Grid->OnCellRightDown = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t slot, int32_t) { UseFromSlot(slot); };
}

// The grid's tag counts from 0 and the bag sections from 1. The clamp keeps an odd tag from
// indexing outside the four pages.
int Twb_ItemForm::Page() const { return std::clamp(Grid->Tag + 1, 1, 4); }

int32_t Twb_ItemForm::RowLimit(int32_t Used) {
  const int32_t n = std::clamp(Used, 0, TRoleBagSection::kEntries);
  // Five cells make a row, and a part row counts as a whole one: 23 entries give 27 / 5 = 5 rows,
  // so the last first row is 4. An empty section would give -1 and is held at 0.
  return std::max((n + 4) / 5 - 1, 0);
}

void Twb_ItemForm::RefreshCounts() {
  TOzm_ScrollBar* bar = Grid->ScrollBar;
  // The bar holds the row of the page shown, newer than the last frame's copy.
  if (bar && static_cast<size_t>(Page() - 1) < Grid->FirstRows.size())
    Grid->FirstRows[static_cast<size_t>(Page() - 1)] = bar->FirstRow;
  if (NarrowMap() && Page() >= 3) {
    // The window's tag is the tab pressed last; the grid's the page shown.
    Grid->Tag = 0;
    Tag = 0;
    for (size_t i = 0; i < Grid->TabButtons.size(); ++i) Grid->TabButtons[i]->SetSelected(i == 0 ? 1 : 0);
  }
  for (int n = 1; n <= 4; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    MaxRow[i] = wb_Role1 ? RowLimit(wb_Role1->Bag(n).Used) : 0;
    // A section that has shrunk pulls its row back: with first row 6 and only 12 entries left, the
    // limit is 16 / 5 - 1 = 2, and the page starts at row 2.
    if (i < Grid->FirstRows.size()) Grid->FirstRows[i] = std::clamp(Grid->FirstRows[i], 0, MaxRow[i]);
  }
  if (!bar) return;
  Grid->ApplyScrollRange();
  const int32_t first = Grid->FirstRows[static_cast<size_t>(Page() - 1)];
  // The clamped row has to go back into the bar, because the next call reads the bar first and
  // would otherwise restore the old row.
  bar->FirstRow = first;
  bar->PlaceThumb();
}

void Twb_ItemForm::ChooseLayout() {
  ArrangeSlots(TOzm_PocketImage::CarriesPouch() ? 1 : 2);
}

void Twb_ItemForm::UpdatePouchFlag() {
  HasPouchItem = wb_Role1 && wb_Role1->CountBagItem(kPouchFlagItem) >= 1 ? 1 : 0;
}

// ShiftTop takes a distance, not a position: going from 159 to 146 shifts by -13, and choosing the
// same layout again shifts by 0.
void Twb_ItemForm::PlaceGrid(int32_t Top) { Grid->ShiftTop(Top - Grid->Top); }

void Twb_ItemForm::ArrangeSlots(int NewLayout) {
  if (NewLayout != 1 && NewLayout != 2) return;
  Layout = static_cast<uint8_t>(NewLayout);
  const bool pockets = NewLayout == 1;
  Picture = WidgetPaint().PictureNo(pockets ? "Nfrm004" : "frm004");
  PlaceGrid(kGridTop[NewLayout - 1]);
  SortButton->SetTop(pockets ? 130 : 143);
  const int32_t lift = pockets ? 35 : 0;
  // The top is worked out from the table, not from the slot's present place, so repeated calls do
  // not lift it twice. Slot 1 stands at 129, or at 129 - 35 = 94 with the pocket row.
  for (size_t i = 0; i < EquipSlots.size(); ++i) EquipSlots[i]->SetTop(kWorn[i].Y - lift);
  // Without the carrier the row takes no room and catches no mouse.
  for (size_t k = 0; k < PocketSlots.size(); ++k)
    PocketSlots[k]->SetBounds(static_cast<int32_t>(k) * 40 + 119, 335, pockets ? 36 : 0, pockets ? 36 : 0);
  // The pocket row ends at 359 + 36 = 395, so the button moves to 410. Its other place at 260
  // would lie over the fourth pocket slot, which spans 239 to 275.
  if (pockets) PouchButton->SetBounds(410, 337, 36, 36);
  else PouchButton->SetBounds(260, 345, 36, 36);
}

void Twb_ItemForm::Paint() {
  const TPoint o = ParentOrigin();
  if (Picture >= 0) WidgetPaint().DrawPicture(Picture, o.X + Left, o.Y + Top, true);
  Grid->Paint();
  // The hint is drawn after the picture and the grid so that it lies on top of them.
  if (FHolderHover) DrawHolderHint();
}

void Twb_ItemForm::SetVisible(bool value) {
  Twb_Form::SetVisible(value);
  // This follows the base call so that the carried item has the last word on the button. The null
  // test covers a call made before the constructor has created it.
  if (PouchButton) PouchButton->SetVisible(wb_Role1 && wb_Role1->CheckItemCount(kHolderItem, 0, 1));
}

void Twb_ItemForm::HolderButtonClick() {
  // The item is looked for again at the click, since it may have left the bag after the button was
  // last shown.
  if (!wb_Role1 || !wb_Role1->CheckItemCount(kHolderItem, 0, 1)) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const uint16_t map = own ? own->GetMapNo() : 0;
  if (map == 1744 || map == 1755) {
    AddNotice("特殊场景不能使用此物品", 0);
    return;
  }
  BuildOzmListPop(255, 121, "");
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
}

void Twb_ItemForm::DrawHolderHint() {
  static constexpr const char* kHint = "百纳袋";
  const TPoint o = ParentOrigin();
  // The button is 36 pixels high, so 38 leaves a gap of 2 below it.
  const int32_t x = o.X + Left + PouchButton->Left, y = o.Y + Top + PouchButton->Top + 38;
  // This is a length in bytes, not characters, and the box gets 8 pixels for each byte plus 4.
  const auto w = static_cast<int32_t>(std::char_traits<char>::length(kHint));
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{x, y, x + 8 * w + 4, y + 19}, 0xFFE0);
  p.DrawText(0, x, y, 1, kHint, 19, 52, 0, 2113, 0);
}

void Twb_ItemForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Catches a change of map while page 3 or 4 is open, when no tab press would trigger the check.
  // On other frames the counts are left alone.
  if (NarrowMap() && Page() >= 3) RefreshCounts();
  Twb_Form::Draw(handler);
}

void Twb_ItemForm::Open() {
  // Compacting comes before the grid loads and the rows are counted, because both would otherwise
  // work from the entries as they stood before.
  if (wb_Role1) wb_Role1->CompactBag();
  Grid->LoadBag();
  RefreshCounts();
  if (wb_MenuHandler) {
    // Shown with the next frame, like every window that a click brings up.
    wb_MenuHandler->ShowLater(this);
    wb_MenuHandler->SetFocus(this);
  }
  ChooseLayout();
  UpdatePouchFlag();
  PouchButton->SetVisible(wb_Role1 && wb_Role1->CheckItemCount(kHolderItem, 0, 1));
}

int32_t Twb_ItemForm::EntryIndex(const TOzm_GridImage& Cell) const {
  if (Cell.Grid() != Grid || !wb_Role1) return -1;
  // The number is compared directly with the section's used length, so it has to count from the
  // section's start and not from the first visible row.
  const int32_t index = Cell.SlotNo();
  // A full section scrolled to its last row shows cells past its end.
  const int32_t used = std::min(wb_Role1->Bag(Page()).Used, TRoleBagSection::kEntries);
  return index >= 0 && index < used ? index : -1;
}

TBagSlotEntry Twb_ItemForm::GetSlotEntry(const TOzm_GridImage& Cell) const {
  // A valid index also proves that the role exists, so it is used unchecked below.
  const int32_t index = EntryIndex(Cell);
  if (index < 0) return {};
  const TRoleBagEntry& e = wb_Role1->Bag(Page()).Entries[static_cast<size_t>(index)];
  // The entry's Wear is handed out as the slot's Tag.
  return {e.Item, e.Value, e.Wear, e.State};
}

bool Twb_ItemForm::IsEmptyBagCell(const TObject* Target) const {
  const auto* cell = dynamic_cast<const TOzm_GridImage*>(Target);
  // A null target or another kind of widget fails the cast and counts as not empty. Emptiness is
  // judged by what the grid shows, so it is only as fresh as the last load.
  return cell && cell->Grid() == Grid && !Grid->CellShowsItem(*cell);
}
