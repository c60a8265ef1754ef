// The small features of message 181 beside the rest result, the booking answer and
// the client check: paired training, resting and sleeping, the stitched quiz and the
// lantern riddles, auction search news and forced renaming. The headquarters schedule
// windows and the peak ranking are the organisation windows' (features/orgs).
#include <array>
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/contests/GuessLight.h"
#include "features/contests/StitchQA.h"
#include "features/martial/DrillWugon.h"
#include "features/trade/AuctionForms.h"
#include "features/trade/SC_SellsHandle.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/OrgRequests.h"
#include "platform/SysUtils.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/Feature181.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"
#include "features/martial/MartialState.h"
#include "features/contests/ContestsState.h"

// Answers the sub-codes of message 181: a handler reads its fields from the payload in wire order,
// then changes the role, opens or closes a window, or shows a notice. The handlers share little
// beyond session slots and global windows, which may be null and are tested before use. The
// lantern riddles need an order: the lanterns are made first, then given questions, and a quiz
// opens only for the lantern last clicked. Renaming is a loop between the prompt and its answer,
// which ends when a name passes the checks. The reset here does the same two steps as the end of
// the lantern event.
void ResetFeature181Windows() {
  if (SessionSlot(&TContestsState::wb_StitchQA)) SessionSlot(&TContestsState::wb_StitchQA)->Close();
  FreeGuessLights();
}

namespace {

using handlers::KnownPlayer;
using handlers::ManOnMap;
using handlers::kPointsAttribute;

constexpr int32_t kAuctionChannel = 14;
constexpr uint8_t kCursorActionMode = 2;

void UseCursor(int32_t slot, const char* file) {
  if (wb_Cursor) wb_Cursor->UseCursorFile(kCursorActionMode, slot, file);
}

// An asker who is not a known player, or a missing confirm window, drops the request without a
// word to the player. The id is stored before the prompt opens, so the answer callback finds it.
void OnPairedTrainingAsked(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const Twb_Player* p = KnownPlayer(id);
  if (!p || !wb_OKCancelForm) return;
  // The panel remembers who asked; the answer names the asker.
  if (wb_CommandForm) wb_CommandForm->FPendingDialogValue = id;
  wb_OKCancelForm->Confirm(id, p->GetName() + "问你现在要一起修练玉女心经吗？", Twb_CommandForm::FeatureAnswered);
}

void OnPairedTrainingStarted(TStageContext&, TPayloadReader&) { UseCursor(78, "cursor\\cur31_02.ani"); }

// The practice word is cleared at once, but the window is handed to HideLater instead of being
// closed inside the message handler.
void OnGardenPracticeEnded(TStageContext&, TPayloadReader&) {
  if (!SessionSlot(&TMartialState::wb_DrillWugon)) return;
  SessionSlot(&TMartialState::wb_DrillWugon)->FPracticeWord = 0;
  if (wb_MenuHandler) wb_MenuHandler->HideLater(SessionSlot(&TMartialState::wb_DrillWugon));
}

// 5: a rest, 7: a night's sleep; each with its cursor and its refusal.
void OnRestStarted(TStageContext&, TPayloadReader& r) {
  // One handler serves both sub-codes, and the code itself tells them apart: 7 picks cursor slot
  // 60 and the night texts, 5 picks slot 66 and the short rest's. Results other than 1 and 2 pass
  // silently.
  const bool sleep = r.CurrentSubCode() == 7;
  const uint8_t result = r.U8("the result");
  if (result == 1) {
    UseCursor(sleep ? 60 : 66, "cursor\\cur40_02.ani");
    AddNotice(sleep ? "过夜休息..." : "休息中...");
  } else if (result == 2) {
    AddNotice(sleep ? "休息失败" : "要隔30分钟");
  }
}

void OnSleepEnded(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 2) return AddNotice("休息失败");
  if (result != 1) return;
  if (Twb_Role* role = wb_Role1) {
    // Nothing in the message carries the new values: the client fills the four pools from its own
    // maxima, so those must be current when the sleep ends.
    role->FEssence = role->FEssenceMax;
    role->FVitality = role->FVitalityMax;
    role->FSpirit = role->FSpiritMax;
    role->FInnerForce = role->FInnerForceMax;
    role->SetAttribute(52, 100);
    role->SetAttribute(54, 100);
  }
  AddNotice("结束休息,你感到精神饱满.");
}

// Kind 1: one answer code per question.
void OnStitchedQuiz(TStageContext&, TPayloadReader& r) { OpenStitchQA(1, r.Rest()); }

void OnSmallGameResult(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  // Everything but 1 counts as a loss. The result is stored before EndSmallGame runs, so code
  // reached from there already sees the new value; the game ends on a loss too.
  wb_SmallGameResult = result == 1 ? 1 : 0;
  if (result == 1) AddNotice("成功");
  if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}

