// The master-and-apprentice choices of the command panel: the master menu and its
// apprentice list, the clicks on a character that take an apprentice, choose,
// query or learn from a master, and the answer to an apprentice's request.
#include <string>

#include "battle/KFManager.h"
#include "engine/util/WireBytes.h"
#include "hud/CommandCommon.h"
#include "hud/CommandForm.h"
#include "items/CommandAsks.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "net/requests/CartsRequests.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/WorldState.h"
#include "world/session/GameEvents.h"

namespace {

using namespace command_common;

constexpr int32_t kClickCursor = 6;
constexpr uint32_t kFameToExpel = 2000;
// Both ends belong to the range: PickTeachCondition refuses 8001 and 8015 alike, while 8016 goes
// through.
constexpr uint16_t kFirstBasicArt = 8001, kLastBasicArt = 8015;
// Bounds both the walk that lists the arts and the check on the picked line, so the two must
// change together.
constexpr size_t kTeachableArts = 31;

// The character under the mouse, when it is another one than the own.
const Twb_Man* ClickedOther() {
  // The cast gives null for no hovered object and for one that is not a character, so callers need
  // only one null check. Without an own figure, whatever character is hovered passes as another
  // one.
  const auto* man = dynamic_cast<const Twb_Man*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  return man && man != OwnFigure() ? man : nullptr;
}

const Twb_Player* PlayerOf(int32_t id) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id)) : nullptr;
}

// 0 means either no sect or a player the manager does not know; callers cannot tell the two apart.
uint16_t SectOf(int32_t id) {
  const Twb_Player* p = PlayerOf(id);
  return p ? p->FSectId : 0;
}

uint16_t OwnFigureSect() {
  const Twb_Man* own = OwnFigure();
  return own ? SectOf(own->FId) : 0;
}

// The stored action keeps only the member pointer and looks the panel up again at click time, so a
// click after the panel is gone does nothing.
void ArmClick(void (Twb_CommandForm::*click)()) {
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(kClickCursor);
  wb_Cursor->SetClickAction([click](TMouseButton, TShiftState) {
    if (wb_CommandForm) (wb_CommandForm->*click)();
  });
}

// The teaching data of a player, then his master data.
void AskMasterData(int32_t id) {
  // Noted before the requests go out, and even when there is no sender to carry them.
  if (wb_CommandForm) wb_CommandForm->FMasterTarget = id;
  if (!wb_MsgSender) return;
  SendTeacherCode14(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(id)));
  SendTeacherCode06(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(id)));
}

// The master query: his teaching list and introduction answer it, and they belong in
// the window of his offer, not in the own teaching list.
void ViewMasterData(int32_t id) {
  // This flag is what sets a query apart from learning: ClickLearnFromMaster sends the same two
  // requests but clears it first.
  if (wb_CommandForm) wb_CommandForm->FViewMasterInfo = 1;
  AskMasterData(id);
}

// Counts up to the first id of 0, so the records are taken as filled from the front: ids 5, 9, 0,
// 7 count as 2.
int32_t ApprenticeCount() {
  if (!wb_Role1) return 0;
  int32_t n = 0;
  for (const TRoleApprenticeRecord& a : wb_Role1->FApprentices) {
    if (a.Id == 0) break;
    ++n;
  }
  return n;
}

// The list dialog of the master menu's lines 2, 4 to 7.
void ShowNameList(const std::string& title, const std::vector<std::string>& names, bool pickable,
                  void (*pick)(int32_t)) {
  // The lambda borrows the title, the names and the pick handler by reference, and callers pass
  // local vectors, so it must run before this function returns.
  listpop::Build("master list", [&](TOzm_Form& f) {
    listpop::Begin(f, {"cwugon2", 280, 140, 295, 326}, title, false, 0, 2113, 31);
    f.FTitleTop = 42;
    f.FHoverHighlight = pickable;
    // A list that is only for reading gets no choice handler from here, so choosing a row in it
    // leads to no action.
    if (pickable) f.FOnChoose = pick;
    f.SetLineHeight(20);
    f.SetTextTop(58);
    for (const std::string& n : names) f.AddOption(n);
    f.ShowList(2);
  });
}

