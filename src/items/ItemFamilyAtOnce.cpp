// The families used at once after their checks: the first, second and third groups and
// the main switch's items that need nothing but a check before the use message.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "scene/SceneLinks.h"
#include "world/ControlState.h"
#include "world/FightState.h"
#include "engine/util/GameNotice.h"
#include "items/CommandAsks.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/ItemUseChecks.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

using namespace itemkit;

namespace {

// The use in mode 4, on the entry of section 4.
void UseFour(const TItemUse& u, bool HideBag) {
  // The entry is passed in as const, so the page is changed on a copy; index, item, value and tag
  // stay those of the pressed entry.
  TItemUse four = u;
  four.Page = 4;
  UseEntry(four, HideBag);
}
// Room for N more weight units; otherwise the refusal is shown.
bool LoadRoom(int32_t N) {
  // The limit itself is allowed: with a maximum of 500 and a load of 490, ten more units fit and
  // eleven do not. Without a role the answer is the refusal too.
  if (wb_Role1 && static_cast<int32_t>(wb_Role1->GetMaxLoad()) >= wb_Role1->GetLoad() + N) return true;
  Notice("空间或负重不足");
  return false;
}
// At least Hours hours online, counted in units of 75 seconds (48 an hour).
bool OnlineHours(uint32_t Hours) { return scene_links::OnlineUnits() >= Hours * 48; }

}  // namespace

// Each guarded item sets ok and refusal together, so the shared refusal below never shows a null
// text; items without a guard leave ok true and are used. The answer is Done in all cases, so no
// later row sees these numbers.
TFamilyResult UseFirstGroup(const TItemUse& u) {
  const uint16_t item = u.Item;
  bool ok = true;
  const char* refusal = nullptr;
  if (item == 28283) {
    ok = wb_Role1 && wb_Role1->FFame < 100'000'000;
    refusal = "名声已达100000000!";
  } else if (item == 28284) {
    ok = wb_Role1 && wb_Role1->FJianghuExp < 100'000'000;
    refusal = "江湖历练已达100000000!";
  } else if (item == 28319 || item == 28356 || In(item, {{31195, 31218}})) {
    // In 75-second units the three limits are 2500 * 48 = 120000, 2000 * 48 = 96000 and 1500 * 48
    // = 72000.
    ok = OnlineHours(item == 28319 ? 2500 : item == 28356 ? 2000 : 1500);
    refusal = "累计在线时间不足！";
  } else if (In(item, {{37152, 37155}})) {
    ok = wb_Role1 && wb_Role1->GetOrgId() != 0;
    // Handled here and not by the shared refusal, because this case also hides the bag.
    if (!ok) {
      Notice("你不属于任何组织,无法使用此功能");
      Hide(u);
      return kDone;
    }
  }
  if (!ok) {
    Notice(refusal);
    return kDone;
  }
  UseEntry(u, true);
  return kDone;
}

