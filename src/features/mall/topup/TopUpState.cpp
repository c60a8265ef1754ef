/*
 * Reads the deployment's addresses from an ini file and answers the top-up windows' questions
 * about permissions, balance and refresh presses. The permission word and the balance fall back to
 * 0 while the shared state or the character does not exist.
 */
#include "features/mall/topup/TopUpState.h"

#include "engine/util/TextUtils.h"
#include "platform/IniFile.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

TTopUpSettings ReadTopUpSettings(const std::string& fileName) {
  const TIniFile ini(fileName);
  constexpr const char* section = "TopUp";
  TTopUpSettings s;
  s.PayHost = ini.ReadString(section, "PayHost", "");
  s.AtmHost = ini.ReadString(section, "AtmHost", "");
  s.AtmFolder = ini.ReadString(section, "AtmFolder", "");
  s.CardHost = ini.ReadString(section, "CardHost", "");
  s.CardGameId = ini.ReadString(section, "CardGameId", "");
  s.HomePage = ini.ReadString(section, "HomePage", "");
  return s;
}

TTopUpShared::TTopUpShared() {
  RefreshWatch.Reset();
  QrRetryWatch.Reset();
}

bool TTopUpShared::TakeRefresh(bool& first) {
  if (!first && !RefreshWatch.IsElapsed(kTopUpRefreshMs)) return false;
  first = false;
  // A passing first press restarts the shared watch too, so the next press that is not a window's
  // first waits the full five seconds.
  RefreshWatch.Reset();
  return true;
}

uint16_t TopUpPermissions() { return wb_TopUp ? wb_TopUp->Permissions : 0; }

bool WordHasTopUpBits(uint16_t mask) { return WordHasBits(TopUpPermissions(), mask); }

int32_t TopUpBalance() { return GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FCredit) : 0; }

std::string TopUpBalanceText() { return "点数:" + std::to_string(TopUpBalance()); }
