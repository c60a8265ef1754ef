/*
 * Turns a command code into an icon and a name, and reports presses and drags through its
 * callbacks. SetCommand settles code, picture and the empty flag together, and that flag then
 * blocks the hint, the press and the drag. A drag runs from RightMouseDown to RightMouseUp, and in
 * between Paint draws the icon at the pointer instead of in the row.
 */
#include "hud/TagButton.h"

#include "hud/CommandForm.h"
#include "ui/Image.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
// The dragged icon is centred on the pointer.
constexpr int kIconHalf = 18;

// Group 8 is shown with the command panel's group 6.
int32_t PanelGroup(int32_t group) { return group == 8 ? 6 : group; }
}  // namespace

Twb_TagButton::Twb_TagButton(Twb_GrBasic* parent) : Twb_Button(parent) {}

// Code 3012 gives group 3 and so index 12. A negative code begins with a minus sign and gives -1.
int32_t Twb_TagButton::GroupOf(int32_t Code) {
  const std::string text = std::to_string(Code);
  return text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
}

std::string Twb_TagButton::CommandName(int32_t Code) {
  const int32_t group = GroupOf(Code);
  // Groups without names return an empty string, which DrawHint takes as no hint. 8012 passes and
  // is looked up as group 6, index 12.
  if ((group < 1 || group > 5) && group != 8) return {};
  return Twb_CommandForm::GetCommandName(PanelGroup(group), IndexOf(Code));
}

void Twb_TagButton::SetCode(int32_t Code) {
  FCode = Code;
  FEmpty = 0;
}

void Twb_TagButton::SetCommand(int32_t Code) {
  FCode = Code;
  if (Code == -1) {
    FEmpty = 1;
    Picture = -1;
    return;
  }
  FEmpty = 0;
  const int32_t picture = Twb_CommandForm::GetCommandPicture(PanelGroup(GroupOf(Code)), IndexOf(Code));
  Picture = picture;
  // FCode keeps the code even though the button now counts as empty.
  if (picture == -1) FEmpty = 1;
}

void Twb_TagButton::Paint() {
  // The pressed frame ends after its time even while the button is held.
  ReleasePressed();
  if (Picture == -1) return;
  const TRect src{State * Width, 0, State * Width + Width, Height};
  if (FDragging && wb_MenuHandler) {
    WidgetPaint().DrawPictureRect(Picture, wb_MenuHandler->MouseX - kIconHalf, wb_MenuHandler->MouseY - kIconHalf, src,
                                  true);
  } else {
    const TPoint o = ParentOrigin();
    WidgetPaint().DrawPictureRect(Picture, o.X + Left, o.Y + Top, src, true);
  }
  DrawCaption();
}

void Twb_TagButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HoverIfInside(handler);
}

void Twb_TagButton::DrawHint() {
  if (FEmpty || FDragging) return;
  const std::string name = CommandName(FCode);
  if (name.empty()) return;
  Twb_CommandForm::DrawCommandHint(ScreenOrigin(), name);
}

void Twb_TagButton::MouseDown(TShiftState, int, int) {
  if (FEmpty || !StartPress()) return;
  if (OnClick) OnClick(FCode);
}

void Twb_TagButton::RightMouseDown(TShiftState, int, int) {
  if (!Enabled || FEmpty) return;
  FDragging = 1;
  BeginWidgetDrag(this);
  WidgetPaint().CopyPictureIconToShared(Picture);
  if (OnDragStart) OnDragStart();
}

void Twb_TagButton::RightMouseUp(TShiftState, int, int) {
  if (!FDragging) return;
  // Cleared before the callback, so OnDrop sees a button that is no longer dragged. A release
  // without a drag has already returned.
  FDragging = 0;
  TObject* target = EndWidgetDrag(this);
  if (OnDrop) OnDrop(this, target);
}
