#pragma once
// The scrolling list pop-up of the lantern window's stock subjects and wishes and of
// the name prompt's friend and organisation names, in one of four looks (the
// background picture it is made with decides its size, its scroller's places and
// its colours). Rows are 17 pixels apart; a click on a row selects it and hands the
// row to the owner's pick handler when the list's mode is one an owner answers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/PopForm.h"

class Twb_Button;
class Twb_ScrollButton;

struct TAirLightLook {
  const char* Key;
  int32_t Width, Height;
  int32_t UpX, UpY, DownX, DownY;
  int32_t ThumbX, ThumbMin, ThumbMax;
  int32_t TrackX, TrackY, TrackHeight;  // TrackHeight 0: no track
  int32_t RowX, RowY;
  int32_t HitLeft, HitRight;
  uint16_t PointerText, PointerShade, OtherText, SelectedText;
};

class Tcs_AirLightList : public Twb_PopForm {
 public:
  static constexpr int32_t kRowPitch = 17;
  static constexpr int32_t kRowHeight = 16;
  static constexpr int32_t kSecondColumn = 135;
  // The modes: the lantern's subject and wish, the name prompt, organisation members.
  static constexpr uint8_t kSubjects = 0, kWishes = 1, kNames = 3, kMembers = 4;

  // Look: "tnd005", "tnd006", "add007" or "alf001" (others take the first).
  explicit Tcs_AirLightList(const std::string& Look);
  static const TAirLightLook& LookOf(const std::string& Key);

  int32_t FirstRow = 0;
  int32_t RowCount = 0;
  uint8_t Mode = 0;
  Twb_Button* CloseButton = nullptr;  // "alf001" only
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  int32_t TrackPicture = -1;
  std::string Look;
  std::vector<std::string> Items;
  std::vector<std::string> SecondColumn;
  int32_t ItemCount = 0;
  int32_t VisibleRows = 0;
  int32_t Selected = 0;
  int32_t TopIndex = 0;
  bool ShowSecondColumn = false;
  // The owner's answer to a picked item (modes 0, 1 and 3).
  std::function<void(int32_t Item)> OnPicked;

  // Counts the items, shows as many rows as fit, and shows the list.
  void Open(uint8_t NewMode);
  void Close();
  void ScrollUp();
  void ScrollDown();
  // The thumb where TopIndex puts it, and TopIndex where a dragged thumb puts it.
  void PlaceThumb();
  void ThumbDragged();
  // The row whose band holds the screen point; -1 for none.
  int32_t RowAt(int32_t X, int32_t Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  const TAirLightLook& FLook;
  int32_t FMouseX = -1, FMouseY = -1;
};
