/*
 * A scrolling pop-up list drawn in one of several fixed looks. The owner fills Items and sets
 * VisibleRows, then calls Open, which fixes the counts and the scroll position. TopIndex is the
 * shared state: the buttons, the thumb and the clamping in Open change it, while painting and hit
 * testing add it to a visible row to find the item. A click reports the item's index through
 * OnPicked and leaves closing to the owner.
 */
#include "features/lanterns/cs_AirLightList.h"

#include <algorithm>
#include <array>

#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"

namespace {
// The first entry doubles as the fallback for unknown keys, so its place matters.
const std::array<TAirLightLook, 4> kAirLightLooks = {{
    {"tnd005", 86, 107, 70, 6, 70, 90, 72, 17, 81, 72, 6, 85, 5, 5, 5, 224, 0xFFE0, 0xF800, 0xFFFF, 0xFFE0},
    {"tnd006", 474, 107, 458, 3, 458, 92, 460, 13, 83, 460, 6, 92, 5, 5, 5, 448, 0xFFE0, 0xF800, 0xF800, 0xFFE0},
    {"add007", 254, 300, 230, 13, 230, 276, 232, 23, 266, 231, 15, 270, 15, 15, 15, 230, 0x001F, 0x07E0, 0x0841,
     0x001F},
    {"alf001", 599, 422, 518, 87, 518, 314, 520, 98, 304, 0, 0, 0, 75, 90, 75, 525, 0xFFE0, 0xF800, 0xFFFF, 0xFFE0},
}};

int32_t AirLightPicture(const char* Key) { return WidgetPaint().PictureNo(Key); }
}  // namespace

const TAirLightLook& Tcs_AirLightList::LookOf(const std::string& Key) {
  for (const TAirLightLook& l : kAirLightLooks)
    if (Key == l.Key) return l;
  return kAirLightLooks[0];
}

Tcs_AirLightList::Tcs_AirLightList(const std::string& LookKey) : Look(LookKey), FLook(LookOf(LookKey)) {
  SetBounds(0, 0, FLook.Width, FLook.Height);
  // Uses the key of the look found, not the one asked for, so an unknown key gets a picture that
  // fits the fallback's measures.
  Picture = AirLightPicture(FLook.Key);
  auto button = [this](const char* key, int32_t x, int32_t y, int32_t w, int32_t h, std::function<void()> act) {
    auto* b = new Twb_Button(this);
    b->SetBounds(x, y, w, h);
    b->Picture = AirLightPicture(key);
    b->OnPress = [act = std::move(act)](TShiftState, int) { act(); };
    b->SetVisible(true);
    return b;
  };
  if (Look == "alf001") {
    auto* close = new Twb_CloseButton(this);
    close->SetBounds(555, 28, 16, 16);
    close->Picture = AirLightPicture("cls002");
    close->OnPress = [this](TShiftState, int) {
      // Closing by this button rewinds the list; Close alone keeps the scroll position for the
      // next opening.
      TopIndex = 0;
      Close();
    };
    close->SetVisible(true);
    CloseButton = close;
  }
  UpButton = button("lvr008", FLook.UpX, FLook.UpY, 12, 12, [this] { ScrollUp(); });
  DownButton = button("lvr009", FLook.DownX, FLook.DownY, 12, 12, [this] { ScrollDown(); });
  Thumb = AddScrollThumb(this, AirLightPicture("scr005"), FLook.ThumbX, FLook.ThumbMin, 10, 10, 1, FLook.ThumbMin,
                         FLook.ThumbMax);
  Thumb->OnMove = [this] { ThumbDragged(); };
  if (FLook.TrackHeight > 0) TrackPicture = AirLightPicture("scr004");
}

void Tcs_AirLightList::Open(uint8_t NewMode) {
  Mode = NewMode;
  ItemCount = static_cast<int32_t>(Items.size());
  RowCount = std::min(VisibleRows, ItemCount);
  // The old position is kept if it still fits. With 26 items and 6 visible rows TopIndex may run
  // from 0 to 20; a list shorter than the page is held at 0.
  TopIndex = std::clamp(TopIndex, 0, std::max(0, ItemCount - VisibleRows));
  PlaceThumb();
  if (!wb_MenuHandler) return SetVisible(true);
  if (!wb_MenuHandler->OnStack(this)) wb_MenuHandler->AddForm(this);
  // Releases the current modal state before the list is shown and focused.
  wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->CancelHide(this);
  wb_MenuHandler->ShowLater(this);
  wb_MenuHandler->SetFocus(this);
}

