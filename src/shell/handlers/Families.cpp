// Every family of server-message handlers. A family file registers its codes and
// sub-codes in its Register function; adding a handler touches only its family file,
// adding a family its line here.
#include "shell/handlers/Families.h"

class TDispatch;

void RegisterStageMessages(TDispatch& d);
void RegisterNotBuiltCodes(TDispatch& d);
void RegisterStageMemberHandlers(TDispatch& d);
void RegisterDuelMessages(TDispatch& d);
void RegisterShowMessages(TDispatch& d);
void RegisterFollowerMessages(TDispatch& d);
void RegisterMapEffectMessages(TDispatch& d);
void RegisterPouchMessages(TDispatch& d);
void RegisterPorterMessages(TDispatch& d);
void RegisterServiceMessages(TDispatch& d);
void RegisterOwnStallMessages(TDispatch& d);
void RegisterTrainingMessages(TDispatch& d);
void RegisterSectMessages(TDispatch& d);
void RegisterChildMessages(TDispatch& d);

void RegisterHandlerFamilies(TDispatch& d) {
  RegisterStageMessages(d);
  RegisterNotBuiltCodes(d);
  RegisterStageMemberHandlers(d);
  RegisterDuelMessages(d);
  RegisterShowMessages(d);
  RegisterFollowerMessages(d);
  RegisterMapEffectMessages(d);
  RegisterPouchMessages(d);
  RegisterPorterMessages(d);
  RegisterServiceMessages(d);
  RegisterOwnStallMessages(d);
  RegisterTrainingMessages(d);
  RegisterSectMessages(d);
  RegisterChildMessages(d);
}
