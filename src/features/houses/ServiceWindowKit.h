#pragma once
// What the house service windows share: made through the game session (alone on the
// window stack without a world, as the rules' own tests run them), brought to the
// front as the modal window, and ended from one of their own handlers.
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"

namespace service_rooms {

template <class T>
T& MadeWindow(T*& Global) {
  if (!Global) {
    if (wb_GameSession) {
      wb_GameSession->Open(Global);
    } else {
      Global = new T();
      if (wb_MenuHandler) wb_MenuHandler->AddForm(Global);
    }
  }
  return *Global;
}

inline void BringModal(Twb_GrBasic* Window) {
  Window->SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(Window, true);
  wb_MenuHandler->SetFocus(Window);
  wb_MenuHandler->SetModal(1, Window);
}

// The global lets go at once; the window itself is freed with the next frame.
template <class T>
void EndWindow(T* Window, T*& Global) {
  if (Global == Window) Global = nullptr;
  DismissSessionWindow(Window);
}

}  // namespace service_rooms
