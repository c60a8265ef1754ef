// The mall module: the inlay smith and the offline self-study, the point mall, the pet
// shark's windows, the top-up windows, the activity state, the treasure boxes and the
// slot machines. Each part registers in its own file; this is the family's one entry.
#include "features/mall/Tol_Inlay.h"
#include "features/mall/Tol_LogoutStudy.h"
#include "features/mall/Tol_NormalForm.h"
#include "features/mall/Tol_SharkMenu.h"
#include "features/mall/shop/PointMallModule.h"
#include "features/mall/slots/BoxModule.h"
#include "features/mall/topup/TopUpModule.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "world/session/GameEvents.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/mall/topup/TopUpState.h"
#include "world/session/GameModule.h"
#include "features/mall/Tol_PassForm.h"
#include "features/mall/MallState.h"

void RegisterInlayStudy(TGameModule& m);
void RegisterSharkWindows(TGameModule& m);
void RegisterActivity(TGameModule& m);
void RegisterTreasureBoxes(TGameModule& m);
void RegisterSlotMachines(TGameModule& m);

void RegisterMall(TGameModule& m) {
  // What the item description reads of the mall's windows.
  m.On<TSlotMachineOpenAsked>([](TSlotMachineOpenAsked& e) { e.Open = BoxSlotOpen(); });
  m.On<TPointMallShownAsked>([](TPointMallShownAsked& e) { e.Shown = PointMallShown(); });
  m.On<TFeatureFlagsAsked>([](TFeatureFlagsAsked& e) { e.Flags = TopUpPermissions(); });
  m.On<TTopUpMenuAsked>([](TTopUpMenuAsked&) { OpenTopUpMenu(false); });
  m.On<TRechargeChoiceAsked>([](TRechargeChoiceAsked&) { OpenRechargeChoice(); });
  m.On<TAssistantToggled>([](TAssistantToggled&) {
    if (Form3) Form3->ToggleVisible(true);
  });
  RegisterActivity(m);
  RegisterInlayStudy(m);
  RegisterPointMall(m);
  RegisterSharkWindows(m);
  RegisterTopUp(m);
  RegisterTreasureBoxes(m);
  RegisterSlotMachines(m);
  m.Window(&TMallState::wb_TolPassForm);
  m.WindowOpenedWith(&TMallState::wb_TolNormalForm);
  m.On<TTipAsked>([](TTipAsked& e) { OpenTipReader(e.Text); });
  m.On<TInnerPillAsked>([](TInnerPillAsked&) { OpenInnerPillWindow(SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->HasPouchItem != 0); });
  m.On<TStatueItemsAsked>([](TStatueItemsAsked& e) { OpenStatueItemPage(e.Figure); });
  m.On<TInlayAsked>([](TInlayAsked& e) { OpenInlayWindow(e.Mode); });
  m.On<TLogoutStudyAsked>([](TLogoutStudyAsked&) { OpenLogoutStudyWindow(); });
  m.On<TSharkMenuAsked>([](TSharkMenuAsked&) { OpenSharkMenu(); });
  m.On<TSharkRaceLobbyAsked>([](TSharkRaceLobbyAsked&) { OpenSharkRaceLobby(); });
  m.On<TBoxPictureAsked>([](TBoxPictureAsked& e) { OpenBoxPicture(e.Mode); });
  m.On<TSpecialBoxStarted>([](TSpecialBoxStarted& e) { StartSpecialBox(e.Entry); });
}
