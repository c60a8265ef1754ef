// Message 185, the training between master and apprentice (sub-codes 12-28 and 30)
// and three inline sub-codes: the antidote status (45), the list pop-up of the NPC
// dialogue (46) and the result of a trainee's expulsion (47).
#include <cmath>
#include <string>
#include <vector>

#include "battle/KFManager.h"
#include "engine/util/FileLog.h"
#include "features/martial/MartialState.h"
#include "features/martial/MasterMessages.h"
#include "features/martial/StudyWugon.h"
#include "features/martial/WuGonTrain.h"
#include "features/martial/WuGonTrainInfo.h"
#include "hud/CommandForm.h"
#include "hud/InfoForm.h"
#include "hud/NoteForm.h"
#include "items/ListPops.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "ui/OKCancelForm.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "hud/HudState.h"

namespace {

using note_form::Notice;

// The three limits count bytes, not characters, and longer text is cut without a report.
constexpr size_t kArtNameBytes = 18;
constexpr size_t kMasterNameBytes = 16;
constexpr size_t kTeachTextBytes = 100;
// Sect ids above this one are the sects players founded.
constexpr uint16_t kLastBuiltInSect = 99;
// An art above this is a self-made one, which a player-founded sect may keep back.
constexpr uint16_t kLastStandardArt = 9999;
// Compared with "greater than": a self-made art with the value 31 stays in the list, one with 32
// is left out.
constexpr uint8_t kKeptBackAbove = 31;

// The same messages 12 and 15 serve three windows. The mode decides which list of the manager is
// filled and which window is told.
enum class TTrainMode { Learn, Detail, Teach };

// Nothing in the message names the window it is for, so the command form's flags decide. The learn
// flag wins over the two detail flags; with no flag set, or no command form, the answer is Teach.
// Messages 12 and 15 each ask afresh, so the flags must stay as they are until both have come.
TTrainMode Mode() {
  const Twb_CommandForm* c = wb_CommandForm;
  if (c && c->FTrainLearnMode) return TTrainMode::Learn;
  if (c && (c->FViewMasterInfo || c->FTrainApprenticeView)) return TTrainMode::Detail;
  return TTrainMode::Teach;
}

// The sect of the own player record, 0 for none.
uint16_t OwnSect(const TSessionContext& Session) {
  // A player record not known yet counts as no sect: no art is kept back then and no expulsion
  // penalty is applied.
  const Twb_Player* p = KnownPlayer(Session.OwnId());
  return p ? p->FSectId : 0;
}

std::string ShortArtName(uint16_t art) {
  const std::string name = wb_KFManager ? wb_KFManager->GetArtName(art, 0) : std::string();
  return name.substr(0, kArtNameBytes);
}

// The codes count from 1, so code 1 shows texts[0] and code 5 texts[4]; 0 and anything above 5
// show nothing. The order of a caller's table is therefore the order of the server's codes.
void ShowIn(uint8_t r, const char* const (&texts)[5]) {
  if (r >= 1 && r <= 5) Notice(texts[r - 1]);
}

}  // namespace

// ---- 12: the arts of a training ----
void TMartialState::OnWugonTrainWindow(TSessionContext& Session, TPayloadReader& r) {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  const TTrainMode mode = Mode();
  const uint16_t sect = OwnSect(Session);
  const bool keepsBack = sect != 0 && sect > kLastBuiltInSect;
  // Every list starts afresh: rows of an earlier, longer list would otherwise stay
  // behind the new ones.
  if (mode == TTrainMode::Teach) {
    kf->FTeachList = {};
    kf->FTeachCount = 0;
  } else {
    // Learn and Detail share this list; only Teach has its own.
    kf->ClearTrainList();
  }
  int32_t n = 0;
  while (!r.AtEnd()) {
    const uint16_t art = r.U16("the art");
    const uint16_t level = r.U16("the level");
    // For the sect 100, art 10000 with the value 32 is skipped, while art 9999 stays whatever its
    // value. The skip comes after both fields are read, so the reader stands at the next pair, and
    // before n moves on, so no empty row is left in the middle.
    if (mode == TTrainMode::Learn && keepsBack && art > kLastStandardArt && kf->RestrictedValue(art) > kKeptBackAbove)
      continue;
    // Tested before the write, because n is the index of the next row. The rows already stored are
    // kept and the window is still told.
    if (n >= TSC_KFManager::kTrainEntries) {
      WriteErrorLog("training list: more than 65 arts; the rest is dropped");
      break;
    }
    if (mode == TTrainMode::Teach) {
      auto& e = kf->FTeachList[static_cast<size_t>(n)];
      // The current and the saved half of a row start out equal.
      e.Art = e.SavedArt = art, e.Level = e.SavedLevel = level, e.Name = e.SavedName = ShortArtName(art);
      kf->FTeachCount = n + 1;
    } else {
      auto& e = kf->FTrainList[static_cast<size_t>(n)];
      e.Art = art, e.Level = level, e.Name = ShortArtName(art);
      kf->FTrainCount = n + 1;
    }
    ++n;
  }
  switch (mode) {
    case TTrainMode::Learn: {
      std::vector<TOzm_StudyWugon::TTeachArt> arts;
      // The list was cleared before filling, so the first art 0 marks its end.
      for (const auto& e : kf->FTrainList) {
        if (e.Art == 0) break;
        arts.push_back({e.Art, e.Level});
      }
      // Without a role the window still opens, with master id 0 and an empty name.
      const Twb_Role* role = Session.Role();
      TOzm_StudyWugon::Open(1, role ? static_cast<uint32_t>(role->FMasterPlayerId) : 0,
                            role ? role->FMasterPlayerName : std::string(), arts);
      break;
    }
    case TTrainMode::Detail:
      // The window shows when the introduction (15) follows.
      if (Twix_WuGonTrainInfo* w = Twix_WuGonTrainInfo::Ensure()) w->ListArrived();
      break;
    case TTrainMode::Teach:
      kf->FTeachDataReady = 1;
      if (Twix_WuGonTrain* w = Twix_WuGonTrain::Ensure()) w->ListArrived();
      break;
  }
}

