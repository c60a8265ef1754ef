/*
 * Runs two modal line menus on one shared base. The base draws the lines, finds the one under the
 * mouse and passes a click to the derived RunLine, whose result decides whether Close follows.
 * OpenPortableServiceMenu picks the menu by the item used and opens it through the game session.
 * Each menu has its own session slot, which it clears both on Close and on destruction.
 */
#include "features/houses/PortableMenus.h"

#include <cstring>

#include "features/orgs/OrgWindowParts.h"
#include "features/trade/EscortHandle.h"
#include "items/LogisticsLists.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/ServiceRequests.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "items/ItemsState.h"

namespace {

constexpr uint16_t kPortableTitleColour = 2016, kPortableHover = 63488, kPortableText = 65535;
constexpr uint16_t kPortableEscortItem = 58518;

// Ten pixels for each byte, not each character: a 12-byte text ends at 190. Paint gives the text
// the same width per byte.
int32_t PortableLineRight(const char* Text) { return 70 + 10 * static_cast<int32_t>(std::strlen(Text)); }

// The answer to 9E 2F is read as the list the player asked for.
void AskLogisticsPermits(uint8_t Kind) {
  // Set before sending, because the request itself does not say which list is meant. A second ask
  // before the answer replaces the first one's kind.
  SessionValue(&TItemsState::wb_LogisticsLists).Action = Kind;
  GameContext().Send(SendExpressCode2F);
}

bool PortableRequestAllowed() { return GameContext().MaySend(); }

}  // namespace

// Keeps the text pointers without copying the characters, so the texts must outlive the menu, as
// string literals do.
TPortableServiceMenu::TPortableServiceMenu(const char* Title, std::vector<const char*> Lines)
    : FTitle(Title), FLines(std::move(Lines)) {
  SetBounds(92, 12, 599, 422);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("alf001");
  SetVisible(false);
}

TPortableServiceMenu::~TPortableServiceMenu() {
  // The session may already be gone when the menu is destroyed.
  if (wb_GameSession) wb_GameSession->Release(this);
}

void TPortableServiceMenu::Open() { ShowOrgWindowModal(this); }

void TPortableServiceMenu::Close() {
  ReleaseOrgModal(this);
  // The slot is cleared through a virtual call, which reaches the derived class only while the
  // menu is whole. The base destructor could not do this, so each derived destructor clears its
  // slot itself.
  ForgetGlobal();
  DismissSessionWindow(this);
}

int32_t TPortableServiceMenu::LineAt(int32_t X, int32_t Y) const {
  for (size_t i = 0; i < FLines.size(); ++i) {
    const int32_t top = kLineY + kLinePitch * static_cast<int32_t>(i);
    if (X >= kLineX && X <= PortableLineRight(FLines[i]) && Y >= top && Y <= top + kLineBottom)
      return static_cast<int32_t>(i);
  }
  return -1;
}

void TPortableServiceMenu::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(1, Left + 221, Top + 50, 1, FTitle, 16, 154, 0, kPortableTitleColour, 0);
  for (size_t i = 0; i < FLines.size(); ++i) {
    const auto n = static_cast<int32_t>(i);
    p.DrawText(0, Left + kLineX, Top + kLineY + kLinePitch * n, 1, FLines[i], 16,
               10 * static_cast<int32_t>(std::strlen(FLines[i])), 0,
               n == FHovered ? kPortableHover : kPortableText, 0);
  }
}

void TPortableServiceMenu::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Worked out before the form draws, since Paint colours the line by FHovered.
  FHovered = LineAt(Handler.MouseX - Left, Handler.MouseY - Top);
  Twb_Form::Draw(Handler);
}

void TPortableServiceMenu::MouseDown(TShiftState, int X, int Y) {
  const int32_t line = LineAt(X - Left, Y - Top);
  if (line < 0) return;
  // The action runs first and the menu closes after it, so RunLine can still refuse and keep the
  // menu open.
  if (RunLine(line)) Close();
}

// ---- The logistics service ----

Twix_VIExpress::Twix_VIExpress()
    : TPortableServiceMenu("随 身 物 流", {"1. 存放物品.", "2. 授权可领取物品的玩家.", "3. 取消授权可领取物品的玩家",
                                            "4. 领取其他玩家寄放的物品", "5. 查询已寄放物品", "6. 查询授权人名单",
                                            "7. 我想要离开"}) {}

Twix_VIExpress::~Twix_VIExpress() {
  ForgetSessionSlot(&THousesState::wb_VIExpress, this);
}

// Lines count from 0, so the text numbered 1 is case 0. The last line falls to the default and
// only closes the menu. The result is true even when there is no sender, so each line closes it.
bool Twix_VIExpress::RunLine(int32_t Line) {
  Twb_MsgSender* s = GameContext().Requests();
  switch (Line) {
    case 0:
      if (s) SendExpressCode2A(*s);
      break;
    // Kinds 1, 2 and 3 all send the same request; only the stored Action tells them apart.
    case 1: AskLogisticsPermits(1); break;
    case 2: AskLogisticsPermits(2); break;
    case 3:
      if (s) SendExpressCode2C(*s);
      break;
    case 4:
      if (s) SendExpressCode28(*s);
      break;
    case 5: AskLogisticsPermits(3); break;
    default: break;
  }
  return true;
}

void Twix_VIExpress::ForgetGlobal() {
  ForgetSessionSlot(&THousesState::wb_VIExpress, this);
}

// ---- The escort agency ----

Twix_VIBodyGuard::Twix_VIBodyGuard()
    : TPortableServiceMenu("随 身 镖 局",
                           {"1. 我想托镖 可以帮我处理一下吗?", "2. 请问有托运给我的物品吗?", "3. 我想要离开"}) {}

Twix_VIBodyGuard::~Twix_VIBodyGuard() {
  ForgetSessionSlot(&THousesState::wb_VIBodyGuard, this);
}

bool Twix_VIBodyGuard::RunLine(int32_t Line) {
  if (Line == 0 || Line == 1) {
    // Only the two agency lines are held back; leaving works even when requests may not be sent.
    if (!PortableRequestAllowed()) return false;
    // An agency flow already under way keeps its own mode.
    if (Line == 0)
      OpenEscortConsignment();
    else
      RequestEscortReceipt();
  }
  return true;
}

void Twix_VIBodyGuard::ForgetGlobal() {
  ForgetSessionSlot(&THousesState::wb_VIBodyGuard, this);
}

void OpenPortableServiceMenu(uint16_t Item) {
  if (!wb_GameSession) return;
  // Every item number other than the escort one opens the logistics menu, so callers must pass
  // only the two service items.
  if (Item == kPortableEscortItem)
    wb_GameSession->Open(&THousesState::wb_VIBodyGuard).Open();
  else
    wb_GameSession->Open(&THousesState::wb_VIExpress).Open();
}
