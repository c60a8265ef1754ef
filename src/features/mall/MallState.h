#pragma once
// The mall's windows of one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include "features/mall/InnerPill.h"
#include "world/session/GameSession.h"

class TOzm_Laba;
class TQor_HappyPoke;
class TQor_Laba;
class TQor_Laba_Select2;
class TQor_ShowBmp;
class TSHK_KeyKing;
class TSHK_Laba;
class TTol_Inlay;
class TTol_LogoutStudy;
class TTol_NormalForm;
class TTol_PassForm;
class TTol_SharkMenu;
class TTol_SharkPoint;
class TTol_store;
class TZT_Online_Laba;
class Twb_MonthCardForm;
class Twb_PhoneRechargeForm;
class Twb_SelectRechargeForm;
class Twb_UsePointCardForm;

struct TMallState : TFeatureState {
  // The open self-study window, or null.
  TTol_LogoutStudy* wb_TolLogoutStudy = nullptr;
  // The open inlay window, or null.
  TTol_Inlay* wb_TolInlay = nullptr;
  // The machine, or null while none is open.
  TQor_Laba* wb_QorLaba = nullptr;
  TOzm_Laba* wb_OzmLaba = nullptr;
  TTol_SharkPoint* wb_SharkPoint = nullptr;
  TQor_Laba_Select2* wb_QorLabaSelect2 = nullptr;
  // The window while it exists (made at its first opening and kept).
  TTol_SharkMenu* wb_SharkMenu = nullptr;
  // The open window, or null.
  TTol_NormalForm* wb_TolNormalForm = nullptr;
  // The open challenge, or null.
  TTol_PassForm* wb_TolPassForm = nullptr;
  TZT_Online_Laba* wb_ZTOnlineLaba = nullptr;
  TSHK_KeyKing* wb_SHKKeyKing = nullptr;
  TQor_ShowBmp* wb_ShowBmp = nullptr;
  TQor_HappyPoke* wb_HappyPoke = nullptr;
  TSHK_Laba* wb_SHKLaba = nullptr;
  // The window once made, or none.
  TTol_store* wb_TolStore = nullptr;
  // The inner-pill record, kept from the first one the server sends until the game is
  // left.
  TInnerPill wb_InnerPill;
  // The top-up windows of band 4 (the menu) and outside it (the method choice, the
  // prepaid card's and the mobile payment's), each while it lives.
  Twb_MonthCardForm* wb_MonthCardForm = nullptr;
  Twb_SelectRechargeForm* wb_SelectRechargeForm = nullptr;
  Twb_UsePointCardForm* wb_UsePointCardForm = nullptr;
  Twb_PhoneRechargeForm* wb_PhoneRechargeForm = nullptr;
};

// The inner-pill record of the current stay; an empty one outside the world.
inline const TInnerPill& InnerPill() {
  static const TInnerPill none{};
  const TMallState* state = SessionState<TMallState>();
  return state ? state->wb_InnerPill : none;
}

// The state of the current session; null outside the world.
inline TMallState* MallState() { return SessionState<TMallState>(); }
