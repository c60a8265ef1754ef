/*
 * Passes a text through the installed converter, or unchanged while that is null, and shows it
 * through Application, or through the host while Application is null.
 */
#include "engine/util/LocalMessage.h"

#include "platform/Application.h"
#include "platform/Host.h"

namespace {
TLocalTextConverter gConverter = nullptr;
}  // namespace

void SetLocalTextConverter(TLocalTextConverter converter) { gConverter = converter; }

std::string LocalTextZ(const std::string& text) { return gConverter ? gConverter(text) : text; }

void ShowLocalMessage(const std::string& text) {
  if (Application) Application->MessageBox(LocalTextZ(text), "", MB_OK);
  else Host().MessageBox(LocalTextZ(text), "", MB_OK);
}
