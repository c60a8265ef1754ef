#pragma once
// The TB kit's drop-down choice: a one-line editor with a small button beside it; the
// button opens TB_SelectForm, a pop-up list of up to nine rows with its own scroll
// buttons, track and thumb, and picking a row puts its text into the editor. The
// editor also takes typed text, so its text need not be one of the entries.
//
// The combo box is no container: its button and editor are children of its parent
// window, and its pop-up is a top-level window of the stack, placed on the screen by
// SetPosition. The combo box owns the pop-up: freeing it takes the pop-up off the
// stack and frees it with it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Notify.h"
#include "ui/PopForm.h"

class TB_Image;
class Twb_Button;
class Twb_Editor;

class TB_SelectForm : public Twb_PopForm {
 public:
  TB_SelectForm();

  static constexpr uint8_t kRows = 9;
  static constexpr uint16_t kTextColor = 0x001F;
  static constexpr uint16_t kHoverBack = 0xFD55;

  std::vector<std::string> Items;
  uint16_t TopIndex = 0;
  uint8_t VisibleRows = kRows;
  std::string SelectedText;
  int32_t SelectedIndex = -1;
  bool Dragging = false;
  // Mouse y less the pop-up's Top less the thumb's Top at the press.
  int32_t DragOffset = 0;
  TB_Image* Thumb = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  TB_Image* Track = nullptr;
  // Draws nothing unless an owner gives it a picture.
  TB_Image* Corner = nullptr;
  int32_t ThumbMin = 15, ThumbMax = 172;
  uint16_t TextColor = kTextColor;
  uint16_t RowBack = 0;
  uint16_t HoverBack = kHoverBack;
  TNotify OnSelect;

  void AddItem(const std::string& text) { Items.push_back(text); }
  void Clear();
  // Empty outside the entries.
  std::string GetItem(int32_t index) const;
  // The first entry equal to Text byte for byte; -1 when none.
  int32_t IndexOf(const std::string& text) const;
  // Picks an entry on the page shown; any other index changes nothing.
  void Select(int32_t index);
  // The list's height: the thumb's travel, the down button and the track follow it.
  void SetListHeight(int32_t h);
  void ScrollUp();
  void ScrollDown();
  // The thumb where the top index puts it, and the top index where the thumb is.
  void UpdateThumb();
  void TopFromThumb();
  // A row's rectangle on the screen.
  TRect RowRect(int row) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  int32_t Count() const { return static_cast<int32_t>(Items.size()); }
  void PickEntry(int32_t index);
};

class TB_ComboBox : public Twb_GrBasic {
 public:
  explicit TB_ComboBox(Twb_GrBasic* parent);
  // Takes the pop-up off the stack and frees it.
  ~TB_ComboBox() override;

  bool Shown = false;
  Twb_Button* Button = nullptr;
  Twb_Editor* Editor = nullptr;
  TB_SelectForm* Popup = nullptr;

  // Moves the button and the editor by (DX, DY), and the pop-up by the same plus the
  // parent window's corner (the pop-up is placed on the screen).
  void SetPosition(int32_t dx, int32_t dy);
  void AddItem(const std::string& text);
  void Clear();
  std::string GetItem(int32_t index) const;
  int32_t IndexOf(const std::string& text) const;
  std::string GetText() const;
  void SetText(const std::string& text);
  // Shows or hides the button and the editor; hiding also closes an open pop-up.
  void SetShown(bool flag);
  void TogglePopup();
  // The pick of the pop-up goes into the editor.
  void OnPopupSelect();
  // The pop-up leaves the stack and is freed (later, when a stack exists); the combo
  // box has none from then on.
  void FreePopup();

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
};
