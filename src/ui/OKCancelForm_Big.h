#pragma once
// The large confirmation box of a server message: the same answers as the shared
// box, on a taller picture with the prompt set in from a 50-pixel margin. Its one
// caller makes it on first use and keeps it on the window stack.
#include <cstdint>
#include <string>

#include "ui/ConfirmForm.h"

class Twb_OKCancelForm_Big : public Twb_ConfirmForm {
 public:
  Twb_OKCancelForm_Big();

  void Confirm(int32_t tag, const std::string& prompt, TOnConfirm onConfirm);
};

// None until its caller makes it.
extern Twb_OKCancelForm_Big* wb_OKCancelFormBig;

// The box, made and put on the window stack when there is none.
Twb_OKCancelForm_Big& MakeOKCancelFormBig();
// Frees the box (it takes itself off the stack); the shared interface's end.
void FreeOKCancelFormBig();
