/*
 * Shows the command window for the player's own child and turns a button press into a child window
 * page, a list pop-up, a request or a cursor mode. A click runs from MouseDown through ButtonAt to
 * Press, which checks the child's state, closes the window and then hands over to Act. Renaming
 * differs: the window is only hidden until OnNameEntered gets the answer and closes it. Changing
 * the nanny outlasts the window, since Act arms the cursor and OnNannyClicked handles the later
 * click.
 */
#include "features/children/Ozm_KidsMenu.h"

#include <cmath>

#include "engine/pictures/Rgb565.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "features/children/ChildWindowFrame.h"
#include "features/children/ChildWindowLink.h"
#include "features/children/Ozm_ChildMenu.h"
#include "items/ListPops.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/children/ChildrenState.h"

namespace {

constexpr uint8_t kRenameSubCode = 12, kSkillListSubCode = 13, kNannySubCode = 22;
constexpr int32_t kNoCommandMap = 1802;
constexpr int kNannyCursor = 6;

// Position in this table is button number minus one, and the same numbers drive AlwaysAllowed,
// NeedsIdleChild and Act, so reordering the captions means changing those as well.
const char* const kCaptions[TOzm_KidsMenu::kButtons] = {"小孩状况", "装备物品", "贩卖物品", "练习技能",
                                                         "放置物品", "更改名字", "技能列表", "购买物品",
                                                         "战斗辅助", "保留资源", "取出物品", "更换保姆"};

// The window-relative corner of a button.
TPoint ButtonCorner(int Button) {
  // Two columns of six: button 8 is row 1 of the right column, at 175, 130.
  const int row = (Button - 1) % 6;
  return Button <= 6 ? TPoint{45, 80 + 50 * row} : TPoint{175, 80 + 50 * row};
}

// These work even while the child is held. Button 2 is also in the idle list below, so it still
// has to pass that second check.
bool AlwaysAllowed(int Button) { return Button == 1 || Button == 2 || Button == 6 || Button == 7; }
bool NeedsIdleChild(int Button) {
  return Button == 2 || Button == 3 || Button == 5 || Button == 8 || Button == 11 || Button == 12;
}

void OpenPage(int Kind, bool Compact) {
  // Compacting must come before the page opens. The pages for kinds 3, 4 and 6 ask for it.
  if (Compact && SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->CompactBag();
  TOzm_ChildMenu::Open(Kind);
}

}  // namespace

TOzm_KidsMenu::TOzm_KidsMenu() {
  SetBounds(280, 65, 317, 449);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("lote04");
  CloseButton = AddChildCloseButton(*this, 289, 12, [this] { Close(); });
}

TOzm_KidsMenu::~TOzm_KidsMenu() {
  ForgetSessionWindow(this, &TChildrenState::wb_KidsMenu);
}

void TOzm_KidsMenu::OnChildClicked() {
  TOzm_ChildMan* child = OwnChild();
  // A second click while the window is open does nothing, so there is one menu per session.
  if (!child || SessionSlot(&TChildrenState::wb_KidsMenu) || !wb_GameSession) return;
  wb_GameSession->Open(&TChildrenState::wb_KidsMenu).Open();
  // The menu opens in state 7 all the same; the notice warns early, and Press refuses the buttons
  // that need an idle child.
  if (child->FState == 7) AddNotice("请先停止小孩做技能状态");
}

void TOzm_KidsMenu::Open() {
  Captions.assign(std::begin(kCaptions), std::end(kCaptions));
  ShowChildWindow(*this);
}

void TOzm_KidsMenu::Close() {
  ForgetSessionSlot(&TChildrenState::wb_KidsMenu, this);
  CloseChildWindow(*this);
}

// Returns 0 between buttons. Both edges count, but with rows 50 apart and areas 43 high no two
// buttons overlap.
int TOzm_KidsMenu::ButtonAt(int X, int Y) {
  for (int b = 1; b <= kButtons; ++b) {
    const TPoint c = ButtonCorner(b);
    if (X >= c.X && X <= c.X + 93 && Y >= c.Y && Y <= c.Y + 42) return b;
  }
  return 0;
}

void TOzm_KidsMenu::Press(int Button) {
  const TOzm_ChildMan* child = OwnChild();
  if (!child || Button < 1 || Button > kButtons) return;
  // The child counts as held when either flag is set or the current map is 1802.
  const bool held = child->FCart != 0 || child->FAboard != 0 || (wb_SceneCtrl && wb_SceneCtrl->FMapNo == kNoCommandMap);
  if (held && !AlwaysAllowed(Button)) {
    AddNotice("目前状态，无法使用此指令");
    Close();
    return;
  }
  // States 1 to 7 count as busy, and 7 gets its own message because the player can end it. A
  // refusal closes the window as well.
  if (NeedsIdleChild(Button) && child->FState >= 1 && child->FState <= 7) {
    AddNotice(child->FState == 7 ? "请先停止小孩做技能状态" : "目前状态，无法使用此指令");
    Close();
    return;
  }
  if (Button == 6) {
    // Hidden until the name prompt answers.
    SetVisible(false);
    if (wb_TextInputForm)
      wb_TextInputForm->AskText("请输入小孩的名字", [](bool ok, const std::string& text) {
        // The prompt may outlive this window, so the answer goes to whichever menu the slot holds
        // then, if any.
        if (SessionSlot(&TChildrenState::wb_KidsMenu)) SessionSlot(&TChildrenState::wb_KidsMenu)->OnNameEntered(ok, text);
      });
    return;
  }
  // The menu goes first so that a page or pop-up doesn't open behind it. Act reads none of the
  // window's members, so it doesn't depend on the window still being open.
  Close();
  Act(Button);
}

void TOzm_KidsMenu::Act(int Button) {
  switch (Button) {
    case 1: OpenPage(1, false); break;
    case 2: OpenPage(3, true); break;
    case 3: OpenPage(4, true); break;
    case 4: BuildOzmListPop(255, 112, ""); break;
    case 5: OpenPage(5, false); break;
    case 7: GameContext().Send(SendChildMsg, kSkillListSubCode, ""); break;
    case 8: BuildOzmListPop(255, 111, ""); break;
    case 9: BuildOzmListPop(255, 113, ""); break;
    case 10: OpenPage(7, false); break;
    case 11: OpenPage(6, true); break;
    case 12:
      if (!wb_Cursor) break;
      wb_Cursor->SetKind(kNannyCursor);
      // The target is whatever lies under the mouse at the time of the click, not when the button
      // was pressed.
      wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
        OnNannyClicked(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
      });
      break;
    default: break;
  }
}