void OnLanternGameStarted(TStageContext&, TPayloadReader&) { MakeGuessLights(); }

// The event's end closes a quiz of any kind, then frees the lanterns.
void OnLanternGameEnded(TStageContext&, TPayloadReader&) {
  if (SessionSlot(&TContestsState::wb_StitchQA)) SessionSlot(&TContestsState::wb_StitchQA)->Close();
  FreeGuessLights();
}

// Serves sub-codes 19 and 25 alike. The rest of the payload goes over unparsed, and a list that
// comes while there are no lanterns is dropped.
void OnLanternList(TStageContext&, TPayloadReader& r) {
  if (TOzm_GuessLightHandler* lights = GuessLights()) lights->SetQuestions(r.Rest());
}

// Numbers outside 1..20 are passed over.
void OnLanternsHidden(TStageContext&, TPayloadReader& r) {
  TOzm_GuessLightHandler* lights = GuessLights();
  if (!lights) return;
  while (!r.AtEnd()) lights->DisableLantern(r.U8("the light"));
}

void OnLanternRiddle(TStageContext&, TPayloadReader& r) {
  const uint8_t light = r.U8("the light");
  const uint16_t riddle = r.U16("the riddle");
  if (TOzm_GuessLightHandler* lights = GuessLights()) lights->SetQuestion(light, riddle);
}

// The riddle of the lantern the player clicked last; any other opens nothing.
void OnLanternQuiz(TStageContext&, TPayloadReader& r) {
  const uint8_t light = r.U8("the light");
  const std::string code = r.Rest();
  const TOzm_GuessLightHandler* lights = GuessLights();
  // A quiz already open is never replaced, and a late answer is ignored: if the player clicked
  // lantern 7 after lantern 5, the riddle for 5 opens nothing.
  if (SessionSlot(&TContestsState::wb_StitchQA) || !lights || lights->FCurrentLight != light) return;
  OpenStitchQA(2, code);
}

void OnLanternMessage(TStageContext&, TPayloadReader& r) {
  const uint8_t light = r.U8("the light");
  const int32_t winner = r.I32("the winner");
  const uint16_t item = r.U16("the prize");
  if (TOzm_GuessLightHandler* lights = GuessLights()) lights->ShowWinner(light, winner, item);
}

void OnRiddleGuessed(TStageContext&, TPayloadReader& r) {
  if (r.U8("the result") != 1) return AddNotice("你猜错了！");
  if (Twb_MapCtrl* view = wb_MapCtrl) {
    // The wave count is set before the fireworks are switched on.
    view->FFireworks.WaveCount = 70;
    view->FFireworks.On = 1;
  }
}

void OnAuctionFound(TStageContext&, TPayloadReader& r) {
  static constexpr std::array<const char*, 10> kChannels = {"一", "二", "三", "四", "五",
                                                            "六", "七", "八", "九", "十"};
  const uint8_t channel = r.U8("the channel");
  // Fail stops the message, which keeps the index below in range: channel 10 reads entry 9, while
  // channel 0 would wrap around to a huge unsigned index.
  if (channel < 1 || channel > kChannels.size()) r.Fail("the channel", "a channel outside 1..10");
  const std::string name = r.Rest();
  if (wb_NoteForm)
    wb_NoteForm->AddChatLine("拍卖讯息：你所查询的「" + name + "」物品，目前在第" + kChannels[channel - 1u] + "频道拍卖",
                             kAuctionChannel, true, -1);
}

void OnAuctionSearchSet(TStageContext&, TPayloadReader& r) {
  // A refusal returns before the item is read, so the item field is needed only after result 1.
  if (r.U8("the result") != 1) return AddNotice("设定查询拍卖物品失败");
  const uint32_t item = r.U32("the item");
  if (wb_Role1) wb_Role1->SetAttribute(kPointsAttribute, item);
  AddNotice("设定查询拍卖物品成功，等候系统佳音");
}

// The name is taken: the player must give another, with no way out of the prompt.
void AskForNewName() { handlers::AskWithoutCancel("您的姓名跟其他的玩家重复，必须更名", OnRenameAnswer); }

void OnNameTaken(TStageContext&, TPayloadReader&) {
  AddNotice("此名字已有人使用");
  AskForNewName();
}

// Unlike sub-code 29 this opens the prompt alone, without the notice that the name is in use.
void OnRenamePrompt(TStageContext&, TPayloadReader&) { AskForNewName(); }

void OnPlayerRenamed(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const std::string name = r.Rest();
  // The player record and the figure on the map each hold a name, so both are set. Either may be
  // missing without holding up the other.
  if (Twb_Player* p = KnownPlayer(id)) p->SetName(name);
  if (Twb_Man* man = ManOnMap(id)) man->SetName(name);
}

