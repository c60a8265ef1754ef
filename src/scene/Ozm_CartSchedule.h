#pragma once
// The carriage and ferry timetable of a station or port: a list of lines and runs to
// choose from and, for the chosen one, each stop with the double-hour and quarter at
// which the vehicle is due. Everything comes from fixed tables and the game clock.
// One window at a time lives in the stay's slot wb_CartSchedule
// (scene/CartWindowsState.h).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/PopForm.h"

class Twb_Button;
class Twb_ScrollButton;
class TOzm_CartSchedule;

// "子" .. "亥" for 0..11; empty otherwise.
std::string CartDoubleHourName(int32_t Hour);
// "约 亥时 1 刻" (carriages) and "约 丑时0,4刻" (ferries).
std::string CartCarriageTime(int32_t Hour, int32_t Quarter);
std::string CartFerryTime(int32_t Hour, const std::string& Quarters);
// The arrival at stop 1..N of a run of line 1..4: double-hours after the departure and
// the quarter; false beyond the line's stops.
bool CartRunArrival(int32_t Line, int32_t Stop, int32_t& HourOffset, int32_t& Quarter);

// The list of lines and runs: ten entries a page.
class TOzm_CartSchedulePop : public Twb_PopForm {
 public:
  explicit TOzm_CartSchedulePop(TOzm_CartSchedule* Owner);
  std::vector<std::string> FEntries;
  uint8_t FPage = 0;
  Twb_Button* FPageUp = nullptr;
  Twb_Button* FPageDown = nullptr;

  void NextPage();
  void PreviousPage();
  // Entries shown on the current page.
  int32_t PageCount() const;
  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  TOzm_CartSchedule* FOwner;
};

class TOzm_CartSchedule : public Twb_Form {
 public:
  static constexpr int32_t kVisibleRows = 7;
  TOzm_CartSchedule();
  ~TOzm_CartSchedule() override;

  void Open(int32_t Station);
  void ShowRoute(int32_t View);
  void ShowDeparture(int32_t Entry);
  void ShowList();
  // A press on list entry Entry (row Row of its page).
  void ChooseEntry(int32_t Entry, int32_t Row);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void UpdateThumb();
  void ResetScroll();
  void Close();
  bool FerryPort() const { return FStationId >= 14 && FStationId <= 16; }

  void Paint() override;
  void MouseDown(TShiftState, int, int) override {}

  uint8_t FStationId = 0;
  uint8_t FHighlight = 0;
  std::string FTitle, FNote;
  std::vector<std::string> FStops, FTimes;
  int32_t FRowCount = 0, FFirstRow = 0, FVisibleRows = 0;
  uint8_t FArrivalHeader = 0;
  int32_t FTrackPicture = -1, FBoxPicture = -1;
  TOzm_CartSchedulePop* FList = nullptr;
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_Button* FDropButton = nullptr;
  Twb_ScrollButton* FThumb = nullptr;

 private:
  void SetRows();
  bool FClosed = false;
};

// The open window, or null.
// The event effect's opener: creates the window unless one is open.
void OpenCartSchedule(int32_t Station);
