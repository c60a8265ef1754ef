// The fight and party commands of the command panel: their own refusals in order, the
// target cursors they arm, and the clicks those cursors run on the object under the
// mouse (a player, an NPC, a hunter or an escort cart).
#include <array>
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "hud/CommandCommon.h"
#include "hud/CommandFight.h"
#include "hud/CommandForm.h"
#include "items/CommandAsks.h"
#include "hud/NoteForm.h"
#include "items/ItemUse.h"
#include "items/NoteAsks.h"
#include "items/SparToolSetPicks.h"
#include "items/Ozm_Form.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/CardsRequests.h"
#include "net/requests/FightRequests.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/PartyRequests.h"
#include "platform/SysUtils.h"
#include "scene/SmallGame.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Car.h"
#include "world/FightStart.h"
#include "world/FightState.h"
#include "world/Group.h"
#include "world/Hunter.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/OwnRequests.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "scene/SceneStayState.h"

namespace {

// With no cursor this gives 0, a kind that no click handler here accepts, so such a click falls
// through without acting.
int32_t ArmedCursorKind() { return wb_Cursor ? wb_Cursor->Kind : 0; }
TObject* UnderMouse() { return wb_MenuHandler ? wb_MenuHandler->Hover : nullptr; }

// Not the same test as ReservedCommandId: this one reads the role's id and spans 100 to 300, the
// other reads the own figure's id and spans 71 to 400. An id of 350 passes here and is refused
// there.
bool ReservedNumber() { return wb_Role1 && Within(static_cast<int32_t>(wb_Role1->FId), 100, 300); }

// The map sets of the refusals.
bool Arena(int32_t m) { return m == 2700; }
bool ContestMap(int32_t m) { return m == 64 || m == 1744 || m == 1755; }
// Scenes where several commands are refused under one notice. Arrest spells out its own list,
// because it refuses only part of this set.
bool NoCommandScene(int32_t m) {
  return m == 1206 || m == 2106 || m == 2206 || m == 2446 || m == 2505 || m == 3102 || m == 4103 || m == 4306 ||
         m == 4385 || m == 5102 || m == 5202 || Within(m, 6460, 6462) || m == 17108;
}
bool Headquarters(int32_t m) { return Within(m, 9601, 9613) || Within(m, 9701, 9705) || Within(m, 9711, 9713); }
bool PlayerHouse(int32_t m) { return Within(m, 21000, 21009) || Within(m, 22000, 22006) || Within(m, 23001, 24500); }
bool NoPrivateFight(int32_t m) { return Within(m, 1706, 1721); }
// Tested by FightClick once a player is clicked, not by Fight. The cursor can therefore be armed
// on these maps, and NPCs there are not covered by this refusal.
bool NoAttackScene(int32_t m) {
  return m == 1312 || m == 1315 || m == 2804 || m == 2827 || m == 3312 || m == 3315 || m == 8107 || m == 8116 ||
         m == 8117 || m == 8122 || Within(m, 10710, 10713);
}

// Gives 0 when the own figure or its player record is absent. FightClick rules out 0 before
// comparing sects, so an NPC without a school never counts as a fellow.
int32_t OwnPlayerSect() {
  const Twb_Man* own = OwnMan();
  return own && own->FPlayer ? own->FPlayer->FSectId : 0;
}
bool InParty() {
  const Twb_Man* own = OwnMan();
  return own && own->FGroup;
}
// A group carries the id of its leader, so the own figure leads when both ids match. A true result
// also proves that the own figure and its group exist, and callers dereference both on that
// ground.
bool PartyLeader() {
  const Twb_Man* own = OwnMan();
  return own && own->FGroup && own->FGroup->FId == own->FId;
}

using TClick = command_common::TCommandClick;

void StopWalking() {
  if (Twb_Man* own = OwnMan()) own->StopMoving();
}
void ResetCursor() {
  if (wb_Cursor) wb_Cursor->Reset();
}

// The attack requests: each starts with the shared fight set-up and the request.
void StartPlayerAttack(int32_t target, uint8_t kind, uint8_t mode, uint8_t flag) {
  // In this file kind is 1 for an attack, 2 for a call to fight, 5 for joining, 6 for watching and
  // 8 for engaging. The closing 0 is the NPC key, which a player target does not have.
  StartAttack(target, kind, mode, true, flag, 0);
}

// The fight command's refusal for carrying a protecting item while unseasoned.
bool RefusedByCarriedItem() {
  // An item and the combat experience its bearer needs before the fight command goes on.
  struct TGuard {
    uint16_t Item;
    uint64_t Experience;
  };
  // Each entry stands alone. With 400,000,000 experience, item 37714 is no obstacle (300,000,000
  // needed) but item 37715 still refuses (500,000,000 needed). The notice names the first entry
  // that refuses.
  static constexpr TGuard kGuards[] = {{58528, 10'000'000}, {37714, 300'000'000}, {37715, 500'000'000}};
  if (!wb_Role1) return false;
  for (const TGuard& g : kGuards)
    if (wb_Role1->CheckItemCount(g.Item, 0, 1) && wb_Role1->GetCombatExperience() < g.Experience) {
      note_form::Notice(Format("你身上有%s 无法攻击别人", GetItemRecord(g.Item).NameText().c_str()));
      return true;
    }
  return false;
}

// Sends nothing itself: it passes the refusals, then arms cursor 10, and FightClick does the rest.
// The first refusal that applies ends the command, so the order decides which notice the player
// sees.
void Fight() {
  const int32_t m = CurrentMapNo();
  if (ReservedNumber()) return;
  if (Arena(m)) return note_form::Notice("比武场内只能切磋");
  if (m == 1802) return note_form::Notice("监狱内无法战斗");
  if (ContestMap(m)) return note_form::Notice("武林大会中无法PK");
  if (NoCommandScene(m)) return note_form::Notice("此场景不能使用此指令");
  // Maps 2885 and 9141 share the headquarters notice for this command only. They are not in
  // Headquarters, so CallToFight and the joining commands do not refuse them.
  if (Headquarters(m) || m == 2885 || m == 9141) return note_form::Notice("总坛内无法战斗");
  if (PlayerHouse(m)) return note_form::Notice("玩家的家内无法战斗");
  if (NoPrivateFight(m)) return note_form::Notice("此处不能私自战斗");
  // The scene blocks by action number: 0 for forming a party and recruiting, 1 for fighting, 2 for
  // sparring, 6 for arresting and 7 for calling to fight. No notice is given here.
  if (command_common::ActionBlocked(1)) return;
  if (const Twb_Man* own = OwnMan(); own && !own->CanActAlone()) return note_form::Notice("目前无法攻击别人");
  if (command_asks::OwnShipIsGhost()) return note_form::Notice("幽灵船不能肉搏");
  if (RefusedByCarriedItem()) return;
  command_common::ArmCommandTarget(10, &Twb_CommandForm::FightClick);
}

// Sends the ids of nearby figures in one list. It works only for a lone player in scene kind 2,
// which the notice treats as being in battle.
void CallForHelp() {
  if (command_common::ReservedCommandId()) return;
  if (!wb_SceneState || wb_SceneState->FSceneKind != 2) return note_form::Notice("非战斗中，不得执行本指令");
  if (InParty()) return note_form::Notice("组队无法求救");
  // Calls that come too soon are dropped without a notice. After a call at time 10000, one at
  // 12000 is ignored and one at 12001 goes through.
  if (!wb_CommandForm || wb_NowTime - wb_CommandForm->FLastHelpTime < 2001) return;
  std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
  const uint8_t count = wb_ManManager ? wb_ManManager->CollectNearbyIds(ids) : 0;
  // Only the first count entries were collected. The rest of the array is zero filling and would
  // go out as ids if the whole of it were copied.
  const std::vector<int64_t> sent(ids.begin(), ids.begin() + count);
  if (wb_MsgSender) SendIdList(*wb_MsgSender, sent);
  // Stamped only after the refusals have passed, so a refused call does not start the waiting
  // time.
  wb_CommandForm->FLastHelpTime = wb_NowTime;
}

// Close to Fight, but without the tests for carried items and the ghost ship, and with another
// order of refusals. Keep the two lists apart when changing one.
void CallToFight() {
  const int32_t m = CurrentMapNo();
  if (ReservedNumber()) return;
  if (Arena(m)) return note_form::Notice("比武场内只能切磋");
  if (NoCommandScene(m)) return note_form::Notice("此场景不能使用此指令");
  if (ContestMap(m)) return note_form::Notice("武林大会中无法叫战");
  if (m == 1802) return note_form::Notice("监狱内无法战斗");
  if (Headquarters(m)) return note_form::Notice("总坛内无法战斗");
  if (PlayerHouse(m)) return note_form::Notice("玩家的家内无法战斗");
  if (NoPrivateFight(m)) return note_form::Notice("此处不能私自战斗");
  if (const Twb_Man* own = OwnMan(); own && !own->CanActAlone()) return note_form::Notice("目前无法攻击别人");
  if (command_common::ActionBlocked(7)) return;
  // Cursor 1 is also armed by SparChoice for the short-range spar. The click method bound here,
  // not the kind, tells the two commands apart.
  command_common::ArmCommandTarget(1, &Twb_CommandForm::CallFightClick);
}

void Spar() {
  const int32_t m = CurrentMapNo();
  if (ContestMap(m)) return note_form::Notice("武林大会中无法切磋");
  if (NoCommandScene(m)) return note_form::Notice("此场景不能使用此指令");
  if (command_common::ActionBlocked(2)) return;
  if (ReservedNumber()) return;
  TOzm_Form* dialog = wb_OzmForm;
  if (!dialog) return;
  // The same dialog serves the porter and inlay choices, so title, colours, position and callback
  // are all set again before the list is shown.
  dialog->SetBounds(300, 200, 194, 133);
  dialog->FPicKey = "add009";
  dialog->FTitle = "请选择要切磋的方式";
  dialog->FTitleColor = 0x001F;
  dialog->FRowColor = 0x0841;
  dialog->FRowLeft = 25;
  // The callback gets the number of the chosen row, counted from 1 in the order of the AddOption
  // calls. Reordering the rows means changing SparChoice too.
  dialog->FOnChoose = &Twb_CommandForm::SparChoice;
  dialog->AddOption("1.近距离切磋");
  dialog->AddOption("2.远距离切磋");
  dialog->SetTextTop(56);
  dialog->SetLineHeight(30);
  dialog->ShowList(1);
}

// Both commands bind TargetClick and differ only by cursor: 2005 arms 31, which TargetClick sends
// to EngageClick, and 2006 arms 6, which leads to JoinBattleClick.
void JoinOrEngage(int32_t code) {
  const int32_t m = CurrentMapNo();
  if (command_common::ReservedCommandId()) return;
  if (ContestMap(m)) return note_form::Notice(code == 2005 ? "武林大会中无法交战" : "武林大会中无法参战");
  if (Headquarters(m)) return note_form::Notice("总坛内无法战斗");
  if (PlayerHouse(m)) return note_form::Notice("玩家的家内无法战斗");
  command_common::ArmCommandTarget(code == 2005 ? 31 : 6, &Twb_CommandForm::TargetClick);
}

void Watch() {
  const int32_t m = CurrentMapNo();
  // The low character numbers belong to the game's own staff, who may watch anywhere.
  if (wb_Role1 && wb_Role1->FId > 400) {
    if (Headquarters(m)) return note_form::Notice("总坛内无法战斗");
    if (PlayerHouse(m)) return note_form::Notice("玩家的家内无法战斗");
  }
  // Low character numbers skip only the two tests above. This refusal holds for them as well.
  if (NoCommandScene(m)) return note_form::Notice("此场景不能使用此指令");
  command_common::ArmCommandTarget(12, &Twb_CommandForm::TargetClick);
}

bool Riding() {
  const Twb_Man* own = OwnMan();
  return own && own->FRiding;
}

void FormParty() {
  const int32_t m = CurrentMapNo();
  if (Riding()) return note_form::Notice("骑马不可组队");
  if (NoCommandScene(m)) return note_form::Notice("此场景不能使用此指令");
  if (PlayerHouse(m) && InParty()) return note_form::Notice("玩家的家无法组队");
  if (command_common::ActionBlocked(0)) return;
  if (ReservedNumber()) return;
  if (InParty()) return note_form::Notice("无法组队");
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请输入队伍名称", [](bool ok, const std::string& text) {
      // The answer comes later, so the panel is looked up again through its global pointer instead
      // of being captured.
      if (wb_CommandForm) wb_CommandForm->PartyNameEntered(ok, text);
    });
}