// The player's own batches in the channels' queues: records of the channel (1..4), the
// item and its rank, refilling the auction's four rank lists for its pop-up.
void OnAuctionLists(TStageContext&, TPayloadReader& r) {
  // Collected locally first, so the auction window's lists stay untouched if reading stops
  // halfway.
  std::array<std::vector<std::string>, auction::kChannels> lines;
  int stray = 0;
  while (!r.AtEnd()) {
    const uint8_t channel = r.U8("the channel");
    const uint16_t item = r.U16("the item");
    const uint8_t rank = r.U8("the rank");
    // The test comes after all three fields are read, so a skipped record still uses up its four
    // bytes and the next one starts in the right place. Channel 4 goes to lines[3]; channel 5 is
    // only counted.
    if (channel < 1 || channel > auction::kChannels) {
      ++stray;
      continue;
    }
    lines[channel - 1u].push_back(auction::RankLine(KnownItemName(item), rank));
  }
  if (stray > 0) WriteLog("auction ranks: " + std::to_string(stray) + " record(s) outside channels 1..4 left out");
  TSC_SellsMainForm* main = SessionSlot(&TTradeState::wb_SellsMainForm);
  if (!main || !SessionSlot(&TTradeState::wb_SellsHandle)) return;
  // All four lists are replaced together, so a message without records empties them. They must be
  // in place before ShowRanks.
  main->FRankLines = std::move(lines);
  main->ShowRanks();
}

// Sub-codes 13, 14 and above 35 carry nothing the client uses.
void OnFeature181Ignored(TStageContext&, TPayloadReader&) {}

}  // namespace

void OnRenameAnswer(bool accepted, const std::string& text) {
  if (!accepted) return handlers::ShowPromptCancel(true);
  // The cut comes before the checks, so what is tested is exactly what is sent: of 20 bytes typed,
  // only the first 16 are judged.
  const std::string name = text.substr(0, handlers::kNameBytes);
  const TStageContext* stage = StageContext();
  if (Twb_CommandForm::HasNoBlanks(name) && Trim(name) != TStageContext::kSystemName && TStageContext::IsPlainText(name) &&
      !(stage && stage->HasDirtyWord(name))) {
    if (wb_MsgSender) SendTypedRequest(*wb_MsgSender, 18, 0, 0, name);
    // Gives the prompt its cancel button back, which AskForNewName had taken away. The rejected
    // path below skips this, since it asks again at once.
    return handlers::ShowPromptCancel(true);
  }
  note_form::Notice("请输入正确玩家姓名");
  AskForNewName();
}

void RegisterFeature181Handlers(TDispatch& d) {
  d.AddSub(181, 1, "OnFeatureMessage181", OnPairedTrainingAsked);
  d.AddSub(181, 2, "OnFeatureMessage181", OnPairedTrainingStarted);
  d.AddSub(181, 4, "OnFeatureMessage181", OnGardenPracticeEnded);
  d.AddSub(181, 5, "OnFeatureMessage181", OnRestStarted);
  d.AddSub(181, 7, "OnFeatureMessage181", OnRestStarted);
  d.AddSub(181, 8, "OnFeatureMessage181", OnSleepEnded);
  d.AddSub(181, 15, "OnFeatureMessage181", OnStitchedQuiz);
  d.AddSub(181, 16, "OnFeatureMessage181", OnSmallGameResult);
  d.AddSub(181, 17, "OnFeatureMessage181", OnLanternGameStarted);
  d.AddSub(181, 18, "OnFeatureMessage181", OnLanternGameEnded);
  d.AddSub(181, 19, "OnFeatureMessage181", OnLanternList);
  d.AddSub(181, 25, "OnFeatureMessage181", OnLanternList);
  d.AddSub(181, 20, "OnFeatureMessage181", OnLanternsHidden);
  d.AddSub(181, 21, "OnFeatureMessage181", OnLanternRiddle);
  d.AddSub(181, 22, "OnFeatureMessage181", OnLanternQuiz);
  d.AddSub(181, 23, "OnFeatureMessage181", OnLanternMessage);
  d.AddSub(181, 24, "OnFeatureMessage181", OnRiddleGuessed);
  d.AddSub(181, 26, "OnFeatureMessage181", OnAuctionFound);
  d.AddSub(181, 27, "OnFeatureMessage181", OnAuctionSearchSet);
  d.AddSub(181, 29, "OnFeatureMessage181", OnNameTaken);
  d.AddSub(181, 30, "OnFeatureMessage181", OnPlayerRenamed);
  d.AddSub(181, 31, "OnFeatureMessage181", OnRenamePrompt);
  d.AddSub(181, 32, "OnFeatureMessage181", OnAuctionLists);
  // 13 and 14 are registered by name to the empty handler, and AddRest then covers the sub-codes
  // left over.
  d.AddSubs(181, 13, 14, "OnFeatureMessage181", OnFeature181Ignored);
  d.AddRest(181, "OnFeatureMessage181", OnFeature181Ignored);
}
