#include "shell/stage/StageCtrl.h"

#include <algorithm>
#include <string>

#include "engine/pictures/DXSurItemDB.h"
#include "engine/sound/SoundForm.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/trade/BackHandle.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/MsgSender.h"
#include "platform/Application.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "engine/util/FileLog.h"
#include "shell/TuningSettings.h"
#include "shell/stage/Dispatch.h"
#include "shell/MainForm.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageGuard.h"
#include "engine/util/FrameClock.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "features/trade/TradeObjects.h"
#include "world/WorldState.h"

Twb_StageCtrl* wb_StageCtrl = nullptr;

TStageContext* StageContext() { return wb_StageCtrl; }


namespace {
constexpr uint32_t kOnlineUnitMs = 5'000;
constexpr int64_t kFirstRestMs = 3'000'000;
constexpr int64_t kRestEveryMs = 3'600'000;

const char* const kRestTexts[] = {
    "系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！",
    "系统讯息: 你已经玩了两个钟头的游戏罗！记得让眼睛休息个十分钟吧",
    "系统讯息: 已经玩了三个小时，肚子有点饿，好想吃东西喔.....",
    "系统讯息: 暂停一下，不跟你玩了，盯著电脑已四个小时了",
    "系统讯息: 厉害厉害，已经玩五个小时没休息了，玩游戏不用这么拼吧",
    "系统讯息: 明天再继续玩吧，我好想睡觉喔.....",
};
}  // namespace

std::string DescrambleSavedPassword(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(c ^ 0x3B);
  return out;
}

Twb_StageCtrl::Twb_StageCtrl() {
  // The handler families register at start-up: a code registered twice stops it here.
  ServerDispatch();
  InstallGameSeams();
  FInputRoute = wb_MenuHandler;
  FCommute = std::make_unique<Twb_Commute>();
  wb_Commute = FCommute.get();
  FLeaving = false;
  FAltF4 = false;
  FNextStage = 0;
  FResume.fill(0);
  EnterStage();
  FInputBlocked = false;
  FIds.fill(0);
  FIdCount = 0;
}

void Twb_StageCtrl::RouteDblClick() {
  if (FInputRoute) FInputRoute->DblClick();
}
void Twb_StageCtrl::RouteKeyDown(uint16_t& Key, TShiftState Shift) {
  if (FInputRoute) FInputRoute->KeyDown(Key, Shift);
}
void Twb_StageCtrl::RouteKeyUp(uint16_t& Key, TShiftState Shift) {
  if (FInputRoute) FInputRoute->KeyUp(Key, Shift);
}
void Twb_StageCtrl::RouteMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FInputRoute) FInputRoute->MouseDown(Button, Shift, X, Y);
}
void Twb_StageCtrl::RouteMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FInputRoute) FInputRoute->MouseUp(Button, Shift, X, Y);
}
void Twb_StageCtrl::RouteMouseMove(TShiftState Shift, int X, int Y) {
  if (FInputRoute) FInputRoute->MouseMove(Shift, X, Y);
}
void Twb_StageCtrl::RouteKeyPress(char& Key) {
  if (FInputRoute) FInputRoute->KeyPress(Key);
}

Twb_StageCtrl::~Twb_StageCtrl() {
  FreeStageObjects();
  FStagePicture.reset();
  // The item picture cache is published through a global; clearing it with the cache keeps a
  // later stage (or whoever draws an item after this one) from reaching freed pictures.
  FreeItemPictureCache();
  if (wb_Commute == FCommute.get()) wb_Commute = nullptr;
  FCommute.reset();
}

std::string TStageContext::ResumeText(size_t offset, size_t maxLength) const {
  if (offset >= FResume.size()) return std::string();
  size_t n = FResume[offset];
  if (n > maxLength) n = maxLength;
  if (n > FResume.size() - offset - 1) n = FResume.size() - offset - 1;
  return std::string(reinterpret_cast<const char*>(FResume.data() + offset + 1), n);
}

void TStageContext::SetResumeText(size_t offset, size_t maxLength, const std::string& text) {
  if (offset >= FResume.size()) return;
  size_t n = std::min({text.size(), maxLength, FResume.size() - offset - 1, size_t{255}});
  FResume[offset] = static_cast<uint8_t>(n);
  std::copy_n(text.begin(), n, FResume.begin() + static_cast<std::ptrdiff_t>(offset) + 1);
}