void Recruit() {
  if (command_common::ReservedCommandId()) return;
  if (Riding()) return note_form::Notice("骑马不可组队");
  if (NoCommandScene(CurrentMapNo())) return note_form::Notice("此场景不能使用此指令");
  if (!PartyLeader()) return note_form::Notice("你不是队长");
  if (command_common::ActionBlocked(0)) return;
  command_common::ArmCommandTarget(6, &Twb_CommandForm::RecruitClick);
}

void Expel() {
  if (command_common::ReservedCommandId()) return;
  if (Riding()) return note_form::Notice("骑马不可组队");
  if (!PartyLeader()) return note_form::Notice("你不是队长");
  command_common::ArmCommandTarget(6, &Twb_CommandForm::ExpelClick);
}

// Serves both leaving (false) and disbanding (true). Its refusals give no notice.
void LeaveParty(bool disband) {
  if (command_common::ReservedCommandId() || SessionSlot(&TSceneStayState::wb_DiceHandle) || !InParty()) return;
  // Disbanding needs the party leader and is not done in scene kind 4.
  if (disband && ((wb_SceneState && wb_SceneState->FSceneKind == 4) || !PartyLeader())) return;
  if (!wb_MsgSender) return;
  // A leader who chooses plain leaving sends the same request as for disbanding. Only an ordinary
  // member sends SendLeaveParty.
  if (disband || PartyLeader())
    SendPartyQuit(*wb_MsgSender);
  else
    SendLeaveParty(*wb_MsgSender);
}

