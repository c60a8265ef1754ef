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

  // The house messages (HouseMessages.cpp, 187): furnishing, the furniture's use and
  // permissions, the tax, loan and seizure notices and the server's probe.
  void OnFurnishStart(TSessionContext& c, TPayloadReader& r);
  void OnFurnishResult(TSessionContext& c, TPayloadReader& r);
  void OnFurnitureObjects(TSessionContext& c, TPayloadReader& r);
  void OnHomeStore(TSessionContext& c, TPayloadReader& r);
  void OnFurnitureUse(TSessionContext& c, TPayloadReader& r);
  void OnFurnitureData(TSessionContext& c, TPayloadReader& r);
  void OnFurnitureItemStored(TSessionContext& c, TPayloadReader& r);
  void OnFurnitureItemTaken(TSessionContext& c, TPayloadReader& r);
  void OnFurniturePermitList(TSessionContext& c, TPayloadReader& r);
  void OnFurniturePermitGranted(TSessionContext& c, TPayloadReader& r);
  void OnFurniturePermitRevoked(TSessionContext& c, TPayloadReader& r);
  void OnFurnitureOrgPermit(TSessionContext& c, TPayloadReader& r);
  void OnFurnitureOrgRevoke(TSessionContext& c, TPayloadReader& r);
  void OnLandTaxDue(TSessionContext& c, TPayloadReader& r);
  void OnHouseTaxDue(TSessionContext& c, TPayloadReader& r);
  void OnHouseLoanDue(TSessionContext& c, TPayloadReader& r);
  void OnLandSeized(TSessionContext& c, TPayloadReader& r);
  void OnHouseSeizedTax(TSessionContext& c, TPayloadReader& r);
  void OnHouseSeizedLoan(TSessionContext& c, TPayloadReader& r);
  void OnHouseProbe(TSessionContext& c, TPayloadReader& r);
  void OnHouseIgnored(TSessionContext& c, TPayloadReader& r);
  // The estate messages (EstateMessages.cpp, 188): land and houses bought and sold,
  // taxes and loans, doors and signboards, the plot lists, permissions and offers, life
  // skills, owls and servants, and the probe.
  void OnLandBought(TSessionContext& c, TPayloadReader& r);
  void OnHouseBuilt(TSessionContext& c, TPayloadReader& r);
  void OnHouseSold(TSessionContext& c, TPayloadReader& r);
  void OnLandSold(TSessionContext& c, TPayloadReader& r);
  void OnSignboard(TSessionContext& c, TPayloadReader& r);
  void OnHouseDoorState(TSessionContext& c, TPayloadReader& r);
  void OnHouseTaxPaid(TSessionContext& c, TPayloadReader& r);
  void OnHouseLoanPaid(TSessionContext& c, TPayloadReader& r);
  void OnLandTaxPaid(TSessionContext& c, TPayloadReader& r);
  void OnHomeHandle16(TSessionContext& c, TPayloadReader& r);
  void OnHomeHandle34(TSessionContext& c, TPayloadReader& r);
  void OnHousePermitGranted(TSessionContext& c, TPayloadReader& r);
  void OnHousePermitRevoked(TSessionContext& c, TPayloadReader& r);
  void OnHousePermitsCleared(TSessionContext& c, TPayloadReader& r);
  void OnHousePermitList(TSessionContext& c, TPayloadReader& r);
  void OnHouseOrgPermit(TSessionContext& c, TPayloadReader& r);
  void OnHouseTradeAsk(TSessionContext& c, TPayloadReader& r);
  void OnLandTradeAsk(TSessionContext& c, TPayloadReader& r);
  void OnHouseTradeValue(TSessionContext& c, TPayloadReader& r);
  void OnLandTradeValue(TSessionContext& c, TPayloadReader& r);
  void OnHouseTradeState(TSessionContext& c, TPayloadReader& r);
  void OnLifeSkillTraining(TSessionContext& c, TPayloadReader& r);
  void OnLifeSkillInUse(TSessionContext& c, TPayloadReader& r);
  void OnOwlFound(TSessionContext& c, TPayloadReader& r);
  void OnServantDismissed(TSessionContext& c, TPayloadReader& r);
  void OnOwlValue(TSessionContext& c, TPayloadReader& r);
  void OnOwlState(TSessionContext& c, TPayloadReader& r);
  void OnOwlFlown(TSessionContext& c, TPayloadReader& r);
  void OnEstateProbe(TSessionContext& c, TPayloadReader& r);
  void OnEstateIgnored(TSessionContext& c, TPayloadReader& r);
  // The house services (HouseServiceMessages.cpp, 188): the stalls, fees and rest, the
  // logistics centre, the marks, the jewel box, the wish lanterns and the timed effects.
  void OnRegraterWindow(TSessionContext& c, TPayloadReader& r);
  void OnPurchaseOrderPlaced(TSessionContext& c, TPayloadReader& r);
  void OnPurchaseOrderWithdrawn(TSessionContext& c, TPayloadReader& r);
  void OnChandleryWindow(TSessionContext& c, TPayloadReader& r);
  void OnChandlerySetItem(TSessionContext& c, TPayloadReader& r);
  void OnChandleryItemRemoved(TSessionContext& c, TPayloadReader& r);
  void OnChandleryBought(TSessionContext& c, TPayloadReader& r);
  void OnChandleryPurchaseFailed(TSessionContext& c, TPayloadReader& r);
  void OnPickUpWindow(TSessionContext& c, TPayloadReader& r);
  void OnStallBusy(TSessionContext& c, TPayloadReader& r);
  void OnPurchaseDone(TSessionContext& c, TPayloadReader& r);
  void OnPurchaseFailed(TSessionContext& c, TPayloadReader& r);
  void OnPurchaseMade(TSessionContext& c, TPayloadReader& r);
  void OnChandlerySold(TSessionContext& c, TPayloadReader& r);
  void OnGameFeeAsk(TSessionContext& c, TPayloadReader& r);
  void OnHomeRestFeeAsk(TSessionContext& c, TPayloadReader& r);
  void OnFeeText40(TSessionContext& c, TPayloadReader& r);
  void OnFeeText41(TSessionContext& c, TPayloadReader& r);
  void OnHomeRest(TSessionContext& c, TPayloadReader& r);
  void OnHomeGameBoard(TSessionContext& c, TPayloadReader& r);
  void OnStrongBoxFlag(TSessionContext& c, TPayloadReader& r);
  void OnLogisticsList(TSessionContext& c, TPayloadReader& r);
  void OnBankItemList(TSessionContext& c, TPayloadReader& r);
  void OnLogisticsOtherList(TSessionContext& c, TPayloadReader& r);
  void OnLogisticsStored(TSessionContext& c, TPayloadReader& r);
  void OnBankItemStored(TSessionContext& c, TPayloadReader& r);
  void OnLogisticsPermit(TSessionContext& c, TPayloadReader& r);
  void OnLogisticsGrantors(TSessionContext& c, TPayloadReader& r);
  void OnLogisticsPermitList(TSessionContext& c, TPayloadReader& r);
  void OnEstateValue63(TSessionContext& c, TPayloadReader& r);
  void OnEstateValue96(TSessionContext& c, TPayloadReader& r);
  void OnJewelBox(TSessionContext& c, TPayloadReader& r);
  void OnEstateRoleValue(TSessionContext& c, TPayloadReader& r);
  void OnWishLantern(TSessionContext& c, TPayloadReader& r);
  void OnWishLanternList(TSessionContext& c, TPayloadReader& r);
  void OnWishLight(TSessionContext& c, TPayloadReader& r);
  void OnItemPlaced(TSessionContext& c, TPayloadReader& r);
  void OnItemWithdrawn(TSessionContext& c, TPayloadReader& r);
  void OnElementPill(TSessionContext& c, TPayloadReader& r);
  void OnTimedEffect(TSessionContext& c, TPayloadReader& r);
  void OnEstateValue92(TSessionContext& c, TPayloadReader& r);
  void OnEstateValue93(TSessionContext& c, TPayloadReader& r);
  void OnCrystalRefiningStart(TSessionContext& c, TPayloadReader& r);
  void OnDoublePillDate(TSessionContext& c, TPayloadReader& r);
  void OnEffectRemaining(TSessionContext& c, TPayloadReader& r);
};

// The state of the current session; null outside the world.
inline THousesState* HousesState() { return SessionState<THousesState>(); }

template <class S>
class TStateHandlers;
void RegisterHouseHandlers(TStateHandlers<THousesState>& h);
void RegisterEstateHandlers(TStateHandlers<THousesState>& h);
void RegisterHouseServiceHandlers(TStateHandlers<THousesState>& h);
