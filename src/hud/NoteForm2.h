#pragma once
// The second message log of the game stage: a small window at the bottom right that
// keeps the last 100 lines of the server's notices, each kind in its colour, with a
// scroll bar and a one-line ticker at its top. Its top edge can be dragged up to show
// more lines; its bottom stays at the screen's bottom. Created, put on the window stack
// and freed by the stage controller; the control panel's log switch shows and hides it.
#include <cstdint>
#include <deque>
#include <string>

#include "hud/NoteForm.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_ScrollButton;

class Twb_NoteForm2 : public Twb_Form {
 public:
  struct TLine {
    int32_t Kind = 0;
    int32_t Value = -1;
    std::string Text;
  };
  static constexpr int32_t kCapacity = 100;
  // The height the top edge may give: between these tops the window is 108..198 high.
  static constexpr int32_t kHighestTop = 402, kLowestTop = 492;

  Twb_NoteForm2();

  // A notice of line kind 21..28: wrapped into lines of 23 bytes (a double-byte
  // character is never cut), each continuation led by four blanks and of value -1.
  // Past 100 lines the oldest goes; the view follows only when it showed the end.
  void AddChatLine(const std::string& text, int32_t kind, int32_t value = -1);
  // A ticker message in colour 0..4.
  void AddMessage(const std::string& text, uint8_t colour = 0);
  void ClearChat();
  // The clear button: the history goes and the ticker says so.
  void ClearClick();
  void ScrollToEnd();
  void LineUp();
  void LineDown();
  void UpdateThumb();
  void OnThumbMoved();

  int32_t GetCursor() override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  // The saved layout is the height alone.
  void SaveToStream(TStream& stream) override;
  void LoadFromStream(TStream& stream) override;
  TPoint GetClientOrigin() const override { return TPoint{Left, Top + TitleOffset}; }

  int32_t Columns() const { return FColumns; }
  int32_t VisibleLines() const { return FVisibleLines; }
  int32_t FirstLine() const { return FFirstLine; }
  void SetFirstLine(int32_t line) { FFirstLine = line < 0 ? 0 : line; }
  int32_t TickerScrolled() const { return FTickerScrolled; }
  int32_t TickerInterval() const { return FTickerInterval; }

  // The history, oldest first, and the ticker queue, head first.
  std::deque<TLine> FLines;
  std::deque<Twb_NoteForm::TNotice> FMessages;
  bool FResizing = false;
  Twb_Button* FClearButton = nullptr;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_ScrollButton* FThumb = nullptr;

 private:
  Twb_NoteForm::TTicker Ticker() {
    return Twb_NoteForm::TTicker{FMessages, FQueuedBytes, FTickerScrolled, FTickerStepTime, FTickerInterval};
  }
  void AppendLine(const std::string& text, int32_t kind, int32_t value);
  void DrawLines();
  // The height and what follows it: the lines shown, the down button, the thumb's range.
  void ApplyHeight(int32_t height);

  int32_t FTickerInterval = 100;
  uint32_t FTickerStepTime = 0;
  int32_t FTickerScrolled = 0;
  int64_t FQueuedBytes = 0;
  int32_t FFirstLine = 0;
  int32_t FColumns = 27;
  int32_t FVisibleLines = 4;
  int32_t FBackPicture = -1;
  int32_t FTrackPicture = -1;
};

// The live window, or null.
inline Twb_NoteForm2* wb_NoteForm2 = nullptr;
