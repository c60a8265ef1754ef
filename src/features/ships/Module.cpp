// The ships module: the ships of the sea maps, the ship control window and the state
// of a stay at sea.
#include "features/ships/ClrLearnPt.h"
#include "features/ships/KRS_FeedStBeast.h"
#include "features/ships/KRS_InquireDepotForm.h"
#include "features/ships/Ozm_AllotWork.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_BoatMenuTemp.h"
#include "features/ships/Ozm_DoNewBoat.h"
#include "features/ships/Ozm_DoShipItem.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/Ozm_SelReBuildShip.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "features/ships/Ozm_SeaSupply.h"
#include "features/ships/Ozm_WorkerPop.h"
#include "features/ships/Sea_Build.h"
#include "features/ships/ShipCommands.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/ShipControl.h"
#include "features/ships/ShipsState.h"
#include "hud/ControlForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/PayloadReader.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

TShipsState::~TShipsState() {
  TOzm_AmmuManager::Clear();
  FreeBoatManager();
  FreeShipControl();
}

void RegisterShips(TGameModule& m) {
  m.State<TShipsState>();
  m.Window(wb_CtrlBoat);
  RegisterShipControlHandlers(m.Handlers());
  m.Window(wb_BuildStock);
  RegisterShipBuildHandlers(m.Handlers());
  // The items and the battle ask about the own ship; a sea battle trades the ship's
  // control window for the control panel, and back.
  m.On<TBoatManagerAsked>([](TBoatManagerAsked& e) { e.Exists = wb_BoatManager != nullptr; });
  m.On<TOwnShipAsked>([](TOwnShipAsked& e) {
    if (const TOzm_BoatManager* boats = wb_BoatManager) {
      e.AtSea = boats->FPutToSea;
      e.Moving = boats->IsOwnShipMoving();
      e.Captain = boats->IsCaptain();
      e.Aboard = RoleAboardShipId() != 0;
      e.Control = boats->FOwnShipControl != 0;
    }
    e.WindowKind = wb_CtrlBoat ? wb_CtrlBoat->FShipKind : 0;
  });
  m.On<TShipWindowShown>([](TShipWindowShown& e) {
    if (TOzm_CtrlBoat* ctrl = wb_CtrlBoat) ctrl->SetVisible(e.Shown);
    if (wb_ControlForm) wb_ControlForm->SetVisible(!e.Shown);
  });
  m.On<TShipChannelPicked>([](TShipChannelPicked& e) {
    if (e.Kind == 1)
      if (TOzm_BuildStock* w = wb_BuildStock) w->PickChannel(e.Row);
    if (e.Kind == 3)
      if (TOzm_BoatMenuTemp* menu = wb_BoatMenuTemp) menu->SetChannel(e.Row);
    if (TOzm_BuildStock* w = wb_BuildStock) w->HideFourRowButtonsForClassOne();
  });
  // Setting out: the supplies window, the invitation window and the crew posts.
  m.Window(wb_SeaSupply);
  m.Window(wb_InvitManGetOnShip);
  m.Window(wb_AllotWork);
  // 186/45: stores bought for a ship in the harbour.
  m.Handlers().AddSub(186, 45, "TOzm_SeaSupply.Fill",
                      [](TSessionContext&, TPayloadReader& r) { OpenSeaSupply(2, r.Rest()); });
  // The window's buttons and keys reach the ship rules; the crew pop-up is the
  // session's.
  m.Window(wb_WorkerPop);
  SetShipCommands(&ShipCommandRules());
  // The shipyard: its menu and market, the new-ship window, the pick list, the parts
  // workshop, and the compact menu of a ship-type ferry ride.
  m.Window(wb_MainSelForm);
  m.Window(wb_DoNewBoat);
  m.Window(wb_SelReBuildShip);
  m.Window(wb_DoShipItem);
  m.Window(wb_BoatMenuTemp);
  RegisterShipyardHandlers(m.Handlers());
  // The sea headquarters' editor form, with the layout it edits.
  m.Window(wb_SeaBuild);
  // Its services: the holy beast, its feeding and the leader's reward, the depot, and
  // the learned-points converter kept with them.
  m.Window(wb_FeedStBeast);
  m.Window(wb_FeedStBeastForm);
  m.Window(wb_RewardFeedForm);
  m.Window(wb_InquireDepotForm);
  m.Window(wb_ClrLearnPt);
  m.On<TSeaBeastAsked>([](TSeaBeastAsked&) { OpenSeaBeastWindow(); });
  m.On<TVoyageEndAsked>([](TVoyageEndAsked&) { TShipCommands::AskVoyageEnd(); });
  m.On<TSeaFeedRewardAsked>([](TSeaFeedRewardAsked&) { OpenSeaFeedReward(); });
  m.On<TSeaDepotAsked>([](TSeaDepotAsked&) { OpenSeaDepotWindow(); });
  m.On<TLearnedPointConverterUsed>([](TLearnedPointConverterUsed& e) { TClrLearnPt::EnsureOpen(e.Value, e.Wear); });
}
