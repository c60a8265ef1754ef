/*
 * Runs a modal, paged role picker driven by two paths. Draw paints the page, tests the timeout,
 * rebuilds FTaken from the team slots and then draws the names and the figure. MouseDown may turn
 * the page or pick a role and then hands the current choice to SendChoice. FTaken links the two
 * paths, so a click is compared with the roles found by the last completed drawing. Close can run
 * inside a click or inside Draw, so it works once and leaves the deletion to the menu handler.
 */
#include "features/contests/SelectNpcRole.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/BattleRoster.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OtherRequests.h"
#include "features/contests/RolePickParts.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace {
// The requests of the screen: kind 15 with the current choice, kind 19 at its end.
constexpr int kRoleChoiceKind = 15, kRoleChoiceEndKind = 19;
// Five bits of red, six of green and five of blue: 0xFFE0 is full red and green, hence yellow,
// 2016 is 0x07E0, full green, and 31 is full blue.
constexpr uint16_t kRoleWhite = 0xFFFF, kRoleYellow = 0xFFE0, kRoleRed = 0xF800, kRoleGreen = 2016,
                   kRoleArtColour = 64853, kRoleMateText = 31;
// The roles an individual contest may not use.
constexpr int32_t kFirstTeamOnlyRole = 34;
// The team mates whose choices the screen shows: the first five slots.
constexpr size_t kShownMates = 5;

// Counts bytes, not characters, with the same 16 pixels a byte as NameRect, so a name's text width
// and its hit rectangle agree: four bytes take 64 pixels.
int32_t NameWidth(const std::string& Name) { return 16 * static_cast<int32_t>(Name.size()); }
}  // namespace

Tqor_SelectNpcRole::Tqor_SelectNpcRole() {
  // Both buttons may simply close, because the clicks on the names have already sent the choice.
  rolepick::Build(*this, [this] { Close(); }, [this] { Close(); });
  // The countdown runs from construction, not from Open.
  FOpenTime = wb_NowTime;
  FFrameTime = wb_NowTime;
}

Tqor_SelectNpcRole::~Tqor_SelectNpcRole() {
  ForgetSessionWindow(this, &TContestsState::wb_SelectNpcRole);
}

void Tqor_SelectNpcRole::Open(uint8_t Kind) {
  // Another kind leaves the flag at its initial 0. The flag is set before the handler test, so it
  // holds even when there is no menu handler to give focus.
  if (Kind == 1) FIndividual = 1;
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Tqor_SelectNpcRole::Close() {
  // A second call would send the end request again and queue the same form for deletion twice.
  if (FClosed) return;
  FClosed = true;
  GameContext().Send(SendRaceMsg, kRoleChoiceEndKind, std::string());
  ForgetSessionSlot(&TContestsState::wb_SelectNpcRole, this);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetModal(0, nullptr);
  // Freed by the stack's queue: the click or the frame that closes it is still running.
  wb_MenuHandler->RemoveForm(this);
  wb_MenuHandler->FreeLater(this);
}

uint32_t Tqor_SelectNpcRole::SecondsLeft() const {
  // After 44999 ms 44 whole seconds have passed and 1 is left. From 45 seconds on the result is
  // held at 0, since the unsigned subtraction would wrap to a huge number at 46.
  const uint32_t elapsed = (wb_NowTime - FOpenTime) / 1000;
  return elapsed >= kCountdownSeconds ? 0 : kCountdownSeconds - elapsed;
}

int32_t Tqor_SelectNpcRole::RoleAt(int32_t X, int32_t Y) const {
  for (int32_t row = 1; row <= kRowsPerPage; ++row) {
    // Page 2, row 3 is role 9 * 1 + 3 = 12, drawn at Top + 155. DrawRoles uses the same role and
    // position sums, so a change here must be made there too, or clicks miss the names.
    const int32_t role = kRowsPerPage * (FPage - 1) + row;
    const int32_t x = Left + 80, y = Top + 80 + 25 * row;
    if (rolepick::Inside(rolepick::NameRect(x, y, TeamHero(role).Name), X, Y)) return role;
  }
  return 0;
}

void Tqor_SelectNpcRole::Paint() { rolepick::PaintFrame(*this, std::to_string(FPage) + "/4"); }

void Tqor_SelectNpcRole::DrawTitleAndTimer() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(2, Left + 240, Top + 50, 1, "岚霄星侣大对决", 20, 168, 0, kRoleYellow, 0);
  if (FChosen != 0) {
    const TTeamHero& hero = TeamHero(FChosen);
    const std::string name = hero.Name, art = hero.Art;
    p.DrawText(2, 390, 170, 1, name, 20, 12 * static_cast<int32_t>(name.size()), 0, kRoleGreen, 0);
    p.DrawText(0, 400, 320, 1, "比武特技", 12, 96, 0, kRoleArtColour, 0);
    p.DrawText(2, 460, 340, 1, art, 20, 12 * static_cast<int32_t>(art.size()), 0, kRoleArtColour, 0);
  }
  char seconds[8];
  std::snprintf(seconds, sizeof seconds, "%.2u", SecondsLeft());
  p.DrawText(0, 570, 410, 1, std::string("剩余: ") + seconds + "秒", 12, 200, 0, kRoleYellow, 0);
}

