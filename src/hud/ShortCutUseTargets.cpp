// The short-cut slot's items that wait for a click on the map (water balls, snowballs,
// firecrackers, campfires, plants, fireworks) and the items that send their request at
// once. What the click then does belongs to the cursor and the map view: these rules
// leave the cursor's kind, item, click action and pending slot.
#include <initializer_list>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "world/FeatureWindowLink.h"
#include "hud/CommandForm.h"
#include "hud/ShortCutUseSteps.h"
#include "items/GroundPlacement.h"
#include "items/ItemWorkRules.h"
#include "items/Qor_RepairBox.h"
#include "items/ItemForm.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/ServiceRequests.h"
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



using workrules::ArmCursor;

// Drops any callback an earlier item left on the cursor, so the next click is handled by the kind
// armed here and not by that old action.
void ClearAction() {
  if (wb_Cursor) wb_Cursor->ClickAction = nullptr;
}


// The refusal is asked first, so a refused throw leaves both slot and cursor as they were. Once it
// is accepted, the action is cleared after the cursor is armed with kind 57.
void Throw(const TUse& U, const workrules::TThrowItem& T) {
  if (const char* refusal = workrules::ThrowRefusal(T)) {
    Notice(refusal);
    return;
  }
  ReleaseSlot(U);
  ArmCursor(T.File, 57);
  ClearAction();
}

// Shows the refusal's notice itself, so a caller that gets true only has to stop. A null text from
// FireRefusal means the fire may be used.
bool FireRefused() {
  const char* refusal = workrules::FireRefusal();
  if (refusal) Notice(refusal);
  return refusal != nullptr;
}

