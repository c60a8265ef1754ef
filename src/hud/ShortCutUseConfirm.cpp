// The short-cut slot's items that ask first (the OK/Cancel box, a text prompt, the
// choice dialog) or open the window they are used in.
#include <initializer_list>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "items/CommandAsks.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/ShortCutUseSteps.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemUseChecks.h"
#include "items/ItemUsePrompts.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "items/Ozm_TextInputForm.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/FeatureWindowLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/LittleGhostLink.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace shortcut_use {

namespace {



// The basic skills the items test: inner force, poisons, medicine.
constexpr size_t kInnerForce = 5, kPoisons = 8, kMedicine = 9;
uint16_t BasicSkill(size_t Index) { return wb_Role1->FBasicSkills[Index].Level; }



// The item use the dialog finishes later.
void KeepItemInUse(const TUse& U) {
  // The slot's value is not kept here, only number and tag; the slot itself is remembered
  // separately through MarkSlotPending.
  if (!wb_CommandForm) return;
  wb_CommandForm->FUseItemNo = U.Item;
  wb_CommandForm->FUseItemTag = U.Tag;
}

// Without the box the question is dropped and OnAnswer is not called from here. Tag is the number
// the answer works with: a bag position for point transfers, a slot for the doll.
void Confirm(int32_t Tag, const std::string& Prompt, void (*OnAnswer)(bool, int32_t)) {
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(Tag, Prompt, OnAnswer);
}

bool UsePointTransfer(const TUse& U) {
  TPointTransfer t;
  // False hands the number on to UseConfirmation and UseWindowItem. A refusal is shown before the
  // slot is touched, so a refused press leaves it filled.
  if (!PointTransferOf(U.Item, t)) return false;
  if (t.Refusal) {
    Notice(t.Refusal);
    return true;
  }
  int32_t pos = 0;
  int32_t section = 0;
  // The slot is given up before the question appears, not on the answer, so the position has to
  // travel with the question as its tag. With the entry gone, the slot is reset and nothing is
  // asked.
  if (!FindReleaseOrReset(U, section, pos)) return true;
  Confirm(pos, t.Question, t.OnAnswer);
  return true;
}

// The answer to the doll's question: the doll of the slot (Tag) is used when it is
// still in the bag, else the slot is emptied.
void OnRestoreDoll(bool Ok, int32_t Slot) {
  // The answer comes some time after the press, so the role and the slot's range are tested again
  // before the record is read.
  if (!Ok || !wb_Role1 || Slot < 0 || Slot >= static_cast<int32_t>(wb_Role1->FItemBar.size())) return;
  const TRoleItemBarSlot& s = wb_Role1->FItemBar[static_cast<size_t>(Slot)];
  const TUse U{Slot, s.Item, s.Value, s.Wear};
  StandardUse(U);
}

// 58005: the art's conditions; an uncastrated character is asked first.
void UseCastrationManual(const TUse& U) {
  const Twb_Role& r = *wb_Role1;
  // Null means the conditions are met; otherwise it is the text of the notice.
  const char* refusal = CastrationManualRefusal();
  if (refusal) {
    Notice(refusal);
    return;
  }
  // Here the press ends with the question: StandardUse is not reached and the slot stays filled.
  // What follows is left to ConfirmCastration, which gets the answer, Cancel included.
  if (r.FCastrated == 0) {
    if (wb_OKCancelForm) wb_OKCancelForm->Confirm(0, "欲练神功，引刀自宫", [](bool Ok, int32_t) {
      Twb_CommandForm::ConfirmCastration(Ok);
    });
    return;
  }
  StandardUse(U);
}

// 48022 and 58117: the destination prompt with the place list.
void AskDestination(const TUse& U, bool Second) {
  // The shared question box, freed through the window stack when it closes: one
  // already open asks this question.
  if (!wb_OzmTextInputForm) {
    auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kPlaces);
    wb_OzmTextInputForm = form;
    if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  }
  // Second is captured by value because the answer arrives after this function has returned. It
  // selects the role's handler: 58117 goes to OnTeleportPlaceChosen3, 48022 to
  // OnTeleportPlaceChosen1.
  wb_OzmTextInputForm->AskText("请选择欲到达之地点", [Second](bool Ok, const std::string& Name) {
    if (!wb_Role1) return;
    if (Second) wb_Role1->OnTeleportPlaceChosen3(Ok, Name);
    else wb_Role1->OnTeleportPlaceChosen1(Ok, Name);
  });
  // These steps run at once, without waiting for the answer. The item and its slot are noted
  // first, since the later answer carries only the place name.
  KeepItemInUse(U);
  MarkSlotPending(U);
  UseByKind(U);
}

