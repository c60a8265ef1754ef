#pragma once
// The alchemy furnace: its explanation window, shown first when the furnace item is
// used, and the furnace window with its level bar, progress bar and the refine button
// that lists the six grades of virtual treasure in the shared choice dialog. A grade
// passes its level, servant, material and count checks and one alchemy request goes
// out; the server's product message starts the next one while the order lasts, and a
// running product asks the furnace to keep going once after its interval.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;

class Twix_ExplainForm : public Twb_Form {
 public:
  Twix_ExplainForm();
  ~Twix_ExplainForm() override;
  // Opens the furnace for a character who follows an alchemy kind, else says why
  // not; the explanation leaves either way.
  void Confirm();
  void Paint() override;
  Twb_Button* FOkButton = nullptr;
};

class Twix_GoldStoveForm : public Twb_Form {
 public:
  Twix_GoldStoveForm();
  ~Twix_GoldStoveForm() override;

  void Open();
  void Close();
  // The refine button: the six grades in the shared choice dialog.
  void OpenRefineList();
  // Grade 1..6 picked from the list.
  void SelectGrade(int Grade);
  // The count prompt's answer.
  void OnCountEntered(bool Ok, const std::string& Text);
  // Sends the chosen treasure's recipe unless the character carries too much.
  void StartRefining();
  // Every frame while the window lives: the keep-going request after the interval.
  void Tick();
  // The server's product started (189/35): the progress bar runs from now.
  void CycleStarted();
  // The order ends (servant gone, carried too much): no product runs, none is owed.
  void ResetProgress();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  // The kind's text in front of the level line and the list's title.
  std::string FKindText;
  uint32_t FProgressStart = 0;  // 0: nothing refining
  uint8_t FKeepGoing = 1;
  uint16_t FChosenTreasure = 0;
  int32_t FMaxCount = 0;
  uint8_t FHoverOffset = 0;
  bool FLevelLineShown = false;
  Twb_Button* FRefineButton = nullptr;
  Twb_Button* FCloseButton = nullptr;

  static std::string KindText(uint8_t Kind);
  // The level bar's width for a level (0..100).
  static int32_t LevelBarWidth(int32_t Level) { return Level * 230 / 100; }
};

// The furnace item used: the explanation, modal.
void OpenFurnaceExplanation();
// The furnace window made when needed and brought up, modal.
Twix_GoldStoveForm& OpenGoldStove();
// The handlers' ends of the furnace: a product started (189/35), a product came and
// the order goes on (189/36), the servant left (188/57), a map change closes it.
void GoldStoveCycleStarted();
void GoldStoveNextProduct();
void GoldStoveServantLeft();
void CloseGoldStove();
// The game hall takes the cursor: a furnace that is up hides; true when there was one.
bool HideGoldStoveForGameHall();
