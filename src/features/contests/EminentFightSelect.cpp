/*
 * Lets the player choose a role for a staged duel and sends the choice to the server. The mode
 * given to Open decides the content: mode 0 lists the heroes over several pages, mode 1 offers the
 * two bride roles on a single page. RowAt turns a place on the page into a hero row for both
 * drawing and hit testing, so what is seen and what is clicked agree. A click stores the row in
 * FChosen, which the details, the figure and the confirmation all read; 0 there means no choice
 * yet.
 */
#include "features/contests/EminentFightSelect.h"

#include "battle/BattleRoster.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OtherRequests.h"
#include "features/contests/RolePickParts.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace {
constexpr uint8_t kStagedDuelCode = 0x9B, kStagedDuelKind = 0x1A;
// A bride role goes out as its row + 19.
constexpr uint8_t kBrideRoleShift = 19;
constexpr uint16_t kDuelWhite = 0xFFFF, kDuelYellow = 0xFFE0, kDuelRed = 0xF800, kDuelGreen = 0x07E0,
                   kDuelArt = 0xFD55;
// The opponent the two bride roles face.
constexpr const char* kBrideOpponent = "擂台主";

// Counts bytes, not characters: a 6-byte name at 12 per byte gets a width of 72.
int32_t ByteWidth(const std::string& Text, int32_t PerByte) { return PerByte * static_cast<int32_t>(Text.size()); }
}  // namespace

TEminentFight_SelectNpc::TEminentFight_SelectNpc() {
  // Both callbacks keep a pointer to this window, so they must not be called after it is gone.
  rolepick::Build(*this, [this] { ConfirmClick(); }, [this] { Close(); });
  FFrameTime = wb_NowTime;
}

// Any side other than 2 gets the first side's name.
std::string TEminentFight_SelectNpc::SideName(uint8_t Side) { return Side == 2 ? "邪派群雄" : "正派群侠"; }

TEminentFight_SelectNpc::~TEminentFight_SelectNpc() {
  ForgetSessionWindow(this, &TContestsState::wb_EminentFightSelect);
}

