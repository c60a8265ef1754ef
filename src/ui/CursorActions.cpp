// The cursor's actions: the one-shot click actions on the map, their cancelling and
// re-arming, and the work and study actions that the scene controller's action timer
// drives.
#include <algorithm>
#include <cmath>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/MsgSender.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/UiGame.h"

namespace {

constexpr uint8_t kNoSlot = 255;
constexpr uint32_t kFireIntervalMs = 1000;
constexpr uint32_t kStudyStepMs = 5001;
// In map units, compared in RunClickAction with the distance cut to a whole number.
constexpr int32_t kCampfireReach = 100;
constexpr int kSnowman = 4, kSandCastle = 6;

TObject* Hovered() { return wb_MenuHandler ? wb_MenuHandler->Hover : nullptr; }

bool IsStudyKind(int32_t kind) { return kind == 47 || kind == 65 || kind == 67; }

// The stage a study has reached after Rounds rounds of 12 steps (kind 65: four rounds
// a stage, kind 67: three; kind 47: one); past the last stage the last text stays.
int StudyStage(int32_t kind, int32_t rounds) {
  switch (kind) {
    case 65: return std::min(5, (rounds + 3) / 4);
    // Rounds 1 to 3 give stage 1, and round 4 gives (4 + 2) / 3 = 2; from round 13 on it stays at
    // 5.
    case 67: return std::min(5, (rounds + 2) / 3);
    default: return std::min(6, rounds);
  }
}

}  // namespace

const char* Twb_Cursor::StudyText(int stage) {
  static const char* const kTexts[] = {"收敛心神，研读秘笈...", "凝神静气，依法施为...", "大道无形，一气流行...",
                                       "心息相依，随心使力...", "周而复始，万法自然...", "元神归一，大功告成..."};
  // A stage outside 1 to 6 yields an empty text, not a null pointer, so the result can go straight
  // to AddNotice.
  return stage >= 1 && stage <= 6 ? kTexts[stage - 1] : "";
}

// True means the map point lies in the safe zone, where RunClickAction refuses the shot. Other
// maps, and a listed map for which SafeZoneOf finds no zone, give false. Right and Bottom lie
// outside: with Left 100 and Right 200, x 199 is in and 200 is not.
bool Twb_Cursor::InBombardZone(int32_t x, int32_t y) const {
  const uint16_t map = UiGame().MapNo();
  if (map != 9801 && map != 9804 && map != 9812 && map != 9813 && map != 9823) return false;
  TRect zone{};
  if (!UiGame().SafeZoneOf(map, zone)) return false;
  return x >= zone.Left && x < zone.Right && y >= zone.Top && y < zone.Bottom;
}