void Threaten() {
  const int32_t m = CurrentMapNo();
  if (command_common::ReservedCommandId()) return;
  if (Headquarters(m)) return note_form::Notice("总坛内无法威吓");
  if (PlayerHouse(m)) return note_form::Notice("玩家的家内无法威吓");
  if (OwnPlayerSect() != 32) return note_form::Notice("你不具备此项技能");
  // A fifth of the maximum itself is enough.
  if (wb_Role1 && wb_Role1->FEssence < wb_Role1->FEssenceMax / 5) return note_form::Notice("精不足");
  // The division drops the remainder: with a maximum of 104 the limit is 20, so a spirit of 20
  // passes. Alms multiplies instead, and there 20 * 5 = 100 is below 104 and is refused.
  if (wb_Role1 && wb_Role1->FSpirit < wb_Role1->FSpiritMax / 5) return note_form::Notice("神不足");
  if (InParty()) return note_form::Notice("组队不能威吓");
  command_common::ArmCommandTarget(6, &Twb_CommandForm::ThreatenClick);
}

void Arrest() {
  const int32_t m = CurrentMapNo();
  if (ReservedNumber()) return;
  if (Arena(m)) return note_form::Notice("比武场内只能切磋");
  // Broader than a single map set, yet narrower than NoCommandScene: 6460 is refused here, while
  // 1206 is not.
  if (m == 64 || NoPrivateFight(m) || m == 1744 || Within(m, 6460, 6462) || m == 17108)
    return note_form::Notice("特殊场景不能使用此指令");
  if (m == 1802) return note_form::Notice("监狱内无法战斗");
  if (const Twb_Man* own = OwnMan(); own && !own->CanActAlone()) return note_form::Notice("目前无法攻击别人");
  if (command_common::ActionBlocked(6)) return;
  command_common::ArmCommandTarget(10, &Twb_CommandForm::ArrestClick);
}