// Done keeps an item from later rows whether it was used or refused; Next is the answer for items
// whose check passed but whose use lies further on.
TFamilyResult UseSecondGroup(const TItemUse& u) {
  const uint16_t item = u.Item;
  if (In(item, {{37174, 37176}, {63062, 63062}, {37182, 37182}})) {
    // Done follows a refusal for lack of room as well, otherwise a later rule could still use the
    // item.
    if (LoadRoom(item == 37182 ? 61 : 10)) UseEntry(u, true);
    return kDone;
  }
  if (item == 63534 || item == 63537) {
    if (InBattle()) {
      Notice("战斗中不能使用此物品");
      return kDone;
    }
    if (OwnInParty()) {
      Notice("组队状态下不可使用此物品");
      return kDone;
    }
    // Both checks passed: 63537 goes on to the third group and 63534 to the window items of the
    // main switch.
    return kNext;
  }
  if (item == 28274 || item == 63066 || item == 63067) {
    if (item == 63067 && OwnInParty()) {
      Notice("组队状况下,不能使用此指令");
      return kDone;
    }
    UseEntry(u, true);
    return kDone;
  }
  if (item == 37169) {
    if (!wb_Role1 || !wb_Role1->CheckItemCount(41004, 0, 1)) return kNext;
    UseEntry(u, true);
    return kDone;
  }
  if (item == 44069) {
    // Without a role the weapon reads as 0, which lies outside 15901 to 15906 and leads to the
    // refusal.
    const uint16_t weapon = wb_Role1 ? wb_Role1->FEquip[5].Item : 0;
    if (weapon >= 15901 && weapon <= 15906) UseFour(u, true);
    else Notice("需装备养成武器");
    return kDone;
  }
  if (item == 63065) {
    // Either sign is enough: the flag, or item 23062 in equipment slot 7. It is tested before the
    // merchant check, so its message wins when both would apply.
    const bool inUse = wb_Role1 && (wb_Role1->FMerchantItemInUse == 1 || wb_Role1->FEquip[7].Item == 23062);
    if (inUse) Notice("已经在使用中...");
    else if (!OwnMan() || !IsMerchantFigure(OwnMan()->GetBaseFigure())) Notice("非商人不能用...");
    else UseEntry(u, true);
    return kDone;
  }
  // 28263: nothing more to widen once the panel offers fifty martial-art places.
  const uint16_t capacity = wb_ControlState ? wb_ControlState->FSlotValue : 16;
  return capacity >= 50 ? kDone : kNext;
}

TFamilyResult UseThirdGroup(const TItemUse& u) {
  const uint16_t item = u.Item;
  // LoadRoom shows its own refusal, so nothing more is said here. 37170 to 37172 need room for 60
  // units, 63593 and 63594 for 5.
  if (In(item, {{37170, 37172}}) && !LoadRoom(60)) return kDone;
  if ((item == 63593 || item == 63594) && !LoadRoom(5)) return kDone;
  UseEntry(u, true);
  return kDone;
}

