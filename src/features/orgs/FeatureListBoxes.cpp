/*
 * Draws list rows and turns mouse positions into row numbers. Drawing and pressing both measure a
 * row through TextRect, so what lights up and what can be clicked change together. The paged lists
 * ask their owner for the page on each call and keep Selected relative to that page. Drawing has
 * effects beyond the screen: it claims the hover, opens item descriptions, loads recipes and moves
 * the view to a work place. A click on a paged list therefore mostly sets Selected, and the next
 * Draw acts on it.
 */
#include "features/orgs/FeatureListBoxes.h"

#include <string>

#include "features/orgs/ZoneStoreForm.h"
#include "net/requests/OrgRequests.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/session/SessionContext.h"

namespace {

// How a row is drawn. The colours are 16-bit 5-6-5 values, so 0xF800 is red, 0x07E0 green, 0x001F
// blue and 0xFFE0 yellow. kSelected is the one style that passes Transparent 0.
struct TRowStyle {
  uint8_t Transparent;
  uint16_t Back, Text;
};
constexpr TRowStyle kNormal{1, 0, 0xF800};
constexpr TRowStyle kNormalWhite{1, 0, 0xFFFF};
constexpr TRowStyle kHover{1, 0xF800, 0x07E0};
constexpr TRowStyle kHoverOnWhite{1, 0xFFFF, 0x07E0};
constexpr TRowStyle kSelected{0, 0x001F, 0xFFE0};
constexpr TRowStyle kHeader{1, 0, 0xFFE0};

// Rows per page of the work and store lists.
constexpr int32_t kTenRows = 10;

void DrawRow(const Twb_ListBox& b, int32_t x, int32_t y, const std::string& text, TRowStyle s, int32_t wrap) {
  WidgetPaint().DrawText(0, x, y, s.Transparent, text, b.CellHeight, wrap, s.Back, s.Text, 0);
}

// A row's text on the screen, as wide as its bytes.
TRect TextRect(const Twb_ListBox& b, int32_t x, int32_t y, const std::string& text, int32_t extra = 0) {
  // Ten bytes at a CellWidth of 8 starting at x = 100 end at 180. A positive extra widens the area
  // to the right, a negative one narrows it.
  return TRect{x, y, x + extra + static_cast<int32_t>(text.size()) * b.CellWidth, y + b.CellHeight};
}

void ClaimHover(Twb_ListBox& b, Twb_MenuHandler& h, const TRect& r) {
  // A later claim in the same pass overwrites an earlier one, so the list drawn last under the
  // mouse keeps the hover.
  if (r.Contains(h.MouseX, h.MouseY)) h.Hover = &b;
}

// Must hold before ItemText is called, which indexes Items without a bounds check.
bool HasItem(const Twb_ListBox& b, int32_t i) { return i >= 0 && i < static_cast<int32_t>(b.Items.size()); }

const std::string& ItemText(const Twb_ListBox& b, int32_t i) { return b.Items[static_cast<size_t>(i)]; }

// A list without an owner reads as page 0, so it still draws its first rows.
int32_t PageOf(const IListPageOwner* owner) { return owner ? owner->ListPage() : 0; }

// The work lists of the headquarters and the house.
void DrawWorkList(Twb_ListBox& b, IWorkListOwner* owner, Twb_MenuHandler& h) {
  const TPoint o = b.ScreenOrigin();
  // Page 2 starts at item 20, so row 3 on that page is item 23.
  const int32_t first = PageOf(owner) * kTenRows;
  for (int32_t p = 0; p < kTenRows; ++p) {
    const int32_t i = first + p;
    // The last page may be short, so missing items are passed over. The selected row is left to
    // the block below, which draws it in its own style.
    if (!HasItem(b, i) || p == b.Selected) continue;
    const int32_t y = o.Y + 10 + p * b.CellHeight;
    const bool lit = TextRect(b, o.X, y, ItemText(b, i)).Contains(h.MouseX, h.MouseY);
    DrawRow(b, o.X, y, ItemText(b, i), lit ? kHover : kNormal, b.Width);
  }
  // Selected is a row of the page, so the page start is added before the item is looked up; the
  // same Selected names another work place once the page changes.
  if (b.Selected >= 0 && b.Selected < kTenRows && HasItem(b, first + b.Selected)) {
    DrawRow(b, o.X, o.Y + 10 + b.Selected * b.CellHeight, ItemText(b, first + b.Selected), kSelected, b.Width);
    // The view keeps centring on the place until the window lets it go.
    if (owner && owner->FollowState() < 2) owner->SelectWorkPlace(static_cast<int16_t>(first + b.Selected));
  }
  ClaimHover(b, h, TRect{o.X, o.Y + 10, o.X + b.Width, o.Y + 10 + b.Height});
}

// Selects the row under the press and sets the follow state to 0, so that the next DrawWorkList
// calls SelectWorkPlace for it. A press beside the rows leaves both as they were.
void PressWorkList(Twb_ListBox& b, IWorkListOwner* owner, int x, int y) {
  const TPoint o = b.ScreenOrigin();
  const int32_t first = PageOf(owner) * kTenRows;
  for (int32_t p = 0; p < kTenRows; ++p) {
    if (!HasItem(b, first + p)) continue;
    // A press counts up to 20 pixels past the end of the text, further than the row lights up in
    // DrawWorkList.
    if (TextRect(b, o.X, o.Y + 10 + p * b.CellHeight, ItemText(b, first + p), 20).Contains(x, y)) {
      b.Selected = p;
      if (owner) owner->SetFollowState(0);
      break;
    }
  }
  // Called for a miss too, with the earlier selection, which may be -1.
  if (b.OnSelect) b.OnSelect(b.Selected);
}

// The store lists: white rows under a header, lit under the mouse, never selected.
void DrawStoreList(Twb_ListBox& b, const IListPageOwner* owner, Twb_MenuHandler& h) {
  const TPoint o = b.ScreenOrigin();
  const int32_t first = PageOf(owner) * kTenRows;
  for (int32_t p = 0; p < kTenRows; ++p) {
    if (!HasItem(b, first + p)) continue;
    const int32_t y = o.Y + 10 + p * b.CellHeight;
    const bool lit = TextRect(b, o.X, y, ItemText(b, first + p)).Contains(h.MouseX, h.MouseY);
    DrawRow(b, o.X, y, ItemText(b, first + p), lit ? kHover : kNormalWhite, b.Width);
  }
  // With a CellHeight of 18 the header stands at o.Y - 12, which is 22 pixels above the first row.
  DrawRow(b, o.X, o.Y + b.CellHeight - 30, "物品名称        全部数量       剩余数量", kHeader, b.Width);
}

}  // namespace