void Beg() {
  if (command_common::ReservedCommandId()) return;
  if (OwnPlayerSect() != 26) return note_form::Notice("非丐帮");
  constexpr int32_t kBegCursor = 45;
  // The picture is loaded under number 45 before that kind is armed. Alms uses the same number and
  // picture, and only the bound click differs.
  Twb_Cursor::LoadCursorFile(kBegCursor, "cursor\\cur48_01.ani");
  command_common::ArmCommandTarget(kBegCursor, &Twb_CommandForm::BegClick);
}

void PartyDice() {
  if (command_common::ReservedCommandId()) return;
  const Twb_Man* own = OwnMan();
  // The leader test must stay first: it is what guarantees own and its group for the count and for
  // the next line.
  if (!PartyLeader() || own->FGroup->FCount <= 0) return note_form::Notice("非队长或无队员");
  if (wb_FightState || own->Kind() != 0) return note_form::Notice("目前无法进行康乐活动");
  if (wb_MsgSender) SendDiceCommand(*wb_MsgSender, 2);
}

// The figure under the mouse, when it is one.
Twb_Man* ManUnderMouse() { return dynamic_cast<Twb_Man*>(UnderMouse()); }

// The waiting box of a spar request: only Cancel, moved to Left; Cancel withdraws.
void ShowSparWait(const std::string& text, int32_t left) {
  if (wb_CommandForm) wb_CommandForm->FConfirmOwner = 0;
  TOzm_OKCancelForm* box = wb_OzmOKCancelForm;
  // Without the box the function just returns, and SparClick still sends its request.
  if (!box) return;
  constexpr int32_t kSparSeconds = 60, kCancelLeft = 107, kSparWithdraw = 22;
  // Any answer other than OK withdraws the request. The callback also undoes the two button
  // changes made below, so both places must be kept in step.
  box->ConfirmWithCountdown(0, text, kSparSeconds, [box](bool ok, int32_t) {
    // The box is shared: its buttons go back to their places for the next caller.
    if (box->OKButton) box->OKButton->SetVisible(true);
    if (box->CancelButton) box->CancelButton->SetLeft(kCancelLeft);
    if (!ok && wb_MsgSender) SendRaceMsg(*wb_MsgSender, kSparWithdraw, std::string());
  });
  if (box->OKButton) box->OKButton->SetVisible(false);
  if (box->CancelButton) box->CancelButton->SetLeft(left);
}

