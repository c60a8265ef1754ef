// The picks of the name lists: the whisper target from the mentors, the online
// friends and the sect's members; the online mark of the sect roster; and the sect's
// decisions about a named member (expelling a trainee, a pardon, the expulsion vote,
// the punishment list). The lists of decisions stay open: a decided line leaves them
// (the vote's line shows its new count instead), and the list takes the modal lock
// back after either answer.
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/StrUtils.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/RequestBytes.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/ControlState.h"
#include "world/PlayerManager.h"
#include "world/session/GameEvents.h"

namespace {

constexpr uint8_t kPardonSub = 15, kExpelVoteSub = 35, kPunishSub = 5;
constexpr char kExpelTrainee = '*';
constexpr uint16_t kMarkColor = 0xFFFF, kMarkBack = 0x0841;
constexpr int32_t kMarkLeft = 23, kMarkWrap = 150;
// The vote count of a blacklist line: six columns from byte 41.
constexpr size_t kVoteAt = 40, kVoteWidth = 6;

// The whisper target by a name, when the player directory knows it.
void TalkTo(const std::string& name) {
  const int32_t i = wb_PlayerManager ? wb_PlayerManager->IndexOfName(name) : -1;
  const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(i) : nullptr;
  if (p && wb_ControlState && !RaiseGameEvent(TTalkTargetChosen{p->FId})) NotBuilt("hud", "the whisper target");
}

// The first bytes of a line cleaned of padding and of what a chat text drops.
std::string LineName(const TOzm_Form& f, int32_t row, size_t width) {
  return FilterChatText(std::string_view(f.FRows[static_cast<size_t>(row - 1)].Text).substr(0, width));
}

bool RowIn(const TOzm_Form& f, int32_t row) { return row >= 1 && static_cast<size_t>(row) <= f.FRows.size(); }

// The value kept with a line; false for a line without one.
bool RowValue(const TOzm_Form& f, int32_t row, int32_t& value) {
  if (!RowIn(f, row) || static_cast<size_t>(row) > f.FRowValues.size()) return false;
  value = f.FRowValues[static_cast<size_t>(row - 1)];
  return true;
}

// Asks about the picked line of a list that stays open. The answer is for the line
// asked about only while the list still holds it with the same value, so a list
// rebuilt meanwhile decides nothing.
void AskAboutRow(TOzm_Form& f, int32_t row, const std::string& prompt, std::function<void(int32_t id)> onOk) {
  int32_t id = 0;
  if (!RowValue(f, row, id) || !wb_OKCancelForm) return;
  f.LendModal();
  wb_OKCancelForm->Confirm(row, prompt, [&f, id, onOk = std::move(onOk)](bool ok, int32_t line) {
    int32_t now = 0;
    if (ok && RowValue(f, line, now) && now == id) onOk(id);
    f.TakeModalBack();
  });
}

void SendFaction(uint8_t sub, const std::string& data) {
  if (wb_MsgSender) SendFactionMsg(*wb_MsgSender, sub, data);
}

}  // namespace

void TOzm_Form::PickTalkTarget(int32_t row) {
  if (RowIn(*this, row)) TalkTo(FRows[static_cast<size_t>(row - 1)].Text);
}

void TOzm_Form::PickTalkTargetTrimmed(int32_t row) {
  if (!RowIn(*this, row)) return;
  const std::string name = LineName(*this, row, 16);
  FRows[static_cast<size_t>(row - 1)].Text = name;
  TalkTo(name);
}

void TOzm_Form::DrawOnlineMark(int32_t index) {
  bool online = false;
  for (int32_t line : FRowValues) online = online || line == index + 1;
  if (!online) return;
  const TRect at = RowRect(index + 1);
  if (at.Right <= at.Left) return;
  WidgetPaint().DrawText(0, Left - kMarkLeft, at.Top, 0, "上线中", 16, kMarkWrap, kMarkBack, kMarkColor, 0);
}

void TOzm_Form::PickApprenticeToExpel(int32_t row) {
  if (!RowIn(*this, row)) return;
  AskAboutRow(*this, row, "确定要开除" + LineName(*this, row, 20), [this, row](int32_t id) {
    if (wb_MsgSender) SendCartMsg(*wb_MsgSender, std::string(1, kExpelTrainee) + wb_req::U32(id));
    RemoveRow(row);
  });
}

void TOzm_Form::PickPardon(int32_t row) {
  if (!RowIn(*this, row)) return;
  AskAboutRow(*this, row, "确定要特赦" + LineName(*this, row, 16), [this, row](int32_t id) {
    SendFaction(kPardonSub, wb_req::U32(id));
    RemoveRow(row);
  });
}

void TOzm_Form::PickExpelVote(int32_t row) {
  if (!RowIn(*this, row)) return;
  const auto i = static_cast<size_t>(row - 1);
  if (i >= FRowTexts.size() || FRowTexts[i] != "1") {
    AddNotice("此人已投过或无权投票", 0);
    return;
  }
  AskAboutRow(*this, row, "确定要投同意开除" + LineName(*this, row, 20), [this, i](int32_t id) {
    SendFaction(kExpelVoteSub, wb_req::U32(id));
    FRowTexts[i] = "0";
    // The line's vote count, one more, in its own columns.
    std::string& text = FRows[i].Text;
    const std::string count = text.size() > kVoteAt ? text.substr(kVoteAt, kVoteWidth) : std::string();
    const long votes = std::strtol(count.c_str(), nullptr, 10);
    const std::string rest = text.size() > kVoteAt + kVoteWidth ? text.substr(kVoteAt + kVoteWidth) : std::string();
    text = text.substr(0, kVoteAt) + listpop::Pad("%6s", std::to_string(votes + 1)) + rest;
  });
}

void TOzm_Form::ConfirmPunishList() {
  CloseList();
  SendFaction(kPunishSub, std::string());
}