// ---- Stage changes ----

bool Twb_StageCtrl::IsIdViewer(uint32_t Id) {
  if (SessionValue(&TWorldState::wb_GMFlag) == 0) return false;
  if (Id == 0) Id = wb_Role1 ? wb_Role1->FId : 0;
  for (const uint32_t viewer : wb_IdViewerIds)
    if (viewer != 0 && viewer == Id) return true;
  return false;
}

void Twb_StageCtrl::EnterStage() {
  FStage = FNextStage;
  // The widget remembered under the mouse may belong to a window the stage change
  // freed: no leave event may reach it.
  if (wb_MenuHandler) wb_MenuHandler->LastHover = nullptr;
  EnterStep();
}

void Twb_StageCtrl::ChangeStage() {
  LeaveStep();
  FFrameReady = false;
  RunGuarded([this] { EnterStage(); }, [this] { return Format("entering stage %d", FStage); });
}

// ---- Per frame ----

void Twb_StageCtrl::Tick() {
  FFrameReady = true;
  CountOnlineTime();

  // Every message that arrived, oldest first, each on its own: a fault loses that
  // message and nothing else.
  if (Twb_Commute* c = wb_Commute) {
    // Each payload is taken out of the queue before its handler runs (a handler may
    // add to the queue, which moves its bytes), into one string whose room serves
    // the whole frame's messages.
    std::string payload;
    while (!c->FRecvCodes.empty() && !c->FRecvPayloads.empty()) {
      const uint8_t code = c->FRecvCodes.front();
      const TPayloadView view = c->FRecvPayloads.front();
      payload.assign(view.data(), view.size());
      c->FRecvCodes.pop_front();
      c->FRecvPayloads.pop_front();
      FAwaitingLogin = false;  // the server speaks
      RunGuarded([&] { DispatchServerMessage(code, payload); }, [code] { return Format("server message %d", code); });
    }
    // Whatever the handlers queued leaves in this same frame.
    c->PumpSendQueue();
    c->FlushSendBuffer();
  }

  if (wb_MenuHandler) wb_MenuHandler->ProcessQueues();

  switch (FStage) {
    case 1:
      if (FConnecting && wb_NowTime - FConnectStart > kConnectGiveUpMs)
        GiveUpConnect();
      else if (FAwaitingLogin && wb_NowTime - FConnectStart > kLoginAnswerWaitMs)
        NoLoginAnswer();
      break;
    case 3:
      RemindRest();
      if (!FProbeSent && FProbeDue < wb_NowTime) {
        FProbeSent = true;
        if (wb_MsgSender) SendPeerAddress(*wb_MsgSender);
      }
      FlushWalkReport();
      if (wb_SoundPlayer) wb_SoundPlayer->UpdateMusic();
      if (wb_SceneCtrl) wb_SceneCtrl->Tick();
      if (Form3) Form3->Tick();
      break;
    case 4:
      ChangeStage();
      break;
    default:
      break;
  }
}

void Twb_StageCtrl::CountOnlineTime() {
  if (!FOnlineCounting) return;
  const uint32_t now = wb_NowTime;
  if (FOnlineStamp > now) {
    FOnlineStamp = now;
    return;
  }
  const uint32_t d = now - FOnlineStamp;
  if (d >= kOnlineUnitMs) {
    FOnlineUnits += d / kOnlineUnitMs;
    // The part of a unit not yet counted stays behind the stamp.
    FOnlineStamp = now - d % kOnlineUnitMs;
  }
}

void Twb_StageCtrl::RemindRest() {
  const int64_t e = static_cast<uint32_t>(wb_NowTime - static_cast<uint32_t>(FPlayStart));
  const int64_t n = FRestReminders;
  if (e <= n * kRestEveryMs + kFirstRestMs) return;
  FRestReminders = static_cast<int32_t>(n + 1);
  const size_t index = n < 5 ? static_cast<size_t>(n) : 5;
  if (wb_NoteForm) wb_NoteForm->AddChatLine(kRestTexts[index], 12, true, -1);
}
