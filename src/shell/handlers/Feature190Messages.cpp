// Message 190's small features: martial-art manuscripts, gun ammunition, the couple
// (its request, embrace and hearts) and the child wish, the player finder, expiring
// practice bonuses, inlays and the lifelong NPC sect. Each handler's reader stands
// after the sub-code.
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/children/ChildrenState.h"
#include "features/mall/Ozm_Laba.h"
#include "features/martial/StudyWugon.h"
#include "features/weddings/WeddingsState.h"
#include "hud/CommandForm.h"
#include "items/ItemForm.h"
#include "net/PayloadReader.h"
#include "net/requests/SeaRequests.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/Feature190.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/mall/MallState.h"

using handlers::KnownName;

namespace {

// Both ends of a range count: map 9825 is at sea, 9826 is not. OnPlayerFound uses this to withhold
// the position.
bool AtSea(int32_t Map) {
  const auto in = [Map](int32_t a, int32_t b) { return Map >= a && Map <= b; };
  return Map == 9122 || in(9801, 9825) || in(10100, 10102) || in(10200, 10201) || in(10300, 10311) ||
         in(10400, 10404);
}

constexpr uint16_t kAmmunition = 58214;

}  // namespace

void OnManuscriptArts(TStageContext&, TPayloadReader& r) {
  if (r.AtEnd()) {
    AddNotice("未记录武功无法开启抄本", 0);
    return;
  }
  // The payload has no count: art numbers of 16 bits run to its end, so 6 bytes give three
  // entries, each paired with the fixed 100.
  std::vector<TOzm_StudyWugon::TTeachArt> arts;
  while (!r.AtEnd()) arts.push_back({r.U16("a martial art"), 100});
  TOzm_StudyWugon::Open(2, 0, TOzm_StudyWugon::MasterNpcName(), arts);
}

void OnManuscriptsRemoved(TStageContext&, TPayloadReader&) {
  if (wb_Role1) wb_Role1->RemoveManuscriptItems();
}

void OnArtLevelsScaled(TStageContext&, TPayloadReader&) {
  if (wb_Role1) wb_Role1->ScaleSkillLevels(4, 5);
}

// 9 loads the gun with one round of the bag's ammunition, 10 takes one out. The gun's
// value keeps the rounds left in bits 2..7 and the rounds loaded in bits 10..15.
void OnGunLoaded(TStageContext&, TPayloadReader& r) {
  const bool loading = r.CurrentSubCode() == 9;
  // The gun and its tag are read only to move the reader on; the fields must be taken in this
  // order.
  r.U16("the gun");
  const uint16_t value = r.U16("the gun's value");
  r.U8("the gun's tag");
  // For example 0x0C14 gives 5 remaining (bits 2..7) and 3 loaded (bits 10..15). Bits 0, 1, 8 and
  // 9 are ignored.
  const int remaining = (value >> 2) & 0x3F;
  const int loaded = (value >> 10) & 0x3F;
  AddNotice(std::string(loading ? "装弹成功" : "取弹成功") + " 目前剩余弹发" + std::to_string(remaining) + " 已装过弹发" +
                std::to_string(loaded),
            0);
  // Loading takes a round out of the bag and unloading puts one back, so both branches must name
  // the same item, state and tag.
  if (Twb_Role* role = wb_Role1) {
    if (loading)
      role->RemoveBagItem(kAmmunition, 0, 0, 200);
    else
      role->AddBagItem(kAmmunition, 0, 0, 200);
  }
  // The command panel keeps no selected gun entry: the swap of the gun in the bag
  // follows the bag's own messages.
}

// ---- The couple (11-15) ----

namespace {

constexpr int32_t kEmbraceCursor = 54, kLoveCursor = 61;
constexpr int32_t kCoupleQuestionSeconds = 10;
// The faint status refuses a request from this value up: 30 still lets the question through, 31
// does not.
constexpr int16_t kComaValue = 31;
const char* const kLoveCursorFile = "cursor\\Cur25_02.ani";

// Without a role this gives -1, which CoupleState then compares with the ids of the message.
int32_t CoupleOwnId() { return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : -1; }
bool CoupleOwnRidesCarriage() { return wb_Role1 && wb_Role1->FRidingCart != 0; }

// What keeps the own character from a couple request: a companion that must not
// watch, a coma, a carriage; empty when nothing does.
std::string CoupleRefusal() {
  // The order of the tests decides which reason is told when several apply at once.
  if (Twb_ItemForm::BlockingState(2) != 0) return "邀你恩爱，但你身边携带非相关者";
  if (wb_Role1 && wb_Role1->FStatus[Twb_Role::kFaintStatus] >= kComaValue) return "邀你恩爱，但你昏迷中";
  if (CoupleOwnRidesCarriage()) return "邀你恩爱，但你在马车上";
  return std::string();
}

// A requester who is not known is dropped without notice or reply. Otherwise a refusal reason
// answers for the player at once, and only without one does the box ask.
void CoupleRequest(int32_t requester) {
  if (!handlers::KnownPlayer(requester)) return;
  const std::string name = KnownName(requester);
  if (const std::string refusal = CoupleRefusal(); !refusal.empty()) {
    AddNotice(name + refusal, 0);
    if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 10, std::string(1, '\x02'));
    return;
  }
  // The requester's id goes to the box with the question; action 3 in CoupleState compares the
  // box's IntTag with the id of the one who leaves.
  if (TOzm_OKCancelForm* box = wb_OzmOKCancelForm)
    box->ConfirmWithCountdown(requester, "是否答应" + name + "恩爱请求", kCoupleQuestionSeconds,
                              [](bool accepted, int32_t) { AnswerCoupleRequest(accepted); });
}

