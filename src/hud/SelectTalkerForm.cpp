/*
 * Collects a player's name and passes it to whichever chat window is in use. FocusEditor starts
 * each round with an empty field, the text then comes from typing, and ApplyClick reads it and
 * picks the receiver. The receiver is looked up at the moment of the click, so it depends on what
 * is open then and not on what was open when this window appeared.
 */
#include "hud/SelectTalkerForm.h"

#include "engine/util/NotBuilt.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "hud/Ozm_CtrlBoat.h"
#include "items/CommandAsks.h"
#include "hud/ControlForm.h"
#include "hud/TalkerPop.h"
#include "text/ChineseType.h"
#include "text/GlyphRender.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "hud/HudState.h"

Twb_SelectTalkerForm::Twb_SelectTalkerForm() {
  SetBounds(300, 150, 205, 142);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ivt002");
  const bool simplified = IsSimplifiedChinese(false);
  FNameEdit = new Twb_Editor(this);
  FNameEdit->SetBounds(43, 50, 100, 20);
  FNameEdit->SetMaxLength(16);
  FNameEdit->Visible = true;
  FNameEdit->Enabled = true;
  FNameEdit->OnEnter = [this](uint16_t&, TShiftState) { EditorEnter(); };
  FOkButton = AddModalButton(this, 46, 93, simplified ? "ivt003s" : "ivt003");
  FOkButton->OnPress = [this](TShiftState, int) { ApplyClick(); };
  FCancelButton = AddModalButton(this, 115, 93, simplified ? "ivt004s" : "ivt004");
  FListButton = new Twb_Button(this);
  FListButton->SetBounds(148, 50, 17, 20);
  SetButtonPicture(*FListButton, "ivt005");
  FListButton->OnPress = [this](TShiftState, int) { ShowPartners(); };
}

void Twb_SelectTalkerForm::FocusEditor() {
  FNameEdit->Clear();
  SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FNameEdit);
}

// The first match takes the name and the order is the priority: an open ship window wins even
// while the control panel is visible. The name is passed on unchecked, so an empty field hands
// over an empty name.
void Twb_SelectTalkerForm::ApplyClick() {
  const std::string name = FNameEdit->Text;
  Twb_ControlForm* panel = wb_ControlForm;
  const bool panelShown = panel && panel->Visible;
  if (SessionSlot(&THudState::wb_CtrlBoat)) {
    SessionSlot(&THudState::wb_CtrlBoat)->SetTalkTargetByName(name);
  } else if (command_asks::ShipChat(TShipChatWindow::Warehouse).Shown) {
    // The warehouse is reached through the command_asks functions, not through a window pointer as
    // the others are.
    command_asks::SetShipTalkTarget(name);
  } else if (wb_Warkind19Form && wb_Warkind19Form->Visible && !panelShown) {
    // The war window may exist and be visible beside the panel; it gets the name only while the
    // panel is absent or hidden.
    wb_Warkind19Form->SetTalkTargetByName(name);
  } else if (panelShown) {
    panel->SetTalkTargetByName(true, name);
  }
}

// Enter goes through the button's own MouseDown instead of calling ApplyClick, so the key takes
// the same path as a mouse press. The button gets the real mouse position, or (0, 0) without a
// menu handler.
void Twb_SelectTalkerForm::EditorEnter() {
  const int32_t x = wb_MenuHandler ? wb_MenuHandler->MouseX : 0;
  const int32_t y = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  FOkButton->MouseDown(TShiftState{}, x, y);
}

void Twb_SelectTalkerForm::ShowPartners() {
  if (Twb_TalkerPop* pop = SessionSlot(&THudState::wb_TalkerPop)) pop->PopupAt(0, 0);
}

void Twb_SelectTalkerForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 40, Top + 24, 1, "请输入传音对象", 18, 200, 0, 0x0841, tsPlain);
}

void Twb_SelectTalkerForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Only the picture's opaque part holds the mouse.
  const int32_t x = handler.MouseX - Left, y = handler.MouseY - Top;
  // The rectangle is tested first, so the picture is asked only about points inside the window's
  // bounds.
  if (x >= 0 && y >= 0 && x < Width && y < Height && WidgetPaint().IsOpaqueAt(Picture, x, y)) handler.Hover = this;
  DrawChildren(handler);
}
