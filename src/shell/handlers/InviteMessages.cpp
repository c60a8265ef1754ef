// The contest message's invitations between players: a friendly duel, single (33) or
// team (35), in a countdown box, and how the own invitation ended (34, 36); a pair of
// rings offered (90) and the answer to the own offer (91); a summons to another
// player's place (92), answered busy at once when the player cannot go, and the
// answer to the own summons (93).
#include <iterator>
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "items/ItemsState.h"
#include "items/Ozm_Form.h"
#include "net/PayloadReader.h"
#include "net/requests/OtherRequests.h"
#include "features/martial/DrillWugon.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Group.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "features/orgs/OrgsState.h"
#include "features/martial/MartialState.h"

void OnDuelInviteAnswer(bool Accepted, int32_t Inviter, uint8_t Kind);

namespace {

constexpr uint8_t kSingleInvite = 33, kTeamInvite = 35;
constexpr uint16_t kTicketMap = 2807;
constexpr int32_t kInviteSeconds = 60;
constexpr int32_t kInviteButtonLeft = 100;
// The summoned player's own state: bit 3 says it is busy.
constexpr uint8_t kBusyBit = 8;

uint16_t SceneMapNo() { return wb_SceneState ? wb_SceneState->FMapNo : 0; }

const Twb_Man* OwnFigure() { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }

// 33, 35: the invitation of a known player, unless the own figure is a merchant's.
void OnDuelInvite(TStageContext&, TPayloadReader& r) {
  const int32_t inviter = r.NonNegative32("the inviter");
  const Twb_Player* player = handlers::KnownPlayer(inviter);
  if (!player) return;
  std::string text = player->GetName();
  uint8_t kind = 0;
  if (r.CurrentSubCode() == kSingleInvite) {
    text += "邀请你单人切磋";
    if (SceneMapNo() == kTicketMap) text += "，需扣除一张生死帖";
  } else {
    const Twb_Man* own = OwnFigure();
    if (own && own->FGroup) text += own->FGroup->FCount >= 1 ? "邀请你团体切磋" : "邀请你单人切磋";
    kind = 1;
  }
  if (Twb_SceneCtrl::OwnIsMerchant()) return;
  if (TOzm_OKCancelForm* box = wb_OzmOKCancelForm) {
    if (box->CancelButton) box->CancelButton->SetLeft(kInviteButtonLeft);
    // An own invitation's box hides OK while it waits; the invited player needs it.
    if (box->OKButton) box->OKButton->SetVisible(true);
    box->ConfirmWithCountdown(inviter, text, kInviteSeconds,
                              [kind](bool ok, int32_t tag) { OnDuelInviteAnswer(ok, tag, kind); });
  }
  if (wb_OzmForm && wb_OzmForm->FShown) wb_OzmForm->CloseList();
}

// 34, 36: how the own invitation ended; the own waiting box closes whatever the result.
void OnDuelOutcome(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the invited player");
  const uint8_t result = r.U8("the result");
  const std::string name = handlers::KnownName(id);
  static constexpr const char* kAfterName[] = {nullptr,        "不同意切磋", "不在线上", "切磋叫战开关关闭",
                                               "取消切磋",     nullptr,      nullptr,    "没有生死帖，不能进行生死擂台",
                                               "取消比武",     "不同意比武"};
  if (result == 5) AddNotice("对方状态忙碌中,稍后再试", 0);
  else if (result == 6) AddNotice("开战", 0);
  else if (result < std::size(kAfterName) && kAfterName[result]) AddNotice(name + kAfterName[result], 0);
  uint8_t& awaited = SessionValue(&TItemsState::FDuelPending);
  if (!awaited) return;
  if (TOzm_OKCancelForm* box = wb_OzmOKCancelForm; box && box->CancelButton) box->CancelButton->MouseDown(0, 0, 0);
  awaited = 0;
}

// 90: a ring offered; the answer carries the ring, which waits on the cursor.
void OnRingOffer(TStageContext&, TPayloadReader& r) {
  const int32_t giver = r.NonNegative32("the offering player");
  const uint16_t ring = r.U16("the ring");
  if (wb_Cursor) wb_Cursor->ItemNo = ring;
  AskConfirm(giver, "『" + handlers::KnownName(giver) + "』" + "询问你是否愿意接受他的对戒", [](bool ok, int32_t tag) {
    if (wb_Role1) wb_Role1->OnRingOfferAnswer(ok, tag);
  });
}

// 91, 93: what became of the own ring offer and the own summons.
void OnOfferOutcome(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the player");
  const uint8_t result = r.U8("the result");
  if (!handlers::KnownPlayer(id)) return;
  const std::string name = "『" + handlers::KnownName(id) + "』";
  if (r.CurrentSubCode() == 91) {
    if (result == 1) AddNotice(name + "同意收下你的对戒", 2);
    else if (result == 2) AddNotice(name + "拒绝收下你的对戒", 2);
    return;
  }
  if (result == 2) AddNotice(name + "不同意被召唤", 2);
  else if (result == 3) AddNotice(name + "忙碌中...", 2);
  else if (result == 4) AddNotice("场景位置不对", 0);
}

// Whether the own character cannot follow a summons now.
bool SummonFindsPlayerBusy() {
  if (SessionSlot(&TMartialState::wb_DrillWugon) && SessionSlot(&TMartialState::wb_DrillWugon)->Visible) return true;
  if (SessionSlot(&TOrgsState::wb_NpcTalk) && SessionSlot(&TOrgsState::wb_NpcTalk)->Visible) return true;
  const Twb_Man* own = OwnFigure();
  return own && (own->FGroup || (own->FStateByte1 & kBusyBit) != 0);
}

// 92: a summons; a busy player answers at once, without a box.
void OnSummon(TStageContext&, TPayloadReader& r) {
  const int32_t caller = r.NonNegative32("the summoner");
  if (SummonFindsPlayerBusy()) {
    SendRaw(std::string("\x9B\x36") + IntToBytes(static_cast<uint32_t>(caller)) + '\x03');
    return;
  }
  AskConfirm(caller, "是否愿意接受『" + handlers::KnownName(caller) + "』" + "的召唤", Twb_Role::OnSummonAnswer);
}

}  // namespace

// The duel box's answer: kind 21 after a single invitation, 24 after a team one; the
// maps where nobody spars always refuse.
void OnDuelInviteAnswer(bool Accepted, int32_t Inviter, uint8_t Kind) {
  if (handlers::IsNoSparMap(SceneMapNo())) Accepted = false;
  const std::string data = IntToBytes(static_cast<uint32_t>(Inviter)) + static_cast<char>(Accepted ? 1 : 2);
  if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, Kind == 0 ? 21 : 24, data);
}

void RegisterInviteHandlers(TDispatch& d) {
  d.AddSub(169, kSingleInvite, "HandleContestMessage", OnDuelInvite);
  d.AddSub(169, kTeamInvite, "HandleContestMessage", OnDuelInvite);
  d.AddSub(169, 34, "HandleContestMessage", OnDuelOutcome);
  d.AddSub(169, 36, "HandleContestMessage", OnDuelOutcome);
  d.AddSub(169, 90, "HandleContestMessage", OnRingOffer);
  d.AddSub(169, 91, "HandleContestMessage", OnOfferOutcome);
  d.AddSub(169, 92, "HandleContestMessage", OnSummon);
  d.AddSub(169, 93, "HandleContestMessage", OnOfferOutcome);
}