// The would-be master's answer to the own wish to become his apprentice.
void TMartialState::OnWugonTrainNotice13(TSessionContext&, TPayloadReader& r) {
  static const char* const kTexts[5] = {"对方愿意收你为徒", "对方不愿意收你为徒", "对方师徒关系未打开 不能收徒",
                                        "对方尚未达到收徒资格", "对方已经达到收徒上限"};
  ShowIn(r.U8("the answer"), kTexts);
}

// The opposite direction: the would-be apprentice's answer to the own offer to be his master.
void TMartialState::OnWugonTrainNotice14(TSessionContext&, TPayloadReader& r) {
  static const char* const kTexts[5] = {"对方愿意拜你为师", "对方不愿意拜你为师", "对方师徒关系未打开 不能拜师",
                                        "对方已经有门派或师承", "你已经达到收徒上限"};
  ShowIn(r.U8("the answer"), kTexts);
}

// The introduction follows the list of message 12. Learn has no use for it, Detail opens its
// window with the whole text, and Teach keeps a shortened copy in the manager.
void TMartialState::OnWugonTrainInfo(TSessionContext&, TPayloadReader& r) {
  const std::string text = r.Rest();
  switch (Mode()) {
    case TTrainMode::Learn: return;
    case TTrainMode::Detail:
      if (Twix_WuGonTrainInfo* w = Twix_WuGonTrainInfo::Ensure()) w->Open(text);
      return;
    case TTrainMode::Teach:
      if (!wb_KFManager) return;
      wb_KFManager->FTeachText = text.substr(0, kTeachTextBytes);
      wb_KFManager->FTeachDataReady = 1;
      // Only a window that is already live is told; none is made here, unlike on the arrival of
      // the list.
      if (SessionSlot(&TMartialState::wb_WuGonTrain)) SessionSlot(&TMartialState::wb_WuGonTrain)->IntroArrived();
      return;
  }
}

