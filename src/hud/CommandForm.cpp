/*
 * Turns a command code from the panel, a short-cut slot or an item into an action, or refuses it.
 * RunCommand first translates the place on a panel tab into the real command code, then asks the
 * scene refusals, the request rate and the state refusals in that order, and then branches on the
 * thousands digit. Chat channels and emotes are handled here; groups 2, 3, 5 and 8 are raised as a
 * game event for the stage to run. An emote takes two steps: the command stores its index and arms
 * the cursor, and the later map click plays and sends it.
 */
#include "hud/CommandForm.h"

#include <array>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "hud/ChannelHotKey.h"
#include "hud/CommandCommon.h"
#include "items/ChatAsks.h"
#include "items/CommandAsks.h"
#include "items/ItemMapHelpers.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_StopListen.h"
#include "items/ItemUse.h"
#include "items/ListPops.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/PartyRequests.h"
#include "scene/SceneFeatureLink.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/StageRoutes.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/RoleBagLink.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"
#include "hud/HudState.h"

namespace {

// The panel's places of groups 2, 3 and 8 and the command each stands for.
constexpr int16_t kGroup2[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 24, 25, 27, 33, 34, 36, 37, 35, 22, 23};
constexpr int16_t kGroup3[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Places and codes part from place 7 on: 8007 means command 8008, and 8008 means 8011.
constexpr int16_t kGroup8[] = {0,  1,  2,  3,  4,  5,  6,  8,  11, 14, 16, 17, 19,
                               20, 23, 22, 30, 29, 32, 21, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
// An entry dropped or added in the middle would shift the meaning of each later place, so a
// changed length stops the build.
static_assert(std::size(kGroup2) == 31 && std::size(kGroup3) == 12 && std::size(kGroup8) == 30);

constexpr int kEmoteCursor = 7;
constexpr int kScreenWidth = 800, kScreenHeight = 600;
constexpr size_t kMaxEmoteWitnesses = 255;

// Gives 0 while there is no own figure, so the checks for single maps such as 1802 or 15049 do not
// match then.
int32_t OwnMapNo() {
  const Twb_Man* own = OwnMan();
  return own ? own->GetMapNo() : 0;
}

// A guest server in cross-server mode does not count as guest mode. Commands 1001 and 1002 test
// the server alone, so they stay closed there even in that mode.
bool GuestMode() { return command_asks::GuestServer() && !command_asks::CrossServerMode(); }

bool InputBlocked() {
  const IStageRoutes* routes = PresentStageRoutes();
  return routes && routes->InputBlocked();
}

// True also proves that wb_ControlForm is not null; callers use the pointer after it without a
// second test.
bool PanelShown() { return wb_ControlForm && wb_ControlForm->Visible; }

// ---- The general refusals: true when the command stops there ----

bool RefusedByScene(int32_t code) {
  const int32_t map = CurrentMapNo();
  if (Within(map, 1741, 1743) || map == 6457 || Within(map, 15904, 15949)) {
    note_form::Notice("特殊场景不能使用此指令");
    return true;
  }
  // Refused without a notice, unlike the maps above.
  if (map == 17004 || Within(map, 17011, 17090)) return true;
  if (const Twb_Man* own = OwnMan(); own && own->FAction == 4) {
    note_form::Notice("轻功跳跃中,不得使用此指令");
    return true;
  }
  const int32_t kind = CurrentSceneKind();
  // The channel switch gets through the blocked input, the casino, the drilling and
  // the mini-game; the light editor takes no command at all.
  if (code == 1010) return kind == 10;
  if (InputBlocked()) return true;
  // Channel commands 1000 to 1007 pass this test and the one for scene kind 3 at the end; the
  // higher codes stop.
  if (code > 1007 && command_asks::CasinoOpen()) return true;
  if (code != 2024 && GardenPracticeOpen()) return true;
  if (kind == 10) return true;
  return kind == 3 && code > 1007;
}

bool RefusedByState(int32_t code) {
  // In scene kind 2 only 1000 to 1007, 1010, 2002, 2003 and 3002 get through. The codes are
  // already translated here, not places on the tab.
  if (CurrentSceneKind() == 2 && !(code <= 1007 || code == 1010 || code == 2002 || code == 2003 || code == 3002)) {
    note_form::Notice("战斗中，不得执行本指令");
    return true;
  }
  const Twb_Role* role = wb_Role1;
  // The status must exceed the limit; a value equal to it does not refuse. Organisation commands
  // and group 8 other than 8000 stay open.
  if (role && (Within(code, 1011, 4024) || code == 8000) && role->FStatus[Twb_Role::kFaintStatus] > Twb_Role::kFaintLimit) {
    note_form::Notice("昏迷中......");
    return true;
  }
  if (role && role->FRidingCart != 0) {
    // Values 500 to 699 count as the ferry. This only picks the wording of the notice; the
    // commands refused are the same on a cart.
    const bool ferry = role->FRidingCart / 100 == 5 || role->FRidingCart / 100 == 6;
    const bool stops = (Within(code, 1011, 3999) && code != 2001 && code != 2011 && code != 2012 && code != 2017) ||
                       Within(code, 5001, 7999);
    if (stops) {
      note_form::Notice(ferry ? "在渡轮上，不得执行本指令" : "在马车上，不得执行本指令");
      return true;
    }
  }
  const int32_t ownMap = OwnMapNo();
  // Only the four codes with a text are refused by this test; the others go on to the checks
  // below.
  if (Twb_CommandForm::IsJailMap(ownMap)) {
    const char* text = code == 2000   ? "被关在监狱内的玩家，不可使用战斗指令"
                       : code == 2014 ? "被关在监狱内的玩家，不可使用抓拿公敌指令"
                       : code == 8002 ? "被关在监狱内的玩家，不可使用拍卖指令"
                       : code == 8004 ? "被关在监狱内的玩家，不可使用安全交易指令"
                                      : nullptr;
    if (text) {
      note_form::Notice(text);
      return true;
    }
  }
  if (ownMap == 1802 && code != 1008 && code != 2023 && code != 2024 && code != 5003 && code != 8008 &&
      code != 8011) {
    note_form::Notice("狱中不能使用任何指令");
    return true;
  }
  if (const Twb_Man* own = OwnMan(); own && IsMerchantFigure(own->GetBaseFigure()) &&
      (code == 1005 || Within(code, 2000, 2016) || code == 2019 || code == 2020 || Within(code, 3000, 3011) || code == 8000)) {
    note_form::Notice("商人,不能使用此指令");
    return true;
  }
  // Guest mode refuses silently. On map 15049 the codes 2008 to 2012 stay open. 1005 is not in the
  // list because RunChannelCommand turns it into channel 2 there.
  if (GuestMode()) {
    const bool actions = ownMap == 15049 ? Within(code, 2013, 2025) : Within(code, 2008, 2025);
    if (code == 1003 || code == 1004 || code == 1006 || code == 1008 || code == 1009 || code == 1012 ||
        code == 2000 || Within(code, 2003, 2006) || actions || Within(code, 3004, 3006) || Within(code, 3009, 3011) ||
        Within(code, 5000, 5028))
      return true;
  }
  return false;
}

// ---- Group 1: chat channels and lists ----

void SelectChannel(int32_t channel) {
  using W = TShipChatWindow;
  // Only one window takes the channel: the control ship chat before the warehouse one, and the
  // control panel only when neither is shown.
  if (command_asks::ShipChat(W::Control).Shown)
    command_asks::SetShipChannel(W::Control, channel);
  else if (command_asks::ShipChat(W::Warehouse).Shown)
    command_asks::SetShipChannel(W::Warehouse, channel);
  else if (PanelShown())
    wb_ControlForm->SetChannel(channel);
}

void NextChannel() {
  if (GuestMode()) {
    // Only the first three channels go round on a guest server.
    if (!wb_ControlForm) return;
    const int32_t next = wb_ControlForm->FChannel + 1;
    wb_ControlForm->SetChannel(next >= 3 ? 0 : next);
    return;
  }
  using W = TShipChatWindow;
  const TShipChatAsked control = command_asks::ShipChat(W::Control);
  const bool ship = control.Shown;
  if (!ship && !PanelShown()) return;
  // Without the ship chat, the test above has made sure that wb_ControlForm exists.
  const int32_t current = ship ? control.Channel : wb_ControlForm->FChannel;
  const int32_t next = Twb_CommandForm::NextShownChannel(current, chat_asks::Settings("channel switches").ChannelSwitches);
  // The search returns the current channel when no other is switched on, so nothing is set again.
  if (next == current) return;
  if (ship)
    command_asks::SetShipChannel(W::Control, next);
  else
    wb_ControlForm->SetChannel(next);
}

void RunChannelCommand(int32_t code) {
  switch (code) {
    case 1000: SelectChannel(0); break;
    case 1001:
    case 1002:
      if (!command_asks::GuestServer()) SelectChannel(code - 1000);
      break;
    case 1003:
    case 1004:
    case 1006: SelectChannel(code - 1000); break;
    case 1005:
      if (GuestMode()) {
        if (wb_ControlForm) wb_ControlForm->SetChannel(2);
      } else {
        SelectChannel(5);
      }
      break;
    case 1007:
    case 1008: Twb_CommandForm::RunListCommand(code); break;
    case 1009: BuildOzmListPop(255, 101, std::string()); break;
    case 1010: NextChannel(); break;
    case 1011:
      if (TOzm_ChannelHotKey* keys = OpenSessionWindow(&THudState::wb_ChannelHotKey)) keys->Open();
      break;
    case 1012:
      // Channel 8 is only for roles with an id below 1100; others get no notice.
      if (!wb_Role1 || wb_Role1->FId >= 1100) break;
      if (command_asks::ShipChat(TShipChatWindow::Control).Shown)
        command_asks::SetShipChannel(TShipChatWindow::Control, 8);
      else if (PanelShown())
        wb_ControlForm->SetChannel(8);
      break;
    default: break;
  }
}

// ---- Group 4: emotes ----

void ArmEmote(int32_t code) {
  // The dispatcher lets 4000 to 4025 through, so the stored index is 0 to 25 without 23, which
  // arms no cursor.
  if (code == 4023 || !wb_CommandForm || !wb_Cursor) return;
  wb_CommandForm->FEmoteIndex = code - 4000;
  wb_Cursor->SetKind(kEmoteCursor);
  // The action looks the panel up again at the click, since the panel may have been freed after
  // the cursor was armed.
  wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
    if (wb_CommandForm) wb_CommandForm->EmoteClick();
  });
}

}  // namespace

