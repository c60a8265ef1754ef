/*
 * Joins a text editor to a pop-up list. A press on the combo box's button toggles the pop-up, a
 * click on a row goes through MouseDown and PickEntry to OnSelect, and the handler copies
 * SelectedText into the editor. The pop-up keeps its scroll position twice, as TopIndex and as the
 * thumb's Top: the scroll buttons change the first and call UpdateThumb, a drag changes the second
 * and calls TopFromThumb. The combo box forwards its list calls to the pop-up and has to cope with
 * having none after FreePopup.
 */
#include "ui/kits/TB_ComboBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/util/Rounding.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_Image.h"

namespace {
constexpr int32_t kComboRowHeight = 20;
constexpr int32_t kRowWidth = 130;
constexpr int32_t kFullHeight = 199;

TB_Image* MakeImage(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top, int32_t width,
                    int32_t height) {
  auto* image = new TB_Image(parent);
  if (picture) image->Picture = WidgetPaint().PictureNo(picture);
  image->SetBounds(left, top, width, height);
  return image;
}

Twb_Button* MakeButton(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top, int32_t width,
                       int32_t height) {
  auto* button = new Twb_Button(parent);
  SetButtonPicture(*button, picture);
  button->SetBounds(left, top, width, height);
  return button;
}
}  // namespace

// ---- TB_SelectForm ----

TB_SelectForm::TB_SelectForm() {
  SetBounds(0, 32, 140, kFullHeight);
  Picture = WidgetPaint().PictureNo("wix001");
  // In this order: the first child is drawn last, so the thumb lies over the track.
  Thumb = MakeImage(this, "cwugon24", 140, 15, 13, 13);
  Thumb->OnDown = [this](int32_t) {
    Dragging = true;
    // Keeps the distance between the mouse and the thumb's top, so the thumb does not jump at the
    // press. With Top 272 and the thumb at 15, a press at y 292 stores 5.
    DragOffset = (wb_MenuHandler ? wb_MenuHandler->MouseY : 0) - Top - Thumb->Top;
  };
  Thumb->OnUp = [this](int32_t) { Dragging = false; };
  UpButton = MakeButton(this, "cwugon22", 140, 0, 15, 15);
  UpButton->OnPress = [this](TShiftState, int) { ScrollUp(); };
  DownButton = MakeButton(this, "cwugon23", 140, 185, 15, 15);
  DownButton->OnPress = [this](TShiftState, int) { ScrollDown(); };
  Track = MakeImage(this, "cwugon21", 140, 0, 15, 200);
  Corner = MakeImage(this, nullptr, 143, 180, 10, 10);
  // Has to follow SetBounds, which resets SourceRect to the image's own size.
  Corner->SourceRect = TRect{0, 286, 10, 296};
}

void TB_SelectForm::Clear() {
  Items.clear();
  TopIndex = 0;
  SelectedText.clear();
  SelectedIndex = -1;
}

std::string TB_SelectForm::GetItem(int32_t index) const {
  return index >= 0 && index < Count() ? Items[static_cast<size_t>(index)] : std::string();
}

int32_t TB_SelectForm::IndexOf(const std::string& text) const {
  const auto it = std::find(Items.begin(), Items.end(), text);
  return it == Items.end() ? -1 : static_cast<int32_t>(it - Items.begin());
}

// The index must be a valid entry; both callers check it. The selection is stored before the event
// because the handlers read it from here. Nothing may touch the form after the call: without a
// window stack, freeing the combo box deletes this form at once.
void TB_SelectForm::PickEntry(int32_t index) {
  SelectedIndex = index;
  SelectedText = Items[static_cast<size_t>(index)];
  // A copy: the pick may free the combo box, which clears the event.
  if (const TNotify select = OnSelect) select();
}

void TB_SelectForm::Select(int32_t index) {
  // With TopIndex 3 the entries 3 to 11 are accepted, as far as they exist. TopIndex is never
  // negative, so the first test also rejects -1.
  if (index < TopIndex || index > TopIndex + kRows - 1 || index >= Count()) return;
  PickEntry(index);
}

