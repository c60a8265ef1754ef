// The items that open a feature window, ask a confirmation or prompt for a text or a
// number. The windows are their features' own; where one is not built yet the item
// says so and is not used, so nothing is spent on a window the player never sees.
#include <array>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "items/BagWindowAsks.h"
#include "items/CommandAsks.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/ItemUseChecks.h"
#include "items/ItemUsePrompts.h"
#include "items/LearningRules.h"
#include "items/ListPopAsks.h"
#include "items/ListPops.h"
#include "items/Ozm_Treasure.h"
#include "items/Qor_RepairBox.h"
#include "net/Commute.h"
#include "net/requests/OtherRequests.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneLinks.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/CommandState.h"
#include "world/FeatureWindowLink.h"
#include "world/LittleGhostLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"
#include "items/ItemsState.h"

using namespace itemkit;

namespace {


// The map the own character stands on.
uint16_t MapNo() {
  // Without an own figure the answer is 0, which matches none of the maps tested below.
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? static_cast<uint16_t>(own->GetMapNo()) : 0;
}

const TRoleBagEntry* Entry(const TItemUse& u) {
  // Guards the array access: an index outside the section gives nullptr, and EntryBusy then
  // reports the entry as free.
  if (!wb_Role1 || u.Index < 0 || u.Index >= TRoleBagSection::kEntries) return nullptr;
  return &wb_Role1->Bag(u.Page == 4 ? 4 : 3).Entries[static_cast<size_t>(u.Index)];
}
bool EntryBusy(const TItemUse& u) {
  const TRoleBagEntry* e = Entry(u);
  // Only the low seven bits of the state count: 0x81 is busy, 0x80 is not.
  return e && (e->State & 0x7F) != 0;
}

// The guardian items 37186-37191 call the god of kind item - 37185.
constexpr uint16_t kGuardianItemBase = 37185;

// The guardian-god slots that hold a god.
int GuardiansKept() {
  int kept = 0;
  for (int slot = 1; slot <= 2; ++slot) {
    TUiGuardianSlot g;
    // A slot counts when it can be read and its god is nonzero, so the result lies between 0 and
    // 2.
    if (list_pop::GuardianSlot(slot, g) && g.Deity != 0) ++kept;
  }
  return kept;
}

// The deferred use of the conversions: OK uses the entry the item was on.
void AskDeferredUse(const TItemUse& u, const char* Prompt) {
  if (!wb_OKCancelForm) return;
  const int page = u.Page == 4 ? 4 : 3;
  const int32_t index = u.Index;
  // The answer arrives after this call has returned, so page and index are captured by value; a
  // reference to u could be dangling by then. The role is tested again for the same reason.
  wb_OKCancelForm->Confirm(0, Prompt, [page, index](bool ok, int32_t) {
    if (ok && wb_Role1) wb_Role1->UseBagItem(page, index, 0);
  });
}

}  // namespace

