/*
 * Connects the top-up windows to the rest of the game. RegisterTopUp enters their slots in the
 * module, the two open functions show a window within a session, and TopUpWorldEntered prepares
 * the permission word and the payment pictures. BatchTakesCardResult offers a card result to Form4
 * and reports whether it was taken.
 */
#include "features/mall/topup/TopUpModule.h"

#include "engine/Folders.h"
#include "engine/util/NotBuilt.h"
#include "features/mall/MallState.h"
#include "features/mall/QRcodeManager.h"
#include "features/mall/topup/BatchTopUpForm.h"
#include "features/mall/topup/MonthCardForm.h"
#include "features/mall/topup/RechargeForms.h"
#include "features/mall/topup/TopUpState.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

void RegisterTopUp(TGameModule& m) {
  m.Window(&TMallState::wb_MonthCardForm);
  m.Window(&TMallState::wb_SelectRechargeForm);
  m.Window(&TMallState::wb_UsePointCardForm);
  m.Window(&TMallState::wb_PhoneRechargeForm);
}

void OpenTopUpMenu(bool onlyWhenHidden) {
  if (!wb_GameSession) return NotBuilt("features/mall", "the top-up menu outside the world");
  Twb_MonthCardForm& menu = wb_GameSession->Open(&TMallState::wb_MonthCardForm);
  // Open has already made a missing window by now; a shown one keeps its focus.
  if (onlyWhenHidden && menu.Visible) return;
  menu.FocusFirstInput();
}

void OpenRechargeChoice() {
  if (!wb_GameSession) return NotBuilt("features/mall", "the top-up choice outside the world");
  wb_GameSession->Open(&TMallState::wb_SelectRechargeForm).Open();
}

void TopUpWorldEntered(bool inGame, uint16_t permissions, int32_t group, const std::string& account,
                       const std::string& launchAccount) {
  // Stored even when it is 0, so an earlier permission word does not remain.
  if (wb_TopUp) wb_TopUp->Permissions = permissions;
  if (permissions == 0 || !wb_QRcodeManager) return;
  TQRcodeManager& qr = *wb_QRcodeManager;
  const std::string host = wb_TopUp ? wb_TopUp->Settings.PayHost : std::string();
  qr.BuildUrls(inGame, wb_ProgramFolder + "mainpic", account, launchAccount, group, host);
  // The addresses are built before the pictures, and loading is left out when the build fails.
  if (qr.BuildPictures(inGame)) qr.LoadPictures();
}

bool BatchTakesCardResult(const std::string& card, uint8_t code) {
  if (!Form4 || !Form4->IsWaiting()) return false;
  Form4->ShowResult(card, code);
  Form4->SetState(TForm4::kSending);
  return true;
}
