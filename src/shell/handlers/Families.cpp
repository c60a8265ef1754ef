// Every family of server-message handlers. A family file registers its codes and
// sub-codes in its Register function; adding a handler touches only its family file,
// adding a family its line here.
#include "shell/handlers/Families.h"

class TDispatch;

void RegisterStageMessages(TDispatch& d);
void RegisterLoginHandlers(TDispatch& d);
void RegisterChatHandlers(TDispatch& d);
void RegisterWorldEntryHandlers(TDispatch& d);
void RegisterRoleValueHandlers(TDispatch& d);
void RegisterRoleRecordHandlers(TDispatch& d);
void RegisterPlayerRecordHandlers(TDispatch& d);
void RegisterListHandlers(TDispatch& d);
void RegisterMapChangeHandlers(TDispatch& d);
void RegisterArtHandlers(TDispatch& d);
void RegisterWorkHandlers(TDispatch& d);
void RegisterNotBuiltCodes(TDispatch& d);
void RegisterManHandlers(TDispatch& d);
void RegisterManEmoteHandlers(TDispatch& d);
void RegisterPartyHandlers(TDispatch& d);
void RegisterGroundHandlers(TDispatch& d);
void RegisterStreetHandlers(TDispatch& d);
void RegisterSmallAnswerHandlers(TDispatch& d);
void RegisterOrgHandlers(TDispatch& d);
void RegisterStageMemberHandlers(TDispatch& d);

void RegisterHandlerFamilies(TDispatch& d) {
  RegisterStageMessages(d);
  RegisterLoginHandlers(d);
  RegisterChatHandlers(d);
  RegisterWorldEntryHandlers(d);
  RegisterRoleValueHandlers(d);
  RegisterRoleRecordHandlers(d);
  RegisterPlayerRecordHandlers(d);
  RegisterListHandlers(d);
  RegisterMapChangeHandlers(d);
  RegisterArtHandlers(d);
  RegisterWorkHandlers(d);
  RegisterNotBuiltCodes(d);
  RegisterManHandlers(d);
  RegisterManEmoteHandlers(d);
  RegisterPartyHandlers(d);
  RegisterGroundHandlers(d);
  RegisterStreetHandlers(d);
  RegisterSmallAnswerHandlers(d);
  RegisterOrgHandlers(d);
  RegisterStageMemberHandlers(d);
}
