// The contest message (169), its first family: the sign-up box and its refusal, the
// sign-up and cancellation results, the martial-arts and sect contest answers and
// histories, the prize choice of the top three, the gauges restored after a contest
// fight and the team sign-up results. The sub-codes of the other families register in
// their own files; the sub-codes the game gives no case do nothing.
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "features/contests/FactionRaceForm.h"
#include "features/contests/JoinRaceForm.h"
#include "features/contests/PrizeForm.h"
#include "features/contests/WugonRaceForm.h"
#include "features/mall/Tol_Inlay.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

namespace {

constexpr uint8_t kContestMessage = 169;
constexpr const char* kNoContest = "目前未办比赛或报名结束";
constexpr const char* kEditionNotHeld = "欲查询届数尚未举办";
// The contest account and password of the sign-up box: ten bytes each.
constexpr size_t kAccountBytes = 10;
// The prize choice carries at most this many item numbers already chosen.
constexpr int kMostChosenPrizes = 8;

void ContestNotice(const char* Text) {
  if (Text) AddNotice(Text);
}

// 1: the sign-up box with the account and the password, as many bytes as came.
void OnRaceSignedUp(TStageContext&, TPayloadReader& r) {
  const std::string account = r.Bytes(std::min(kAccountBytes, r.Left()), "the account");
  const std::string password = r.Bytes(std::min(kAccountBytes, r.Left()), "the password");
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TContestsState::wb_JoinRaceForm).ShowAccount(account, password);
}

void OnRaceSignUpFailed(TStageContext&, TPayloadReader&) {
  if (wb_MessageForm) wb_MessageForm->ShowMessage("报名失败！");
}

// 3, 4: the result of the individual sign-up and of its cancellation; the first byte
// is not used.
void OnRaceSignUpResult(TStageContext&, TPayloadReader& r) {
  r.Skip(1, "the unused byte");
  const uint8_t result = r.U8("the result");
  static constexpr const char* kSignUp[] = {"您的实战不满足要求, 报名失败", kNoContest, "报名成功", "参赛名额已满",
                                            "已经报名过"};
  if (result < std::size(kSignUp)) ContestNotice(kSignUp[result]);
}

void OnRaceCancelResult(TStageContext&, TPayloadReader& r) {
  r.Skip(1, "the unused byte");
  const uint8_t result = r.U8("the result");
  static constexpr const char* kCancel[] = {nullptr, kNoContest, "取消报名成功", "你未参加比赛"};
  if (result < std::size(kCancel)) ContestNotice(kCancel[result]);
}

// 5: an answer of the martial-arts query window, shown only while the window exists.
void OnWugonAnswer(TStageContext&, TPayloadReader& r) {
  r.Skip(1, "the group");
  const uint8_t kind = r.U8("the answer kind");
  if (kind == 0) return ContestNotice(kNoContest);
  Twb_WugonRaceForm* w = SessionSlot(&TContestsState::wb_WugonRaceForm);
  if (!w) return;
  // The window reads the answer with this reader, so that a cut one is logged with the
  // message's code, sub-code and the offset it stopped at.
  switch (kind) {
    case 1: return w->ShowOwnSchedule(r);
    case 2: return w->ShowPlayerSchedule(r);
    case 3: return w->ShowTopEight(r);
    case 4: return w->ShowPlayerResults(r);
    default: return;
  }
}

// Whether a history answer of this many editions held may show the edition asked.
bool EditionShown(uint16_t Held, uint16_t Edition) {
  if (Held == 0) ContestNotice(kNoContest);
  else if (Edition > Held) ContestNotice(kEditionNotHeld);
  return Held != 0 && Edition <= Held;
}

// 6: an edition of the martial-arts contest's history.
void OnWugonHistory(TStageContext&, TPayloadReader& r) {
  const uint16_t held = r.U16("the editions held");
  const uint16_t edition = r.U16("the edition asked");
  if (!EditionShown(held, edition) || !wb_GameSession) return;
  wb_GameSession->Open(&TContestsState::wb_WugonHistoryForm).ShowEdition(held, edition, r);
}

// 7: the prize choice of a player among the top three, with the items already chosen.
void OnPrizeChoice(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the prize kind");
  const uint8_t result = r.U8("the result");
  if (result == 9) return ContestNotice("选择奖品之时限已过");
  if (result == 10) return ContestNotice("你不是前三名");
  if (!wb_GameSession) return;
  Twb_PrizeForm& form = wb_GameSession->Open(&TContestsState::wb_PrizeForm);
  form.ClearSlots();
  std::vector<uint16_t> chosen;
  while (!r.AtEnd()) {
    if (static_cast<int>(chosen.size()) == kMostChosenPrizes) r.Fail("a chosen prize", "more than eight");
    chosen.push_back(r.U16("a chosen prize"));
  }
  form.ShowPrizes(chosen, kind);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(&form);
}