// ---- The recipe list ----

int32_t TFep_ListBox3::Page() const { return PageOf(Pager()); }

void TFep_ListBox3::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_ListBox::SetBounds(left, top, width, height);
  // Without a remembered row, the next Draw treats the row under the mouse as newly reached and
  // opens its description again.
  HoverItem = -1;
}

// Handles the hover first, then the selection. The selected row is skipped in the loop and drawn
// afterwards, once its recipe is loaded.
void TFep_ListBox3::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  IUiGame& game = UiGame();
  const TPoint o = ScreenOrigin();
  const int32_t rows = RowsPerPage();
  const int32_t first = Page() * rows;
  bool hovered = false;
  for (int32_t p = 0; p < rows; ++p) {
    const int32_t i = first + p;
    if (!HasItem(*this, i)) continue;
    const int32_t y = o.Y + 10 + p * CellHeight;
    const std::string& text = ItemText(*this, i);
    if (TextRect(*this, o.X + 10, y, text).Contains(h.MouseX, h.MouseY)) {
      // The description is opened once per row the mouse comes to. Rows past the
      // window's tables have no item to describe.
      if (i != HoverItem && Owner && i < IRecipeListOwner::kRecipeRows)
        game.ShowItemInfo(Owner->RecipeItemNo(i), 0, -1, 25, 25, Owner->RecipeCount(i));
      // Holds the item index, not the row on the page. It is also set for rows past the tables, so
      // that leaving them resets it as well.
      HoverItem = static_cast<int16_t>(i);
      hovered = true;
      if (p != Selected) DrawRow(*this, o.X + 10, y, text, kHover, Width);
    } else if (p != Selected) {
      DrawRow(*this, o.X + 10, y, text, kNormal, Width);
    }
  }
  // Resetting HoverItem makes the hide happen once when the mouse leaves the rows, not on each
  // draw.
  if (!hovered && HoverItem != -1) {
    game.HideItemInfo();
    HoverItem = -1;
  }
  const int32_t selected = first + Selected;
  if (Selected >= 0 && HasItem(*this, selected)) {
    if (Owner && selected != Owner->CurrentRecipe() && selected < IRecipeListOwner::kRecipeRows) {
      const uint16_t itemNo = Owner->RecipeItemNo(selected);
      // Storing the row makes CurrentRecipe equal to it, which keeps the following draws from
      // loading the same recipe again.
      Owner->SetCurrentRecipe(selected, itemNo);
      Owner->ShowRecipe(itemNo);
    }
    DrawRow(*this, o.X + 10, o.Y + 10 + Selected * CellHeight, ItemText(*this, selected), kSelected, Width);
    // Comes after the load above, so the picture belongs to the row just selected.
    if (Owner) WidgetPaint().DrawItemPicture(o.X + 140, o.Y, Owner->CurrentItemNo());
  }
  ClaimHover(*this, h, TRect{o.X + 10, o.Y, o.X + 10 + Width, o.Y + Height});
}