// A cancelled or empty answer just closes the menu. An invalid name gives a notice and closes it
// too, so the player has to open the menu again to retry.
void TOzm_KidsMenu::OnNameEntered(bool Ok, const std::string& Text) {
  if (Ok && !Text.empty()) {
    if (ChildNameIsValid(Text)) {
      GameContext().Send(SendChildMsg, kRenameSubCode, Text);
    } else {
      AddNotice("请输入适当的文字");
    }
  }
  Close();
}

void TOzm_KidsMenu::OnNannyClicked(TObject* Clicked) {
  // The cast gives null for an empty click and for anything that isn't a person, and both end
  // silently.
  const auto* man = dynamic_cast<const Twb_Man*>(Clicked);
  if (!man || !GameContext().Role()) return;
  if (man->FId != GameContext().Role()->FSpouseId) {
    AddNotice("对方不是你的配偶");
    return;
  }
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return;
  const double dx = man->GetX() - own->GetX(), dy = man->GetY() - own->GetY();
  // The distance is cut to a whole number before comparing, so a fraction beyond the reach still
  // passes. Offsets of 3 and 4 give 5.
  if (static_cast<int64_t>(std::sqrt(dx * dx + dy * dy)) > kNannyReach) {
    AddNotice("距离太远");
    return;
  }
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendChildMsg(*rq, kNannySubCode, wb_req::U32(static_cast<uint32_t>(man->FId)));
  RememberChildNanny(man->FId);
}

void TOzm_KidsMenu::Paint() {
  const TPoint o = ParentOrigin();
  const int x = o.X + Left, y = o.Y + Top;
  IWidgetPaint& p = WidgetPaint();
  // The frame's top 350 rows and its bottom 50 close the 449-pixel window.
  p.DrawPictureRect(Picture, x, y, TRect{0, 0, 317, 350}, true);
  p.DrawPictureRect(Picture, x, y + 350, TRect{0, 399, 317, 449}, true);
  const int title = p.PictureNo("Life01");
  p.DrawPictureRect(title, x + 69, y + 27, TRect{0, 0, 150, 34}, true);
  // The title bar is joined from two pieces of one picture, 150 and 23 pixels wide.
  p.DrawPictureRect(title, x + 219, y + 27, TRect{300, 0, 323, 34}, true);
  p.DrawText(0, x + 112, y + 37, 1, "小孩功能表", 16, 600, 0, rgb565::kYellow, 0);
  const int face = p.PictureNo("Child01");
  // Button numbers start at 1, so 0 highlights nothing.
  int hovered = 0;
  if (wb_MenuHandler) hovered = ButtonAt(wb_MenuHandler->MouseX - x, wb_MenuHandler->MouseY - y);
  for (int b = 1; b <= static_cast<int>(Captions.size()) && b <= kButtons; ++b) {
    const TPoint c = ButtonCorner(b);
    const bool hover = b == hovered;
    p.DrawPictureRect(face, x + c.X, y + c.Y, hover ? TRect{93, 0, 186, 42} : TRect{0, 0, 93, 42}, true);
    const int row = (b - 1) % 6;
    // Captions sit 16 pixels right of and 13 below the corner from ButtonCorner; moving the
    // buttons means changing these numbers too.
    p.DrawText(0, x + (b <= 6 ? 61 : 191), y + 93 + 50 * row, 1, Captions[static_cast<size_t>(b - 1)], 16, 192,
               hover ? 31 : 0, rgb565::kCyan, 0);
  }
}

void TOzm_KidsMenu::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Without its child the menu has nothing to command.
  if (!OwnChild()) {
    Close();
    return;
  }
  Twb_Form::Draw(Handler);
}

void TOzm_KidsMenu::MouseDown(TShiftState, int X, int Y) {
  const TPoint o = ParentOrigin();
  const int b = ButtonAt(X - o.X - Left, Y - o.Y - Top);
  if (b != 0) Press(b);
}