void Tqor_SelectNpcRole::DrawTeamMates() {
  // Cleared before the early return, so without a scene or a man manager no role counts as taken.
  FTaken.clear();
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  const Twb_ManManager* men = wb_ManManager;
  if (!scene || !men) return;
  for (size_t i = 0; i < kShownMates; ++i) {
    const auto& slot = scene->FTeamRoles[i];
    if (slot.Role == 0) continue;
    // Only team mates on this map show, and only they block their roles.
    const Twb_Man* mate = men->GetByIndex(men->IndexOfId(slot.CharId));
    if (!mate) continue;
    const std::string name = mate->GetName();
    // The own role stays out of the list, or choosing it again would bring the notice that it is
    // in use. The push comes before the page test, so roles on other pages count too.
    if (mate != men->FOwnMan) FTaken.push_back(slot.Role);
    // Role 12 gives row 3 on page 2. On page 1 it gives 12, which is beyond the nine rows, so the
    // mate's name is not drawn.
    const int32_t row = slot.Role - kRowsPerPage * (FPage - 1);
    if (row >= 1 && row <= kRowsPerPage)
      WidgetPaint().DrawText(0, 250, Top + 80 + 25 * row, 0, name, 12, NameWidth(name), kRoleWhite, kRoleMateText, 0);
  }
}

void Tqor_SelectNpcRole::DrawRoles() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1, my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  const int32_t lit = RoleAt(mx, my);
  for (int32_t row = 1; row <= kRowsPerPage; ++row) {
    const int32_t role = kRowsPerPage * (FPage - 1) + row;
    const std::string name = TeamHero(role).Name;
    p.DrawText(0, Left + 80, Top + 80 + 25 * row, 1, name, 12, NameWidth(name), 0, role == lit ? kRoleRed : kRoleYellow,
               0);
  }
  if (FChosen == 0) return;
  // The chosen name is lit where its row would be, on this page or off it.
  const std::string chosen = TeamHero(FChosen).Name;
  p.DrawText(0, Left + 80, Top + 80 + 25 * (FChosen - kRowsPerPage * (FPage - 1)), 1, chosen, 12, NameWidth(chosen), 0,
             kRoleRed, 0);
  // The frame number and its time are passed by reference, so the animation goes on from one
  // drawing to the next.
  rolepick::DrawFigure(FFrame, FFrameTime, TeamHero(FChosen).Sprite);
}

void Tqor_SelectNpcRole::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawTitleAndTimer();
  // Tests the elapsed time itself, because SecondsLeft is 0 at both 45 and 46 seconds. The 0 thus
  // stays up for a second, and the return skips the rest of the drawing for a closed screen.
  if ((wb_NowTime - FOpenTime) / 1000 >= kCloseSecond) return Close();
  DrawTeamMates();
  DrawRoles();
  HoverIfInside(handler);
  DrawChildren(handler);
}

void Tqor_SelectNpcRole::MouseDown(TShiftState, int x, int y) {
  // The pages wrap round: 4 % 4 + 1 is 1, and going back from 1 leads to 4.
  if (rolepick::Inside(rolepick::kNextArrow, x, y)) FPage = static_cast<uint8_t>(FPage % kPages + 1);
  else if (rolepick::Inside(rolepick::kPrevArrow, x, y)) FPage = static_cast<uint8_t>(FPage == 1 ? kPages : FPage - 1);
  // The point is tested against the page just set, not the one that was clicked. A click beside
  // the names keeps the earlier choice.
  if (const int32_t role = RoleAt(x, y); role != 0) FChosen = static_cast<uint8_t>(role);
  SendChoice();
}

void Tqor_SelectNpcRole::SendChoice() {
  // Returns before the request, so an individual contest sends nothing for roles 34 to 36.
  if (FIndividual == 1 && FChosen >= kFirstTeamOnlyRole) return AddNotice("个人赛不能使用此角色");
  // The choice travels as one raw byte, role 12 as the byte 12, and as 0 while none is chosen.
  GameContext().Send(SendRaceMsg, kRoleChoiceKind, std::string(1, static_cast<char>(FChosen)));
  // The notice only informs the player; the request has already gone out.
  if (std::find(FTaken.begin(), FTaken.end(), FChosen) != FTaken.end()) AddNotice("此角色已有人使用");
}