// Only 1 accepts. Any other result is a refusal, told only when the partner is known.
void CoupleAnswer(int32_t partner, uint8_t result) {
  if (result != 1) {
    if (handlers::KnownPlayer(partner)) AddNotice(KnownName(partner) + "感到很抱歉，无法接受你的请求", 0);
    return;
  }
  // The file is loaded under the kind before SetKind switches to it. CoupleState loads the same
  // file under kind 61.
  Twb_Cursor::LoadCursorFile(kEmbraceCursor, kLoveCursorFile);
  if (Twb_Cursor* cursor = wb_Cursor) {
    cursor->SetKind(kEmbraceCursor);
    cursor->SetActionMode(1);
  }
  if (wb_ManManager) wb_ManManager->StartCoupleEmbrace(CoupleOwnId(), partner);
}

// A record of the couple states stops the list for a character whose group is not
// the own one (the own in a group: another group; in none: any group).
bool CoupleGroupDiffers(int32_t id) {
  const Twb_Man* a = handlers::ManOnMap(id);
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // A figure missing on either side counts as no difference, so the record is still applied.
  if (!a || !own) return false;
  return a->FGroupId != own->FGroupId;
}

void CoupleState(int32_t a, int32_t b, uint8_t action) {
  // The embrace is shown for any couple, but the cursor is blocked and released only when the own
  // character is one of the two.
  const bool own = a == CoupleOwnId() || b == CoupleOwnId();
  Twb_ManManager* men = wb_ManManager;
  switch (action) {
    case 1:
      // StartHearts takes an index, so the id is looked up first; the embrace calls take the ids
      // themselves.
      if (men) men->StartHearts(men->IndexOfId(a));
      if (a == CoupleOwnId()) {
        Twb_Cursor::LoadCursorFile(kLoveCursor, kLoveCursorFile);
        if (Twb_Cursor* cursor = wb_Cursor) {
          cursor->SetKind(kLoveCursor);
          // The next click on the map picks the partner to embrace.
          cursor->SetClickAction([](TMouseButton, TShiftState) {
            // The click comes later, so the form is tested again at that moment.
            if (wb_CommandForm) wb_CommandForm->LoveMessageClick();
          });
        }
      }
      break;
    case 2:
      if (men) men->StartCoupleEmbrace(a, b);
      // Action 3 sets this back to 0; a change to one must keep the other in step.
      if (own && wb_Cursor) wb_Cursor->Blocked = 1;
      break;
    case 3: {
      // The request still asked of this player ends with its asker's leaving.
      TOzm_OKCancelForm* box = wb_OzmOKCancelForm;
      // The tag test keeps another person's question open: if 500 asked and 600 leaves, the box
      // stays.
      if (box && box->Visible && box->IntTag == a && box->CancelButton) {
        box->Cancel();
        AddNotice("对方结束爱的请求", 0);
      }
      if (own && wb_Cursor) wb_Cursor->Blocked = 0;
      if (men) men->EndCoupleEmbrace(a, b);
      break;
    }
    default: break;
  }
}

}  // namespace