void TEminentFight_SelectNpc::Open(uint8_t Side, uint8_t Mode) {
  // Side and mode are stored before the handler is checked, because drawing, paging and the sent
  // message all depend on them.
  FSide = Side;
  FMode = Mode;
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TEminentFight_SelectNpc::ConfirmClick() {
  // The message is five bytes: code, kind, role and two more. In mode 0 these two are the side and
  // 1; in mode 1 they are 1 and 2, and the role is shifted by kBrideRoleShift.
  std::string bytes{static_cast<char>(kStagedDuelCode), static_cast<char>(kStagedDuelKind)};
  if (FMode == 0) {
    bytes += {static_cast<char>(FChosen), static_cast<char>(FSide), 1};
    GameContext().Send(SendRawMsg, bytes);
    AddNotice("加入了《" + SideName(FSide) + "》");
  } else {
    bytes += {static_cast<char>(FChosen + kBrideRoleShift), 1, 2};
    GameContext().Send(SendRawMsg, bytes);
    if (FChosen >= kFirstBrideRole && FChosen <= kLastBrideRole)
      AddNotice(std::string("您扮演 ") + EminentHero(FChosen).Name);
  }
  Close();
}

void TEminentFight_SelectNpc::Close() {
  // The slot is cleared first and even without a menu handler, so the session no longer finds this
  // window.
  ForgetSessionSlot(&TContestsState::wb_EminentFightSelect, this);
  if (!wb_MenuHandler) return;
  // The modal state is released only while this window still owns it; one that another window has
  // taken over stays in force.
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->RemoveForm(this);
  // Freed later rather than here, since Close also runs from the window's own confirm and close
  // callbacks, which must be able to return.
  wb_MenuHandler->FreeLater(this);
}

// Places count from 1, and 0 means that nothing stands there. In mode 1 places 1 and 2 give the
// two bride rows whatever the page; in mode 0, place 1 of page 2 gives row kRowsPerPage + 1. Rows
// from kFirstBrideRole on are cut off in mode 0, which can leave the last page partly empty.
int32_t TEminentFight_SelectNpc::RowAt(int32_t Place) const {
  if (FMode == 1) return Place == 1 || Place == 2 ? kFirstBrideRole + Place - 1 : 0;
  const int32_t row = Place + kRowsPerPage * (FPage - 1);
  return Place >= 1 && Place <= kRowsPerPage && row <= kFirstBrideRole - 1 ? row : 0;
}

int32_t TEminentFight_SelectNpc::RowHit(int32_t X, int32_t Y) const {
  for (int32_t place = 1; place <= kRowsPerPage; ++place) {
    const int32_t row = RowAt(place);
    if (row == 0) continue;
    // The same position formula as in DrawList; a change to one without the other would move the
    // clickable area off the names.
    const int32_t x = Left + 80, y = Top + 80 + 25 * place;
    if (rolepick::Inside(rolepick::NameRect(x, y, EminentHero(row).Name), X, Y)) return row;
  }
  return 0;
}

void TEminentFight_SelectNpc::MouseDown(TShiftState, int x, int y) {
  if (FMode == 1) {
    // The bride roles have one page, so the arrows are not even tested in this mode.
    FPage = 1;
  } else if (rolepick::Inside(rolepick::kNextArrow, x, y)) {
    // Wraps round at the end: with three pages, 1 goes to 2 and 3 goes to 3 % 3 + 1 = 1. The other
    // arrow goes from 1 to the last page.
    FPage = static_cast<uint8_t>(FPage % kSidePages + 1);
  } else if (rolepick::Inside(rolepick::kPrevArrow, x, y)) {
    FPage = static_cast<uint8_t>(FPage == 1 ? kSidePages : FPage - 1);
  }
  // Runs after the page change and so tests the names of the new page. A click beside the names
  // keeps the earlier choice, and so does turning the page.
  if (const int32_t row = RowHit(x, y); row != 0) FChosen = static_cast<uint8_t>(row);
}

void TEminentFight_SelectNpc::Paint() { rolepick::PaintFrame(*this, std::to_string(FPage) + (FMode == 0 ? "/3" : "/1")); }

void TEminentFight_SelectNpc::DrawHeader() {
  IWidgetPaint& p = WidgetPaint();
  if (FMode == 0) {
    p.DrawText(2, Left + 180, Top + 50, 1, SideName(1) + " VS " + SideName(2), 20, 240, 0, kDuelYellow, 0);
  } else {
    const std::string title = std::string("比武招亲 - ") + EminentHero(kFirstBrideRole).Name + "," +
                              EminentHero(kLastBrideRole).Name + " vs " + kBrideOpponent;
    p.DrawText(2, Left + 120, Top + 35, 1, title, 20, 384, 0, kDuelYellow, 0);
  }
  p.DrawText(0, Left + 420, Top + 60, 1, "(请选择欲扮演的角色)", 20, 240, 0, kDuelGreen, 0);
}

void TEminentFight_SelectNpc::DrawDetails() {
  if (FChosen == 0) return;
  IWidgetPaint& p = WidgetPaint();
  const TEminentHero& hero = EminentHero(FChosen);
  const std::string name = hero.Name, art = hero.Art;
  // Placed by fixed coordinates, unlike the header and the list, which follow Left and Top.
  p.DrawText(2, 390, 170, 1, name, 20, ByteWidth(name, 12), 0, kDuelGreen, 0);
  p.DrawText(2, 460, 340, 1, art, 20, ByteWidth(art, 12), 0, kDuelArt, 0);
  p.DrawText(0, 400, 320, 1, "比武特技", 20, 96, 0, kDuelArt, 0);
}

void TEminentFight_SelectNpc::DrawList() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1, my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  // The row under the mouse comes from the click test itself, so the name that lights up is the
  // one a click would choose.
  const int32_t lit = RowHit(mx, my);
  for (int32_t place = 1; place <= kRowsPerPage; ++place) {
    const int32_t row = RowAt(place);
    if (row == 0) continue;
    const TEminentHero& hero = EminentHero(row);
    const std::string name = hero.Name;
    const int32_t y = Top + 80 + 25 * place;
    p.DrawText(0, Left + 80, y, 1, name, 12, ByteWidth(name, 16), 0, row == lit ? kDuelRed : kDuelYellow, 0);
    p.DrawText(0, Left + 190, y, 1, EminentRoleTypeName(hero.Type), 12, 100, 0, kDuelWhite, 0);
    // Drawn a second time over the first, so the chosen name stays red when the mouse is
    // elsewhere.
    if (row == FChosen) p.DrawText(0, Left + 80, y, 1, name, 12, ByteWidth(name, 16), 0, kDuelRed, 0);
  }
  p.DrawText(0, Left + 182, Top + 90, 1, "人物类型", 12, 128, 0, kDuelArt, 0);
}

// The order is the stacking order: frame, texts, figure, and last the child widgets on top. A
// hidden window draws nothing and skips the hover test as well.
void TEminentFight_SelectNpc::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawHeader();
  DrawDetails();
  DrawList();
  if (FChosen != 0) {
    const TEminentHero& hero = EminentHero(FChosen);
    rolepick::DrawFigure(FFrame, FFrameTime, hero.Sprite);
    IWidgetPaint& p = WidgetPaint();
    p.DrawText(0, 460, 370, 1, "HP:" + std::to_string(hero.Life), 20, 200, 0, kDuelWhite, 0);
    p.DrawText(0, 530, 370, 1, "攻距:" + std::to_string(hero.Range) + "速度:" + std::to_string(hero.MoveRadius), 20, 200,
               0, kDuelGreen, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}