void Tcs_AirLightList::Close() {
  if (wb_MenuHandler) {
    wb_MenuHandler->CancelShow(this);
    wb_MenuHandler->HideLater(this);
  } else {
    SetVisible(false);
  }
}

void Tcs_AirLightList::ScrollUp() {
  if (TopIndex > 0) --TopIndex;
  PlaceThumb();
}

void Tcs_AirLightList::ScrollDown() {
  if (TopIndex < ItemCount - VisibleRows) ++TopIndex;
  PlaceThumb();
}

// Spreads the hidden rows over the thumb's travel: with 64 pixels and 20 hidden rows, TopIndex 10
// sits 32 below ThumbMin. With nothing hidden it rests at ThumbMin, which also avoids dividing by
// zero.
void Tcs_AirLightList::PlaceThumb() {
  if (!Thumb) return;
  const int32_t hidden = ItemCount - VisibleRows;
  Thumb->SetPos(hidden <= 0 ? FLook.ThumbMin : FLook.ThumbMin + TopIndex * (FLook.ThumbMax - FLook.ThumbMin) / hidden);
}

// The reverse of PlaceThumb, rounded down: 32 pixels of 64 with 20 hidden rows give TopIndex 10.
// The thumb is not placed again, so it stays where the pointer dragged it.
void Tcs_AirLightList::ThumbDragged() {
  const int32_t hidden = ItemCount - VisibleRows;
  if (hidden <= 0 || !Thumb) return;
  TopIndex = std::clamp((Thumb->Pos() - FLook.ThumbMin) * hidden / (FLook.ThumbMax - FLook.ThumbMin), 0, hidden);
}

// Takes screen coordinates and returns a visible row, not an item. Both side edges count as
// inside; a row's lower edge does not.
int32_t Tcs_AirLightList::RowAt(int32_t X, int32_t Y) const {
  if (X < Left + FLook.HitLeft || X > Left + FLook.HitRight) return -1;
  for (int32_t r = FirstRow; r < RowCount; ++r) {
    const int32_t top = Top + FLook.RowY + kRowPitch * r;
    if (Y >= top && Y < top + kRowHeight) return r;
  }
  return -1;
}

void Tcs_AirLightList::MouseDown(TShiftState, int X, int Y) {
  const int32_t r = RowAt(X, Y);
  if (r < 0) return;
  // Visible row 2 with TopIndex 10 is item 12.
  const int32_t s = TopIndex + r;
  if (s < 0 || s >= ItemCount) return;
  Selected = s;
  // Other modes only mark the selection. The callback comes last, after Selected is stored.
  if ((Mode == kSubjects || Mode == kWishes || Mode == kNames) && OnPicked) OnPicked(s);
}

void Tcs_AirLightList::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Paint gets no handler, so the pointer's place is saved for it before the base class draws.
  FMouseX = Handler.MouseX;
  FMouseY = Handler.MouseY;
  Twb_PopForm::Draw(Handler);
}

void Tcs_AirLightList::Paint() {
  IWidgetPaint& p = WidgetPaint();
  if (Picture >= 0) p.DrawPicture(Picture, Left, Top, true);
  if (TrackPicture >= 0)
    p.DrawPictureRect(TrackPicture, Left + FLook.TrackX, Top + FLook.TrackY, TRect{0, 0, 10, FLook.TrackHeight}, true);
  const int32_t hover = RowAt(FMouseX, FMouseY);
  for (int32_t r = FirstRow; r < RowCount; ++r) {
    const size_t item = static_cast<size_t>(TopIndex + r);
    // RowCount dates from Open; this stops the loop if Items has shrunk since.
    if (item >= Items.size()) break;
    const int32_t x = Left + FLook.RowX, y = Top + FLook.RowY + kRowPitch * r;
    const bool lit = r == hover;
    const uint16_t text = lit ? FLook.PointerText : FLook.OtherText, shade = lit ? FLook.PointerShade : 0;
    p.DrawText(0, x, y, lit ? 0 : 1, Items[item], kRowHeight, 0, shade, text, 0);
    // The selected item is drawn a second time over the first text, so its colour wins even under
    // the pointer.
    if (static_cast<int32_t>(item) == Selected) p.DrawText(0, x, y, 1, Items[item], kRowHeight, 0, 0, FLook.SelectedText, 0);
    // The second column may be shorter than Items; rows beyond its end show the name alone.
    if (ShowSecondColumn && item < SecondColumn.size())
      p.DrawText(0, x + kSecondColumn, y, lit ? 0 : 1, SecondColumn[item], kRowHeight, 0, shade, text, 0);
  }
}
