#include "ui/Ozm_ScrollBar.h"

#include <algorithm>

#include "engine/util/FrameClock.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

TOzm_ScrollBar::TOzm_ScrollBar(Twb_GrBasic* parent) : Twb_GrBasic(nullptr) {
  IWidgetPaint& p = WidgetPaint();
  TrackPicture = p.PictureNo("cwugon21");
  BackPicture = p.PictureNo("vscrBG");
  UpButton = new Twb_Button(parent);
  UpButton->SetBounds(230, 60, 15, 15);
  SetButtonPicture(*UpButton, "cwugon22");
  UpButton->OnPress = [this](TShiftState, int) { LineUp(); };
  DownButton = new Twb_Button(parent);
  DownButton->SetBounds(230, Height - 32, 15, 15);
  SetButtonPicture(*DownButton, "cwugon23");
  DownButton->OnPress = [this](TShiftState, int) { LineDown(); };
  Thumb = new Twb_ScrollButton(parent);
  Thumb->SetBounds(231, 78, 13, 13);
  Thumb->Picture = p.PictureNo("cwugon24");
  Thumb->Orientation = 1;
  Thumb->MinPos = 78;
  Thumb->MaxPos = Height - 50;
  Thumb->Visible = true;
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this](TShiftState, int) { PlaceThumb(); };
  if (parent) parent->AddChild(this);
}

int32_t TOzm_ScrollBar::UpBottom() const { return UpButton->Top + UpButton->Height; }
int32_t TOzm_ScrollBar::ThumbBottom() const { return Thumb->Top + Thumb->Height; }

void TOzm_ScrollBar::Layout() {
  Thumb->Left = UpButton->Left;
  Thumb->Top = UpBottom() + 3;
  Thumb->MinPos = Thumb->Top;
  // Buttons that overlap leave no track rather than a negative one.
  TrackLength = static_cast<uint16_t>(std::clamp(DownButton->Top - UpBottom() - 4, 0, 0xFFFF));
  Thumb->MaxPos = UpBottom() + 2 + TrackLength - Thumb->Height;
  const int32_t pic = TrackPictureHeight;
  const int32_t keep = std::max(pic - 20, 0);  // rows kept from the top of the picture
  if (TrackLength > 20 && TrackLength < pic) {
    UpperSliceHeight = static_cast<uint16_t>(TrackLength - 20);
    LowerSliceTop = static_cast<uint16_t>(keep);
  } else if (TrackLength <= 20) {
    // A very short track shows only the top of the picture, cut to the track.
    UpperSliceHeight = TrackLength;
    LowerSliceTop = static_cast<uint16_t>(pic);
  } else {
    // A track longer than twice the kept rows starts the lower slice at the picture's
    // top instead of above it.
    UpperSliceHeight = static_cast<uint16_t>(keep);
    LowerSliceTop = static_cast<uint16_t>(std::max(pic + keep - TrackLength, 0));
  }
  TrackX = UpButton->Left;
  TrackY = UpBottom() + 2;
  PageRows = RowPitch == 0 ? 0 : TrackLength / RowPitch;
  SetCount(0);
}

void TOzm_ScrollBar::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  UpButton->SetBounds(left, top, UpButton->Width, UpButton->Height);
  DownButton->SetBounds(left, top + height - DownButton->Height, DownButton->Width, DownButton->Height);
  Layout();
}

void TOzm_ScrollBar::SetUpButtonBounds(uint16_t left, uint16_t top, uint16_t width, uint16_t height) {
  UpButton->SetBounds(left, top, width, height);
  Layout();
}

void TOzm_ScrollBar::SetDownButtonBounds(uint16_t left, uint16_t top, uint16_t width, uint16_t height) {
  DownButton->SetBounds(left, top, width, height);
  Layout();
}

void TOzm_ScrollBar::SetThumbBounds(uint16_t left, uint16_t top, uint16_t width, uint16_t height) {
  Thumb->SetBounds(left, top, width, height);
}

void TOzm_ScrollBar::SetUpButtonPicture(const std::string& key) { SetButtonPicture(*UpButton, key); }
void TOzm_ScrollBar::SetDownButtonPicture(const std::string& key) {
  SetButtonPicture(*DownButton, key);
}
void TOzm_ScrollBar::SetThumbPicture(const std::string& key) { Thumb->Picture = WidgetPaint().PictureNo(key); }
void TOzm_ScrollBar::SetTrackPicture(const std::string& key) { TrackPicture = WidgetPaint().PictureNo(key); }
void TOzm_ScrollBar::SetBackPicture(const std::string& key) { BackPicture = WidgetPaint().PictureNo(key); }

void TOzm_ScrollBar::SetCount(int32_t n) {
  RowCount = n;
  if (n >= 0 && n <= 10)
    RepeatDelay = 200;
  else if (n >= 11 && n <= 20)
    RepeatDelay = 150;
  else if (n >= 21 && n <= 30)
    RepeatDelay = 100;
  else
    RepeatDelay = 60;
}

void TOzm_ScrollBar::ScrollToTop() {
  FirstRow = 0;
  Thumb->Top = UpBottom() + 3;
}