// An empty result means the item is not one of these, and the caller may ask another part. kDone
// and kNext are real answers for the dispatch.
TPartResult UseFeatureWindowItem(const TItemUse& u) {
  const uint16_t item = u.Item;
  if (item == 37125 || item == 58423) {
    if (InBattle()) {
      Notice("战斗中不能使用");
      return kDone;
    }
    // The item is spent only once the reader has opened.
    if (!OpenGreetingCardReader()) return kDone;
    if (wb_Role1) wb_Role1->UseBagItem(3, u.Index, 0);
    Hide(u);
    return kDone;
  }
  if (In(item, {{48030, 48032}, {48041, 48041}, {58536, 58538}})) {
    // An open repair box is left alone and keeps its contents; the bag is hidden in either case.
    if (!SessionSlot(&TItemsState::wb_RepairBox) && !InBattle()) {
      if (Tqor_RepairBox* w = OpenSessionWindow(&TItemsState::wb_RepairBox)) {
        // 58536 to 58538 show the box with 1, the 48030 group with the tag of the entry.
        w->ShowBox(item, item >= 58536 ? 1 : u.Tag);
        w->FillList();
      }
    }
    Hide(u);
    return kDone;
  }
  if (item == 58100) {
    // The position passed below contains a zero byte, so its string is built with an explicit
    // length of 6; without that it would end at the zero.
    if (!SessionSlot(&TItemsState::wb_Treasure)) {
      // The bounds keep the index from being cut when it is narrowed to 16 bits.
      if (wb_CommandState && u.Index >= 0 && u.Index <= 0xFFFF) wb_CommandState->FUseItemNo = static_cast<uint16_t>(u.Index);
      // Sea zone 6 at (8736, 2304).
      OpenTreasureMap(std::string("\x4E\x26\x20\x22\x00\x09", 6), 1);
    }
    Hide(u);
    return kDone;
  }
  if (item == 45016) {
    if (!wb_Role1 || wb_Role1->FBasicSkills[8].Level < 20) {
      Notice("基本毒术需达20级以上");
      return kDone;
    }
    OpenHeadquartersItemForm(2);
    Hide(u);
    return kDone;
  }
  if (item == 45030) {
    // In battle the little ghost is summoned by its type.
    if (InBattle()) return kNext;
    UseLittleGhostItem();
    Hide(u);
    return kDone;
  }
  // The event also carries the answer: a handler writes the pill's kind into it. If nobody takes
  // the event or the kind stays negative, the item is not such a pill and the tests below go on.
  if (TAllotmentPillAsked pill{item}; RaiseGameEvent(pill) && pill.Kind >= 0) {
    const int32_t kind = pill.Kind;
    if (wb_Role1 && wb_Role1->FId >= 71 && wb_Role1->FId <= 400) return kDone;
    if (MapNo() == 1802) {
      Notice("此处无法修练武功");
      return kDone;
    }
    // Stops silently while the cursor is occupied or an event is running, before the pill counts
    // as used.
    if ((wb_Cursor && wb_Cursor->Kind != 0) || (wb_EventPack && wb_EventPack->FBusy)) return kDone;
    RaiseGameEvent(TAllotmentPillUsed{static_cast<uint8_t>(kind)});
    Hide(u);
    return kDone;
  }
  if (item == 45032 || item == 58256) {
    if (item == 45032) OpenCrystalFurnaceWindow();
    else OpenFurnaceExplanationWindow();
    Hide(u);
    return kDone;
  }
  // The personal stall needs a trade level; the portable one is the server's grant.
  if (item == 58257 || item == 37148) {
    // The trade level is asked of 58257 only; at level 0 nothing happens and the bag stays open.
    if (item == 58257 && (!wb_Role1 || wb_Role1->FTradingLevel == 0)) return kDone;
    Hide(u);
    OpenStallStockingWindow(item == 37148);
    return kDone;
  }
  if (item == 58518 || item == 58519) {
    if (InBattle()) {
      Notice("战斗中不能使用此物品");
      return kDone;
    }
    OpenPortableServiceWindow(item);
    UseEntry(u, true);
    return kDone;
  }
  if (item == 48012 || item == 48015) {
    // The money lock, the two special maps and the battle are all tested before the bag is hidden,
    // so a refused item leaves it open.
    if (wb_Role1 && wb_Role1->FMoneyLock == 1) {
      Notice("钱装上锁，请开通手机锁");
      return kDone;
    }
    if (MapNo() == 1744 || MapNo() == 1755) {
      Notice("特殊场景不能使用此物品");
      return kDone;
    }
    if (InBattle()) return kDone;
    Hide(u);
    OpenPortableBankMenu(u.Index);
    return kDone;
  }
  if (item == 58204) {
    if (InBattle()) {
      Notice("战斗中不能使用");
      return kDone;
    }
    Hide(u);
    CallMerchant(static_cast<uint8_t>(u.Index));
    return kDone;
  }
  if (item == 58116 || item == 58136 || item == 58006) {
    // 58116 opens form 6, 58136 form 7 and the remaining 58006 form 5.
    command_asks::OpenBonusForm(item == 58116 ? 6 : item == 58136 ? 7 : 5);
    Hide(u);
    return kDone;
  }
  if (item == 37368) {
    OpenLogoutStudyWindowOf();
    Hide(u);
    return kDone;
  }
  if (In(item, {{37309, 37313}})) {
    if (wb_Commute && wb_Commute->FCrossServerMode != 0) return kDone;
    OpenInnerPillWindowOf();
    Hide(u);
    return kDone;
  }
  if (item == 48018 || In(item, {{58012, 58016}})) {
    // Kept in the command panel so that the tag is still at hand after this call has returned.
    if (wb_CommandState) wb_CommandState->FPendingItemTag = u.Tag;
    // 48018 gives 200 when FSex is 1 and 100 otherwise; 58012 to 58016 give 1 to 5, since 58012 -
    // 58011 = 1.
    const int kind = item == 48018 ? (wb_Role1 && wb_Role1->FSex == 1 ? 200 : 100) : item - 58011;
    Hide(u);
    // From the bag: no item-bar slot to empty.
    OpenCostumeListWindow(kind, 0, u.Tag, 255);
    return kDone;
  }
  if (In(item, {{40304, 40306}, {58509, 58512}})) {
    // A busy entry ends the dispatch silently, which keeps a second press from starting the same
    // use again.
    if (EntryBusy(u)) return kDone;
    Hide(u);
    OpenFlowerItemWindow(item);
    return kDone;
  }
  if (In(item, {{40497, 40499}})) {
    if (EntryBusy(u)) return kDone;
    Hide(u);
    OpenLanternItemWindow(item);
    return kDone;
  }
  if (item == 40759) {
    if (wb_Role1 && wb_Role1->CountBagItem(40785) > 0) {
      Notice("请先卸下盟主令牌");
      return kDone;
    }
    if (EntryBusy(u)) return kDone;
    Hide(u);
    scene_links::OpenAppearanceChooser(1);
    return kDone;
  }
  if (item == 48035) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    if (!own || !IsMerchantFigure(own->GetFigure())) {
      Notice("使用条件不符");
      return kNext;
    }
    Hide(u);
    UseLearnedPointConverterItem(u.Value, u.Tag);
    return kDone;
  }
  if (item == 41004) {
    bag_asks::OpenMazeMap();
    Hide(u);
    return kDone;
  }
  if (item == 63026 || item == 63027) {
    // A false answer from RaiseGameEvent leads to the message that the feature is not there.
    if (!RaiseGameEvent(TCompanionSwitchesAsked{})) NotBuilt("features/martial", "the companion's switches");
    return kNext;
  }
  if (In(item, {{37186, 37191}})) {
    if (InBattle()) {
      Notice("战斗中不能使用此物品");
      return kDone;
    }
    // The slot whose god the item calls; without one the item goes on.
    for (int slot = 1; slot <= 2; ++slot) {
      TUiGuardianSlot g;
      // A god of kind 1 matches 37186 and one of kind 6 matches 37191. An empty slot has kind 0
      // and gives 37185, which is not in the range, so it is passed over without a test of its
      // own.
      if (!list_pop::GuardianSlot(slot, g) || g.Deity + kGuardianItemBase != item) continue;
      if (g.Date != 0) {
        Notice("守护神寄祀中...");
        Hide(u);
        return kDone;
      }
      // Selected before the event is raised, because the event itself does not say which slot is
      // meant.
      list_pop::SelectGuardianSlot(slot);
      if (!RaiseGameEvent(TGuardianGodAsked{})) NotBuilt("features/guardians", "the guardian god's window");
      Hide(u);
      return kDone;
    }
    return kNext;
  }
  if (item == 37162 || item == 37163) {
    // 37163 needs at least one god and goes on without one; 37162 needs a free slot, so two gods
    // are the limit.
    const int kept = GuardiansKept();
    if (item == 37163) {
      if (kept == 0) return kNext;
      BuildQorListPop(0, 36, "");
      Hide(u);
      return kDone;
    }
    if (kept >= 2) {
      Notice("守护神数量已达上限");
      Hide(u);
      return kDone;
    }
    UseEntry(u, true);
    if (wb_MsgSender) SendRawMsg(*wb_MsgSender, std::string("\x31\x8C", 2));
    return kDone;
  }
  return std::nullopt;
}

