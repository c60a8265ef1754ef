/*
 * Keeps a position, a thumb and the range of shown entries in step. The buttons change the
 * position and then place the thumb from it; dragging works the other way round, and releasing the
 * thumb snaps it to the exact place of its position. TTol_Scroll2 reuses both conversions and
 * replaces the page range with one that starts at the position.
 */
#include "ui/kits/Tol_Scroll.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int32_t kCapRows = 10;
constexpr int32_t kStripHeight = 296;

template <class T>
T* MakePart(Twb_GrBasic* form, const char* picture, int32_t w, int32_t h) {
  auto* part = new T(form);
  part->Picture = WidgetPaint().PictureNo(picture);
  part->SetBounds(0, 0, w, h);
  part->Visible = true;
  part->Enabled = true;
  return part;
}
}  // namespace

TTol_Scroll::TTol_Scroll(Twb_GrBasic* form, uint8_t orientation) : Form(form) {
  UpButton = MakePart<Twb_Button>(form, "scr007", 12, 12);
  DownButton = MakePart<Twb_Button>(form, "scr008", 12, 12);
  Thumb = MakePart<Twb_ScrollButton>(form, "scr005", 10, 10);
  Thumb->Orientation = orientation;
  // The handlers hold a bare pointer to the bar, while the form owns the parts, so the bar must
  // live as long as the parts can still be used. The thumb handlers call virtual methods, so
  // TTol_Scroll2's versions run for its bars.
  UpButton->OnPress = [this](TShiftState, int) { ScrollUp(); };
  DownButton->OnPress = [this](TShiftState, int) { ScrollDown(); };
  Thumb->OnMove = [this] { PositionFromThumb(); };
  Thumb->OnRelease = [this](TShiftState, int) { ThumbFromPosition(); };
}

// With Y 0 and Height 100 the track covers 16 to 84, the down button starts at 88 and the thumb's
// top travels from 15 to 78. The parts take form coordinates, but SetTrack adds the form's corner
// once, so the form must be in its place before this call.
void TTol_Scroll::SetSkin(int32_t X, int32_t Y, int32_t Width, int32_t Height) {
  TrackPicture = WidgetPaint().PictureNo("scr004");
  SetTrack(X + 1, Y + 16, Width, Height - 31);
  UpButton->SetBounds(X, Y + 1, UpButton->Width, UpButton->Height);
  DownButton->SetBounds(X, Y + Height - 12, DownButton->Width, DownButton->Height);
  Thumb->Left = X + 1;
  Thumb->MinPos = Y + 15;
  Thumb->MaxPos = std::max(Y + 15, Y + Height - 22);
  Thumb->Top = Thumb->MinPos;
  Skinned = true;
}

void TTol_Scroll::SetTrack(int32_t X, int32_t Y, int32_t Width, int32_t Height) {
  if (!Form) return;
  const auto u16 = [](int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 0xFFFF)); };
  TrackX = u16(X + Form->Left);
  TrackY = u16(Y + Form->Top);
  TrackWidth = u16(Width);
  TrackHeight = u16(Height);
}

void TTol_Scroll::SetPageSize(int32_t N) {
  PageSize = N;
  FirstShown = 0;
  LastShown = N - 1;
}

void TTol_Scroll::SetMax(int32_t N) {
  Maximum = N;
  ThumbFromPosition();
}

void TTol_Scroll::SetPosition(int32_t P) {
  if (P < 0 || P > Maximum || P == Position) return;
  Position = P;
  // Pages do not overlap: position 2 with a page size of 10 shows 20 to 29.
  FirstShown = P * PageSize;
  LastShown = FirstShown + PageSize - 1;
}

void TTol_Scroll::ScrollUp() {
  if (Position <= 0) return;
  SetPosition(Position - 1);
  ThumbFromPosition();
}

void TTol_Scroll::ScrollDown() {
  if (Position >= Maximum) return;
  SetPosition(Position + 1);
  ThumbFromPosition();
}

void TTol_Scroll::PositionFromThumb() {
  // A skin too short to give the thumb any travel leaves the position alone.
  const int32_t span = Thumb->MaxPos - Thumb->MinPos;
  if (span <= 0) return;
  const int32_t before = Position;
  // The travel is cut into Maximum + 1 equal bands: with Maximum 4 and 100 pixels of travel, an
  // offset of 45 gives 45 * 5 / 100 = 2. The product is taken in 64 bits so that a large maximum
  // cannot overflow it.
  SetPosition(static_cast<int32_t>(static_cast<int64_t>(Thumb->Top - Thumb->MinPos) * (Maximum + 1) / span));
  if (Position != before && OnChange) OnChange();
}

void TTol_Scroll::ThumbFromPosition() {
  if (Maximum <= 0) {
    Thumb->Top = Thumb->MinPos;
    return;
  }
  // Here the division is by Maximum, so that position 0 and the maximum land on the two ends;
  // position 2 of 4 sits at half the travel. OnChange is called even if the position is the same,
  // as after a release or SetMax, so a handler that calls SetMax with a positive number would
  // re-enter without end.
  Thumb->Top = Thumb->MinPos + static_cast<int32_t>(static_cast<int64_t>(Thumb->MaxPos - Thumb->MinPos) * Position /
                                                    Maximum);
  if (OnChange) OnChange();
}

void TTol_Scroll::Paint() {
  if (TrackPicture < 0) return;
  IWidgetPaint& p = WidgetPaint();
  // The strip is drawn from its top, then its lower end is laid over the bottom of the track. A
  // track 69 high gets strip rows 286 to 295 at its offset 59; one 300 high gets rows 10 to 295 at
  // offset 14, which also fills what the first copy could not reach.
  p.DrawPictureRect(TrackPicture, TrackX, TrackY, TRect{0, 0, TrackWidth, TrackHeight}, true);
  if (!Skinned) return;
  // The strip's last rows are the bottom cap.
  if (TrackHeight >= kStripHeight - kCapRows)
    p.DrawPictureRect(TrackPicture, TrackX, TrackY + TrackHeight - (kStripHeight - kCapRows),
                      TRect{0, kCapRows, kCapRows, kStripHeight}, true);
  else
    p.DrawPictureRect(TrackPicture, TrackX, TrackY + TrackHeight - kCapRows,
                      TRect{0, kStripHeight - kCapRows, kCapRows, kStripHeight}, true);
}

// ---- TTol_Scroll2 ----

void TTol_Scroll2::ShowFromPosition() {
  FirstShown = Position;
  // The second bound takes effect only when SetMax has lowered the maximum below the present
  // position.
  LastShown = std::min(Position + PageSize - 1, Maximum + PageSize - 1);
}

void TTol_Scroll2::PositionFromThumb() {
  TTol_Scroll::PositionFromThumb();
  ShowFromPosition();
}

void TTol_Scroll2::ThumbFromPosition() {
  TTol_Scroll::ThumbFromPosition();
  ShowFromPosition();
}
