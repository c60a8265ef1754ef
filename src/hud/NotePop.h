#pragma once
// The pop-up on a row of the message log: refuse to listen to the row's speaker, make
// the speaker a friend, choose the chat colours, invite the speaker to a spar, copy
// the row's line. It acts on the log's selected row and speaker. Made by the log,
// which puts it on the window stack and frees it.
#include <cstdint>
#include <string>

#include "ui/PopForm.h"

class TOzm_NotePop : public Twb_PopForm {
 public:
  static constexpr int kEntries = 5;

  TOzm_NotePop();

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The entry (1..5) whose hit row holds the screen point: rows 80 wide and 18 high
  // from (left + 7, top + 12); 0 none.
  int EntryAt(int x, int y) const;
  // Runs entry 1..5 for the log's selected speaker and row.
  void RunEntry(int entry);
  // The spar invitation to a speaker, with the refusals of the map, the scene and the
  // group; the single invitation waits 60 seconds for the answer.
  static void InviteToSpar(int32_t speaker);
  // The box that waits for the invited player, which can only cancel the invitation.
  static void OpenSingleSpar(int32_t speaker, const std::string& text);

 private:
  int32_t FBackground = -1;
};
