// Code 50 from sub-code 12: the activity messages. One table holds every sub-code from
// 12 to 130: the quiz challenge (12 to 17, 45), the fixed replies (26 to 29, 82), the
// result notices and pop-ups (72, 86, 94, 95, 99, 100, 111, 114, 117, 118, 123, 125),
// the sub-codes without a case, and those whose activities are still to come. The
// sub-codes other families handle (23, 31 to 37 and 39 the famous-sect war's, 43, 44,
// 74 to 83's weapon records, 105 to 108, 130; the events and values of
// ActivityEventMessages.cpp and the cross-server battles of CrossServerMessages.cpp)
// register in their own files, and the treasure boxes' (101 to 104, 115, 116, 119,
// 120) in their feature module; anything above 130 does nothing.
#include <string>
#include <utility>

#include "battle/KFManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "features/contests/QuizScore.h"
#include "features/contests/StitchQA.h"
#include "features/contests/qor_Pop_5.h"
#include "features/mall/activity/ActivityRules.h"
#include "features/mall/activity/ActivityState.h"
#include "items/BusyActivities.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/ServerProbes.h"
#include "net/requests/AccountRequests.h"
#include "platform/Types.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "shell/input/InputRules.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"

namespace {

constexpr uint8_t kActivityCode = 50;
constexpr const char* kActivityName = "HandleActivityMessage";
constexpr const char* kContests = "features/contests";
// An exchanged item's record: item number, two bytes and a byte not used, the count.
constexpr size_t kExchangeRecordBytes = 6;
constexpr size_t kExchangeNameBytes = 78;
constexpr int kPointsChannel = 12;
constexpr uint16_t kDeletionColour = 2113, kDeletionOptionColour = 31;
constexpr uint8_t kRewardChoiceKind = 26, kVirtualExchangeKind = 13, kJackpotChoiceKind = 16;
constexpr uint8_t kLastConferencePage = 4, kConferenceModeBase = 251;

void QueueRequest(const std::string& Bytes) {
  if (wb_Commute) wb_Commute->SendMsg(Bytes);
}

void Notice(const char* Text) {
  if (Text) AddNotice(Text);
}

// ---- The quiz challenge ----

// 12: a question and its four answers into the quiz window, the own walk stopped.
void OnQuizQuestion(TStageContext&, TPayloadReader& r) {
  Tqor_StitchQA& window = ChallengeWindow();
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->StopMoving();
  TActivityState* s = ActivityState();
  if (!s) return;
  s->FQuizOpen = true;
  s->FQuiz.Question = activity::QuestionText(r.Text8("the question"));
  for (std::string& answer : s->FQuiz.Answers) answer = activity::AnswerText(r.Text8("an answer"));
  window.ShowQuestion(s->FQuiz.Question, s->FQuiz.Answers);
}

void OnQuizAnswerResult(TStageContext&, TPayloadReader& r) {
  switch (r.U8("the result")) {
    case 1: return Notice("答对了");
    case 2: return Notice("答错了");
    case 3: return QueueRequest(activity::QuizTargetRequest());
    default: return;
  }
}

// 14: the summary at the event's end, only into an open quiz window.
void OnQuizSummary(TStageContext&, TPayloadReader& r) {
  TActivityState* s = ActivityState();
  if (!s || !s->FQuizOpen || !SessionSlot(&TContestsState::wb_QorStitchQA)) return;
  s->FQuiz.Finished = true;
  const uint16_t right = r.U16("the right answers");
  const uint16_t wrong = r.U16("the wrong answers");
  const auto total = static_cast<uint32_t>(r.NonNegative32("the right answers in all"));
  r.NonNegative32("the unused figure");
  activity::ShowQuizSummary(s->FQuiz, right, wrong, total);
  if (Tqor_StitchQA* window = SessionSlot(&TContestsState::wb_QorStitchQA)) window->ShowSummary(right, wrong, total);
}

void OnQuizScore(TStageContext&, TPayloadReader& r) {
  const uint32_t count = r.U32("the right answers in all");
  const uint32_t points = r.U32("the score");
  if (Tqor_Inquire_QA* w = SessionSlot(&TContestsState::wb_QorInquireQA)) w->SetFigures(count, points);
}

// 16: one notice for each item exchanged, its counts summed.
void OnQuizExchange(TStageContext&, TPayloadReader& r) {
  activity::TExchangeTally tally;
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(kExchangeRecordBytes, "an exchanged item");
    const uint16_t item = rec.U16("the item");
    rec.Skip(3, "the unused bytes");
    tally.Add(item, rec.U8("the count"));
  }
  const auto name = [](uint16_t item) { return CutGbk(KnownItemName(item), kExchangeNameBytes); };
  for (const std::string& line : activity::ExchangeNotices(tally, name)) AddNotice(line);
}

