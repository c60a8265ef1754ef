#pragma once
// The message log of the game stage: the one-line notice ticker that scrolls from
// right to left, and the chat history of up to 200 rows with their channels, speakers
// and item links.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_Role;
class Twb_ScrollButton;
class TOzm_NotePop;

// One work-skill record as the log's level line shows it: the level and either the
// value or a percentage.
struct TWorkSkillShown {
  int32_t Level = 0;
  uint32_t Value = 0;
  bool Percent = false;
};
// The log's level line for the role's work: its tool kind picks a basic, advanced or
// third-tier skill record; none for no role or no work tool.
std::vector<TWorkSkillShown> RoleWorkSkillLines(const Twb_Role* Role);

// What the log reads of the per-character settings, which live above the HUD: the
// system-message option (it hides the ticker and the channel-12 rows) and the player's
// colour entries of the chat channels. The game installs it at start-up; without it
// system messages show and every player colour is 0.
// The layout the note window and its second form share: text from x 20, the ticker at
// y 10, the lines from y 32, the scroll thumb from y 36, an edge strip of 10 pixels
// that resizes (cursor -7), and the indent of a wrapped line's continuation.
namespace note_layout {
constexpr int32_t kTextLeft = 20, kTickerTop = 10, kLinesTop = 32, kThumbTop = 36, kEdgeStrip = 10, kResizeCursor = -7;
inline const char* const kContinuation = "    ";
}  // namespace note_layout

class INoteSettings {
 public:
  virtual ~INoteSettings() = default;
  virtual bool SystemMessagesShown() const = 0;
  // Entry 0..7 of the player's chat colours.
  virtual uint16_t ChannelColourEntry(int entry) const = 0;
  // The colour windows write an entry.
  virtual void SetChannelColourEntry(int, uint16_t) { NotBuilt("shell", "chat colour entry written"); }
};

class Twb_NoteForm : public Twb_Form {
 public:
  // A queued notice: its text, colour index and the empty cells before it.
  struct TNotice {
    std::string Text;
    uint8_t Colour = 0;
    int32_t Gap = 0;
  };
  // An item named inside a chat line: item number, link value and link byte.
  struct TItemLink {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Byte = 0;
    bool operator==(const TItemLink&) const = default;
  };
  // A line as it was handed to the log, kept as long as its copy.
  struct TChatLine {
    std::string Text;
    int32_t Channel = 0;
    bool LinkCheck = false;
    int32_t Speaker = -1;
  };
  // An item link drawn on a row: the name in brackets, its link and x offset in pixels.
  struct TRowLink {
    std::string Text;
    TItemLink Link;
    int32_t X = 0;
  };
  struct TRow {
    std::string Text;
    uint8_t Channel = 0;
    int32_t Speaker = -1;
    // Index of the copy of the line the row came from.
    uint32_t Copy = 0;
    std::array<TRowLink, 4> Links;
  };
  // A link found by the last expansion: its name text, item number, its position in
  // the expanded text and in the raw text.
  struct TExpandedLink {
    std::string Text;
    uint16_t Item = 0;
    size_t Pos = 0;
    size_t Raw = 0;
  };

  static constexpr int32_t kCapacity = 200;
  static constexpr size_t kCopyBytes = 90;
  static constexpr size_t kItemLinkLimit = 5;
  static constexpr size_t kRowLinkLimit = 4;
  // The colours of channels 0..14: text colour A and second colour B.
  static const std::array<uint16_t, 15> kChannelA;
  static const std::array<uint16_t, 15> kChannelB;

  Twb_NoteForm();
  ~Twb_NoteForm() override;

  // A one-line notice; the colour byte selects its colour (0..4).
  void AddMessage(const std::string& text, uint8_t colour = 0);
  // Adds a line of the given channel to the chat history (speaker -1: no speaker).
  // With linkCheck only the links of the link table are shown.
  void AddChatLine(const std::string& text, int32_t channel, bool linkCheck, int32_t speaker);
  // Takes the item-link count byte and up to kItemLinkLimit five-byte links off the
  // front of a chat text into the link table. False, with the text and the table as
  // they were, when the text ends before the count or inside a link, or the count
  // announces more links than the table holds.
  bool ReadItemLinks(std::string& text);
  // True when the link equals one of the links of the link table.
  bool HasItemLink(const TItemLink& link) const;
  // The quick adds of a chat row's speaker (the log's name pop-up calls them): the
  // known player goes on the per-character refuse-to-listen list, or on the friend
  // list with the mark "__", and the list's file is written at once. A speaker who is
  // not a known player is not added; one already listed gives "已经设定过" and no file
  // is written; a friend of id 300 or less is not added. A damaged refuse-to-listen
  // file gives "读档不完整" and its readable entries are kept.
  void AddToIgnoreList(int32_t speaker);
  void AddToFriendList(int32_t speaker);
  // Empties the chat history; the ticker and the link table stay.
  void ClearChat();
  // 0, 1 or 2: the cell size of the rows (others are refused).
  void SetFontSize(int32_t size);

