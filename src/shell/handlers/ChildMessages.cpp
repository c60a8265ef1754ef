// The children's messages: the sub-codes of 191 that name a child, record or list of
// children, and the children's state marks (184/181).
#include <cmath>
#include <string>

#include "engine/tables/NpcTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/FileLog.h"
#include "engine/tables/ItemTable.h"
#include "hud/NoteForm.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "text/LocaleText.h"
#include "ui/Button.h"
#include "ui/TextInputForm.h"
#include "features/children/Ozm_ChildMenu.h"
#include "features/children/Ozm_ViewChild.h"
#include "hud/ControlForm.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_KidManager.h"
#include "world/Role.h"
#include "features/children/ChildrenState.h"

namespace {

// Applies the server's messages about players' children to the client's state.
// RegisterChildHandlers binds the sub-codes; the ones in the child list share one handler, which
// switches on the sub-code again and passes bag and equipment changes to a second function. These
// work through the child manager of the session and, for state and travel lines, the kid manager
// beside it. The other handlers stand alone: births, pregnancy dates, auras, choice lists and
// notices, which touch the own role and the players' flags. A child's id and its parent's are
// converted into each other by ChildIdOf and ParentIdOf.
constexpr uint8_t kChildName = 65, kOwnChild = 68, kChildState = 76, kChildBack = 77, kChildGone = 78,
                  kMapChildren = 82;
// The own child's skill ended for want of tools or seeds; its state alone.
constexpr uint8_t kWorkRanOut = 79, kOwnState = 94;
// Travel lines.
constexpr uint8_t kLineChange = 83, kTravellers = 101;
// The visit window's list and visit times.
constexpr uint8_t kVisitList = 67, kVisitTimes = 84;
// The own child's keep-all and pick-all switches.
constexpr uint8_t kKeepAll = 90, kPickAll = 91;
// The codes OnChildBagMessage handles. A new one has to be entered in kChildSubCodes, in the case
// list of OnChildMessage and in the switch of OnChildBagMessage, or it never gets there.
constexpr uint8_t kBagIn = 69, kBagOut = 70, kEquipOn = 71, kEquipOff = 72, kSettings = 73, kGranted = 74,
                  kUsedUp = 75, kGrantedOne = 80, kAddedOne = 92, kRemovedOne = 93, kTagChanged = 98;

// A child id of 2^31 or more (or an own id so large that its child's would be) names
// no child: the message is dropped.
bool ChildIdUsable(uint32_t Id) { return Id < 0x8000'0000u; }

// Reads the id unsigned and refuses it before the cast, so a caller gets a value from 0 to 2^31 -
// 1: 0x7FFFFFFF passes, 0x80000000 is logged and dropped. On false, Id keeps its old value and the
// caller has to return.
bool ReadChildId(TPayloadReader& R, int32_t& Id) {
  const uint32_t id = R.U32("the child id");
  if (!ChildIdUsable(id)) {
    WriteErrorLog(Format("Child message %d: child id %u dropped", R.CurrentSubCode(), id));
    return false;
  }
  Id = static_cast<int32_t>(id);
  return true;
}

// The sum is made in 64 bits, because in 32 bits a large own id plus the offset could wrap round
// to a small number and pass. Without a role there is nothing to check and the answer is true.
bool OwnChildIdUsable() {
  return !wb_Role1 || static_cast<uint64_t>(wb_Role1->FId) + TOzm_ChildManager::kChildIdOffset < 0x8000'0000u;
}

// The sub-codes of 191 that are the children's; they are taken ahead of the sect's.
constexpr uint8_t kChildSubCodes[] = {kChildName, kOwnChild, kChildState, kChildBack, kChildGone, kMapChildren,
                                      kBagIn, kBagOut, kEquipOn, kEquipOff, kSettings, kGranted, kUsedUp,
                                      kLineChange, kTravellers, kVisitList, kVisitTimes, kKeepAll, kPickAll,
                                      kWorkRanOut, kOwnState, kGrantedOne, kAddedOne, kRemovedOne, kTagChanged};

void OnChildBagMessage(uint8_t SubCode, TPayloadReader& r);

void OnChildMessage(TStageContext&, TPayloadReader& r) {
  const auto sub = static_cast<uint8_t>(r.CurrentSubCode());
  TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager);
  // The two visit codes call static functions of the visit window and need no manager. The other
  // cases use the pointer without testing it again, so a new case that can run without a manager
  // has to be excepted here.
  if (!children && sub != kVisitList && sub != kVisitTimes) return;
  int32_t id = 0;
  switch (sub) {
    case kChildName: {
      if (!ReadChildId(r, id)) return;
      std::string name = r.Rest();
      // The name ends at the first zero byte; when there is none, find gives npos and substr keeps
      // the whole text.
      name = name.substr(0, name.find('\0'));
      children->SetChildName(id, name);
      return;
    }
    case kOwnChild:
      if (!OwnChildIdUsable()) {
        WriteErrorLog("The own child record: the own id leaves no room for the child's");
        return;
      }
      children->LoadOwnChild(r);
      return;
    case kChildState: {
      if (!ReadChildId(r, id)) return;
      const uint8_t state = r.U8("the child state");
      const int32_t slot = children->IndexOfId(id);
      TOzm_ChildMan* c = children->GetByIndex(slot);
      if (c) c->FState = state;
      // The kid manager is told even when the child manager holds no such child, as the two keep
      // their own records.
      if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->SetState(id, state);
      if (IsTravelState(state) && c) children->StartWind(slot, 1);
      // Only the own child starts farm work, and only on state 4; another child in state 4 just
      // has the state stored.
      if (state == 4 && c && c == children->FOwnChild) c->StartFarmWork();
      return;
    }
    case kChildBack: {
      if (!ReadChildId(r, id)) return;
      if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->SetState(id, 0);
      const int32_t slot = children->PlaceNearParent(id, -1);
      if (TOzm_ChildMan* c = children->GetByIndex(slot)) {
        // The old state decides whether the wind blows, so this test has to come before FState is
        // set to 0 below. The second argument is 2 for a return and 1 for the departure in the
        // state message.
        if (IsTravelState(c->FState)) children->StartWind(slot, 2);
        c->EndFarmWork();
        c->FState = 0;
      }
      if (Twb_Man* parent = handlers::ManOnMap(ParentIdOf(id))) parent->FHasChild = 1;
      return;
    }
    case kWorkRanOut: {
      if (!ReadChildId(r, id)) return;
      if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->SetState(id, 7);
      TOzm_ChildMan* c = children->FindById(id);
      if (!c) return;
      c->EndFarmWork();
      c->FState = 7;
      // For somebody else's child the new state is enough; the notice and the cancelled work
      // concern the own child alone.
      if (c != children->FOwnChild) return;
      // The skill chosen tells which of the two ran out.
      AddNotice(children->FWorkSkill == 4 ? "没有种子" : "小孩身上没有此技能的工具", 0);
      children->CancelWork();
      return;
    }
    case kOwnState:
      // Sets the state and nothing more: unlike the general state message it starts no wind or
      // farm work and does not tell the kid manager.
      if (children->FOwnChild) children->FOwnChild->FState = r.U8("the state");
      return;
    case kChildGone:
      if (!ReadChildId(r, id)) return;
      children->RemoveChild(id);
      // The parent is looked up among the known players, so the flag is cleared for one who is not
      // on the map too.
      if (Twb_Player* p = handlers::KnownPlayer(ParentIdOf(id))) p->FHasChild = 0;
      return;
    case kMapChildren:
      // The map number is not used, but it has to be read so that the reader stands at the first
      // record when LoadMapRecords takes over.
      r.U16("the map");
      children->LoadMapRecords(r);
      return;
    case kBagIn: case kBagOut: case kEquipOn: case kEquipOff: case kSettings: case kGranted: case kUsedUp:
    case kGrantedOne: case kAddedOne: case kRemovedOne: case kTagChanged:
      OnChildBagMessage(sub, r);
      return;
    case kLineChange: {
      if (!ReadChildId(r, id)) return;
      const uint16_t line = r.U16("the line");
      if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->SetLine(id, line);
      return;
    }
    case kTravellers:
      r.U16("kept word");
      if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->LoadTravellers(r);
      return;
    case kKeepAll:
    case kPickAll: {
      // Just the value 1 switches on; 0, 2 or 255 all switch off.
      const uint8_t on = r.U8("the switch") == 1 ? 1 : 0;
      (sub == kKeepAll ? children->FOwn.Switch1 : children->FOwn.Switch2) = on;
      return;
    }
    case kVisitList:
      TOzm_ViewChild::OnChildList(r.Rest());
      return;
    case kVisitTimes:
      TOzm_ViewChild::OnVisitTimes(r.Rest());
      return;
    default:
      return;
  }
}

// 191/69..75 and the single-item changes: the own child's bag and equipment.
void OnChildBagMessage(uint8_t SubCode, TPayloadReader& r) {
  TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager);
  switch (SubCode) {
    case kBagIn:
    case kBagOut:
      // Items moved between the parent's bag and the child's; an entry cut short ends
      // the list.
      while (r.Has(5)) {
        // An entry is 2 + 2 + 1 = 5 bytes, the size the loop asks for. With 12 bytes left two
        // entries are applied and the last 2 bytes are ignored.
        const uint16_t item = r.U16("an item");
        const uint16_t value = r.U16("its value");
        const uint8_t tag = r.U8("its tag");
        if (SubCode == kBagIn) {
          children->AddItem(item, value, tag);
          if (wb_Role1) wb_Role1->RemoveBagItem(item, value, 0, tag);
        } else {
          // RemoveItem takes the tag before the value, while AddItem takes the value before the
          // tag; mind the order when copying a call.
          children->RemoveItem(1, item, tag, value);
          if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, tag);
        }
      }
      return;
    case kEquipOn:
    case kEquipOff: {
      int32_t id = 0;
      if (!ReadChildId(r, id)) return;
      const uint16_t item = r.U16("the item");
      const uint16_t value = r.U16("its value");
      const uint8_t tag = r.U8("its tag");
      const uint8_t slot = r.U8("the slot");
      // The own child goes through the equip and unequip calls; for another child only the visible
      // equipment is set, and taking a piece off writes item 0 into the slot.
      const bool own = children->FOwnChild && children->FOwnChild->FId == id;
      if (SubCode == kEquipOn) {
        if (own)
          children->EquipOwnChild(id, item, slot, tag, value);
        else
          children->SetVisibleEquipment(id, item, slot, tag, value);
      } else {
        if (own)
          children->UnequipOwnChild(id, item, slot, tag, value);
        else
          children->SetVisibleEquipment(id, 0, slot, 0, 0);
      }
      // An open equipment page moves the item between its grids.
      if (own && SessionSlot(&TChildrenState::wb_ChildMenu) && SessionSlot(&TChildrenState::wb_ChildMenu)->Kind == 3) {
        if (SubCode == kEquipOn) SessionSlot(&TChildrenState::wb_ChildMenu)->ApplyEquip(item, value, slot, tag);
        else SessionSlot(&TChildrenState::wb_ChildMenu)->ApplyUnequip(slot);
      }
      return;
    }
    case kSettings:
      // The block is stored before the page opens, so that the page finds the new settings.
      children->SetSettingsBlock(r.Bytes(TOwnChildDetails::kSettingsSize, "the settings block"));
      // The skills and settings page shows what came.
      TOzm_ChildMenu::Open(2);
      return;
    case kGranted:
      // This byte, like the two kept values of the next case, is read only to move the reader on
      // to the item list.
      r.U8("kept byte");
      children->AddItemCounts(r);
      return;
    case kUsedUp:
      r.U32("kept value");
      r.U8("kept byte");
      children->RemoveItems(r);
      return;
    case kGrantedOne:
      children->AddGrantedItem(r.U16("the item"), 1);
      return;
    case kAddedOne:
    case kRemovedOne: {
      const uint16_t item = r.U16("the item");
      const uint16_t value = r.U16("its value");
      const uint8_t tag = r.U8("its tag");
      if (SubCode == kAddedOne) children->AddItem(item, value, tag);
      else children->RemoveItem(1, item, tag, value);
      return;
    }
    case kTagChanged: {
      const uint16_t item = r.U16("the item");
      const uint16_t value = r.U16("its value");
      // The message carries the old tag first, but ChangeItemTag takes the new one first. Reading
      // it into a variable fixes the order; C++ leaves the order of two reads within one argument
      // list open.
      const uint8_t oldTag = r.U8("the old tag");
      children->ChangeItemTag(item, value, r.U8("the new tag"), oldTag);
      return;
    }
    default:
      return;
  }
}

