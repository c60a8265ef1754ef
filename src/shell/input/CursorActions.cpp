// The game's rules of the cursor's actions: the one-shot click actions on the map by
// kind, their cancelling and re-arming, and the work and study actions that the scene
// controller's action timer drives.
#include <algorithm>
#include <cmath>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SeaRequests.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "shell/input/GameActions.h"
#include "shell/stage/GameInputSeams.h"
#include "shell/input/InputRules.h"

namespace {

// Marks a cursor that no item-bar slot armed; the click, cancel and re-arm rules test for it
// before they touch the bar.
constexpr uint8_t kNoSlot = 255;
constexpr uint32_t kFireIntervalMs = 1000;
constexpr int32_t kCampfireReach = 100;
constexpr int kSnowman = 4, kSandCastle = 6;

// Null without a menu handler as well as with nothing under the mouse, so the steps that receive
// it must cope with null.
TObject* Hovered() { return wb_MenuHandler ? wb_MenuHandler->Hover : nullptr; }

}  // namespace


// True only on the five listed maps and only when the ship-war data has a zone for the map;
// everywhere else a shot is not refused. The right and bottom edges are outside: a zone from 100
// to 200 holds x 199 but not 200.
bool TInputRules::InBombardZone(int32_t x, int32_t y) {
  const uint16_t map = ClientUiInput().MapNo();
  if (map != 9801 && map != 9804 && map != 9812 && map != 9813 && map != 9823) return false;
  TRect zone{};
  if (!ClientUiInput().SafeZoneOf(map, zone)) return false;
  return x >= zone.Left && x < zone.Right && y >= zone.Top && y < zone.Bottom;
}

void TInputRules::CursorClick(Twb_Cursor& c, TMouseButton, TShiftState, int x, int y) {
  TClientUiInput& game = ClientUiInput();
  const TPoint origin = game.ViewOrigin();
  // Clicks come in screen coordinates, and the zone test, the distance and the requests need map
  // ones: x 300 with the view at 1200 is map x 1500.
  const int32_t mapX = x + origin.X, mapY = y + origin.Y;
  // Stays true for kinds that share the closing steps after the switch. A case clears it when it
  // has settled the cursor itself or must leave it armed.
  bool tail = true;
  switch (c.Kind) {
    case 22:
    case 63:
      game.ClickResourceObject(Hovered());
      tail = false;
      break;
    case 44:
      c.SetKind(0);
      c.LastKind = 0;
      break;
    case 46: {
      // Flag and cursor are dropped before the zone test, so a refused shot ends the bombard mode
      // too.
      game.ClearBombardFlag();
      c.SetKind(0);
      c.LastKind = 0;
      TUiShip ship;
      if (InBombardZone(mapX, mapY)) {
        AddNotice("安全区域不能炮击", 0);
      } else if (wb_MsgSender && game.OwnShip(ship)) {
        // The body is the ship's number, its code less 9 in one byte (code 12 goes out as 3), the
        // target x and y cut to 16 bits, then weapon and gun.
        const std::string data = IntToBytes(ship.Number) +
                                 static_cast<char>(static_cast<uint8_t>(ship.Code - 9)) +
                                 WordToBytes(static_cast<uint16_t>(mapX)) +
                                 WordToBytes(static_cast<uint16_t>(mapY)) +
                                 static_cast<char>(ship.Weapon) + static_cast<char>(ship.Gun);
        // The event effect that led to the shot is done with once it goes.
        if (SendSeaBoatMsg(*wb_MsgSender, 31, data)) game.PopEffect();
      }
      break;
    }
    case 52: {
      c.SetKind(0);
      c.LastKind = 0;
      int32_t ownX = 0, ownY = 0;
      // Without an own figure there is no distance to measure; the break still runs the closing
      // steps.
      if (!game.OwnPosition(ownX, ownY)) break;
      const double dx = ownX - mapX, dy = ownY - mapY;
      // The distance loses its fraction before the comparison, so 100.9 still reaches the fire and
      // 101 does not.
      if (static_cast<int64_t>(std::sqrt(dx * dx + dy * dy)) <= kCampfireReach)
        game.UseCampfire(Hovered());
      else
        AddNotice("距离太远", 0);
      break;
    }
    case 56:
    case 58:
      game.ClickResourceObject(Hovered());
      c.SetKind(0);
      c.LastKind = 0;
      break;
    case 57:
      // The gap must exceed the interval: exactly 1000 ms after the last shot nothing is sent.
      // FireTime moves only in this branch, so refused clicks do not prolong the wait.
      if (wb_NowTime - c.FireTime > kFireIntervalMs) {
        game.EnsureAmmunition();
        if (wb_MsgSender)
          SendGameHallMsg(*wb_MsgSender, 160, WordToBytes(static_cast<uint16_t>(mapX)) +
                                                 WordToBytes(static_cast<uint16_t>(mapY)));
        c.SetKind(0);
        c.LastKind = 0;
        c.FireTime = wb_NowTime;
      }
      break;
    case 59:
    case 102: {
      const bool snow = c.Kind == 59;
      // The press goes to an object under the mouse first. Building follows only if there was none
      // and the own figure has no object of that kind yet.
      if (!game.ClickResourceObject(Hovered()) && !GameActions::OwnsResource(snow ? kSnowman : kSandCastle)) {
        if (snow) game.BuildSnowman();
        else GameActions::BuildSandCastle();
      }
      c.SetKind(0);
      c.LastKind = 0;
      tail = false;
      break;
    }
    case 61:
      c.LoadCursorFile(61, "cursor\\Cur25_02.ani");
      c.SetKind(61);
      // The pick callback replaces the click action and the closing steps are skipped, so the
      // cursor stays armed for the target to be picked.
      c.SetClickAction(game.CommandPick(61));
      tail = false;
      break;
    case 101:
      c.LoadCursorFile(101, "cursor\\Cur24_02.ani");
      c.SetKind(101);
      c.ItemNo = 101;
      c.SetClickAction(game.CommandPick(101));
      tail = false;
      break;
    case 64:
      c.Reset();
      GameActions::ClearChildActions();
      break;
    case 70:
    case 71: {
      // Must be read before SetKind(0) overwrites the kind: 70 gives with code 11, 71 with code
      // 18.
      const int code = c.Kind == 70 ? 11 : 18;
      c.SetKind(0);
      c.LastKind = 0;
      GameActions::GiveItemTo(Hovered(), code, c.ItemNo, c.ShortcutSlot);
      tail = false;
      break;
    }
    default: break;
  }
  // An action that armed its own follow-up (a point refused, another one awaited)
  // keeps its cursor.
  if (!tail || c.OneShot) return;
  if (c.Kind != 22 && c.Kind != 63) {
    c.SetKind(0);
    if (c.ShortcutSlot != kNoSlot) game.BindShortcutItem(c.ShortcutSlot);
  }
  if (GameActions::ChoiceHasPendingItem()) c.LastKind = 0;
}

