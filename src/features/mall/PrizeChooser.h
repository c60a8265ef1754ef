#pragma once
// The frame the prize choosers share: a 600 x 400 window on "ash005" with a title, a
// confirm and a close button, and columns of prize lists, each with its rows, its
// up and down arrows and a thumb. A press on a row marks or unmarks its entry, up to
// the column's limit. The slot machine's prize groups and the lotto exchange menu
// are such choosers; each says what its columns hold and what Confirm sends.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

struct TPrizeColumn {
  std::vector<uint16_t> Items;
  std::vector<std::string> Names;  // the lines shown
  std::vector<uint8_t> Marks;      // 1 = chosen
  int32_t Top = 0;                 // the first entry shown
  int32_t Rows = 14;               // rows of the column
  int32_t Shown = 0;               // rows in use
  int32_t Limit = 1;               // entries to choose
  int32_t RowX = 0, RowY = 0;      // row 0's corner from the window's
  int32_t ThumbMin = 78, ThumbMax = 350;
  std::string LimitNotice;         // shown when one more is chosen than the limit
  Twb_Button* Up = nullptr;
  Twb_Button* Down = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

  int32_t Chosen() const;
  // The entry under row R, -1 when none.
  int32_t EntryAt(int32_t R) const { return R >= 0 && R < Shown && Top + R < Size() ? Top + R : -1; }
  int32_t Size() const { return static_cast<int32_t>(Items.size()); }
};

class TPrizeChooser : public Twb_Form {
 public:
  TPrizeChooser();
  ~TPrizeChooser() override;

  // Marks the entry, or unmarks it; one beyond the limit is refused with its notice.
  void Toggle(size_t Column, int32_t Entry);
  int32_t ChosenCount() const;
  int32_t LimitSum() const;
  // The scroll family, by column.
  void ScrollUp(size_t Column);
  void ScrollDown(size_t Column);
  void ThumbMoved(size_t Column);
  void PlaceThumb(size_t Column);
  // Frees the window after the click that closed it; sends nothing.
  virtual void Close();
  virtual void Confirm() = 0;

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  std::vector<TPrizeColumn> FColumns;
  Twb_Button* FConfirmButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 protected:
  // A column whose arrows stand at UpY and DownY at x ArrowX (client coordinates).
  TPrizeColumn& AddColumn(int32_t RowX, int32_t RowY, int32_t Rows, int32_t ArrowX, int32_t UpY, int32_t DownY,
                          int32_t ThumbMin, int32_t ThumbMax);
  // Sets each column's rows in use, then focus and the modal hold.
  void ShowColumns();
  // The window's own part of the paint: title, headers and tracks.
  virtual void PaintOwn() = 0;
  // Clears the global that holds this window.
  virtual void Forget() = 0;
  void PaintTitle(const std::string& Title);
  int FBackground = -1;
  int FTrack = -1;
};