// 184/181: the state marks of characters' children.
void OnChildInfo(TStageContext&, TPayloadReader& r) {
  // A record cut short ends the list there.
  while (r.Has(6)) {
    // A record is 4 + 2 = 6 bytes. The id is the character's, not the child's, which is why
    // ChildIdOf is applied before the lookup.
    const uint32_t id = r.U32("the character id");
    const uint16_t code = MarkCodeOf(r.U16("the state value"));
    // Done ahead of the child checks, so the own mark reaches the control form even when there is
    // no child manager or no child. Those checks use continue, so the records after a skipped one
    // are still read.
    if (wb_Role1 && id == wb_Role1->FId && wb_ControlForm) {
      wb_ControlForm->FMarkCode = code;
      wb_ControlForm->FMarkChanged = 1;
    }
    if (!ChildIdUsable(id) || !SessionSlot(&TWorldState::wb_ChildManager)) continue;
    TOzm_ChildMan* c = SessionSlot(&TWorldState::wb_ChildManager)->FindById(ChildIdOf(static_cast<int32_t>(id)));
    if (!c) continue;
    c->FDisguised = code != 0 ? 1 : 0;
    c->FDisguiseSprite = code;
  }
}

// ---- Births, auras and the answers of the child settings ----

std::string ChildItemName(uint16_t Item) {
  // Record index 0 stands for an unknown item and gives an empty name; the drop notice then shows
  // just its fixed words.
  return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string();
}