// The kind is saved in LastKind before it is reset, because CursorRearm decides by it. Kinds 44,
// 46, 61, 64 and 101 wipe it again, as does a pending item in the choice dialog.
void TInputRules::CursorCancel(Twb_Cursor& c) {
  TClientUiInput& game = ClientUiInput();
  c.LastKind = c.Kind;
  // Unlike after a click, the slot is bound again only if it still holds an item.
  if (c.ShortcutSlot != kNoSlot && GameActions::ShortcutHoldsItem(c.ShortcutSlot)) game.BindShortcutItem(c.ShortcutSlot);
  switch (c.Kind) {
    case 20:
    case 21: game.PutAwayTool(); break;
    case 23:
    case 24: game.PutAwayGatherTool(); break;
    case 6: GameActions::ShowBoardingInvitation(); break;
    case 44: c.LastKind = 0; break;
    case 46:
      c.LastKind = 0;
      game.ClearBombardFlag();
      break;
    case 50:
      // The answer arrives later, so the callback captures nothing and looks the game side up
      // again instead of keeping a reference to this cursor.
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(0, "请邀请合体技对象", [](bool ok, int32_t) { ClientUiInput().CombinedPartnerAnswered(ok); });
      break;
    case 61:
      c.LastKind = 0;
      if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 11, std::string());
      break;
    case 64:
      c.LastKind = 0;
      GameActions::ClearChildActions();
      break;
    case 101: c.LastKind = 0; break;
    default: break;
  }
  c.SetKind(0);
  if (GameActions::ChoiceHasPendingItem()) c.LastKind = 0;
}

