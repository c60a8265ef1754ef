/*
 * Gives the box windows their shared steps for holding input, ending, sending and drawing. A
 * window's drawing code comes through here each frame: the modal hold is renewed first, then the
 * hint and pop-up of the hovered cell, then the children. Requests and modal changes are skipped
 * when their global object is null.
 */
#include "features/mall/slots/BoxWindowKit.h"

#include "engine/tables/ItemTable.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "net/Commute.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"

namespace boxes {

void HoldModal(Twb_GrBasic* Window) {
  if (!wb_MenuHandler) return;
  Twb_MenuHandler& m = *wb_MenuHandler;
  if (m.ModalOwner && m.ModalOwner != Window) return;
  // A hold already in place stops here, so the focus is not set again on every frame.
  if (m.ModalOwner == Window && m.ModalFlags == 1) return;
  m.SetFocus(Window);
  m.SetModal(1, Window);
}

void EndWindow(Twb_GrBasic* Window) {
  // A hold that belongs to another window stays, for instance that of a question box open over the
  // board.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == Window) wb_MenuHandler->SetModal(0, nullptr);
  if (wb_GameSession && wb_GameSession->Owns(Window)) wb_GameSession->Release(Window);
  DismissForm(Window);
}

std::string ShownKey(const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; }

std::string ItemName(uint16_t Item) { return KnownItemName(Item); }

void BoxText(int Size, int32_t X, int32_t Y, const std::string& Text, int Line, int Wrap, uint16_t Colour) {
  WidgetPaint().DrawText(Size, X, Y, 1, Text, Line, Wrap, 0, Colour, 0);
}

void SendBoxRequest(const std::string& Bytes) {
  if (wb_Commute) wb_Commute->SendMsg(Bytes);
}

std::string PrizeLabel(const TBoxPrize& Prize) { return ItemName(Prize.Item) + " X " + std::to_string(Prize.Count); }

void DrawRingFrame(Twb_GrBasic& Window, Twb_MenuHandler& Handler, int Cell, const TBoxPrize& Prize, bool Hook,
                   int& Shown, const std::function<void(int)>& ShowInfo) {
  HoldModal(&Window);
  // A cell the deal left empty (fewer prizes than cells) has nothing to name or
  // describe: no " X 0" beside the pointer, no pop-up of item 0.
  if (Cell > 0 && Prize.Item != 0) {
    const std::string hint = PrizeLabel(Prize);
    BoxText(0, Handler.MouseX + 10, Handler.MouseY - 5, hint, 16, 12 * static_cast<int>(hint.size()), 0xFFFF);
    if (Hook) {
      ShowInfo(Cell);
      Shown = Cell;
    }
  }
  Window.HoverIfInside(Handler);
  Window.DrawChildren(Handler);
}

void ShowCellPrize(int Cell, int Shown, uint16_t Item, uint16_t Value, uint8_t Count, int32_t X) {
  Twb_ItemInfoForm* info = SessionSlot(&TItemsState::wb_ItemInfoForm);
  if (!info || Item == 0) return;
  // The same cell is skipped only while the pop-up is visible; once it has been hidden, hovering
  // that cell fills it again.
  if (info->Visible && Cell == Shown) return;
  info->ShowItem(Item, Value, Count, X, 10, -1);
}

}  // namespace boxes
