#include "ui/SharedInterface.h"

#include "engine/Object.h"
#include "engine/pictures/PlainPic.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"

Twb_Cursor* wb_Cursor = nullptr;

namespace {
template <class T>
void FreeWindow(T*& w) {
  delete w;  // takes itself off the stack
  w = nullptr;
}
}  // namespace

void CreateSharedInterface() {
  if (!wb_Cursor) wb_Cursor = new Twb_Cursor();
  if (!wb_MessageForm) wb_MessageForm = new Twb_MessageForm();
  if (!wb_MenuHandler) wb_MenuHandler = new Twb_MenuHandler();
  wb_MenuHandler->AddForm(wb_MessageForm);
  // The map objects drawn with a pick draw claim the mouse the way widgets do: the
  // owner of the last opaque pixel under the mouse is the frame's hover object. The
  // owners are the scene's objects, handed to the pick draws as TObject pointers.
  SetPickHoverSink([](void* owner) {
    if (wb_MenuHandler) wb_MenuHandler->Hover = static_cast<TObject*>(owner);
  });
}

void FreeSharedInterface() {
  SetPickHoverSink(nullptr);
  FreeWindow(wb_MessageForm);
  delete wb_MenuHandler;
  wb_MenuHandler = nullptr;
  delete wb_Cursor;
  wb_Cursor = nullptr;
}
