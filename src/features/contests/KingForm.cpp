/*
 * Shows the team table of the shared contest state and turns clicks on its rows and four commands
 * into requests to found, join or leave a team. The form checks what it can locally but never
 * changes the table itself; the server's messages do that and open the form again. Questions run
 * through shared prompts whose answers arrive later, so each callback looks up the form or the
 * state afresh instead of keeping a pointer. A password prompt also narrows the shared input
 * limit, which its answer restores.
 */
#include "features/contests/KingForm.h"

#include <algorithm>
#include <functional>

#include "engine/util/GameNotice.h"
#include "features/contests/KingContest.h"
#include "hud/ControlForm.h"
#include "items/ListPops.h"
#include "net/requests/OrgRequests.h"
#include "platform/SysUtils.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"


namespace {

constexpr int32_t kKingThumbBottom = 345;
constexpr int32_t kKingRowTop = 80, kKingRowStep = 21;
constexpr int32_t kKingCommandLeft = 332, kKingCommandStep = 114, kKingCommandTop = 444;
constexpr uint16_t kKingWhite = 0xFFFF, kKingHoverText = 0xFFE0, kKingHoverBack = 0xF800, kKingOwnBack = 31,
                   kKingTitle = 2047, kKingCommand = 2016, kKingHeading = 65028;
// The prompt's input limit while a password is asked, and the shared one.
constexpr int32_t kKingPasswordLimit = 8, kKingPromptLimit = 16;
// A party founds a team with this many members.
constexpr int32_t kKingFoundingMembers = 4;
constexpr const char* kKingCommands[4] = {"成立队伍", "加入队伍", "脱离队伍", "队员查询"};

void SetKingPromptLimit(int32_t Bytes) {
  if (wb_TextInputForm && wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(Bytes);
}

// What the player typed, through the chat word filter.
std::string KingFiltered(const std::string& Typed) {
  return Twb_ControlForm::FilterChatText(Typed, UpperCase(Typed), true);
}

void KingText(int32_t X, int32_t Y, const std::string& S, uint16_t Colour, int32_t Width = 192, uint16_t Back = 0) {
  // Back 0 stands for no background and draws the text transparent; any other value fills behind
  // it.
  WidgetPaint().DrawText(0, X, Y, Back == 0 ? 1 : 0, S, 20, Width, Back, Colour, 1);
}

// A number whose digits end at x Right, eight pixels a digit.
int32_t KingDigitsEndingAt(int32_t Right, int64_t N) { return Right - 8 * static_cast<int32_t>(std::to_string(N).size()); }

}  // namespace

TQV_KingForm::TQV_KingForm()
    : TQV_KingWindow({"cser_1", 280, 40, 500, 450, 452, 455, 370, 453, kKingThumbBottom}, kShownRows) {}

TQV_KingForm::~TQV_KingForm() {
  ForgetSessionWindow(this, &TContestsState::wb_KingForm);
}

void TQV_KingForm::Open() {
  // Every slot counts as a row, free ones too. TopIndex is left alone, so an update from the
  // server does not scroll the list.
  RowCount = kRows;
  VisibleRows = RowsDrawn();
  PlaceThumb();
  SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void TQV_KingForm::Close() {
  ForgetSessionSlot(&TContestsState::wb_KingForm, this);
  CloseOnce();
}

int32_t TQV_KingForm::RowsDrawn() const { return std::clamp(kRows - TopIndex, 0, kShownRows); }

// Gives a team number from 1, not an index: with TopIndex 5, the third row shown is team 8. The
// five pixels between two rows belong to none and give 0.
int32_t TQV_KingForm::RowTeamAt(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < RowsDrawn(); ++i) {
    const int32_t y = Top + kKingRowTop + kKingRowStep * i;
    if (X >= Left + 45 && X < Left + 450 && Y >= y && Y < y + 16) return TopIndex + i + 1;
  }
  return 0;
}

// The commands are tested at the same screen constants at which Paint draws them, so both follow a
// change there. The second one, for instance, answers from x 446 to 520.
int32_t TQV_KingForm::CommandAt(int32_t X, int32_t Y) {
  for (int32_t j = 0; j < 4; ++j) {
    const int32_t x = kKingCommandLeft + kKingCommandStep * j;
    if (X >= x && X < x + 75 && Y >= kKingCommandTop && Y < kKingCommandTop + 20) return j;
  }
  return -1;
}

void TQV_KingForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("cser_3"), Left + 24, Top + 40, true);
  p.DrawText(2, 465, Top + 15, 1, "冠军王报名选单", 20, 320, 0, kKingTitle, 0);
  const int32_t underline = p.PictureNo("Life07");
  for (int32_t j = 0; j < 4; ++j) {
    const int32_t x = kKingCommandLeft + kKingCommandStep * j;
    KingText(x, kKingCommandTop, kKingCommands[j], kKingCommand);
    p.DrawPictureRect(underline, x, kKingCommandTop + 18, TRect{0, 0, 80, 2}, true);
  }
  KingText(Left + 45, Top + 55, "密码", kKingHeading);
  KingText(Left + 110, Top + 55, "队长名称", kKingHeading);
  KingText(Left + 260, Top + 55, "队伍成员", kKingHeading);
  KingText(Left + 380, Top + 55, "目前人数", kKingHeading);
}