void Twb_CommandForm::PartyInviteAnswered(bool ok, int32_t inviter) {
  constexpr int kDecline = 0;
  constexpr int kAccept = 1;
  if (!wb_MsgSender) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // Riding turns the acceptance into a decline, so the inviter's request is still answered.
  if (ok && own && own->FRiding) {
    if (wb_NoteForm) wb_NoteForm->AddMessage("骑马不可组队", 0);
    ok = false;
  }
  // The tag holds the id as the server sent it, all 32 bits.
  SendPartyInvite(*wb_MsgSender, ok ? kAccept : kDecline, static_cast<uint32_t>(inviter));
}

// The leading :: reaches the free function; without it the member would call itself without end.
bool Twb_CommandForm::IsJailMap(int32_t map) { return ::IsJailMap(map); }

bool Twb_CommandForm::RunListCommand(int32_t code) {
  if (code != 1007 && code != 1008) return false;
  OpenStopListen(code == 1007 ? 1 : 2);
  return true;
}

// Translate a code only once: 2021 becomes 2024, but 2024 taken as a place again becomes 2033.
// Place 2031 is past its table and gives -1, while groups without a table come back unchecked.
int32_t Twb_CommandForm::CommandOfPosition(int32_t Code) {
  if (Code < 0) return -1;
  const int32_t group = Code / 1000, position = Code % 1000;
  const auto map = [&](const auto& table) -> int32_t {
    return position < static_cast<int32_t>(std::size(table)) ? group * 1000 + table[position] : -1;
  };
  switch (group) {
    case 2: return map(kGroup2);
    case 3: return map(kGroup3);
    case 8: return map(kGroup8);
    default: return Code;
  }
}

