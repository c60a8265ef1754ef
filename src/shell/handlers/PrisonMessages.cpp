// The prison (code 175): a prison's inmates, the public-enemy check before an arrest,
// rescues and a character's figure bytes. Sub-codes other than 1 to 5 are ignored.
// Beside it code 158, the timed effect of an item shown on a character of the map.
#include <string>
#include <vector>

#include "engine/tables/SchoolTables.h"
#include "features/pets/PrisonList.h"
#include "features/pets/PureListForm.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/HomeRequests.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MessageForm.h"
#include "world/Role.h"
#include "features/pets/PetsState.h"
#include "scene/SceneStayState.h"

namespace {

using handlers::KnownName;
using handlers::KnownPlayer;
using handlers::ManOnMap;
using note_form::Notice;
using handlers::ShowBox;
using handlers::kFirstSchool;

constexpr size_t kPrisonerRecord = 8;
constexpr size_t kPrisonerNameBytes = 16;
// An inmate breaks out within one game day (in quarters) of the own release time.
constexpr int64_t kJailBreakQuarters = 96;
constexpr uint8_t kOwnJailBreak = 3;

// 175/1: a prison's inmates.
void OnPrisonList(TStageContext& Stage, TPayloadReader& r) {
  TPrisonList& list = PrisonList();
  list.Created = true;
  r.Skip(2, "two unused bytes");
  const size_t n = (r.Whole().size() - r.Offset()) / kPrisonerRecord;
  if (n == 0) {
    list.Shown = false;
    Notice("目前无任何人在监狱里...");
    if (Tcs_PureListForm* window = SessionSlot(&TPetsState::wb_PrisonListForm); window && window->Visible) window->CloseList();
    return;
  }
  TPayloadReader records = r.Sub(n * kPrisonerRecord, "the inmates");
  list.Prisoners.assign(n, TPrisoner{});
  bool ownListed = false;
  uint32_t ownValue = 0;
  for (TPrisoner& p : list.Prisoners) {
    p.Id = records.I32("an inmate");
    p.Value = records.U32("the inmate's value");
    p.Name = KnownName(p.Id).substr(0, kPrisonerNameBytes);
    if (p.Id == Stage.OwnId()) {
      ownListed = true;
      ownValue = p.Value;
    }
  }
  if (list.Mode <= 2) {
    list.Shown = true;
    std::vector<Tcs_Prisoner> rows;
    for (const TPrisoner& p : list.Prisoners) rows.push_back({p.Id, p.Name, p.Value});
    Tcs_PureListForm::Ensure().Open(std::move(rows));
    return;
  }
  if (list.Mode != kOwnJailBreak || !ownListed) return;
  // The inmate value is a game time in quarters, measured against the game clock.
  const int64_t left = static_cast<int64_t>(ownValue) - SessionValue(&TSceneStayState::wb_GameTime);
  if (left < 0) return;
  if (left <= kJailBreakQuarters) {
    // The breakout is a fight with the keeper the player talked to.
    if (wb_CommandForm) wb_CommandForm->StartPrisonFight();
  } else {
    Notice("玩家监禁时间大于三天不能逃狱");
  }
}

// 175/2: the result of a rescue.
void OnRescueResult(TStageContext&, TPayloadReader& r) {
  r.Skip(2, "two unused bytes");
  const int32_t id = r.I32("the rescued player");
  const uint8_t result = r.U8("the result");
  // The window keeps the name of the inmate it asked for.
  if (SessionSlot(&TPetsState::wb_PrisonListForm) && !SessionSlot(&TPetsState::wb_PrisonListForm)->FRescuedName.empty()) PrisonList().ChosenName = SessionSlot(&TPetsState::wb_PrisonListForm)->FRescuedName;
  std::string name = KnownPlayer(id) ? KnownName(id) : PrisonList().Created ? PrisonList().ChosenName : std::string();
  if (result == 1) Notice("救人成功，" + name + "已被传送至石檀生处(游戏记录点)");
  if (result == 2) Notice("银两不足，救人失败！");
  if (result == 3) Notice(name + "不在线上，救人失败！");
  // A list never asked for names no jail: nothing to ask again.
  if (PrisonList().Created && PrisonList().PrisonNo != 0 && wb_MsgSender)
    SendRescue(*wb_MsgSender, static_cast<uint16_t>(PrisonList().PrisonNo));
}

// 175/3: the public-enemy check before an arrest.
void OnPublicEnemyNotice(TStageContext&, TPayloadReader& r) {
  r.Skip(4, "four unused bytes");
  if (r.U8("the verdict") == 1) {
    if (wb_CommandForm) wb_CommandForm->StartArrestFight();
    return;
  }
  const int32_t school = wb_Role1 ? wb_Role1->GetSectId() : 0;
  if (school >= kFirstSchool) ShowBox("该玩家非" + SchoolName(school) + "公敌");
}

// 175/4: the own character was rescued.
void OnRescued(TStageContext&, TPayloadReader& r) {
  const int32_t rescuer = r.I32("the rescuer");
  ShowBox("你被" + KnownName(rescuer) + "搭救出来了，好好谢谢他吧。");
}

// 175/5: a character's figure bytes.
void OnFigureBytes(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint8_t figure = r.U8("the figure");
  const uint8_t base = r.U8("the base figure");
  if (Twb_Man* man = ManOnMap(id)) {
    man->SetFigure(figure);
    man->SetBaseFigure(base);
  }
  if (id == Stage.OwnId() && wb_Role1) {
    wb_Role1->FBaseFigure = base;
    wb_Role1->FFigure = figure;
  }
}

void OnPrisonIgnored(TStageContext&, TPayloadReader&) {}

// 158: an item's timed effect on a character of the map (only a few items have one).
void OnManState158(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  r.Skip(3, "three unused bytes");
  const int32_t id = r.I32("the character");
  if (Twb_Man* man = ManOnMap(id)) man->StartKongFuEffectByItem(item);
}

}  // namespace

void RegisterPrisonHandlers(TDispatch& d) {
  d.AddSub(175, 1, "DispatchPrisonMessage", OnPrisonList);
  d.AddSub(175, 2, "DispatchPrisonMessage", OnRescueResult);
  d.AddSub(175, 3, "DispatchPrisonMessage", OnPublicEnemyNotice);
  d.AddSub(175, 4, "DispatchPrisonMessage", OnRescued);
  d.AddSub(175, 5, "DispatchPrisonMessage", OnFigureBytes);
  d.AddRest(175, "DispatchPrisonMessage", OnPrisonIgnored);
  d.Add(158, "OnManState158", OnManState158);
}
