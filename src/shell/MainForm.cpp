#include "shell/MainForm.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  Form1 = this;
  DXTimer1.SetInterval(20);
  DXTimer1.CountsFrames = true;
  DXTimer1.OnTimer = [this](int lag) { DXTimer1Timer(lag); };
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate() {
  SetCaption("DIZededo");
  if (DXDraw1.Initialize()) DXTimer1.SetEnabled(true);
}

void TForm1::FormDestroy() {
  DXTimer1.SetEnabled(false);
  DXDraw1.Finalize();
}

void TForm1::DXTimer1Timer(int) {
  if (!DXDraw1.CanDraw()) return;
  DXDraw1.Surface().Fill(0);
  DXDraw1.Flip();
}
