// Every family of server-message handlers and every feature module. A family file
// registers its codes and sub-codes in its Register function; adding a handler touches
// only its family file (or its module), adding a family or a module its line here.
#include "shell/handlers/Families.h"

#include "world/session/GameModule.h"

// Fills the message dispatch by calling one Register function after another, first the handler
// families, then the feature modules. The families share one dispatch, taken from the module
// object, and add their codes to it; the modules get the module object itself. No message is
// handled here and no state is kept. The functions are declared by hand rather than through
// headers, so a family takes part only when it has both a declaration and a call below.
class TDispatch;

// These declarations must match the definitions exactly. A changed parameter in a family file
// declares a different overload there, and the build then fails at link time, not at compile time.
// For the same reason a family's Register function has to stand outside the unnamed namespace that
// holds its handlers.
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
void RegisterCompanionLandmineHandlers(TDispatch& d);
void RegisterMapEffectHandlers(TDispatch& d);
void RegisterGameHallHandlers(TDispatch& d);
void RegisterPouchHandlers(TDispatch& d);
void RegisterPorterHandlers(TDispatch& d);
void RegisterServiceHandlers(TDispatch& d);
void RegisterOwnStallHandlers(TDispatch& d);
void RegisterTrainingHandlers(TDispatch& d);
void RegisterSectHandlers(TDispatch& d);
void RegisterPrisonHandlers(TDispatch& d);
void RegisterSectMergeHandlers(TDispatch& d);
void RegisterChildHandlers(TDispatch& d);
void RegisterServerNoticeHandlers(TDispatch& d);
void RegisterEventAnswerHandlers(TDispatch& d);
void RegisterFeatureHandlers(TDispatch& d);
void RegisterTalkHandlers(TDispatch& d);
void RegisterCartHandlers(TDispatch& d);
void RegisterWorldMapHandlers(TDispatch& d);
void RegisterRestHandlers(TDispatch& d);
void RegisterRewardHandlers(TDispatch& d);
void RegisterTradeMailHandlers(TDispatch& d);
void RegisterTradeBankHandlers(TDispatch& d);
void RegisterTradeAuctionHandlers(TDispatch& d);
void RegisterPastimeHandlers(TDispatch& d);
void RegisterNotBuiltCodes(TDispatch& d);
void RegisterStorageHandlers(TDispatch& d);
void RegisterContestStageValueHandlers(TDispatch& d);
void RegisterContestRoleHandlers(TDispatch& d);
void RegisterBossLevelHandlers(TDispatch& d);
void RegisterSelfMadeArtHandlers(TDispatch& d);
void RegisterBattleEntryHandlers(TDispatch& d);
void RegisterEstateHandlers(TDispatch& d);
void RegisterHouseHandlers(TDispatch& d);
void RegisterHouseServiceHandlers(TDispatch& d);
void RegisterWeaponRecordHandlers(TDispatch& d);
void RegisterBattleHandlers(TDispatch& d);

// The feature modules (src/features/<family>/Module.cpp).
void RegisterPets(TGameModule& m);
// Modules take the whole TGameModule, because they add windows and states besides handlers; a
// family needs no more than the dispatch.
void RegisterTrade(TGameModule& m);
void RegisterMartial(TGameModule& m);
void RegisterOrgs(TGameModule& m);
void RegisterSects(TGameModule& m);
void RegisterWeddings(TGameModule& m);
void RegisterGM(TGameModule& m);
void RegisterBoards(TGameModule& m);

// Runs the calls strictly from top to bottom, so the order of the lines is the order of
// registration. A family declared above but not called here still compiles and links without an
// error, and its messages simply get no handler from it; check for the call first when a new
// handler never runs.
void RegisterHandlerFamilies(TGameModule& m) {
  // Held by reference, so that the families add to the module's own dispatch; a copy would be
  // filled and then dropped at the end of this function.
  TDispatch& d = m.Handlers();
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
  RegisterCompanionLandmineHandlers(d);
  RegisterMapEffectHandlers(d);
  RegisterGameHallHandlers(d);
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
  RegisterEstateHandlers(d);
  RegisterHouseHandlers(d);
  RegisterPrisonHandlers(d);
  RegisterSectMergeHandlers(d);
  // What waits for its feature.
  RegisterTradeMailHandlers(d);
  RegisterTradeBankHandlers(d);
  RegisterTradeAuctionHandlers(d);
  RegisterPastimeHandlers(d);
  // Takes part like any other family: its codes go into the same dispatch, between those of its
  // neighbours.
  RegisterNotBuiltCodes(d);
  RegisterStorageHandlers(d);
  RegisterContestStageValueHandlers(d);
  RegisterContestRoleHandlers(d);
  RegisterSelfMadeArtHandlers(d);
  RegisterBattleEntryHandlers(d);
  RegisterHouseServiceHandlers(d);
  RegisterWeaponRecordHandlers(d);
  RegisterBattleHandlers(d);
  RegisterBossLevelHandlers(d);
  // From here on the argument is m, not d. The modules come after the last family, so the codes of
  // the families are already registered when a module adds its own.
  RegisterPets(m);
  RegisterTrade(m);
  RegisterMartial(m);
  RegisterOrgs(m);
  RegisterSects(m);
  RegisterWeddings(m);
  RegisterGM(m);
  RegisterBoards(m);
}
