/*
 * Runs a game master's command window: the own role's id picks the listed rows and which of them
 * may run, and a chosen row asks its questions and sends a request. RunCommand turns the row into
 * a command number, and the dialogs answer later through callbacks that look up the window and the
 * session state again. Values needed between two questions wait in those two places, above all in
 * FStoredTarget, which several rows share. Most requests pass through Keep, which leaves a copy
 * with the menu handler for the repeat key. A few rows send no request and change or list things
 * on the client.
 */
#include "features/gm/GMForm.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "engine/util/StrUtils.h"
#include "features/gm/GMResultForms.h"
#include "features/gm/GMState.h"
#include "hud/CommandFight.h"
#include "net/requests/FightRequests.h"
#include "net/requests/GMRequests.h"
#include "scene/SC_SceneHandle.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/ManManager.h"
#include "world/Man.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "world/WorldState.h"

namespace {

// Read when a window is constructed, so a probe has to be set before that to affect its
// FLocalAddress. An empty function brings back GetLocalIPv4.
std::function<std::string()> gAddressProbe;

// These ids also lie inside the wider ranges 70..100 and 101..400, so group X must be tested
// before those ranges or its members would get their list and refusals.
constexpr std::array<int32_t, 9> kGroupX = {81, 82, 86, 89, 90, 96, 157, 158, 159};
bool InGroupX(int32_t id) { return std::find(kGroupX.begin(), kGroupX.end(), id) != kGroupX.end(); }

// Rows 1..22 of the three lists. An empty entry of lists A and C is list X's label.
constexpr std::array<const char*, 22> kListX = {
    "禁言",       "解言",   "跳到身边",   "断线",     "锁帐号",   "查询同场景玩家ID", "查玩家IP", "抓某人到身边",
    "帮玩家改名字", "查询玩家被锁状况", "关人", "放人", "无", "无", "查玩家ID", "查玩家属性", "查玩家被关状况",
    "观战",       "解锁",   "地表透明",   "战斗插槽", "查询实战经验"};
// The texts are labels only. Whether a row runs is decided by GMRowAccess, so a change of rights
// has to be made in both places.
constexpr std::array<const char*, 22> kListA = {
    "", "", "", "", "", "", "", "", "帮玩家改名字(无此权限)", "", "", "", "要物品", "删组织",
    "", "", "", "", "", "", "", ""};
constexpr std::array<const char*, 22> kListC = {
    "禁言(无此权限)", "解言(无此权限)", "", "", "锁帐号(无此权限)", "", "", "", "帮玩家改名字(无此权限)",
    "查询玩家被锁状况(无此权限)", "关人(无此权限)", "放人(无此权限)", "", "", "", "", "", "", "解锁(无此权限)",
    "", "", ""};

// An empty text is found by its first character, so row 1 of list A becomes the first label of
// list X. Each array needs all 22 entries written out: an omitted one would be a null pointer,
// dereferenced here.
std::vector<std::string> ListOf(const std::array<const char*, 22>& list) {
  std::vector<std::string> rows;
  for (size_t i = 0; i < list.size(); ++i) rows.emplace_back(*list[i] ? list[i] : kListX[i]);
  return rows;
}

// Without a role the id is 0, which belongs to no group and gets no list of its own.
int32_t OwnId() { return GameContext().Role() ? GameContext().Role()->FId : 0; }

// The monitor switch that row 16 sets is the main form's, which the shell owns.
void MonitorOn() {
  // A true result means the event was taken; otherwise the missing switch is reported.
  if (RaiseGameEvent(TGMMonitorStarted{})) return;
  NotBuilt("shell", "the game master's monitor switch");
}

std::string LocalAddress() {
  if (gAddressProbe) return gAddressProbe();
  return GetLocalIPv4();
}

// The command comes by value, so changing Kind here touches only the kept copy, after the request
// has gone out with its own byte.
void Keep(TNetGMCommand c, uint8_t kind) {
  // The repeat key replays by the window's command number, not by the byte sent.
  c.Kind = kind;
  if (wb_MenuHandler) wb_MenuHandler->KeepGMCommand(c);
}

// The shared dialog, or game-master dialog N (1..3) where the prompt uses it.
Twb_TextInputForm* Dialog(int n = 0) {
  switch (n) {
    case 1: return wb_GMTextInputForm1;
    case 2: return wb_GMTextInputForm2;
    case 3: return wb_GMTextInputForm3;
    default: return wb_TextInputForm;
  }
}

// Returns without waiting for the answer. If the dialog does not exist, the question is dropped
// and the callback is never called.
void AskNumber(int dialog, const std::string& prompt, std::function<void(bool, int32_t)> then) {
  if (Twb_TextInputForm* d = Dialog(dialog)) d->AskNumber(prompt, 0, std::move(then));
}

void AskText(int dialog, const std::string& prompt, std::function<void(bool, const std::string&)> then) {
  if (Twb_TextInputForm* d = Dialog(dialog)) d->AskText(prompt, std::move(then));
}

}  // namespace

