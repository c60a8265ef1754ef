/*
 * Runs the riddle lanterns that stand on one map. The handler gives each lantern its place and
 * picture once and loads the question bank; afterwards SetQuestions, SetQuestion, DisableLantern
 * and ShowWinner change a lantern by its number, counted from 1. FActive decides how a lantern is
 * drawn and whether a click asks for its riddle. The handler belongs to the session state:
 * MakeGuessLights creates it, GuessLights gives null until then, and FreeGuessLights destroys it
 * with its lanterns.
 */
#include "features/contests/GuessLight.h"

#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/StrUtils.h"
#include "hud/NoteForm.h"
#include "net/QuizCodes.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OrgRequests.h"
#include "ui/WidgetPaint.h"
#include "engine/pictures/ScreenPics.h"
#include "text/Chinese.h"
#include "world/MapView.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

namespace {

// Map positions, by lantern number less one.
constexpr int32_t kGuessLightPoints[TOzm_GuessLightHandler::kLights][2] = {
    {103, 760},  {213, 723},  {323, 677},  {447, 633},  {551, 597},  {655, 562},  {751, 528},
    {843, 497},  {928, 469},  {1022, 441}, {1114, 418}, {1256, 405}, {1326, 435}, {1405, 457},
    {1487, 485}, {1582, 516}, {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945}};
constexpr int kAskRiddleKind = 15;
constexpr size_t kPrizeNoticeBytes = 74;
constexpr uint16_t kInfoWhite = 0xFFFF, kInfoBlue = 0x001F, kInfoRed = 0xF800, kInfoGreen = 0x0540;

}  // namespace

void TOzm_GuessLight::Draw(int32_t ViewX, int32_t ViewY) { DrawLantern(ViewX, ViewY, FActive != 0); }

void TOzm_GuessLight::DrawHoverInfo(int32_t ViewX, int32_t ViewY) const {
  if (!OnLanternMap() || !wb_Chinese || !wb_ScreenPic) return;
  for (const TInfoLine& line : InfoLines())
    wb_Chinese->DrawTextToPic(FX - ViewX, FY - ViewY + line.Top, 0, *wb_ScreenPic, line.Text, 18, line.Wrap, line.Back,
                              kInfoWhite, 0);
}

void TOzm_GuessLight::Click() {
  TOzm_GuessLightHandler* set = GuessLights();
  // Nothing is asked while a quiz is open or when the lantern is out, so FCurrentLight keeps
  // naming the lantern of the open quiz.
  if (!set || set->FQuizOpen != 0 || FActive == 0) return;
  set->FCurrentLight = static_cast<uint8_t>(FNumber);
  if (Twb_MsgSender* rq = GameContext().Requests()) SendTypedRequest(*rq, kAskRiddleKind, 0, FNumber, {});
}

std::vector<TOzm_GuessLight::TInfoLine> TOzm_GuessLight::InfoLines() const {
  // Rounds up at 16 bytes a line to place the texts below the question: 33 bytes make 3 lines, so
  // the answer starts at 100, the winner at 120 and the prize at 140.
  const auto lines = static_cast<int32_t>((FQuestion.size() + 15) / 16);
  std::vector<TInfoLine> out = {{FQuestion, 40, 128, kInfoBlue}, {FAnswer, 40 + 20 * lines, 128, kInfoRed}};
  if (!FAnswer.empty()) {
    out.push_back({"答对者：" + FAnswerer, 60 + 20 * lines, 240, kInfoBlue});
    out.push_back({"奖品：" + FPrize, 80 + 20 * lines, 240, kInfoGreen});
  }
  return out;
}

TOzm_GuessLightHandler::TOzm_GuessLightHandler() {
  const int lower = WidgetPaint().PictureNo("glt002"), upper = WidgetPaint().PictureNo("glt001");
  for (uint8_t i = 0; i < kLights; ++i) {
    TOzm_GuessLight& l = FLights[i];
    l.FNumber = i + 1;
    l.FX = kGuessLightPoints[i][0];
    l.FY = kGuessLightPoints[i][1];
    // Lanterns 1 to 11 use one picture and the rest the other; FPictureKey must name the same one
    // as FPicture.
    l.FPicture = i < 11 ? lower : upper;
    l.FPictureKey = i < 11 ? "glt002" : "glt001";
  }
  FBank = quiz::LoadBank(2);
}