// A player's aura flag, and the aura drawn on the figure while it is on the map.
void SetAura(int32_t Id, bool On) {
  // The flag is kept for a known player who is off the map as well, whereas the effect needs a
  // figure there.
  if (Twb_Player* p = handlers::KnownPlayer(Id)) p->FAura = On ? 1 : 0;
  Twb_ManManager* men = wb_ManManager;
  if (!men || !handlers::ManOnMap(Id)) return;
  // Starting takes the player's id, stopping takes the index in the man list, hence the IndexOfId
  // in one branch only.
  if (On)
    men->StartAuraEffect(Id);
  else
    men->StopAuraEffect(men->IndexOfId(Id));
}

// 191/61: a birth. The pregnant one of the pair loses the aura.
void OnChildBorn(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t sex = r.U8("the sex");
  if (sex == 2) note_form::Notice("恭喜你生了一个漂亮的女儿");
  if (sex == 1) note_form::Notice("恭喜你生了一个胖嘟嘟的儿子");
  if (!wb_Role1) return;
  // A start date other than 0 means the own character carried the child; otherwise it was the
  // spouse. The date has to be tested before it is cleared.
  if (wb_Role1->FPregnancyStart != 0) {
    wb_Role1->FPregnancyStart = 0;
    SetAura(Stage.OwnId(), false);
  } else {
    SetAura(wb_Role1->FSpouseId, false);
  }
}