void TQV_KingForm::DrawRow(int32_t Row, bool Hovered) {
  const TKingContestState* s = KingContestState();
  const int32_t t = TopIndex + Row;
  if (!s || t < 0 || t >= kRows) return;
  const TKingTeam& team = s->Teams[static_cast<size_t>(t)];
  const int32_t y = Top + kKingRowTop + kKingRowStep * Row;
  const uint16_t text = Hovered ? kKingHoverText : kKingWhite, back = Hovered ? kKingHoverBack : 0;
  // The digits end at Left + 72, where the dot starts: 7 is drawn from Left + 64, 12 from Left +
  // 56.
  KingText(Left + KingDigitsEndingAt(72, t + 1), y, std::to_string(t + 1) + ".", text, 192, back);
  // A free slot shows its number and nothing else.
  if (!team.HasLeader()) return;
  IWidgetPaint& p = WidgetPaint();
  if (!team.Password.empty()) p.DrawPicture(p.PictureNo("seaf75"), Left + 36, y, true);
  // The hover colours win over the own team's mark, so the mark is left out on the row under the
  // mouse.
  const bool own = !Hovered && team.Holds(KingOwnName());
  KingText(Left + 91, y, team.Members[0], text, 192, own ? kKingOwnBack : back);
  if (Hovered) {
    // The whole member list opens downwards from the row.
    int32_t line = 0;
    for (size_t k = 1; k < team.Members.size(); ++k) {
      // Only filled slots move the line on, so the opened list has no gaps.
      if (team.Members[k].empty()) continue;
      KingText(Left + 242, y + kKingRowStep * line++, team.Members[k], text, 170, back);
    }
  } else {
    // A name of 16 bytes and the three dots make exactly 19, so the cut spares a full name.
    // Without a second member the dots stand alone.
    KingText(Left + 242, y, (team.Members[1] + "...").substr(0, 19), text, 170, own ? kKingOwnBack : 0);
  }
  const int32_t heads = team.HeadCount();
  // The slash stays at Left + 426 for one digit as for two: 9 starts at 418 and 10 at 410.
  KingText(Left + KingDigitsEndingAt(426, heads), y, std::to_string(heads) + "/10", text, 192, back);
}

void TQV_KingForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = RowTeamAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < RowsDrawn(); ++i)
    if (TopIndex + i + 1 != hovered) DrawRow(i, false);
  // The row under the mouse last, so its member list lies over the rows below.
  if (hovered != 0) DrawRow(hovered - TopIndex - 1, true);
  HoverIfInside(handler);
  DrawChildren(handler);
}

void TQV_KingForm::MouseDown(TShiftState, int x, int y) {
  // Rows are tested before the commands, and a click on a row is a request to join that team.
  // JoinTeam(0) from the command means that the team is still to be found by its leader's name.
  if (const int32_t team = RowTeamAt(x, y); team != 0) return JoinTeam(team);
  switch (CommandAt(x, y)) {
    case 0: return FoundTeam();
    case 1: return JoinTeam(0);
    case 2: return LeaveTeam();
    case 3: return ShowMyTeam();
    default: return;
  }
}

void TQV_KingForm::AskPassword(const std::string& Prompt, std::function<void(bool, const std::string&)> Answer) {
  if (!wb_TextInputForm) return;
  SetKingPromptLimit(kKingPasswordLimit);
  wb_TextInputForm->AskText(Prompt, [Answer = std::move(Answer)](bool Ok, const std::string& Typed) {
    // The limit is put back before the answer is used and also after a cancel, so the next prompt
    // starts with the shared one.
    SetKingPromptLimit(kKingPromptLimit);
    Answer(Ok, KingFiltered(Typed));
  });
}