// The id as four bytes, lowest first: 1000 (0x3E8) becomes E8 03 00 00. Zero bytes belong to the
// result, so its length must come from the string and not from a terminator. The unsigned cast
// keeps the shifts free of the sign.
std::string IdBytes(int32_t id) {
  std::string out(4, '\0');
  for (size_t i = 0; i < 4; ++i) out[i] = static_cast<char>(static_cast<uint32_t>(id) >> (8 * i));
  return out;
}

}  // namespace

// The shared end of the attacks on players and NPCs. PrepareFight has to come before the send,
// because most of what is sent is read from FRequest and not from the arguments.
void StartAttack(int32_t target, uint8_t kind, uint8_t mode, bool player, uint8_t flag, int32_t npcKey) {
  if (!wb_SceneState || !wb_FightStart) return;
  int32_t id = target;
  wb_SceneState->PrepareFight(id, 1, kind, player ? 1 : 0, mode, flag);
  const TFightStartState::TBattleRequest& f = wb_FightStart->FRequest;
  if (wb_MsgSender)
    SendAttack(*wb_MsgSender, OwnFigureId(), id, f.StartFlag, f.SecondFlag, f.TargetKind, f.Kind, f.StartValue,
               f.AttackMode, f.MapNo, f.Tag, 0, npcKey);
}

// Most commands check their refusals first, while 2001 arms its cursor directly. A code outside
// the list does nothing, whereas RunCompanionCommand reports one.
void Twb_CommandForm::RunFightCommand(int32_t code) {
  switch (code) {
    case 2000: Fight(); break;
    case 2001: command_common::ArmCommandTarget(6, &Twb_CommandForm::EvaluateClick); break;
    case 2002: CallForHelp(); break;
    case 2003: CallToFight(); break;
    case 2004: Spar(); break;
    case 2005:
    case 2006: JoinOrEngage(code); break;
    case 2007: Watch(); break;
    case 2008: FormParty(); break;
    case 2009: Recruit(); break;
    case 2010: Expel(); break;
    case 2011: LeaveParty(false); break;
    case 2012: LeaveParty(true); break;
    case 2013: Threaten(); break;
    case 2014: Arrest(); break;
    case 2015: Beg(); break;
    case 2016: PartyDice(); break;
    default: break;
  }
}

