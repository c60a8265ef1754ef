#pragma once
// The first crafting window: a tool that makes equipment first asks which class of
// equipment (sabre, sword, hat, ring ...) to make. OK goes on to the recipe window for
// the class; cancel ends the crafting visit. One window at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;

class TFep_ComChooseForm1 : public Twb_Form {
 public:
  TFep_ComChooseForm1();
  ~TFep_ComChooseForm1() override;

  // The class rows, group, default class and label that go with a crafting tool; a
  // tool outside the table leaves them as they were.
  void FillClassList(int32_t Tool);
  // Opens the recipe window for the chosen class and leaves.
  void Confirm();
  void Cancel();

  void Paint() override;

  // Groups: 0 weapons, 1 armour, 2 jewellery, 3-5 their second tiers.
  uint8_t FGroup = 0;
  // The class OK passes on.
  uint8_t FClass = 25;
  std::vector<std::string> FRows;
  std::string FClassName;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;

 private:
  // Leaves the window stack and is freed after this frame.
  void Leave();
};

// The open window, or null.
inline TFep_ComChooseForm1* wb_ComChooseForm1 = nullptr;

// Creates the window on first use and puts it on the window stack, fills it for the
// tool and shows it from the next frame.
void OpenComChooseForm1(int32_t Tool);
