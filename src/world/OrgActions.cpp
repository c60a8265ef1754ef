// What the organisation dialogs' results do: checks against the known players and
// the organisation table, a refusing notice, or one request.
#include <cctype>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/FrameClock.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/PartyRequests.h"
#include "ui/MessageForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace {
void Notice(const std::string& Text) {
  AddNotice(Text, 0);
}

// Looks in the player directory only. A null result is what the callers report as "not online", so
// each of them tests it before using the player.
const Twb_Player* Known(const std::string& Name) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(Name)) : nullptr;
}

const char* const kNotOnline = "此人目前不在线上";
// Counted in bytes: eight two-byte GBK characters, or sixteen ASCII letters.
constexpr size_t kNameBytes = 16;

uint16_t OwnOrgId() { return wb_Role1 ? wb_Role1->GetOrgId() : 0; }
}  // namespace

// Walks the text one character at a time instead of replacing byte pairs blindly, then trims. The
// result is a new string; the caller's text is not changed.
std::string Twb_OrgManager::TrimFullWidthBlanks(std::string_view Text) {
  std::string s;
  for (size_t i = 0; i < Text.size(); ++i) {
    const auto c = static_cast<uint8_t>(Text[i]);
    if (c == 0xA1 && i + 1 < Text.size() && static_cast<uint8_t>(Text[i + 1]) == 0xA1) {
      s += ' ';
      ++i;
    } else {
      s += Text[i];
      // The second byte is copied without being examined, so it cannot be taken for the start of a
      // blank: B0 A1 A1 A1 is the character B0 A1 and then one full-width blank. A lead byte at
      // the very end is copied alone.
      if (c >= 0x81 && i + 1 < Text.size()) s += Text[++i];  // a GBK pair stays whole
    }
  }
  // The cast matters where char is signed: GBK bytes from 0x80 up would be negative there and
  // would be trimmed as blanks.
  const auto blank = [](char c) { return static_cast<uint8_t>(c) <= 0x20; };
  size_t a = 0, b = s.size();
  while (a < b && blank(s[a])) ++a;
  while (b > a && blank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// "4@#@ABCD3" gives p = 1 and n = 4, so Name is "ABCD" and Second is "3". Since the length decides
// where the name ends, the name may itself contain the marker. On false neither output has been
// touched.
bool Twb_OrgManager::ParseRankResult(const std::string& Result, std::string& Name, std::string& Second) {
  const size_t p = Result.find("@#@");
  // One to three digits are accepted, which keeps n at 999 or less, so the sum below cannot
  // overflow.
  if (p == std::string::npos || p == 0 || p > 3) return false;
  size_t n = 0;
  for (size_t i = 0; i < p; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(Result[i]))) return false;
    n = n * 10 + static_cast<size_t>(Result[i] - '0');
  }
  // The marker was found at p, so the text is at least p + 3 long and this subtraction cannot wrap
  // below zero.
  if (n > Result.size() - p - 3) return false;  // a length past the text
  Name = Result.substr(p + 3, n);
  Second = Result.substr(p + 3 + n);
  return true;
}

void Twb_OrgManager::OnNominateEntered(bool Ok, const std::string& Name) const {
  if (!Ok) return;
  const Twb_Player* p = Known(Name);
  if (!p) return Notice(kNotOnline);
  if (wb_MsgSender) SendOrgNominate(*wb_MsgSender, p->FId);
}

// The checks run in order and the first that fails gives its message and stops. Trimming serves
// only to spot a name made of blanks; the length test and the request use the name as it was
// typed.
void Twb_OrgManager::OnCreateNameEntered(bool Ok, const std::string& Name) const {
  if (!Ok) return;
  // A name holding one of the stage's filtered words is refused.
  if (TDirtyWordAsked dirty{Name}; RaiseGameEvent(dirty) && dirty.Dirty) {
    if (wb_MessageForm) wb_MessageForm->ShowMessage("请输入正确名称");
    return;
  }
  if (TrimFullWidthBlanks(Name).empty()) return Notice("组织名字不能空白");
  if (Name.size() > kNameBytes) return Notice("名字不能超过8个字");
  if (wb_MsgSender) SendOrgCreate(*wb_MsgSender, Name);
}

void Twb_OrgManager::OnAbdicateNameEntered(bool Ok, const std::string& Name) const {
  if (!Ok) return;
  const Twb_Player* p = Known(Name);
  if (!p) return Notice(kNotOnline);
  // Must come after the null test, as it reads the player found.
  if (p->FId == OwnManId()) return Notice("你已经是帮主了");
  if (wb_MsgSender) SendOrgAbdicate(*wb_MsgSender, p->FId);
}

// Zero is let through and only negative amounts are dropped, in contrast to a bid, which must be
// above zero.
void Twb_OrgManager::OnWithdrawEntered(bool Ok, int64_t Amount) const {
  if (Ok && Amount >= 0 && wb_MsgSender) SendOrgValue1(*wb_MsgSender, 1, Amount);
}

