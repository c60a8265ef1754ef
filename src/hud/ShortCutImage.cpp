/*
 * Shows one slot of the role's item bar and answers the mouse on it, with Tag as the slot's index.
 * Paint reads the slot anew on each call, so changes to the bar appear without a notification. A
 * double click runs in two halves: DblClick leaves the item and its limit in wb_ControlForm and
 * asks for a number, and ReleaseAnswer picks them up when the answer comes.
 */
#include "hud/ShortCutImage.h"

#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "hud/ControlForm.h"
#include "hud/ShortCutUse.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/SceneState.h"

void Twb_ShortCutImage::Paint() {
  const TPoint o = ScreenOrigin();
  TRoleItemBarSlot slot;
  // Without a role, or with Tag outside the bar, the slot keeps its default values.
  if (wb_Role1 && Tag >= 0 && Tag < static_cast<int32_t>(wb_Role1->FItemBar.size()))
    slot = wb_Role1->FItemBar[static_cast<size_t>(Tag)];
  SetEmpty(1);
  if (slot.Item != 0) {
    // While dragged the window stack draws the icon at the mouse.
    if (Dragging) {
      if (wb_MenuHandler) wb_MenuHandler->DraggedItem = slot.Item;
    } else {
      WidgetPaint().DrawItemIcon(o.X, o.Y, slot.Item);
    }
    SetEmpty(0);
  }
  Picture = slot.Item;
  // Clearing FHovered makes the info appear once per hover; it is armed again by the next
  // MouseEnter.
  if (!Empty && FHovered && wb_NowTime - FHoverStart > kInfoDelayMs) {
    FHovered = 0;
    UiGame().ShowItemInfo(slot.Item, slot.Value, slot.Wear, o.X, o.Y, -1);
  }
}

void Twb_ShortCutImage::MouseEnter(int32_t a, int32_t b) {
  // A repeated enter during one hover must not restart the clock, or the delay might never run
  // out.
  if (!FHovered) {
    FHoverStart = wb_NowTime;
    FHovered = 1;
  }
  Twb_Image::MouseEnter(a, b);
}

void Twb_ShortCutImage::MouseLeave(int32_t a, int32_t b) {
  FHovered = 0;
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
  Twb_Image::MouseLeave(a, b);
}

void Twb_ShortCutImage::DblClick() {
  const int32_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
  // On these maps a double click does nothing.
  if ((map >= 1741 && map <= 1743) || map == 1750 || map == 1751 || map == 6457) return;
  if (SharkRaceMenuShown() || !wb_Role1 || !wb_ControlForm) return;
  if (Tag < 0 || Tag >= static_cast<int32_t>(wb_Role1->FItemBar.size())) return;
  const TRoleItemBarSlot slot = wb_Role1->FItemBar[static_cast<size_t>(Tag)];
  if (slot.Item == 0) return;
  // The answer callback receives only Ok and a number, so the item has to be kept where it can be
  // found later.
  wb_ControlForm->FReleaseItem = slot.Item;
  // The piece the bar's release counts for items told apart by value and wear.
  wb_Role1->FBagSelection = TRoleBagEntry{.Item = slot.Item, .Value = slot.Value, .Wear = slot.Wear};
  if (SessionSlot(&TItemsState::wb_ItemForm)) {
    SessionSlot(&TItemsState::wb_ItemForm)->PickItemNo = slot.Item;
    SessionSlot(&TItemsState::wb_ItemForm)->PickExtra = slot.Value;
    SessionSlot(&TItemsState::wb_ItemForm)->PickCount = slot.Wear;
  }
  // Items of special kind 1 are counted by number, value and wear together, since pieces of one
  // number can differ; others are counted by number alone. The count is both the upper bound shown
  // in the question and the limit applied to the answer.
  const int32_t n = GetSpecialItemKind(slot.Item) == 1 ? wb_Role1->CountReservedBagEntry(slot.Item, slot.Value, slot.Wear)
                                                       : wb_Role1->CountReservedBagItem(slot.Item);
  wb_ControlForm->FReleaseLimit = n;
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskNumber("请输入要放置「" + GetItemRecord(slot.Item).NameText() + "」的物品到装备栏的数量" + "(1.." +
                                  std::to_string(n) + ")",
                              0, &ReleaseAnswer);
  if (wb_MenuHandler && wb_TextInputForm->Editor) wb_MenuHandler->SetFocus(wb_TextInputForm->Editor);
}

// The pointers are tested again because the answer arrives after DblClick has returned. A number
// above the limit is cut down, so 9 with a limit of 5 releases 5; zero or less releases nothing.
void Twb_ShortCutImage::ReleaseAnswer(bool Ok, int32_t Number) {
  if (!Ok || Number <= 0 || !wb_ControlForm || !wb_Role1) return;
  wb_Role1->RemoveShortcutsOfItem(wb_ControlForm->FReleaseItem, std::min(Number, wb_ControlForm->FReleaseLimit));
}

// A right click uses the slot at once, without a question; Tag is passed on unchecked.
void Twb_ShortCutImage::RightMouseDown(TShiftState, int, int) { UseShortcutSlot(Tag); }