void TMartialState::OnApprenticeRequest(TSessionContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the requester");
  // Stored before the checks below, so the id is kept even when no question can be shown.
  if (TMartialState* state = MartialState()) state->FApprenticeId = id;
  const Twb_Player* p = KnownPlayer(id);
  if (!p || !wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(0, p->GetName() + "要拜你为师",
                           [](bool ok, int32_t) {
                             // The state is looked up again when the player answers, since the
                             // stay may have ended while the question was open; the id is then 0.
                             const TMartialState* state = MartialState();
                             Twb_CommandForm::AnswerApprenticeRequest(ok, state ? state->FApprenticeId : 0);
                           });
}

// A master invites the own character: his teaching offer (12, 15) opens with the
// accept and refuse buttons.
void TMartialState::OnApprenticeInfo(TSessionContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the master");
  // This flag turns Mode() to Detail, as long as the learn flag is not set, so the list and
  // introduction that follow go to the information window.
  if (wb_CommandForm) wb_CommandForm->FTrainApprenticeView = 1;
  TMartialState* state = MartialState();
  if (!state) return;
  state->FApprenticeId = id;
  if (const Twb_Player* p = KnownPlayer(id)) state->FApprenticeName = p->GetName();
}

// Result 2 means that the apprentice has not yet been sent three warning letters; other codes show
// nothing.
void TMartialState::OnApprenticeExpelled(TSessionContext&, TPayloadReader& r) {
  const uint8_t v = r.U8("the result");
  if (v == 1) Notice("开除徒弟成功");
  if (v == 2) Notice("寄给该徒弟的警告函未达3封,开除徒弟失败");
}

void TMartialState::OnExpelledByMaster(TSessionContext& Session, TPayloadReader&) {
  Notice("你的师父已经把你开除了");
  Twb_Role* role = Session.Role();
  if (!role) return;
  role->FMasterPlayerId = 0;
  role->FMasterPlayerName.clear();
  // The sect comes from the player record, not from the role, so clearing the master above does
  // not affect it.
  ApplyExpulsionPenalty(*role, OwnSect(Session));
}

void TMartialState::OnWarningSent(TSessionContext&, TPayloadReader& r) {
  static const char* const kTexts[5] = {"寄发警告函成功", "你今天已经寄过警告函给该徒弟了,寄发警告函失败",
                                        "你今天已经寄过3封警告函了,寄发警告函失败",
                                        "你已经寄过3封警告函给该徒弟 寄发警告函失败", "对方物品已满 寄发警告函失败"};
  ShowIn(r.U8("the result"), kTexts);
}

// The count is the total the server sends; nothing is added up here.
void TMartialState::OnWarningReceived(TSessionContext&, TPayloadReader& r) {
  const uint8_t n = r.U8("the letters");
  Notice(std::string("你的师父寄警告函给你  目前你已经收到") + IntToStr(n) + "封警告函了");
}

void TMartialState::OnWarningCancelled(TSessionContext&, TPayloadReader&) { Notice("取消警告函成功"); }

void TMartialState::OnWarningCancelReceived(TSessionContext&, TPayloadReader&) { Notice("你的师父寄取消警告函给你"); }

void TMartialState::OnLearnRestriction(TSessionContext&, TPayloadReader& r) {
  const uint16_t art = r.U16("the art");
  if (!wb_KFManager) return;
  // The art's own record, else a free one; with every record held by other arts the
  // conditions are dropped rather than written over another art's.
  auto& records = wb_KFManager->FLearnRestrictions;
  // Two passes are needed: a free record may stand before the art's own, and taking it at once
  // would give the art two records.
  TSC_KFManager::TLearnRestriction* record = nullptr;
  for (auto& rec : records)
    if (rec.Art == art) {
      record = &rec;
      break;
    }
  // The loop has no break; the test for a null record makes the first free one win.
  for (auto& rec : records)
    if (!record && rec.Art == 0) record = &rec;
  if (!record) {
    WriteErrorLog(Format("learning conditions: no record free for art %u; dropped", art));
    return;
  }
  record->Art = art;
  while (!r.AtEnd()) {
    const uint8_t index = r.U8("the index");
    const int32_t value = r.I32("the value");
    // The values before a bad index stay written; whatever follows it is not read.
    if (index >= record->Values.size()) {
      WriteErrorLog(Format("learning conditions: index %u past the record", index));
      return;
    }
    record->Values[index] = value;
  }
}

void TMartialState::OnMasterName(TSessionContext& c, TPayloadReader& r) {
  const int32_t id = r.I32("the master");
  // The name carries no length and runs to the end of the message, so it must be read last.
  const std::string name = r.Rest();
  Twb_Role* role = c.Role();
  if (!role) return;
  role->FMasterNpc = 0;
  role->FMasterPlayerId = id;
  role->FMasterPlayerName = name.substr(0, kMasterNameBytes);
}

void TMartialState::OnApprenticeList(TSessionContext& c, TPayloadReader& r) {
  Twb_Role* role = c.Role();
  if (!role) return;
  // Emptied first, so that apprentices missing from the new list disappear.
  role->FApprentices = {};
  for (size_t i = 0; !r.AtEnd(); ++i) {
    const int32_t id = r.I32("the apprentice");
    // Each name has a length byte in front, because further entries follow it.
    const uint8_t length = r.U8("the name's length");
    const std::string name = r.Bytes(length, "the name");
    if (i >= role->FApprentices.size()) {
      WriteErrorLog("apprentice list: more than 100 apprentices; the rest is dropped");
      return;
    }
    role->FApprentices[i] = {id, name.substr(0, kMasterNameBytes)};
  }
}

void TMartialState::OnRestrictedArts(TSessionContext&, TPayloadReader& r) {
  if (!wb_KFManager) return;
  auto& arts = wb_KFManager->FRestrictedArts;
  for (size_t i = 0; !r.AtEnd(); ++i) {
    const uint16_t art = r.U16("the art");
    const uint8_t value = r.U8("the value");
    if (i >= arts.size()) {
      WriteErrorLog("restricted arts: more than 16; the rest is dropped");
      return;
    }
    arts[i] = {art, value};
  }
}

void TMartialState::OnApprenticeValues(TSessionContext&, TPayloadReader& r) {
  TMartialState* state = MartialState();
  if (!state) return;
  // Set even when no value follows, which tells an empty answer from none at all.
  state->FApprenticeValuesPresent = 1;
  state->FApprenticeValues = {};
  state->FApprenticeValueCount = 0;
  while (!r.AtEnd()) {
    // The traits travel as unsigned bytes shifted by 100: 0 gives -100, 100 gives 0 and 255 gives
    // 155.
    const int32_t v = int32_t{r.U8("the value")} - 100;
    if (state->FApprenticeValueCount >= static_cast<int32_t>(state->FApprenticeValues.size())) {
      WriteErrorLog("apprentice values: more than 10; the rest is dropped");
      return;
    }
    state->FApprenticeValues[static_cast<size_t>(state->FApprenticeValueCount++)] = v;
  }
}

void TMartialState::OnStudyWugon2(TSessionContext&, TPayloadReader& r) {
  const uint16_t a = r.U16("the art");
  const uint16_t b = r.U16("the level");
  const uint32_t c = r.U32("the proficiency");
  const uint16_t d = r.U16("the learning points");
  const uint16_t e = r.U16("the essence");
  // The fields are read in any case, but without an open study window the result is dropped.
  if (!SessionSlot(&TMartialState::wb_StudyWugon)) return;
  // The window takes the result as text, with "@" after every field, the last included: art 5,
  // level 3, proficiency 1200, 40 points and essence 2 give "5@3@1200@40@2@".
  const std::string text =
      IntToStr(a) + "@" + IntToStr(b) + "@" + IntToStr(c) + "@" + IntToStr(d) + "@" + IntToStr(e) + "@";
  SessionSlot(&TMartialState::wb_StudyWugon)->ApplyStudyResult(text);
}

// ---- 45: the antidote lines of the character sheet ----
void TMartialState::OnAntidoteStatus(TSessionContext&, TPayloadReader& r) {
  const uint8_t n = r.U8("the poison grade");
  const uint8_t m = r.U8("the state");
  Twb_InfoForm* sheet = SessionSlot(&THudState::wb_InfoForm);
  if (!sheet || (m != 1 && m != 2)) return;
  // Grade 0 is the ordinary poison, any other grade the item poison. The line is a reference, so
  // the changes below go straight to the sheet.
  std::string& line = n != 0 ? sheet->FAntidoteText2 : sheet->FAntidoteText1;
  if (m == 1) {
    // The notice appears only when the line was empty; a repeated status just renews the text, for
    // instance with another grade.
    if (line.empty()) Notice(n != 0 ? "抗物品毒药效状态" : "抗一般毒药效状态");
    line = n != 0 ? "抗" + IntToStr(n) + "等级物品毒" : std::string("抗一般毒");
  } else {
    // Likewise the end is announced only if the effect was showing.
    if (!line.empty()) Notice(n != 0 ? "抗物品毒药效结束" : "抗一般毒药效结束");
    line.clear();
  }
}

void TMartialState::OnDialogueList(TSessionContext&, TPayloadReader& r) {
  // The list does not say which dialogue asked for it; the pending value decides. With another
  // value, or without a command form, no list opens.
  const int32_t pending = wb_CommandForm ? wb_CommandForm->FPendingDialogValue : 0;
  if (pending == 111) BuildOzmListPop(185, 46, r.Rest());
  if (pending == 112) BuildOzmListPop(185, 47, r.Rest());
}

void TMartialState::OnTraineeExpelled(TSessionContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the trainee");
  const uint8_t result = r.U8("the result");
  const Twb_Player* p = KnownPlayer(id);
  // A trainee who is not known here leaves the name empty, and the notice is shown all the same.
  const std::string name = p ? p->GetName() : std::string();
  if (result == 1) Notice("开除" + name + "成功");
  if (result == 2) Notice("开除失败");
  if (result == 3) Notice(name + "不是见习生");
}

// Only members of the sects 1 to 99 lose levels; without a sect or in a player-founded one nothing
// changes. Each call cuts again, 100 to 80 and then to 64, so it must run once per expulsion.
void ApplyExpulsionPenalty(Twb_Role& Role, uint16_t Sect) {
  if (Sect == 0 || Sect > kLastBuiltInSect) return;
  // Rounded to the nearest whole level: 10 becomes 8, 7 becomes 6 (5.6) and 3 becomes 2 (2.4).
  // Levels 1 and 2 stay as they are, and an empty record's 0 stays 0.
  const auto cut = [](uint16_t level) { return static_cast<uint16_t>(std::lround(level * 0.8)); };
  for (TRoleBasicSkill& s : Role.FBasicSkills) s.Level = cut(s.Level);
  for (TRoleArtRecord& a : Role.FArts) a.Level = cut(a.Level);
}
