#include "world/Links.h"

TWindow* wb_Window = nullptr;
THooks wb_Hooks;

void Make() {
  // A window made by hand instead of by the session.
  wb_Window = new TWindow();
}
