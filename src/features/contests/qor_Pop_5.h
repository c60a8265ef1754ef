#pragma once
// The option pop-up, one instance while it exists: a modal window with a title or a
// countdown, a few option rows and sometimes the server's lines, shown in one of its
// modes. 0..2 the conference's hero boards and prizes; 3..10, 14, 15 and 17..29 the
// timed prompt whether to go on with a task; 11..13 the way into a headquarters
// battle; 251 the currency exchange; 252..254 the conference's next opponent, top
// eight and past results (the server's pages); 255 the conference's queries.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_CloseButton;

class Tqor_Pop_5 : public Twb_Form {
 public:
  Tqor_Pop_5();
  ~Tqor_Pop_5() override;

  int32_t FPage = 0;  // the row count
  int32_t FSub = 0;   // the mode
  // False while the edition prompt of mode 254 is open (252..254 are then not drawn).
  bool FShown = true;
  std::vector<std::string> FLines;
  std::string FDateText;
  uint32_t FHeldCount = 0, FEdition = 0;
  // The task prompt counts down from its talk's start.
  int32_t FRemaining = 0;
  uint32_t FStart = 0;
  Twb_CloseButton* FCloseButton = nullptr;

  // Opens the page: the row count and the mode; the server's pages move to their own
  // place and picture. The pop-up takes the focus and the modal state.
  void OpenPage(int32_t page, int32_t sub);
  // Ends the modal state, leaves the window stack and is freed at the next frame.
  void Close();
  // The option row (1..row count) under the screen point; 0 when none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  // The edition prompt answered: the pop-up shows again; a number above 0 asks for
  // that edition's results.
  void OnEditionEntered(bool Ok, int32_t Number);
  // The task prompt's seconds left at the time (never below 0).
  int32_t TaskSecondsLeft(uint32_t Now) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  static bool IsTaskMode(int32_t Mode);
  static bool IsServerPage(int32_t Mode) { return Mode >= 252 && Mode <= 254; }
  // A task mode's answer byte and the battle its continuation starts (0 for others).
  static uint8_t TaskCode(int32_t Mode);
  static int32_t TaskBattle(int32_t Mode);

 private:
  void DrawContent(Twb_MenuHandler& handler);
  void DrawRows(Twb_MenuHandler& handler);
  void TaskRow(int32_t Row);
  void SiegeRow(int32_t Row);
};

// The pop-up, made (and put on the window stack) when there is none.
Tqor_Pop_5& ConferencePopUp();
// Makes the pop-up when there is none (on the window stack) and opens the page.
void OpenConferencePage(int32_t Rows, int32_t Mode);
// The headquarters dialogue's task prompt after its last page (talk kinds 17..40, 27
// excepted): made only when no pop-up is up, counting from the talk's start.
void OpenTaskPrompt(int32_t TalkKind, uint32_t TalkStart, uint32_t Now);
// The pop-up's answer to a map entry: the first two task prompts close.
void ClosePopUpOnMapEntry();
