// The messages that open the organisation windows: the invitation (84), the rank list
// (88) and the rules (89). Each opens its window when none is open and is dropped
// while one is; the windows answer the organisation table.
#include <string>

#include "engine/util/FileLog.h"
#include "features/orgs/AskJoinOrgForm.h"
#include "features/orgs/OrgRuleForm.h"
#include "features/orgs/OrgRuleLines.h"
#include "features/orgs/ViewOrgRankForm.h"
#include "net/PayloadReader.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/GameSession.h"
#include "features/orgs/OrgsState.h"

namespace {

// Writes a log entry when it refuses, so the handlers test for an already open window first and
// drop a repeated message silently.
bool OrgWindowInWorld(const char* What) {
  if (wb_GameSession) return true;
  WriteErrorLog(std::string("organisation windows: ") + What + " outside the world dropped");
  return false;
}

}  // namespace

void TOrgsState::OnOrgJoinRequest(TSessionContext&, TPayloadReader& r) {
  // The id is taken off the reader before the checks and before Rest, which hands the remaining
  // bytes to the window.
  const uint32_t inviter = r.U32("the inviter id");
  if (SessionSlot(&TOrgsState::wb_AskJoinOrgForm) || !OrgWindowInWorld("an invitation")) return;
  const Twb_Player* p = KnownPlayer(static_cast<int32_t>(inviter));
  // An inviter who is not known gives an empty name; the invitation still opens, with its text
  // starting at "@#@".
  const std::string name = p ? p->GetName() : std::string();
  wb_GameSession->Open(&TOrgsState::wb_AskJoinOrgForm).Open(name + "@#@" + r.Rest(), [](bool Ok, const std::string& Name) {
    // The manager is looked up when the player answers rather than captured at opening, so an
    // answer that comes after it has gone is dropped instead of using a stale pointer.
    if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->OnInvitationAnswered(Ok, Name);
  });
}

void TOrgsState::OnOrgRankList(TSessionContext&, TPayloadReader& r) {
  if (SessionSlot(&TOrgsState::wb_ViewOrgRankForm)) return;
  // Parsing and its log entries come before the world check, so a damaged list is reported even
  // when no window can open for it.
  const std::optional<TRankList> list = ReadRankList(r.Rest());
  if (!list) return WriteErrorLog("organisation ranks: a rank list shorter than its 12-byte header dropped");
  if (list->Cut) WriteErrorLog("organisation ranks: the rank list ends inside an entry; the entries before it stay");
  if (!OrgWindowInWorld("a rank list")) return;
  Twb_ViewOrgRankForm& form = wb_GameSession->Open(&TOrgsState::wb_ViewOrgRankForm);
  form.AskHeadquartersValues();
  form.Open(*list, [](bool Ok, const std::string& Word) {
    if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->OnRankFormCommand(Ok, Word);
  });
}

void TOrgsState::OnOrgRules(TSessionContext&, TPayloadReader& r) {
  if (SessionSlot(&TOrgsState::wb_OrgRuleForm)) return;
  // There is no failure result as with the rank list: an empty or cut payload still opens the
  // window with the rules that were read, and the absent ones stay unset.
  const TOrgRulesPayload rules = ReadOrgRules(r.Rest());
  if (rules.Ignored > 0)
    WriteErrorLog("organisation rules: " + std::to_string(rules.Ignored) + " rule(s) numbered outside 1-15 ignored");
  if (rules.Cut) WriteErrorLog("organisation rules: the last rule ends early and is dropped");
  if (!OrgWindowInWorld("the rules")) return;
  wb_GameSession->Open(&TOrgsState::wb_OrgRuleForm).Open(rules, [](bool Ok, const std::string& Word) {
    if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->OnRuleFormCommand(Ok, Word);
  });
}
