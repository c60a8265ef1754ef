#pragma once
// The modal box that shows the contest account and password the server gives a
// player whose sign-up it accepted; OK hides it.
#include <string>

#include "ui/Form.h"

class Twb_FixedLabel;

class Twb_JoinRaceForm : public Twb_Form {
 public:
  Twb_JoinRaceForm();

  Twb_FixedLabel* FAccount = nullptr;
  Twb_FixedLabel* FPassword = nullptr;

  // Puts the texts into the labels as they are, makes the box modal and shows it at
  // the next frame.
  void ShowAccount(const std::string& Account, const std::string& Password);
  void OKClick();

  void Paint() override;
};