void SetGMAddressProbe(std::function<std::string()> Probe) { gAddressProbe = std::move(Probe); }

std::vector<std::string> GMCommandList(int32_t OwnId, bool InHouse) {
  std::vector<std::string> rows;
  if (InGroupX(OwnId))
    rows = ListOf(kListX);
  else if (Within(OwnId, 70, 100))
    rows = ListOf(kListA);
  else if (Within(OwnId, 101, 400))
    rows = ListOf(kListC);
  // The house list is appended, not swapped in: an id of 150 gets the 22 rows of list C followed
  // by the 22 of list X.
  if (InHouse) {
    const std::vector<std::string> x = ListOf(kListX);
    rows.insert(rows.end(), x.begin(), x.end());
  }
  return rows;
}

// Row counts from 1 here. The tests run from the narrowest group to the widest, because the first
// match decides.
TGMRowAccess GMRowAccess(int32_t OwnId, bool InHouse, int32_t Row) {
  if (InHouse) return TGMRowAccess::Go;
  // This band lies inside 70..400 and must come first; its other rows do nothing and give no
  // notice.
  if (Within(OwnId, 351, 360))
    return Row == 3 || Row == 6 || Row == 7 || Row == 16 ? TGMRowAccess::Go : TGMRowAccess::Nothing;
  static constexpr int32_t kRefusedX[] = {1, 2, 5, 10, 11, 12, 19};
  // Differs from the group X list only by row 9, the rename.
  static constexpr int32_t kRefusedOthers[] = {1, 2, 5, 9, 10, 11, 12, 19};
  const auto listed = [Row](const auto& rows) { return std::find(std::begin(rows), std::end(rows), Row) != std::end(rows); };
  if (InGroupX(OwnId)) return listed(kRefusedX) ? TGMRowAccess::Refused : TGMRowAccess::Go;
  if (Within(OwnId, 70, 400)) return listed(kRefusedOthers) ? TGMRowAccess::Refused : TGMRowAccess::Go;
  return TGMRowAccess::Go;
}

// Row 6 takes number 22 and the rows after it move down by one: row 5 stays 5, row 7 gives 6, row
// 22 gives 21.
uint8_t GMCommandOfRow(int32_t Row) {
  if (Row == 6) return 22;
  return static_cast<uint8_t>(Row >= 7 ? Row - 1 : Row);
}

// The list and the monitor flag are worked out once, from the role at construction. A later change
// of role does not alter them in an existing window.
TSC_GMForm::TSC_GMForm() : TSC_GMListForm(223) {
  FLocalAddress = LocalAddress();
  FRows = GMCommandList(OwnId(), InHouse());
  FMonitorFlag = Within(OwnId(), 300, 400) ? 1 : 0;
}