// The tests run from top to bottom and some numbers appear in more than one. 63585, for instance,
// is refused in battle by one test and used by a later one, so the battle test has to stay ahead
// of the lists that use items.
TFamilyResult UseAtOnce(const TItemUse& u) {
  const uint16_t item = u.Item;
  if (item == 28172 || item == 31907) {
    if (!wb_Role1) return kDone;
    // Tested before the conditions are cleared; afterwards FStatus[9] would be 0 and the refusal
    // could no longer trigger.
    if (wb_Role1->FStatus[9] > 30) {
      Notice("昏迷中......");
      return kDone;
    }
    // Out of battle the client clears its own conditions at once, all but number 17.
    if (!InBattle())
      for (size_t k = 0; k < wb_Role1->FStatus.size(); ++k)
        if (k != 17) wb_Role1->FStatus[k] = 0;
    // Clearing the conditions is the local part; the item itself is still to be used by what
    // follows in the dispatch.
    return kNext;
  }
  if (item == 37111 || item == 37112 || item == 37115) {
    if (!InBattle() && WeaponInFirstTable(20)) UseEntry(u, false);
    else Notice("请先装备上古武器");
    return kDone;
  }
  if (In(item, {{44048, 44050}})) {
    if (!InBattle() && WeaponInSecondTable(2)) UseFour(u, false);
    else Notice("请先装备属性武器");
    return kDone;
  }
  if (In(item, {{28054, 28054}, {28164, 28164}, {28390, 28390}})) {
    // The bag is hidden before the item goes on, because this function has no later chance to do
    // it.
    Hide(u);
    return kNext;
  }
  // In battle all of these stop here. Outside it, 28166 and 28178 to 28184 go on with the
  // dispatch, while 63040 to 63043 and 63585 fall through to the lists below that use them.
  if (In(item, {{28166, 28166}, {28178, 28184}, {63040, 63043}, {63585, 63585}}) && InBattle()) {
    Notice("战斗中不能使用此物品");
    return kDone;
  }
  if (In(item, {{28166, 28166}, {28178, 28184}})) return kNext;
  if (In(item, {{63040, 63043}, {28199, 28200}, {48023, 48023}, {48029, 48029}, {37880, 37880}, {48040, 48040},
                {48042, 48043}, {58589, 58589}, {63561, 63562}})) {
    // In battle these four numbers merely hide the bag and the item stays unused; the others in
    // the list are used in or out of battle, except 63040 to 63043, which were stopped above.
    const bool hideOnly = In(item, {{28199, 28200}, {48023, 48023}, {48029, 48029}}) && InBattle();
    if (hideOnly) Hide(u);
    else UseEntry(u, true);
    return kDone;
  }
  if (In(item, {{28062, 28062}, {28269, 28269}, {28273, 28273}, {28388, 28388}, {29018, 29018}, {31082, 31082},
                {33035, 33035}, {35053, 35053}, {40295, 40295}, {40332, 40332}, {40781, 40781}, {48008, 48008},
                {58241, 58242}, {58596, 58602}, {58637, 58637}, {63010, 63010}, {63031, 63035}, {63044, 63044},
                {63531, 63531}, {63536, 63536}, {63538, 63538}, {63585, 63585}, {28276, 28279}, {37113, 37113},
                {37117, 37121}, {37126, 37129}, {37132, 37135}, {44087, 44087}})) {
    // 44087 is the one item of this list that is used from section 4.
    if (item == 44087) UseFour(u, false);
    else UseEntry(u, false);
    return kDone;
  }
  // Claimed so that the dispatch ends without a use or a message.
  if (In(item, {{28206, 28215}, {31132, 31132}, {40331, 40331}, {40333, 40333}, {40515, 40515}, {40840, 40840},
                {58233, 58233}, {58494, 58494}}))
    return kDone;
  if (item == 28169) {
    if (wb_Role1 && wb_Role1->FStatus[12] != 0) return kNext;
    Notice("没有中生死符");
    return kDone;
  }
  if (item == 28270 || item == 30004) {
    if (InBattle()) return kNext;
    Notice("非战斗中,无法使用");
    return kDone;
  }
  if (item == 40825 || item == 40826) {
    if (OwnMan() && OwnMan()->FRiding != 0) UseEntry(u, false);
    else Notice("无马匹跟随");
    return kDone;
  }
  if (item == 31134) {
    if (InBattle()) Notice("战斗中无法使用轻盈之烟");
    else if (OwnMan() && OwnMan()->FRiding != 0) Notice("骑马无法使用轻盈之烟");
    else UseEntry(u, true);
    return kDone;
  }
  // A true answer from CheckBattleUseRefusal means refused and ends the dispatch.
  if (item == 28011 || item == 28202) return CheckBattleUseRefusal(1) ? kDone : kNext;
  // The second check is asked only if the first did not refuse, so a single refusal is enough to
  // stop the item.
  if (item == 28171) return CheckBattleUseRefusal(0) || CheckBattleUseRefusal(1) ? kDone : kNext;
  if (item == 48017) return CheckBattleUseRefusal(InBattle() ? 2 : 0) ? kDone : kNext;
  if (item == 48020) {
    if (!InBattle()) {
      UseEntry(u, true);
      return kDone;
    }
    return CheckBattleUseRefusal(1) ? kDone : kNext;
  }
  if (In(item, {{28055, 28056}, {28267, 28268}, {28331, 28331}})) {
    // -1 stands for no battle and matches none of the kinds below. The two contests bar 28268
    // alone; the other numbers go on in all cases.
    const int kind = wb_FightState ? wb_FightState->FBattleKind : -1;
    if (item == 28268 && kind == 32) {
      Notice("模拟比武,无法使用");
      return kDone;
    }
    if (item == 28268 && kind == 10) {
      Notice("门派竞技中无法使用此道具");
      return kDone;
    }
    return kNext;
  }
  if (item == 28271 || item == 28272) {
    if (!InBattle()) {
      Notice("非战斗中,无法使用");
      return kDone;
    }
    // Relies on InBattle() being true only while wb_FightState exists.
    const int kind = wb_FightState->FBattleKind;
    // 28272 ends silently in battle kinds 6, 10 and 32; 28271 goes on in all kinds.
    return item == 28272 && (kind == 6 || kind == 10 || kind == 32) ? kDone : kNext;
  }
  if (item == 28203) {
    // Without an own figure the map is 0, which lies outside 13000 to 13185, so the pill is
    // refused.
    const int32_t map = OwnMan() ? OwnMan()->GetMapNo() : 0;
    if (map >= 13000 && map <= 13185) return kNext;
    Notice("此场景不能使用「练功丹」");
    return kDone;
  }
  // Everything below reads the role directly and relies on this test.
  if (!wb_Role1) return kDone;
  if (item == 28389) {
    const Twb_Role& r = *wb_Role1;
    // The seven attributes together may reach 145: a sum of 145 passes, 146 is refused. The art
    // slots are tested first, so a character who fails both hears about the arts.
    const int32_t initial = r.FArmStrength + r.FCourage + r.FInsight + r.FFortune + r.FComposure + r.FAgility +
                            r.FConstitution;
    const char* refusal = nullptr;
    if (std::any_of(r.FArtSlots.begin(), r.FArtSlots.end(), [](uint16_t a) { return a != 0; }))
      refusal = "已拥有基本武功，无法使用此物品";
    else if (initial > 145)
      refusal = "初始属性错误，不能使用";
    if (refusal) {
      Notice(refusal);
      return kDone;
    }
    Hide(u);
    return kNext;
  }
  // The merchant items read the figure the character wears now.
  const bool merchant = OwnMan() && IsMerchantFigure(OwnMan()->GetFigure());
  if (item == 58593) {
    if (wb_Role1->FMerchantItemInUse == 1) Notice("已经在使用中...");
    else if (merchant) UseEntry(u, true);
    else Notice("非商人不能用...");
    return kDone;
  }
  // The reverse of the merchant items: a merchant figure is refused and all others may use them.
  if (In(item, {{58638, 58640}, {58642, 58642}, {63023, 63023}, {63522, 63522}, {63533, 63533}, {63583, 63584}})) {
    if (merchant) Notice("此角色无法使用...");
    else UseEntry(u, false);
    return kDone;
  }
  if (item == 58641) {
    if (!merchant) {
      Notice("此角色无法使用...");
    } else if (wb_Role1->FMerchantItemInUse == 1) {
      Notice("已经在使用中...");
    } else {
      UseEntry(u, false);
      // Set as soon as the item is used, so that another press is refused at once. 58593 here and
      // 63065 in the second group test the same flag.
      wb_Role1->FMerchantItemInUse = 1;
    }
    return kDone;
  }
  if (In(item, {{58603, 58635}})) {
    if (!InBattle()) {
      Notice("非战斗中,无法使用");
      return kDone;
    }
    // One clay figure works at a time in a battle.
    TFightState& fight = *wb_FightState;
    // The field holds the item number of the working figure, not a count; 0 means none works.
    if (fight.FClayFigureCount != 0) {
      Notice("绝学泥偶效用仍在");
      return kDone;
    }
    std::string refusal;
    // The refusal comes back in the string; it stays empty when the item may be used.
    CheckAmmunitionUse(item, refusal);
    if (!refusal.empty()) {
      AddNotice(refusal, 0);
      return kDone;
    }
    UseEntry(u, false);
    // Stored after the use, which makes the test above refuse the next clay figure.
    fight.FClayFigureCount = item;
    return kDone;
  }
  if (item == 58212) {
    // The captain repairs his ship: the own figure is aboard the ship of its own id.
    const Twb_Man* own = OwnMan();
    // A captain with FId 1234 has FOnShipId 1234; a passenger on that ship has the same FOnShipId
    // but another FId and is refused, as is anyone ashore, whose FOnShipId is 0.
    if (!own || own->FOnShipId == 0 || own->FOnShipId != own->FId) Notice("你不是船长，无法使用");
    else if (InBattle()) Notice("战斗中不能使用");
    else if (command_asks::OwnShipIsGhost()) Notice("幽灵船不能修复");
    else UseEntry(u, false);
    // The bag is hidden after a refusal too.
    Hide(u);
    return kDone;
  }
  // A claimed number that no test above took ends here and does not reach a later rule.
  return kDone;
}
