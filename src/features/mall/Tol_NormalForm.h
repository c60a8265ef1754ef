#pragma once
// The multi-purpose window of the mall family, one at a time: every opener closes the
// one that is up and makes its own.
//   mode 0  a tip: a background picture, a close button and one block of text
//   mode 1  a quiz question with its number, reward and a five-second countdown
//   mode 2  an item page: eight item icons from one of three fixed lists
//   mode 3  the inner-pill window with four actions
//   mode 4  the inner-pill window with six actions and the strengthening pips
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_CloseButton;
class TTol_ItemImage;
class TOzm_CartButton;

class TTol_NormalForm : public Twb_Form {
 public:
  explicit TTol_NormalForm(int32_t Mode);
  ~TTol_NormalForm() override;

  // One positioned text: place (relative to the window, or absolute for the info
  // lines), wrap width, line height, colour and font (0 the small font, else the
  // large one). The line count and the adjustment follow from the text when it is set.
  struct TText {
    std::string Text;
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
    uint16_t Colour = 0;
    int32_t Lines = 0, Adjust = 0;
    uint8_t Font = 0;
    bool Set = false;
  };

  int32_t FMode = 0;
  // Mode 0's text block: its text, colour and place inside the window, the extra
  // spacing added to the 15-pixel font cell between lines, and the right edge it
  // wraps at (inside the window).
  std::string FText;
  uint16_t FTextColor = 0xFFE0;
  TPoint FTextAt{10, 10};
  int32_t FLineSpacing = 0;
  int32_t FWrapRight = 0;
  Twb_CloseButton* CloseButton = nullptr;

  // Mode 1: the question's texts and its countdown.
  TText FNumberText, FBodyText, FCountdownText, FDoubledText, FRewardText;
  bool FCountdownOn = false;
  int32_t FSecondsLeft = 0;
  uint32_t FLastUpdate = 0;
  bool FDoubled = false;
  bool FRewardShown = false;
  // Mode 2: the tab pictures and the eight item icons.
  std::array<int32_t, 4> FTabPictures{-1, -1, -1, -1};
  std::array<TTol_ItemImage*, 8> FItemIcons{};
  // Modes 3 and 4: the pill's icon, the action buttons (tags 1..6) and the pips.
  TTol_ItemImage* FPillIcon = nullptr;
  std::vector<TOzm_CartButton*> FButtons;
  int32_t FPipPicture = -1;
  // The info lines of modes 3 and 4, at absolute places.
  std::vector<TText> FInfoLines;
  bool FInfoBuilt = false;

  static constexpr int32_t kCellHeight = 15;
  static constexpr int32_t kCountdownSeconds = 5;
  static constexpr int32_t kMaxPillLevelValue = 1000;
  static constexpr int32_t kMaxPillValue = 5000000;
  static constexpr int32_t kMaxStrengthening = 12;
  static constexpr uint16_t kSettleBead = 37534, kBodhiBead = 37535, kFirstPillIcon = 37308;

  // Brought to the front and shown. Mode 0 takes a text given as its block; mode 1
  // shows it as the question, starts the countdown and stays modeless; the others
  // ignore the text and are modal.
  void OpenWithText(const std::string& Text = std::string());
  // Hides it, takes it off the window stack and frees it (the global instance too).
  void Close();
  // The pixels between two lines and the wrap width of mode 0's text block.
  int32_t LineHeight() const { return kCellHeight + FLineSpacing; }
  int32_t WrapWidth() const { return FWrapRight - FTextAt.X; }

  // Mode 1: the question's number, the doubled note and the reward by number.
  void SetQuestion(int32_t Number, bool Doubled);
  // Mode 1: the seconds left and the text that shows them (below 1: 0).
  void SetCountdown(int32_t Seconds);
  // Mode 2: list 1..3 into the icons; other lists change nothing.
  void ShowItemPage(int32_t List);
  // Modes 3 and 4: the info lines from the inner-pill record.
  void ShowPillInfo();
  void ShowPillInfoEx();
  // The one of the window's mode (modes 3 and 4; others do nothing).
  void RefreshPill();
  // The action buttons of modes 3 and 4 (1..6).
  void ButtonAction(int32_t Button);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The reward text of a question number (empty for numbers without one).
  static std::string RewardOf(int32_t Number);
  // The strengthening bonus of a count 0..12: attack value and suffix.
  static const char* BonusValueOf(int32_t Count);
  static const char* BonusSuffixOf(int32_t Count);
  // The items of list 1..3 of mode 2.
  static const std::array<uint16_t, 8>& ItemListOf(int32_t List);

 private:
  void SetText(TText& T, const std::string& Text, uint16_t Colour, uint8_t Font, int32_t X, int32_t Y,
               int32_t Width, int32_t Height);
  void DrawText(const TText& T, bool Absolute) const;
  void AddButton(int32_t Tag, const std::string& Key, int32_t X, int32_t Y);
  void ShowPillIcon();
  void RunCountdown();
  void Strengthen(int32_t Tag);
};

// Closes the window that is up and opens one in Mode, registered on the window stack.
TTol_NormalForm& ReopenNormalForm(int32_t Mode);
// The reading window of the command panel's tips list: the one open closes, and a
// text that is not empty opens in a window of its own.
void OpenTipReader(const std::string& Text);
// Using an inner pill (items 37309-37313) from the bag or the item bar: nothing while
// the connection is cross-server; else the window in mode 4 when item 62803 is
// carried (the bag window's flag), mode 3 otherwise, and the record asked for.
void OpenInnerPillWindow(bool CarriesPouchItem);
// Talking to a rank statue of figure 41379..41390: its item page.
void OpenStatueItemPage(int32_t Figure);
// Server message 189/66: a quiz question (its number, the doubled flag, the text).
void OpenQuizQuestion(int32_t Number, bool Doubled, const std::string& Text);