// A day number the calendar can show (years 1 to 9999); the pregnancy dates take no
// other, so a broken value never becomes a date nobody can reach.
bool CalendarDate(double When) { return std::isfinite(When) && When >= -657'434.0 && When <= 2'958'465.0; }

// 191/62: the next pregnancy waits until the date; the one carried ends.
void OnNextConception(TStageContext& Stage, TPayloadReader& r) {
  const double when = r.F64("the date");
  // Checked before anything is shown or stored, so a refused date leaves the role and the aura as
  // they were.
  if (!CalendarDate(when)) {
    WriteErrorLog("Child message 62: no calendar date; dropped");
    return;
  }
  note_form::Notice(LocalDateTimeToStr(when) + "之后,才能再怀孕");
  if (wb_Role1) {
    wb_Role1->FPregnancyPossible = when;
    wb_Role1->FPregnancyStart = 0;
  }
  SetAura(Stage.OwnId(), false);
}

// 191/95: both pregnancy dates; a pregnancy under way shows the own aura.
void OnPregnancyDates(TStageContext& Stage, TPayloadReader& r) {
  const double next = r.F64("the next-conception date");
  const double due = r.F64("the pregnancy date");
  // One bad date drops both. A date of 0 lies within the calendar range and passes, which lets the
  // message say that no pregnancy is under way.
  if (!CalendarDate(next) || !CalendarDate(due)) {
    WriteErrorLog("Child message 95: no calendar date; dropped");
    return;
  }
  if (wb_Role1) {
    wb_Role1->FPregnancyPossible = next;
    wb_Role1->FPregnancyStart = due;
  }
  // A date of 0 does not stop an aura already running; it only starts none.
  if (due != 0) SetAura(Stage.OwnId(), true);
}

// 191/96: the shared choice list closes.
void OnChoiceListClosed(TStageContext&, TPayloadReader&) {
  if (wb_OzmForm && wb_OzmForm->FShown) wb_OzmForm->CloseList();
}

void OnChildList(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = static_cast<uint8_t>(r.CurrentSubCode());
  // Sub-code 64 builds its list from an empty text and leaves the payload unread; 63 passes on the
  // rest of the payload.
  BuildOzmListPop(191, sub, sub == 64 ? std::string() : r.Rest());
}

// 191/66: the child given to the system.
void OnChildGivenAway(TStageContext&, TPayloadReader& r) {
  const uint32_t a = r.U32("value A");
  const uint32_t b = r.U32("value B");
  if (wb_Role1) {
    wb_Role1->SetAttribute(61, static_cast<int64_t>(a));
    wb_Role1->FMoney = b;
    // Attribute 69 is the low 16 bits of A less 2000, while attribute 61 gets all 32. With A =
    // 0x10BB8 the low half is 3000 and the result 1000; a low half of 1500 gives -500, so the
    // subtraction is done signed.
    wb_Role1->SetAttribute(69, static_cast<int64_t>(a & 0xFFFF) - 2000);
  }
  note_form::Notice("已成功将小孩送给系统");
}

void OnChildDropped(TStageContext&, TPayloadReader& r) {
  note_form::Notice(ChildItemName(r.U16("the item")) + "掉落地上");
}

// 191/85: the new child's name.
void OnChildNaming(TStageContext&, TPayloadReader& r) { AskChildName(r.U16("the child number")); }

void OnChildSettingNotice(TStageContext&, TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 86: note_form::Notice("设定技能要保留的资源 完成"); break;
    case 87: note_form::Notice("设定战斗时要捡的物品 完成"); break;
    case 97: note_form::Notice("小孩空间或负重不足"); break;
    case 102: note_form::Notice("输入密码或暗码错误"); break;
    default: break;
  }
}

