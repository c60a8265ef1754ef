/*
 * Lets the player pick one of ten power steps and hands the choice over on OK. Draw saves the
 * mouse position before it paints, and both the highlight and a press go through StepAt, so they
 * agree on where a step lies. FPowerRatio is a working copy: LoadRatio fills it, MouseDown changes
 * it, and only ApplyClick writes it back to the role.
 */
#include "hud/InpowerForm.h"

#include "hud/NoteForm.h"
#include "net/requests/MartialRequests.h"
#include "text/GlyphRender.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "hud/HudState.h"

namespace {

// Indexed by the step itself; entry 0 is a filler that keeps step 1 at index 1.
const char* const kLabels[Twb_InpowerForm::kSteps + 1] = {
    "", "一成功力", "二成功力", "三成功力", "四成功力", "五成功力", "六成功力", "七成功力", "八成功力", "九成功力", "十成功力"};
constexpr int32_t kStepWidth = 96, kStepHeight = 16;

// Odd steps stand left, even steps right: step 4 gives x 20 + 110 = 130 and, in StepY, y 45 + 20 =
// 65.
int32_t StepX(int32_t step) { return 20 + 110 * ((step - 1) % 2); }
int32_t StepY(int32_t step) { return 45 + 20 * ((step - 1) / 2); }

}  // namespace

Twb_InpowerForm::Twb_InpowerForm() {
  SetBounds(290, 220, 238, 200);
  SetBorderWidth(8);
  LoadFrame3();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("add003");
  FOkButton = AddModalButton(this, 50, 155, "yes001");
  FOkButton->OnPress = [this](TShiftState, int) { ApplyClick(); };
  FCancelButton = AddModalButton(this, 135, 155, "yes002");
}

Twb_InpowerForm::~Twb_InpowerForm() {
  ForgetSessionSlot(&THudState::wb_InpowerForm, this);
}

std::string Twb_InpowerForm::StepLabel(int32_t step) {
  return step >= 1 && step <= kSteps ? kLabels[step] : std::string();
}

void Twb_InpowerForm::LoadRatio() { FPowerRatio = wb_Role1 ? wb_Role1->FInnerForceRatio : 0; }

void Twb_InpowerForm::ApplyClick() {
  // Since the role takes the ratio over below, a second press on OK with the same choice ends here
  // and sends nothing.
  if (!wb_Role1 || FPowerRatio == wb_Role1->FInnerForceRatio) return;
  if (wb_MsgSender) SendInnerForceRatio(*wb_MsgSender, FPowerRatio);
  if (wb_NoteForm) wb_NoteForm->AddMessage("设定内力为" + StepLabel(FPowerRatio / 10), 0);
  wb_Role1->FInnerForceRatio = FPowerRatio;
}

int32_t Twb_InpowerForm::StepAt(int32_t x, int32_t y) const {
  const int32_t dx = x - Left, dy = y - Top;
  // The 96 by 16 rectangles stand on a grid of 110 by 20, so the gaps between them give 0 and
  // MouseDown keeps the earlier choice.
  for (int32_t k = 1; k <= kSteps; ++k)
    if (dx >= StepX(k) && dx < StepX(k) + kStepWidth && dy >= StepY(k) && dy < StepY(k) + kStepHeight) return k;
  return 0;
}

void Twb_InpowerForm::MouseDown(TShiftState, int, int) {
  // The press is placed where the window stack last saw the mouse.
  if (!wb_MenuHandler) return;
  if (const int32_t step = StepAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY); step != 0)
    FPowerRatio = static_cast<uint8_t>(step * 10);
}

void Twb_InpowerForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 20, Top + 25, 1, "设定内力成数", 18, 96, 0, 0x0841, tsPlain);
  const int32_t hovered = StepAt(FMouseX, FMouseY);
  for (int32_t k = 1; k <= kSteps; ++k) {
    const int32_t x = Left + StepX(k), y = Top + StepY(k);
    if (k == hovered)
      p.DrawText(0, x, y, 0, kLabels[k], 18, 128, 0x07E0, 0x001F, tsPlain);
    else
      p.DrawText(0, x, y, 1, kLabels[k], 18, 128, 0, k * 10 == FPowerRatio ? 0xF800 : 0x0841, tsPlain);
  }
}

void Twb_InpowerForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FMouseX = handler.MouseX;
  FMouseY = handler.MouseY;
  Paint();
  if (FMouseX >= Left && FMouseX < Left + Width && FMouseY >= Top && FMouseY < Top + Height) handler.Hover = this;
  DrawChildren(handler);
}
