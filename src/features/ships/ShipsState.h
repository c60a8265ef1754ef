#pragma once
// What the ships keep for one stay in the world: the own role's aboard-ship id. Made at
// world entry by the game session; freeing it (at leave) frees the ship manager too,
// whatever sea the player was on.
#include <cstdint>
#include <memory>
#include <string>

#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_BuildShip.h"

#include "world/session/GameSession.h"

class TClrLearnPt;
class TKRS_FeedStBeast;
class TKRS_FeedStBeastForm;
class TKRS_InquireDepotForm;
class TKRS_SeaZoneEdit;
class TKRS_RewardFeedForm;
class TOzm_AllotWork;
class TOzm_BoatMenuTemp;
class TOzm_BuildStock;
class TOzm_DoNewBoat;
class TOzm_DoShipItem;
class TOzm_InvitManGetOnShip;
class TOzm_MainSelForm;
class TOzm_SeaSupply;
class TOzm_SelReBuildShip;
class TOzm_WorkerPop;
class TPayloadReader;
class TSea_Build;
class TSessionContext;

struct TShipsState : TFeatureState {
  ~TShipsState() override;
  // The ship the own role is aboard (its captain's id), 0 none.
  int32_t FAboardShipId = 0;
  // The ship under construction, while there is one.
  std::unique_ptr<TOzm_BuildShip> FBuildShip;
  // The projectiles and their bursts (snowballs, the mark's shells), from the first
  // throw or shot until the map changes or the stay ends; lent to the scene meanwhile.
  std::unique_ptr<TOzm_AmmuManager> wb_AmmuManager;
  // The shipyard's pending argument: the class of a ship just ordered, or the own id
  // for a rebuild; the construction takes it when the server answers.
  int32_t FShipyardArg = 0;

  // The ship and sea windows, lent by the session while they live.
  // The open new-ship window, null while closed.
  TOzm_DoNewBoat* wb_DoNewBoat = nullptr;
  // The open invitation window, null while closed.
  TOzm_InvitManGetOnShip* wb_InvitManGetOnShip = nullptr;
  // The open parts workshop, null while closed.
  TOzm_DoShipItem* wb_DoShipItem = nullptr;
  // The live warehouse window; null while there is no construction stage.
  TOzm_BuildStock* wb_BuildStock = nullptr;
  // The open supplies window, null while closed.
  TOzm_SeaSupply* wb_SeaSupply = nullptr;
  // The menu of the ride under way, null outside one.
  TOzm_BoatMenuTemp* wb_BoatMenuTemp = nullptr;
  TKRS_InquireDepotForm* wb_InquireDepotForm = nullptr;
  // The open shipyard menu, null while closed.
  TOzm_MainSelForm* wb_MainSelForm = nullptr;
  TKRS_FeedStBeast* wb_FeedStBeast = nullptr;
  TKRS_FeedStBeastForm* wb_FeedStBeastForm = nullptr;
  TKRS_RewardFeedForm* wb_RewardFeedForm = nullptr;
  // The session's crew pop-up, null until the mouse first rests on a post icon.
  TOzm_WorkerPop* wb_WorkerPop = nullptr;
  // The open pick list, null while closed.
  TOzm_SelReBuildShip* wb_SelReBuildShip = nullptr;
  TClrLearnPt* wb_ClrLearnPt = nullptr;
  // The open crew posts window, null while closed.
  TOzm_AllotWork* wb_AllotWork = nullptr;
  TSea_Build* wb_SeaBuild = nullptr;
  // The sea headquarters' editor while its scene is up (the editor form owns it).
  TKRS_SeaZoneEdit* wb_SeaZoneEdit = nullptr;
  // The sea headquarters' layout as last received, whether or not the ship system is
  // loaded; the zone editor lays it out.
  std::string wb_SeaZoneLayout;

