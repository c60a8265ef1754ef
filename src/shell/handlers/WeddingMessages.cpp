// The wedding and introducer messages of 174 that open windows or ask the player:
// booking, gifts, invitations, the proposal, the divorce and vow questions, the
// introducer bonus and the introducer prompts.
#include <array>
#include <string>

#include "engine/util/NotBuilt.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "shell/MainForm.h"
#include "shell/handlers/HandlerLookups.h"
#include "shell/handlers/Weddings.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Player.h"
#include "world/Role.h"

// Handles the sub-codes of message 174 by reading the payload and then either recording a window's
// content in the shared wb_Weddings or asking the player through the confirm and text-input forms.
// Content that is present counts as an open window, so a repeated booking, gift, card, proposal or
// bonus message changes nothing while the earlier one stands. The handlers are reached through the
// registration at the end, which binds each to its sub-code.
TWeddingWindows wb_Weddings;

// A fresh value closes all the windows at once, forgets the proposal partner and lets the
// introducer prompt be asked again.
void ResetWeddingWindows() { wb_Weddings = TWeddingWindows{}; }

std::string IntroducerAccountPrefix(bool a, bool b, bool c, bool d) {
  // One row a region and one for none. The rows are placeholders until the regions'
  // account series are known.
  static constexpr std::array<const char*, 5> kPrefixes = {"AA", "BB", "CC", "DD", "EE"};
  // The first set flag wins: b and d together give row 1, "BB"; no flag at all gives row 4, "EE".
  const size_t row = a ? 0 : b ? 1 : c ? 2 : d ? 3 : 4;
  return kPrefixes[row];
}

