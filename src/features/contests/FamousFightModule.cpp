// The famous-sect war's module: message 50's match list, the opening and joining
// answers, the members coming and going, the battlefield, the close and the war gold;
// the three war windows, the hire window and the shop, and the war gold of the stay.
#include "engine/util/GameNotice.h"
#include "features/contests/FamousFight.h"
#include "features/contests/FamousHire.h"
#include "hud/ControlForm.h"
#include "net/PayloadReader.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"
#include "world/session/StateHandlers.h"

namespace {

constexpr uint8_t kFamousCode = 50;

// The own bar is shown again as it is saved (a saved bar is never wiped).
void RefreshItemBar() {
  if (wb_ControlForm) wb_ControlForm->LoadItemBarPage();
}

uint8_t ReadCamp(TPayloadReader& r) {
  const uint8_t camp = r.U8("the camp");
  if (camp < 1 || camp > famous::kCamps) r.Fail("the camp", "outside 1..3");
  return camp;
}

}  // namespace

// 31: the match list into the match choice, made when there is none.
void TFamousFightState::OnFamousMatches(TSessionContext& s, TPayloadReader& r) {
  TGameSession* session = s.Session();
  if (!session) return;
  if (!SessionSlot(&TContestsState::wb_SelFamousFight)) {
    session->Open(&TContestsState::wb_SelFamousFight);
    // Shown at once; it keeps the focus and the modal state while it is drawn.
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(SessionSlot(&TContestsState::wb_SelFamousFight));
  }
  SessionSlot(&TContestsState::wb_SelFamousFight)->SetMatches(r);
}

// 32: the own opening's answer.
void TFamousFightState::OnFamousOpened(TSessionContext& s, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 2) return AddNotice("名门之战场次已满");
  if (result == 3) return AddNotice("不合法");
  if (result != 1) return;
  const uint8_t match = r.U8("the match");
  const uint16_t countdown = r.U16("the countdown");
  TGameSession* session = s.Session();
  if (SessionSlot(&TContestsState::wb_FamousFight) || !session) return;
  AddNotice("名门之战成功开启");
  Tqor_FamousFight& w = session->Open(&TContestsState::wb_FamousFight);
  w.FOpenerId = s.OwnId();
  w.FMatch = match;
  w.FCountdown = countdown;
  w.FCountdownAt = s.Now();
  w.Activate();
  RefreshItemBar();
}

// 33: joining a match: its members by camp.
void TFamousFightState::OnFamousJoining(TSessionContext& s, TPayloadReader& r) {
  const uint8_t match = r.U8("the match");
  const uint16_t countdown = r.U16("the countdown");
  TGameSession* session = s.Session();
  if (SessionSlot(&TContestsState::wb_FamousFight) || !session) return;
  AddNotice("请选择欲加入的阵营");
  Tqor_FamousFight& w = session->Open(&TContestsState::wb_FamousFight);
  w.FMatch = match;
  w.FCountdown = countdown;
  w.FCountdownAt = s.Now();
  w.Activate();
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("a member");
    w.Place(id, ReadCamp(r));
  }
}

// 34: a member joined a camp, or the join was refused.
void TFamousFightState::OnFamousJoined(TSessionContext& s, TPayloadReader& r) {
  Tqor_FamousFight* w = SessionSlot(&TContestsState::wb_FamousFight);
  if (!w) return;
  const uint8_t result = r.U8("the result");
  if (result == 2) return AddNotice("此阵营人数已满");
  if (result == 3) return AddNotice("此场次已开战");
  if (result != 1) return;
  const int32_t id = r.NonNegative32("the member");
  const uint8_t camp = ReadCamp(r);
  w->Place(id, camp);
  AddNotice(famous::KnownName(id) + "已加入");
  if (id != 0 && id == s.OwnId()) {
    w->OwnJoined(camp);
    RefreshItemBar();
  }
}

void TFamousFightState::OnFamousLeft(TSessionContext&, TPayloadReader& r) {
  Tqor_FamousFight* w = SessionSlot(&TContestsState::wb_FamousFight);
  if (!w) return;
  const int32_t id = r.I32("the member");
  AddNotice(w->Remove(id) + "已离开");
}

void TFamousFightState::OnFamousField(TSessionContext&, TPayloadReader& r) {
  Tqor_FamousFight* w = SessionSlot(&TContestsState::wb_FamousFight);
  if (!w) return;
  const uint16_t map = r.U16("the map");
  if (map == famous::kFirstFieldMap) {
    AddNotice("开启人将战场变更为三叉林");
    w->FField = 1;
  } else if (map == famous::kSecondFieldMap) {
    AddNotice("开启人将战场变更为冰 原");
    w->FField = 2;
  }
}

void TFamousFightState::OnFamousClosed(TSessionContext&, TPayloadReader&) {
  AddNotice("场次关闭");
  if (Tqor_FamousFight* w = SessionSlot(&TContestsState::wb_FamousFight)) w->Close();
}

void TFamousFightState::OnFamousWarGold(TSessionContext&, TPayloadReader& r) { SetFamousWarGold(r.U16("the war gold")); }

void RegisterFamousFight(TGameModule& m) {
  TStateHandlers<TFamousFightState> h(m);
  m.State<TFamousFightState>();
  m.Window(&TContestsState::wb_SelFamousFight);
  m.Window(&TContestsState::wb_FamousRankPop);
  m.Window(&TContestsState::wb_FamousFight);
  m.Window(&TContestsState::wb_FamousSelNpc);
  m.Window(&TContestsState::wb_FamousBuyItem);
  h.Sub<&TFamousFightState::OnFamousMatches>(kFamousCode, 31);
  h.Sub<&TFamousFightState::OnFamousOpened>(kFamousCode, 32);
  h.Sub<&TFamousFightState::OnFamousJoining>(kFamousCode, 33);
  h.Sub<&TFamousFightState::OnFamousJoined>(kFamousCode, 34);
  h.Sub<&TFamousFightState::OnFamousLeft>(kFamousCode, 35);
  h.Sub<&TFamousFightState::OnFamousField>(kFamousCode, 36);
  h.Sub<&TFamousFightState::OnFamousClosed>(kFamousCode, 37);
  h.Sub<&TFamousFightState::OnFamousWarGold>(kFamousCode, 39);
}
