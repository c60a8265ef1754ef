/*
 * Lets the player shift the shark's attributes on a working copy and sends the outcome on confirm;
 * the shark record itself is not written here. Open copies the record into FStart and FCurrent,
 * then Raise and Lower pass single points between FCurrent and the pool FFree, so their total
 * stays the same. Confirm sets FConfirmed before calling Close, because Close reads it to decide
 * whether the reserved item is released.
 */
#include "features/mall/Tol_SharkPoint.h"

#include <cstdlib>

#include "engine/util/GameNotice.h"
#include "features/mall/Tol_SharkMenu.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/MallRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/SharkRecord.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kCaptionColour = 0x0841, kValueColour = 0x001F;
constexpr const char* kCaptions[4] = {"力量:", "速度:", "体力:", "爆发力:"};
constexpr const char* kTitles[3] = {"调整属性", "鲨鱼乾坤丹", "属性重整丹"};
constexpr const char* kLimitReached = "已达调整限制";

// Mode 2's bounds against the starting value, compared as real numbers on the value
// before the change: a strong attribute moves by a fifth, a weak one by two fifths.
bool AboveCap(uint8_t Start, uint8_t Current) { return Current > (Start > 30 ? 1.2 : 1.4) * Start; }
// With a start of 40 the floor is 32: 33 may still drop to 32, and 32 is refused. With a start of
// 30 the computed floor is 18, so kFloor stops the attribute first, at 20.
bool AtFloor(uint8_t Start, uint8_t Current) { return Current <= (Start > 30 ? 0.8 : 0.6) * Start; }

}  // namespace