void OnCoupleMessage(TStageContext&, TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 11: CoupleRequest(r.NonNegative32("the requester")); break;
    case 12: {
      // The partner is read into a local first because C++ does not fix the order in which
      // arguments are evaluated; two reads inside one call could swap the fields.
      const int32_t partner = r.NonNegative32("the partner");
      CoupleAnswer(partner, r.U8("the answer"));
      break;
    }
    case 13:
      // This question belongs to no requester, so it carries 0 where CoupleRequest passes an id.
      if (TOzm_OKCancelForm* box = wb_OzmOKCancelForm)
        box->ConfirmWithCountdown(0, "是否要小孩？", kCoupleQuestionSeconds,
                                  [](bool accepted, int32_t) { AnswerChildWish(accepted); });
      break;
    case 14: {
      const int32_t spouse = r.NonNegative32("the spouse");
      const uint8_t answer = r.U8("the answer");
      if (handlers::KnownPlayer(spouse))
        AddNotice(KnownName(spouse) + (answer == 1 ? "回答要小孩" : "回答不要小孩"), 0);
      break;
    }
    case 15:
      while (!r.AtEnd()) {
        const int32_t a = r.NonNegative32("character a");
        const int32_t b = r.NonNegative32("character b");
        const uint8_t action = r.U8("the action");
        // This ends the whole list, not just the record: later records stay unread, while those
        // before it have already been applied. Only the group of character a is compared.
        if (CoupleOwnRidesCarriage() || CoupleGroupDiffers(a)) return;
        CoupleState(a, b, action);
      }
      break;
    default: break;
  }
}

void OnSlotMachinePrize(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the prize item");
  if (SessionSlot(&TMallState::wb_OzmLaba)) SessionSlot(&TMallState::wb_OzmLaba)->ShowResult(item);
}

void OnPlayerFound(TStageContext&, TPayloadReader& r) {
  const uint32_t player = static_cast<uint32_t>(r.NonNegative32("the player"));
  const uint16_t map = r.U16("the map");
  int32_t x = r.NonNegative32("the x");
  int32_t y = r.NonNegative32("the y");
  // Player 0 means nobody was found; the scene's finder fields keep their former values.
  if (player == 0) {
    AddNotice("搜寻不到此人的下落", 0);
    return;
  }
  std::string where;
  if (AtSea(map)) {
    where = "行踪  但此人正在海外 位置将不会显示于地图";
    // The received position is replaced, in keeping with the notice that the map will not show it.
    // The time and the map number are still stored below.
    x = y = -2000;
  } else if (map >= 9501 && map <= 9521) {
    where = "行踪  此人正在" + Twb_SceneCtrl::GetMapName(map) + "的耕种区";
  } else {
    where = "行踪  位置将显示于地图(用绿点表示)";
  }
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    scene->FFinderTime = wb_NowTime;
    scene->FFinderMap = map;
    scene->FFinderX = x;
    scene->FFinderY = y;
  }
  AddNotice("你已成功找到" + KnownName(player) + where, 0);
}

void OnCampingItemUsed(TStageContext&, TPayloadReader&) {
  constexpr uint16_t kCampingItem = 58204;
  Twb_Role* role = wb_Role1;
  if (!role) return;
  // The count shows whether the first removal worked. If it goes from 3 to 2 the work is done; if
  // it stays 3, the item is sought in state 20 instead.
  const int32_t before = role->CountBagItem(kCampingItem);
  role->RemoveBagItemsInState(kCampingItem, 0, 1);
  if (role->CountBagItem(kCampingItem) == before) role->RemoveBagItemsInState(kCampingItem, 20, 1);
}

void OnLifelongSectResult(TStageContext&, TPayloadReader& r) {
  Twb_Role* role = wb_Role1;
  // Sub-code 20 carries a result and tells the player; 21 sets the membership and 52 clears it,
  // both silently. An empty 20, or a result other than 1 or 2, changes nothing.
  switch (r.CurrentSubCode()) {
    case 20: {
      if (r.AtEnd()) return;
      const uint8_t result = r.U8("the result");
      if (result == 1) {
        if (role) role->FLifelongSectMember = 1;
        AddNotice("设定终身NPC门派成功", 0);
      } else if (result == 2) {
        AddNotice("设定终身NPC门派失败", 0);
      }
      break;
    }
    case 21:
      if (role) role->FLifelongSectMember = 1;
      break;
    case 52:
      if (role) role->FLifelongSectMember = 0;
      break;
    default: break;
  }
}

void OnSkillBonusEnded(TStageContext&, TPayloadReader& r) {
  Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
  switch (r.CurrentSubCode()) {
    case 27:
      AddNotice("法国面包饱食度时效已过", 0);
      if (skill) skill->FBread = 0;
      break;
    case 28:
      AddNotice("矿泉水饮水度时效已过", 0);
      if (skill) skill->FWater = 0;
      break;
    // The handler is registered for 24 to 29, so 24, 25, 26 and 29 end here.
    default:
      AddNotice("你的熟练度加倍加成状态 已经结束了", 0);
      if (skill) skill->FProficiencyMode = 0;
      break;
  }
}

void OnInlayDone(TStageContext& Stage, TPayloadReader& r) {
  // The item is read and added first, so the success notice follows only once the payload has been
  // read in full.
  OnItemGiven(Stage, r);
  AddNotice("武防镶嵌成功", 0);
}

void OnItemGiven(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  // The payload holds item, value and tag; the 0 between them is the bag state, which the server
  // does not send.
  if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, tag);
}
