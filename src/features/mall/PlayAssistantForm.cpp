#include "features/mall/PlayAssistantForm.h"

TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;

TForm3::TForm3() { Form3 = this; }
TForm3::~TForm3() {
  if (Form3 == this) Form3 = nullptr;
}

TForm4::TForm4() { Form4 = this; }
TForm4::~TForm4() {
  if (Form4 == this) Form4 = nullptr;
}