TSC_GMForm::~TSC_GMForm() {
  ForgetSessionWindow(this, &TGMState::wb_GMForm);
}

void TSC_GMForm::OpenFromKey() {
  // The key belongs to the game stage, which always has its session.
  if (!wb_GameSession) return;
  TSC_GMForm& w = wb_GameSession->Open(&TGMState::wb_GMForm);
  w.FRowCount = kRows;
  w.ShowList();
}

void TSC_GMForm::Dismiss() {
  DismissSessionWindow(this, &TGMState::wb_GMForm);
}

void TSC_GMForm::PaintHeading() {
  WidgetPaint().DrawText(2, Left + 35, Top + 15, 1, "岚霄GM特异功能", 20, 300, 0, 0x07FF, 0);
}

// A negative id or a missing sender ends the call before Keep, so the command kept earlier stays
// in place. FCommand must already hold the chosen row's number, since it is what gets kept.
void TSC_GMForm::SendCommand(int64_t Id, uint8_t Kind) {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq || Id < 0) return;
  // The remembered name belongs to the rename and the id-by-name commands only: a
  // later mute or jail must not carry it.
  const bool named = Kind == 8 || Kind == 14;
  Keep(SendGMCommand(*rq, Id, Kind, named ? FGMText : std::string()), FCommand);
}

// Cancelled and negative answers are dropped here, so Then sees only ids from 0 up.
void TSC_GMForm::AskId(const std::string& Prompt, std::function<void(int32_t)> Then) {
  AskNumber(0, Prompt, [Then = std::move(Then)](bool ok, int32_t id) {
    if (ok && id >= 0) Then(id);
  });
}