void Twb_OrgManager::OnDonateEntered(bool Ok, int64_t Amount) const {
  if (Ok && Amount >= 0 && wb_MsgSender) SendOrgValue2(*wb_MsgSender, 2, Amount);
}

void Twb_OrgManager::OnRecruitNameEntered(bool Ok, const std::string& Name) const {
  if (!Ok) return;
  const Twb_Player* p = Known(Name);
  if (!p) return Notice(kNotOnline);
  // Membership of any organisation refuses the invitation, not just of the own one.
  if (p->FOrgId != 0) return Notice("此人已被招收");
  Notice("招收讯息已送出");
  if (wb_MsgSender) SendOrgRecruit(*wb_MsgSender, p->FId);
}

// Cancel is an answer too and is sent as 0. If the inviter is no longer known, there is no id to
// address and nothing is sent.
void Twb_OrgManager::OnInvitationAnswered(bool Ok, const std::string& InviterName) const {
  const Twb_Player* p = Known(InviterName);
  if (p && wb_MsgSender) SendOrgJoinAnswer(*wb_MsgSender, Ok ? 1 : 0, p->FId);
}

void Twb_OrgManager::OnRankEntered(bool Ok, const std::string& Result) {
  if (!Ok) return;
  std::string name, field;
  if (!ParseRankResult(Result, name, field)) return WriteLog("organisation rank: a result without its name refused");
  if (name.empty()) return Notice("姓名不能空白");
  field = TrimFullWidthBlanks(field);
  if (field.empty()) return Notice("位阶不能空白");
  // Only the first byte left after trimming is looked at. 1, the leader's position, is not
  // accepted here; leadership passes through OnAbdicateNameEntered.
  if (field[0] < '2' || field[0] > '5') return Notice("请输入2~5数字");
  const int rank = field[0] - '0';
  const Twb_Player* p = Known(name);
  if (!p) {
    // A member who is not online is ranked by name.
    FPendingRankName = name;
    if (wb_MsgSender) SendOrgRank(*wb_MsgSender, 0, rank, name);
    return;
  }
  if (p->FId == OwnManId()) return Notice("帮主可以让位，位阶不能改变");
  if (p->FOrgId != OwnOrgId()) return Notice("此人不是帮内人");
  if (wb_MsgSender) SendOrgRank(*wb_MsgSender, p->FId, rank, std::string());
}

// Unlike a rank, a title can be given only to a player in the directory, because the request
// carries an id and no name.
void Twb_OrgManager::OnTitleEntered(bool Ok, const std::string& Result) const {
  if (!Ok) return;
  std::string name, title;
  if (!ParseRankResult(Result, name, title)) return WriteLog("organisation title: a result without its name refused");
  if (name.empty()) return Notice("姓名不能空白");
  if (name.size() > kNameBytes) return Notice("不可超过八个字");
  if (title.empty()) return Notice("封号不能空白");
  const Twb_Player* p = Known(name);
  if (!p) return Notice(kNotOnline);
  if (p->FOrgId != OwnOrgId()) return Notice("此人不是帮内人");
  const Twb_Organization* org = Find(p->FOrgId);
  if (!org) return;
  // -1 means the player holds none of the fifteen seats, so only seat holders can get a title.
  if (org->GetPosition(p->FId) < 0) return Notice("此人位阶太低，不足封号");
  if (wb_MsgSender) SendOrgRankText(*wb_MsgSender, p->FId, title);
}

void Twb_OrgManager::OnRuleFormCommand(bool Ok, const std::string& Word) const {
  if (!Ok) return;
  if (Word == "ViewRank") {
    if (wb_MsgSender) SendOrgPanelRequest(*wb_MsgSender, 2);
  } else if (Word == "EditRule") {
    WriteLog("organisation rules: editing asked");
  }
}

void Twb_OrgManager::OnRankFormCommand(bool Ok, const std::string& Word) {
  if (!Ok) return;
  if (Word == "ViewRule") {
    // At most five requests in any second.
    uint32_t& oldest = FRuleRequestTimes[static_cast<size_t>(FRuleRequestNext)];
    if (oldest != 0 && wb_NowTime - oldest < 1000) return;
    // 0 marks a slot not yet used, so a request made at time 0 is stored as 1.
    oldest = wb_NowTime == 0 ? 1 : wb_NowTime;
    FRuleRequestNext = (FRuleRequestNext + 1) % static_cast<int32_t>(FRuleRequestTimes.size());
    if (wb_MsgSender) SendOrgPanelRequest(*wb_MsgSender, 3);
  } else if (Word == "ChangeRank") {
    OpenRankEditor(2);
  }
}

bool Twb_OrgManager::OpenRankEditor(uint8_t Mode) { return RaiseGameEvent(TOrgRankEditorAsked{Mode}); }

void Twb_OrgManager::OnBidEntered(bool Ok, int64_t Amount) const {
  // The dialog returns only the amount; the zone comes from BidZone, which has to be set before
  // the dialog is answered.
  if (Ok && Amount > 0 && BidZone <= 9 && wb_MsgSender) SendOrgRequest(*wb_MsgSender, 2, BidZone, Amount);
}