// Sorts the object under the mouse into NPC, hunter, cart or player, each with its own conditions.
// Returning before ResetCursor leaves the cursor armed, so the player can click again.
void Twb_CommandForm::FightClick() {
  TObject* under = UnderMouse();
  if (!under) return;
  const int32_t m = CurrentMapNo();
  if (m == 66) return note_form::Notice("港口禁止战斗");
  const int32_t kind = ArmedCursorKind();
  if (auto* npc = dynamic_cast<Twb_NPC*>(under)) {
    if (Within(npc->FCode, 60028, 60063)) return;
    const int32_t sect = npc->GetSchool();
    // An NPC of the own sect can be attacked only with cursor 2 and after a confirmation. With
    // cursor 10 the click has no effect.
    if (sect != 0 && sect == OwnPlayerSect()) {
      if (kind != 2) return;
      StopWalking();
      FConfirmOwner = 0;
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(npc->FKey, "PK同门派NPC会有严重后果，确定要攻击吗？", [](bool ok, int32_t tag) {
          if (wb_CommandForm) wb_CommandForm->ConfirmAttackSectNpc(ok, tag);
        });
      return;
    }
    // Other NPCs need cursor 2 or 10 and a school in one of the two ranges. Schools 0 and 45, for
    // example, are passed over silently.
    if ((kind != 2 && kind != 10) || !(Within(sect, 10, 40) || Within(sect, 56, 64))) return;
    ResetCursor();
    if (npc->FCode < 10000) return;
    StopWalking();
    StartAttack(npc->FCode, 1, 0, false, 1, npc->FKey);
    return;
  }
  if (auto* hunter = dynamic_cast<Twb_Hunter*>(under)) return hunter->OnClick();
  // The cursor kind is not tested for a cart, unlike for NPCs and players.
  if (auto* car = dynamic_cast<Twb_Car*>(under)) {
    if (wb_Role1 && wb_Role1->GetCombatExperience() < 100'000) return note_form::Notice("实战经验不足100000,无法劫镖");
    if (m == 1309 || m == 3309 || m == 3320) return note_form::Notice("客栈内无法攻击");
    if (command_asks::ContestRunning()) return note_form::Notice("比赛中无法PK其他玩家");
    const int32_t target = car->GetAttackTargetId();
    if (target == -1) return;
    StopWalking();
    ResetCursor();
    FConfirmOwner = 0;
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(target, "是否要劫走玩家的镖?", [](bool ok, int32_t tag) {
        // The cart's target id takes the same way as a clicked player: it is looked up among the
        // figures, then checked for merchant and reach.
        if (wb_CommandForm) wb_CommandForm->ConfirmAttackPlayer(ok, tag);
      });
    return;
  }
  auto* man = dynamic_cast<Twb_Man*>(under);
  // Players are attacked with the free-fight cursor only.
  if (!man || kind != 2) return;
  if (command_common::IsInnMap(m)) return note_form::Notice("客栈内无法攻击");
  if (NoAttackScene(m)) return note_form::Notice("该场景无法攻击");
  if (command_asks::ContestRunning()) return note_form::Notice("比赛中无法PK其他玩家");
  const int32_t target = man->GetAttackTargetId();
  if (target == -1) return;
  // Map 1801 asks no confirmation. The call stops the walk and resets the cursor itself, after its
  // own checks.
  if (m == 1801) return ConfirmAttackPlayer(true, target);
  StopWalking();
  ResetCursor();
  FConfirmOwner = 0;
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(target, "PK其它玩家会有严重后果，确定要攻击吗？", [](bool ok, int32_t tag) {
      if (wb_CommandForm) wb_CommandForm->ConfirmAttackPlayer(ok, tag);
    });
}

// Repeats the lookup by id because the figure may have left while the box was open. Walking is
// stopped again, as the player may have moved on in the meantime.
void Twb_CommandForm::ConfirmAttackPlayer(bool ok, int32_t id) {
  if (!ok || !wb_ManManager) return;
  const Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id));
  if (!man) return;
  if (IsMerchantFigure(man->GetBaseFigure())) return note_form::Notice("无法攻击商人");
  if (!wb_ManManager->CanReach(id)) return;
  StopWalking();
  ResetCursor();
  StartPlayerAttack(id, 1, 0, 1);
}

void Twb_CommandForm::ConfirmAttackSectNpc(bool ok, int32_t npc) {
  if (!ok || npc == -1 || !wb_NPCManager) return;
  // The key is narrowed to 16 bits, so -1 has to be ruled out beforehand: it would turn into 65535
  // and could be taken for a key.
  const Twb_NPC* found = wb_NPCManager->FindByKey(static_cast<uint16_t>(npc));
  if (!found) return;
  ResetCursor();
  if (found->FCode < 10000) return;
  StopWalking();
  StartAttack(found->FCode, 1, 0, false, 1, found->FKey);
}

