#pragma once
// The role choice screen of the team contests: the 36 famous fighters on four pages of
// nine, the names of team mates on the map beside the roles they took, the chosen
// role's name, special art and figure, and a 45-second countdown. Every click reports
// the current choice to the server; either button or the end of the countdown ends
// the choice and frees the screen at the next frame.
#include <cstdint>
#include <vector>

#include "ui/Form.h"

class Tqor_SelectNpcRole : public Twb_Form {
 public:
  Tqor_SelectNpcRole();
  // Lets the game session go of it: the stack's free queue frees it.
  ~Tqor_SelectNpcRole() override;

  static constexpr int32_t kPages = 4, kRowsPerPage = 9;
  // The countdown's length and the second at which the screen closes itself.
  static constexpr uint32_t kCountdownSeconds = 45, kCloseSecond = 46;

  uint8_t FPage = 1;
  uint8_t FChosen = 0;      // 0 none, else 1..36
  uint8_t FIndividual = 0;  // 1: an individual contest, without roles 34..36
  uint32_t FOpenTime = 0;
  uint8_t FFrame = 0;
  uint32_t FFrameTime = 0;
  // The roles of team mates on the map, rebuilt every frame.
  std::vector<int32_t> FTaken;

  // Kind 1 is an individual contest; the screen takes the focus and the modal state.
  void Open(uint8_t Kind);
  // Ends the choice (9B 13), drops the modal state and frees the screen next frame.
  void Close();

  // The role whose name's rectangle holds the screen point on the page shown; 0 none.
  int32_t RoleAt(int32_t X, int32_t Y) const;
  // The seconds left of the countdown.
  uint32_t SecondsLeft() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  bool FClosed = false;
  void DrawTitleAndTimer();
  void DrawTeamMates();
  void DrawRoles();
  void SendChoice();
};

