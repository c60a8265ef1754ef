/*
 * Draws the column of system buttons, slides it, finds the one under the mouse and opens the main
 * windows on a click. Each Draw first moves the slide by the time since the last toggle, then
 * paints, then tests the mouse against the frame just painted. A click passes
 * SysButtonClickAllowed before MouseDown opens a window and hides the others, or hands the press
 * to OnPress. The slide button toggles every button in wb_SysButtons, and each keeps its own
 * offset and toggle time.
 */
#include "hud/SysButton.h"

#include <initializer_list>

#include "battle/DZ_Fight.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "hud/CommandForm.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/WugonForm.h"
#include "items/CommandAsks.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/ItemUse.h"
#include "ui/MenuHandler.h"
#include "ui/PictureStrip.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"
#include "hud/HudState.h"

namespace {
constexpr const char* kQuizNotice = "「智力大挑战活动尚未结束」";

bool OneOf(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (v == s) return true;
  return false;
}

bool InArena(int32_t map) { return map >= 17011 && map <= 17090; }

void Focus(Twb_GrBasic* w) {
  if (w && wb_MenuHandler) wb_MenuHandler->SetFocus(w);
}
}  // namespace

// False also while there is no own figure yet, so the buttons then take the path for
// non-merchants.
bool OwnBaseIsMerchant() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && IsMerchantFigure(own->GetBaseFigure());
}

void HideMainWindowsBut(const Twb_GrBasic* keep) {
  // The system menu belongs to the shell, which tells the buttons which window it is.
  TSysMenuAsked ask;
  // The window is read as soon as this returns, so a handler has to fill it in during the call. If
  // none does, the null is skipped in the loop below.
  RaiseGameEvent(ask);
  Twb_GrBasic* const menu = ask.Window;
  // The list is built anew on each call, so windows that do not exist at the moment appear as
  // null. A null keep hides every window in it.
  Twb_GrBasic* const windows[] = {SessionSlot(&THudState::wb_WugonForm), SessionSlot(&THudState::wb_InfoForm), SessionSlot(&THudState::wb_InfoForm2), SessionSlot(&TItemsState::wb_ItemForm), wb_CommandForm, menu};
  for (Twb_GrBasic* w : windows)
    if (w && w != keep) w->SetVisible(false);
}

bool SysButtonClickAllowed(int32_t id) {
  // Ids 0 to 3 are held to the window rules. Ids 4 and 5 skip those and can be refused only by the
  // map tests.
  const bool window = id >= 0 && id <= 3;
  const uint8_t quiz = wb_Role1 ? wb_Role1->FQuizFlag : 0;
  if (window && quiz == 1) {
    AddNotice(kQuizNotice);
    return false;
  }
  if (window && SharkRaceMenuShown()) return false;
  const int32_t map = CurrentMapNo();
  // On these maps the quiz flag stops the remaining ids too; for 0 to 3 it has already done so
  // above.
  if (OneOf(map, {1300, 2800, 3300, 8100}) && quiz == 1) {
    AddNotice(kQuizNotice);
    return false;
  }
  if (OneOf(map, {1741, 1742, 1743, 6457}) && window) {
    AddNotice("特殊场景不能使用此指令");
    return false;
  }
  // Refused without a notice, for every id.
  if (map == 17004 || InArena(map)) return false;
  return true;
}

void Twb_SysButton::ToggleSlide() {
  // Flips between 0 and 1. The new toggle time makes the shift start from zero again, so a slide
  // reversed halfway goes on from its present offset.
  FCollapsed = static_cast<uint8_t>(1 - FCollapsed);
  FToggleTime = wb_NowTime;
}

void Twb_SysButton::AdvanceSlide() {
  // The shift is taken from the whole time since the toggle and added on every frame. 100 ms after
  // a toggle a frame moves the button by 8 pixels, at 200 ms by 16. The clamps below catch the
  // last step, which may overshoot.
  const double shift = static_cast<double>(wb_NowTime - FToggleTime) * kSlidePerMs;
  if (FCollapsed == 1 && FSlideOffset > kSlidOut) {
    FSlideOffset = static_cast<int32_t>(FSlideOffset - shift);
    if (FSlideOffset < kSlidOut) FSlideOffset = kSlidOut;
  } else if (FCollapsed == 0 && FSlideOffset < 0) {
    FSlideOffset = static_cast<int32_t>(FSlideOffset + shift);
    if (FSlideOffset > 0) FSlideOffset = 0;
  }
}