// Tries the rows first, with 16 pixels of slack after the text. The fallback turns the item index
// in HoverItem into a row of the page: on page 1 of 14 rows, item 17 becomes row 3.
void TFep_ListBox3::MouseDown(TShiftState, int x, int y) {
  const TPoint o = ScreenOrigin();
  const int32_t rows = RowsPerPage();
  const int32_t first = Page() * rows;
  bool hit = false;
  for (int32_t p = 0; p < rows && !hit; ++p) {
    if (!HasItem(*this, first + p)) continue;
    if (TextRect(*this, o.X + 10, o.Y + 10 + p * CellHeight, ItemText(*this, first + p), 16).Contains(x, y)) {
      Selected = p;
      hit = true;
    }
  }
  // Beside the rows the row found under the mouse at the last draw counts.
  if (!hit && HoverItem != -1) Selected = HoverItem - first;
  if (OnSelect) OnSelect(Selected);
}

// ---- The material list ----

void TFep_ListBox4::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  const TPoint o = ScreenOrigin();
  // Draws all items without paging, whatever the box's Height.
  for (int32_t i = 0; i < static_cast<int32_t>(Items.size()); ++i)
    DrawRow(*this, o.X + 10, o.Y + 10 + i * CellHeight, ItemText(*this, i), kNormalWhite, Width + 16);
  ClaimHover(*this, h, TRect{o.X + 10, o.Y, o.X + 10 + Width, o.Y + Height});
}

// ---- The headquarters work, store and box lists ----

void TFep_ListBox5::Draw(Twb_MenuHandler& h) { DrawWorkList(*this, WorkOwner, h); }

void TFep_ListBox5::MouseDown(TShiftState, int x, int y) { PressWorkList(*this, WorkOwner, x, y); }

void TFep_ListBox6::Draw(Twb_MenuHandler& h) { DrawStoreList(*this, PageOwner, h); }

// Does not page, although its base class does: Selected is the item index itself.
void TFep_ListBox7::Draw(Twb_MenuHandler& h) {
  const TPoint o = ScreenOrigin();
  for (int32_t i = 0; i < static_cast<int32_t>(Items.size()); ++i) {
    if (i == Selected) continue;
    const int32_t y = o.Y + 10 + i * CellHeight;
    const bool lit = TextRect(*this, o.X, y, ItemText(*this, i)).Contains(h.MouseX, h.MouseY);
    DrawRow(*this, o.X, y, ItemText(*this, i), lit ? kHoverOnWhite : kNormal, Width);
  }
  if (HasItem(*this, Selected))
    DrawRow(*this, o.X, o.Y + 10 + Selected * CellHeight, ItemText(*this, Selected), kSelected, Width);
  ClaimHover(*this, h, TRect{o.X, o.Y + 10, o.X + Width, o.Y + 10 + Height});
}

void TFep_ListBox7::MouseDown(TShiftState, int x, int y) {
  const TPoint o = ScreenOrigin();
  for (int32_t i = 0; i < static_cast<int32_t>(Items.size()); ++i) {
    if (!TextRect(*this, o.X, o.Y + 10 + i * CellHeight, ItemText(*this, i), 20).Contains(x, y)) continue;
    Selected = i;
    if (i == 0 && MenuOwner) MenuOwner->OpenBankItemWindow();
    // Without a request sender nothing is sent, but the menu still closes below. Without a
    // MenuOwner the flag byte is 0.
    if (Twb_MsgSender* rq = GameContext().Requests(); i == 1 && rq) {
      const uint8_t flag = MenuOwner && MenuOwner->BoxKindFlag() ? 0x01 : 0x00;
      SendHQRequest(*rq, 10, 0, std::string(1, static_cast<char>(flag)), false);  // 10 carries no rest choice
    }
    break;
  }
  // Has to come before CloseMenu. It also runs when no row was hit, with the selection as it was.
  if (OnSelect) OnSelect(Selected);
  // The menu ends with any click; nothing of it may be used after this.
  if (MenuOwner) MenuOwner->CloseMenu();
}

// ---- The house lists ----

void TQOR_ListBox3::MouseDown(TShiftState, int x, int y) {
  const TPoint o = ScreenOrigin();
  // The -7 ends the area short of the text: ten bytes at a CellWidth of 8 can be picked over 73
  // pixels, not 80. The first row hit wins.
  for (int32_t i = 0; i < static_cast<int32_t>(Items.size()); ++i)
    if (TextRect(*this, o.X + 10, o.Y + 10 + i * CellHeight, ItemText(*this, i), -7).Contains(x, y)) {
      Selected = i;
      break;
    }
  if (OnSelect) OnSelect(Selected);
}

// Shares DrawWorkList and PressWorkList with TFep_ListBox5, so a change to either shows in both
// windows.
void TQOR_ListBox5::Draw(Twb_MenuHandler& h) { DrawWorkList(*this, WorkOwner, h); }

void TQOR_ListBox5::MouseDown(TShiftState, int x, int y) { PressWorkList(*this, WorkOwner, x, y); }

void TQOR_ListBox6::Draw(Twb_MenuHandler& h) { DrawStoreList(*this, PageOwner, h); }
