#pragma once
// The wrapping multi-line editor of the mail windows and of the sky-lantern windows.
// Its text is a list of lines, each ending in one terminator byte that is never shown
// or edited: CR for lines made by editing, whatever the loader gave loaded ones.
// Typing past the line width wraps the overflow onto a new line, Enter splits a line,
// and the whole text, terminators included, is held to MaxLength (a wrap costs one
// byte more: the new line's terminator). PageRows lines are shown from FirstLine; the
// memo scrolls by whole lines and tells its window (Twb_Form::FirstLineChanged) when
// the first shown line moved, so that the window's scroll thumb can follow.
//
// CurrentLine is a copy of the caret line without its terminator, and the caret line
// is FirstLine + CaretRow; every operation leaves them so. Character boundaries are
// found by walking a line from its start, and no operation cuts, wraps or steps into
// the middle of a double-byte character.
//
// The memos differ only in how they load a text (SetText); the window stack hands a
// focused one KeyDown and every typed byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/GrBasic.h"
#include "ui/TextEntry.h"

class Twb_WrapMemo : public Twb_GrBasic, public ITextEntry {
 public:
  explicit Twb_WrapMemo(Twb_GrBasic* parent);

  static constexpr uint32_t kCaretBlinkMs = 250;
  static constexpr int32_t kDefaultMaxLength = 225;
  static constexpr char kEditedEnd = '\r';

  // wb_NowTime of the last caret blink toggle, and the phase.
  uint32_t BlinkTime = 0;
  uint8_t BlinkOn = 0;
  uint8_t InsertMode = 1;  // 0 overwrites
  uint8_t FontSize = 0;
  std::string CurrentLine;
  int32_t CurrentLength = 0;
  // All lines, terminators included.
  int32_t TotalLength = 1;
  int32_t LineCount = 1;
  // Bytes of the current line before the caret, and the caret's screen row counted
  // from the first shown line.
  int32_t CaretColumn = 0;
  int32_t CaretRow = 0;
  int32_t PageRows = 0;
  // Where the first row is drawn, against the parent's client origin.
  int32_t TextLeft = 0, TextTop = 0;
  // Bytes per line; 0 until the first SetBounds.
  int32_t LineWidth = 0;
  // Owners may change it.
  int32_t MaxLength = kDefaultMaxLength;
  // Typing wraps: from the first SetBounds on.
  uint8_t Wrap = 0;
  uint8_t LeadPending = 0;
  // The character being typed (1 or 2 bytes).
  std::string Pending;
  uint8_t Numeric = 0;  // 1 digits only
  int32_t CaretPicture = -1;
  int32_t CharWidth = 8, RowHeight = 18;
  // The text; owners read it, each line without its last byte.
  std::vector<std::string> Lines;
  // Set by the owner: nothing changes the text, the caret does not blink.
  uint8_t ReadOnly = 0;
  int32_t FirstLine = 0;

  void Paint() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Resets the text, then the line width and the rows from the new size.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void InputChar(uint8_t ch) override;

  // One empty line, the caret at its start on the first row.
  void Reset();
  void Clear();
  // 0, 1 or 2; other sizes keep the cells.
  void SetFontSize(uint8_t size);
  virtual void SetText(const std::string& text) = 0;

  int32_t CaretLine() const { return FirstLine + CaretRow; }
  // A line as shown: without its terminator.
  static std::string_view Shown(const std::string& line) {
    return std::string_view(line).substr(0, line.empty() ? 0 : line.size() - 1);
  }

 protected:
  // Clear, then these lines (each with its terminator); the caret at column 0 of the
  // first line. No lines leave the single empty line.
  void LoadLines(std::vector<std::string> lines);

 private:
  // Makes the caret line, the current line and the counts whole again should an
  // owner have changed the lines or the caret fields.
  void Settle();
  // Brings the caret row back into the shown rows.
  void KeepCaretShown();
  void RowUp();
  void RowDown();
  // The caret line becomes the current line; the column stays where it fits.
  void LoadCaretLine();
  // The current line back into the caret line, terminated by CR.
  void StoreCurrent();
  void EditKey(uint16_t key);
  void Backspace();
  void SplitAtCaret();
  void DeleteAtCaret();
  void TypePending();
  void FinishMove(int32_t firstLineBefore);
};