// Sends the call at once, with no confirmation box, and so tests for merchants here instead of
// after an answer.
void Twb_CommandForm::CallFightClick() {
  TObject* under = UnderMouse();
  if (!under) return;
  const int32_t m = CurrentMapNo();
  if (m == 66) return note_form::Notice("港口禁止战斗");
  const Twb_Man* man = dynamic_cast<Twb_Man*>(under);
  if (!man) return;
  if (command_common::IsInnMap(m)) return note_form::Notice("客栈内无法攻击");
  const int32_t target = man->GetAttackTargetId();
  if (target == -1) return;
  if (IsMerchantFigure(man->GetBaseFigure())) return note_form::Notice("无法对商人进行叫战");
  StopWalking();
  ResetCursor();
  StartPlayerAttack(target, 2, 0, 1);
}

// Chooses by the kind the cursor has at the moment of the click. Recruiting, expelling,
// threatening and evaluating also arm kind 6 but bind their own methods, so they do not pass
// through here.
void Twb_CommandForm::TargetClick() {
  switch (ArmedCursorKind()) {
    case 1: CallFightClick(); break;
    case 2: FightClick(); break;
    case 6: JoinBattleClick(); break;
    case 12: WatchBattleClick(); break;
    case 31: EngageClick(); break;
    default: break;
  }
}

namespace {
// Joining, engaging and watching go by the battle the clicked figure fights in.
void AttackBattleOf(uint8_t kind, uint8_t mode, uint8_t flag) {
  const Twb_Man* man = ManUnderMouse();
  if (!man) return;
  // The target sent is the battle's id, not the clicked figure's. At -1 the click is ignored and
  // the cursor stays armed.
  const int32_t battle = man->GetBattleTargetId();
  if (battle == -1) return;
  StopWalking();
  ResetCursor();
  StartPlayerAttack(battle, kind, mode, flag);
}
}  // namespace

void Twb_CommandForm::JoinBattleClick() { AttackBattleOf(5, 0, 1); }
void Twb_CommandForm::EngageClick() { AttackBattleOf(8, 0, 1); }
// Watching differs from joining and engaging in mode and flag as well as in kind: 2 and 0 instead
// of 0 and 1.
void Twb_CommandForm::WatchBattleClick() { AttackBattleOf(6, 2, 0); }

void Twb_CommandForm::EvaluateClick() {
  TObject* under = UnderMouse();
  if (!wb_MsgSender) return;
  if (const Twb_Man* man = dynamic_cast<const Twb_Man*>(under)) {
    if (man == OwnMan()) return;
    if (man->FPlayer) FTargetName = man->FPlayer->GetName();
    SendLookAt(*wb_MsgSender, man->FId);
  } else if (const Twb_NPC* npc = dynamic_cast<const Twb_NPC*>(under)) {
    FTargetName = npc->FName;
    // NPC codes are moved up by 100,000,000 to keep them apart from character ids in the same
    // request: code 20015 is sent as 100020015.
    SendLookAt(*wb_MsgSender, int64_t{npc->FCode} + 100'000'000);
  }
}

void Twb_CommandForm::RecruitClick() {
  const Twb_Man* man = ManUnderMouse();
  // Figures with ids from 100 to 400 are passed over without a notice.
  if (!man || Within(man->FId, 100, 400)) return;
  if (man != OwnMan() && !man->FGroup) {
    if (wb_MsgSender) SendPartyMember(*wb_MsgSender, man->FId);
    return;
  }
  note_form::Notice("所选对象无法加入队伍");
}

void Twb_CommandForm::ExpelClick() {
  const Twb_Man* man = ManUnderMouse();
  if (!man) return;
  const Twb_Man* own = OwnMan();
  // The own figure is excluded, so a leader cannot expel himself; he goes through LeaveParty.
  if (man != own && own && own->FGroup && own->FGroup->HasMember(man->FId)) {
    if (wb_MsgSender) SendTargetRequest(*wb_MsgSender, man->FId);
    return;
  }
  note_form::Notice("所选对象无法加入队伍");
}