// 8: an answer of the sect contest window, shown only in the window of that school.
void OnSectAnswer(TStageContext&, TPayloadReader& r) {
  const uint16_t school = r.U16("the school");
  const uint8_t kind = r.U8("the answer kind");
  if (kind == 0) return ContestNotice("未有比赛或查无此人");
  Twb_FactionRaceForm* w = SessionSlot(&TContestsState::wb_FactionRaceForm);
  if (!w || w->FSchool != school) return;
  switch (kind) {
    case 1: return w->ShowOwnSchedule(r);
    case 2: return w->ShowPlayerSchedule(r);
    case 3: return w->ShowPlayerResults(r);
    default: return;
  }
}

// 9: an edition of a school's hall of fame.
void OnSectHallOfFame(TStageContext&, TPayloadReader& r) {
  const uint16_t school = r.U16("the school");
  const uint16_t held = r.U16("the editions held");
  const uint16_t edition = r.U16("the edition asked");
  if (!EditionShown(held, edition) || !wb_GameSession) return;
  wb_GameSession->Open(&TContestsState::wb_FactionHistoryForm).ShowEdition(school, held, edition, r);
}

// 10: after a contest fight the own gauges are full again.
void OnContestGaugesRestored(TStageContext&, TPayloadReader&) {
  if (wb_Role1) wb_Role1->RestoreAll();
}

// 12, 13: the team sign-up and the team deletion.
void OnTeamSignUpResult(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  static constexpr const char* kTeamSignUp[] = {nullptr,          "非报名时间",         "报名成功",          "报名额满",
                                                "有队友已报过名", "资格不符小队非五人", "小队名字已有人使用"};
  if (result < std::size(kTeamSignUp)) ContestNotice(kTeamSignUp[result]);
}

void OnTeamDeleteResult(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  static constexpr const char* kTeamDelete[] = {nullptr, "非报名时间", "删除成功", "找不到", "人数不对"};
  if (result < std::size(kTeamDelete)) ContestNotice(kTeamDelete[result]);
}

// 210: the answer to a stone strengthening: the result and the level the piece has now.
void OnInlayResult(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const uint8_t level = r.U8("the level");
  InlayResult(result, level);
}

void OnContestNoCase(TStageContext&, TPayloadReader&) {}

struct TContestCase {
  uint8_t Sub;
  const char* Name;
  void (*Handler)(TStageContext&, TPayloadReader&);
};

constexpr TContestCase kContestCases[] = {
    {1, "OnRaceMessage", OnRaceSignedUp},
    {2, "OnRaceMessage", OnRaceSignUpFailed},
    {3, "HandleContestMessage", OnRaceSignUpResult},
    {4, "HandleContestMessage", OnRaceCancelResult},
    {5, "HandleContestMessage", OnWugonAnswer},
    {6, "HandleContestMessage", OnWugonHistory},
    {7, "HandleContestMessage", OnPrizeChoice},
    {8, "HandleContestMessage", OnSectAnswer},
    {9, "HandleContestMessage", OnSectHallOfFame},
    {10, "HandleContestMessage", OnContestGaugesRestored},
    {12, "HandleContestMessage", OnTeamSignUpResult},
    {13, "HandleContestMessage", OnTeamDeleteResult},
    {210, "HandleContestMessage", OnInlayResult},
};

// The sub-codes without a case (50 belongs to the holy beast's family), and those
// outside 1..215.
constexpr std::pair<uint8_t, uint8_t> kContestNoCase[] = {{0, 0},     {11, 11},   {61, 69},   {74, 74},
                                                          {76, 79},   {87, 89},   {95, 96},   {139, 139},
                                                          {155, 169}, {199, 199}, {216, 255}};

}  // namespace

void RegisterContestHandlers(TDispatch& d) {
  d.Name(kContestMessage, "OnRaceMessage");
  for (const TContestCase& c : kContestCases) d.AddSub(kContestMessage, c.Sub, c.Name, c.Handler);
  for (const auto& [first, last] : kContestNoCase)
    d.AddSubs(kContestMessage, first, last, "HandleContestMessage", OnContestNoCase);
}