void OnQuizSignUp(TStageContext& Stage, TPayloadReader& r) {
  Notice(activity::SignUpNotice(r.U8("the result")));
  if (r.AtEnd()) return;
  const auto money = static_cast<uint32_t>(r.NonNegative32("the money"));
  if (Twb_Role* role = Stage.Role()) role->FMoney = money;
}

// 45: the quiz event on (on its maps) or off for the own character.
void OnQuizEventFlag(TStageContext& Stage, TPayloadReader& r) {
  Twb_Role* role = Stage.Role();
  const uint8_t value = r.U8("the value");
  if (!role) return;
  if (value == 1) {
    activity::StartQuizEvent(*role, SceneCtrlMapNo(), &CancelBusyActivities);
  } else if (value == 2) {
    role->FQuizFlag = 0;
  }
}

// ---- Fixed replies ----

void OnFixedReply(TStageContext&, TPayloadReader& r) {
  QueueRequest(activity::FixedReply(static_cast<uint8_t>(r.CurrentSubCode())));
}

// 82: the timed item's in-use flag, or its token reply.
void OnTimedItem(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t value = r.U8("the value");
  Twb_Role* role = Stage.Role();
  if (value == 1) {
    if (role && activity::TimedItemMayStart(scene_links::OnlineUnits())) role->FMerchantItemInUse = 1;
    return;
  }
  if (value == 2) return QueueRequest(wb_probe::TimedItemReply());
  if (role) role->FMerchantItemInUse = 0;
  // As a right click would.
  if (wb_MenuHandler) TInputRules::CancelCursorAction(*wb_MenuHandler, TMouseButton::mbRight, ssRight, 0, 0);
}

// ---- Result notices and pop-ups ----

void OnResultNotice(TStageContext&, TPayloadReader& r) {
  const auto sub = static_cast<uint8_t>(r.CurrentSubCode());
  Notice(activity::ResultNotice(sub, r.U8("the result")));
}

void OnRewardChoice(TStageContext&, TPayloadReader& r) {
  switch (r.U8("the result")) {
    case 1: return BuildQorListPop(0, kRewardChoiceKind, "");
    case 2: return Notice("资格不符");
    case 3: return Notice("已领过奖品..");
    default: return;
  }
}

void OnServerList(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.CurrentSubCode() == 94 ? kVirtualExchangeKind : kJackpotChoiceKind;
  BuildQorListPop(0, kind, r.Rest());
}

void OnGamePoints(TStageContext&, TPayloadReader& r) {
  const uint32_t points = r.U32("the points");
  if (wb_Role1) wb_Role1->FRemainingPoints = points;
  AddNoticeChatLine(RemainingPointsLine(points), kPointsChannel, true, -1);
}

std::string ArtName(uint16_t Art) { return wb_KFManager ? wb_KFManager->GetArtName(Art, 0) : std::string(); }

void OnArtGained(TStageContext&, TPayloadReader& r) { AddNotice(activity::ArtGainedNotice(ArtName(r.U16("the art")))); }

void OnArtExperience(TStageContext&, TPayloadReader& r) {
  const uint16_t art = r.U16("the art");
  const auto experience = static_cast<uint32_t>(r.NonNegative32("the experience"));
  AddNotice(activity::ArtExperienceNotice(ArtName(art), experience));
}

// What a conference page puts into the pop-up: its time text, its lines and, for the
// past results, the numbers they came with.
void ShowConferencePage(Tqor_Pop_5& Pop, const activity::TConferencePage& Page, uint8_t Number) {
  if (Number == 1) Pop.FDateText = Page.DateText;
  if (Number == 3) {
    Pop.FHeldCount = Page.Held;
    Pop.FEdition = Page.Edition;
  }
  if (Number >= 1 && Number <= 3) Pop.FLines = Page.Lines;
}

