#pragma once
// The player-founded sect's command menu: three pages of commands (the master's, the
// delegable duties', every member's), the founding of a sect and the merge check.
// Each command is checked against the local model first and refused with a notice;
// otherwise it sends its sect request or opens its dialog. One instance, held by
// wb_MyFactionForm while it is open.
#include <cstdint>
#include <string>
#include <vector>

#include "features/sects/SectRules.h"
#include "ui/Form.h"

class Twb_CloseButton;

class TOzm_MyFactionForm : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 275, kTop = 65, kWidth = 300, kHeight = 400;
  TOzm_MyFactionForm();
  ~TOzm_MyFactionForm() override;

  uint8_t FPage = 1;
  uint8_t FMergeCheck = 0;
  std::string FStatusCopy;

  // Shows the menu on the command panel's remembered page, focused and modal.
  void Show();
  // Keeps the page on the command panel, ends the modal state and frees the menu.
  void Close();
  // The command under the point relative to the window, 0 when none.
  int32_t HitCommand(int32_t X, int32_t Y) const;
  // The tab (1..3) under the point relative to the window, 0 when none.
  static int32_t HitTab(int32_t X, int32_t Y);
  void ExecuteCommand(int32_t Code);

  // The status reply's block while the merge check waits for it.
  void TakeStatusBlock(const std::string& Block);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The commands' texts of a page (1..3); an empty list for another page.
  static const std::vector<const char*>& PageCommands(int32_t Page);

 private:
  TSectStanding Standing() const;
  void Found();
  void Nominate();
  void Hide();
  static void OnDonateAmount(bool Ok, int32_t Amount);
  static void OnNomineeName(bool Ok, const std::string& Name);
  static void OnJoinConfirmed(bool Ok);
  static void OnMergeVote(bool Ok);

  Twb_CloseButton* FCloseButton = nullptr;
  int32_t FBackground = -1, FButtons = -1, FTabs = -1;
};

