// The bag window's slots under the mouse: a press on a bag cell (item links, the
// summoning rings, the maze map), its double click (the amount prompt), and the
// pieces of the worn and pouch slots dragged back into the bag.
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/BagWindowAsks.h"
#include "items/EquipImage.h"
#include "items/ItemForm.h"
#include "items/PocketImage.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/RequestBytes.h"
#include "ui/Cursor.h"
#include "ui/EditorItemLink.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "world/ControlState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

constexpr uint16_t kMazeMap = 41004;

bool IsSummonRing(uint16_t Item) { return Item == 23045 || Item == 23046; }

// Pieces whose link would not say enough of them: special kind 3, those with extra
// data, and a few ranges of the attribute and soul pieces.
bool LinkRefused(uint16_t Item) {
  int extra = 0;
  if (GetSpecialItemKind(Item) == 3 || (LookupItemExtra(Item, extra) && extra != 0)) return true;
  return (Item >= 15901 && Item <= 15906) || (Item >= 37186 && Item <= 37191) || (Item >= 37309 && Item <= 37313);
}

// The weapons whose attributes make each piece unique: one at a time.
bool IsSingleAmountWeapon(uint16_t Item) {
  static constexpr uint16_t kRanges[][2] = {{11179, 11184}, {12180, 12185}, {13104, 13109}, {14094, 14099},
                                            {15118, 15123}, {15901, 15906}, {18119, 18124}};
  for (const auto& r : kRanges)
    if (Item >= r[0] && Item <= r[1]) return true;
  return false;
}

std::string Token(uint16_t Item, uint16_t Value, uint8_t Tag) {
  return std::string(1, '\0') + wb_req::U16(Item) + wb_req::U16(Value) +
         std::string(1, static_cast<char>(Tag));
}

void SendSummon(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (wb_MsgSender) SendRingSummon(*wb_MsgSender, Item, Value, Tag);
  AddNotice("要求召唤询问讯息已送出", 2);
}

}  // namespace

bool Twb_ItemForm::LinkItemToChat(uint16_t Item, uint16_t Value, uint8_t Tag, TShiftState Shift) {
  if (Item == 0 || !(Shift & ssCtrl)) return false;
  Twb_Editor* editor = bag_asks::FocusedChatEditor();
  if (!editor) return false;
  if (LinkRefused(Item)) AddNotice("此类物品无法使用此功能", 0);
  else InsertEditorItemLink(*editor, Token(Item, Value, Tag));
  return true;
}

bool Twb_ItemForm::SummonWithRing(uint16_t Item, uint16_t Value, uint8_t Tag, bool FromBag) {
  if (!IsSummonRing(Item)) return false;
  const bool allowed = wb_Role1 && wb_Role1->CanUseRingHere();
  if (allowed && FromBag) {
    if (Value == 0 && Tag == 200) {
      // An unbound ring: the player points at the person first.
      Twb_Cursor::LoadCursorFile(101, "cursor\\cur24_02.ani");
      if (wb_Cursor) {
        wb_Cursor->SetKind(101);
        wb_Cursor->ItemNo = Item;
        wb_Cursor->SetClickAction(
            [](TMouseButton, TShiftState) { bag_asks::RingQuestionClick(); });
      }
      AddNotice("请选择要赠与的对象", 2);
    } else {
      SendSummon(Item, Value, Tag);
    }
  } else if (allowed) {
    // A worn ring has no way to point at someone.
    if (Value != 0 || Tag == 1) {
      SendSummon(Item, Value, Tag);
      if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
    } else {
      AddNotice("尚未指定召唤对象", 0);
    }
  }
  if (FromBag && wb_MenuHandler) wb_MenuHandler->HideLater(this);
  return true;
}

void Twb_ItemForm::SlotPressed(TOzm_GridImage& Cell, TShiftState Shift) {
  if (Cell.Grid() != Grid) return;
  const TBagSlotEntry e = GetSlotEntry(Cell);
  if (wb_Cursor) wb_Cursor->ShortcutSlot = 255;
  LinkItemToChat(e.Item, e.Value, e.Tag, Shift);
  SummonWithRing(e.Item, e.Value, e.Tag, true);
  if (e.Item == kMazeMap) {
    bag_asks::OpenMazeMap();
    if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
  }
}

void Twb_ItemForm::SlotDblClick(TOzm_GridImage& Cell) {
  if (Cell.Grid() != Grid || !Grid->CellShowsItem(Cell)) return;
  const TBagSlotEntry e = GetSlotEntry(Cell);
  PickExtra = e.Value;
  PickCount = e.Tag;
  if (e.Item == 0 || !wb_Role1) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!wb_ControlState || !wb_ControlState->Visible) return;
  if (own && (own->FOnShip != 0 || own->FOnShipId != 0)) return;
  PickItemNo = e.Item;
  PickPage = static_cast<uint8_t>(Page());
  const int special = GetSpecialItemKind(e.Item);
  int extra = 0;
  const bool byPiece = special == 1 || special == 2 || (LookupItemExtra(e.Item, extra) && extra != 0);
  int32_t amount = byPiece ? wb_Role1->CountMatchingFreeBagItem(e.Item, e.Value, e.Tag)
                           : wb_Role1->CountFreeBagItem(e.Item);
  if (IsSingleAmountWeapon(e.Item)) amount = 1;
  PickLimit = amount;
  const std::string name = GetItemRecordIndex(e.Item) != 0 ? GetItemRecord(e.Item).NameText() : std::string();
  bag_asks::OpenBonusForm(4, name + "#@#" + "(1.." + std::to_string(amount) + ")");
}

void Twb_ItemForm::DropFromEquipSlot(Twb_Image* Source, TObject* Target) {
  auto* worn = dynamic_cast<Twb_EquipImage*>(Source);
  if (!worn || !wb_Role1 || !IsEmptyBagCell(Target)) return;
  wb_Role1->UnequipSlot(worn->Tag);
  ReloadBag();
}

void Twb_ItemForm::DropFromPocket(Twb_Image* Source, TObject* Target) {
  auto* pocket = dynamic_cast<TOzm_PocketImage*>(Source);
  if (!pocket || !wb_Role1 || !IsEmptyBagCell(Target)) return;
  wb_Role1->TakeFromPouch(pocket->Tag);
  ReloadBag();
}