void TSC_GMForm::RunCommand(int32_t Row) {
  // The list counts from 0, the row rules and the cases below from 1.
  const int32_t row = Row + 1;
  const int32_t own = OwnId();
  switch (GMRowAccess(own, InHouse(), row)) {
    case TGMRowAccess::Refused: return AddNotice("无此权限", 0);
    case TGMRowAccess::Nothing: return;
    case TGMRowAccess::Go: break;
  }
  FCommand = GMCommandOfRow(row);
  const uint8_t cmd = FCommand;
  // The window may be freed while a dialog is open (a chooser click, leaving the
  // world): the answers find it through the global.
  const auto self = [] { return SessionSlot(&TGMState::wb_GMForm); };
  switch (row) {
    case 1: case 2: case 4: case 7: case 8: case 12: case 19: case 22: {
      // Rows 19 and 22 send the byte below their command number.
      const uint8_t sent = row == 19 || row == 22 ? static_cast<uint8_t>(cmd - 1) : cmd;
      return AskId("请输入玩家ID", [self, sent](int32_t id) {
        if (TSC_GMForm* w = self()) w->SendCommand(id, sent);
      });
    }
    case 3:
      return AskId("请输入玩家ID", [self](int32_t id) {
        if (TSC_GMForm* w = self()) {
          w->FJumpTarget = id;
          w->SendCommand(id, 3);
        }
      });
    case 5:
      return AskId("请输入玩家ID", [](int32_t id) {
        // The id waits in the session state, not in the window, so the second answer can still
        // send after the window has gone.
        if (TGMState* s = GMState()) s->FStoredTarget = id;
        AskNumber(0, "请输入锁帐号时间(分钟)", [](bool ok, int32_t minutes) {
          TGMState* s = GMState();
          Twb_MsgSender* const rq = GameContext().Requests();
          // The minutes must fit 16 bits: 65535 passes, 65536 sends nothing.
          if (!ok || !s || minutes < 0 || minutes > 0xFFFF || !rq) return;
          Keep(SendGMItemCommand(*rq, s->FStoredTarget, 5, minutes), 5);
        });
      });
    case 6:
      // Answered from the client's own list of figures; no request is sent.
      if (Within(own, 300, 400)) ListPlayersOnMap();
      return;
    case 9:
      return AskId("请输入玩家ID", [self](int32_t id) {
        if (TGMState* s = GMState()) s->FStoredTarget = id;
        AskText(1, "请输入新名字", [self](bool ok, const std::string& name) {
          TSC_GMForm* w = self();
          TGMState* s = GMState();
          if (!ok || !w || !s) return;
          // Must be set before SendCommand, which attaches FGMText to kind 8.
          w->FGMText = name;
          w->SendCommand(s->FStoredTarget, 8);
        });
      });
    case 10:
    case 17:
      // These rows ask for no player, so the command number fills the id as well: 9 for row 10, 16
      // for row 17. Dismiss comes after, since sending still reads FCommand.
      SendCommand(cmd, cmd);
      return Dismiss();
    case 11:
      // The own id is captured when the row is chosen and travels with the request. The days must
      // fit one byte.
      return AskId("请输入玩家ID", [own](int32_t id) {
        if (TGMState* s = GMState()) s->FStoredTarget = id;
        AskNumber(0, "请输入天数(3 or 7)", [own](bool ok, int32_t days) {
          TGMState* s = GMState();
          Twb_MsgSender* const rq = GameContext().Requests();
          if (!ok || !s || days < 0 || days > 0xFF || !rq) return;
          Keep(SendGMPrison(*rq, s->FStoredTarget, 10, days, own), 10);
        });
      });
    case 13: return RunItemRequest();
    case 14:
      return AskText(0, "请输入组织名称", [](bool ok, const std::string& name) {
        TGMState* s = GMState();
        Twb_MsgSender* const rq = GameContext().Requests();
        if (!ok || !s || !rq) return;
        // Goes out with whatever id an earlier row left in FStoredTarget; this row asks for the
        // name alone.
        Keep(SendGMText(*rq, s->FStoredTarget, 13, name), 13);
      });
    case 15:
      return AskText(0, "请输入玩家姓名", [self](bool ok, const std::string& name) {
        TSC_GMForm* w = self();
        TGMState* s = GMState();
        if (!ok || !w || !s) return;
        w->FGMText = name;
        w->SendCommand(s->FStoredTarget, 14);
      });
    case 16: return RunMonitor();
    case 18:
      return AskId("请输入玩家ID", [](int32_t id) { Watch(id); });
    case 20:
      // This row never reaches Keep, so its command number, 19 for row 20, is set by hand.
      if (wb_MenuHandler) wb_MenuHandler->GMKind = 19;
      return ToggleDisplay(own);
    case 21:
      if (!Within(own, 90, 400)) return;
      return AskNumber(0, "请输入场次号码", [self](bool ok, int32_t number) {
        if (ok && number >= 0)
          if (TSC_GMForm* w = self()) w->SendCommand(number, 20);
        // Cancelled or empty (-1), the query still goes out: its 16-bit field carries
        // the low bits, 0xFFFF then.
        GameContext().Send(SendRoleInfoQuery, 3, static_cast<uint16_t>(number));
      });
    default: return;
  }
}

// Three questions, each opened from the answer before it. The player id waits in the window and
// the item number in the session state, so the final request needs both still there.
void TSC_GMForm::RunItemRequest() {
  AskNumber(0, "请输入ID", [](bool ok, int32_t id) {
    TSC_GMForm* w = SessionSlot(&TGMState::wb_GMForm);
    TGMState* s = GMState();
    if (!ok || id < 0 || !w || !s) return;
    w->FItemPlayerId = id;
    AskNumber(3, "请输入物品名称", [](bool ok2, int32_t item) {
      TGMState* s2 = GMState();
      if (!ok2 || item < 0 || item > 0xFFFF || !s2) return;
      s2->FItemNumber = static_cast<uint16_t>(item);
      AskNumber(2, "请选择数量", [](bool ok3, int32_t count) {
        TSC_GMForm* w3 = SessionSlot(&TGMState::wb_GMForm);
        TGMState* s3 = GMState();
        Twb_MsgSender* const rq = GameContext().Requests();
        if (!ok3 || count < 0 || count > 0xFF || !w3 || !s3 || !rq) return;
        Keep(SendGMValue(*rq, w3->FItemPlayerId, 12, s3->FItemNumber, count), 12);
      });
    });
    // The player id goes at once, in its 16-bit copy; one that does not fit is not sent.
    if (Twb_MsgSender* rq = GameContext().Requests(); id <= 0xFFFF && rq)
      Keep(SendGMItemCommand(*rq, s->FStoredTarget, 12, id), 12);
  });
}

