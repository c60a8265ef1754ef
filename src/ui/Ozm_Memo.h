#pragma once
// The fixed-box multi-line editor of texts of a few lines that must fit their box
// (wishes, organisation notices and rules, the martial-art training and casino
// windows). Lines carry no terminators. Typing past the wrap width breaks the line
// by itself (an Enter, whose event fires too), a line that grows past the wrap width
// has the whole text re-cut into lines, and Enter makes no new line on the last two
// rows. The box never scrolls: it shows the lines from the first one.
//
// Owners may fill Lines, set CaretLine and load the caret line with SetLineText; the
// memo keeps the caret inside the lines whatever they did. CurrentLine is the copy of
// the caret line that typing edits and stores back. No operation cuts, wraps or steps
// into the middle of a double-byte character.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/GrBasic.h"
#include "ui/TextEntry.h"

class TOzm_Memo : public Twb_GrBasic, public ITextEntry {
 public:
  explicit TOzm_Memo(Twb_GrBasic* parent);

  using TKeyEvent = std::function<void(uint16_t&, TShiftState)>;
  static constexpr uint8_t kWrapWidth = 30;
  // The caret shows for this many painted frames, then hides for as many.
  static constexpr uint32_t kBlinkFrames = 3;

  uint32_t BlinkCounter = 0;
  uint8_t BlinkOn = 0;
  uint8_t InsertMode = 1;  // 0 overwrites
  uint8_t FontSize = 0;
  std::string CurrentLine;
  int32_t CurrentLength = 0;
  // Bytes of the current line before the caret, and the caret line's index.
  int32_t CaretPos = 0;
  int32_t CaretLine = 0;
  // Where line 0 is drawn, against the parent's client origin.
  int32_t TextLeft = 0, TextTop = 0;
  // The longest current line while LimitOn.
  int32_t MaxLineLength = 0;
  // The last row that fits the box.
  int32_t LastRow = -1;
  uint8_t LimitOn = 0;
  uint8_t LeadPending = 0;
  // The character being typed (1 or 2 bytes).
  std::string Pending;
  uint8_t Numeric = 0;  // 1 digits only
  int32_t CaretPicture = -1;
  // Called with (Key, Shift) at every Enter, also the one typing makes.
  TKeyEvent OnEnter;
  uint8_t WrapWidth = kWrapWidth;
  int32_t CharWidth = 8, RowHeight = 15;
  std::vector<std::string> Lines;
  // Blocks typing; the editing keys still act.
  uint8_t ReadOnly = 0;

  void Paint() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Lays the text out and fits the line limit and the rows to the box.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void InputChar(uint8_t ch) override;

  // The caret to the start; the text starts right of the caption's room.
  void UpdateLayout();
  // N > 0 sets the limit and turns it on, 0 turns it off; a negative N is stored but
  // leaves the switch as it was (so with the limit on nothing more fits).
  void SetMaxLength(int32_t n);
  // The current line and the caret at its end; the lines are the owner's to fill.
  void SetLineText(const std::string& text);
  // 0, 1 or 2; other sizes keep the cells.
  void SetFontSize(uint8_t size);
  // Index -1 re-cuts the whole text; an index joins that line with the next and
  // re-cuts the two.
  void Reflow(int32_t index);

  // Rows that fit the box.
  int32_t Rows() const { return LastRow + 1; }

 private:
  // Keeps the lines non-empty and the caret on a line and on a character boundary.
  void Settle();
  // The caret line becomes the current line; the caret stays where it fits.
  void LoadCaretLine();
  void StoreCurrent();
  void Enter(uint16_t& key, TShiftState shift);
  void Backspace();
  void DeleteAtCaret();
  void TypePending();
};
