#include "ui/SharedInterface.h"

#include "ui/Cursor.h"
#include "ui/MenuHandler.h"

Twb_Cursor* wb_Cursor = nullptr;

void CreateSharedInterface() {
  if (!wb_Cursor) wb_Cursor = new Twb_Cursor();
  if (!wb_MenuHandler) wb_MenuHandler = new Twb_MenuHandler();
}

void FreeSharedInterface() {
  delete wb_MenuHandler;
  wb_MenuHandler = nullptr;
  delete wb_Cursor;
  wb_Cursor = nullptr;
}