void TB_SelectForm::SetListHeight(int32_t h) {
  // For h = 106 this is 91: the thumb, 13 high, then ends at 104, just above the down button at
  // 106. The form's own Height, which Paint goes by, is not changed here.
  ThumbMax = h + 15 - 30;
  DownButton->SetBounds(140, h, 15, 15);
  Track->SetBounds(140, 0, 15, h);
  Corner->SetBounds(140, 0, 15, h);
}

void TB_SelectForm::ScrollUp() {
  // TopIndex is unsigned, so going below 0 would wrap to 65535.
  if (TopIndex == 0) return;
  --TopIndex;
  UpdateThumb();
}

void TB_SelectForm::ScrollDown() {
  // Stops at the last full page: 12 entries with 9 rows scroll no further than TopIndex 3.
  if (TopIndex + VisibleRows >= Count()) return;
  ++TopIndex;
  UpdateThumb();
}

void TB_SelectForm::UpdateThumb() {
  const int32_t rest = Count() - VisibleRows;
  // Also keeps the division below from meeting a zero rest when all entries fit.
  if (rest <= 0 || TopIndex > rest) return;
  // With 12 entries, rest is 3 and the default travel 172 - 15 = 157, so TopIndex 1 gives 15 + 52
  // = 67.
  const int32_t top = ThumbMin + RoundHalfEven(static_cast<double>(TopIndex) * (ThumbMax - ThumbMin) / rest);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  Thumb->Top = std::clamp(top, ThumbMin, std::max(ThumbMin, ThumbMax));
}

void TB_SelectForm::TopFromThumb() {
  const int32_t rest = Count() - VisibleRows;
  // A list too short for its thumb's travel has nothing to follow.
  if (rest < 0 || ThumbMax <= ThumbMin) return;
  // The reverse of UpdateThumb: with 12 entries a thumb at 67 gives 52 / 157 * 3 = 0.99, rounded
  // to 1.
  const int32_t top = RoundHalfEven(double(Thumb->Top - ThumbMin) / (ThumbMax - ThumbMin) * rest);
  const auto clamped = static_cast<uint16_t>(std::clamp(top, 0, std::min(rest, 0xFFFF)));
  if (clamped != TopIndex) TopIndex = clamped;
}

TRect TB_SelectForm::RowRect(int row) const {
  // Row 2 runs from Top + 48 to Top + 68. Paint and MouseDown both use this rectangle and leave
  // out its right and bottom edges, so a point on the border belongs to one row only.
  return TRect{Left + 8, Top + 8 + kComboRowHeight * row, Left + 138, Top + 28 + kComboRowHeight * row};
}

void TB_SelectForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  if (Height >= kFullHeight) {
    p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, Width, Height}, true);
  } else {
    // The picture's top and its bottom, with the middle cut out.
    p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, Width, Height}, true);
    // For a Height of 106 the source rows 113 to 199 land on Top + 20 to Top + 106, so only the
    // first 20 rows of the draw above stay visible.
    p.DrawPictureRect(Picture, Left, Top + 20, TRect{0, 219 - Height, Width, kFullHeight}, true);
  }
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (int r = 0; r < kRows && TopIndex + r < Count(); ++r) {
    const TRect rect = RowRect(r);
    const bool hover = mx >= rect.Left && mx < rect.Right && my >= rect.Top && my < rect.Bottom;
    p.DrawText(0, rect.Left, rect.Top, 1, Items[static_cast<size_t>(TopIndex + r)], kComboRowHeight, kRowWidth,
               hover ? HoverBack : RowBack, TextColor, 0);
  }
}

void TB_SelectForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Dragging) {
    // The mouse's y less the stored offset gives the thumb's new place: y 312 with offset 5 and
    // Top 272 gives 35. The rows were painted already, so they follow in the next frame.
    Thumb->Top = std::clamp(handler.MouseY - DragOffset - Top, ThumbMin, std::max(ThumbMin, ThumbMax));
    TopFromThumb();
  }
  // Claims the hover, then the children draw (and claim it over their own parts).
  Twb_Form::Draw(handler);
}

void TB_SelectForm::MouseDown(TShiftState, int x, int y) {
  for (int r = 0; r < kRows && TopIndex + r < Count(); ++r) {
    const TRect rect = RowRect(r);
    if (x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom) {
      PickEntry(TopIndex + r);
      return;
    }
  }
}

