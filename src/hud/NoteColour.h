#pragma once
// The chat colour windows of the message log. TOzm_SetNoteColor lists the eight chat
// channels in their colours and resets them; a click on a channel opens
// TOzm_SelectColor, a picker with a palette picture, swatches and three number fields
// for red (0..31), green (0..63) and blue (0..31). The colours are RGB 5-6-5 words of
// the per-character settings (the log's settings seam reads and writes them). Each
// window lives in its global while it is open and is modal.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;

// The channel names of the colour entries 0..7 and the colours the reset writes.
extern const std::array<const char*, 8> ChannelColourNames;
extern const std::array<uint16_t, 8> ChannelColourResetValues;

class TOzm_SetNoteColor : public Twb_Form {
 public:
  TOzm_SetNoteColor();
  ~TOzm_SetNoteColor() override;

  // Focus and modal.
  void Open();
  // The modal state ends, the window leaves the stack and is freed.
  void Close();
  // The row (0..7) under the screen point, -1 none; the reset label holds it.
  int RowAt(int x, int y) const;
  bool OnReset(int x, int y) const;

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  int32_t FEditedChannel = -1;
  Twb_CloseButton* FCloseButton = nullptr;
};

class TOzm_SelectColor : public Twb_Form {
 public:
  TOzm_SelectColor();
  ~TOzm_SelectColor() override;

  // The channel's colour into the fields; focus and modal.
  void Open(int channel);
  // OK stores the colour for the channel; both end in Close, which makes the list
  // window modal again.
  void OkClick();
  void CancelClick();
  void Close();
  // The palette and the 30 swatches take the picture's pixel under a click.
  bool OnPalette(int x, int y) const;
  // The fields from the colour.
  void FillFields();
  // Every frame: a field at or above its limit is emptied; a changed field
  // recomposes the colour (an empty field counts 0).
  void CheckFields();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  uint8_t FChannel = 0;
  uint16_t FColour = 0;
  std::array<uint8_t, 3> FParts{};  // red, green, blue
  std::array<Twb_Editor*, 3> FFields{};
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
};


// The name pop-up's entry: the list window, made and put on the stack when there is
// none, then opened.
void OpenSetNoteColor();
