#pragma once
// The base of a feature module's state on the local server (DevModules.h): the
// family's own fields live on the derived class, whose routines answer the family's
// requests and reach the session through the helpers here. Another family's state is
// Session().Feature<T>().
#include <cstdint>
#include <string>

#include "devserver/DevSession.h"

class TDevFeature : public TDevFeatureState {
 public:
  explicit TDevFeature(TDevSession& Session) : FScenario(Session.Scenario()), FSession(Session) {}

 protected:
  TDevSession& Session() const { return FSession; }
  void Send(uint8_t code, const std::string& payload) { FSession.Send(code, payload); }
  void Log(const std::string& line) { FSession.Log(line); }
  uint32_t OwnId() const { return FSession.OwnId(); }
  bool InWorld() const { return FSession.InWorld(); }
  int MapNow() const { return FSession.MapNow(); }
  int StandX() const { return FSession.StandX(); }
  int StandY() const { return FSession.StandY(); }
  const std::string& Account() const { return FSession.Account(); }
  void SendMapChange(int map, int x, int y, int dir) { FSession.SendMapChange(map, x, y, dir); }
  uint32_t EntryClock() const { return FSession.EntryClock(); }
  uint32_t& RoleMoney() const { return FSession.RoleMoney(); }
  uint32_t& MoneyLeft() const { return FSession.MoneyLeft(); }
  uint32_t& Purse() const { return FSession.Purse(); }
  bool TakeoverWaits(uint64_t elapsedMs) const { return FSession.TakeoverWaits(elapsedMs); }
  bool EarlierTakeoverWaits(uint64_t DueMs) const { return FSession.EarlierTakeoverWaits(DueMs); }

  // The scenario shared by every connection.
  TScenario& FScenario;

 private:
  TDevSession& FSession;
};