// True when the item waits for a click (used or refused).
bool UseTargetedItem(const TUse& U) {
  const uint16_t I = U.Item;
  if (const workrules::TThrowItem* t = workrules::ThrowItem(I)) {
    Throw(U, *t);
    return true;
  }
  // Both items share this path and differ by picture and kind, 70 for 58590 and 71 for 37380. The
  // item number goes on the cursor as well, and the slot is marked pending here where the throws
  // release it.
  if (I == 58590 || I == 37380) {
    ArmCursor(I == 58590 ? "cursor\\Cur62_02.ani" : "cursor\\cur24_02.ani", I == 58590 ? 70 : 71);
    if (wb_Cursor) wb_Cursor->ItemNo = I;
    ClearAction();
    MarkSlotPending(U);
    return true;
  }
  // True is returned for a refusal too, so a refused item does not go on to UseDirectItem. The
  // slot is released only once BuildRefusal has returned null.
  if (I == 58106 || I == 63012) {
    if (const char* refusal = workrules::BuildRefusal(I)) Notice(refusal);
    else {
      ReleaseSlot(U);
      ArmCursor("cursor\\Cur61_02.ani", I == 58106 ? 59 : 102);
      ClearAction();
    }
    return true;
  }
  if (I == 45028) {
    if (FireRefused()) return true;
    // Checked after FireRefused, so a general refusal shows its own notice first. A campfire that
    // already stands ends the use before the cursor changes.
    if (workrules::OwnObjectStands(1)) {
      Notice("你已经有一个营火堆");
      return true;
    }
    Notice("找个好地方，起个火烤肉去罗");
    ArmCursor("cursor\\Cur56_02.ani", 51);
    ArmPlacement(placement::TPlaced::Campfire, true);
    return true;
  }
  if (I == 45029) {
    if (FireRefused()) return true;
    Notice("放置营火堆上即可烤肉");
    // Kind 51 is also the number that 45028 arms with Cur56_02.ani, so its picture is loaded anew
    // before SetKind selects it. Kind 52 is loaded at the same time, though it is not selected
    // here.
    Twb_Cursor::LoadCursorFile(51, "cursor\\Cur57_02.ani");
    Twb_Cursor::LoadCursorFile(52, "cursor\\Cur58_02.ani");
    if (wb_Cursor) wb_Cursor->SetKind(51);
    // Over a campfire the cursor's own kind roasts; the action itself does nothing.
    if (wb_Cursor) wb_Cursor->ClickAction = [](TMouseButton, TShiftState) { CampfireSecondClick(); };
    return true;
  }
  if (I == 44232 || I == 44234) {
    const bool pumpkin = I == 44232;
    if (const char* refusal = workrules::PlantRefusal(I)) Notice(refusal);
    else {
      // The slot is marked only after PlantRefusal has let the item pass. The placement then tells
      // the plants apart, Pumpkin for 44232 and Tree for 44234, and the command form gets the item
      // number when it exists.
      MarkSlotPending(U);
      ArmCursor("cursor\\Cur44_01.ani", 54);
      ArmPlacement(pumpkin ? placement::TPlaced::Pumpkin : placement::TPlaced::Tree, true);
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
  // 37012 is left out between the two ranges because it asks for a text first and has its own
  // branch below. During a fight these items are used up as a click without any notice.
  if (In(I, 37007, 37011) || In(I, 37013, 37015)) {
    if (Fight()) return true;
    int32_t section = 0, pos = 0;
    if (FindEntry(U, section, pos) && wb_Cursor) {
      ReleaseSlot(U);
      workrules::ArmItemTargetCursor(I, U.Value, U.Tag);
    }
    // Runs whether or not an entry was found, so the slot ends empty and pending even when no
    // cursor was armed.
    EmptySlot(U);
    MarkSlotPending(U);
    return true;
  }
  if (I == 37012) {
    if (Fight()) return true;
    int32_t section = 0, pos = 0;
    // Returns before EmptySlot, so without an entry the slot keeps its item and no text is asked
    // for.
    if (!FindEntry(U, section, pos)) return true;
    if (wb_TextInputForm)
      wb_TextInputForm->AskText("请输入烟火要产生的字(最多8个字)", &Twb_CommandForm::FireworkTextEntered);
    EmptySlot(U);
    MarkSlotPending(U);
    return true;
  }
  if (workrules::IsFireworks(I)) {
    int32_t section = 0, pos = 0;
    // The position is looked up before the slot is released and used after the fireworks have
    // started. The start itself does not depend on an entry; only the release and the use of the
    // bag item do.
    const bool found = FindEntry(U, section, pos);
    if (found) ReleaseSlot(U);
    workrules::StartFireworks();
    if (found) wb_Role1->UseBagItem(3, pos, 0);
    return true;
  }
  if (I == 37125 || I == 58423) {
    if (Fight()) {
      Notice("战斗中不能使用");
      return true;
    }
    // The reader has to open before anything is spent. If it does not, the slot and the bag entry
    // stay as they are.
    if (!OpenGreetingCardReader()) return true;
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

std::string ItemFields(const TUse& U) { return workrules::ItemFields(U.Item, U.Value, U.Tag); }

void Celebrate() { workrules::FlashView(); }

// True when the item sends its request at once (sent or refused).
bool UseDirectItem(const TUse& U) {
  const uint16_t I = U.Item;
  Twb_MsgSender* sender = wb_MsgSender;
  // A negative code means the item has no bag action. The message has three bytes, code, zero and
  // the low byte of the tag, and the braces build it character by character so that the zero does
  // not end the string.
  if (const int code = workrules::BagActionCode(I, true); code >= 0) {
    if (sender) SendBagItemAction(*sender, std::string{static_cast<char>(code), '\x00', static_cast<char>(U.Tag)});
    Drop(U);
    return true;
  }
  // Zero is valid data here, which is why the test is for a negative value. The one-character
  // constructor then still sends one byte, where a literal holding only a zero would give an empty
  // string.
  if (const int data = workrules::FestiveData(I); data >= 0) {
    ReleaseIfFound(U);
    if (sender) SendGameHallMsg(*sender, 3, std::string(1, static_cast<char>(data)));
    Celebrate();
    return true;
  }
  switch (I) {
    case 40917:
      if (sender) SendGameHallMsg(*sender, 3, "\x03");
      Notice("祝端午节愉快...");
      Celebrate();
      return true;
    case 40787:
      if (sender) SendGameHallMsg(*sender, 4, "");
      return true;
    case 37180:
    case 41014:
      // The item is remembered after the request, and this case neither releases the slot nor
      // removes the bag entry.
      if (sender) SendGameHallMsg(*sender, 8, ItemFields(U));
      workrules::RememberPanelItem(I, U.Value, U.Tag);
      return true;
    case 48009:
      if (!workrules::CaptainAtSea()) Notice("在船上是船长才能使用");
      else if (sender) SendGameHallMsg(*sender, 10, ItemFields(U));
      return true;
    case 48013:
    case 48014: {
      if (Fight()) return true;
      int32_t section = 0, pos = 0;
      // An entry that is gone empties the slot and sends nothing. One that is found releases the
      // slot, and the request that follows, 5 for 48013 or 6 for 48014, carries no item fields.
      if (!FindEntry(U, section, pos)) {
        EmptySlot(U);
        return true;
      }
      ReleaseSlot(U);
      if (sender) {
        if (I == 48013) SendSerialRequest5(*sender);
        else SendSerialRequest6(*sender);
      }
      return true;
    }
    case 58449:
      if (sender) SendServiceCode40(*sender);
      UseByKind(U);
      return true;
    case 40386: {
      // The time check comes before the request, and NoteWeddingItem runs only for a use that
      // passed it, so a refused try is not noted.
      if (workrules::WeddingItemTooSoon()) return true;
      if (sender) SendWeddingItem(*sender, I, U.Value, U.Tag);
      workrules::NoteWeddingItem();
      UseByKind(U);
      return true;
    }
    case 40420: {
      // Without a scene state the rule is asked about map 0.
      const uint16_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
      if (const char* refusal = workrules::BeggarItemRefusal(map)) Notice(refusal);
      else if (sender) SendTypedRequest(*sender, 4, 0, 0, "");
      return true;
    }
    default:
      break;
  }
  if (In(I, 37309, 37313)) {
    OpenInnerPillWindowOf();
    return true;
  }
  return false;
}

}  // namespace

// The targeted items are tried first, and a refusal there also counts as handled, so the second
// step is skipped. False means that neither group knows the item and the caller may try its other
// rules.
bool UseTargetedOrDirectItem(const TUse& U) { return UseTargetedItem(U) || UseDirectItem(U); }

}  // namespace shortcut_use
