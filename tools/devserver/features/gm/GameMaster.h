#pragma once
// The game master and the master-and-apprentice ties on the local server: the game
// master's requests (73) of an account with "gm = yes"; the own apprentices after the
// entry and at the master menu's asking (99 0F), the apprentice request's answer
// (99 10); the teaching requests (99 07, 0C, 0D, 0E, 11, 14).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevFeature.h"

class TDevGameMaster final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void OnGMRequest(const std::string& m);
  void OnMasterRequest(const std::string& m);
  void OnTeachingRequest(const std::string& m);
  // The apprentices once the walkers stand on the map.
  void SendEntryApprentices(const TScenarioAccount&) { SendApprentices(false); }

 private:
  void SendApprentices(bool withRequest);
  void SendTeacherOffer(bool invites);
  void SendOwnTeaching();
  // The own character's teaching list, introduction and learning conditions as the
  // server keeps them.
  struct TTeaching {
    bool Loaded = false;
    std::vector<std::pair<uint16_t, uint16_t>> Levels;
    std::string Intro;
    std::vector<std::pair<uint16_t, std::vector<std::pair<uint8_t, uint32_t>>>> Conditions;
  } FTeaching;
};
