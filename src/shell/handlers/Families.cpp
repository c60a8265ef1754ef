// Every family of server-message handlers. A family file registers its codes and
// sub-codes in its Register function; adding a handler touches only its family file,
// adding a family its line here.
#include "shell/handlers/Families.h"

class TDispatch;

void RegisterStageMessages(TDispatch& d);
void RegisterNotBuiltCodes(TDispatch& d);
void RegisterStageMemberHandlers(TDispatch& d);

void RegisterHandlerFamilies(TDispatch& d) {
  RegisterStageMessages(d);
  RegisterNotBuiltCodes(d);
  RegisterStageMemberHandlers(d);
}