void ShowApprentices(bool pickable) {
  std::vector<std::string> names;
  if (wb_Role1)
    for (const TRoleApprenticeRecord& a : wb_Role1->FApprentices) {
      // Stopping here rather than skipping keeps row n on record n - 1, which is how
      // PickApprentice finds the apprentice again.
      if (a.Id == 0) break;
      names.push_back(a.Name);
    }
  ShowNameList("徒弟名单", names, pickable, &Twb_CommandForm::PickApprentice);
}

}  // namespace

// Both ends of each pair count, and a single map is written as a pair of equal numbers. Map 3317
// passes and 3318 does not, as the next range starts at 3320.
bool Twb_CommandForm::IsLearningMap(int32_t map) {
  static constexpr int32_t kRanges[][2] = {{1309, 1321}, {2804, 2804}, {2822, 2833}, {3309, 3317},
                                           {3320, 3321}, {8107, 8118}, {8120, 8124}, {8126, 8131},
                                           {23000, 24999}};
  for (const auto& r : kRanges)
    if (map >= r[0] && map <= r[1]) return true;
  return false;
}

void Twb_CommandForm::ShowMasterMenu() {
  if (wb_MsgSender) SendCartCode0F(*wb_MsgSender);
  listpop::Build("master menu", [](TOzm_Form& f) {
    listpop::Begin(f, listpop::kAmuse, "为人师表", false, 0, listpop::kBlue, listpop::kDark);
    f.FOnChoose = &Twb_CommandForm::PickMasterMenu;
    // The order of these labels is the contract with PickMasterMenu, which switches on the row
    // counted from 1; moving one means renumbering its cases.
    for (const char* line : {"武功传授", "武功条件", "收徒", "寄警告函", "取消警告", "开除徒弟", "徒弟查询"}) f.AddOption(line);
    f.ShowList(1);
  });
}

void Twb_CommandForm::PickMasterMenu(int32_t line) {
  Twb_CommandForm* panel = wb_CommandForm;
  const Twb_Man* own = OwnFigure();
  if (!panel || !own) return;
  switch (line) {
    case 1:
      // Asks for the player's own teaching data, under his own id; the window request follows
      // without waiting for an answer.
      if (wb_MsgSender) SendTeacherCode14(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(own->FId)));
      command_asks::Ask(TTeachingWindowAsked{}, "shell", "the master menu's teaching window opener");
      return;
    case 2: {
      if (wb_MsgSender) SendTeacherCode14(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(own->FId)));
      std::vector<std::string> names;
      // The names are whatever the teaching list holds right now, not the answer to the request
      // just sent. The walk ends at the first entry with art 0 or after 31 entries, so row n
      // stands for entry n - 1.
      if (wb_KFManager)
        for (size_t i = 0; i < kTeachableArts && wb_KFManager->FTeachList[i].Art != 0; ++i)
          names.push_back(wb_KFManager->FTeachList[i].Name);
      ShowNameList("传 授 武 功 学 习 条 件 设 定", names, true, &Twb_CommandForm::PickTeachCondition);
      return;
    }
    case 3:
      if (!wb_KFManager || !wb_KFManager->FTeachDataReady) return note_form::Notice("你已经达到师父的条件 但你还没有设定武功传授");
      if (!command_asks::CharacterSwitches().Master) return note_form::Notice("请先打开师徒关系开关");
      return ArmClick(&Twb_CommandForm::ClickTakeApprentice);
    case 4:
    case 5:
      // PickApprentice reads this when a row is chosen, so it has to be set before the list opens.
      // Row 4 stores 2 and row 5 stores 3; row 6 below stores 1.
      panel->FApprenticeAction = line == 4 ? 2 : 3;
      if (OwnFigureSect() == 0) return note_form::Notice("你没有门派 无法使用此指令");
      if (ApprenticeCount() == 0) return note_form::Notice("你没有徒弟 无法使用此指令");
      return ShowApprentices(true);
    case 6:
      panel->FApprenticeAction = 1;
      if (ApprenticeCount() == 0) return note_form::Notice("你没有徒弟 无法使用此指令");
      // The fame limit binds only a player with a sect: there 1999 is refused and 2000 passes,
      // while one without a sect may expel at any fame. Rows 4 and 5 instead refuse a player
      // without a sect.
      if (OwnFigureSect() != 0 && wb_Role1 && wb_Role1->FFame < kFameToExpel) return note_form::Notice("名声低于2000不能开除徒弟");
      return ShowApprentices(true);
    // No check for having apprentices here: with none, the list simply opens without rows.
    case 7: return ShowApprentices(false);
    default: return;
  }
}

