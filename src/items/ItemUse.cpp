// The item-use dispatcher of the bag window's right button. The steps run in a fixed
// order: map refusals, the equipment pages, the entry's state, the rule check, the
// player's state, the checks by number, effect items, the families, the path by type
// and the tail by the record's special handling.
#include "items/ItemUse.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "world/FightState.h"
#include "engine/effects/EffectManager.h"
#include "engine/tables/EffectTBManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "items/CommandAsks.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/ItemUseChecks.h"
#include "items/Ozm_Form.h"
#include "net/Commute.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "world/CommandState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SlotMachineLink.h"
#include "world/session/GameEvents.h"

namespace {

bool CrossServerMode() { return wb_Commute && wb_Commute->FCrossServerMode != 0; }
// The guest flag counts only while cross-server mode is off, so this and CrossServerMode are never
// true together.
bool OnGuestServer() { return wb_Commute && wb_Commute->FGuestServer != 0 && wb_Commute->FCrossServerMode == 0; }
// The own character's creation figure, or -1 without one.
int32_t CreationFigure() {
  // The -1 lies outside both merchant ranges, so a missing character passes as no merchant.
  const Twb_Man* own = OwnMan();
  return own ? own->GetBaseFigure() : -1;
}

void HideBag(Twb_ItemForm& Form) {
  if (wb_MenuHandler) wb_MenuHandler->HideLater(&Form);
}

// The uniforms of the two special-scene maps.
bool IsSpecialSceneUniform(uint16_t Item) {
  return itemkit::OneOf(Item, {11128, 12122, 13062, 14050, 15073, 18057, 20047, 22055, 23032, 24026, 25045, 26062, 27123});
}

// Pieces the cross-server contest does not let on.
bool IsCrossServerBanned(uint16_t Item) {
  return itemkit::In(Item, {{11176, 11176}, {11180, 11184}, {12177, 12177}, {12181, 12185}, {13101, 13101},
                         {13105, 13109}, {14091, 14091}, {14095, 14099}, {15115, 15115}, {15119, 15123},
                         {15901, 15906}, {18116, 18116}, {18120, 18124}, {20085, 20085}, {22093, 22093},
                         {25082, 25082}, {27173, 27173}, {58591, 58592}});
}

bool IsMerchantOnlyItem(uint16_t Item) {
  return itemkit::In(Item, {{28285, 28310}, {33788, 33813}, {35001, 35054}, {37162, 37163}, {37185, 37191},
                         {40787, 40787}, {44001, 44400}, {45001, 45360}, {56001, 57999}});
}

// The two equipment pages: the special scenes' rules, then the piece goes on.
void PutOn(Twb_ItemForm& Form, int Page, int32_t Index, uint16_t Item) {
  // This refusal is silent, unlike the two scene refusals below.
  if (CrossServerMode() && IsCrossServerBanned(Item)) return;
  const uint16_t map = SceneCtrlMapNo();
  if ((map == 1744 || map == 1755) && !IsSpecialSceneUniform(Item)) {
    AddNotice("特殊场景,请装备统一装备");
    return;
  }
  if (map >= 1706 && map <= 1721 && IsSceneRestrictedEquipment(Item)) {
    AddNotice("特殊场景,不得装备此装备");
    return;
  }
  // On the cross-server battle server a uniform goes on alone: the other pieces come
  // off first, slot by slot.
  if (OnGuestServer() && IsUniformItem(Item) && wb_Role1) {
    // Slots count from 1 while FEquip counts from 0. Uniform pieces already worn stay on; the
    // others are taken off before the new piece is put on.
    for (int slot = 1; slot <= 9; ++slot) {
      const uint16_t worn = wb_Role1->FEquip[static_cast<size_t>(slot - 1)].Item;
      if (worn != 0 && !IsUniformItem(worn)) wb_Role1->UnequipSlot(slot);
    }
  }
  Form.PutOnFromSlot(Page, Index);
}

// 33719 and 63589 end an NPC sect's or a player sect's membership after a question.
bool RefuseSectLeaving(uint16_t Item) {
  // The order decides which notice appears: merchant first, then no sect, then the wrong kind of
  // sect for this item.
  if (IsMerchantFigure(CreationFigure())) {
    AddNotice("商人,不能使用此指令");
    return true;
  }
  const uint16_t sect = wb_Role1 ? wb_Role1->GetSectId() : 0;
  if (sect == 0) {
    AddNotice("你没有门派 无法使用此指令");
    return true;
  }
  // 33719 is refused from sect 101 up and 63589 up to sect 99; sect 100 passes both tests.
  if (Item == 33719 && sect >= 101) {
    AddNotice("您是玩家门派,不可使用此物品");
    return true;
  }
  if (Item == 63589 && sect <= 99) {
    AddNotice("您是NPC终身门派,不可使用此物品");
    return true;
  }
  return false;
}

// The checks by number before the families; true when the dispatch ends.
bool CheckByNumber(const TItemUse& u) {
  const bool battle = wb_FightState != nullptr;
  const uint16_t item = u.Item;
  // These numbers are decided here either way: in battle with status 10 set the dispatch ends
  // without a notice, otherwise they go on to the families.
  if (itemkit::OneOf(item, {28046, 28094, 28095, 28143, 28172, 58084, 58085}))
    return battle && wb_Role1 && wb_Role1->FStatus[10] != 0;
  if (itemkit::In(item, {{28285, 28310}, {40788, 40797}, {63026, 63027}}) && battle) {
    AddNotice("战斗中不能使用此物品");
    return true;
  }
  // Used at once, so neither the families nor the path by type see these numbers.
  if (itemkit::OneOf(item, {28409, 28410, 28421})) {
    UseEntry(u, true);
    return true;
  }
  if (item == 48013 || item == 48014) {
    const Twb_Man* own = OwnMan();
    // Only a group member who doesn't lead is stopped; a leader and a character without a group go
    // on.
    if (own && own->FGroupId != 0 && own->FGroupLead == 0) {
      AddNotice("队员无法使用此物品");
      return true;
    }
    return false;
  }
  if ((item == 58521 || item == 58523) && OwnInParty()) {
    AddNotice("组队状态下不可使用此物品");
    return true;
  }
  if (item == 33719 || item == 63589) {
    if (RefuseSectLeaving(item)) return true;
    // The number is noted before the question is asked, so it stays set even when the player
    // declines.
    if (wb_CommandState) wb_CommandState->FPendingItemNo = item;
    // The answer arrives after this call has returned, when u no longer exists, so the callback
    // captures copies of the form pointer, page and index.
    Twb_ItemForm* form = u.Form;
    const int page = u.Page;
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(0, "确定使用毕业令吗？", [form, page, index = u.Index](bool ok, int32_t) {
        // The form may be gone or replaced by the time of the answer. The stored pointer is only
        // compared with the session's current form, never followed.
        if (!ok || !wb_Role1 || SessionSlot(&TItemsState::wb_ItemForm) != form) return;
        wb_Role1->UseBagItem(page, index, 0);
      });
    HideBag(*u.Form);
    return true;
  }
  return false;
}

// An effect of its kind running asks before the new one replaces it.
void AskToReplaceEffect(const TItemUse& u, const std::string& Prompt) {
  if (!wb_OKCancelForm) return;
  Twb_ItemForm* form = u.Form;
  const int page = u.Page;
  // The entry's index is taken from the answer's second argument instead of being captured.
  wb_OKCancelForm->Confirm(u.Index, Prompt, [form, page](bool ok, int32_t index) {
    // This comparison must come before UseEntry, which follows the form pointer to reload the
    // grid.
    if (!ok || !wb_Role1 || SessionSlot(&TItemsState::wb_ItemForm) != form) return;
    // The three zeros stand in for item, value and tag, which UseEntry doesn't read; it works from
    // form, page and index alone.
    UseEntry({form, page, index, 0, 0, 0}, true);
  });
}

// Items whose record starts a timed effect.
void UseEffectItem(const TItemUse& u, const ItemRecord& r) {
  if (u.Item == 63024) {
    const Twb_Man* own = OwnMan();
    if (own && IsMerchantFigure(own->GetFigure())) {
      AddNotice("此角色无法使用...");
      return;
    }
  }
  // For records of use kind 6 this field is an effect id. RunTail reads the same field as an
  // action code when the use kind is 1.
  const int32_t id = static_cast<int32_t>(r.UseEffectId);
  const EffectRecord* def = id != 0 && wb_EffectTB ? wb_EffectTB->FindEffect(id) : nullptr;
  if (!def) {
    AddNotice("效果添加失败");
    return;
  }
  if (wb_EffectProbe) wb_EffectProbe->Fill(id, 0, 0, 0, 0, 0, 0, 0, def);
  // The condition check shows its own notices.
  if (!wb_EffectManager || !wb_EffectManager->CheckConditions(def)) return;
  switch (def->Kind) {
    case 13: case 14: case 15: {
      // For these kinds only a running effect of the same kind matters. With none running the item
      // is used and the bag stays open.
      const TEffectOperator* running = wb_EffectManager->FindByKind(def->Kind);
      if (!running) {
        UseEntry(u, false);
        return;
      }
      const EffectRecord* old = running->GetDefinition();
      std::string name = old ? old->NameText() : std::string();
      if (name.empty()) name = "效果";
      // A running effect 90, or item 28419, is replaced without a question. 28425 asks with its
      // own wording, and everything else gets the general question.
      if (running->GetId() == 90 || u.Item == 28419) UseEntry(u, true);
      else if (u.Item == 28425) AskToReplaceEffect(u, name + "现在使用覆盖原有时间");
      else AskToReplaceEffect(u, name + " 使用中" + "确定要使用吗?");
      return;
    }
    case 12:
      // The item isn't used here; the practice window is asked for with its number and the bag
      // closes.
      if (!RaiseGameEvent(TPracticeWindowAsked{u.Item})) NotBuilt("features/martial", "the practice window");
      HideBag(*u.Form);
      return;
    default:
      UseEntry(u, true);
      return;
  }
}

// The families by number; true when one of them ended the dispatch.
bool RunFamilies(const TItemUse& u) {
  for (const TItemFamily& f : ItemFamilies()) {
    // The order of the family list matters. A family can claim a number, run its checks and return
    // something other than Done; the search then goes on, so a checking family must stand before
    // the one that uses the item.
    if (!f.Claims(u.Item)) continue;
    if (f.Use(u) == TFamilyResult::Done) return true;
  }
  return false;
}

// The exchange list of an item made of components: one line a component.
void ShowComponentList(uint16_t item) {
  TOzm_Form* f = wb_OzmForm;
  if (!f) return;
  f->SetBounds(250, 80, 263, 312);
  f->FPicKey = "lote02";
  f->FTitle = "请选择兑换物品";
  f->FOnChoose = [f](int32_t row) { f->PickComponent(row); };
  f->SetLineHeight(21);
  f->ListComponents(2, item);
}

// The tail by the record's special handling: a slot machine, an exchange list or a
// plain use.
void RunTail(const TItemUse& u, const ItemRecord& r) {
  // Only use kind 1 has a tail; for any other kind the dispatch ends here with nothing used. With
  // kind 1, id 3 opens the slot machine, id 4 the exchange list, and any other id uses the entry
  // and leaves the bag open.
  if (r.UseEffectKind != 1) return;
  switch (r.UseEffectId) {
    case 3: OpenEventSlotMachine(u.Item); return;
    case 4: ShowComponentList(u.Item); return;
    default: UseEntry(u, false); return;
  }
}

// The path by the record's type for numbers no family took.
void RunByType(const TItemUse& u) {
  if (GetItemRecordIndex(u.Item) == 0) return;
  const ItemRecord& r = GetItemRecord(u.Item);
  TFightState* fight = wb_FightState;
  switch (r.Kind) {
    case 6:
      if (fight) {
        // Battle kind 5 is guarded on any map, kind 12 only on maps 9601 to 9603. There a column
        // of 90 or more refuses the item with a notice, while the six numbers below are passed
        // over silently.
        const bool guarded = fight->FBattleKind == 5 ||
                             (fight->FBattleKind == 12 && fight->FMapId >= 9601 && fight->FMapId <= 9603);
        if (guarded && fight->OwnColumn() >= 90) {
          AddNotice("安全区内无法使用暗器");
        } else if (!itemkit::OneOf(u.Item, {16013, 16016, 16017, 16020, 16050, 16051})) {
          // The item becomes the fight's selected command; the bag entry itself is not used here.
          fight->SelectItemCommand(u.Item, u.Value, u.Tag);
          HideBag(*u.Form);
        }
      }
      break;
    case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 27: case 32: case 33: case 38:
      // True skips the tail; false lets the record's special handling still run.
      if (UseConsumableByType(u, r.Kind)) return;
      break;
    case 25:
      // Limits book reading to once per 5000 ticks of the frame clock. After a read at 12000, a
      // click at 17000 is still ignored and one at 17001 passes. The time is stored before the
      // read, so quick repeated clicks can't get through.
      if (wb_Cursor && wb_NowTime - wb_Cursor->BookTime > 5000) {
        wb_Cursor->BookTime = wb_NowTime;
        if (wb_Role1) wb_Role1->ReadBook(u.Item, u.Value, u.Tag);
      }
      break;
    case 30:
      // The three steps are independent: each is tried in turn whatever the one before it did, and
      // the tail follows.
      if (CanUseType30Item(u.Item, u.Value, u.Tag)) UseEntry(u, false);
      UseType30BattleItem(u);
      UseType30Fireworks(u);
      break;
    case 34:
      UseFarmSeed(u);
      break;
    case 35:
      UseSummonInBattle(u);
      break;
    case 44:
      // These numbers return before the tail; other items of this type open the card collection
      // and then reach it.
      if (u.Item >= 54001 && u.Item <= 54106) {
        AddNotice("Q宝专用物品，请在Q宝页面使用");
        return;
      }
      command_asks::OpenCardCollection();
      break;
    default: break;
  }
  RunTail(u, r);
}

}  // namespace

