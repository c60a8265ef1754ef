#pragma once
// The single-line text input: chat line, name and number prompts, amounts. It edits
// GBK text byte-wise but never splits a double-byte character, scrolls sideways inside
// its width, blinks a caret, can be held to a length and to digits within a range,
// and can hold up to five item links.
//
// An item link is a 6-byte token in Text: byte 0x00, the item number (low byte
// first), the item's value word and its tag byte. DisplayText shows each link as the
// item's name in corner brackets, drawn in yellow; the caret moves over a link and
// deletes it as one unit. Caret, CaretColumn and DisplayLength count bytes of
// DisplayText; RawCaret and RawLength count bytes of Text.
//
// Keys come from the window stack: KeyDown for the editing keys, InputChar for every
// typed byte (a double-byte character arrives as two).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/GrBasic.h"
#include "ui/TextEntry.h"

// One item link of the editor's text.
struct TEditorLink {
  // "【name】" as shown.
  std::string Display;
  // The token's 5 data bytes: item number, value word, tag byte.
  std::array<uint8_t, 5> Data{};
  // Where Display starts in DisplayText, and where the token starts in Text.
  int32_t Position = 0;
  int32_t RawPosition = 0;
};

class Twb_Editor : public Twb_GrBasic, public ITextEntry {
 public:
  explicit Twb_Editor(Twb_GrBasic* parent);

  static constexpr int kMaxLinks = 5;
  static constexpr int32_t kLinkTokenSize = 6;
  static constexpr uint32_t kCaretBlinkMs = 250;
  using TKeyEvent = std::function<void(uint16_t&, TShiftState)>;

  uint8_t LinkCount = 0;
  // wb_NowTime of the last caret phase change (the password editor counts frames).
  uint32_t BlinkTime = 0;
  int32_t DisplayLength = 0;
  int32_t RawLength = 0;
  int32_t Caret = 0;
  int32_t RawCaret = 0;
  // The caret's column inside the visible window, 0 .. VisibleColumns.
  int32_t CaretColumn = 0;
  // Where the visible text starts (Left included), and the y of text and caret.
  int32_t TextStartX = 0;
  int32_t CaretY = 0;
  // The limit in displayed bytes, in force while LimitOn.
  int32_t MaxLength = 0;
  int32_t VisibleColumns = 0;
  int32_t CaretPicture = -1;
  // Range of a digits-only editor; 0 is no bound.
  int32_t NumMin = 0, NumMax = 0;
  uint8_t CaretPhase = 0;
  uint8_t InsertMode = 1;  // 0 overwrites
  uint8_t LimitOn = 0;
  uint8_t LeadPending = 0;
  uint8_t Editable = 1;
  uint8_t HasLinks = 0;
  // The last step of the caret was over a whole link.
  uint8_t CaretOnLink = 0;
  uint8_t LinksAllowed = 1;
  std::string Text;
  // The character being typed (1 or 2 bytes).
  std::string Pending;
  std::string DisplayText;
  uint8_t Alignment = 0;  // 0 left, 2 right
  uint8_t FontSize = 0;
  uint8_t InputKind = 0;  // 0 any text, 1 digits only
  TKeyEvent OnEnter, OnTab, OnPageUp, OnPageDown;
  // The arrow keys up and down (the chat line browses its history with them).
  TKeyEvent OnUp, OnDown;
  std::array<TEditorLink, kMaxLinks> Links{};
  int32_t CellWidth = 8, CellHeight = 15;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void LoadFromStream(TStream& stream) override;
  // One typed byte.
  void InputChar(uint8_t ch) override;

  // The caret goes to the end, as with the End key.
  void SetText(const std::string& text);
  void Clear();
  // N > 0 sets the limit and turns it on, 0 turns it off; a negative N changes nothing.
  void SetMaxLength(int32_t n);
  void SetNumeric(uint8_t kind) { InputKind = kind; }
  // Takes effect at the next layout.
  void SetAlignment(uint8_t alignment) { Alignment = alignment; }
  void SetFontSize(uint8_t size);
  void SetLeft(int32_t v);
  void SetTop(int32_t v);
  // Visible columns, text and caption places from the bounds, caption and font; the
  // caret to the start (to the end in a right-aligned editor).
  void UpdateLayout();

  // DisplayText from Text: up to five complete link tokens become their display texts
  // and fill the link slots (an item number that the item table does not know ends
  // the conversion); sets LinkCount, HasLinks and LinksAllowed. An editor without
  // links shows its text as stored.
  virtual std::string BuildDisplay();
  // DisplayText, DisplayLength and RawLength after Text changed.
  void RebuildDisplay();

 protected:
  // The shown part of Shown (DisplayText, or the password's stars) and the caret.
  void PaintText(const std::string& shown, bool withLinks);
  void PaintBackground();
  void PaintCaret();
  // X (against the parent's origin) of a column of the visible window.
  int32_t ColumnX(int32_t column) const;

 private:
  struct TStep {
    int32_t Size = 0;
    bool Link = false;
  };
  int LinkStartingAt(int32_t pos) const;
  int32_t UnitLength(int32_t pos) const;
  TStep StepBefore(int32_t pos) const;
  TStep StepAfter(int32_t pos) const;
  // Pos is the second byte of a double-byte character of DisplayText.
  bool IsMidChar(int32_t pos) const;
  int32_t RawOf(int32_t displayPos) const;
  int32_t DisplayOf(int32_t rawPos) const;
  bool Fits() const { return DisplayLength <= VisibleColumns; }
  void KeepColumnWhole(int32_t column);
  void ScrollRight();
  void ScrollLeft();
  void MoveLeft();
  void MoveRight();
  void MoveHome();
  void MoveEnd();
  void Backspace();
  void DeleteForward();
  // Text changed at the raw caret, which moved to RawCaretAfter.
  void AfterEdit(int32_t rawCaretAfter);
  void Type(const std::string& chars);
  void ClampNumber();
};
