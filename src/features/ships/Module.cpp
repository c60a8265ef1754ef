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
#include "hud/DlgButton.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/PayloadReader.h"
#include "world/session/GameEvents.h"
#include "engine/util/FrameClock.h"
#include "world/session/GameModule.h"
#include "ui/MenuHandler.h"
#include "hud/HudState.h"
#include "world/session/StateHandlers.h"

TShipsState::~TShipsState() {
  wb_AmmuManager.reset();
  FreeBoatManager();
  FreeShipControl();
}

void TShipsState::OnHarbourSupplies(TSessionContext&, TPayloadReader& r) { OpenSeaSupply(2, r.Rest()); }

void RegisterShips(TGameModule& m) {
  TStateHandlers<TShipsState> h(m);
  // The shipyard's market as the items' ship list reads it: the names of a ship's
  // parts, the ship the player clicked still offered, the naming of a bought ship and
  // the lock back to the market.
  m.On<TShipEquipNameAsked>([](TShipEquipNameAsked& e) {
    if (TOzm_MainSelForm* yard = SessionSlot(&TShipsState::wb_MainSelForm)) e.Name = yard->GetPartName(e.Code);
  });
  m.On<TShipStillOfferedAsked>([](TShipStillOfferedAsked& e) {
    const TOzm_MainSelForm* yard = SessionSlot(&TShipsState::wb_MainSelForm);
    e.Offered = yard && yard->StillOffersBoughtShip();
  });
  m.On<TBoughtShipNamed>([](TBoughtShipNamed& e) {
    if (TOzm_MainSelForm* yard = SessionSlot(&TShipsState::wb_MainSelForm)) yard->OnBoughtShipName(e.Ok, e.Text);
  });
  m.On<TShipyardReturnAsked>([](TShipyardReturnAsked&) {
    if (TOzm_MainSelForm* yard = SessionSlot(&TShipsState::wb_MainSelForm); yard && wb_MenuHandler) {
      wb_MenuHandler->SetFocus(yard);
      wb_MenuHandler->SetModal(1, yard);
    }
  });
  m.On<TShipBuildingFrame>([](TShipBuildingFrame&) {
    if (TOzm_BuildShip* ship = BuildShip()) ship->Tick(wb_NowTime);
  });
  m.On<TShipBuildingPaint>([](TShipBuildingPaint&) {
    if (TOzm_BuildShip* ship = BuildShip()) ship->Paint();
  });
  m.On<TShipyardMenuAsked>([](TShipyardMenuAsked& e) { OpenShipyardMenu(e.Mode, e.Type); });
  // The ghost ship (kind 7): the control window's kind while it exists, else the own
  // ship's type.
  m.On<TOwnShipGhostAsked>([](TOwnShipGhostAsked& e) {
    const TOzm_BoatManager* boats = wb_BoatManager;
    if (const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat)) e.Ghost = ctrl->FShipKind == 7;
    else e.Ghost = boats && boats->FOwnShip && boats->FOwnShip->FType == 7;
  });
  m.On<TOwnShipAtSeaAsked>([](TOwnShipAtSeaAsked& e) {
    const TOzm_BoatManager* boats = wb_BoatManager;
    e.AtSea = boats && boats->FOwnShip && boats->FPutToSea;
  });
  m.On<TShipPositionAsked>([](TShipPositionAsked& e) {
    const TOzm_BoatManager* boats = wb_BoatManager;
    if (const TOzm_Boat* b = boats ? boats->GetBoat(boats->FindBoatIndex(static_cast<uint32_t>(e.ShipId))) : nullptr) {
      e.Known = true;
      e.X = b->FX;
      e.Y = b->FY;
    }
  });
  // The ship control window takes the chat channel while it shows, the construction's
  // warehouse window while it exists.
  m.On<TShipChatAsked>([](TShipChatAsked& e) {
    if (e.Window == TShipChatWindow::Warehouse) {
      const TOzm_BuildStock* stock = SessionSlot(&TShipsState::wb_BuildStock);
      e.Shown = stock != nullptr;
      e.Channel = stock ? stock->Channel() : 0;
      return;
    }
    e.Shown = SessionSlot(&THudState::wb_CtrlBoat) && SessionSlot(&THudState::wb_CtrlBoat)->Visible;
    e.Channel = SessionSlot(&THudState::wb_CtrlBoat) && SessionSlot(&THudState::wb_CtrlBoat)->FChannelButton ? SessionSlot(&THudState::wb_CtrlBoat)->FChannelButton->FIndex : 0;
  });
  m.On<TShipChatChannelSet>([](TShipChatChannelSet& e) {
    if (e.Window == TShipChatWindow::Control && SessionSlot(&THudState::wb_CtrlBoat)) return SessionSlot(&THudState::wb_CtrlBoat)->SelectChannel(e.Channel);
    TOzm_BuildStock* stock = SessionSlot(&TShipsState::wb_BuildStock);
    if (e.Window == TShipChatWindow::Warehouse && stock) stock->PickChannel(e.Channel);
  });
  m.On<TShipTalkTargetPicked>([](TShipTalkTargetPicked& e) {
    if (TOzm_BuildStock* stock = SessionSlot(&TShipsState::wb_BuildStock)) stock->SetTalkTarget(e.Name);
  });
  m.State<TShipsState>();
  m.Window(&THudState::wb_CtrlBoat);
  RegisterShipControlHandlers(h);
  RegisterShipMessages(h);
  m.Window(&TShipsState::wb_BuildStock);
  RegisterShipBuildHandlers(h);
  // The items and the battle ask about the own ship; a sea battle trades the ship's
  // control window for the control panel, and back.
  m.On<TBoatManagerAsked>([](TBoatManagerAsked& e) { e.Exists = wb_BoatManager != nullptr; });
  // The scene's frame ticks, draws and asks the ships while the manager exists.
  m.On<TShipsFrameStep>([](TShipsFrameStep&) {
    if (TOzm_BoatManager* boats = wb_BoatManager) boats->Tick();
  });
  m.On<TShipsSceneEntered>([](TShipsSceneEntered&) {
    if (TOzm_BoatManager* boats = wb_BoatManager) boats->OnSceneEntered();
  });
  m.On<TShipCabinViewAsked>([](TShipCabinViewAsked& e) { e.Cabin = wb_BoatManager && wb_BoatManager->CabinView(); });
  m.On<TShipsDrawOrderAsked>([](TShipsDrawOrderAsked& e) {
    TOzm_BoatManager* boats = wb_BoatManager;
    if (!boats) return;
    if (e.Passengers) boats->AddPassengersToDrawOrder(e.ViewX, e.ViewY);
    else boats->AddToDrawOrder(e.ViewX, e.ViewY);
  });
  m.On<TShipDrawAsked>([](TShipDrawAsked& e) {
    if (TOzm_BoatManager* boats = wb_BoatManager; boats && e.Object) boats->Draw(*e.Object, e.ViewX, e.ViewY);
  });
  m.On<TShipHoverNameDrawn>([](TShipHoverNameDrawn& e) {
    if (TOzm_BoatManager* boats = wb_BoatManager) boats->DrawHoverName(e.Hover, e.ViewX, e.ViewY);
  });
  m.On<TOwnShipTypeAsked>([](TOwnShipTypeAsked& e) { e.Type = wb_BoatManager ? wb_BoatManager->OwnShipType() : 0; });
  m.On<TSailedDistanceTaken>([](TSailedDistanceTaken& e) {
    if (TOzm_BoatManager* boats = wb_BoatManager) {
      e.Counted = true;
      e.Taken = boats->TakeSailedDistance(e.Need);
    }
  });
  m.On<TSeaRainAsked>([](TSeaRainAsked& e) {
    TOzm_BoatManager* boats = wb_BoatManager;
    if (!boats || boats->Raining() || boats->OwnShipType() == 7) return;
    boats->StartRain();
    e.Started = true;
  });
  m.On<TShipEffectsDrawn>([](TShipEffectsDrawn& e) {
    TOzm_BoatManager* boats = wb_BoatManager;
    if (!boats) return;
    if (e.Layer == TShipEffectsLayer::Sea) boats->DrawEffects(e.ViewX, e.ViewY);
    else if (e.Layer == TShipEffectsLayer::Deck) boats->DrawDeckFires(e.ViewX, e.ViewY);
    else boats->DrawShots();
  });
  m.On<TOwnShipAsked>([](TOwnShipAsked& e) {
    if (const TOzm_BoatManager* boats = wb_BoatManager) {
      e.AtSea = boats->FPutToSea;
      e.Moving = boats->IsOwnShipMoving();
      e.Captain = boats->IsCaptain();
      e.Aboard = RoleAboardShipId() != 0;
      e.Control = boats->FOwnShipControl != 0;
    }
    e.WindowKind = SessionSlot(&THudState::wb_CtrlBoat) ? SessionSlot(&THudState::wb_CtrlBoat)->FShipKind : 0;
  });
  m.On<TShipWindowShown>([](TShipWindowShown& e) {
    if (TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat)) ctrl->SetVisible(e.Shown);
    if (wb_ControlForm) wb_ControlForm->SetVisible(!e.Shown);
  });
  m.On<TShipChannelPicked>([](TShipChannelPicked& e) {
    TOzm_BuildStock* stock = SessionSlot(&TShipsState::wb_BuildStock);
    if (e.Kind == 1 && stock) stock->PickChannel(e.Row);
    if (e.Kind == 3)
      if (TOzm_BoatMenuTemp* menu = SessionSlot(&TShipsState::wb_BoatMenuTemp)) menu->SetChannel(e.Row);
    if (stock) stock->HideFourRowButtonsForClassOne();
  });
  // Setting out: the supplies window, the invitation window and the crew posts.
  m.Window(&TShipsState::wb_SeaSupply);
  m.Window(&TShipsState::wb_InvitManGetOnShip);
  m.Window(&TShipsState::wb_AllotWork);
  // 186/45: stores bought for a ship in the harbour.
  h.Sub<&TShipsState::OnHarbourSupplies>(186, 45);
  // The window's buttons and keys reach the ship rules; the crew pop-up is the
  // session's.
  m.Window(&TShipsState::wb_WorkerPop);
  m.On<TShipCommandPressed>([](TShipCommandPressed& e) { ShipCommandRules().Command(*e.Ctrl, e.Button); });
  m.On<TShipSailTurned>([](TShipSailTurned& e) { ShipCommandRules().TurnSail(*e.Ctrl, e.Step); });
  m.On<TShipSailConfirmed>([](TShipSailConfirmed& e) { ShipCommandRules().ConfirmSail(*e.Ctrl); });
  m.On<TShipSailCancelled>([](TShipSailCancelled& e) { ShipCommandRules().CancelSail(*e.Ctrl); });
  m.On<TShipGunAimed>([](TShipGunAimed& e) { ShipCommandRules().Aim(*e.Ctrl); });
  m.On<TShipGunLoaded>([](TShipGunLoaded& e) { ShipCommandRules().LoadGun(*e.Ctrl); });
  m.On<TShipShellKindStepped>([](TShipShellKindStepped& e) { ShipCommandRules().StepShellKind(*e.Ctrl, e.Step); });
  m.On<TShipCrewIconHovered>(
      [](TShipCrewIconHovered& e) { ShipCommandRules().HoverCrew(*e.Ctrl, e.Kind, e.PopUp); });
  m.On<TShipCrewPopShownAsked>([](TShipCrewPopShownAsked& e) { e.Shown = ShipCommandRules().CrewPopShown(); });
  // The shipyard: its menu and market, the new-ship window, the pick list, the parts
  // workshop, and the compact menu of a ship-type ferry ride.
  m.Window(&TShipsState::wb_MainSelForm);
  m.Window(&TShipsState::wb_DoNewBoat);
  m.Window(&TShipsState::wb_SelReBuildShip);
  m.Window(&TShipsState::wb_DoShipItem);
  m.Window(&TShipsState::wb_BoatMenuTemp);
  m.On<TRideShipMenuAsked>([](TRideShipMenuAsked& e) { e.Open = SessionSlot(&TShipsState::wb_BoatMenuTemp) != nullptr; });
  m.On<TRideShipMenuShown>([](TRideShipMenuShown& e) { e.Shown ? OpenRideShipMenu() : CloseRideShipMenu(); });
  RegisterShipyardHandlers(h);
  // The sea headquarters' editor form, with the layout it edits.
  m.Window(&TShipsState::wb_SeaBuild);
  // Its services: the holy beast, its feeding and the leader's reward, the depot, and
  // the learned-points converter kept with them.
  m.Window(&TShipsState::wb_FeedStBeast);
  m.Window(&TShipsState::wb_FeedStBeastForm);
  m.Window(&TShipsState::wb_RewardFeedForm);
  m.Window(&TShipsState::wb_InquireDepotForm);
  m.Window(&TShipsState::wb_ClrLearnPt);
  m.On<TSeaBeastAsked>([](TSeaBeastAsked&) { OpenSeaBeastWindow(); });
  m.On<TVoyageEndAsked>([](TVoyageEndAsked&) { TShipCommands::AskVoyageEnd(); });
  m.On<TSeaFeedRewardAsked>([](TSeaFeedRewardAsked&) { OpenSeaFeedReward(); });
  m.On<TSeaDepotAsked>([](TSeaDepotAsked&) { OpenSeaDepotWindow(); });
  m.On<TLearnedPointConverterUsed>([](TLearnedPointConverterUsed& e) { TClrLearnPt::EnsureOpen(e.Value, e.Wear); });
}
