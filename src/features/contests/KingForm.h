#pragma once
// The champion-king contest's registration window "冠军王报名选单": the 20 team slots
// (lock, leader, second member, head count), fourteen at a time, with the own team
// marked and the row under the mouse opened to its whole member list; four commands
// below found a team, join one (by the leader's name), leave one's team and list its
// members. A click on a row joins that team. The contest message opens and refreshes
// it from the team table.
#include <cstdint>
#include <functional>
#include <string>

#include "features/contests/KingWindow.h"

class TQV_KingForm : public TQV_KingWindow {
 public:
  TQV_KingForm();
  ~TQV_KingForm() override;

  static constexpr int32_t kRows = 20, kShownRows = 14;

  // Takes the table's rows and the focus.
  void Open();
  void Close() override;

  // The commands; team 0 asks for the leader's name.
  void FoundTeam();
  void JoinTeam(int32_t Team);
  void LeaveTeam();
  void ShowMyTeam();

  // The team (1..20) whose row holds the screen point; 0 for none.
  int32_t RowTeamAt(int32_t X, int32_t Y) const;
  // The command (0..3) whose text holds the screen point; -1 for none.
  static int32_t CommandAt(int32_t X, int32_t Y);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The team whose password is being asked.
  uint8_t FJoinTeam = 0;
  // The founding password as the prompt filtered it: empty founds at once, a longer
  // one is confirmed first (the window hides meanwhile).
  void PasswordForFounding(bool Ok, const std::string& Password);

 private:
  int32_t RowsDrawn() const;
  void DrawRow(int32_t Row, bool Hovered);
  void AskPassword(const std::string& Prompt, std::function<void(bool, const std::string&)> Answer);
};