void Twb_CommandForm::ThreatenClick() {
  const Twb_NPC* npc = dynamic_cast<const Twb_NPC*>(UnderMouse());
  if (!npc) return;
  FThreatNpc = npc->FCode;
  FThreatNpcId = npc->FKey;
  // NPC codes from 40001 up get no request, here as in begging and alms.
  if (npc->FCode < 40001 && wb_MsgSender) SendSkillTarget(*wb_MsgSender, npc->FCode);
}

void Twb_CommandForm::BegClick() {
  const Twb_NPC* npc = dynamic_cast<const Twb_NPC*>(UnderMouse());
  if (npc && npc->FCode < 40001 && wb_MsgSender) SendTargetCode8F(*wb_MsgSender, npc->FCode);
}

void Twb_CommandForm::AlmsClick() {
  const Twb_NPC* npc = dynamic_cast<const Twb_NPC*>(UnderMouse());
  if (!npc) return;
  // The school is tested before the code limit, so a wrong school gets its notice whatever the
  // NPC's code.
  if (Within(npc->GetSchool(), 10, 37)) return note_form::Notice("你找错对象了");
  if (npc->FCode < 40001 && wb_MsgSender) SendTargetCode9A(*wb_MsgSender, npc->FCode);
}

void Twb_CommandForm::PartyNameEntered(bool ok, const std::string& text) {
  // The cart is tested at the time of the answer, as the player may have boarded one while typing.
  // FormParty tests only riding, which is another field.
  if (ok && wb_Role1 && wb_Role1->FRidingCart == 0 && wb_MsgSender) SendCreateParty(*wb_MsgSender, text);
}

// Three ways to challenge: with the duel card cursor, as a party leader (message 23), or alone
// (message 20). Whenever a challenge is sent, the waiting box comes first and the duel is marked
// pending afterwards.
void Twb_CommandForm::SparClick() {
  const Twb_Man* man = ManUnderMouse();
  if (!man) return;
  const int32_t target = man->GetAttackTargetId();
  if (target == -1 || target == OwnFigureId()) return;
  if (IsMerchantFigure(man->GetBaseFigure())) return note_form::Notice("无法与商人进行切磋");
  FSparMode = 0;
  constexpr int32_t kDuelCardCursor = 105, kGroupSpar = 23, kSpar = 20, kTicketMap = 2807, kTicketItem = 37840;
  if (ArmedCursorKind() == kDuelCardCursor) {
    if (InParty()) return;
    FSparMode = 2;
    ShowSparWait("等待对方回应中，需扣除一张比武帖", 70);
    if (wb_MsgSender) SendDuelChallenge(*wb_MsgSender, target);
    note_asks::MarkDuelPending();
    return;
  }
  if (InParty()) {
    if (!PartyLeader()) return note_form::Notice("你不是队长");
    if (OwnMan()->FGroup->FCount <= 0) return note_form::Notice("人数不对");
    ShowSparWait("等待对方回应中", 100);
    if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kGroupSpar, IdBytes(target));
    FSparMode = 0;
    note_asks::MarkDuelPending();
    return;
  }
  if (CurrentMapNo() == kTicketMap) {
    if (!ThirdBagSectionHolds(kTicketItem)) return ShowSparWait("没有生死帖，无法进行生死擂台赛", 70);
    ShowSparWait(std::string("等待对方回应中") + "，需扣除一张生死帖", 70);
  } else {
    ShowSparWait("等待对方回应中", 70);
  }
  if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kSpar, IdBytes(target));
  note_asks::MarkDuelPending();
}

void Twb_CommandForm::SparChoice(int32_t option) {
  if (option == 1) {
    // Clears the 2 that an earlier duel card challenge may have left.
    if (wb_CommandForm) wb_CommandForm->FSparMode = 0;
    command_common::ArmCommandTarget(1, &Twb_CommandForm::SparClick);
  } else if (option == 2) {
    // The long-range spar asks for the opponent by name, with the friends to pick from.
    if (wb_OzmTextInputForm) wb_OzmTextInputForm->Close();
    // The former form is closed first, because the global pointer is about to be overwritten and
    // would no longer lead to it.
    auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kFriends);
    wb_OzmTextInputForm = form;
    if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
    form->AskText("请输入对方姓名", SparNameEntered);
  }
}
