#pragma once
// The window stack: the top-level windows in z-order, the keyboard focus, the object
// under the mouse, the modal state and the queues through which windows are shown,
// hidden and freed between frames (so that a window may close or free itself from
// inside its own event handler without changing the stack while it is walked).
// The main form's input reaches the routers here through the stage controller.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "platform/Types.h"

class Twb_GrBasic;

class Twb_MenuHandler {
 public:
  Twb_MenuHandler() = default;
  // Frees what waits in the free queue; windows still on the stack belong to their
  // creators.
  ~Twb_MenuHandler();
  Twb_MenuHandler(const Twb_MenuHandler&) = delete;
  Twb_MenuHandler& operator=(const Twb_MenuHandler&) = delete;

  std::vector<Twb_GrBasic*> ShowQueue;
  std::vector<Twb_GrBasic*> HideQueue;
  std::vector<Twb_GrBasic*> FreeQueue;
  Twb_GrBasic* Popup = nullptr;
  std::vector<Twb_GrBasic*> FormList;  // index 0 is the bottom
  // Bit 0: the left button went down on a widget and is held; bit 1: a left press
  // is in progress; bit 2: a right press is in progress.
  uint8_t MouseFlags = 0;
  // The object under the mouse, claimed again by every DrawAll; and the one of the
  // frame before, which the stage drawing compares it with for enter and leave events.
  TObject* Hover = nullptr;
  TObject* LastHover = nullptr;
  // Bit 0 suppresses the enter and leave events.
  uint32_t Flags = 0;
  uint32_t LastMoveTime = 0;
  Twb_GrBasic* Focus = nullptr;
  TObject* ModalOwner = nullptr;
  int32_t FormCount = 0;
  int32_t MouseX = 0, MouseY = 0;
  uint8_t ModalFlags = 0;
  uint32_t MapChangeTime = 0;

  void AddForm(Twb_GrBasic* w);
  void RemoveForm(Twb_GrBasic* w);
  bool OnStack(const Twb_GrBasic* w) const;
  // Returns the previous focus.
  Twb_GrBasic* SetFocus(Twb_GrBasic* w);
  void FocusHover();
  void ShowForm(Twb_GrBasic* w, bool show);
  void ShowLater(Twb_GrBasic* w) { ShowQueue.push_back(w); }
  void HideLater(Twb_GrBasic* w) { HideQueue.push_back(w); }
  void FreeLater(Twb_GrBasic* w) { FreeQueue.push_back(w); }
  void CancelShow(Twb_GrBasic* w);
  void CancelHide(Twb_GrBasic* w);
  void ProcessQueues();
  void SetModal(uint8_t flags, TObject* owner);
  void Reset();
  void UpdateMousePos(int x, int y);
  void DrawAll();

  // The input routers.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void DblClick();
  void KeyDown(uint16_t& key, TShiftState shift);
  void KeyUp(uint16_t& key, TShiftState shift);
  void KeyPress(char& key);

 private:
  Twb_GrBasic* TopFormContaining(const TObject* w) const;
  void RaiseToTop(Twb_GrBasic* w);
  // The modal owner is a widget that does not contain the object.
  bool ModalExcludes(const TObject* w) const;
};

// The one window stack, created by CreateSharedInterface.
extern Twb_MenuHandler* wb_MenuHandler;