void TOzm_ScrollBar::ScrollToBottom() {
  if (RowCount <= PageRows) return;
  FirstRow = 0;
  Thumb->Top = Thumb->MinPos;
  while (Thumb->Top < Thumb->MaxPos) {
    const int32_t before = FirstRow;
    LineDown();
    PlaceThumb();
    if (FirstRow == before) break;  // the last row is reached
  }
}

void TOzm_ScrollBar::LineUp() {
  if (FirstRow <= 0) return;
  --FirstRow;
  PlaceThumb();
}

void TOzm_ScrollBar::LineDown() {
  if (FirstRow >= RowCount - PageRows) return;
  ++FirstRow;
  PlaceThumb();
}

void TOzm_ScrollBar::ThumbMoved() {
  if (PageRows >= RowCount) return;
  const int64_t span = int64_t{Thumb->MaxPos} - Thumb->MinPos;
  if (span <= 0) return;  // a thumb with no room stands for no row
  FirstRow = static_cast<int32_t>((int64_t{Thumb->Top} - Thumb->MinPos) * (RowCount - PageRows) / span);
}

void TOzm_ScrollBar::PlaceThumb() {
  if (RowCount <= PageRows) {
    Thumb->Top = Thumb->MinPos;
    return;
  }
  Thumb->Top = static_cast<int32_t>(Thumb->MinPos +
                                    (int64_t{Thumb->MaxPos} - Thumb->MinPos) * FirstRow / (RowCount - PageRows));
}

void TOzm_ScrollBar::ShiftBy(int32_t Dy) {
  Top += Dy;
  UpButton->Top += Dy;
  DownButton->Top += Dy;
  Thumb->Top += Dy;
  Thumb->MinPos += Dy;
  Thumb->MaxPos += Dy;
  TrackY += Dy;
}

void TOzm_ScrollBar::SetShown(bool value) {
  UpButton->SetVisible(value);
  DownButton->SetVisible(value);
  Thumb->SetVisible(value);
  SetVisible(value);
}

void TOzm_ScrollBar::Paint() {
  if (!Visible || TrackPicture < 0) return;
  const TPoint o = ParentOrigin();
  IWidgetPaint& p = WidgetPaint();
  const int32_t x = o.X + TrackX, y = o.Y + TrackY;
  p.DrawPictureRect(TrackPicture, x, y, TRect{0, 0, TrackWidth, UpperSliceHeight}, true);
  if (LowerSliceTop < TrackPictureHeight)
    p.DrawPictureRect(TrackPicture, x, y + UpperSliceHeight, TRect{0, LowerSliceTop, TrackWidth, TrackPictureHeight},
                      true);
}

bool TOzm_ScrollBar::InTrackAbove(TPoint o, int x, int y, int32_t bottomGap) const {
  return x >= o.X + TrackX && x < o.X + TrackX + TrackWidth && y >= o.Y + TrackY && y < o.Y + Thumb->Top - bottomGap;
}

bool TOzm_ScrollBar::InTrackBelow(TPoint o, int x, int y, int32_t topGap) const {
  return x >= o.X + TrackX && x < o.X + TrackX + TrackWidth && y >= o.Y + ThumbBottom() + topGap &&
         y < o.Y + TrackY + TrackLength;
}

void TOzm_ScrollBar::RepeatStep(bool up) {
  if (wb_NowTime - LastStepTime <= RepeatDelay) return;
  if (up)
    LineUp();
  else
    LineDown();
  LastStepTime = wb_NowTime;
}

void TOzm_ScrollBar::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The held part of the track lights up with the back picture. Everything is placed
  // against the window's client origin, as the track and the buttons are.
  const TPoint o = ParentOrigin();
  IWidgetPaint& p = WidgetPaint();
  const bool lit = BackPicture >= 0 && RowCount > PageRows;
  if (TrackAboveHeld) {
    RepeatStep(true);
    const int32_t rows = std::clamp(Thumb->Top - UpBottom(), 0, static_cast<int32_t>(BackPictureHeight));
    if (lit) p.DrawPictureRect(BackPicture, o.X + Left, o.Y + TrackY, TRect{0, 0, TrackWidth, rows}, true);
  }
  if (TrackBelowHeld) {
    RepeatStep(false);
    const int32_t from = std::clamp(BackPictureHeight - TrackLength + Thumb->Top - UpButton->Top - 4, 0,
                                    static_cast<int32_t>(BackPictureHeight));
    if (lit)
      p.DrawPictureRect(BackPicture, o.X + Left, o.Y + ThumbBottom() - 1, TRect{0, from, TrackWidth, BackPictureHeight},
                        true);
  }
  if (InTrackAbove(o, handler.MouseX, handler.MouseY, 2) || InTrackBelow(o, handler.MouseX, handler.MouseY, 2))
    handler.Hover = this;
}

void TOzm_ScrollBar::MouseDown(TShiftState, int x, int y) {
  const TPoint o = ParentOrigin();
  if (InTrackAbove(o, x, y, 0)) {
    LineUp();
    TrackAboveHeld = 1;
    LastStepTime = wb_NowTime;
  } else if (InTrackBelow(o, x, y, 0)) {
    LineDown();
    TrackBelowHeld = 1;
    LastStepTime = wb_NowTime;
  } else {
    TrackAboveHeld = 0;
    TrackBelowHeld = 0;
  }
}

void TOzm_ScrollBar::MouseUp(TShiftState, int, int) {
  TrackAboveHeld = 0;
  TrackBelowHeld = 0;
}
