/*
 * Turns a short map record into a prompt with two buttons and acts on the confirm press.
 * OpenTreasureMap checks the data before it creates the window, so refused data never takes the
 * session slot; Start then fixes text, readiness and mode, which Paint and Confirm only read. Both
 * buttons end in Close, where FClosed makes the teardown run once.
 */
#include "items/Ozm_Treasure.h"

#include <cstdlib>

#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "net/requests/GameHallRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/CommandState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "items/ItemsState.h"

namespace {

constexpr uint8_t kDigSub = 9;

// Does no bounds check: S must hold At + 2 bytes, which ValidData secures for offsets 0, 2 and 4.
// The casts to uint8_t keep a char of 0x80 or more from sign-extending into the high byte. Bytes
// 0x48, 0x26 give 0x2648 = 9800.
uint16_t U16At(const std::string& S, size_t At) {
  return static_cast<uint16_t>(static_cast<uint8_t>(S[At]) | static_cast<uint8_t>(S[At + 1]) << 8);
}

}  // namespace

TOzm_Treasure::TOzm_Treasure() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 144, 254, 240);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = p.PictureNo("ash002");
  FConfirmButton = new Twb_Button(this);
  SetButtonPicture(*FConfirmButton, "yes001");
  FConfirmButton->SetBounds(50, 170, 48, 20);
  FConfirmButton->OnPress = [this](TShiftState, int) { Confirm(); };
  FCancelButton = new Twb_Button(this);
  SetButtonPicture(*FCancelButton, "yes002");
  FCancelButton->SetBounds(140, 170, 48, 20);
  FCancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
}

bool TOzm_Treasure::ValidData(const std::string& Data) {
  if (Data.size() < 6) {
    WriteErrorLog(Format("treasure map: %d bytes of map data, 6 wanted", static_cast<int>(Data.size())));
    return false;
  }
  if (U16At(Data, 0) < kFirstSeaMap) {
    WriteErrorLog(Format("treasure map: map %d is no sea zone", U16At(Data, 0)));
    return false;
  }
  return true;
}

bool TOzm_Treasure::Start(const std::string& Data, uint8_t Mode) {
  if (!ValidData(Data)) return false;
  const uint16_t map = U16At(Data, 0);
  FX = U16At(Data, 2);
  FY = U16At(Data, 4);
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // A distance of exactly 200 still counts: with FX 1000, x from 800 to 1200 passes. Without a
  // manager or an own character the reader only informs.
  const bool near = own && own->GetMapNo() == map && std::abs(own->GetX() - FX) <= kNear &&
                    std::abs(own->GetY() - FY) <= kNear;
  // Cannot wrap, since ValidData refused lower maps: 9800 is zone 0, 9803 zone 3.
  FZone = static_cast<uint16_t>(map - kFirstSeaMap);
  FText = "宝藏深藏于「第" + IntToStr(FZone) + "海域」，座标：(" + IntToStr(FX) + "，" + IntToStr(FY) + ") ";
  if (near) {
    const bool worship = wb_CommandState && wb_CommandState->FWorshipEvent;
    FText += worship ? "，你现在要祭拜澧圣吗？" : "，你现在要挖宝吗？";
  }
  FReady = near ? 1 : 0;
  FMode = Mode;
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  return true;
}

void TOzm_Treasure::Confirm() {
  TCommandState* panel = wb_CommandState;
  // The item fields are read from the command state at the press, not when the window opened. Away
  // from the spot the button just closes.
  if (FReady && panel) {
    if (FMode == 1) {
      if (wb_Role1) wb_Role1->UseBagItem(3, panel->FUseItemNo, 0);
    } else if (wb_MsgSender) {
      SendGameHallMsg(*wb_MsgSender, kDigSub, WordToBytes(panel->FUseItemNo) +
                                                 WordToBytes(panel->FUseItemValue) +
                                                 std::string(1, static_cast<char>(panel->FUseItemTag)));
    }
  }
  Close();
}

void TOzm_Treasure::Cancel() { Close(); }

void TOzm_Treasure::Close() {
  if (FClosed) return;
  FClosed = true;
  // OpenTreasureMap refuses while this slot is filled, so it must be emptied for another reader to
  // open.
  ForgetSessionSlot(&TItemsState::wb_Treasure, this);
  DismissForm(this);
}

void TOzm_Treasure::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 30, Top + 35, 1, FText, 30, 192, 0x001F, 0xFFFF, 0);
}

bool OpenTreasureMap(const std::string& Data, uint8_t Mode) {
  if (SessionSlot(&TItemsState::wb_Treasure) || !TOzm_Treasure::ValidData(Data)) return false;
  TOzm_Treasure* w = OpenSessionWindow(&TItemsState::wb_Treasure);
  if (!w) return false;
  w->Start(Data, Mode);
  return true;
}