// 86: a page of the martial-arts conference pop-up.
void OnConferencePage(TStageContext&, TPayloadReader& r) {
  const uint8_t number = r.U8("the page");
  Tqor_Pop_5& pop = ConferencePopUp();
  if (number > kLastConferencePage) return;
  pop.OpenPage(0, kConferenceModeBase + number);
  activity::TConferencePage page;
  switch (number) {
    case 1: {
      const double date = r.F64("the date");
      if (!activity::CalendarDate(date)) r.Fail("the date", "no calendar date");
      page.DateText = activity::ConferenceDateText(date);
      page.Lines = {r.Rest()};
      break;
    }
    case 2:
      while (!r.AtEnd()) page.Lines.push_back(r.Text8("a line"));
      break;
    case 3: {
      page.Held = r.U16("the contests held");
      page.Edition = r.U16("the edition");
      page.Lines = activity::ConferenceHeadings(page.Held, page.Edition);
      for (int k = 1; !r.AtEnd(); ++k) {
        if (k > activity::kMostConferenceResults) r.Fail("a result line", "more than 255");
        page.Lines.push_back(activity::ConferenceResultLine(k, r.Text8("a result line")));
      }
      break;
    }
    default: break;
  }
  ShowConferencePage(pop, page, number);
}

// 123: the own character's deletion date, and its warning.
void OnDeletionDate(TStageContext&, TPayloadReader& r) {
  const double date = r.F64("the deletion date");
  if (date != 0 && !activity::CalendarDate(date)) r.Fail("the deletion date", "no calendar date");
  if (TActivityState* s = ActivityState()) s->FDeletionDate = date;
  TOzm_Form* f = wb_OzmForm;
  if (date == 0 || !f) return;
  f->SetBounds(280, 140, 295, 326);
  f->FPicKey = "cwugon2";
  f->FTitle = "您的角色将于下列时间被删除";
  f->FTitleColor = kDeletionColour;
  f->FTitleTop = 60;
  const std::string text = activity::ShortDateText(date);
  f->FSubTitle = text;
  f->FSubTitleColor = kDeletionColour;
  f->FSubTitleTop = 90;
  f->FSubTitleLeft = f->Width / 2 - 4 * static_cast<int32_t>(text.size());
  f->FRowColor = kDeletionOptionColour;
  f->FOnChoose = [](int32_t option) {
    if (option == activity::kCancelDeletionOption) QueueRequest(activity::CancelDeletionRequest());
  };
  for (const std::string& option : activity::DeletionOptions()) f->AddOption(option);
  f->ShowList(1);
}

void OnActivityNoCase(TStageContext&, TPayloadReader&) {}

using TActivityFn = void (*)(TStageContext&, TPayloadReader&);

// The table of 12 to 130: a handler, the place a later activity fills (Area), or
// nothing at all (neither). The sub-codes other families take are left out.
struct TActivityRow {
  uint8_t First, Last;
  TActivityFn Handler;
  const char* Area;
};

constexpr TActivityRow kActivityRows[] = {
    {12, 12, OnQuizQuestion, nullptr},      {13, 13, OnQuizAnswerResult, nullptr},
    {14, 14, OnQuizSummary, nullptr},       {15, 15, OnQuizScore, nullptr},
    {16, 16, OnQuizExchange, nullptr},      {17, 17, OnQuizSignUp, nullptr},
    {26, 29, OnFixedReply, nullptr},        {30, 30, OnActivityNoCase, nullptr},
    {45, 45, OnQuizEventFlag, nullptr},
    {72, 72, OnRewardChoice, nullptr},
    {73, 73, OnActivityNoCase, nullptr},    {76, 76, OnActivityNoCase, nullptr},
    {80, 80, OnActivityNoCase, nullptr},
    {82, 82, OnTimedItem, nullptr},
    {86, 86, OnConferencePage, nullptr},
    {89, 89, OnActivityNoCase, nullptr},
    {94, 94, OnServerList, nullptr},
    {95, 95, OnResultNotice, nullptr},
    {99, 99, OnResultNotice, nullptr},      {100, 100, OnServerList, nullptr},
    {111, 111, OnGamePoints, nullptr},
    {114, 114, OnActivityNoCase, nullptr},
    {117, 117, OnArtGained, nullptr},       {118, 118, OnArtExperience, nullptr},
    {122, 122, OnActivityNoCase, nullptr},  {123, 123, OnDeletionDate, nullptr},
    {124, 124, OnActivityNoCase, nullptr},  {125, 125, OnResultNotice, nullptr},
    {126, 129, OnActivityNoCase, nullptr},
};

}  // namespace

void RegisterActivityHandlers(TDispatch& d) {
  for (const TActivityRow& row : kActivityRows) {
    if (row.Area) d.NotBuiltSubs(kActivityCode, row.First, row.Last, kActivityName, row.Area);
    else d.AddSubs(kActivityCode, row.First, row.Last, kActivityName, row.Handler);
  }
  // Sub-codes above 130 have no case.
  d.AddRest(kActivityCode, kActivityName, OnActivityNoCase);
}