// ---- TB_ComboBox ----

TB_ComboBox::TB_ComboBox(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  // Without a window the parts are the combo box's own, so that they are freed.
  Twb_GrBasic* owner = parent ? parent : this;
  Button = MakeButton(owner, "ivt005", 136, 6, 20, 17);
  // The button belongs to the window but its handler holds this, so the combo box must live as
  // long as the button can be pressed.
  Button->OnPress = [this](TShiftState, int) { TogglePopup(); };
  Editor = new Twb_Editor(owner);
  IWidgetPaint& p = WidgetPaint();
  Editor->Picture = p.PictureNo("yes003");
  Editor->CaretPicture = p.PictureNo("crt007");
  Editor->SetBounds(5, 0, 150, 32);
  Editor->SetFontColor(0xFFE0);
  Editor->SetMaxLength(16);
  Popup = new TB_SelectForm();
  if (wb_MenuHandler) wb_MenuHandler->AddForm(Popup);
  Popup->OnSelect = [this] { OnPopupSelect(); };
}

TB_ComboBox::~TB_ComboBox() { FreePopup(); }

void TB_ComboBox::FreePopup() {
  // The member is cleared first, so a second call, such as the destructor's after the dialog
  // closed, finds nothing to free.
  TB_SelectForm* popup = std::exchange(Popup, nullptr);
  if (!popup) return;
  popup->OnSelect = nullptr;
  if (!wb_MenuHandler) {
    delete popup;
    return;
  }
  // The pop-up may be the one whose pick is running: it goes with the next queues.
  wb_MenuHandler->RemoveForm(popup);
  popup->SetVisible(false);
  wb_MenuHandler->FreeLater(popup);
}

// Each call adds to the current places, and adds the window's corner to the pop-up again. In a
// window at (300, 170) a first call with (50, 70) brings the pop-up from (0, 32) to (350, 272);
// after a further call the owner has to place the pop-up itself.
void TB_ComboBox::SetPosition(int32_t dx, int32_t dy) {
  Button->SetLeft(Button->Left + dx);
  Button->SetTop(Button->Top + dy);
  Editor->SetLeft(Editor->Left + dx);
  Editor->SetTop(Editor->Top + dy);
  if (!Popup) return;
  const TPoint corner = Parent ? TPoint{Parent->Left, Parent->Top} : TPoint{0, 0};
  Popup->Left += dx + corner.X;
  Popup->Top += dy + corner.Y;
}

void TB_ComboBox::AddItem(const std::string& text) {
  if (Popup) Popup->AddItem(text);
}

void TB_ComboBox::Clear() {
  if (Popup) Popup->Clear();
}

std::string TB_ComboBox::GetItem(int32_t index) const { return Popup ? Popup->GetItem(index) : std::string(); }

// Without a pop-up the answer is the same as for an unknown text.
int32_t TB_ComboBox::IndexOf(const std::string& text) const { return Popup ? Popup->IndexOf(text) : -1; }

std::string TB_ComboBox::GetText() const { return Editor->Text; }

void TB_ComboBox::SetText(const std::string& text) { Editor->SetText(text); }

void TB_ComboBox::SetShown(bool flag) {
  Shown = flag;
  Button->SetVisible(flag);
  Editor->SetVisible(flag);
  // Showing the parts again does not reopen the list.
  if (!flag && Popup && Popup->Visible && wb_MenuHandler) wb_MenuHandler->HideLater(Popup);
}

void TB_ComboBox::TogglePopup() {
  if (!Popup) return;
  if (Popup->Visible) {
    if (wb_MenuHandler) wb_MenuHandler->HideLater(Popup);
    return;
  }
  // The combo box's own corner is (0, 0): the pop-up opens where SetPosition put it.
  Popup->PopupAt(Left, Top);
}

// The default pick handler; an owner that assigns the pop-up's OnSelect replaces it and must set
// the editor's text itself.
void TB_ComboBox::OnPopupSelect() {
  if (Popup) Editor->SetText(Popup->SelectedText);
}

void TB_ComboBox::Draw(Twb_MenuHandler& handler) {
  // Drawn with its window, so the pop-up lies over the window even when the window
  // was raised above it.
  if (Popup && Popup->Visible) Popup->Draw(handler);
}