void Twb_Cursor::RunClickAction(TMouseButton button, TShiftState shift, int x, int y) {
  IUiGame& game = UiGame();
  if (TClickAction action = ClickAction) action(button, shift);
  // The working kinds fall back to their starting kind, so re-arming after 21 or 22 begins at 20,
  // and after 24 at 23. Kind is read after the action has run, so a kind the action sets is the
  // one remembered.
  LastKind = Kind >= 20 && Kind <= 22 ? 20 : Kind == 24 ? 23 : Kind;
  const TPoint origin = game.ViewOrigin();
  // The mouse is given in view coordinates: x 120 with a view origin of 1000 is map x 1120.
  const int32_t mapX = x + origin.X, mapY = y + origin.Y;
  // Cleared by the kinds that finish by themselves or stay armed; the shared ending would set them
  // back to the arrow.
  bool tail = true;
  switch (Kind) {
    case 22:
    case 63:
      game.ClickResourceObject(Hovered());
      tail = false;
      break;
    case 44:
      SetKind(0);
      // A LastKind of 0 makes RearmLastAction do nothing, so a right press cannot bring this
      // action back.
      LastKind = 0;
      game.RunTargetCommand(CommandX, CommandY, CommandSlot);
      break;
    case 46: {
      // Done before the zone check, so a refused shot ends the bombardment too.
      game.ClearBombardFlag();
      SetKind(0);
      LastKind = 0;
      TUiShip ship;
      if (InBombardZone(mapX, mapY)) {
        AddNotice("安全区域不能炮击", 0);
      } else if (wb_MsgSender && game.OwnShip(ship)) {
        // The fields carry no names, so their order and widths must stay as they are. Code goes
        // out as one byte less 9, so 12 becomes 3, and the coordinates are cut to 16 bits.
        const std::string data = Twb_MsgSender::IntToBytes(ship.Number) +
                                 static_cast<char>(static_cast<uint8_t>(ship.Code - 9)) +
                                 Twb_MsgSender::WordToBytes(static_cast<uint16_t>(mapX)) +
                                 Twb_MsgSender::WordToBytes(static_cast<uint16_t>(mapY)) +
                                 static_cast<char>(ship.Weapon) + static_cast<char>(ship.Gun);
        // The event effect that led to the shot is done with once it goes.
        if (wb_MsgSender->SendSeaBoatMsg(31, data)) game.PopEffect();
      }
      break;
    }
    case 52: {
      SetKind(0);
      LastKind = 0;
      int32_t ownX = 0, ownY = 0;
      if (!game.OwnPosition(ownX, ownY)) break;
      const double dx = ownX - mapX, dy = ownY - mapY;
      // The fraction is dropped before the comparison: offsets of 71 and 71 give 100.4, which
      // counts as 100 and is still in reach.
      if (static_cast<int64_t>(std::sqrt(dx * dx + dy * dy)) <= kCampfireReach)
        game.UseCampfire(Hovered());
      else
        AddNotice("距离太远", 0);
      break;
    }
    case 56:
    case 58:
      game.ClickResourceObject(Hovered());
      SetKind(0);
      LastKind = 0;
      break;
    case 57:
      // A press within the interval sends nothing and leaves LastKind at 57, so although the
      // ending below shows the arrow, a right press can arm the shot again.
      if (wb_NowTime - FireTime > kFireIntervalMs) {
        game.EnsureAmmunition();
        if (wb_MsgSender)
          wb_MsgSender->SendGameHallMsg(160, Twb_MsgSender::WordToBytes(static_cast<uint16_t>(mapX)) +
                                                 Twb_MsgSender::WordToBytes(static_cast<uint16_t>(mapY)));
        SetKind(0);
        LastKind = 0;
        FireTime = wb_NowTime;
      }
      break;
    case 59:
    case 102: {
      const bool snow = Kind == 59;
      // The click comes first and building is the fallback: something is built only when the click
      // reports false and the player owns no such object yet.
      if (!game.ClickResourceObject(Hovered()) && !game.OwnsResource(snow ? kSnowman : kSandCastle)) {
        if (snow) game.BuildSnowman();
        else game.BuildSandCastle();
      }
      SetKind(0);
      LastKind = 0;
      tail = false;
      break;
    }
    case 61:
      LoadCursorFile(61, "cursor\\Cur25_02.ani");
      SetKind(61);
      // Arms the next pick, setting OneShot again, so this kind stays active from press to press
      // until it is cancelled.
      SetClickAction(game.CommandPick(61));
      tail = false;
      break;
    case 101:
      LoadCursorFile(101, "cursor\\Cur24_02.ani");
      SetKind(101);
      ItemNo = 101;
      SetClickAction(game.CommandPick(101));
      tail = false;
      break;
    case 64:
      Reset();
      game.ClearChildActions();
      break;
    case 70:
    case 71: {
      // Worked out before SetKind(0), which overwrites the Kind it depends on.
      const int code = Kind == 70 ? 11 : 18;
      SetKind(0);
      LastKind = 0;
      game.GiveItemTo(Hovered(), code, ItemNo, ShortcutSlot);
      tail = false;
      break;
    }
    default: break;
  }
  if (!tail) return;
  if (Kind != 22 && Kind != 63) {
    // Kind is what the switch left behind, so the kinds that already went back to 0 pass here too.
    // Kind 24 keeps its pending action.
    if (Kind != 24) game.ClearPendingAction();
    SetKind(0);
    if (ShortcutSlot != kNoSlot) game.BindShortcutItem(ShortcutSlot);
  }
  if (game.ChoiceHasPendingItem()) LastKind = 0;
}

void Twb_Cursor::CancelClickAction() {
  IUiGame& game = UiGame();
  // Saved before the kind is dropped, so a later right press can arm the action again; the cases
  // that set 0 rule that out.
  LastKind = Kind;
  if (ShortcutSlot != kNoSlot && game.ShortcutHoldsItem(ShortcutSlot)) game.BindShortcutItem(ShortcutSlot);
  switch (Kind) {
    case 20:
    case 21: game.PutAwayTool(); break;
    case 23:
    case 24: game.PutAwayGatherTool(); break;
    case 6: game.ShowBoardingInvitation(); break;
    case 44:
      LastKind = 0;
      game.RunTargetCommand(CommandX, CommandY, CommandSlot);
      break;
    case 46:
      LastKind = 0;
      game.ClearBombardFlag();
      break;
    case 50:
      // The answer may come after this method has ended, so the callback captures nothing and asks
      // UiGame() afresh.
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(0, "请邀请合体技对象", [](bool ok, int32_t tag) { UiGame().InviteCombinedPartner(ok, tag); });
      break;
    case 61:
      LastKind = 0;
      if (wb_MsgSender) wb_MsgSender->SendExtraMsg(11, std::string());
      break;
    case 64:
      LastKind = 0;
      game.ClearChildActions();
      break;
    case 101: LastKind = 0; break;
    default: break;
  }
  SetKind(0);
  game.ClearPendingAction();
  if (game.ChoiceHasPendingItem()) LastKind = 0;
}

