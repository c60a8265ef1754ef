// The windows of the inlay smith and of the offline self-study: the inlay and
// strengthening window (its stone mode answered through the contest message) and the
// self-study window.
#include "features/mall/Tol_Inlay.h"
#include "features/mall/Tol_LogoutStudy.h"
#include "world/session/GameModule.h"
#include "features/mall/MallState.h"

void RegisterInlayStudy(TGameModule& m) {
  m.Window(&TMallState::wb_TolInlay);
  m.Window(&TMallState::wb_TolLogoutStudy);
}