int32_t Twb_CommandForm::NextShownChannel(int32_t Current, const std::array<uint8_t, 8>& Flags) {
  // Channel 8 and any other above the switchable ones start the search at 0; eight
  // looks reach every channel once, so the search ends also when Current is not
  // among them.
  const auto step = [](int32_t c) { return c >= 7 || c < 0 ? 0 : c + 1; };
  int32_t n = step(Current);
  // With Current 6 and only flag 1 set, the search looks at 7, 0 and 1 and returns 1. The step
  // keeps n within 0 to 7, so the index always fits Flags.
  for (size_t looked = 0; looked < Flags.size() && n != Current; ++looked) {
    if (Flags[static_cast<size_t>(n)] != 0) return n;
    n = step(n);
  }
  return Current;
}

namespace {

// The groups' handlers are the stage's to run; one it did not run names itself.
void RunGroupCommand(int32_t code) {
  // A handler must set Ran, or the command is reported as not built, for example "action command
  // 2005".
  TCommandGroupRun run;
  run.Code = code;
  if (RaiseGameEvent(run) && run.Ran) return;
  const char* group = code / 1000 == 2   ? "action command "
                      : code / 1000 == 3 ? "martial-art command "
                      : code / 1000 == 5 ? "organisation command "
                                         : "other command ";
  NotBuilt("hud", group + std::to_string(code));
}

}  // namespace

