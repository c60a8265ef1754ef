// The item grid on screen: drawing, the tab switch, sorting, and drag and drop
// between grids.
#include <utility>

#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/WidgetPaint.h"

namespace {
void Clear(TOzm_GridItem& s, uint8_t state) {
  const uint8_t side = s.Side;
  s = TOzm_GridItem{};
  s.State = state;
  s.Side = side;
}
}  // namespace

bool TOzm_Grid::Drawable(const TOzm_GridItem& item, int tab) {
  if (item.ItemNo == 0 || item.State != 1 || (item.Mark & 0x7F) >= 16) return false;
  // The third tab never shows this range of items.
  return !(tab == 2 && item.ItemNo >= 47037 && item.ItemNo <= 47072);
}

bool TOzm_Grid::CellShowsItem(const TOzm_GridImage& cell) {
  const TOzm_GridItem* s = SlotAt(Tag, cell.SlotNo());
  return Tag >= 0 && Tag <= 3 && s && Drawable(*s, Tag);
}

void TOzm_Grid::Paint() {
  if (!Visible) return;
  const TPoint o = ScreenOrigin();
  if (Picture != -1) WidgetPaint().DrawPicture(Picture, o.X, o.Y, true);
  if (!ScrollBar) return;
  if (Tag >= 0 && Tag < static_cast<int32_t>(FirstRows.size())) FirstRows[static_cast<size_t>(Tag)] = ScrollBar->FirstRow;
  ScrollBar->Paint();
}

void TOzm_Grid::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (TabCount > 0 && Tag >= 0 && Tag < static_cast<int32_t>(TabButtons.size()))
    TabButtons[static_cast<size_t>(Tag)]->Draw(handler);
  for (const std::vector<TOzm_GridImage*>& column : Cells)
    for (TOzm_GridImage* cell : column) cell->Draw(handler);
}

void TOzm_Grid::SelectTab() {
  const int32_t chosen = Parent ? Parent->Tag : Tag;
  for (size_t i = 0; i < TabButtons.size(); ++i) {
    const bool on = static_cast<int32_t>(i) == chosen;
    TabButtons[i]->SetSelected(on ? 1 : 0);
    if (on) Tag = chosen;
  }
  if (!ScrollBar) return;
  ScrollBar->FirstRow = 0;
  ScrollBar->ScrollToTop();
  ApplyScrollRange(Tag);
  // The tab comes back at the row it was left at.
  if (Tag >= 0 && Tag < static_cast<int32_t>(FirstRows.size())) {
    const int32_t rows = FirstRows[static_cast<size_t>(Tag)];
    ScrollRows(static_cast<uint8_t>(rows < 0 ? 0 : rows > 255 ? 255 : rows));
  }
}

bool TOzm_Grid::FireMove(const TMoveEvent& event, const TOzm_GridItem& item, uint8_t swap, uint16_t slot,
                         const std::string& caption) const {
  return !event || event(item.ItemNo, item.Value, item.ItemTag, swap, slot, caption);
}

void TOzm_Grid::DropItem(Twb_Image* source, TObject* target) {
  auto* from = dynamic_cast<TOzm_GridImage*>(source);
  auto* to = dynamic_cast<TOzm_GridImage*>(target);
  if (Locked || !from || !to) return;
  TOzm_Grid& s = *this;
  TOzm_Grid* tp = to->Grid();
  if (!tp || tp == &s || from->Grid() != &s) return;
  TOzm_Grid& t = *tp;
  if (s.ByKind && t.ByKind && s.Tag != t.Tag) return;

  const int32_t sn = from->SlotNo();
  const TOzm_GridItem* sp = s.SlotAt(s.Tag, sn);
  if (!sp || sp->Movable == 0 || sp->Side == t.Mode) return;
  const TOzm_GridItem item = *sp;
  const int32_t tn = to->SlotNo();
  const uint16_t sn16 = static_cast<uint16_t>(sn), tn16 = static_cast<uint16_t>(tn);

  if (!t.CellShowsItem(*to)) {
    if (t.OnCanAccept && !t.OnCanAccept(item.ItemNo, t.Tag)) return;
    if (!FireMove(t.OnItemIn, item, 0, tn16, s.Caption)) return;
    if (!FireMove(t.OnItemFrom, item, 0, sn16, t.Caption)) return;
    if (t.ByKind)
      t.AddItemByKind(item.ItemNo, item.Value, item.ItemTag, item.Mark, 1);
    else
      t.PlaceItemAt(item.ItemNo, item.Value, item.ItemTag, item.Mark, 1, tn, 0);
    // By index again: the target may have grown a list of this grid.
    if (TOzm_GridItem* back = s.SlotAt(s.Tag, sn)) Clear(*back, 3);
    return;
  }

  // A swap.
  if (t.Locked || t.NoSwap) return;
  const TOzm_GridItem* tp2 = t.SlotAt(t.Tag, tn);
  if (!tp2 || tp2->Movable == 0) return;
  const TOzm_GridItem other = *tp2;
  if (t.OnCanAccept && !t.OnCanAccept(item.ItemNo, t.Tag)) return;
  if (!FireMove(t.OnItemOut, other, 1, tn16, std::string())) return;
  if (!FireMove(t.OnItemIn, item, 1, tn16, s.Caption)) return;
  if (!FireMove(t.OnItemFrom, item, 0, sn16, t.Caption)) return;
  if (t.ByKind) {
    // A view by kind takes the item into its tab and sends nothing back. The item
    // has left the source all the same: it is hidden there as after a drop onto an
    // empty cell, so that it cannot be dragged (and offered) a second time.
    t.AddItemByKind(item.ItemNo, item.Value, item.ItemTag, item.Mark, 1);
    if (TOzm_GridItem* back = s.SlotAt(s.Tag, sn)) Clear(*back, 3);
    return;
  }
  t.PlaceItemAt(item.ItemNo, item.Value, item.ItemTag, item.Mark, 1, tn, 1);
  if (s.ByKind) {
    s.AddItemByKind(other.ItemNo, other.Value, other.ItemTag, other.Mark, 1);
    if (TOzm_GridItem* back = s.SlotAt(s.Tag, sn)) Clear(*back, 0);
    return;
  }
  if (TOzm_GridItem* back = s.SlotAt(s.Tag, sn)) {
    back->ItemNo = other.ItemNo;
    back->Value = other.Value;
    back->ItemTag = other.ItemTag;
    back->Mark = other.Mark;
    back->State = 1;
    back->Movable = 1;
  }
}

void TOzm_Grid::SortItems() {
  for (std::vector<TOzm_GridItem>& list : ItemLists) {
    const size_t n = list.size();
    for (size_t j = 0; j < n; ++j)
      for (size_t k = j + 1; k < n; ++k)
        if (ShouldSwapGridItems(list[j].ItemNo, list[k].ItemNo, list[j].Mark)) std::swap(list[j], list[k]);
  }
}