// May run twice for one request: called with 0 it asks for the leader's name, and that answer
// calls it again with the number found. The second run repeats all checks, since the table may
// have changed while the player typed.
void TQV_KingForm::JoinTeam(int32_t Team) {
  TKingContestState* s = KingContestState();
  if (!s) return;
  if (OwnInGroup()) return AddNotice("组队状况下,不能使用此指令");
  // A click on a free slot ends here without a notice.
  if (Team > 0 && (!s->Team(Team) || !s->Team(Team)->HasLeader())) return;
  const std::string own = KingOwnName();
  if (s->TeamOf(own) != 0) return AddNotice("已报名过..");
  if (Team == 0) {
    if (!wb_TextInputForm) return;
    wb_TextInputForm->AskText("请输入队长名称", [](bool Ok, const std::string& Leader) {
      TKingContestState* state = KingContestState();
      if (!Ok || !state) return;
      int32_t found = 0;
      // The search does not stop at a match, so the last team wins if two leaders bear the name
      // typed.
      for (int32_t t = 1; t <= kRows; ++t)
        if (state->Team(t)->HasLeader() && state->Team(t)->Members[0] == Leader) found = t;
      if (found == 0) return AddNotice("无此队伍,请输入正确的队长名称");
      if (SessionSlot(&TContestsState::wb_KingForm)) SessionSlot(&TContestsState::wb_KingForm)->JoinTeam(found);
    });
    return;
  }
  const TKingTeam& team = *s->Team(Team);
  if (team.HeadCount() >= static_cast<int32_t>(TKingTeam::kMembers)) return AddNotice("队伍已满");
  if (team.Password.empty()) {
    // A team without a password is joined at once, with an empty text in its place.
    GameContext().Send(SendKingJoinTeam, static_cast<uint8_t>(Team), std::string());
    return;
  }
  // The callback captures nothing and reads the team number back from the form; if the form has
  // closed by then, nothing is sent.
  FJoinTeam = static_cast<uint8_t>(Team);
  AskPassword("请输入密码", [](bool Ok, const std::string& Password) {
    if (Twb_MsgSender* rq = GameContext().Requests(); Ok && Password.size() <= TKingTeam::kPasswordBytes && SessionSlot(&TContestsState::wb_KingForm) && rq)
      SendKingJoinTeam(*rq, SessionSlot(&TContestsState::wb_KingForm)->FJoinTeam, Password);
  });
}

void TQV_KingForm::FoundTeam() {
  TKingContestState* s = KingContestState();
  const Twb_Man* own = OwnMan();
  if (!s) return;
  if (s->TeamCount() >= kRows) return AddNotice("队伍已满");
  if (!own || !own->FGroup) return AddNotice("你尚未组队无法报名");
  // The group's id has to equal the own character's id; any other member of the party gets no
  // answer.
  if (own->FGroup->FId != own->FId) return;
  // Four is the lower bound, and larger parties pass too.
  if (own->FGroup->FCount < kKingFoundingMembers) return AddNotice("人数不对");
  const std::string name = KingOwnName();
  // Only leaders are compared here, whereas JoinTeam turns away anyone listed in a team.
  for (const TKingTeam& t : s->Teams)
    if (t.HasLeader() && t.Members[0] == name) return AddNotice("已报名过..");
  AskPassword("请输入密码,(空白将不设定密码)",
              [](bool Ok, const std::string& Password) {
                if (SessionSlot(&TContestsState::wb_KingForm)) SessionSlot(&TContestsState::wb_KingForm)->PasswordForFounding(Ok, Password);
              });
}

void TQV_KingForm::PasswordForFounding(bool Ok, const std::string& Password) {
  // The length is measured after the word filter has run, on the text that would be sent.
  if (!Ok || Password.size() > TKingTeam::kPasswordBytes) return;
  // An empty password needs no confirmation, so the request goes out directly.
  if (Password.empty()) {
    GameContext().Send(SendKingFoundTeam, std::string());
    return;
  }
  if (!wb_OKCancelForm) return;
  // The form steps aside while the question is open and returns with either answer. The check for
  // the dialog comes first, or the form would stay hidden with nothing to bring it back.
  SetVisible(false);
  wb_OKCancelForm->ConfirmText(Password, "确定将密码设定为: 「" + Password + "」？",
                               [](bool Confirmed, const std::string& Tag) {
                                 if (SessionSlot(&TContestsState::wb_KingForm)) SessionSlot(&TContestsState::wb_KingForm)->SetVisible(true);
                                 // The password comes back as the tag, so the request does not
                                 // depend on the form still being there.
                                 if (Confirmed) GameContext().Send(SendKingFoundTeam, Tag);
                               });
}

void TQV_KingForm::LeaveTeam() {
  const TKingContestState* s = KingContestState();
  // Team 0 stands for no state as well as for no team, and in both cases nothing is sent.
  const int32_t team = s ? s->TeamOf(KingOwnName()) : 0;
  if (team != 0) GameContext().Send(SendKingLeaveTeam, static_cast<uint8_t>(team));
}

void TQV_KingForm::ShowMyTeam() {
  TKingContestState* s = KingContestState();
  const int32_t team = s ? s->TeamOf(KingOwnName()) : 0;
  if (team == 0) return AddNotice("你尚未加入队伍");
  std::string list;
  // Each name is filled to 16 bytes, so one of 6 gets 10 spaces. The min keeps the unsigned
  // subtraction from wrapping round on a longer name.
  for (const std::string& m : s->Team(team)->Members)
    if (!m.empty()) list += m + std::string(TKingTeam::kNameBytes - std::min(m.size(), TKingTeam::kNameBytes), ' ');
  BuildQorListPop(0, 20, list);
  Close();
}
