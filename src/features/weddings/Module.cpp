// The weddings module: the wedding messages of 174 that open windows or ask the
// player (booking 1, 16 and its result 2, invitation results 4, the proposal 5,
// gifts 9, the card 10, the divorce and vow questions 11, 17, the introducer bonus
// 18), the booking, proposal, gift and invitation windows, and the weddings' state.
#include <string>

#include "engine/util/FileLog.h"
#include "features/weddings/Invitations.h"
#include "features/weddings/Ozm_AskMarry.h"
#include "features/weddings/Ozm_BookWedding.h"
#include "features/weddings/Ozm_WedGift.h"
#include "features/weddings/WeddingRules.h"
#include "features/weddings/WeddingsState.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "ui/OKCancelForm.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/SessionSlots.h"
#include "world/session/StateHandlers.h"

namespace {

using note_form::Notice;

constexpr int32_t kIntroducerChannel = 11;
constexpr uint32_t kBookingFee = 2000;

// The window of the global, made by the session when absent; null outside the world.
template <class T>
T* Window(T*& Global) {
  return wb_GameSession ? &wb_GameSession->Open(Global) : nullptr;
}

void OpenBooking(TPayloadReader& r, uint8_t mode) {
  const std::string payload = r.Rest();
  if (SessionSlot(&TWeddingsState::wb_BookWedding)) return;
  if (TOzm_BookWedding* w = Window(SessionSlotRef(&TWeddingsState::wb_BookWedding))) w->OpenBooking(mode, payload);
}

}  // namespace

void TWeddingsState::OnBookingOpened(TSessionContext&, TPayloadReader& r) { OpenBooking(r, 1); }

void TWeddingsState::OnBookingShown(TSessionContext&, TPayloadReader& r) { OpenBooking(r, 2); }

// 2: the booking's result. On success the fee comes off the money carried (never
// below 0) and the gift window asks for the lottery gifts, unless one is open or the
// grid showed the player's own booking already.
void TWeddingsState::OnWeddingBooked(TSessionContext& Session, TPayloadReader& r) {
  if (r.U16("the result") == 0) return Notice("预约失败");
  Notice("预约成功");
  const TWeddingsState* state = WeddingsState();
  if (SessionSlot(&TWeddingsState::wb_WedGift) || (state && state->FBookingFlag == 1)) return;
  if (Twb_Role* role = Session.Role()) role->FMoney = role->FMoney >= kBookingFee ? role->FMoney - kBookingFee : 0;
  Notice("请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)");
  if (TOzm_WedGift* w = Window(SessionSlotRef(&TWeddingsState::wb_WedGift))) w->Open(1, std::string());
}

// 4: the names the cards went to (1), or failed names added to the open list. A new
// success list replaces what an open results window shows.
void TWeddingsState::OnInvitationList(TSessionContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const std::vector<std::string> names = weddings::ReadNameList(r.Rest());
  if (result == 1) {
    if (TOzm_RcvInvit* w = Window(SessionSlotRef(&TWeddingsState::wb_RcvInvit))) w->OpenSent(names);
  } else if (SessionSlot(&TWeddingsState::wb_RcvInvit)) {
    SessionSlot(&TWeddingsState::wb_RcvInvit)->AddFailed(names);
  } else {
    Notice("发送喜帖失败");
  }
}

void TWeddingsState::OnProposal(TSessionContext& Session, TPayloadReader& r) {
  const int32_t id = r.I32("the proposer");
  const Twb_Player* proposer = KnownPlayer(id);
  const std::string own = Session.Role() ? Session.Role()->GetName() : std::string();
  const std::string text =
      proposer ? own + "，你愿意和" + proposer->GetName() + "白头偕老，不离不弃，携手共渡一辈子吗？" : std::string();
  if (SessionSlot(&TWeddingsState::wb_AskMarry)) return;
  if (TOzm_AskMarry* w = Window(SessionSlotRef(&TWeddingsState::wb_AskMarry))) {
    w->FProposer = static_cast<uint32_t>(id);
    w->Open(text);
  }
}