namespace {

using handlers::KnownName;
using handlers::KnownPlayer;
using handlers::Notice;

constexpr int32_t kIntroducerChannel = 11;

void OpenBooking(TPayloadReader& r, uint8_t mode) {
  // Read before the open check, so a repeated message is still consumed to its end while its text
  // is dropped.
  const std::string text = r.Rest();
  if (wb_Weddings.Booking) return;
  wb_Weddings.Booking = TWeddingWindow{mode, text};
  NotBuilt("features", "TOzm_BookWedding");
}

void OnBookingOpened(TStageContext&, TPayloadReader& r) { OpenBooking(r, 1); }
void OnBookingShown(TStageContext&, TPayloadReader& r) { OpenBooking(r, 2); }

// 4: the received invitations. A new list fills the window already open instead of
// opening a second one.
void OnInvitationList(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const std::string text = r.Rest();
  if (result == 1) {
    // Tested before the assignment below, which makes the list present and would hide that the
    // window is new.
    if (!wb_Weddings.Invitations) NotBuilt("features", "TOzm_RcvInvit");
    // Result 1 starts the list over, any other result adds to an open one: 1 with "A", then 0 with
    // "B" gives A, B; a further 1 with "C" leaves only C.
    wb_Weddings.Invitations = std::vector<std::string>{text};
  } else if (wb_Weddings.Invitations) {
    wb_Weddings.Invitations->push_back(text);
  } else {
    Notice("发送喜帖失败");
  }
}

void OnProposal(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the partner");
  const Twb_Player* partner = KnownPlayer(id);
  const std::string own = wb_Role1 ? wb_Role1->GetName() : std::string();
  const std::string text =
      partner ? own + "，你愿意和" + partner->GetName() + "白头偕老，不离不弃，携手共渡一辈子吗？" : std::string();
  // The first proposal stays, so the text and the partner id always come from the same message. An
  // unknown partner still opens the window, with an empty text.
  if (wb_Weddings.Proposal) return;
  wb_Weddings.Proposal = TWeddingWindow{0, text};
  wb_Weddings.ProposalPartner = id;
  NotBuilt("features", "TOzm_AskMarry");
}

void OnGiftWindow(TStageContext&, TPayloadReader& r) {
  const std::string text = r.Rest();
  if (wb_Weddings.Gift) return;
  wb_Weddings.Gift = TWeddingWindow{2, text};
  NotBuilt("features", "TOzm_WedGift");
}

void OnInvitationCard(TStageContext&, TPayloadReader& r) {
  const std::string text = r.Rest();
  if (wb_Weddings.Card) return;
  wb_Weddings.Card = text;
  NotBuilt("features", "TOzm_ReadInvit");
}

void OnDivorceAsked(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const Twb_Player* p = KnownPlayer(id);
  // The question needs the asker's name, so an unknown player is not asked about.
  if (!p || !wb_OKCancelForm) return;
  // The panel answers with the asker's id.
  wb_OKCancelForm->Confirm(id, p->GetName() + "提出离婚的要求，你答应吗？", Twb_CommandForm::WeddingAnswered);
}

void OnVowAsked(TStageContext&, TPayloadReader& r) {
  // The id only decides whether to ask; the answer callback ignores its arguments, hence the 0
  // below.
  if (!KnownPlayer(r.I32("the player")) || !wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(0, "你是否肯为了爱你眼前的人而死？", [](bool, int32_t) { NotBuilt("hud", "vow answer"); });
}

void OnIntroducerBonus(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t shown = r.U8("the chat flag");
  const int32_t c = r.I32("the new player");
  const int32_t d = r.I32("the introducer");
  std::string text = KnownPlayer(c) ? KnownName(c) + "推荐优质玩家" : std::string();
  // An unknown introducer replaces the whole text, including the new player's part put there
  // above.
  if (!KnownPlayer(d))
    text = "推荐介绍人成功，对方获得回馈红利 1 点";
  else
    text += KnownName(d) + "，获得回馈红利 1 点";
  // The composed text is used only for flag 1. With any other flag, just the client whose own role
  // is the new player gets a notice, a refusal.
  if (shown == 1) {
    if (wb_NoteForm) wb_NoteForm->AddChatLine(text, kIntroducerChannel, true, -1);
  } else if (static_cast<uint32_t>(c) == Stage.FRoleId) {
    Notice("你不是新玩家或尚未储值或已推荐过");
  }
}

// 20, 21: the introducer prompts, asked once while no bonus window is open.
void OnIntroducerPrompt(TStageContext&, TPayloadReader& r) {
  // Both sub-codes share this flag: a 21 arriving after a 20 asks nothing until the state is
  // reset.
  if (wb_Weddings.BonusOpen) return;
  wb_Weddings.BonusOpen = true;
  NotBuilt("features", "TOzm_Bonus");
  if (!wb_TextInputForm) return;
  if (r.CurrentSubCode() == 20) {
    wb_TextInputForm->AskText("请输入介绍人游戏帐号(※请填完整十码)",
                              [](bool, const std::string&) { NotBuilt("features", "TOzm_Bonus introducer account"); });
    // Only the account question is prefilled; a name has no prefix.
    if (Form1 && wb_TextInputForm->Editor)
      wb_TextInputForm->Editor->SetText(
          IntroducerAccountPrefix(Form1->FEditionA, Form1->FEditionB, Form1->FEditionC, Form1->FEditionD));
  } else {
    wb_TextInputForm->AskText("请输入介绍人游戏中「名称」",
                              [](bool, const std::string&) { NotBuilt("features", "TOzm_Bonus introducer name"); });
  }
  // The prompt stands alone: the bonus window behind it keeps no modal lock.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
}

}  // namespace

void RegisterWeddingWindowHandlers(TDispatch& d) {
  d.AddSub(174, 1, "OnWeddingMessage", OnBookingOpened);
  d.AddSub(174, 4, "OnWeddingMessage", OnInvitationList);
  d.AddSub(174, 5, "OnWeddingMessage", OnProposal);
  d.AddSub(174, 9, "OnWeddingMessage", OnGiftWindow);
  d.AddSub(174, 10, "OnWeddingMessage", OnInvitationCard);
  d.AddSub(174, 11, "OnWeddingMessage", OnDivorceAsked);
  d.AddSub(174, 16, "OnWeddingMessage", OnBookingShown);
  d.AddSub(174, 17, "OnWeddingMessage", OnVowAsked);
  d.AddSub(174, 18, "OnWeddingMessage", OnIntroducerBonus);
  // One handler serves both codes and tells them apart by the current sub-code.
  d.AddSubs(174, 20, 21, "OnWeddingMessage", OnIntroducerPrompt);
}
