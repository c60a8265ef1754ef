#pragma once
// The windows of the houses for one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include <cstdint>
#include <vector>

#include "world/session/GameSession.h"

class QOR_PlayerBookItemForm;
class QOR_PlayerBoxItemForm;
class TPayloadReader;
class TQOR_HomeStoreForm;
class TQOR_HomeWorkForm;
class TSessionContext;
class Tqor_SaveStuffForm;
class Twix_ChandleryForm;
class Twix_Chandlery_BuyerForm;
class Twix_EditWishMsg;
class Twix_ExplainForm;
class Twix_Game_BoardForm;
class Twix_GoldStoveForm;
class Twix_GunBulletLoaded;
class Twix_InPutForm;
class Twix_InPutQForm;
class Twix_JewelBox;
class Twix_OkCancelForm;
class Twix_PermitFriListForm;
class Twix_PermitWorkerForm;
class Twix_PickUpForm;
class Twix_Radar;
class Twix_ReadWishMsg;
class Twix_RegraterForm;
class Twix_StoneMaker;
class Twix_TradeAnsForm;
class Twix_VIBodyGuard;
class Twix_VIExpress;
class Twix_homeAttForm;

struct THousesState : TFeatureState {
  Twix_ExplainForm* wb_ExplainForm = nullptr;
  Twix_GoldStoveForm* wb_GoldStoveForm = nullptr;
  Tqor_SaveStuffForm* wb_QorSaveStuffForm = nullptr;
  Twix_ReadWishMsg* wb_ReadWishMsg = nullptr;
  Twix_EditWishMsg* wb_EditWishMsg = nullptr;
  // Present from the world's creation to its release.
  Twix_Radar* wb_Radar = nullptr;
  Twix_PermitWorkerForm* wb_PermitWorkerForm = nullptr;
  Twix_StoneMaker* wb_StoneMaker = nullptr;
  Twix_PermitFriListForm* wb_PermitListForm = nullptr;
  Twix_Game_BoardForm* wb_GameBoardForm = nullptr;
  QOR_PlayerBoxItemForm* wb_PlayerBoxItemForm = nullptr;
  QOR_PlayerBookItemForm* wb_PlayerBookItemForm = nullptr;
  Twix_VIExpress* wb_VIExpress = nullptr;
  Twix_VIBodyGuard* wb_VIBodyGuard = nullptr;
  Twix_InPutQForm* wb_OrderInputForm = nullptr;
  // Present while the window exists.
  TQOR_HomeWorkForm* wb_HomeWorkForm = nullptr;
  TQOR_HomeStoreForm* wb_HomeStoreForm = nullptr;
  Twix_JewelBox* wb_JewelBox = nullptr;
  Twix_homeAttForm* wb_HomeAttForm = nullptr;
  Twix_InPutForm* wb_HomeInputForm = nullptr;
  Twix_OkCancelForm* wb_HomeConfirmForm = nullptr;
  Twix_TradeAnsForm* wb_HomeOfferForm = nullptr;
  Twix_GunBulletLoaded* wb_GunBulletLoaded = nullptr;
  // The house stalls' windows: the purchase-order stall, the owner's and the buyer's
  // view of a sales stall.
  Twix_RegraterForm* wb_RegraterForm = nullptr;
  Twix_ChandleryForm* wb_ChandleryForm = nullptr;
  Twix_Chandlery_BuyerForm* wb_ChandleryBuyerForm = nullptr;
  // The plot-handling menu, from its making until it closes or is freed.
  Twix_PickUpForm* wb_PickUpForm = nullptr;
  // The element states of the village or town scene the estate messages last gave,
  // one a layer-3 element slot; applied again whenever such a map is entered.
  std::vector<int32_t> FSceneStates;
  // The owner of the last plot the last plot list of such a map gave.
  uint32_t FLastPlotOwner = 0;

  // The service windows' messages (189/1, 5, 9, 188/66, 76), registered by their part of the module.
  void OnImportantMessage(TSessionContext& c, TPayloadReader& r);
  void OnResourceSurvey(TSessionContext& c, TPayloadReader& r);
  void OnRadarLevel(TSessionContext& c, TPayloadReader& r);
  void OnWorkerPermit(TSessionContext& c, TPayloadReader& r);
  void OnWishMessageEdit(TSessionContext& c, TPayloadReader& r);
};

// The state of the current session; null outside the world.
inline THousesState* HousesState() { return SessionState<THousesState>(); }
