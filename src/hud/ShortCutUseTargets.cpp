// The short-cut slot's items that wait for a click on the map (water balls, snowballs,
// firecrackers, campfires, plants, fireworks) and the items that send their request at
// once. What the click then does belongs to the cursor and the map view: these rules
// leave the cursor's kind, item, click action and pending slot.
#include <initializer_list>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_BoatManager.h"
#include "hud/CommandForm.h"
#include "hud/ShortCutUseSteps.h"
#include "items/ItemForm.h"
#include "net/requests/MsgSender.h"
#include "scene/MapCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace shortcut_use {

namespace {



const Twb_Man* OwnMan() { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }
uint8_t SceneKind() { return wb_SceneState ? wb_SceneState->FSceneKind : 0; }
bool OrgMember() { return wb_Role1->GetOrgId() != 0; }

// Loads the file as screen cursor N and shows kind N.
void ArmCursor(const char* File, int32_t N) {
  if (!wb_Cursor) return;
  Twb_Cursor::LoadCursorFile(N, File);
  wb_Cursor->SetKind(N);
}

void ClearAction() {
  if (wb_Cursor) wb_Cursor->ClickAction = nullptr;
}

// The own character has placed an object of the kind (campfire 1, pumpkin 2, peace
// tree 5) on this map.
bool OwnObjectStands(uint8_t Kind) {
  const Twb_Man* own = OwnMan();
  return own && wb_ItemNpcManager && wb_ItemNpcManager->IndexOfId(own->FId, Kind) != -1;
}

// The click that places or uses the object: the command panel's handler of it.
void ArmPanelCallback(const char* What) {
  if (!wb_Cursor) return;
  const std::string what = What;
  wb_Cursor->ClickAction = [what](TMouseButton, TShiftState) { NotBuilt("hud", "command panel: " + what); };
}

// The three throwing items: the refusal by blocking state 1..4.
struct TThrow {
  uint16_t Item;
  const char* File;
  const char* Refusals[4];
};
const TThrow kThrows[] = {
    {58465, "cursor\\cur68_02.ani", {"骑马不能丢水球", "坐马车不能丢水球", "航海不能丢水球", "目前状态不能丢水球"}},
    {58107, "cursor\\cur60_02.ani",
     {"骑马不能进行雪球pk", "坐马车不能进行雪球pk", "航海不能进行雪球pk", "目前状态不能进行雪球pk"}},
    {58109, "cursor\\cur63_02.ani", {"骑马不能放鞭炮", "坐马车不能放鞭炮", "航海不能放鞭炮", "目前状态不能放鞭炮"}},
};

void Throw(const TUse& U, const TThrow& T) {
  const uint8_t state = Twb_ItemForm::BlockingState(1);
  if (state >= 1 && state <= 4) {
    Notice(T.Refusals[state - 1]);
    return;
  }
  ReleaseSlot(U);
  ArmCursor(T.File, 57);
  ClearAction();
}

// The fire items' shared refusals; true when refused.
bool FireRefused() {
  if (SceneKind() != 0) {
    Notice("此地不能生火");
    return true;
  }
  const Twb_Man* own = OwnMan();
  if (wb_Role1->FRidingCart != 0 || (own && own->FOnShip != 0)) {
    Notice("目前状态无法生火");
    return true;
  }
  return false;
}

void Fireworks() {
  if (!wb_MapCtrl) return;
  const int32_t x = wb_MenuHandler ? wb_MenuHandler->MouseX : 0, y = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  wb_MapCtrl->AddFireworks(x, y, 2, 2);
  wb_MapCtrl->StartCelebration();
}

void Celebrate() {
  if (wb_MapCtrl) wb_MapCtrl->StartCelebration();
}

// True when the item waits for a click (used or refused).
bool UseTargetedItem(const TUse& U) {
  const uint16_t I = U.Item;
  for (const TThrow& t : kThrows) {
    if (t.Item != I) continue;
    Throw(U, t);
    return true;
  }
  if (I == 58590 || I == 37380) {
    ArmCursor(I == 58590 ? "cursor\\Cur62_02.ani" : "cursor\\cur24_02.ani", I == 58590 ? 70 : 71);
    if (wb_Cursor) wb_Cursor->ItemNo = I;
    ClearAction();
    MarkSlotPending(U);
    return true;
  }
  if (I == 58106 || I == 63012) {
    if (!OrgMember()) Notice("你不是组织成员");
    else if (SceneKind() != 0) Notice(I == 58106 ? "此地不能堆雪人" : "此地不能堆沙堡");
    else {
      ReleaseSlot(U);
      ArmCursor("cursor\\Cur61_02.ani", I == 58106 ? 59 : 102);
      ClearAction();
    }
    return true;
  }
  if (I == 45028) {
    if (FireRefused()) return true;
    if (OwnObjectStands(1)) {
      Notice("你已经有一个营火堆");
      return true;
    }
    Notice("找个好地方，起个火烤肉去罗");
    ArmCursor("cursor\\Cur56_02.ani", 51);
    ArmPanelCallback("place the campfire");
    return true;
  }
  if (I == 45029) {
    if (FireRefused()) return true;
    Notice("放置营火堆上即可烤肉");
    Twb_Cursor::LoadCursorFile(51, "cursor\\Cur57_02.ani");
    Twb_Cursor::LoadCursorFile(52, "cursor\\Cur58_02.ani");
    if (wb_Cursor) wb_Cursor->SetKind(51);
    ArmPanelCallback("roast on a campfire");
    return true;
  }
  if (I == 44232 || I == 44234) {
    const bool pumpkin = I == 44232;
    if (wb_Role1->FLifeSkills[8].Level < 5) Notice("农夫技能等级必须5级以上");
    else if (!OrgMember()) Notice("你不是组织成员");
    else if (OwnObjectStands(pumpkin ? 2 : 5)) Notice(pumpkin ? "只能同时种一株南瓜" : "只能同时种一颗和平树");
    else {
      MarkSlotPending(U);
      ArmCursor("cursor\\Cur44_01.ani", 54);
      ArmPanelCallback(pumpkin ? "plant the pumpkin" : "plant the peace tree");
      if (wb_CommandForm) wb_CommandForm->FPendingItemNo = I;
    }
    return true;
  }
  if (I == 40992 || I == 58215) {
    MarkSlotPending(U);
    ArmCursor("cursor\\Cur59_02.ani", 56);
    if (wb_Cursor) wb_Cursor->SetActionMode(1);
    return true;
  }
  if (In(I, 37007, 37011) || In(I, 37013, 37015)) {
    if (Fight()) return true;
    int32_t section = 0, pos = 0;
    if (FindEntry(U, section, pos) && wb_Cursor) {
      ReleaseSlot(U);
      Twb_Cursor::LoadCursorFile(44, "cursor\\cur46_01.ani");
      wb_Cursor->ActionItemNo = I;
      wb_Cursor->ActionItemValue = U.Value;
      wb_Cursor->ActionItemTag = U.Tag;
      wb_Cursor->Reset();
      wb_Cursor->SetKind(44);
      wb_Cursor->SetActionMode(1);
    }
    EmptySlot(U);
    MarkSlotPending(U);
    return true;
  }
  if (I == 37012) {
    if (Fight()) return true;
    int32_t section = 0, pos = 0;
    if (!FindEntry(U, section, pos)) return true;
    if (wb_TextInputForm)
      wb_TextInputForm->AskText("请输入烟火要产生的字(最多8个字)", [](bool, const std::string&) {
        NotBuilt("hud", "command panel: the fireworks text");
      });
    EmptySlot(U);
    MarkSlotPending(U);
    return true;
  }
  if (I == 37130 || I == 58422 || I == 58643) {
    int32_t section = 0, pos = 0;
    const bool found = FindEntry(U, section, pos);
    if (found) ReleaseSlot(U);
    Fireworks();
    if (found) wb_Role1->UseBagItem(3, pos, 0);
    return true;
  }
  if (I == 37125 || I == 58423) {
    if (Fight()) {
      Notice("战斗中不能使用");
      return true;
    }
    NotBuilt("features", "the greeting-card reader");
    int32_t section = 0, pos = 0;
    if (FindEntry(U, section, pos)) {
      ReleaseSlot(U);
      wb_Role1->UseBagItem(3, pos, 0);
    }
    return true;
  }
  return false;
}

// Release the slot and free the entry the request spends.
void Drop(const TUse& U) {
  ReleaseSlot(U);
  wb_Role1->RemoveBagItem(U.Item, U.Value, 0, U.Tag);
}

// The items whose request is a bag-item action: the action code.
struct TBagAction {
  uint16_t Item;
  uint8_t Code;
};
const TBagAction kBagActions[] = {{58011, 0x01}, {58425, 0x09}, {31161, 0x0A}, {63018, 0x0C}, {63020, 0x0D},
                                  {63022, 0x0E}, {63021, 0x0F}, {63019, 0x10}, {37268, 0x11}};

// The festive items of the game hall's sub-code 3: the data byte.
struct THallFestive {
  uint16_t Item;
  uint8_t Data;
};
const THallFestive kFestive[] = {{40774, 0x01}, {31062, 0x02}, {58110, 0x04}, {31080, 0x05}};

std::string ItemFields(const TUse& U) {
  return std::string{static_cast<char>(U.Item & 0xFF), static_cast<char>(U.Item >> 8),
                     static_cast<char>(U.Value & 0xFF), static_cast<char>(U.Value >> 8), static_cast<char>(U.Tag)};
}

// The own ship carries a crew, sails, and the own character commands it.
bool CaptainAtSea() {
  if (!wb_BoatManager) return false;
  NotBuilt("features/ships", "TOzm_BoatManager: the own ship's captain");
  return false;
}

// True when the item sends its request at once (sent or refused).
bool UseDirectItem(const TUse& U) {
  const uint16_t I = U.Item;
  Twb_MsgSender* sender = wb_MsgSender;
  for (const TBagAction& a : kBagActions) {
    if (a.Item != I) continue;
    if (sender) sender->SendBagItemAction(std::string{static_cast<char>(a.Code), '\x00', static_cast<char>(U.Tag)});
    Drop(U);
    return true;
  }
  for (const THallFestive& f : kFestive) {
    if (f.Item != I) continue;
    ReleaseIfFound(U);
    if (sender) sender->SendGameHallMsg(3, std::string(1, static_cast<char>(f.Data)));
    Celebrate();
    return true;
  }
  switch (I) {
    case 40917:
      if (sender) sender->SendGameHallMsg(3, "\x03");
      Notice("祝端午节愉快...");
      Celebrate();
      return true;
    case 40787:
      if (sender) sender->SendGameHallMsg(4, "");
      return true;
    case 37180:
    case 41014:
      if (sender) sender->SendGameHallMsg(8, ItemFields(U));
      if (wb_CommandForm) {
        wb_CommandForm->FPendingItemNo = I;
        wb_CommandForm->FPendingItemValue = U.Value;
        wb_CommandForm->FPendingItemTag = U.Tag;
      }
      return true;
    case 48009:
      if (!CaptainAtSea()) Notice("在船上是船长才能使用");
      else if (sender) sender->SendGameHallMsg(10, ItemFields(U));
      return true;
    case 48013:
    case 48014: {
      if (Fight()) return true;
      int32_t section = 0, pos = 0;
      if (!FindEntry(U, section, pos)) {
        EmptySlot(U);
        return true;
      }
      ReleaseSlot(U);
      if (sender) {
        if (I == 48013) sender->SendSerialRequest5();
        else sender->SendSerialRequest6();
      }
      return true;
    }
    case 58449:
      if (sender) sender->SendServiceCode40();
      UseByKind(U);
      return true;
    case 40386: {
      Twb_CommandForm* panel = wb_CommandForm;
      if (panel && panel->FWeddingSent && wb_NowTime - panel->FLastWeddingTime < 5000) return true;
      if (sender) sender->SendWeddingItem(I, U.Value, U.Tag);
      if (panel) {
        panel->FLastWeddingTime = wb_NowTime;
        panel->FWeddingSent = 1;
      }
      UseByKind(U);
      return true;
    }
    case 40420: {
      const uint16_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
      if (Fight()) Notice("战斗中不能使用");
      else if (wb_Role1->GetSectId() != 26) Notice("非丐帮");
      else if (map % 1000 != 0) Notice("必须在野外才能使用");
      else if (sender) sender->SendTypedRequest(4, 0, 0, "");
      return true;
    }
    default:
      break;
  }
  if (In(I, 37309, 37313)) {
    NotBuilt("features/mall", "TTol_NormalForm from the item bar");
    return true;
  }
  return false;
}

}  // namespace

bool UseTargetedOrDirectItem(const TUse& U) { return UseTargetedItem(U) || UseDirectItem(U); }

}  // namespace shortcut_use