void TWeddingsState::OnGiftWindow(TSessionContext&, TPayloadReader& r) {
  const std::string payload = r.Rest();
  if (SessionSlot(&TWeddingsState::wb_WedGift)) return;
  if (TOzm_WedGift* w = Window(SessionSlotRef(&TWeddingsState::wb_WedGift))) w->Open(2, payload);
}

void TWeddingsState::OnInvitationCard(TSessionContext&, TPayloadReader& r) {
  const std::string payload = r.Rest();
  if (payload.empty()) return WriteErrorLog("wedding card: an empty payload");
  if (SessionSlot(&TWeddingsState::wb_ReadInvit)) return;
  if (TOzm_ReadInvit* w = Window(SessionSlotRef(&TWeddingsState::wb_ReadInvit))) w->Open(payload);
}

void TWeddingsState::OnDivorceAsked(TSessionContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const Twb_Player* p = KnownPlayer(id);
  if (!p || !wb_OKCancelForm) return;
  // The panel answers with the asker's id.
  wb_OKCancelForm->Confirm(id, p->GetName() + "提出离婚的要求，你答应吗？", Twb_CommandForm::WeddingAnswered);
}

void TWeddingsState::OnVowAsked(TSessionContext&, TPayloadReader& r) {
  if (!KnownPlayer(r.I32("the player")) || !wb_OKCancelForm) return;
  // The question is the vow's: its answer has no request of its own, the box only closes.
  wb_OKCancelForm->Confirm(0, "你是否肯为了爱你眼前的人而死？", nullptr);
}

void TWeddingsState::OnIntroducerBonus(TSessionContext& Session, TPayloadReader& r) {
  const uint8_t shown = r.U8("the chat flag");
  const int32_t c = r.I32("the new player");
  const int32_t d = r.I32("the introducer");
  std::string text = KnownPlayer(c) ? KnownPlayerName(c) + "推荐优质玩家" : std::string();
  if (!KnownPlayer(d))
    text = "推荐介绍人成功，对方获得回馈红利 1 点";
  else
    text += KnownPlayerName(d) + "，获得回馈红利 1 点";
  if (shown == 1) {
    if (wb_NoteForm) wb_NoteForm->AddChatLine(text, kIntroducerChannel, true, -1);
  } else if (c == Session.OwnId()) {
    Notice("你不是新玩家或尚未储值或已推荐过");
  }
}

void OpenInvitationSender() {
  if (TOzm_SendInvitation* w = Window(SessionSlotRef(&TWeddingsState::wb_SendInvitation))) w->Open();
}

void RegisterWeddings(TGameModule& m) {
  TStateHandlers<TWeddingsState> h(m);
  m.On<TInvitationSenderAsked>([](TInvitationSenderAsked&) { OpenInvitationSender(); });
  h.Sub<&TWeddingsState::OnBookingOpened>(174, 1);
  h.Sub<&TWeddingsState::OnWeddingBooked>(174, 2);
  h.Sub<&TWeddingsState::OnInvitationList>(174, 4);
  h.Sub<&TWeddingsState::OnProposal>(174, 5);
  h.Sub<&TWeddingsState::OnGiftWindow>(174, 9);
  h.Sub<&TWeddingsState::OnInvitationCard>(174, 10);
  h.Sub<&TWeddingsState::OnDivorceAsked>(174, 11);
  h.Sub<&TWeddingsState::OnBookingShown>(174, 16);
  h.Sub<&TWeddingsState::OnVowAsked>(174, 17);
  h.Sub<&TWeddingsState::OnIntroducerBonus>(174, 18);
  m.Window(&TWeddingsState::wb_BookWedding);
  m.Window(&TWeddingsState::wb_AskMarry);
  m.Window(&TWeddingsState::wb_WedGift);
  m.Window(&TWeddingsState::wb_SendInvitation);
  m.Window(&TWeddingsState::wb_RcvInvit);
  m.Window(&TWeddingsState::wb_ReadInvit);
  m.State<TWeddingsState>();
}
