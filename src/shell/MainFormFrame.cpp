// The main form's 20 ms frame tick and its input forwarding.
#include <utility>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MoveTiming.h"
#include "engine/pictures/BackBufferView.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/QORTime.h"
#include "features/gm/GMForm.h"
#include "features/mall/PlayAssistantForm.h"
#include "hud/DZ_Menu.h"
#include "net/Commute.h"
#include "net/requests/GMRequests.h"
#include "net/requests/MsgSender.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "shell/GMOverlay.h"
#include "shell/MainForm.h"
#include "shell/Ping.h"
#include "shell/stage/StageCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/gm/GMState.h"


namespace {
constexpr uint32_t kBattleFrameMs = 25;

void AdvanceServerClock() {
  TStageContext* stage = StageContext();
  if (!stage || stage->wb_ServerClock == 0) return;
  const uint32_t s = wb_NowTime < stage->wb_ServerClockMark ? 0 : (wb_NowTime - stage->wb_ServerClockMark) / 1000;
  if (s == 0) return;
  stage->wb_ServerClockMark = wb_NowTime;
  stage->wb_ServerClock += s / 86'400.0;
}
// The frames of the last whole second: the battle moves' timing reads the rate.
void CountFrame() {
  static uint32_t secondStart = 0;
  static int32_t frames = 0;
  ++frames;
  if (wb_NowTime - secondStart < 1000) return;
  NoteFrameRate(frames);
  frames = 0;
  secondStart = wb_NowTime;
}

bool InBattleScene() { return wb_DZ && wb_DZ_Fight && wb_SceneCtrl && wb_SceneCtrl->FSceneKind == 2; }

// A frame that cannot be drawn still runs the battle view's clock, so the battle goes
// on behind a hidden window.
void AdvanceHiddenBattle() {
  if (InBattleScene()) wb_DZ->PlayMoveEffects();
}

}  // namespace