void Twb_CommandForm::PickApprentice(int32_t line) {
  // Rows count from 1 and records from 0, so row 3 reads record 2; the bounds keep the subtraction
  // below from going negative.
  if (!wb_CommandForm || !wb_Role1 || !wb_MsgSender || line < 1 || line > 100) return;
  const TRoleApprenticeRecord& a = wb_Role1->FApprentices[static_cast<size_t>(line - 1)];
  // Action 1 identifies the apprentice by id, actions 2 and 3 by name. A value other than these
  // three sends nothing.
  switch (wb_CommandForm->FApprenticeAction) {
    case 1: return SendTeacherCode09(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(a.Id)));
    case 2: return SendTeacherCode0A(*wb_MsgSender, a.Name);
    case 3: return SendTeacherCode0B(*wb_MsgSender, a.Name);
    default: return;
  }
}

void Twb_CommandForm::PickTeachCondition(int32_t line) {
  if (!wb_KFManager || line < 1 || line > static_cast<int32_t>(kTeachableArts)) return;
  const auto& entry = wb_KFManager->FTeachList[static_cast<size_t>(line - 1)];
  // Basic arts appear in the list like the others but are turned away here, before the condition
  // window is asked for.
  if (entry.Art >= kFirstBasicArt && entry.Art <= kLastBasicArt) return note_form::Notice("基本武功学习条件比照系统设定");
  command_asks::Ask(TLearnConditionsAsked{entry.Art, entry.Name}, "shell", "the master menu's learning-condition window opener");
}

void Twb_CommandForm::ClickTakeApprentice() {
  const Twb_Man* man = ClickedOther();
  if (!man) return;
  if (wb_Role1)
    for (const TRoleApprenticeRecord& a : wb_Role1->FApprentices)
      if (a.Id != 0 && a.Id == man->FId) return note_form::Notice("他已经是你的徒弟了");
  // A character without a player entry skips the figure test and the request is sent for him.
  if (const Twb_Player* p = PlayerOf(man->FId)) {
    const int32_t f = p->FBaseFigure;
    // Two inclusive blocks of eight figures are refused: 18 and 138 are inside, 19 and 137 are
    // not.
    if ((f >= 11 && f <= 18) || (f >= 138 && f <= 145)) return note_form::Notice("商人无法拜师");
  }
  if (wb_MsgSender) SendTeacherCode08(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(man->FId)));
}

void Twb_CommandForm::ClickChooseMaster() {
  const Twb_Man* man = ClickedOther();
  if (!man) return;
  const uint16_t own = OwnFigureSect();
  // Someone without a sect may ask anybody. For a sect member the other's sect must match, and a
  // character without a player entry counts as sect 0 and is refused.
  if (own != 0 && SectOf(man->FId) != own) return note_form::Notice("只能拜同门派的人为师");
  if (wb_MsgSender) SendTeacherCode07(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(man->FId)));
}

void Twb_CommandForm::StartChooseMaster() { ArmClick(&Twb_CommandForm::ClickChooseMaster); }

void Twb_CommandForm::StartLearnFromMaster() { ArmClick(&Twb_CommandForm::ClickLearnFromMaster); }