void Twb_CommandForm::RunCommand(int32_t code) {
  if (CommandsLocked()) return;
  if (command_asks::QuizRunning()) {
    note_form::Notice("「智力大挑战活动尚未结束」");
    return;
  }
  if (command_asks::FamousFightOpen()) return;
  // Has to come before the refusals, which compare real command codes: place 2021 is command 2024,
  // which the garden practice lets through.
  code = CommandOfPosition(code);
  if (code < 0) return;
  // A call refused here does not use up the request rate, whereas one refused by RefusedByState
  // does.
  if (RefusedByScene(code)) return;
  // Every call that gets this far counts against the request rate, refused or not.
  if (!wb_Role1 || !wb_Role1->CanSendRequest()) return;
  if (RefusedByState(code)) return;
  // Groups 6 and 7 pass the checks but do nothing.
  switch (code / 1000) {
    case 1: RunChannelCommand(code); break;
    case 2:
    case 3: RunGroupCommand(code); break;
    case 4:
      if (Within(code, 4000, 4025)) ArmEmote(code);
      break;
    case 5:
      if (Within(code, 5000, 5028)) RunGroupCommand(code);
      break;
    case 8: RunGroupCommand(code); break;
    default: break;
  }
}

// The answer goes through the whole dispatcher again, so a state that changed while the question
// was open can still refuse it. Place 11 and command 3011 are the same in group 3.
void Twb_CommandForm::ConfirmCastration(bool ok) {
  // The martial-art tab's last place.
  if (ok) RunCommand(3011);
}

void Twb_CommandForm::EmoteClick() {
  int32_t target = 0;
  // The cast gives null when the object under the mouse is not a character; the target then stays
  // 0 and the emote is still played and sent.
  if (wb_MenuHandler)
    if (const auto* man = dynamic_cast<const Twb_Man*>(wb_MenuHandler->Hover)) target = man->FId;
  std::vector<int64_t> ids;
  if (wb_ManManager) {
    // Character positions are map coordinates, so the screen rectangle is moved by the view's
    // corner; without a map view it starts at 0, 0.
    const int32_t x0 = wb_MapView ? wb_MapView->FViewX : 0, y0 = wb_MapView ? wb_MapView->FViewY : 0;
    // Empty slots give null and are skipped. The list stops at 255 ids, and characters in later
    // slots are left out.
    for (int32_t i = 0; i < Twb_ManManager::kSlots && ids.size() < kMaxEmoteWitnesses; ++i) {
      const Twb_Man* man = wb_ManManager->GetByIndex(i);
      if (man && Within(man->GetX(), x0, x0 + kScreenWidth) && Within(man->GetY(), y0, y0 + kScreenHeight))
        ids.push_back(man->FId);
    }
  }
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // A click on oneself plays nothing here, but the request below still goes out with the own id as
  // target.
  if (own && target != own->FId) own->PlayEmote(FEmoteIndex, target);
  if (wb_MsgSender) SendTargetAction(*wb_MsgSender, target, FEmoteIndex, ids);
}
