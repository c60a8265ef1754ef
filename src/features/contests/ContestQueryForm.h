#pragma once
// The contest query window scheme shared by the martial-arts and sect contest
// windows: a background picture that holds the mouse only where it is opaque, a close
// button, a large title and prompt, a menu of clickable entries that light up under
// the mouse, and the result lines the server's answers fill. Each window gives its
// menu, its offsets and what a click on an entry does.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"

class TPayloadReader;

class TContestQueryForm : public Twb_Form {
 public:
  // Where the pieces sit, as offsets from the window's corner.
  struct TLayout {
    int32_t PromptY = 40;    // the prompt "请点选查询项目"; a title, when there is one, at 40
    int32_t MenuY = 80;      // entry i at (60, MenuY + 20 i)
    int32_t LinesY = 170;    // the first result line at (60, LinesY)
  };

  TContestQueryForm(std::vector<std::string> Menu, TLayout Layout);

  std::vector<std::string> FLines;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The entry under the point relative to the window's corner; -1 when none.
  int32_t EntryAt(int32_t X, int32_t Y) const;
  // How far a line of this many bytes pushes the next one down: 18 pixels for every
  // started 26 bytes (an empty line takes no room).
  static int32_t LineAdvance(size_t Bytes);

 protected:
  // The title drawn above the prompt (the sect windows name their school); the
  // martial-arts windows have none.
  std::string FTitle;
  virtual void EntryClicked(int32_t Entry) = 0;

  const std::vector<std::string> FMenu;
  const TLayout FLayout;
};

// The pieces of the answers: a short name is a length byte and that many bytes (a
// length beyond the bytes left takes what is there); a time is a little-endian double
// of the day count, shown as a local date and time.
std::string ReadContestName(TPayloadReader& r);
double ReadContestTime(TPayloadReader& r);
std::string ContestTimeText(double Time);
// The results after a name: "初赛" and its wins and losses, then "决赛" and the finals
// when exactly four bytes were left.
void AddContestResultLines(std::vector<std::string>& Lines, TPayloadReader& r);
// Replaces the lines by the edition heading of the history answers, then adds
// "   " + rank + " " + name for each short name to the end, at most Limit names (0: all).
void FillEditionLines(std::vector<std::string>& Lines, uint16_t Held, uint16_t Edition, TPayloadReader& r,
                      size_t Limit);
// The number prompt for an edition: 1..65535 reaches Send, anything else nothing.
void AskContestEdition(std::function<void(uint16_t Edition)> Send);
void AskContestPlayerName(std::function<void(const std::string& Name)> Send);
