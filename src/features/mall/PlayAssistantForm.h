#pragma once
// The play assistant (TForm3) and the batch top-up window (TForm4): operating-system
// forms created by the main program block after the agreement form.
#include "platform/Application.h"

class TForm3 : public TForm {
 public:
  TForm3();
  ~TForm3() override;
  // The game stage's automation of the assistant, once per stage tick while in game.
  void Tick() {}
};

class TForm4 : public TForm {
 public:
  TForm4();
  ~TForm4() override;
};

extern TForm3* Form3;
extern TForm4* Form4;
