#pragma once
// The play assistant (TForm3) and the batch top-up window (TForm4): operating-system
// forms created by the main program block after the agreement form.
#include <memory>

#include "platform/Application.h"

class TPlugIn_Common;

class TForm3 : public TForm {
 public:
  TForm3();
  ~TForm3() override;
  // Makes and loads the table of places the assistant can move the character to.
  void FormCreate() override;
  // The game stage's automation of the assistant, once per stage tick while in game.
  void Tick() {}

 private:
  std::unique_ptr<TPlugIn_Common> FMoveTable;
};

class TForm4 : public TForm {
 public:
  TForm4();
  ~TForm4() override;
};

extern TForm3* Form3;
extern TForm4* Form4;