// 58118: remember this place, or go to the remembered one.
void OpenTeleportChoice(const TUse& U) {
  if (TOzm_Form* f = wb_OzmForm) {
    // The background is 196 by 144.
    f->SetBounds(300, 200, 196, 144);
    f->FPicKey = "add004";
    f->FTitle = "乾坤诀";
    f->FTitleColor = 1344;
    f->FBigTitle = true;
    f->FRowColor = 31;
    f->FRowLeft = 40;
    // The list is filled and its handler set before ShowList puts it on show. Without the form,
    // the bookkeeping after this block still runs.
    f->AddOption("1.记忆此地");
    f->AddOption("2.使用乾坤诀");
    f->FOnChoose = &Twb_ControlForm::RememberPlaceChoice;
    f->ShowList(1);
  }
  KeepItemInUse(U);
  MarkSlotPending(U);
  UseByKind(U);
}

bool UseConfirmation(const TUse& U) {
  const uint16_t I = U.Item;
  switch (I) {
    case 37114:
      if (Fight()) return true;
      // The tag is the slot number, not a bag position: OnRestoreDoll reads the slot again and
      // looks the entry up only after the player agrees.
      if (!WearsAncientWeapon()) Notice("请先装备上古武器");
      else Confirm(U.Slot, "确定使用还原娃娃?", &OnRestoreDoll);
      return true;
    case 58005:
      UseCastrationManual(U);
      return true;
    case 48022:
      // True is returned even when travel is not allowed, so the press ends here and does not fall
      // through to the rule of the item's kind.
      if (wb_Role1->CanUseTravelItem()) AskDestination(U, false);
      return true;
    case 58117: {
      // The island's battles take the traveller out without the usual test.
      const bool exempt = wb_SceneState && wb_SceneState->FMapNo == 1624 && Fight();
      // On the exempt map in battle, CanUseTravelItem is not even called; everywhere else it
      // decides.
      if (exempt || wb_Role1->CanUseTravelItem()) AskDestination(U, true);
      return true;
    }
    case 58118:
      if (wb_Role1->CanUseTravelItem()) OpenTeleportChoice(U);
      return true;
    case 58108:
      if (wb_TextInputForm) {
        if (wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(32);
        wb_TextInputForm->AskText("请输入你的许愿语", &itemprompts::WishEntered);
      }
      MarkSlotPending(U);
      return true;
    case 48036:
      // The prompt's answer brings only the typed name, so number, value and tag are stored on the
      // role before it opens.
      wb_Role1->FHuntItem = {U.Item, U.Value, U.Tag};
      if (wb_TextInputForm)
        wb_TextInputForm->AskText("输入要追杀的玩家名字", &itemprompts::HuntPlayerEntered);
      MarkSlotPending(U);
      return true;
    default:
      return false;
  }
}

bool UseWindowItem(const TUse& U) {
  const uint16_t I = U.Item;
  int32_t pos = 0;
  if (I == 58006) {
    command_asks::OpenBonusForm(5);
    return true;
  }
  if (In(I, 58012, 58016)) {
    if (wb_CommandForm) wb_CommandForm->FUseItemTag = U.Tag;
    // Subtracting 58011 numbers the five items from 1: 58012 opens list 1 and 58016 list 5.
    OpenCostumeListWindow(I - 58011, 0, U.Tag, static_cast<uint8_t>(U.Slot));
    MarkSlotPending(U);
    return true;
  }
  if (I == 58099) {
    const uint16_t sect = wb_Role1->GetSectId();
    // Sect 19, no sect (0) and numbers from 100 up pass; sect 20, for example, is refused. The
    // skill is tested only after that.
    if (sect != 19 && sect != 0 && sect < 100) Notice("你不是恒山派");
    else if (BasicSkill(kMedicine) < 80) Notice("基本医术必须80级以上");
    else BuildOzmListPop(255, 102, "");
    return true;
  }
  if (I == 63011) {
    BuildQorListPop(0, 10, "");
    return true;
  }
  if (I == 37116) {
    if (Fight()) return true;
    if (!WearsAncientWeapon()) Notice("请先装备上古武器");
    else BuildQorListPop(0, 24, "");
    return true;
  }
  if (I == 44097) {
    // Only the equipped weapon's item number is tested here. WearsAncientWeapon, used for 37116,
    // also wants a record with the weapon's key.
    if (!IsAncientWeaponItem(wb_Role1->FEquip[5].Item)) Notice("尚未装备上古武器");
    else itemprompts::ShowWeaponAttributeList();
    return true;
  }
  if (I == 58256) {
    FindReleaseOrEmpty(U, pos);
    OpenFurnaceExplanationWindow();
    UseByKind(U);
    return true;
  }
  if (I == 58257) {
    // Refused before the window opens; the slot is left as it is.
    if (wb_Role1->FTradingLevel == 0) {
      Notice("商道等级不足");
      return true;
    }
    OpenStallStockingWindow(false);
    UseByKind(U);
    return true;
  }
  const bool flowers = In(I, 40304, 40306) || In(I, 58509, 58512);
  const bool lantern = In(I, 40497, 40499);
  if (flowers || lantern || I == 40759) {
    // 40759 is refused as long as the bag holds a 40785, before its entry or slot is touched.
    if (I == 40759 && wb_Role1->CountBagItem(40785) > 0) {
      Notice("请先卸下盟主令牌");
      return true;
    }
    int32_t section = 0;
    if (FindEntry(U, section, pos)) {
      // The entry's reserved state is cleared directly instead of through ReleaseSlot, and the
      // entry is not used here; a window for the item opens instead. EmptySlot below then clears
      // the slot, also when the entry was gone.
      wb_Role1->Bag(section).Entries[static_cast<size_t>(pos)].State = 0;
      if (flowers) OpenFlowerItemWindow(I);
      else if (lantern) OpenLanternItemWindow(I);
      else scene_links::OpenAppearanceChooser(1);
    }
    EmptySlot(U);
    return true;
  }
  if (I == 45016) {
    if (BasicSkill(kPoisons) < 20) Notice("基本毒术需达20级以上");
    else itemkit::OpenHeadquartersItemForm(2);
    return true;
  }
  if (I == 45030) {
    // In battle it follows the rule of its kind; outside battle that rule is skipped.
    if (Fight()) UseByKind(U);
    else UseLittleGhostItem();
    return true;
  }
  if (I == 48035) {
    if (!Twb_SceneCtrl::OwnIsMerchant()) {
      Notice("使用条件不符");
    } else {
      int32_t section = 0;
      // The converter uses the entry up itself once the player confirms.
      if (FindEntry(U, section, pos)) ReleaseSlot(U);
      UseLearnedPointConverterItem(U.Value, U.Tag);
    }
    UseByKind(U);
    return true;
  }
  return false;
}

}  // namespace

// Stops at the first group that claims the number. If none does, false sends UseShortcutSlot on to
// the rule of the item's kind.
bool UseConfirmedItem(const TUse& U) { return UsePointTransfer(U) || UseConfirmation(U) || UseWindowItem(U); }

}  // namespace shortcut_use