// The map view receives pointers into FLights, so the handler has to outlive the draw order it
// fills.
void TOzm_GuessLightHandler::CollectVisible(int32_t ViewX, int32_t ViewY) {
  TMapView* view = wb_MapView;
  if (!view || !TMapLantern::OnLanternMap()) return;
  for (TOzm_GuessLight& l : FLights)
    if (l.NearView(ViewX, ViewY)) view->AddDrawOrder(&l, 0, l.FX, l.FY);
}

TOzm_GuessLight* TOzm_GuessLightHandler::Light(int32_t Number) {
  return Number >= 1 && Number <= kLights ? &FLights[static_cast<size_t>(Number - 1)] : nullptr;
}

// Gives null for 0 and for numbers past the loaded bank; the callers then show an empty question.
const TQuizQuestion* TOzm_GuessLightHandler::Record(int32_t Number) const {
  return Number >= 1 && static_cast<size_t>(Number) <= FBank.size() ? &FBank[static_cast<size_t>(Number - 1)] : nullptr;
}

void TOzm_GuessLightHandler::SetQuestions(const std::string& Data) {
  // Two bytes for each lantern in order. Short data leaves the remaining lanterns unchanged, and
  // an odd last byte is ignored: 5 bytes set two lanterns.
  for (size_t i = 0; i < kLights && 2 * i + 1 < Data.size(); ++i) {
    TOzm_GuessLight& l = FLights[i];
    // Low byte first: 2C 01 is 300. The casts keep bytes above 0x7F from turning negative.
    const int32_t number = static_cast<uint8_t>(Data[2 * i]) | static_cast<uint8_t>(Data[2 * i + 1]) << 8;
    l.FActive = 1;
    l.FQuestionNo = number;
    // Number 0 marks a riddle already answered, so the lantern goes out and shows a fixed text. A
    // number missing from the bank still leaves it lit.
    if (number > 0) {
      const TQuizQuestion* q = Record(number);
      l.FQuestion = q ? q->Question : std::string();
    } else {
      l.FActive = 0;
      l.FQuestion = "已被答过！";
    }
  }
}

void TOzm_GuessLightHandler::SetQuestion(int32_t Lantern, int32_t Number) {
  TOzm_GuessLight* l = Light(Lantern);
  if (!l) return;
  const TQuizQuestion* q = Record(Number);
  l->FQuestionNo = Number;
  l->FQuestion = q ? q->Question : std::string();
  // Clearing the answer also removes the winner and prize lines, which InfoLines adds only when
  // there is an answer.
  l->FAnswer.clear();
  l->FAnswerer.clear();
  l->FPrize.clear();
  l->FActive = 1;
}

void TOzm_GuessLightHandler::DisableLantern(int32_t Lantern) {
  if (TOzm_GuessLight* l = Light(Lantern)) l->FActive = 0;
}

void TOzm_GuessLightHandler::ShowWinner(int32_t Lantern, int32_t Winner, uint16_t Item) {
  TOzm_GuessLight* l = Light(Lantern);
  if (!l) return;
  l->FActive = 0;
  // Looks up the question set earlier through FQuestionNo; the bank's first option is shown as the
  // answer.
  const TQuizQuestion* q = Record(l->FQuestionNo);
  l->FQuestion = q ? q->Question : std::string();
  l->FAnswer = q ? q->Options[0] : std::string();
  if (KnownPlayer(Winner)) l->FAnswerer = KnownPlayerName(Winner);
  l->FPrize = KnownItemName(Item);
  // Only the winning player gets the notice, cut to 74 bytes.
  if (Winner == OwnRoleId()) note_form::Notice(CutGbk("获得奖品：" + l->FPrize, kPrizeNoticeBytes));
}

TOzm_GuessLightHandler* GuessLights() {
  const TGuessLightsState* state = SessionState<TGuessLightsState>();
  return state ? state->wb_GuessLightHandler.get() : nullptr;
}

TOzm_GuessLightHandler* MakeGuessLights() {
  TGuessLightsState* state = SessionState<TGuessLightsState>();
  if (!state) return nullptr;
  // An existing handler is kept, so a repeated call does not lose the lanterns' state.
  if (!state->wb_GuessLightHandler) state->wb_GuessLightHandler = std::make_unique<TOzm_GuessLightHandler>();
  return state->wb_GuessLightHandler.get();
}

void FreeGuessLights() {
  if (TGuessLightsState* state = SessionState<TGuessLightsState>()) state->wb_GuessLightHandler.reset();
}
