// The local server's own modules: what it answers that no client family owns. They
// register before the families (DevModules.cpp), so that their hooks lead the core's
// named steps and the item uses, where the core ran them before they moved out; their
// requests are fallbacks, after the families' handlers of the same codes, where the
// core answered them.
#include "devserver/DevModules.h"

void RegisterDevNotices(TDevModules& m);
void RegisterDevTeleports(TDevModules& m);
void RegisterDevBag(TDevModules& m);
void RegisterDevCommands(TDevModules& m);
void RegisterDevKite(TDevModules& m);

void RegisterDevCore(TDevModules& m) {
  RegisterDevNotices(m);
  RegisterDevTeleports(m);
  RegisterDevBag(m);
  RegisterDevCommands(m);
  RegisterDevKite(m);
}