void Twb_SysButton::Paint() {
  // The first paint after a press counts to 1 and passes; the second counts to 2 and leaves the
  // pressed state. A hovered button goes on from 1 to frame 3 in the same paint.
  if (State == 2 && ++FPressCount > 1) {
    State = 1;
    FPressCount = 0;
  }
  if (FHover) {
    if (State < 2) {
      State = 3;
      FHoverTime = wb_NowTime;
    }
    // Each hover frame stays for a little over 150 ms, and after frame 8 the row starts again at
    // 3.
    if (wb_NowTime > FHoverTime + 150) {
      ++State;
      FHoverTime = wb_NowTime;
    }
    if (State > 8) State = 3;
  }
  const TPoint o = ParentOrigin();
  IWidgetPaint& p = WidgetPaint();
  // Painted before the button's own strip, so the strip covers it where the two overlap. It moves
  // with the slide.
  if (Tag == 5) p.DrawPicture(FSecondPicture, o.X + Left - 9, o.Y + Top - 10 + FSlideOffset, true);
  // Without its strip the button still shows where it is and what it opens, the
  // system menu's with it: a damaged archive must not hide the way out of the game.
  if (StripMissing(*this, PictureKeyMissing))
    return DrawStandInFrame(*this, State == 2 ? 1 : 0, PictureText, FontSize, FSlideOffset);
  p.DrawPictureRect(Picture, o.X + Left, o.Y + Top + FSlideOffset,
                    TRect{State * Width, 0, State * Width + Width, Height}, true);
}

void Twb_SysButton::Draw(Twb_MenuHandler& handler) {
  const int32_t map = CurrentMapNo();
  if (wb_DZ_Fight || InArena(map)) return;
  if (map >= 9606 && map <= 9613 && command_asks::ZoneWorkFormShown()) return;
  // Runs before the visibility test, so a hidden button keeps up with the others. After a return
  // above, the next call catches up, because the shift depends on the time since the toggle.
  AdvanceSlide();
  if (!Visible) return;
  Paint();
  if (StripMissing(*this, PictureKeyMissing)) {
    if (OverStandIn(*this, handler, FSlideOffset)) handler.Hover = this;
    return;
  }
  const TPoint o = ParentOrigin();
  const int32_t x = handler.MouseX - o.X - Left;
  // The offset is subtracted so that the test follows the button as it slides. Adding Width times
  // State looks at the frame now shown, and its transparent pixels do not count as a hit.
  const int32_t y = handler.MouseY - o.Y - Top - FSlideOffset;
  if (x >= 0 && y >= 0 && x < Width && y < Height && WidgetPaint().IsOpaqueAt(Picture, x + Width * State, y))
    handler.Hover = this;
}

void Twb_SysButton::MouseEnter(int32_t, int32_t) {
  // Button 5 has no hover animation: with FHover at 0 Paint does not advance its frame, and it
  // rests on frame 1.
  if (Tag == 5) {
    FHover = 0;
    State = 1;
  } else {
    FHover = 1;
  }
}

void Twb_SysButton::MouseLeave(int32_t, int32_t) {
  FHover = 0;
  State = 0;
}

void Twb_SysButton::MouseDown(TShiftState shift, int x, int) {
  // Set before the permission test, so a refused click still shows the pressed frame.
  State = 2;
  FPressCount = 0;
  if (!SysButtonClickAllowed(Tag)) return;
  const bool merchant = OwnBaseIsMerchant();
  switch (Tag) {
    case 0:
      if (merchant) {
        AddNotice("商人,不能使用此指令");
        return;
      }
      Focus(SessionSlot(&THudState::wb_WugonForm));
      if (SessionSlot(&THudState::wb_WugonForm)) SessionSlot(&THudState::wb_WugonForm)->RebuildSkillLists();
      HideMainWindowsBut(SessionSlot(&THudState::wb_WugonForm));
      return;
    case 1:
      if (merchant) {
        Focus(SessionSlot(&THudState::wb_InfoForm2));
        if (SessionSlot(&THudState::wb_InfoForm2)) SessionSlot(&THudState::wb_InfoForm2)->Refresh();
        HideMainWindowsBut(SessionSlot(&THudState::wb_InfoForm2));
      } else {
        Focus(SessionSlot(&THudState::wb_InfoForm));
        if (SessionSlot(&THudState::wb_InfoForm)) SessionSlot(&THudState::wb_InfoForm)->Refresh();
        HideMainWindowsBut(SessionSlot(&THudState::wb_InfoForm));
      }
      return;
    case 5:
      for (Twb_SysButton* b : wb_SysButtons)
        if (b) b->ToggleSlide();
      // Replaces the pressed state set above, so the slide button goes straight back to its normal
      // frame.
      State = 0;
      return;
    default:
      // The bag, the command panel and the system menu open through the stage's actions.
      if (OnPress) OnPress(shift, x);
      return;
  }
}
