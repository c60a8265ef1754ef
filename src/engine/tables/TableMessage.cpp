/*
 * Shows a text in an OK box with an empty caption, even while Application is null.
 */
#include "engine/tables/TableMessage.h"

#include "platform/Application.h"
#include "platform/Host.h"

void ShowTableMessage(const std::string& text) {
  if (Application)
    Application->MessageBox(text, "", MB_OK);
  else
    Host().MessageBox(text, "", MB_OK);
}