void TForm1::DXTimer1Timer(int) {
  wb_NowTime = GetNowTime();
  if (wb_Ping) wb_Ping->Tick();
  AdvanceServerClock();
  CountFrame();

  // The reconnection after a server transfer: once the connection is in transfer mode
  // and its second socket idle, reset the per-connection state and log in again with
  // the character's id. At most once per run. The client is a guest on that server
  // from then on.
  Twb_Commute* c = wb_Commute;
  if (c && c->FUseSecondSocket && !FReconnected && !c->SocketInUse().Active()) {
    c->FGuestServer = 1;
    c->ResetForReconnect();
    if (wb_MsgSender) {
      wb_MsgSender->SetSerial(0);
      wb_MsgSender->SetServerValue(0);
      wb_MsgSender->FReportX = 0;
      wb_MsgSender->FReportY = 0;
    }
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    if (wb_StageCtrl) wb_StageCtrl->ConnectAndLogin(std::to_string(own ? own->FId : 0), "580947");
    FReconnected = true;
  }
  // The disconnect callback marks a pending transfer; the reconnection starts next tick.
  if (c && c->FTransferPending) {
    c->FUseSecondSocket = true;
    c->FTransferPending = false;
  }

  // The game-master window's repeat command.
  if (wb_GMMode && FStopWatch) {
    FStopWatch->StartInterval();
    if (FGMRepeat && SessionSlot(&TGMState::wb_GMForm)) {
      const int32_t minutes = SessionSlot(&TGMState::wb_GMForm)->FRepeatMinutes;
      if (minutes == 0) {
        FGMRepeatState = 0;
      } else if (FStopWatch->IntervalPassed(static_cast<uint32_t>(minutes) * 60'000u) && wb_MsgSender) {
        const TNetGMCommand sent = SendGMCommand(*wb_MsgSender, SessionSlot(&TGMState::wb_GMForm)->FRepeatValue, 15, SessionSlot(&TGMState::wb_GMForm)->FGMText);
        if (wb_MenuHandler) wb_MenuHandler->KeepGMCommand(sent);
      }
    }
  }

  if (wb_StageCtrl) wb_StageCtrl->Tick();
  if (Form3) Form3->RepaintTick();
  // Every sound of this frame is mixed now, in every stage.
  DXSound1.Update();

  if (!DXDraw1.FullScreen && !DXDraw1.Initialized() && FAppActive && !FAgreementShowing) {
    // A stopped display in a window comes back at once; nothing is drawn this tick.
    // (Our surfaces are never lost; a minimised window just skips drawing.)
    StartDisplay();
    AdvanceHiddenBattle();
    return;
  }
  if (FAppActive && DXDraw1.CanDraw() && wb_StageCtrl && wb_StageCtrl->FFrameReady)
    DrawFrame();
  else
    AdvanceHiddenBattle();
}

void TForm1::DrawFrame() {
  const uint32_t started = wb_NowTime;
  TDirectDrawSurface& back = DXDraw1.Surface();
  wb_StageCtrl->DrawStage();  // onto the back buffer made black (or written whole)
  if (wb_MenuHandler) wb_MenuHandler->DrawAll();
  if (wb_CachePicDB) wb_CachePicDB->AgeUseCounts();
  // The battle's command panel and talk window lie over every widget. Their pictures
  // draw on the screen picture, which the stage drawing has already put on the back
  // buffer (and clears before the next frame): meanwhile the screen picture is the
  // back buffer itself.
  if (InBattleScene() && wb_StageCtrl->FStage == 3) {
    const TLockedRect l = back.Lock();
    TBackBufferView layer(l);
    Twb_PlainPic* const screen = std::exchange(wb_ScreenPic, l.Bits ? &layer : wb_ScreenPic);
    try {
      wb_DZ->DrawPanels();
      wb_DZ->DrawTalkWindow();
    } catch (...) {
      wb_ScreenPic = screen;
      back.Unlock();
      throw;
    }
    wb_ScreenPic = screen;
    back.Unlock();
  }
  if (wb_DZ_Menu) wb_DZ_Menu->Draw();
  if (wb_GMMode) DrawGMOverlay(back);
  // The held item icon goes on last: our presented frame is the back buffer at the
  // flip, so it is drawn just before it rather than onto the screen after it.
  if (wb_Cursor) wb_Cursor->DrawHeldItem();
  DXDraw1.Flip();
  if (wb_Cursor) wb_Cursor->Update();
  // Input that arrived away from the hover's point was held for this frame's claim.
  if (wb_MenuHandler) wb_MenuHandler->FrameDrawn();
  // A frame of the role's battle lasts at least 25 ms.
  if (IsRoleBattleFlagSet()) {
    const uint32_t d = GetNowTime() - started;
    if (d < kBattleFrameMs) Sleep(kBattleFrameMs - d);
  }
}

void TForm1::KeyDown(uint16_t& key, TShiftState shift) {
  if (wb_StageCtrl) wb_StageCtrl->RouteKeyDown(key, shift);
}

void TForm1::KeyUp(uint16_t& key, TShiftState shift) {
  if (wb_StageCtrl) wb_StageCtrl->RouteKeyUp(key, shift);
}

void TForm1::KeyPress(char& key) {
  if (wb_StageCtrl) wb_StageCtrl->RouteKeyPress(key);
}

void TForm1::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (wb_StageCtrl) wb_StageCtrl->RouteMouseDown(button, shift, x, y);
}

void TForm1::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (wb_StageCtrl) wb_StageCtrl->RouteMouseUp(button, shift, x, y);
}

void TForm1::MouseMove(TShiftState shift, int x, int y) {
  if (wb_StageCtrl) wb_StageCtrl->RouteMouseMove(shift, x, y);
}

void TForm1::DblClick() {
  if (wb_StageCtrl) wb_StageCtrl->RouteDblClick();
}

void TForm1::CloseRequested() {
  if (wb_StageCtrl) wb_StageCtrl->FAltF4 = true;
}
