#pragma once
// The main form: owns the display and the 20 ms frame timer.
#include <memory>

#include "platform/Application.h"
#include "platform/DXDraw.h"
#include "platform/DXTimer.h"

class TForm1 : public TForm {
 public:
  TForm1();
  ~TForm1() override;
  void FormCreate() override;
  void FormDestroy() override;

  void DXTimer1Timer(int lagCount);

  TDXDraw DXDraw1;
  TDXTimer DXTimer1;
};

extern TForm1* Form1;