// Works from the LastKind that a click or cancel left behind. Kind 20 sets the draw-work flag and
// then takes the tool again; kind 63 alone leaves the tool as it is.
void TInputRules::CursorRearm(Twb_Cursor& c) {
  TClientUiInput& game = ClientUiInput();
  if (c.ShortcutSlot != kNoSlot) GameActions::ReleaseShortcutSelection(c.ShortcutSlot);
  if (c.LastKind == 20) game.SetDrawWorkFlag();
  if (c.LastKind != 63) game.RetakeCurrentTool();
}

// Mode 1 begins timed work: timer on, cursor kind 22, SkillState 1. Other modes only report 2 and
// leave timer and cursor alone; the result handlers pass 0 to go on while SkillState is 2. A
// refusal reports 3, clears the work and returns false.
bool TInputRules::StartWork(Twb_Cursor& c, uint8_t mode) {
  TClientUiInput& game = ClientUiInput();
  game.StampActionTimer();
  const bool energy = game.HasEnoughEnergy();
  // Without energy the tool is not looked up at all. With energy it is looked up even for
  // SkillKind 4, which goes on when the lookup fails.
  if (energy && (game.TakeToolWorkValues() || c.SkillKind == 4)) {
    if (mode == 1) {
      game.ReportSkillAction(1);
      game.SetActionTimerRunning(true);
      c.SetKind(22);
      c.SkillState = 1;
    } else {
      game.ReportSkillAction(2);
    }
    return true;
  }
  AddNotice(energy ? "取消做技能" : "(精力不足)无法工作", 0);
  game.ReportSkillAction(3);
  c.SkillState = 0;
  game.ClearWorking();
  c.Reset();
  return false;
}

// Takes one entry off the effect queue per call, so a finished action must come through here once.
void TInputRules::EndAction(Twb_Cursor& c) {
  ClientUiInput().SetActionTimerRunning(false);
  c.SetActionMode(0);
  ClientUiInput().PopEffect();
}

// Whatever the type, the closing rule decides by SkillState: 2 starts the next round, 1 leaves the
// running work alone, and other values end the action unless the cursor is kind 48.
void TInputRules::WorkResult(Twb_Cursor& c, uint8_t type) {
  if (type == 1 && Twb_Cursor::IsStudyKind(c.Kind)) {
    AddNotice("黄金PK时间不能使用", 0);
    c.Counter = 0;
    c.StudyState = 0;
  } else if (type == 2) {
    AddNotice("条件不符，使用失败", 0);
  }
  if (c.SkillState == 2) StartWork(c, 0);
  else if (c.SkillState != 1 && c.Kind != 48) EndAction(c);
}


void TInputRules::CursorActionDone(Twb_Cursor& c) {
  TClientUiInput& game = ClientUiInput();
  switch (c.Kind) {
    case 15: GameActions::HideBagWindow(); break;
    case 40:
    case 41:
    case 60:
    case 66:
      // Kind 40 sends request 11, 41 sends 22, 60 sends 7 and 66 sends 5. The 5 is the last
      // alternative, so a further case label added here would send it as well.
      if (wb_MsgSender)
        SendTypedRequest(*wb_MsgSender, c.Kind == 40 ? 11 : c.Kind == 41 ? 22 : c.Kind == 60 ? 7 : 5, 0, 0, {});
      break;
    case 45: GameActions::PressGardenPractice(); break;
    case 47:
    case 65:
    case 67:
      AddNotice(Twb_Cursor::StudyText(6), 0);
      if (wb_MsgSender) SendGameHallMsg(*wb_MsgSender, 6, std::string());
      c.Counter = 0;
      c.StudyState = 0;
      break;
    case 48:
      // Ends the action here only if the chooser did not finish it. The closing test leaves kind
      // 48 out, or the effect queue would be popped twice.
      if (!GameActions::FinishComposeChoice()) EndAction(c);
      break;
    case 63:
      // With energy left the return skips the closing rule, so timer and cursor stay on for the
      // next step. Without it the work is taken down and the closing rule still runs.
      if (game.HasEnoughEnergy()) {
        GameActions::SendWorkRequest();
        return;
      }
      game.EndWork();
      GameActions::SetSkillActionKind(1);
      c.SetKind(0);
      c.OneShot = 0;
      game.SetActionTimerRunning(false);
      AddNotice("(精力不足)好..累..喔....", 0);
      break;
    case 0:
      if (c.CursorMode == 0) GameActions::PressGardenPractice();
      break;
    default: break;
  }
  if (c.SkillState == 2) StartWork(c, 0);
  else if (c.SkillState != 1 && c.Kind != 48) EndAction(c);
}
