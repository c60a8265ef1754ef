#pragma once
// What the top-up windows share for the whole run: the own character's permission
// word, the watch that lets one refresh through in five seconds from either refresh
// button, the watch that lets the mobile window rebuild a missing payment picture
// once in five seconds, and the deployment's addresses ("setting\TopUp.ini"). The
// main form makes it at start and frees it at the end; null before and after.
#include <cstdint>
#include <string>

#include "engine/util/StopWatch.h"

// The permission bits: each opens one way of topping up.
constexpr uint16_t kTopUpAlipay = 2;
constexpr uint16_t kTopUpWeChat = 4;
constexpr uint16_t kTopUpMenu = 8;  // the menu from the command panel (band 4)
constexpr uint16_t kTopUpAtm = 16;
constexpr uint16_t kTopUpCardBrand = 32;

constexpr uint32_t kTopUpRefreshMs = 5000;
constexpr uint32_t kQrRetryMs = 5000;

// Where the top-up pages and the payment addresses lead. An empty host leaves its
// pages without an address: they open nothing.
struct TTopUpSettings {
  std::string PayHost;     // the payment endpoint of the QR pictures
  std::string AtmHost;     // the ATM pages' site and their folder on it
  std::string AtmFolder;
  std::string CardHost;    // the card brand's site and the game's id there
  std::string CardGameId;
  std::string HomePage;    // the operator's home page (purchase from abroad)
};

// Section [TopUp] of the file; a missing file or key leaves that value empty.
TTopUpSettings ReadTopUpSettings(const std::string& fileName);

class TTopUpShared {
 public:
  // Both watches start now.
  TTopUpShared();

  // Written with each entry into the world; 0 before.
  uint16_t Permissions = 0;
  TscTime_New RefreshWatch;
  TscTime_New QrRetryWatch;
  TTopUpSettings Settings;

  // A refresh button's press: the window's first press passes at once, a later one
  // only when the shared watch reached five seconds. A press that passes clears First
  // and restarts the watch; true when the refresh request is to go out.
  bool TakeRefresh(bool& first);
};

inline TTopUpShared* wb_TopUp = nullptr;

// The permission word, 0 without the shared state.
uint16_t TopUpPermissions();
// Every bit of the mask is set in the permission word.
bool WordHasTopUpBits(uint16_t mask);
// The own account's stored-value balance (0 without a character) and its line,
// "点数:" and the number.
int32_t TopUpBalance();
std::string TopUpBalanceText();