bool IsMerchantFigure(int32_t Figure) { return (Figure >= 11 && Figure <= 18) || (Figure >= 138 && Figure <= 145); }

void UseEntry(const TItemUse& Use, bool Hide) {
  if (!wb_Role1 || !Use.Form) return;
  // Any page other than 4 is sent as section 3, so callers must not use this for the equipment
  // pages.
  wb_Role1->UseBagItem(Use.Page == 4 ? 4 : 3, Use.Index, 0);
  // The grid is reloaded after the use so that it shows the bag as the call left it.
  if (Use.Form->Grid) Use.Form->Grid->LoadBag();
  if (Hide) HideBag(*Use.Form);
}

void RunItemUse(Twb_ItemForm& Form, int32_t Index) {
  const uint16_t map = SceneCtrlMapNo();
  if (itemkit::In(map, {{1741, 1743}, {6457, 6457}, {15904, 15933}, {15935, 15949}})) {
    AddNotice("特殊场景不能使用此指令");
    return;
  }
  if (itemkit::OneOf(map, {1300, 2800, 3300, 8100}) && wb_Role1 && wb_Role1->FQuizFlag == 1) {
    AddNotice("「智力大挑战活动尚未结束」");
    return;
  }
  if (!wb_Role1 || Index < 0 || Index >= TRoleBagSection::kEntries) return;
  const int page = Form.Page();
  const TRoleBagSection& bag = wb_Role1->Bag(page);
  // A click on a slot past the used count yields a blank entry instead of stale data. The entry is
  // a copy, so later changes to the bag don't alter the numbers the checks work with.
  const TRoleBagEntry e = Index < bag.Used ? bag.Entries[static_cast<size_t>(Index)] : TRoleBagEntry{};
  if (wb_Cursor) wb_Cursor->ShortcutSlot = 255;
  const TItemUse u{&Form, page, Index, e.Item, e.Value, e.Wear};

  if (e.Item == 28408) return;
  const TFightState* fight = wb_FightState;
  // Only page 1 is locked while one of these effects is still marked 1; page 2 can be changed
  // during the fight.
  if (page == 1 && fight &&
      std::any_of(fight->FAttrWeaponEffects.begin(), fight->FAttrWeaponEffects.end(), [](uint8_t f) { return f == 1; })) {
    AddNotice("属性武器效果尚未结束,无法卸下此装备");
    return;
  }
  // Equipment leaves the dispatch here, so the state, rule, jail and battle checks below never
  // apply to it.
  if (page == 1 || page == 2) {
    PutOn(Form, page, Index, e.Item);
    return;
  }
  // The top bit is ignored: 0x84 gives 4 and passes. An entry set aside for an offer (21) or
  // reserved by the item bar (20) stops here without a notice.
  const uint8_t state = e.State & 0x7F;
  if (state != 0 && state != 4) return;
  if (!CanUseItem(e.Item)) {
    AddNotice("使用条件不符");
    return;
  }
  if (const Twb_Man* own = OwnMan(); own && own->GetMapNo() == 1802) {
    AddNotice("狱中不能使用任何物品");
    return;
  }
  if (CrossServerMode() && itemkit::In(e.Item, {{37122, 37124}, {37162, 37163}})) return;
  if (IsMerchantOnlyItem(e.Item) && IsMerchantFigure(CreationFigure())) {
    AddNotice("商人,不能使用此指令");
    return;
  }
  if (fight && fight->FClayFigureCount != 0) {
    AddNotice("绝学泥偶效用仍在,不得使用此指令");
    return;
  }
  // A value of 30 still lets the item through; 31 is refused.
  if (wb_Role1->FStatus[9] > 30) {
    AddNotice("昏迷状态下无法使用");
    return;
  }
  if (fight && fight->FBattleKind == 25 && itemkit::OneOf(e.Item, {48016, 63026, 63027})) {
    AddNotice("战斗中不能使用此物品");
    return;
  }
  // Runs before the effect and family steps, so a number refused or used here can't be handled a
  // second time.
  if (CheckByNumber(u)) return;
  // This number ends the dispatch on every map, but only map 2807 arms the cursor. No entry is
  // used here; the click later raises the event.
  if (e.Item == 33780) {
    if (map == 2807) {
      HideBag(Form);
      if (wb_Cursor) wb_Cursor->SetKind(105);
      if (wb_CommandState) wb_CommandState->FPendingTarget = 0;
      if (wb_Cursor)
        wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
          // The click comes after this function has returned, so the command state is tested again
          // instead of being relied on from before.
          if (wb_CommandState && !RaiseGameEvent(TDuelCardClicked{})) NotBuilt("hud", "the duel card's spar click");
        });
    }
    return;
  }
  // Effect items go before the families: a record of use kind 6 never reaches them, even if a
  // family would claim its number.
  if (GetItemRecordIndex(e.Item) != 0) {
    const ItemRecord& r = GetItemRecord(e.Item);
    if (r.UseEffectKind == 6) {
      UseEffectItem(u, r);
      return;
    }
  }
  if (RunFamilies(u)) return;
  RunByType(u);
}
