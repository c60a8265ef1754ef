#pragma once
// The holy beast of the sea headquarters (蛟龙圣兽) and its services: the beast window
// (the headquarters, the beast, its level, the bar of what it was fed towards the
// next level and the feed button), the feeding window that lists the bag's fodder
// and asks how many to feed, and the leader's window for the money reward per
// feeding unit. The beast's state comes from the server (194/4); what it ate is
// noted by it (194/5).
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class TOzm_Grid;

class TKRS_FeedStBeast : public Twb_Form {
 public:
  static constexpr int32_t kTopLevel = 5;
  // What the beast has to be fed at each level to reach the next.
  static constexpr std::array<int32_t, kTopLevel + 1> kThresholds = {500, 1500, 7500, 75000, 375000, 375000};
  static constexpr int32_t kFullBar = 230;

  TKRS_FeedStBeast();
  ~TKRS_FeedStBeast() override;

  // The level and the fed value of the server's state; then the window's place and the
  // bar.
  void ReadState(uint8_t Level, int32_t Fed);
  // The window's place, size, background and close button for the level (levels past
  // the top leave them).
  void LayOut();
  // The bar's pixels for the level and the fed value; 0 at the top level, past it, or
  // when the length falls outside 0..255.
  static int32_t BarLength(int32_t Level, int32_t Fed);
  void DrawBeast();
  void DrawTexts();
  void ShowForm();
  void Close();
  // The feed button's screen rectangle of the level; empty (right < left) for none.
  static TRect FeedButtonArea(int32_t Level);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  uint8_t FLevel = 0;
  int32_t FFed = 0;
  int32_t FBar = 0;
  uint8_t FFrame = 0;
  uint32_t FFrameTime = 0;
  int32_t FBackground = -1;
  int32_t FButtonPicture = -1, FBarFrame = -1, FBarFill = -1;
  Twb_CloseButton* FClose = nullptr;

 private:
  bool FClosed = false;
};

class TKRS_FeedStBeastForm : public Twb_Form {
 public:
  TKRS_FeedStBeastForm();
  ~TKRS_FeedStBeastForm() override;

  // The bag's fodder on the strip's fourth tab.
  void FillGrid();
  static bool IsFeedItem(uint16_t Item);
  // A fodder clicked: the window hides and the prompt asks how many to feed.
  void OnItemClick(uint16_t Item);
  // The prompt's answer (a cancel arrives as -1).
  void OnQuantity(bool Ok, int32_t Quantity);
  void ShowForm();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  int32_t FHeld = 0;
  uint16_t FItem = 0;
  int32_t FBackground = -1;
  Twb_Button *FClose = nullptr, *FClose2 = nullptr;
  TOzm_Grid* FGrid = nullptr;

 private:
  bool FClosed = false;
};

class TKRS_RewardFeedForm : public Twb_Form {
 public:
  TKRS_RewardFeedForm();
  ~TKRS_RewardFeedForm() override;

  static bool IsDigits(const std::string& Text);
  void OkClick();
  void ShowForm();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  int32_t FBackground = -1;
  Twb_Editor* FEditor = nullptr;
  Twb_Button *FOk = nullptr, *FCancel = nullptr;

 private:
  bool FClosed = false;
};

// Option 3 of the headquarters' menu: the beast window made (hidden) when absent; the
// caller asks the server for the beast's state.
void OpenSeaBeastWindow();
// Option 4: the reward window for the organisation's leader, once; others are told
// they cannot.
void OpenSeaFeedReward();
// 194/4: the beast's level, fed value and second value. The level and the second value
// are kept for the rest of the client; an open beast window shows the state.
void ReadSeaBeastState(uint8_t Level, int32_t Fed, int32_t Value);
// The beast's level of the last state the server sent (0 before any).
uint8_t SeaBeastLevel();