  // The ships' messages (186), registered by the module: the harbour's supplies (45),
  // the control window's sub-codes while it exists and the boarding fight (80), the
  // construction's (2 to 13, 40), the pick lists and the ship market (14, 15, 44, 47,
  // 49, 83, 104 to 107).
  void OnHarbourSupplies(TSessionContext& c, TPayloadReader& r);
  void HandleShipMessage(TSessionContext& c, TPayloadReader& r);
  void OnBoardingFight(TSessionContext& c, TPayloadReader& r);
  void OnBuildHireOffer(TSessionContext& c, TPayloadReader& r);
  void HandleBuildMessage(TSessionContext& c, TPayloadReader& r);
  void OnRebuildList(TSessionContext& c, TPayloadReader& r);
  template <uint8_t Mode>
  void OnShipList(TSessionContext& c, TPayloadReader& r);
  void OnShipMarket(TSessionContext& c, TPayloadReader& r);
  void OnShipMarketRowAdded(TSessionContext& c, TPayloadReader& r);
  void OnShipMarketRowRemoved(TSessionContext& c, TPayloadReader& r);
  void OnShipyardListPop(TSessionContext& c, TPayloadReader& r);
  // The ships of the sea maps (ShipMessages.cpp): boarding, the ships around, their
  // moves, damage and sinking, the NPC ships, the invitation aboard, the shipyard's
  // one-line results, the sea battle's shots and the snowball fights' throws (184/160,
  // 161), which fly by the ships' projectiles.
  void OnShipOrderResult(TSessionContext& c, TPayloadReader& r);
  void OnBoardingInvitation(TSessionContext& c, TPayloadReader& r);
  void OnShipMove(TSessionContext& c, TPayloadReader& r);
  void OnShipBoarding(TSessionContext& c, TPayloadReader& r);
  void OnShipRepaired(TSessionContext& c, TPayloadReader& r);
  void OnSuppliesBought(TSessionContext& c, TPayloadReader& r);
  void OnShipSold(TSessionContext& c, TPayloadReader& r);
  void OnShipConsigned(TSessionContext& c, TPayloadReader& r);
  void OnShipDurability(TSessionContext& c, TPayloadReader& r);
  void OnShipsAround(TSessionContext& c, TPayloadReader& r);
  void OnShipGone(TSessionContext& c, TPayloadReader& r);
  void OnShipMoving(TSessionContext& c, TPayloadReader& r);
  void OnShipsSink(TSessionContext& c, TPayloadReader& r);
  void OnNpcShips(TSessionContext& c, TPayloadReader& r);
  void OnNpcShipsAtHome(TSessionContext& c, TPayloadReader& r);
  void OnNpcShipController(TSessionContext& c, TPayloadReader& r);
  void OnShipTokenAsked(TSessionContext& c, TPayloadReader& r);
  void OnShipFires(TSessionContext& c, TPayloadReader& r);
  void OnShotDown(TSessionContext& c, TPayloadReader& r);
  void OnBoatMarks(TSessionContext& c, TPayloadReader& r);
  void OnShipIgnored(TSessionContext& c, TPayloadReader& r);
  void OnThrow(TSessionContext& c, TPayloadReader& r);
  void OnThrowHit(TSessionContext& c, TPayloadReader& r);
};

// The ships' state of the current session; null outside the world.
inline TShipsState* ShipsState() { return SessionState<TShipsState>(); }

// The zone editor of the current stay; null while its scene is down and outside the world.
inline TKRS_SeaZoneEdit* SeaZoneEdit() { return SessionSlot(&TShipsState::wb_SeaZoneEdit); }

// The kept sea headquarters' layout of the current stay; empty outside the world.
inline const std::string& SeaZoneLayout() {
  static const std::string none;
  const TShipsState* state = ShipsState();
  return state ? state->wb_SeaZoneLayout : none;
}

// A captain's invitation aboard answered: yes or no to the inviter; the sea event that
// led to it is done with once the answer goes.
void AnswerBoatInvite(bool Accepted, int64_t Inviter);

// The ships' parts register their sub-codes of 186: the control window's (16, 18 to 26,
// 31 to 33, 41, 43, 50, 54, 61, 70 to 74, 76, 81) with the boarding fight (80), the
// construction's (2 to 13, 40) and the shipyard's pick lists and market.
template <class S>
class TStateHandlers;
void RegisterShipControlHandlers(TStateHandlers<TShipsState>& h);
void RegisterShipMessages(TStateHandlers<TShipsState>& h);
void RegisterShipBuildHandlers(TStateHandlers<TShipsState>& h);
void RegisterShipyardHandlers(TStateHandlers<TShipsState>& h);
