#pragma once
// The number lottery's draw as a small show: a lottery machine shakes and lets seven
// balls roll down its chute one after another; each ball rests in the tray for a
// moment and its number joins the row under the machine, the special number last at
// the end. Beside it a panel lists the player's own picks of the drawn issue. When
// all seven are out, or at once on a click, the draw goes into the chat as two lines;
// a battle that begins meanwhile ends the show the same way. Every timing is polled
// against the frame clock while the window is drawn.
#include <array>
#include <cstdint>
#include <string_view>

#include "features/minigames/LotteryListing.h"
#include "ui/Form.h"

class TB_Animation;
class TB_ListBox;

// The panel of the player's picks beside the draw: a list and nothing else.
class TB_DataForm : public Twb_Form {
 public:
  TB_DataForm();
  ~TB_DataForm() override;
  TB_ListBox* FList = nullptr;
  // 151/38 while the draw is shown: kinds 1 to 5 list their picks, no winnings.
  void ShowPicks(uint8_t Kind, std::string_view Data, uint16_t Count);
  void Hide();
  void Close();
};

class TB_LotteryAnim : public Twb_Form {
 public:
  // The ball rests in the tray this long before the next one is shaken out.
  static constexpr uint32_t kRestMs = 1000;
  // The lines follow the last ball after this long.
  static constexpr uint32_t kHoldMs = 3000;
  static constexpr uint32_t kShakeStepMs = 150;
  static constexpr uint8_t kBallSpeed = 130;  // pixels per second
  // Where the special number is shown, against the window's corner.
  static constexpr int32_t kSpecialX = 165, kNumbersY = 135;

  TB_LotteryAnim();
  ~TB_LotteryAnim() override;

  // A fresh show and panel for a draw: those of an earlier draw are closed first.
  static TB_LotteryAnim* Recreate();
  // Shows the window and the panel and shakes out the first ball.
  void Start();
  void SetResult(uint16_t Issue, const number_lottery::TDraw& Numbers);
  // The lines written, hidden (the next draw frees it).
  void Hide();
  // Both windows closed and freed.
  void Close();
  // The two chat lines of the draw.
  void WriteResultLines() const;

  TB_Animation* FMachine = nullptr;
  TB_Animation* FBall = nullptr;
  int32_t FRestPicture = -1, FBallPicture = -1, FMachinePicture = -1, FNumberPicture = -1;
  uint16_t FIssue = 0;
  number_lottery::TDraw FNumbers{};
  number_lottery::TDraw FRevealed{};
  uint32_t FEndTime = 0;
  bool FFinished = false;
  // The chat has the draw; the window waits to be hidden.
  bool FLinesWritten = false;

  void ShakeMachine();
  void OnShakeDone();
  void OnBallWaypoint(int32_t Tag, int32_t Waypoint);
  void OnBallShown();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

// The draw in the chat when no show plays it (effects off, or in a battle): the
// issue's line and the numbers.
void WriteLotteryDrawLines(uint16_t Issue, const number_lottery::TDraw& Numbers);
