#include "items/ItemForm.h"

#include "items/EquipImage.h"
#include "items/PocketImage.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"

Twb_ItemForm::Twb_ItemForm() {
  SetBounds(150, 30, 523, 458);
  Picture = WidgetPaint().PictureNo("frm004");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->Picture = WidgetPaint().PictureNo("cls002");
  // The pages' tabs stand 20 pixels above the grid, the scroll bar at its right.
  Grid = new TOzm_Grid(this);
  Grid->SetBounds(77, 159, 200, 160);
  Grid->Build(0, 0, 0, 0);
  Grid->ApplyScrollRange();
  for (const std::vector<TOzm_GridImage*>& column : Grid->Cells)
    for (TOzm_GridImage* cell : column)
      cell->OnDrop = [this](Twb_Image* source, TObject* target) { DropFromSlot(source, target); };
  // What is worn, placed around the figure of the background.
  static constexpr struct {
    int32_t Slot, X, Y;
  } kWorn[] = {{1, 322, 129}, {2, 371, 132}, {3, 379, 220}, {4, 325, 249},
               {6, 327, 188}, {7, 399, 177}, {8, 398, 260}, {9, 392, 300}};
  SortButton = new Twb_Button(this);
  SortButton->SetBounds(288, 143, 12, 12);
  SortButton->Picture = WidgetPaint().PictureNo("scr009");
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
  }
  for (size_t k = 0; k < PocketSlots.size(); ++k) {
    PocketSlots[k] = new TOzm_PocketImage(this, static_cast<int32_t>(k));
    PocketSlots[k]->SetBounds(static_cast<int32_t>(k) * 40 + 119, 335, 36, 36);
    PocketSlots[k]->OnTakenOut = [this] { ReloadBag(); };
  }
  Grid->OnCellRightDown = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t slot, int32_t) {
    const int page = Grid->Tag + 1;
    if (page == 1 || page == 2) PutOnFromSlot(page, slot);
    else UseFromSlot(slot);
  };
}

void Twb_ItemForm::ArrangeSlots(int NewLayout) {
  if (NewLayout != 1 && NewLayout != 2) return;
  // The pocket row itself comes with the waist pouch's slots.
  Layout = static_cast<uint8_t>(NewLayout);
  SortButton->SetTop(NewLayout == 1 ? 130 : 143);
  Picture = WidgetPaint().PictureNo(NewLayout == 1 ? "Nfrm004" : "frm004");
}

void Twb_ItemForm::Paint() {
  const TPoint o = ParentOrigin();
  if (Picture >= 0) WidgetPaint().DrawPicture(Picture, o.X + Left, o.Y + Top, true);
  Grid->Paint();
}

void Twb_ItemForm::Open() {
  Grid->LoadBag();
  Grid->ApplyScrollRange();
  if (!wb_MenuHandler) return;
  // Shown with the next frame, like every window that a click brings up.
  wb_MenuHandler->ShowLater(this);
  wb_MenuHandler->SetFocus(this);
}