void Twb_Cursor::RearmLastAction() {
  if (LastKind == 0) return;
  IUiGame& game = UiGame();
  SetKind(LastKind);
  OneShot = 1;
  if (ShortcutSlot != kNoSlot) game.ReleaseShortcutSelection(ShortcutSlot);
  if (LastKind == 20) game.SetDrawWorkFlag();
  if (LastKind != 63) game.RetakeCurrentTool();
}

// Starts work with mode 1 and carries it on with any other mode. Only mode 1 starts the timer and
// sets kind 22. On failure the work is reported as ended, the cursor is reset and false is
// returned.
bool Twb_Cursor::StartWork(uint8_t mode) {
  IUiGame& game = UiGame();
  game.StampActionTimer();
  const bool energy = game.HasEnoughEnergy();
  // Tool values are not taken when energy is short. SkillKind 4 may work even when
  // TakeToolWorkValues fails.
  if (energy && (game.TakeToolWorkValues() || SkillKind == 4)) {
    if (mode == 1) {
      game.ReportSkillAction(1);
      game.SetActionTimerRunning(true);
      SetKind(22);
      SkillState = 1;
    } else {
      game.ReportSkillAction(2);
    }
    return true;
  }
  AddNotice(energy ? "取消做技能" : "(精力不足)无法工作", 0);
  game.ReportSkillAction(3);
  SkillState = 0;
  game.ClearWorking();
  Reset();
  return false;
}

void Twb_Cursor::EndAction() {
  UiGame().SetActionTimerRunning(false);
  SetActionMode(0);
  UiGame().PopEffect();
}

void Twb_Cursor::WorkResult(uint8_t type) {
  if (type == 1 && IsStudyKind(Kind)) {
    AddNotice("黄金PK时间不能使用", 0);
    // Back to 0 so that the next study counts its rounds from the beginning.
    Counter = 0;
    StudyState = 0;
  } else if (type == 2) {
    AddNotice("条件不符，使用失败", 0);
  }
  // State 2 goes into another round. State 1 and kind 48 are left running, and anything else stops
  // the timer and action mode.
  if (SkillState == 2) StartWork(0);
  else if (SkillState != 1 && Kind != 48) EndAction();
}

int32_t Twb_Cursor::ActionTick() {
  if (!IsStudyKind(Kind)) return Kind - 67;
  const uint32_t elapsed = wb_NowTime - TickTime;
  if (elapsed < kStudyStepMs) return static_cast<int32_t>(elapsed);
  ++Counter;
  // For kind 47 Counter 12 brings the first text and 72 the sixth; the steps between show only the
  // plain notice.
  if (Counter % 12 != 0) {
    AddNotice("修练中........", 0);
  } else if (const int stage = StudyStage(Kind, Counter / 12); stage >= 1) {
    AddNotice(StudyText(stage), 0);
  }
  TickTime = wb_NowTime;
  return static_cast<int32_t>(wb_NowTime);
}

void Twb_Cursor::ActionDone() {
  IUiGame& game = UiGame();
  switch (Kind) {
    case 15: game.HideBagWindow(); break;
    case 40:
    case 41:
    case 60:
    case 66:
      if (wb_MsgSender) wb_MsgSender->SendTypedRequest(Kind == 40 ? 11 : Kind == 41 ? 22 : Kind == 60 ? 7 : 5, 0, 0, {});
      break;
    case 78: {
      // Taken before the sender is checked, so the command is used up even when nothing can be
      // sent.
      const int command = game.TakePendingCommand();
      if (wb_MsgSender) wb_MsgSender->SendTypedRequest(3, command, 0, {});
      break;
    }
    case 45: game.PressGardenPractice(); break;
    case 47:
    case 65:
    case 67:
      // Shown here directly, because the ticks of kinds 65 and 67 stop at the fifth text.
      AddNotice(StudyText(6), 0);
      if (wb_MsgSender) wb_MsgSender->SendGameHallMsg(6, std::string());
      Counter = 0;
      StudyState = 0;
      break;
    case 48:
      if (!game.FinishComposeChoice()) EndAction();
      break;
    case 63:
      if (game.HasEnoughEnergy()) {
        game.SendWorkRequest();
        // Skips the shared ending, which could otherwise stop the timer while the work is to go
        // on.
        return;
      }
      game.EndWork();
      game.SetSkillActionKind(1);
      SetKind(0);
      OneShot = 0;
      game.SetActionTimerRunning(false);
      AddNotice("(精力不足)好..累..喔....", 0);
      break;
    case 0:
      if (CursorMode == 0) game.PressGardenPractice();
      break;
    default: break;
  }
  if (SkillState == 2) StartWork(0);
  else if (SkillState != 1 && Kind != 48) EndAction();
}