void Twb_CommandForm::ShowMasterQuery() {
  listpop::Build("master query", [](TOzm_Form& f) {
    listpop::Begin(f, listpop::kAmuse, "请选择", false, 0, listpop::kBlue, listpop::kDark);
    f.FOnChoose = &Twb_CommandForm::PickMasterQuery;
    for (const char* line : {"直接点选玩家", "输入玩家名字"}) f.AddOption(line);
    f.ShowList(1);
  });
}

void Twb_CommandForm::PickMasterQuery(int32_t line) {
  // Both rows end in ViewMasterData, one through a click on a character and the other through a
  // typed name.
  if (line == 1) return ArmClick(&Twb_CommandForm::ClickQueryMaster);
  if (line == 2 && wb_TextInputForm) wb_TextInputForm->AskText("请输入师父玩家的名字", &Twb_CommandForm::QueryMasterByName);
}

void Twb_CommandForm::ClickQueryMaster() {
  if (const Twb_Man* man = ClickedOther()) ViewMasterData(man->FId);
}

void Twb_CommandForm::QueryMasterByName(bool ok, const std::string& name) {
  if (!ok) return;
  // Only players held by the player manager can be found by name; for others the notice below is
  // shown and no request goes out.
  const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(name)) : nullptr;
  if (!p) return note_form::Notice("此人目前不在线上");
  const Twb_Man* own = OwnFigure();
  // The click route rules out the own figure in ClickedOther; a typed name needs its own check.
  if (own && p->FId == own->FId) return note_form::Notice("不能查询自己");
  ViewMasterData(p->FId);
}

void Twb_CommandForm::ClickLearnFromMaster() {
  // Cleared before the checks, so a refused click leaves no earlier target behind; AskMasterData
  // sets it again once all have passed.
  FMasterTarget = 0;
  const Twb_Man* man = ClickedOther();
  Twb_Man* own = OwnFigure();
  if (!man || !own) return;
  // Stricter than choosing a master for a player without a sect: the two values must be equal, so
  // he can learn only from someone whose sect also reads 0.
  if (SectOf(man->FId) != OwnFigureSect()) return note_form::Notice("只能跟同门派的人学武消点");
  const Twb_FactionManager* sects = SessionSlot(&TWorldState::wb_FactionManager);
  // A trainee may learn only from the master noted in his role; without a role there is nothing to
  // compare, and he is refused too.
  if (sects && sects->OwnTrainee() && (!wb_Role1 || man->FId != wb_Role1->FMasterPlayerId))
    return note_form::Notice("你是见习生只能跟师父学武消点");
  if (!IsLearningMap(own->GetMapNo())) return note_form::Notice("必须在家里面或各城镇内景才能向师父学武消点");
  // Comes before the last refusals, so a fainted player, or one with the study window up, is
  // halted as well.
  own->StopMoving();
  if (wb_Role1 && wb_Role1->FStatus[Twb_Role::kFaintStatus] > Twb_Role::kFaintLimit) return note_form::Notice("昏迷中......");
  TStudyWindowUpAsked study;
  // The event is filled in by whoever handles it; if nobody does, the window counts as not up.
  // Both this case and being in a group end without a notice.
  if ((RaiseGameEvent(study) && study.Up) || own->FGroup) return;
  // Both flags are set before the requests, and clearing the second undoes what an earlier master
  // query left.
  FLearnFromMaster = 1;
  FViewMasterInfo = 0;
  AskMasterData(man->FId);
}

void Twb_CommandForm::AnswerApprenticeRequest(bool ok, int32_t requester) {
  // The requester's id bytes are followed by one answer byte: 1 accepts and 2 declines. Declining
  // is therefore sent too, not passed over in silence.
  if (wb_MsgSender) SendTeacherCode10(*wb_MsgSender, IntToBytes(static_cast<uint32_t>(requester)) + static_cast<char>(ok ? 1 : 2));
}