  // The ticker's state as a log keeps it; the second log runs the same ticker on its own
  // queue and width.
  struct TTicker {
    std::deque<TNotice>& Messages;
    int64_t& QueuedBytes;
    int32_t& Scrolled;
    uint32_t& StepTime;
    int32_t& Interval;
  };
  // Queues a notice behind the others: it enters at the right edge of a line of
  // `columns` cells when the queue ahead no longer reaches it, else six cells behind.
  static void TickerAdd(const TTicker& t, const std::string& text, uint8_t colour, int32_t columns);
  // One step by the frame clock: a cell (two for a double-byte character) per
  // interval; the head leaves when it has scrolled out and the interval follows the
  // number still waiting.
  static void TickerStep(const TTicker& t);
  // The visible part of the queue from (x0, y) across `columns` cells of 8 pixels.
  static void TickerDraw(const TTicker& t, int32_t columns, int32_t x0, int32_t y, int32_t lineHeight, int32_t width);

  // Steps the ticker by the frame clock and draws it (while system messages show).
  void DrawTicker();
  // Drawn by the window stack after every window, so the ticker stays on top; the
  // interactive window draws its ticker itself.
  void DrawTickerOnTop();
  void DrawRows();
  void Paint() override;
  // Outside the interactive mode the log lies over the map without taking the mouse.
  void Draw(Twb_MenuHandler& handler) override;
  void ScrollToEnd();

  // ---- The window ----
  // The mode button: 1, 2, 3 and round; outside a battle the window is interactive in
  // mode 2, in a battle mode 2 is skipped and the interactive flag stays.
  void CycleMode();
  // Alt+Space: 1, 2, 3 and round, interactive in mode 2 wherever it is.
  void CycleModeByKey();
  // The clear button: the history goes and the ticker says so.
  void ClearButtonClick();
  void ScrollUp();
  void ScrollDown();
  // The thumb follows the first row, and the first row the thumb.
  void UpdateThumb();
  void ThumbMoved();
  // The same for any log of COUNT rows showing VISIBLE: the thumb placed for the first
  // row (which goes back to 0 when all fit), and the first row for the thumb.
  static void PlaceThumb(Twb_ScrollButton* thumb, int32_t& first, int32_t count, int32_t visible);
  static void FollowThumb(const Twb_ScrollButton* thumb, int32_t& first, int32_t count, int32_t visible);
  // The mouse lies on a window's top or bottom strip of 10 pixels (the resize cursor).
  static bool OnEdgeStrip(const Twb_GrBasic& w, int32_t x, int32_t y);
  // Y of visible row I against the window's top (-1 outside the rows), and the
  // visible row under the mouse (-1 none).
  int32_t RowTop(int32_t i) const;
  int32_t RowAtMouse() const;
  // The resize cursor over the top and bottom strips.
  int32_t GetCursor() override;
  // The saved layout is the height alone.
  void SaveToStream(TStream& stream) override;
  void LoadFromStream(TStream& stream) override;
  void DblClick() override;
  void RightMouseDown(TShiftState shift, int x, int y) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  void MouseEnter(int32_t x, int32_t y) override;
  void MouseLeave(int32_t x, int32_t y) override;
  // The height of the window: the rows that fit, the down button and the thumb's room.
  void SetWindowHeight(int32_t height);
  // The name pop-up's "复制": the stored copy of the selected row's line.
  void CopyLine();
  // The level line of the work skills, at its fixed place on the screen.
  void DrawWorkSkillLine();
  // The periodic reminders of the fast point-removal and proficiency-double states.
  void RunReminders();
  // The third-table record of a work code (63182..63511 by blocks of ten), else 0.
  static int32_t SkillIndexOfWorkCode(uint16_t code);
  // An advanced skill's experience as a percentage of its level's span.
  static uint32_t AdvancedPercent(int32_t level, uint32_t experience);

  // The player's colour of a chat channel.
  uint16_t ChannelColour(int32_t channel) const;
  // The longest prefix of at most n bytes that ends on a character boundary.
  static std::string CutToWidth(std::string_view text, int32_t n);
  // Break point of a plain-channel text (W - 4 bytes); 0 when it fits.
  int32_t WrapPoint(std::string_view text) const;
  // Break point in the raw text for the current expanded text; 0 keeps it on one row.
  int32_t LinkWrapPoint(std::string_view expanded) const;
  // The text with its link markers shown as item names (at most five).
  std::string ExpandLinks(std::string_view text, bool linkCheck);