// 191/99 and 100: auras of many players.
void OnChildAuras(TStageContext&, TPayloadReader& r) {
  const bool on = r.CurrentSubCode() == 99;
  const uint16_t n = r.U16("the count");
  // One handler serves both codes: 99 turns the listed players' auras on, 100 turns them off.
  for (uint16_t i = 0; i < n; ++i) SetAura(r.NonNegative32("a player"), on);
}

// 191/103: where the child's resources go.
void OnChildResourcePlace(TStageContext&, TPayloadReader& r) {
  static const char* const kPlaces[] = {"设定资源放置小孩身上 完成", "设定资源放置钱庄 完成", "设定资源放置保险箱 完成"};
  const uint8_t place = r.U8("the place");
  // The test keeps the index inside the three texts: 0 is the child, 1 the bank, 2 the strongbox.
  // A higher value shows nothing.
  if (place <= 2) note_form::Notice(kPlaces[place]);
}

void OnChildNoEffect(TStageContext&, TPayloadReader&) {}

}  // namespace

void RegisterChildHandlers(TDispatch& d) {
  // The sub-code picks the handler here and is read again inside it, so a code has to stand both
  // in the list and in the switch.
  for (const uint8_t sub : kChildSubCodes) d.AddSub(191, sub, "OnChildMessage", OnChildMessage);
  d.AddSub(184, 181, "OnChildInfo", OnChildInfo);
  d.AddSub(191, 61, "OnChildMessage", OnChildBorn);
  d.AddSub(191, 62, "OnChildMessage", OnNextConception);
  d.AddSub(191, 63, "OnChildMessage", OnChildList);
  d.AddSub(191, 64, "OnChildMessage", OnChildList);
  d.AddSub(191, 66, "OnChildMessage", OnChildGivenAway);
  d.AddSub(191, 81, "OnChildMessage", OnChildDropped);
  d.AddSub(191, 85, "OnChildMessage", OnChildNaming);
  for (uint8_t sub : {86, 87, 97, 102}) d.AddSub(191, sub, "OnChildMessage", OnChildSettingNotice);
  d.AddSub(191, 99, "OnChildMessage", OnChildAuras);
  d.AddSub(191, 100, "OnChildMessage", OnChildAuras);
  d.AddSub(191, 95, "OnChildMessage", OnPregnancyDates);
  d.AddSub(191, 96, "OnChildMessage", OnChoiceListClosed);
  d.AddSub(191, 103, "OnChildMessage", OnChildResourcePlace);
  for (uint8_t sub : {88, 89}) d.AddSub(191, sub, "OnChildMessage", OnChildNoEffect);
  // The range is inclusive and begins right after 103, the last code with a handler of its own.
  d.AddSubs(191, 104, 255, "OnChildMessage", OnChildNoEffect);
}
