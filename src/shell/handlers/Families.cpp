// Every family of server-message handlers. A family file registers its codes and
// sub-codes in its Register function; adding a handler touches only its family file,
// adding a family its line here.
#include "shell/handlers/Families.h"

class TDispatch;

void RegisterStageHandlers(TDispatch& d);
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
void RegisterManHandlers(TDispatch& d);
void RegisterManEmoteHandlers(TDispatch& d);
void RegisterPartyHandlers(TDispatch& d);
void RegisterGroundHandlers(TDispatch& d);
void RegisterStreetHandlers(TDispatch& d);
void RegisterSmallAnswerHandlers(TDispatch& d);
void RegisterOrgHandlers(TDispatch& d);
void RegisterDuelHandlers(TDispatch& d);
void RegisterShowHandlers(TDispatch& d);
void RegisterFollowerHandlers(TDispatch& d);
void RegisterCompanionMercenaryHandlers(TDispatch& d);
void RegisterCompanionPetHandlers(TDispatch& d);
void RegisterCompanionPetTradeHandlers(TDispatch& d);
void RegisterCompanionPetErrandHandlers(TDispatch& d);
void RegisterCompanionLandmineHandlers(TDispatch& d);
void RegisterMapEffectHandlers(TDispatch& d);
void RegisterPouchHandlers(TDispatch& d);
void RegisterPorterHandlers(TDispatch& d);
void RegisterServiceHandlers(TDispatch& d);
void RegisterOwnStallHandlers(TDispatch& d);
void RegisterTrainingHandlers(TDispatch& d);
void RegisterSectHandlers(TDispatch& d);
void RegisterChildHandlers(TDispatch& d);
void RegisterServerNoticeHandlers(TDispatch& d);
void RegisterEventAnswerHandlers(TDispatch& d);
void RegisterFeatureHandlers(TDispatch& d);
void RegisterTalkHandlers(TDispatch& d);
void RegisterCartHandlers(TDispatch& d);
void RegisterWorldMapHandlers(TDispatch& d);
void RegisterRestHandlers(TDispatch& d);
void RegisterRewardHandlers(TDispatch& d);
void RegisterTradeShopHandlers(TDispatch& d);
void RegisterTradeMailHandlers(TDispatch& d);
void RegisterTradeBankHandlers(TDispatch& d);
void RegisterTradeSecureHandlers(TDispatch& d);
void RegisterTradeAuctionHandlers(TDispatch& d);
void RegisterNotBuiltCodes(TDispatch& d);
void RegisterStorageHandlers(TDispatch& d);

void RegisterHandlerFamilies(TDispatch& d) {
  RegisterStageHandlers(d);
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
  RegisterManHandlers(d);
  RegisterManEmoteHandlers(d);
  RegisterPartyHandlers(d);
  RegisterGroundHandlers(d);
  RegisterStreetHandlers(d);
  RegisterSmallAnswerHandlers(d);
  RegisterOrgHandlers(d);
  RegisterDuelHandlers(d);
  RegisterShowHandlers(d);
  RegisterFollowerHandlers(d);
  RegisterCompanionMercenaryHandlers(d);
  RegisterCompanionPetHandlers(d);
  RegisterCompanionPetTradeHandlers(d);
  RegisterCompanionPetErrandHandlers(d);
  RegisterCompanionLandmineHandlers(d);
  RegisterMapEffectHandlers(d);
  RegisterPouchHandlers(d);
  RegisterPorterHandlers(d);
  RegisterServiceHandlers(d);
  RegisterOwnStallHandlers(d);
  RegisterTrainingHandlers(d);
  RegisterSectHandlers(d);
  RegisterChildHandlers(d);
  RegisterServerNoticeHandlers(d);
  RegisterEventAnswerHandlers(d);
  RegisterFeatureHandlers(d);
  RegisterTalkHandlers(d);
  RegisterCartHandlers(d);
  RegisterWorldMapHandlers(d);
  RegisterRestHandlers(d);
  RegisterRewardHandlers(d);
  // What waits for its feature.
  RegisterTradeShopHandlers(d);
  RegisterTradeMailHandlers(d);
  RegisterTradeBankHandlers(d);
  RegisterTradeSecureHandlers(d);
  RegisterTradeAuctionHandlers(d);
  RegisterNotBuiltCodes(d);
  RegisterStorageHandlers(d);
}
