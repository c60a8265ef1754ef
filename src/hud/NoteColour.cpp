/*
 * Runs two windows for the channels' text colours: a press on a row of the list opens the picker,
 * and OK in the picker writes the result to wb_NoteSettings. The list keeps no colours of its own
 * but reads them on each Draw, so a new or reset colour shows at the next frame. The picker works
 * on FColour, a 5-6-5 value, with its red, green and blue parts in FParts and their text in three
 * fields. Closing the picker hands the modal place back to the list.
 */
#include "hud/NoteColour.h"

#include <string>

#include "engine/pictures/Rgb565.h"
#include "hud/NoteForm.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "hud/HudState.h"

// The index ties these names to the reset values below, the list's rows and the entries in
// wb_NoteSettings, so their order must change together.
const std::array<const char*, 8> ChannelColourNames = {"千里传音", "传音入密", "轻声细语", "门派交谈",
                                                       "组织交谈", "队伍交谈", "好友交谈", "拍卖资讯"};
const std::array<uint16_t, 8> ChannelColourResetValues = {0x07FE, 0x07D2, 0x07E0, 0x9FE0,
                                                          0xFE04, 0xF01F, 0xFFE0, 0xF816};

namespace {

constexpr int kColourFont = 2;
constexpr uint16_t kBlack = 0;
constexpr int32_t kColourRowLeft = 110, kColourRowRight = 206, kColourRowsTop = 72, kColourRowStep = 20;
constexpr int32_t kResetLeft = 240, kResetTop = 55, kResetRight = 272, kResetBottom = 70;
// Limits for red, green and blue, themselves not allowed: five bits hold 0 to 31, six bits 0 to
// 63.
constexpr std::array<int, 3> kLimits = {32, 64, 32};
constexpr std::array<int32_t, 3> kFieldTops = {251, 275, 300};

uint16_t ColourOf(int entry) { return wb_NoteSettings ? wb_NoteSettings->ChannelColourEntry(entry) : 0; }

// The right and bottom edges are excluded, so a pixel where two rows meet belongs to the lower one
// only.
bool Inside(int x, int y, int32_t l, int32_t t, int32_t r, int32_t b) { return x >= l && x < r && y >= t && y < b; }

// The decimal number of a digits-only field; empty counts 0.
int FieldNumber(const std::string& text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

// ---- The list of channels ----

TOzm_SetNoteColor::TOzm_SetNoteColor() {
  SetBounds(290, 110, 260, 350);
  Picture = WidgetPaint().PictureNo("add011");
  FCloseButton = AddCloseButton(this, 264, 10);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TOzm_SetNoteColor::~TOzm_SetNoteColor() {
  ForgetSessionSlot(&THudState::wb_SetNoteColor, this);
}

void OpenSetNoteColor() {
  if (TOzm_SetNoteColor* w = OpenSessionWindow(&THudState::wb_SetNoteColor)) w->Open();
}

void TOzm_SetNoteColor::Open() {
  SetVisible(true);
  // Without a window stack the list is still shown, but takes neither focus nor the modal place.
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_SetNoteColor::Close() {
  // The slot is forgotten before the window is dismissed, so that a later opening does not get the
  // one on its way out.
  ForgetSessionSlot(&THudState::wb_SetNoteColor, this);
  DismissForm(this);
}

int TOzm_SetNoteColor::RowAt(int x, int y) const {
  int row = -1;
  // A point 25 pixels below the top of the rows lies between 20 and 40 and gives row 1; a point
  // outside them leaves -1.
  for (int i = 0; i < static_cast<int>(ChannelColourNames.size()); ++i)
    if (Inside(x, y, Left + kColourRowLeft, Top + kColourRowsTop + kColourRowStep * i, Left + kColourRowRight,
               Top + kColourRowsTop + kColourRowStep * (i + 1)))
      row = i;
  return row;
}

bool TOzm_SetNoteColor::OnReset(int x, int y) const {
  return Inside(x, y, Left + kResetLeft, Top + kResetTop, Left + kResetRight, Top + kResetBottom);
}

void TOzm_SetNoteColor::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(kColourFont, Left + 45, Top + 25, 1, "设定频道字型颜色", 18, 256, 0, rgb565::kYellow, 0);
  const int hovered = RowAt(handler.MouseX, handler.MouseY);
  for (int i = 0; i < static_cast<int>(ChannelColourNames.size()); ++i) {
    const uint16_t colour = ColourOf(i);
    const int32_t y = Top + kColourRowsTop + kColourRowStep * i;
    if (i == hovered)
      p.DrawText(0, Left + kColourRowLeft, y, 0, ChannelColourNames[static_cast<size_t>(i)], 18, 256, colour, kBlack, 0);
    else
      p.DrawText(0, Left + kColourRowLeft, y, 1, ChannelColourNames[static_cast<size_t>(i)], 18, 256, 0, colour, 0);
  }
  if (OnReset(handler.MouseX, handler.MouseY))
    p.DrawText(0, Left + kResetLeft, Top + kResetTop, 0, "重设", 15, 32, rgb565::kWhite, kBlack, 0);
  else
    p.DrawText(0, Left + kResetLeft, Top + kResetTop, 1, "重设", 15, 32, 0, rgb565::kWhite, 0);
  HoverIfInside(handler);
  DrawChildren(handler);
}

void TOzm_SetNoteColor::MouseDown(TShiftState, int x, int y) {
  const int row = RowAt(x, y);
  if (row >= 0) {
    FEditedChannel = row;
    if (TOzm_SelectColor* w = OpenSessionWindow(&THudState::wb_SelectColor)) w->Open(row);
    return;
  }
  if (!OnReset(x, y) || !wb_NoteSettings) return;
  // A reset writes straight to the settings for all eight channels, without a picker or an OK.
  for (size_t i = 0; i < ChannelColourResetValues.size(); ++i)
    wb_NoteSettings->SetChannelColourEntry(static_cast<int>(i), ChannelColourResetValues[i]);
}

// ---- The picker ----

TOzm_SelectColor::TOzm_SelectColor() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 70, 577, 412);
  Picture = p.PictureNo("clr001");
  const int32_t caret = p.PictureNo("crt005");
  for (size_t i = 0; i < FFields.size(); ++i) {
    Twb_Editor* e = new Twb_Editor(this);
    e->SetBounds(225, kFieldTops[i], 65, 18);
    e->CaretPicture = caret;
    e->FontColor = 0x001F;
    // Two characters still let 99 through, so CheckFields has to apply the real limits.
    e->SetMaxLength(2);
    // Only digits: a sign or a letter has no colour to give.
    e->SetNumeric(1);
    e->Enabled = true;
    FFields[i] = e;
  }
  FOkButton = new Twb_Button(this);
  SetButtonPicture(*FOkButton, "clr002");
  FOkButton->SetBounds(132, 332, 97, 30);
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancelButton = new Twb_Button(this);
  SetButtonPicture(*FCancelButton, "clr003");
  FCancelButton->SetBounds(347, 332, 97, 30);
  FCancelButton->OnPress = [this](TShiftState, int) { CancelClick(); };
}

TOzm_SelectColor::~TOzm_SelectColor() {
  ForgetSessionSlot(&THudState::wb_SelectColor, this);
}

void TOzm_SelectColor::Open(int channel) {
  // A channel outside 0 to 7 becomes 0, which keeps the name lookup in Paint within its eight
  // entries.
  FChannel = static_cast<uint8_t>(channel < 0 || channel > 7 ? 0 : channel);
  FColour = ColourOf(FChannel);
  FillFields();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(FFields[0]);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_SelectColor::FillFields() {
  // 0xFFE0 splits into 31, 63 and 0. Parts and texts are set together, so CheckFields does not
  // take the new texts for an edit by the player.
  FParts = {static_cast<uint8_t>(FColour >> 11), static_cast<uint8_t>((FColour >> 5) & 63),
            static_cast<uint8_t>(FColour & 31)};
  for (size_t i = 0; i < FFields.size(); ++i)
    if (FFields[i]) FFields[i]->SetText(std::to_string(FParts[i]));
}

void TOzm_SelectColor::CheckFields() {
  for (size_t i = 0; i < FFields.size(); ++i) {
    Twb_Editor* field = FFields[i];
    // An empty field alone changes nothing, so the player can delete a number and type another
    // while the colour stays.
    if (!field || field->Text.empty()) continue;
    // A number past its limit, such as 40 for red, is wiped.
    if (FieldNumber(field->Text) >= kLimits[i]) {
      field->Clear();
      continue;
    }
    if (field->Text == std::to_string(FParts[i])) continue;
    // One edited field rebuilds the colour from all three, an empty one counting as 0: 31, empty
    // and 5 give 63488 + 0 + 5 = 63493.
    for (size_t k = 0; k < FFields.size(); ++k)
      FParts[k] = static_cast<uint8_t>(FFields[k] ? FieldNumber(FFields[k]->Text) : 0);
    FColour = static_cast<uint16_t>(FParts[0] * 2048 + FParts[1] * 32 + FParts[2]);
  }
}

void TOzm_SelectColor::OkClick() {
  if (wb_NoteSettings) wb_NoteSettings->SetChannelColourEntry(FChannel, FColour);
  Close();
}

void TOzm_SelectColor::CancelClick() { Close(); }

void TOzm_SelectColor::Close() {
  ForgetSessionSlot(&THudState::wb_SelectColor, this);
  DismissForm(this);
  // Opening the picker made it the modal window, so the list, if it is still there, has to be made
  // modal again.
  if (TOzm_SetNoteColor* list = SessionSlot(&THudState::wb_SetNoteColor); list && wb_MenuHandler) {
    wb_MenuHandler->SetModal(1, list);
  }
}

bool TOzm_SelectColor::OnPalette(int x, int y) const {
  if (Inside(x, y, Left + 75, Top + 71, Left + 277, Top + 230)) return true;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 6; ++r) {
      // The small swatches are 33 pixels wide on a step of 40; the 7 pixels between them do not
      // count, so a press there picks no background colour.
      const int32_t l = Left + 310 + 40 * c, t = Top + 70 + 40 * r;
      if (Inside(x, y, l, t, l + 33, t + 33)) return true;
    }
  return false;
}

void TOzm_SelectColor::MouseDown(TShiftState, int x, int y) {
  // The colour is read from the window's picture, so the screen point is first made relative to
  // its corner.
  if (OnPalette(x, y)) FColour = WidgetPaint().PixelAt(Picture, x - Left, y - Top);
  // Runs for a press off the palette too, which puts the current numbers back into fields left
  // empty.
  FillFields();
}

void TOzm_SelectColor::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(kColourFont, Left + 135, Top + 30, 1, ChannelColourNames[FChannel], 15, 150, 0, rgb565::kDarkGrey, 0);
  p.DrawText(0, Left + 165, Top + 251, 1, "红0-31", 15, 72, 0, 0xF800, 0);
  p.DrawText(0, Left + 165, Top + 275, 1, "绿0-63", 15, 72, 0, 0x0540, 0);
  p.DrawText(0, Left + 165, Top + 300, 1, "蓝0-31", 15, 72, 0, 0x001F, 0);
  // The display surface is always 5-6-5 here: the colour fills the preview as it is.
  p.FillRect(TRect{Left + 72, Top + 255, Left + 150, Top + 309}, FColour);
}

void TOzm_SelectColor::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Comes before Paint so that the preview already shows a number typed since the last frame.
  CheckFields();
  Paint();
  HoverIfInside(handler);
  DrawChildren(handler);
}
