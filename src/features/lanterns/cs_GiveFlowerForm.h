#pragma once
// The give-flowers window, opened by using a flower item: a love message typed into a
// four-line memo or picked from the stock love lines, and the recipient clicked on the
// map or typed into the name prompt. The send asks the server to hand the flowers
// over, posts the message on the love-note channel and echoes it into the own log.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Form.h"
#include "ui/PopForm.h"
#include "ui/cs_GeneralMemo.h"

class Twb_Button;
class Twb_FixedLabel;
class Twb_ScrollButton;
class Tcs_GiveFlowerForm;

// The love-message memo: a press in it closes the stock lines' toggle, so that the
// next arrow click shows the list again.
class Tcs_Memo : public Tcs_GeneralMemo {
 public:
  Tcs_Memo(Tcs_GiveFlowerForm& Owner, Twb_GrBasic* Parent) : Tcs_GeneralMemo(Parent), FOwner(Owner) {}
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  Tcs_GiveFlowerForm& FOwner;
};

// The pop-up of the stock love lines: three rows 18 pixels apart, each showing the
// first 52 bytes of its line, with up and down buttons.
class Tcs_ListBoxForm : public Twb_PopForm {
 public:
  static constexpr int32_t kRows = 3;
  static constexpr int32_t kRowPitch = 18;
  static constexpr int32_t kRowTop = 10;
  static constexpr size_t kShownBytes = 52;
  static constexpr int32_t kThumbTop = 17, kThumbBottom = 67;

  explicit Tcs_ListBoxForm(Tcs_GiveFlowerForm& Owner);

  int32_t TopLine = 0;
  Twb_ScrollButton* Thumb = nullptr;
  // The row of the line under the screen point; -1 for none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  Tcs_GiveFlowerForm& FOwner;
  int32_t FMouseX = -1, FMouseY = -1;
};

class Tcs_GiveFlowerForm : public Twb_Form {
 public:
  static constexpr const char* kHint = "点选右边箭头按钮可挑选经典情话";

  Tcs_GiveFlowerForm();
  ~Tcs_GiveFlowerForm() override;

  uint16_t ItemNumber = 0;
  std::string Message;
  uint8_t PickMode = 0;  // 1 on the map, 2 typed, 0 none yet
  std::unique_ptr<Tcs_ListBoxForm> LineList;
  bool LineListOpen = false;
  Twb_FixedLabel* HintLabel = nullptr;
  static constexpr int32_t kMemoThumbTop = 100, kMemoThumbBottom = 152;
  Tcs_Memo* Memo = nullptr;
  Twb_ScrollButton* MemoThumb = nullptr;
  Twb_Button* PickOnMapButton = nullptr;
  Twb_Button* TypeNameButton = nullptr;

  // Opened by a flower item: the item kept, hint and memo cleared, shown, memo focused.
  void OpenForItem(uint16_t Item);
  void ClearAndFocus();
  void ToggleLineList();
  void PickLine(int32_t Line);
  void PickRecipientOnMap();
  void OnMapPick();
  void AskRecipientName();
  void OnNameEntered(bool Ok, const std::string& Name);
  void Close();
  // Queued to be hidden, with its pop-up.
  void HideWindow();
  // The memo a line up or down (the caret keeps its text line), and the thumb after it.
  void MemoLineUpClick();
  void MemoLineDownClick();
  void PlaceMemoThumb();
  void FirstLineChanged() override { PlaceMemoThumb(); }

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  void BuildMessage();
  void Send(int32_t Id, const std::string& Name);
};