  int32_t CharsPerLine() const { return FCharsPerLine; }
  int32_t VisibleRows() const { return FVisibleRows; }
  int32_t CharWidth() const { return FCharWidth; }
  int32_t LineHeight() const { return FLineHeight; }
  int32_t TickerScrolled() const { return FTickerScrolled; }
  int32_t TickerInterval() const { return FTickerInterval; }
  int32_t FirstRow() const { return FFirstRow; }
  void SetFirstRow(int32_t row) { FFirstRow = row < 0 ? 0 : row; }
  const std::deque<TRow>& Rows() const { return FRows; }
  const std::deque<std::string>& Copies() const { return FCopies; }
  const std::vector<TExpandedLink>& ExpandedLinks() const { return FExpanded; }

  // How the log shows (1..3); a small game puts it in mode 1.
  uint8_t FDisplayMode = 1;
  // Background drawn and the mouse taken over the whole window (mode 2); rows drawn.
  bool FInteractive = false;
  bool FRowsShown = true;
  // Resizing: the edge held (1 top, 2 bottom, as at creation), the height cut and
  // whether an edge is being dragged.
  uint8_t FResizeEdge = 2;
  int32_t FCut = 10;
  bool FResizing = false;
  // Link descriptions: one is due for the hovered link, the mouse is inside, and a
  // right click keeps the pop-up open while the mouse leaves a link.
  bool FLinkInfoPending = false;
  bool FMouseInside = false;
  bool FRightClicked = false;
  // The row last right-clicked and its speaker.
  int32_t FSelectedRow = -1;
  int32_t FSelectedSpeaker = -1;
  // Frame-clock time the reminders last spoke (0: not started).
  uint32_t FReminderTime = 0;
  bool FReminderRunning = false;
  Twb_Button* FModeButton = nullptr;
  Twb_Button* FClearButton = nullptr;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  TOzm_NotePop* FNotePop = nullptr;
  // The row under the mouse (0-based among the shown rows; -1 none) and the mouse.
  int32_t FHoverRow = -1;
  int32_t FMouseX = -1, FMouseY = -1;
  // The link under the mouse and where it was drawn.
  bool FLinkHovered = false;
  int32_t FHoverLinkRow = 0, FHoverLink = 0, FHoverLinkX = 0, FHoverLinkY = 0;
  // The ticker queue, head first.
  std::deque<TNotice> FMessages;
  // The lines handed in, one per copy, oldest first.
  std::deque<TChatLine> FChatLines;
  // The link table: the links the last received chat message announced.
  std::vector<TItemLink> FItemLinks;

 private:
  void CreateControls();
  // A hovered link's description opens once; leaving the link closes it.
  void LinkInfoStep();
  void AddRow(const std::string& row, int32_t channel, bool linkCheck, int32_t speaker);
  std::string ExtractRowLinks(std::string_view row, bool linkCheck, std::array<TRowLink, 4>& links) const;
  TTicker Ticker() { return TTicker{FMessages, FQueuedBytes, FTickerScrolled, FTickerStepTime, FTickerInterval}; }

  int32_t FTickerInterval = 100;
  uint32_t FTickerStepTime = 0;
  int32_t FTickerScrolled = 0;
  // Bytes of the queued texts and gaps, so that adding a notice needs no walk of the queue.
  int64_t FQueuedBytes = 0;
  int32_t FFirstRow = 0;
  int32_t FCharsPerLine = 31;
  int32_t FVisibleRows = 20;
  int32_t FCharWidth = 8;
  int32_t FLineHeight = 15;
  int32_t FFontSize = 0;
  int32_t FBackPicture = -1;
  int32_t FTrackPicture = -1;
  std::deque<TRow> FRows;
  std::deque<std::string> FCopies;
  std::vector<TExpandedLink> FExpanded;
  // Of the last expansion, per change of the text in order: the expanded position
  // from which it holds, and raw position less expanded position from there on.
  struct TRawShift {
    size_t From;
    int64_t Delta;
  };
  std::vector<TRawShift> FRawShifts;
  std::string FExpandedText;
};

// The live window, or null.
extern Twb_NoteForm* wb_NoteForm;

// A notice line in the message window, in the given colour; nothing while the window
// does not exist. The battle rules, the handlers and the command groups all name it.
namespace note_form {
inline void Notice(const std::string& text, uint8_t colour = 0) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(text, colour);
}
}  // namespace note_form
// The installed settings (not owned), or null.
extern INoteSettings* wb_NoteSettings;
