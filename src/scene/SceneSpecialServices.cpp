// The special services of organisations, carts, contests, the sea headquarters and
// the slot machines: the effect's first value picks the service, its second the
// option within it.
#include <algorithm>
#include <climits>
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/Fep_Effect.h"
#include "scene/MovingProps.h"
#include "scene/Ozm_CartSchedule.h"
#include "scene/Ozm_CartTicket.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "ui/Cursor.h"
#include "ui/TextInputForm.h"
#include "world/CommandState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/FeatureWindowLink.h"
#include "world/FamousWarLink.h"
#include "world/SlotMachineLink.h"
#include "world/session/GameEvents.h"

namespace {

// 0 stands for no organisation and also for a missing manager, own man or player, so callers must
// rule out 0 before comparing owners.
uint16_t OwnOrg() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && own->FPlayer ? own->FPlayer->FOrgId : 0;
}
uint16_t SeaBaseOwner() { return SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId : 0; }
void Raw(std::string bytes) {
  if (wb_MsgSender) SendRawMsg(*wb_MsgSender, bytes);
}

}  // namespace

// With both flags set only 2, 6 and 12 remain, because the merchant rule takes 4 out of the
// restricted set.
bool Twb_SceneCtrl::SpecialServiceAdmitted(int32_t P1, bool Restricted, bool Merchant) {
  if (Restricted && P1 != 2 && P1 != 4 && P1 != 6 && P1 != 12) return false;
  if (Merchant && (P1 == 4 || P1 == 39)) return false;
  return true;
}