// Asks before using, and the answer handlers do the rest after this function has returned. Without
// a role the result is empty, as for an item that does not belong here.
TPartResult UseConfirmationItem(const TItemUse& u) {
  const uint16_t item = u.Item;
  if (!wb_Role1) return std::nullopt;
  Twb_Role& role = *wb_Role1;
  if (item == 58526) {
    Hide(u);
    if (role.CountBagItem(40270) < 20) {
      Notice("身上需有20只替身娃娃");
      return kDone;
    }
    // The handler below receives nothing but the answer, so the item has to be remembered before
    // the question is shown.
    RememberItem(u);
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(0, "确定要将替身娃娃集合为娃娃车吗?",
                               [](bool ok, int32_t) { TCommandState::ConfirmItemTarget(ok); });
    return kDone;
  }
  if (item == 63553 || item == 63575) {
    Hide(u);
    // 63553 needs eight of 58182, and 63575 needs four of 63524. The count is checked before the
    // question, so the player is not asked in vain.
    const bool big = item == 63553;
    if (role.CountBagItem(big ? 58182 : 63524) < (big ? 8 : 4)) {
      Notice(big ? "记忆天书(满)不足！" : "中记忆天书(满)不足！");
      return kDone;
    }
    AskDeferredUse(u, big ? "确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？"
                          : "确定将四本中记忆天书(满)与一本武学秘本(空)转换为一本武学秘本(满)？");
    return kDone;
  }
  if (item == 37114) {
    if (InBattle() || !WeaponInFirstTable(20)) {
      Notice("请先装备上古武器");
      return kDone;
    }
    // The bag index goes through Confirm, so the handler needs no captured state.
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(u.Index, "确定使用还原娃娃?", &itemprompts::UseRestoreDollConfirmed);
    return kDone;
  }
  if (item == 58005) {
    Hide(u);
    const char* refusal = CastrationManualRefusal();
    // 192000 units of 75 seconds are 4000 hours, and the time must exceed them: exactly 192000 is
    // refused. An earlier refusal keeps its text, because the time is tested only when there is
    // none.
    if (!refusal && scene_links::OnlineUnits() <= 192'000) refusal = "上线时数不足";
    if (refusal) {
      Notice(refusal);
      return kDone;
    }
    // With the condition already met there is nothing left to ask, and the manual is used at once.
    if (role.FCastrated) {
      UseEntry(u, true);
      return kDone;
    }
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(0, "欲练神功，引刀自宫", [](bool ok, int32_t) {
        // Raised for Cancel as well; the event carries the choice.
        if (!RaiseGameEvent(TCastrationAnswered{ok})) NotBuilt("hud", "the castration command");
      });
    return kDone;
  }
  return std::nullopt;
}

// Opens a text prompt and leaves the use to its handler. If the prompt does not exist, the bag is
// still hidden and the dispatch still ends.
TPartResult UsePromptItem(const TItemUse& u) {
  const uint16_t item = u.Item;
  if (item == 37012) {
    if (InBattle()) return kDone;
    if (wb_TextInputForm)
      wb_TextInputForm->AskText("请输入烟火要产生的字(最多8个字)", [](bool Ok, const std::string& Text) {
        if (!RaiseGameEvent(TFireworkTextTyped{Ok, Text})) NotBuilt("hud", "the text firework");
      });
    Hide(u);
    return kDone;
  }
  if (item == 58108) {
    if (wb_TextInputForm) {
      // The limit is set before the prompt is shown, so it applies from the first character typed.
      if (wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(32);
      wb_TextInputForm->AskText("请输入你的许愿语", &itemprompts::WishEntered);
    }
    Hide(u);
    return kDone;
  }
  if (item == 48021) {
    if (InBattle()) return kNext;
    // The prompt hands back only OK and the text, so the tag waits in the command panel.
    if (wb_CommandState) wb_CommandState->FPendingItemTag = u.Tag;
    if (wb_TextInputForm)
      wb_TextInputForm->AskText("请输入要寻找的人", &itemprompts::SeekPlayerEntered);
    Hide(u);
    return kDone;
  }
  if (item == 48036) {
    RememberItem(u);
    // The item, its value and its tag are kept on the role until the player's name has been typed.
    if (wb_Role1) wb_Role1->FHuntItem = {u.Item, u.Value, u.Tag};
    if (wb_TextInputForm) wb_TextInputForm->AskText("输入要追杀的玩家名字", &itemprompts::HuntPlayerEntered);
    // From the bag: no short-cut slot waits for this use.
    if (wb_Cursor) wb_Cursor->ShortcutSlot = 0xFF;
    Hide(u);
    return kDone;
  }
  return std::nullopt;
}

namespace {

// The art's name and the level refusals the manuals of an art share; true when the
// learning check may follow.
bool ArtLevelAllows(uint16_t Item) {
  // Record index 0 means the item has no record; the art is then 0.
  const uint16_t art = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).KindParam : 0;
  if (!wb_Role1) return false;
  // The level must pass the test against 0 and fail the one against 200. Both refusals name the
  // art and show their own message, so the caller adds none.
  if (!wb_Role1->CheckSkillLevel(art, 0, 2)) {
    itemkit::Notice((list_pop::ArtName(art) + "等级不足").c_str());
    return false;
  }
  if (wb_Role1->CheckSkillLevel(art, 200, 2)) {
    itemkit::Notice((list_pop::ArtName(art) + "等级超过200级").c_str());
    return false;
  }
  return true;
}

// The art a scroll teaches, as the learning check takes it; nullptr for other items.
const char* ScrollArt(uint16_t Item) {
  static constexpr std::array<const char*, 6> kScrolls = {"4021", "3827", "4019", "4018", "4010", "4020"};
  if (Item == 57981) return "4247";
  // The position in the table is the distance from 58662: 58662 gives "4021" and 58667 gives
  // "4020".
  if (Item >= 58662 && Item <= 58667) return kScrolls[static_cast<size_t>(Item - 58662)];
  if (Item == 58451) return "3809";
  if (Item == 58452) return "3879";
  return nullptr;
}

// The art sets the secret manuals grant, by the set number the manual names; the
// names are this game's own content. 33704 and 33705 name no set.
constexpr std::array<const char*, 19> kArtSets = {
  "霹雳火", "七星剑", "五虎刀", "落英掌", "流云袖", "追风腿", "寒冰指", "金刚拳", "灵蛇棍", "飞燕镖",
  "太极功", "八卦步", "天罡阵", "玄武甲", "朱雀翎", "白虎啸", "青龙吟", "麒麟火", "凤凰翼"};

std::string ArtSetName(uint16_t Item) {
  // -1 stands for no set and yields an empty name. 57967 to 57977 map to sets 1 to 11 and 58668 to
  // 58678 to sets 0 to 10, so different manuals may share a set.
  int set = -1;
  if (Item == 33612 || Item == 33613) set = 13;
  else if (Item == 33614 || Item == 33615) set = 14;
  else if (Item == 33706 || Item == 33707) set = 15;
  else if (Item == 33708 || Item == 33709) set = 16;
  else if (Item == 33818 || Item == 33819) set = 17;
  else if (Item == 33852) set = 18;
  else if (Item >= 57967 && Item <= 57977) set = Item - 57966;
  else if (Item == 57978) set = 11;
  else if (Item == 57979 || Item == 57980) set = 12;
  else if (Item >= 58668 && Item <= 58678) set = Item - 58668;
  // The highest set above is 18, the last of the 19 names; a higher one needs another name in the
  // array first.
  return set < 0 ? std::string() : kArtSets[static_cast<size_t>(set)];
}

// 20:00:00 to 22:00:00 of the server's day, both ends included.
bool InEventHours() {
  const int32_t s = itemkit::ServerSecondOfDay();
  // In seconds this is 72000 to 79200: 79200 still counts, 79201 does not.
  return s >= 20 * 3600 && s <= 22 * 3600;
}

// The answer to the violet-oil question over a sect elder's manual, which the command
// panel remembered: the practice checks of the manual's art, then the manual's use,
// with the oil (28408) on OK.
void OnVioletOilAnswer(bool Ok) {
  constexpr uint16_t kVioletOil = 28408;
  // Cancel means without the oil, not without the manual: the use below follows either answer. The
  // flag is cleared again when the check fails, so a refused manual does not leave the oil marked.
  if (wb_OKCancelForm) wb_OKCancelForm->OilFlag = Ok ? 1 : 0;
  const TCommandState* panel = wb_CommandState;
  // The question may have been open for a while, so the panel, the role and the bag window are all
  // looked up again.
  if (!panel || !wb_Role1 || !SessionSlot(&TItemsState::wb_ItemForm)) return;
  const uint16_t manual = panel->FPendingItemNo;
  const uint16_t art = GetItemRecordIndex(manual) != 0 ? GetItemRecord(manual).KindParam : 0;
  if (!SessionSlot(&TItemsState::wb_ItemForm)->CheckSectElderManual(art)) {
    if (wb_OKCancelForm) wb_OKCancelForm->OilFlag = 0;
    return;
  }
  // The manual's first entry in bag section 3; the manual may have left the bag while
  // the question was open.
  const TRoleBagSection& bag = wb_Role1->Bag(3);
  // Found by number and not by a remembered index, since entries may have moved in the meantime.
  // If none is left the loop ends and nothing is used.
  for (int32_t i = 0; i < UsedOf(bag); ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == manual) {
      wb_Role1->UseBagItem(7, i, Ok ? kVioletOil : 0);
      return;
    }
}

}  // namespace

// Sorts the manuals into classes, each with its own check and use mode. Those that teach the art
// of their record go through learn, scrolls and special manuals through useAndHide, and art-set
// manuals ask first.
TPartResult UseManualItem(const TItemUse& u) {
  const uint16_t item = u.Item;
  const uint16_t art = GetItemRecordIndex(item) != 0 ? GetItemRecord(item).KindParam : 0;
  // Passed the bag window's learning check: the use in Mode, the command panel keeps
  // the item for the answer.
  const auto learn = [&u](bool passed, int Mode) {
    // Runs after the checks in the call's argument. Those stop at the first failure, so the
    // window's learning check is not asked once a level refusal has been shown. The bag is hidden
    // whether or not the check passed.
    if (passed && wb_Role1) {
      wb_Role1->UseBagItem(Mode, u.Index, 0);
      RememberItem(u);
    }
    Hide(u);
    return kDone;
  };
  const auto useAndHide = [&u]() {
    if (wb_Role1) wb_Role1->UseBagItem(3, u.Index, 0);
    Hide(u);
    return kDone;
  };
  // The manuals that teach the art of their record: the level refusals, then the
  // learning check of their class.
  if (In(item, {{33553, 33557}, {33624, 33635}, {33742, 33742}, {33788, 33813}, {57701, 57900}}))
    return learn(ArtLevelAllows(item) && u.Form && u.Form->CheckPractice(2), 7);
  // This class is checked against the art itself, while the practice classes pass a number: 2 with
  // mode 7 above, 0 and 1 with mode 3 below.
  if (In(item, {{33618, 33619}, {33782, 33784}, {57501, 57523}}))
    return learn(ArtLevelAllows(item) && u.Form && u.Form->CheckGrandManual(art), 7);
  if (In(item, {{56001, 56999}})) return learn(ArtLevelAllows(item) && u.Form && u.Form->CheckPractice(0), 3);
  if (In(item, {{57001, 57499}})) {
    // Tested ahead of the level checks, and the bag stays open after this refusal.
    if (InEventHours()) {
      Notice("活动期间无法使用");
      return kDone;
    }
    return learn(ArtLevelAllows(item) && u.Form && u.Form->CheckPractice(1), 3);
  }
  if (In(item, {{33550, 33552}, {33620, 33622}, {33727, 33728}, {33785, 33787}, {57901, 57950}})) {
    // With the oil in the bag and no battle, the practice check waits for the answer and runs in
    // OnVioletOilAnswer; without it the same check runs right here.
    if (wb_Role1 && wb_Role1->CountBagItem(28408) > 0 && !InBattle()) {
      RememberItem(u);
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(0, "你身上有紫罗兰精油要使用它吗?", [](bool ok, int32_t) { OnVioletOilAnswer(ok); });
      return kNext;
    }
    if (InBattle()) return kDone;
    return learn(u.Form && u.Form->CheckSectElderManual(art), 7);
  }
  if (In(item, {{33612, 33615}, {33704, 33709}, {33818, 33819}, {33852, 33852}, {57967, 57981}, {58662, 58678},
                {58451, 58452}})) {
    if (InBattle()) {
      Notice("战斗中不能使用此物品");
      return kDone;
    }
    std::string text;
    if (const char* scroll = ScrollArt(item)) {
      // The string works both ways: it goes in as the art's number and comes back as the refusal,
      // empty when the art may be learned. For 58451 it enters as "3809".
      text = scroll;
      CheckArtLearning(text);
      if (!text.empty()) {
        Notice(text.c_str());
        return kDone;
      }
      return useAndHide();
    }
    // Here the string starts empty and only brings back a refusal.
    CheckArtSlotFree(text);
    if (!text.empty()) {
      Notice(text.c_str());
      return kDone;
    }
    // Level 0 means the manual grants nothing to this character; any other level is named in the
    // question.
    const uint16_t level = GetManualGrantLevel(item);
    if (level == 0) {
      Notice("条件不足,无法阅读");
      return kDone;
    }
    // Remembered before the question, because the use itself happens in the handler.
    RememberItem(u);
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(u.Index,
                               "「使用秘笈,将可获得" + ArtSetName(item) + "武功" + std::to_string(level) +
                                   "级，确定要使用吗？」",
                               &itemprompts::UseManualConfirmed);
    return kNext;
  }
  if (In(item, {{58652, 58661}, {58998, 58998}})) {
    std::string text;
    // An empty text means allowed. The count of arts is a separate limit, tested afterwards: at
    // kArtCount there is no place left.
    CheckManualUse(item, text);
    if (!text.empty()) {
      Notice(text.c_str());
      return kDone;
    }
    if (wb_Role1 && wb_Role1->FArtCount >= Twb_Role::kArtCount) {
      Notice("可以学习的特殊武功已经满了");
      return kDone;
    }
    return useAndHide();
  }
  // An item of no class above gives an empty result, so the caller can tell it apart from a
  // refused manual.
  return std::nullopt;
}
