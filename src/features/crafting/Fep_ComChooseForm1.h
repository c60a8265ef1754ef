#pragma once
// The first crafting window: a tool that makes equipment first asks which class of
// equipment (sabre, sword, hat, ring ...) to make, from a drop-down. OK goes on to the
// recipe window for the class; cancel ends the crafting visit. One window at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/ListBox.h"

class Twb_Button;
class TFep_ComChooseForm1;

// The class drop-down: drawn only while open; a press picks the row's class.
class TFep_ListBox2 : public Twb_ListBox {
 public:
  TFep_ListBox2(TFep_ComChooseForm1* Owner);
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  TFep_ComChooseForm1* FOwner;
};

class TFep_ComChooseForm1 : public Twb_Form {
 public:
  TFep_ComChooseForm1();
  ~TFep_ComChooseForm1() override;

  // The class rows, group, default class and label that go with a crafting tool; a
  // tool outside the table leaves the rows empty and the rest as it was.
  void FillClassList(int32_t Tool);
  void ToggleClassList() { FListOpen = !FListOpen; }
  // Row Row of the drop-down was picked: its class of the current group.
  void PickRow(int32_t Row);
  // Opens the recipe window for the chosen class and leaves.
  void Confirm();
  void Cancel();

  void Paint() override;

  // Groups: 0 weapons, 1 armour, 2 jewellery, 3-5 their second tiers.
  uint8_t FGroup = 0;
  // The class OK passes on.
  uint8_t FClass = 25;
  bool FListOpen = false;
  std::vector<std::string> FRows;
  std::string FClassName;
  TFep_ListBox2* FClassList = nullptr;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  Twb_Button* FListButton = nullptr;

 private:
  // Leaves the window stack and is freed after this frame.
  void Leave();
};

// Makes the window on first use (through the game session when there is one), fills
// it for the tool and shows it from the next frame.
void OpenComChooseForm1(int32_t Tool);