// Both paths end in the same lambda. It checks for the window first, so the monitor switch is not
// turned on when there is no window left to send the command.
void TSC_GMForm::RunMonitor() {
  const auto watch = [](int32_t id) {
    TSC_GMForm* w = SessionSlot(&TGMState::wb_GMForm);
    if (!w) return;
    MonitorOn();
    w->FRepeatValue = static_cast<uint32_t>(id);
    w->SendCommand(id, 15);
  };
  // With the flag at 0 only the player is asked for; otherwise the minutes come first and are
  // stored in FRepeatMinutes, not sent with the command.
  if (FMonitorFlag == 0) return AskId("请输入玩家ID", watch);
  AskNumber(0, "请输入监控时间(分钟)", [watch](bool ok, int32_t minutes) {
    TSC_GMForm* w = SessionSlot(&TGMState::wb_GMForm);
    if (!ok || minutes < 0 || !w) return;
    w->FRepeatMinutes = minutes;
    AskNumber(2, "    请输入玩家ID        （Monitor）", [watch](bool ok2, int32_t id) {
      if (ok2 && id >= 0) watch(id);
    });
  });
}

// The target and command number 17 are set directly, as no game master request passes through Keep
// here. The fight request goes out even without a menu handler.
void TSC_GMForm::Watch(int32_t Id) {
  if (wb_MenuHandler) {
    wb_MenuHandler->GMTarget = static_cast<uint32_t>(Id);
    wb_MenuHandler->GMKind = 17;
  }
  // One player, count 1, side setting 2, a player target, fight kind 6 (the watch).
  StartAttack(Id, 2, 0, true, 6, 0);
}

// The ranges nest: an id of 150 flips only the label position, one of 320 also the scene elements
// and the NPC switch. Each switch flips from its own value, so they need not agree.
void TSC_GMForm::ToggleDisplay(int32_t OwnId) {
  if (Within(OwnId, 90, 400)) SessionValue(&TWorldState::wb_LabelsAtFeet) = SessionValue(&TWorldState::wb_LabelsAtFeet) ? 0 : 1;
  if (!Within(OwnId, 300, 400)) return;
  if (TSC_SceneHandle* scene = wb_SceneHandle) scene->FShowElements = scene->FShowElements ? 0 : 1;
  SessionValue(&TWorldState::wb_HideNpc41) = SessionValue(&TWorldState::wb_HideNpc41) ? 0 : 1;
  // Has to follow the change of the NPC switch, so that the update sees the new value.
  if (wb_NPCManager) wb_NPCManager->UpdateAllShown();
}

// Empty slots and figures on other maps are skipped. Without an own figure there is no map to
// compare, and an empty list is shown.
void TSC_GMForm::ListPlayersOnMap() {
  std::vector<std::string> rows;
  const Twb_Man* own = OwnMan();
  if (own && wb_ManManager)
    for (int32_t i = 0; i < Twb_ManManager::kSlots; ++i) {
      const Twb_Man* m = wb_ManManager->GetByIndex(i);
      if (!m || m->GetMapNo() != own->GetMapNo()) continue;
      rows.push_back("玩家ID:" + std::to_string(m->FId) + "  昵称:" + m->GetName());
    }
  ShowAttributeRows(std::move(rows));
}
