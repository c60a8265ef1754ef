#pragma once
// The number lottery's results window: the last four issues in a drop-down; for the
// chosen one the query button asks for the drawn numbers, the winning counts of all
// players, the first-prize winners, the player's own picks with their winnings and the
// prize pools, and every answer is appended to its list as text lines. The claim
// button asks what to claim; the claim itself is sent by the lotto exchange menu.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/minigames/LotteryListing.h"
#include "ui/Form.h"

class TB_ComboBox;
class TB_ListBox;
class Twb_Button;
class Twb_Label;

class TB_Num_Gift_Form : public Twb_Form {
 public:
  TB_Num_Gift_Form();
  ~TB_Num_Gift_Form() override;

  // The window of the stay, made hidden on first use (asking for the draws of its
  // issues); null outside the world.
  static TB_Num_Gift_Form* EnsureOpen();
  // The scene's results counter: the window opens and holds the effect until closed.
  static void OpenFromEffect();

  TB_ComboBox* FIssues = nullptr;
  TB_ListBox* FList = nullptr;
  Twb_Label* FCaption = nullptr;
  Twb_Button *FQueryButton = nullptr, *FClaimButton = nullptr, *FCloseButton = nullptr;

  // The drop-down index the last query chose; -1 before any.
  int32_t FSelectedIssue = -1;
  // Per listed issue whose draw is known, oldest first: the draw and the winning
  // counts of all players. The results reply fills them when its count is this size.
  std::vector<number_lottery::TDraw> FDraws;
  std::vector<number_lottery::TWinCounts> FWinCounts;
  // The draws the query at creation asked for; 0 when it asked for none.
  uint16_t FExpectedDraws = 0;
  number_lottery::TPrizeWinners FWinners{};
  // The player's winnings of the queried issue, summed over the pick kinds.
  number_lottery::TWinCounts FTotals{};
  // The lines listed per pick kind (1 to 5) for the queried issue.
  std::array<number_lottery::TLines, 5> FPicks;
  // 1 to 5 one pick kind, 6 all; 0 until a claim was chosen.
  uint8_t FClaimKind = 0;
  // The effect that opened the window waits at the head of the scene's queue; a
  // window a reply made holds none.
  bool FHoldsEffect = false;

  void Show();
  void Close();
  // Issues and the query of their draws, from the sale the purchase window keeps.
  void ListIssues();
  // 151/36: Count draws then Count winning-count records.
  void SetDrawResults(uint16_t Count, std::string_view Data);
  void ShowIssueResults();
  void QueryClick();
  void ClaimClick();
  void OnClaimChoice(bool Ok, int32_t Index);
  // 151/38 while no draw animation is shown: kinds 1 to 5 list the picks, kind 6
  // brings the first-prize winners and the issue's results.
  void ShowMyPicks(uint8_t Kind, std::string_view Data, uint16_t Count);
  // 151/41: the prize pools of Issue and the player's money.
  void ShowPrizeSummary(uint16_t Issue, std::string_view Data);
  // The issue the drop-down shows, as its text.
  std::string IssueText() const;

  void Paint() override;

 private:
  void AddLines(const number_lottery::TLines& Lines);
  // The drop-down's issue, false (with the notice) when its text is none of them.
  bool ChosenIssue(uint16_t& Issue);
};

