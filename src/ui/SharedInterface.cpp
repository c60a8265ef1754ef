#include "ui/SharedInterface.h"

#include "engine/Object.h"
#include "engine/pictures/PlainPic.h"
#include "ui/Cursor.h"
#include "ui/MessageForm.h"
#include "ui/MenuHandler.h"

Twb_Cursor* wb_Cursor = nullptr;

void CreateSharedInterface() {
  if (!wb_Cursor) wb_Cursor = new Twb_Cursor();
  if (!wb_MenuHandler) wb_MenuHandler = new Twb_MenuHandler();
  // The shared dialogs: added to the stack when they are first shown.
  if (!wb_MessageForm) wb_MessageForm = new Twb_MessageForm();
  // The map objects drawn with a pick draw claim the mouse the way widgets do: the
  // owner of the last opaque pixel under the mouse is the frame's hover object. The
  // owners are the scene's objects, handed to the pick draws as TObject pointers.
  SetPickHoverSink([](void* owner) {
    if (wb_MenuHandler) wb_MenuHandler->Hover = static_cast<TObject*>(owner);
  });
}

void FreeSharedInterface() {
  SetPickHoverSink(nullptr);
  // Before the window stack, which the widget tells that it goes.
  delete wb_MessageForm;
  wb_MessageForm = nullptr;
  delete wb_MenuHandler;
  wb_MenuHandler = nullptr;
  delete wb_Cursor;
  wb_Cursor = nullptr;
}
