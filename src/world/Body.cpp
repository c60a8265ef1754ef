/*
 * Lets a relic be drawn, named and dragged from the map onto the player's own figure. BeginDrag
 * hands it to the cursor, and EndDrag takes it back and passes the object under the mouse to
 * DropOn. A valid drop sends the pick-up request and has the relic table mark the relic pending,
 * which hides it and blocks another drag until its state is set back to lying.
 */
#include "world/Body.h"

#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/BackBuffer.h"
#include "net/requests/ItemsRequests.h"
#include "text/Chinese.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/BodyManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/SceneState.h"

void Twb_Body::Init(int32_t OwnerId, uint16_t ItemNumber, uint16_t RelicValue, uint16_t X, uint16_t Y) {
  FOwner = OwnerId;
  FItem = ItemNumber;
  FValue = RelicValue;
  FX = X;
  FY = Y;
  FState = kLying;
  FOnCursor = 0;
  // Owner 0 skips the lookup. The name is fixed here and does not follow later changes in the
  // player directory.
  const Twb_Player* owner =
      wb_PlayerManager && OwnerId != 0 ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(OwnerId)) : nullptr;
  if (owner)
    FName = owner->GetName() + "的遗物";
  else
    FName = OwnerId != 0 ? "某人的遗物" : "无名遗物";
}

void Twb_Body::Draw(int32_t ViewX, int32_t ViewY) {
  const uint8_t kind = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  if (FState == kPickPending || FOnCursor || !wb_ItemPicDB) return;
  if (kind != 0 && kind != 1 && kind != 6 && kind != 8) return;
  Twb_MenuHandler* router = wb_MenuHandler;
  const int mouseX = router ? router->MouseX : -1, mouseY = router ? router->MouseY : -1;
  // A false result means the mouse is on the picture, so the relic claims the hover.
  if (!wb_ItemPicDB->DrawEquipPicturePick(mouseX, mouseY, FX - 18 - ViewX, FY - 18 - ViewY, kBundleItem) && router)
    router->Hover = this;
}

void Twb_Body::DrawName(int32_t ViewX, int32_t ViewY) const {
  TDirectDrawSurface* back = GameBackBuffer();
  if (!back || !wb_Chinese || FName.empty()) return;
  // Eight pixels a byte: a 10-byte name is 80 wide and starts 40 left of the relic.
  const int width = static_cast<int>(FName.size()) * 8;
  wb_Chinese->DrawText(FX - ViewX - width / 2, FY - ViewY - 8, 1, *back, FName, 15, width + 2, 0, rgb565::kGreen, 0);
}

void Twb_Body::BeginDrag() {
  if (FState != kLying) return;
  FOnCursor = 1;
  if (wb_Cursor) {
    wb_Cursor->SetHolding(1);
    wb_Cursor->HeldObject = this;
    wb_Cursor->DrawHeld = 1;
  }
  if (wb_ItemPicDB) wb_ItemPicDB->CopyItemIconToShared(kBundleItem);
}

void Twb_Body::EndDrag() {
  FOnCursor = 0;
  // The cursor may hold another object by now, which must not be released from here.
  if (wb_Cursor && wb_Cursor->HeldObject == this) {
    wb_Cursor->SetHolding(0);
    wb_Cursor->HeldObject = nullptr;
    wb_Cursor->DrawHeld = 0;
  }
  DropOn(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
}

bool Twb_Body::DropOn(const TObject* Target) {
  const TObject* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // The state test keeps a relic already asked for from being requested twice.
  if (!Target || Target != own || FState != kLying) return false;
  if (wb_MsgSender) SendPickUpItem(*wb_MsgSender, FX, FY, 0, FItem, FValue);
  if (SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->MarkPickPending(*this);
  return true;
}