TTol_SharkPoint::TTol_SharkPoint() {
  SetBounds(250, 150, kWidth, 240);
  Picture = WidgetPaint().PictureNo("ash002");
  for (int32_t i = 0; i < 4; ++i) {
    auto* plus = SharkButton<TTol_AddButton>(this, "new005", 116, 65 + 20 * i, 15, 15);
    // The tag is the attribute's index, and the 20-pixel step matches the rows drawn in Paint.
    plus->Tag = i;
    plus->OnPress = [this](int32_t tag) { Raise(tag); };
    FPlus[static_cast<size_t>(i)] = plus;
    auto* minus = SharkButton<TTol_AddButton>(this, "new006", 136, 65 + 20 * i, 15, 15);
    minus->Tag = i;
    minus->OnPress = [this](int32_t tag) { Lower(tag); };
    FMinus[static_cast<size_t>(i)] = minus;
  }
  FCloseButton = SharkButton(this, "cls002", 225, 13, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FOkButton = SharkButton(this, "yes001", 70, 200, 48, 20);
  FOkButton->OnPress = [this](TShiftState, int) { Confirm(); };
  FCancelButton = SharkButton(this, "yes002", 140, 200, 48, 20);
  FCancelButton->OnPress = [this](TShiftState, int) { Close(); };
  Visible = false;
}

TTol_SharkPoint::~TTol_SharkPoint() {
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

void TTol_SharkPoint::Open(uint8_t Mode, uint8_t Allowance, const std::string& ItemReference) {
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  Visible = true;
  // The same window object can be opened again, so the flag from an earlier confirm has to be
  // cleared.
  FConfirmed = false;
  // An unknown mode is treated as mode 0, which also keeps the index into kTitles in range.
  FMode = Mode > 2 ? 0 : Mode;
  for (size_t i = 0; i < 4; ++i) FStart[i] = SessionValue(&TWorldState::wb_FShark).Stat(i);
  FStart[4] = SessionValue(&TWorldState::wb_FShark).Points();
  FCurrent = FStart;
  // In modes 1 and 2 the pool starts empty, so a point must be lowered somewhere before one can be
  // raised.
  FFree = FMode == 0 ? FStart[4] : 0;
  FAllowance = FMode == 1 ? Allowance : 0;
  FItemReference = FMode == 0 ? std::string() : ItemReference;
  FTitle = kTitles[FMode];
}

void TTol_SharkPoint::Raise(int32_t I) {
  if (I < 0 || I > 3 || FFree <= 0) return;
  const auto i = static_cast<size_t>(I);
  // The ceiling of 100 applies in every mode.
  if (FCurrent[i] >= 100) return;
  if (FMode == 2 && AboveCap(FStart[i], FCurrent[i])) return AddNotice(kLimitReached, 0);
  --FFree;
  ++FCurrent[i];
}

bool TTol_SharkPoint::CanMoveAgain() const {
  int32_t moved = 0;
  // A finished move counts twice, once where the point left and once where it arrived. With an
  // allowance of 1, nothing moved gives 2 / 2 = 1 and passes; after one full move 4 / 2 = 2 is
  // refused. The fifth element adds nothing, as it differs from the start only after a mode 0
  // confirm.
  for (size_t i = 0; i < FCurrent.size(); ++i) moved += std::abs(FCurrent[i] - FStart[i]);
  return FAllowance >= (2 + moved) / 2;
}

void TTol_SharkPoint::Lower(int32_t I) {
  if (I < 0 || I > 3) return;
  const auto i = static_cast<size_t>(I);
  if (FCurrent[i] <= kFloor) return AddNotice("已达属性下限", 0);
  if (FMode == 1) {
    // Points taken off but not yet placed may not exceed the allowance.
    if (FFree >= FAllowance) return;
    // An attribute above its start is only giving back a point it received, so the allowance is
    // not asked. After one point went from strength to speed under an allowance of 1, speed may go
    // down but strength may not.
    if (FCurrent[i] <= FStart[i] && !CanMoveAgain()) return;
  }
  if (FMode == 2 && AtFloor(FStart[i], FCurrent[i])) return AddNotice(kLimitReached, 0);
  if (FMode == 0 && FCurrent[i] <= FStart[i]) return;
  ++FFree;
  --FCurrent[i];
}

void TTol_SharkPoint::Confirm() {
  auto send = [](const std::string& data) {
    GameContext().Send(SendMallMsg, data);
  };
  if (FMode == 0) {
    if (FFree != FStart[4]) {
      // What is left of the pool travels as the fifth byte: 5 points with 3 placed send 2. It fits
      // a byte because in this mode the pool cannot grow beyond its starting value.
      FCurrent[4] = static_cast<uint8_t>(FFree);
      send(std::string(1, '\x12') + std::string(FCurrent.begin(), FCurrent.end()));
      FConfirmed = true;
    }
    return Close();
  }
  // The window stays open until the lowered points have been placed again.
  if (FFree > 0) return AddNotice("尚有点数未分配！", 0);
  send(std::string(1, '\x1D') + FItemReference + std::string(FCurrent.begin(), FCurrent.begin() + 4));
  FConfirmed = true;
  Close();
}

void TTol_SharkPoint::Close() {
  Visible = false;
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->HideLater(this);
  }
  TTol_SharkMenu* menu = SessionSlot(&TMallState::wb_SharkMenu);
  // The own modal hold is dropped first and then handed to the shark window, if that is still
  // showing.
  if (menu && menu->Visible && wb_MenuHandler) {
    wb_MenuHandler->SetFocus(menu);
    wb_MenuHandler->SetModal(1, menu);
  }
  // After a confirm the item stays reserved until the server's answer reaches the shark window.
  if (!FConfirmed && menu) menu->ReleaseSelected();
}

void TTol_SharkPoint::Draw(Twb_MenuHandler& handler) {
  if (Visible) Twb_Form::Draw(handler);
}

void TTol_SharkPoint::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // Each byte of the title is taken as 12 pixels wide: 8 bytes start at (254 - 96) / 2 = 79.
  const int32_t titleX = (kWidth - 12 * static_cast<int32_t>(FTitle.size())) / 2;
  p.DrawText(1, Left + titleX, Top + 20, 1, FTitle, 24, kWidth, 0, kValueColour, 0);
  for (size_t i = 0; i < 4; ++i) {
    const int32_t y = Top + 65 + 20 * static_cast<int32_t>(i);
    p.DrawText(0, Left + 18, y, 1, kCaptions[i], 16, 120, 0, kCaptionColour, 0);
    p.DrawText(0, Left + 88, y, 1, std::to_string(FStart[i]), 16, 40, 0, kValueColour, 0);
    p.DrawText(0, Left + 168, y, 1, std::to_string(FCurrent[i]), 16, 40, 0, kValueColour, 0);
  }
  p.DrawText(0, Left + 18, Top + 145, 1, "点数:", 16, 120, 0, kCaptionColour, 0);
  p.DrawText(0, Left + 68, Top + 145, 1, std::to_string(FFree), 16, 40, 0, kValueColour, 0);
}