// True is returned only by service 12, whose timed action is still running. The other services,
// refusals included, return false once their window is opened, their message sent or their notice
// shown.
bool Twb_SceneCtrl::RunSpecialService(const TFep_Effect& E, bool Restricted) {
  const int32_t p1 = E.FP1, p2 = E.FP2;
  if (!SpecialServiceAdmitted(p1, Restricted, OwnIsMerchant())) return false;
  Twb_MsgSender* s = wb_MsgSender;
  switch (p1) {
    case 1:
      if (wb_Role1 && wb_Role1->AllMercenarySlotsUsed()) AddNotice("你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!", 0);
      else OpenMercenaryPageWindow(1);
      break;
    case 2: if (s) SendOrgRequest(*s, 1, p2, 0); break;
    case 3:
      if (!SessionSlot(&TWorldState::wb_OrgManager) || SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() != 1) {
        AddNotice("非帮主", 0);
        break;
      }
      // The zone is stored before the price is asked, because OnBidEntered receives only the
      // confirmation and the amount.
      SessionSlot(&TWorldState::wb_OrgManager)->BidZone = static_cast<uint8_t>(p2);
      if (wb_TextInputForm)
        wb_TextInputForm->AskNumber("请输入要竞标的价钱", 0, [](bool ok, int32_t amount) {
          // The manager is looked up again when the answer arrives, since it may be gone by then.
          if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->OnBidEntered(ok, amount);
        });
      break;
    case 4:
      if (OwnOrg() == 0) {
        AddNotice("你不是组织成员", 0);
        break;
      }
      // The headquarters guard's answer comes back to this NPC.
      if (wb_CommandState) wb_CommandState->FPendingNpcCode = HeadNpcCode();
      // Shares BidZone with service 3. It keeps the low byte of the option, while the request
      // below carries the whole value.
      if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->BidZone = static_cast<uint8_t>(p2);
      if (s) SendTypedRequest(*s, 8, 0, p2, std::string());
      break;
    case 5: OpenCartTicket(p2); break;
    case 6: OpenCartSchedule(p2); break;
    case 9: OpenSectRaceWindow(static_cast<uint16_t>(p2)); break;
    // Four bytes of data: the low byte of the option and three zeros. An option of 258 would go
    // out as 2.
    case 10: if (s) SendRaceMsg(*s, 8, std::string(1, static_cast<char>(p2 & 0xFF)) + std::string(3, '\0')); break;
    case 12:  // a timed action of P2 seconds; the tick times it out
      // The seconds are clamped before they become milliseconds: at most 2147483 times 1000 still
      // fits in an int32_t, and a negative option becomes 0.
      if (wb_Cursor) {
        wb_Cursor->LoadCursorFile(53, "cursor\\Cur40_02.ani");
        // The tick ends the action after the cursor's duration.
        wb_Cursor->SetTimedValue(std::clamp(p2, 0, INT32_MAX / 1000) * 1000);
        wb_Cursor->SetKind(53);
        wb_Cursor->SetActionMode(1);
      }
      // Start time and flag are set even without a cursor.
      FTimedActionStart = wb_NowTime;
      FTimedAction = 1;
      return true;
    case 32: OpenListPopWindow(255, 110, ""); break;
    case 33: {
      // Indexed by the option. Entries 0 and 3 are fillers that are not read, as option 3 opens a
      // window instead.
      static constexpr char kTails[] = {0, 0x01, 0x02, 0, 0x1E, 0x1F, 0x20};
      if (p2 == 3) OpenToolSetWindow();
      else if (p2 >= 1 && p2 <= 6) {
        // The explicit length is needed because the bytes contain zeros, at which a plain literal
        // would be cut to two bytes. Option 5 then adds 0x1F as the sixth byte.
        std::string data("\x7F\xE3\x00\x00\xC8", 5);
        data += kTails[p2];
        if (s) SendExtraMsg(*s, 18, data);
      } else if (s) SendExtraMsg(*s, 18, std::string());
      break;
    }
    case 36:
      if (!s) break;
      if (p2 == 1) SendExpressCode2A(*s);
      else if (p2 == 2 || p2 == 3 || p2 == 6) SendExpressCode2F(*s);
      else if (p2 == 4) SendExpressCode2C(*s);
      else if (p2 == 5) SendExpressCode28(*s);
      break;
    case 37:
      if (p2 == 1) Raw(std::string("\x31\x1C\x01", 3));
      else if (p2 == 4) Raw(std::string("\x31\x1C\x06", 3));
      else if (p2 == 2 || p2 == 3) OpenFamousWarWindow(p2);
      break;
    case 38: if (p2 == 1 || p2 == 2) OpenStagedDuelWindow(static_cast<uint8_t>(p2), 0); break;
    case 39:
      if (p2 != 2) break;
      // A running cooldown ends the service before the online time is looked at, with no notice
      // from here.
      if (CampaignCooldown(51858)) break;
      if (!OnlineLong()) {
        AddNotice("上线时数,需大于25小时才能开启此战役", 0);
        break;
      }
      SendCampaignFight(480200, 14, 113465535);
      break;
    case 44:
      if (p2 == 1) {
        // A base without an owner belongs to nobody, not to every player without one.
        if (OwnOrg() != 0 && SeaBaseOwner() == OwnOrg()) {
          if (s) SendHQWarRequest(*s, 70, std::string(), scene_links::WarTime());
        } else AddNotice("你不是海上总坛组织人员", 0);
      } else if (p2 == 2) {
        // Membership is tested first, then whether the war is running. Only then is the side
        // choice asked for, and NotBuilt reports it when nobody answers the event.
        if (OwnOrg() == 0) AddNotice("没有组织无法进入海上攻防战", 0);
        else if (!scene_links::SeaWarRunning()) AddNotice("总坛攻防战尚未开始", 0);
        else if (!RaiseGameEvent(TSeaWarSidesAsked{})) NotBuilt("items", "the sea war's side choice");
      }
      break;
    case 45: if (p2 >= 1 && p2 <= 3 && s) SendSeaBaseMsg(*s, 8, std::string(1, static_cast<char>(p2))); break;
    case 46: MakeMovingArrow(); break;
    case 47: StartMechanismTrap(p2); break;
    // The option itself is the last byte, so option 3 sends 9E 55 03.
    case 48: if (p2 >= 1 && p2 <= 7) Raw(std::string("\x9E\x55", 2) + static_cast<char>(p2)); break;
    case 49:
      // After the three leading bytes come the role's id, the number 600 and the option as a word,
      // which is 1 whenever this is reached.
      if (p2 == 1 && wb_Role1)
        Raw(std::string("\x31\xAE\x03", 3) + IntToBytes(wb_Role1->FId) +
            IntToBytes(600) + WordToBytes(static_cast<uint16_t>(p2)));
      break;
    case 50:
      if (p2 == 1) {
        if (OwnBagCount(58988) == 0) AddNotice("身上无拉霸卷", 0);
        else OpenEventSlotMachine(8);
      } else if (p2 == 2) {
        // The limit is the highest sum that is still too little, so 88888 is enough. Option 1 asks
        // for a ticket in the bag instead and opens machine 8, not 9.
        if (!OnlineLong()) AddNotice("上线时数不足", 0);
        else if (OwnMoney() <= 88'887) AddNotice("金钱不足", 0);
        else OpenEventSlotMachine(9);
      }
      break;
    case 51:
      if (p2 == 1) {
        // 20000 is the least that opens the window.
        if (OwnMoney() <= 19'999) AddNotice("金钱不足", 0);
        else OpenZodiacPickWindow();
      } else if (p2 == 2) Raw(std::string("\x31\xC0\x02", 3));
      break;
    case 52: {
      if (p2 < 1 || p2 > 3) break;
      if (OwnBagCount(33250) == 0) {
        AddNotice("身上无聚宝盒", 0);
        break;
      }
      // Indexed by the option, with entry 0 as a filler; the range check above keeps the index
      // within 1 to 3. Option 2 needs at least 400000. The money is only compared here, not taken.
      static constexpr uint32_t kNeed[] = {0, 199'999, 399'999, 799'999};
      if (OwnMoney() <= kNeed[p2]) AddNotice("金钱不足", 0);
      else Raw(std::string("\x31\xC1", 2) + static_cast<char>(p2));
      break;
    }
    default: break;
  }
  // Reached by unknown services too, which do nothing.
  return false;
}
